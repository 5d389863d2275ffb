/*
 * Refreshes the profile's build record while the app is stopped, and after an edit sends the
 * change to whichever side is active, the running console or that record.
 */
#include "foundation/development/DevelopmentEnviormentProfile.h"

#include "foundation/development/DevelopmentManager.h"
#include "foundation/logging/HSDebug.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace game {

bool DevelopmentEnviormentProfile::IsPlaying() {
    return platform::services::Started();
}

void DevelopmentEnviormentProfile::UpdateInfo() {
    if (!IsPlaying()) developmentInfo.UpdateInfo();
}

void DevelopmentEnviormentProfile::LogInformation() const {
    HSDebug::Log(developmentInfo.ToString());
}

void DevelopmentEnviormentProfile::OnEdited() {
    if (IsPlaying()) {
        // The manager reads its own wired profile again, so this edit reaches the console only if
        // that is this profile.
        if (auto manager = DevelopmentManager::Instance()) manager->ForceUpdate();
    } else {
        developmentInfo.UpdateInfo();
    }
    platform::Log::SetEnabled(!disableConsoleLogging);
}

}  // namespace game
