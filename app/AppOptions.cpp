/*
 * Turns the command line into an AppOptions value. ParseOptions has AddOptions bind the options to
 * the caller's struct, so CLI11 writes the values straight into it, and then lets CheckOptions
 * judge the combination. A program with a CLI::App of its own can call those two itself. A result
 * of zero or more is an exit code; -1 means carry on.
 */
#include "AppOptions.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

namespace app {

void AddOptions(CLI::App& cli, AppOptions& o) {
    cli.add_option("--data-dir", o.dataDir,
                   "Folder for the profile, analytics, log and downloads (default: " + DefaultDataDir() + ")");
    cli.add_option("--tuning", o.tuning, "Remote configuration from this folder or URL instead of the built-in one");
    cli.add_option("--content", o.content, "Downloadable bundles from this folder or URL");
    cli.add_option("--backend-title", o.backendTitle, "Title id of a hosted backend (with --backend-url)");
    cli.add_option("--backend-url", o.backendUrl, "Address of a hosted backend instead of the embedded one");
    cli.add_flag("--development", o.development, "Show the console and the developer menu");
    cli.add_option("--scene", o.scene, "Start in this scene instead of the first one");
}

int CheckOptions(const AppOptions& o, const char* program) {
    if (!o.backendUrl.empty() && o.backendTitle.empty()) {
        std::fprintf(stderr, "%s: --backend-url needs --backend-title\n", program);
        return 2;
    }
    return -1;
}

int ParseOptions(int argc, char** argv, AppOptions& o) {
    CLI::App cli{"Brindlecove: a single-player action game. Opens a portrait window; the mouse works as a finger."};
    AddOptions(cli, o);
    cli.footer(
        "Needs a display with OpenGL ES 3 (run under xvfb-run without one). Plays on in silence without a sound "
        "device. Ctrl-C or SIGTERM quits cleanly.");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here as an exception too: exit prints the help or the error and returns
        // the matching code, 0 for help.
        return cli.exit(e);
    }
    return CheckOptions(o, "brindlecove");
}

std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    // An empty variable counts as unset, hence the test of its first character after that of the
    // pointer.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "brindlecove").string();
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (fs::path(home) / ".local/share/brindlecove").string();
    }
    // With neither variable usable, the folder is relative to the working directory.
    return "brindlecove-data";
}

}  // namespace app
