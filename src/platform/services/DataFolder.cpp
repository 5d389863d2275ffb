/*
 * Holds one process-wide choice of data folder and turns plain names into paths inside it. Use
 * sets the folder first; File, Lock and Path then work from that shared string. Use and Lock leave
 * the reason for a refusal in a second shared value, which Fault hands out. WriteAtomically and
 * Read take full paths and touch none of this state.
 */
#include "platform/services/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/services/PlayerDataBackend.h"

namespace platform::services::DataFolder {
namespace {

std::string folder;
// -1 while the lock is not held, which makes a second Lock or Unlock do nothing.
int lockFd = -1;
// A view, not a copy: only text that lives as long as the program may be assigned to it.
std::string_view fault;

std::string_view FaultOf(int error) {
    return error == ENOSPC || error == EDQUOT ? StorageFault::Full : StorageFault::ReadOnly;
}

std::string DefaultFolder() {
    // A variable that is set but empty counts as unset. With neither variable, the result is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/brindlecove";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brindlecove";
    return "brindlecove-data";
}

}  // namespace

bool MakePrivateFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec && !std::filesystem::is_directory(path)) return false;
    return ::chmod(path.c_str(), 0700) == 0 || std::filesystem::is_directory(path);
}

std::string_view Fault() {
    return fault;
}

std::string_view WhyUnwritable(const std::string& path) {
    struct statvfs fs {};
    // Free inodes count as well as free blocks, since a new file needs both. A read-only mount may
    // also report zero free blocks, so its flag is tested first.
    if (::statvfs(path.c_str(), &fs) == 0 && !(fs.f_flag & ST_RDONLY) && (fs.f_bavail == 0 || fs.f_favail == 0))
        return StorageFault::Full;
    return StorageFault::ReadOnly;
}

bool Use(const std::string& path) {
    folder = path.empty() ? DefaultFolder() : path;
    fault = {};
    if (!MakePrivateFolder(folder)) {
        fault = FaultOf(errno);
        Log::Error("The data folder " + folder + " cannot be created (" + std::strerror(errno) +
                   "): choose another with --data-dir.");
        return false;
    }
    // Opening or creating a file in a folder needs search permission (X_OK) besides write
    // permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        fault = StorageFault::ReadOnly;
        Log::Error("The data folder " + folder +
                   " is not writable: fix its permissions or choose another with "
                   "--data-dir.");
        return false;
    }
    return true;
}

const std::string& Path() {
    return folder;
}

bool IsPlainName(std::string_view name) {
    // Refusing a leading dot rules out "." and ".."; a slash fails the character test below, so
    // "a..b" passes while "a/b" does not.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string File(std::string_view name) {
    if (!IsPlainName(name)) throw std::invalid_argument("not a plain file name: " + std::string(name));
    return folder + "/" + std::string(name);
}

bool Lock() {
    if (lockFd >= 0) return true;
    std::string path = File("brindlecove.lock");
    // The lock belongs to the open file, so O_CLOEXEC keeps a program started by the game from
    // holding it on after the game has ended.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        fault = FaultOf(errno);
        Log::Error("The data folder " + folder + " cannot be locked (" + std::strerror(errno) + ").");
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        fault = StorageFault::InUse;
        Log::Error("Another copy of the game is using the data folder " + folder +
                   ": close it first, or give this one its own --data-dir.");
        return false;
    }
    // The descriptor stays open on purpose: closing it would drop the lock.
    lockFd = fd;
    return true;
}

void Unlock() {
    if (lockFd < 0) return;
    ::flock(lockFd, LOCK_UN);
    ::close(lockFd);
    lockFd = -1;
}

bool WriteAtomically(const std::string& path, std::string_view bytes) {
    // The temporary file lies beside the target because rename replaces a file in one step only
    // within a file system.
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    auto fail = [&](const char* what) {
        // Saved first, since close and unlink may overwrite errno.
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Log::Error("Could not save " + path + " (" + what + ": " + std::strerror(err) + "); the old copy is kept.");
        return false;
    };
    if (fd < 0) return fail("open");
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next round sends 6 from
        // offset 4.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write");
        }
        done += static_cast<std::size_t>(n);
    }
    // The bytes must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (::fsync(fd) != 0) return fail("flush");
    if (::close(fd) != 0) {
        // The descriptor is gone even when close reports an error, so fail must not close it
        // again.
        fd = -1;
        return fail("close");
    }
    fd = -1;
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    return true;
}

std::optional<std::string> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file sets the fail bit on out, not on in, so it reads as an empty string and not as
    // none.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

}  // namespace platform::services::DataFolder
