// The brindlecove program: parses the options, prepares the data folder and the log, starts the outside services,
// registers the content and runs the window loop; at quit the services flush what is pending.

#include <filesystem>
#include <string>

#include "AppOptions.h"
#include "content/Content.h"
#include "content/download/DownloadScreens.h"
#include "content/foundation/Development.h"
#include "content/harness/HarnessScenes.h"
#include "platform/core/Log.h"
#include "platform/render/AppWindow.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"

namespace {

/// The services as the options ask for them; what is not given comes from the stand-in data.
platform::services::ServiceSettings SettingsFor(const app::AppOptions& options, const std::string& dataDir) {
    namespace fs = std::filesystem;
    platform::services::ServiceSettings settings;
    settings.dataDir = dataDir;
    const std::string data = content::DataFolder();
    settings.tuning = options.tuning.empty() ? data + "/tuning" : options.tuning;
    settings.content = options.content.empty() ? content::download::BundleFolder() : options.content;
    if (fs::is_directory(data + "/bundles")) settings.builtInContent = data + "/bundles";
    settings.backendTitle = options.backendTitle;
    settings.backendUrl = options.backendUrl;
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    if (const int code = app::ParseOptions(argc, argv, options); code >= 0) return code;
    namespace fs = std::filesystem;
    // A harness scene overwrites and resets profiles: without a folder of its own it keeps off the player's.
    fs::path dataDir = options.dataDir.empty() ? fs::path(app::DefaultDataDir()) : fs::path(options.dataDir);
    if (options.dataDir.empty() && content::IsHarnessScene(options.scene)) dataDir /= "harness";
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    fs::permissions(dataDir, fs::perms::owner_all, fs::perm_options::replace, ec);  // only its owner reads it
    platform::Log::OpenFile((dataDir / "game.log").string());

    content::SetDevelopmentBuild(options.development);
    content::RegisterAll();
    std::string scene = options.scene.empty() ? content::FirstScene() : options.scene;
    if (!platform::SceneManager::Exists(scene)) {
        std::string known;
        for (const std::string& name : platform::SceneManager::Names()) known += " " + name;
        std::fprintf(stderr, "brindlecove: no scene named %s; the scenes are:%s\n", scene.c_str(), known.c_str());
        return 2;
    }
    platform::AppWindow::Options window;
    return platform::AppWindow::Run(
        window,
        [&] {
            // Once the window is open. A data folder that cannot be used is reported in the log; the game still
            // opens, storing nothing.
            platform::services::Start(SettingsFor(options, dataDir.string()));
            platform::Engine::AddSystem(platform::Engine::Stage::FrameStart, [] { platform::services::Update(); });
            content::StartServices();
            platform::SceneManager::Load(scene);
        },
        [] {
            if (platform::services::Started()) platform::services::Shutdown();
        });
}
