// brindlecove-drive: plays a script against the real game, as fast as it can go, and exits non-zero with the failed
// line and the screen when a step does not hold or the game catches an error the script did not allow.
//
//   brindlecove-drive [the game's options] [--seed N] [--now "2031-03-07 09:00:00"] [--profile-out FILE]
//                     [--window 540x960]... [--check-screens] [--frame-rate 60] SCRIPT|-
//
// BRINDLECOVE_LONG=N in the environment multiplies every `monkey` count by N: the long form of the same scripts.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "AppOptions.h"
#include "drive/GameHost.h"
#include "drive/Runner.h"
#include "drive/Script.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/services/EmbeddedBackend.h"
#include "playerdata/StoredKeys.h"

namespace {

namespace fs = std::filesystem;

// Turns the command line and a play script into one RunSetup, plays the script through a Runner on
// a GameHost and maps the outcome to an exit code. Run has two ways in: a first process parses its
// options, while one started with --resume reads the setup and the carried values from a state
// file. From there both share one path: play, quit the game, report or write the profile, clean
// up. The exit code is 0 for a pass, 1 for a failed step or another error, and 2 for a faulty
// script or date.
constexpr const char* kDefaultNow = "2031-03-07 09:00:00";

// What the options give before they are turned into a RunSetup. The initial values are the
// defaults, since parsing leaves an option that is not given alone.
struct Command {
    app::AppOptions app;
    std::uint64_t seed = 1;
    std::string now = kDefaultNow;
    std::string profileOut;
    std::vector<std::string> windows;
    bool checkScreens = false;
    int frameRate = 60;
    std::string script;
};

/// Parses the command line; returns -1 to go on or the exit code.
int Parse(const std::vector<std::string>& args, Command& c) {
    CLI::App cli{
        "Plays a script against the real game on a virtual clock, with no window; exits non-zero with the "
        "failed line and the screen when a step does not hold."};
    // Set before any option is added, because options take these defaults over when they are
    // created. A script's --seed 3 followed by --seed 9 on the command line then gives 9 and not
    // an error.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);  // the command line wins
    app::AddOptions(cli, c.app);
    // The option comes from AddOptions, which must therefore run first; only its help text is
    // replaced here.
    cli.get_option("--data-dir")
        ->description("Folder for the profile, analytics and log (default: a new temporary one, removed after a pass)");
    cli.add_option("--seed", c.seed, "Seed of every random source (default 1; mixed with the start count)");
    cli.add_option("--now", c.now, "The local clock at the first start (default " + std::string(kDefaultNow) + ")");
    cli.add_option("--profile-out", c.profileOut,
                   "After a passing script, write the stored profile to FILE as `store` lines, in key order");
    // Takes every value, unlike the other options, so windows named by the script and by the
    // command line add up, the script's first.
    cli.add_option("--window", c.windows,
                   "A window the screen is checked in, WIDTHxHEIGHT in pixels; repeat for more (default 540x960, "
                   "the first is also the size of a picture)")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    cli.add_flag("--check-screens", c.checkScreens,
                 "Check the screen after every step that plays frames, as the check step does");
    cli.add_option("--frame-rate", c.frameRate,
                   "Frames a second of game time, as a slow or fast device plays them (default 60)")
        ->check(CLI::Range(5, 240));
    cli.add_option("script", c.script, "The play script, or - to read it from standard input")->required();
    std::vector<char*> argv;
    std::vector<std::string> copy = args;
    // The pointers lead into the copy's strings, so the copy must stay unchanged until parsing is
    // done.
    for (std::string& a : copy) argv.push_back(a.data());
    try {
        cli.parse(int(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        // Prints the help or the error and gives its exit code. Asking for help gives 0, which is
        // why callers test for 0 or more and going on is -1.
        return cli.exit(e);
    }
    return app::CheckOptions(c.app, "brindlecove-drive");
}

std::string MakeTemporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the six X in place, so the pattern itself
    // becomes the folder's name.
    std::string pattern =
        (fs::path(tmp && *tmp ? tmp : fs::temp_directory_path().string()) / "brindlecove-drive-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return pattern;
}

/// The stored profile of the data folder as `store` lines, in the order the keys are declared: a script can
/// include it, and two runs compare byte for byte.
bool WriteProfile(const drive::RunSetup& setup, const std::string& file) {
    platform::services::EmbeddedBackend::Options options;
    options.databasePath = (fs::path(setup.dataDir) / "profile.db").string();
    // The game's own connection has just closed; on a busy machine the file can stay locked for a moment.
    std::unique_ptr<platform::services::EmbeddedBackend> backend;
    // Up to 20 tries with 100 ms before each but the first, so a locked file holds the exit up by
    // about 1.9 s in sleeps.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        backend = std::make_unique<platform::services::EmbeddedBackend>(options);
        if (backend->Healthy()) break;
    }
    if (!backend->Healthy()) {
        std::fprintf(stderr, "brindlecove-drive: %s\n", backend->Problem().c_str());
        return false;
    }
    // Opened only once the database is readable, so a failure above leaves an earlier file as it
    // was.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    auto line = [&](const char* key) {
        // A key with nothing stored gets no line at all, not an empty one.
        if (auto value = backend->Peek(drive::GameHost::DeviceId(), key))
            out << "store " << key << " " << *value << "\n";
    };
// The key lists are expanded with these macros, which turn each name into text; a key added to a
// list is written here with no further change.
#define DRIVE_SCALAR(Name) line(#Name);
#define DRIVE_RECORD(Class, Name) line(#Name);
    PLAYERDATA_STORED_FLAGS(DRIVE_SCALAR)
    PLAYERDATA_STORED_TEXTS(DRIVE_SCALAR)
    PLAYERDATA_STORED_NUMBERS(DRIVE_SCALAR)
    PLAYERDATA_STORED_RECORDS(DRIVE_RECORD)
#undef DRIVE_SCALAR
#undef DRIVE_RECORD
    return bool(out);
}

// Unset, empty, zero, negative or unreadable values all give 1, so the variable can lengthen a run
// but not shorten it or stop it.
int LongScale() {
    const char* text = std::getenv("BRINDLECOVE_LONG");
    if (!text || !*text) return 1;
    return std::max(1, std::atoi(text));
}

std::string ReadAll(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Run(int argc, char** argv) {
    drive::RunSetup setup;
    drive::Carried carried;
    drive::Script script;
    if (argc == 3 && std::string(argv[1]) == "--resume") {
        // A restart: the previous process handed on its state.
        setup = drive::GameHost::ReadState(argv[2], carried);
        // Text from standard input was used up by the first process and comes from the state; a
        // script file is simply read again.
        script =
            setup.scriptPath == "-" ? drive::ParseScript(setup.scriptText, "-") : drive::ReadScript(setup.scriptPath);
    } else {
        std::vector<std::string> args(argv, argv + argc);
        Command first;
        // This first pass is needed to learn which script to read, as the script may bring options
        // of its own.
        if (const int code = Parse(args, first); code >= 0) return code;
        if (first.script == "-") {
            setup.scriptText = ReadAll(std::cin);
            script = drive::ParseScript(setup.scriptText, "-");
        } else {
            script = drive::ReadScript(first.script);
        }
        Command c = first;
        if (!script.options.empty()) {
            // The script's own options come first, so the command line wins.
            std::vector<std::string> withScript{args.front()};
            // The program's name stays in front, then the script's options, then the command line
            // without its name, so that a later value replaces an earlier one.
            withScript.insert(withScript.end(), script.options.begin(), script.options.end());
            withScript.insert(withScript.end(), args.begin() + 1, args.end());
            // Starts again from the defaults, so nothing of the first pass is left in the second.
            c = Command{};
            if (const int code = Parse(withScript, c); code >= 0) return code;
        }
        const auto now = platform::DateTime::ParseIso(c.now, platform::DateKind::Local);
        if (!now) {
            std::fprintf(stderr, "brindlecove-drive: --now wants a date like \"%s\", not \"%s\"\n", kDefaultNow,
                         c.now.c_str());
            return 2;
        }
        setup.scriptPath = c.script;
        // Made absolute, so it names the same file whatever the working directory is later.
        setup.profileOut = c.profileOut.empty() ? std::string() : fs::absolute(c.profileOut).string();
        setup.seed = c.seed;
        // The setup's own default windows are replaced as a whole, and only when at least one was
        // given.
        if (!c.windows.empty()) {
            setup.windows.clear();
            for (const std::string& window : c.windows) setup.windows.push_back(drive::ParseWindow(window));
        }
        setup.checkScreens = c.checkScreens;
        setup.frameRate = c.frameRate;
        setup.clockTicks = now->Ticks();
        setup.dataDir = c.app.dataDir;
        if (setup.dataDir.empty()) {
            setup.dataDir = MakeTemporaryFolder();
            // Marks the folder as made here; only such a folder is removed after a pass, not one
            // the user named.
            setup.temporaryData = true;
        }
        setup.tuning = c.app.tuning;
        setup.content = c.app.content;
        setup.backendTitle = c.app.backendTitle;
        setup.backendUrl = c.app.backendUrl;
        setup.development = c.app.development;
        setup.scene = c.app.scene;
        std::error_code ec;
        // The path of the running executable, kept for a restart. With the error code a failure
        // gives an empty path and does not throw.
        setup.program = fs::read_symlink("/proc/self/exe", ec).string();
    }

    platform::Log::SetEcho(false);
    drive::GameHost host(setup);
    drive::Runner runner(host);
    // The runner is built on the host, so the host can be given this callback only once both
    // exist. It asks for the carried values at the moment they are needed.
    host.SetCarry([&runner] { return runner.Carry(); });
    runner.SetMonkeyScale(LongScale());
    runner.SetCheckScreens(setup.checkScreens);
    drive::SetFrameRate(setup.frameRate);
    drive::RunResult result;
    // Empty in a first process, where the script's own start step starts the game.
    if (!setup.startedScene.empty()) {
        // Going on after a restart: the app starts again where it was started before.
        try {
            host.Start(setup.startedScene);
        } catch (const std::exception& e) {
            // A failed start becomes a failed result, so the game is still quit and the report
            // printed as for any failing step.
            result = {false, "restart: " + std::string(e.what()) + "\n"};
        }
    }
    // In a first process the carried values are the empty defaults, so the script runs from its
    // beginning.
    if (result.passed) result = runner.Run(script, carried);
    // Quitting comes before the profile is read, since the game holds the database open until
    // then.
    host.Quit();
    if (!result.passed) {
        std::fprintf(stderr, "%s", result.report.c_str());
        // Even a temporary folder stays after a failure, so the log and profile can be looked at.
        std::fprintf(stderr, "  the data folder is kept: %s\n", setup.dataDir.c_str());
        return 1;
    }
    // Must come before the clean-up below, which removes the database this reads.
    if (!setup.profileOut.empty() && !WriteProfile(setup, setup.profileOut)) {
        std::fprintf(stderr, "brindlecove-drive: cannot write the profile to %s\n", setup.profileOut.c_str());
        return 1;
    }
    if (setup.temporaryData) {
        std::error_code ec;
        // With the error code, a folder that cannot be removed does not turn a pass into a
        // failure.
        fs::remove_all(setup.dataDir, ec);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const drive::ScriptError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brindlecove-drive: %s\n", e.what());
        return 1;
    }
}
