// The window loop on an X server of its own that goes away under the running game: the game ends as a quit ends,
// what is pending is flushed, and the process leaves with code 1 instead of crashing in exit()'s destructors.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/render/AppWindow.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Starts an X server that picks its own display; returns its process and display number, or -1 when none starts.
std::pair<pid_t, int> StartXServer() {
    int fds[2];
    if (pipe(fds) != 0) return {-1, -1};
    const pid_t server = fork();
    if (server == 0) {
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    char text[16] = {};
    const bool read = poll(&p, 1, 10'000) == 1 && ::read(fds[0], text, sizeof text - 1) > 0;
    close(fds[0]);
    if (!read) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        return {-1, -1};
    }
    return {server, std::atoi(text)};
}

/// Waits for the game to write `file`; false when it ends first or takes too long.
bool Started(const fs::path& file, pid_t game, int& status) {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         std::chrono::steady_clock::now() < end;) {
        if (fs::exists(file)) return true;
        if (waitpid(game, &status, WNOHANG) == game) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return fs::exists(file);
}

TEST(AppWindow, TheDisplaysLossEndsTheGameAsAQuitDoes) {
    const auto [server, display] = StartXServer();
    if (server < 0) GTEST_SKIP() << "no X server can be started here";
    const fs::path dir = fs::temp_directory_path() / ("appwindow-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const pid_t game = fork();
    if (game == 0) {
        setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
        AppWindow::Options options;
        options.sound = false;
        const int code = AppWindow::Run(
            options,
            [&] {
                // A live world for exit()'s destructors to tear down.
                auto world = Object::Create("World");
                for (int i = 0; i < 50; ++i) Object::Create("Thing", world);
                std::ofstream(dir / "started");
            },
            [&] { std::ofstream(dir / "finished"); });
        _exit(code == 0 ? 10 : 11);  // the loop ends only with the display
    }
    int status = 0;
    if (!Started(dir / "started", game, status)) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        fs::remove_all(dir);
        // Another test's server can take the display first: the window then has nowhere to open.
        GTEST_SKIP() << "the window did not open on display :" << display;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // frames run
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_TRUE(fs::exists(dir / "finished")) << "what is pending was not flushed";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace platform
