// The brindlecove program: parses the options, prepares the data folder and the log, registers the content and runs
// the window loop.

#include <filesystem>
#include <string>

#include "AppOptions.h"
#include "content/Content.h"
#include "content/foundation/Development.h"
#include "platform/core/Log.h"
#include "platform/render/AppWindow.h"
#include "platform/scene/Scene.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (const int code = app::ParseOptions(argc, argv, options); code >= 0) return code;
    namespace fs = std::filesystem;
    const fs::path dataDir = options.dataDir.empty() ? fs::path(app::DefaultDataDir()) : fs::path(options.dataDir);
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    fs::permissions(dataDir, fs::perms::owner_all, fs::perm_options::replace, ec);  // only its owner reads it
    platform::Log::OpenFile((dataDir / "game.log").string());

    content::SetDevelopmentBuild(options.development);
    content::RegisterAll();
    std::string scene = options.scene.empty() ? content::FirstScene() : options.scene;
    if (!platform::SceneManager::Exists(scene)) {
        std::fprintf(stderr, "brindlecove: no scene named %s\n", scene.c_str());
        return 2;
    }
    platform::AppWindow::Options window;
    return platform::AppWindow::Run(window, [&] { platform::SceneManager::Load(scene); });
}
