/*
 * Applies the profile's console settings once, guarded by a static flag that ForceUpdate resets to
 * apply them again.
 */
#include "foundation/development/DevelopmentManager.h"

#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "platform/core/Log.h"

namespace game {

void DevelopmentManager::OnCreate() {
    DoNotDestroy::OnCreate();
    // The base call above settles which instance is kept, so a later copy stops here before
    // touching the shared flag.
    if (!IsME()) return;
    UpdateSettings();
}

void DevelopmentManager::UpdateSettings() {
    if (hasUpdatedSettings) return;
    if (!profile) {
        platform::Log::Error("DevelopmentManager has no development profile: wire one in content", Owner().Path());
        return;
    }
    HSDebug::Log("Updated Profile");
    ScreenConsole::UpdateSettings(profile->ScreenConsoleSettings());
    // Set only after the settings are handed over: a missing profile leaves it false, so a later
    // call can still apply them.
    hasUpdatedSettings = true;
}

void DevelopmentManager::ForceUpdate() {
    if (!profile) return;
    hasUpdatedSettings = false;
    UpdateSettings();
}

void DevelopmentManager::Clear() {
    previousProfile = nullptr;
    if (!profile) return;
    previousProfile = profile;
    platform::Log::Info("Profile Reset");
}

}  // namespace game
