#pragma once
// The build's development set-up. The app's --development option decides it; the build's development profile then
// turns the on-screen console on exactly in a development set-up, and the menu scene's kept object carries the
// DevelopmentManager that hands the profile over.

#include <memory>

#include "foundation/development/DevelopmentManager.h"
#include "platform/scene/Object.h"

namespace content {

/// Set once by the app from its --development option, before any scene loads.
void SetDevelopmentBuild(bool on);
bool IsDevelopmentBuild();

/// The build's profile: its scenes, and screen logging only in a development set-up.
std::shared_ptr<game::DevelopmentEnviormentProfile> DevelopmentProfile();
/// A DevelopmentManager on a child of `parent`, its profile wired before it is created.
platform::Ref<game::DevelopmentManager> AddDevelopmentManager(platform::Ref<platform::Object> parent);

}  // namespace content
