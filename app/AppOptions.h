#pragma once
// The program's command line. Options that other systems act on are kept here and handed on as they are.

#include <string>

namespace CLI {
class App;
}

namespace app {

struct AppOptions {
    std::string dataDir;       // empty: the user's data folder
    std::string tuning;        // DIR or URL
    std::string content;       // DIR or URL
    std::string backendTitle;  // with backendUrl: the hosted backend instead of the embedded one
    std::string backendUrl;
    bool development = false;  // console and developer menu
    std::string scene;         // the first scene; empty: the game's own first scene
};

/// Adds the program's options to a command line (the test driver takes the same ones).
void AddOptions(CLI::App& cli, AppOptions& options);
/// Checks what the options say together; returns 2 (having said why) when they do not fit, else -1.
int CheckOptions(const AppOptions& options, const char* program);

/// Parses the command line. Returns -1 to go on, or the exit code (0 after --help, 2 after a bad option).
int ParseOptions(int argc, char** argv, AppOptions& options);

/// The user's data folder for the game: $XDG_DATA_HOME/brindlecove, else ~/.local/share/brindlecove.
std::string DefaultDataDir();

}  // namespace app
