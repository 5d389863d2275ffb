#include "content/foundation/Development.h"

namespace content {

namespace {
bool developmentBuild = false;
}  // namespace

void SetDevelopmentBuild(bool on) {
    developmentBuild = on;
}

bool IsDevelopmentBuild() {
    return developmentBuild;
}

std::shared_ptr<game::DevelopmentEnviormentProfile> DevelopmentProfile() {
    auto profile = std::make_shared<game::DevelopmentEnviormentProfile>();
    profile->launchingScene.SetScenePath("Scenes/UIBuildScene.scene");
    profile->tutorialScene.SetScenePath("Scenes/Tutorial New.scene");
    // The console stays off until the developer menu asks for it, so that it covers nothing unasked.
    profile->screenConsoleSettings.EnableScreenLogging = false;
    return profile;
}

platform::Ref<game::DevelopmentManager> AddDevelopmentManager(platform::Ref<platform::Object> parent) {
    auto holder = platform::Object::Create("DevelopmentManager", parent);
    holder->SetActive(false);
    auto manager = holder->Add<game::DevelopmentManager>();
    manager->profile = DevelopmentProfile();
    holder->SetActive(true);
    return manager;
}

}  // namespace content
