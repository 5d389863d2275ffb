#pragma once
// The menu scene's home screen behind the Battle tab: the landing view with the two game-mode buttons, the equipped
// hero's icon and energy, the buttons for missions, messages, profile, login rewards, settings and challenges with
// their badges, and the countdown of the daily levels. Each refresh decides, in a fixed order, whether to open the
// login reward, the user level-up screen or the next menu tutorial that is due.

#include <vector>

#include "platform/core/TimeSpan.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class FatigueStatsUI;
class NotificationsIcons;

class MainMenuScreen : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> SettingsMenuButton;
    platform::Ref<platform::Object> ChallengesMenuButton;
    platform::Ref<platform::Object> SettingsAndChallenges;
    platform::Ref<platform::Object> LandingPage;
    platform::Ref<platform::Object> UserUI;
    platform::Ref<platform::Object> MissionMenuButton;
    platform::Ref<platform::Text> dailyTimer;
    platform::Ref<platform::Text> dailyTimerRewardScreen;
    std::vector<platform::Ref<platform::Text>> timeRemainingTexts;
    std::vector<platform::Ref<platform::Text>> timeToRefreshTexts;
    platform::Ref<platform::Object> timeRemainingWarning;
    platform::Ref<platform::Object> timeRemainingWarning2;
    bool isTimeWarningOn = false;
    platform::Ref<platform::Image> PlayerIcon;
    /// The equipped hero's energy bar; its object is shown and hidden with the landing view.
    platform::Ref<platform::Object> currentActivePlayerFatigueSats;
    platform::Ref<platform::Object> challengesNotification;
    platform::Ref<platform::Text> challengesNotificationText;
    /// The message and mission badges (their count texts); hidden while the count is 0.
    platform::Ref<platform::Text> mmessagesNotificationIcon;
    platform::Ref<platform::Text> missionNotificationIcon;

    /// The user level from the stored experience; 1 before the level table is loaded.
    static int UserLevel();

    void OnEnable() override;

    /// The full refresh and the choice of what opens next.
    void Refresh();
    void EnableLandingPage();
    void DisableLandingPage();
    void ReturnToDaily();
    void UpdateDailyTimer(platform::TimeSpan timeLeft);
    void MailNotificationRefresh(int amount);
    void UpdateMissionsNotifications(int notificationAmount);
    void ChallengeNotificationRefresh();
    void TogglePlayerFatigueStats(bool state);

    // Bound to the screen's buttons.
    void StoryModeButton();
    void DailyLevelButton();
    void OpenMissionsScreen();
    void OpenLiveOpsScreen();
    void EnableProfileScreen();
    void EnableDailyLoginScreen();

private:
    platform::Routine WaitThenRefresh();
};

}  // namespace game
