/*
 * Checks an address, notes it in a list kept for the whole process, and then starts xdg-open as a
 * child process unless recording is on.
 */
#include "platform/services/Links.h"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/Log.h"
#include "platform/services/Http.h"

extern char** environ;

namespace platform::services::Links {
namespace {

bool recording = false;
std::vector<std::string> opened;

}  // namespace

bool Open(const std::string& url) {
    if (!Http::IsWebAddress(url)) {
        Log::Warning("Not opening \"" + url + "\": only http and https addresses are opened.");
        return false;
    }
    // Noted before the opener starts, so an address whose opener cannot be started is still in
    // Opened() although Open returns false.
    opened.push_back(url);
    if (recording) return true;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("No browser opener (xdg-open) could be started for " + url + ".");
        return false;
    }
    // Reap it in the background: the opener returns at once.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    // True means that the opener process was started, not that a page was shown.
    return true;
}

void SetRecording(bool on) {
    recording = on;
}
const std::vector<std::string>& Opened() {
    return opened;
}

}  // namespace platform::services::Links
