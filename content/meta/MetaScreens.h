#pragma once
// The meta screens of the menu scene: each builder makes its screen under `parent` (the menu's canvas), wires its
// components and hands back the screen's root, which the screen manager shows and hides. BuildMetaHolders adds the
// tables and managers that live with the menu scene.

#include "platform/scene/Object.h"

namespace game {
class NewLevelSelect;
}

namespace content {

/// The mission, challenge, event, login-reward, milestone and message tables and managers.
platform::Ref<platform::Object> BuildMetaHolders(platform::Ref<platform::Object> parent);

/// The mission screen (MissionUI stays on the returned object; its screen is a child it shows).
platform::Ref<platform::Object> BuildMissionScreen(platform::Ref<platform::Object> parent);
/// The challenge screen, for UIManager.ChallengeMenu.
platform::Ref<platform::Object> BuildChallengeScreen(platform::Ref<platform::Object> parent);
/// The login reward screen, for UIManager.LoginRewardMenu.
platform::Ref<platform::Object> BuildLoginRewardScreen(platform::Ref<platform::Object> parent);
/// The mailbox (LiveOpsScreen stays on the returned object; its screen is a child it shows).
platform::Ref<platform::Object> BuildLiveOpsScreen(platform::Ref<platform::Object> parent);

/// The events area with its three views, for UIManager.EventsScreensParent and its three view fields.
struct EventScreens {
    platform::Ref<platform::Object> parent;
    platform::Ref<platform::Object> landing;
    platform::Ref<platform::Object> rewards;
    platform::Ref<platform::Object> shop;
};
EventScreens BuildEventScreens(platform::Ref<platform::Object> parent);

/// The story level select's rewards view, wired into `select` (its view, row templates, bars and buttons).
platform::Ref<platform::Object> BuildLevelRewardsView(platform::Ref<platform::Object> parent,
                                                      platform::Ref<game::NewLevelSelect> select);

/// The milestones of the story level select: the rewards view, and on its main view the button that opens it with
/// the mark and the preview of what is ready to claim.
void BuildStoryMilestones(platform::Ref<platform::Object> root, platform::Ref<platform::Object> mainView,
                          platform::Ref<game::NewLevelSelect> select);

/// A play-test scene "MetaMenu": the profile start-up, the meta holders and screens, and a bar to open them.
void RegisterMetaMenu();

}  // namespace content
