#pragma once
// The first-run tutorial's hooks into the app. The tutorial level ("Tutorial New") drives its own steps with the
// machines placed in it; at its end they call TutorialManager to leave for the menu, and after each step they
// report it through TutorialAnalytics.

#include "platform/scene/Component.h"

namespace game {

class TutorialManager : public platform::Component {
public:
    /// Leaves the tutorial for the menu: the loading screen at half, the menu scene loaded, the menu and both
    /// bars shown, the tutorial's perks reset, then GameManager::OnTutorialEnd, whose listener records the
    /// tutorial as completed.
    void ReturnToMenuEndTutorial();
};

/// Reports each finished step of the first-run tutorial, in the order the level plays them.
class TutorialAnalytics : public platform::Component {
public:
    void SendTutorialEnteredEvent();
    void SendWayppointStepCompleteEvent();
    void SendNormalAttackStepCompleteEvent();
    void SendFirstRollStepCompleteEvent();
    void SendSecondRollStepCompleteEvent();
    void SendRollBackStepCompleteEvent();
    void SendKillOrcStepCompleteEvent();
    void SendBow1StepCompleteEvent();
    void SendBow2StepCompleteEvent();
    void SendKillGoblintepCompleteEvent();
    void SendPerkCompleteEvent();
    void SendKillSpiderCompleteEvent();
    void SendMAgicAbilityrCompleteEvent();
    void SendOpenChestCompleteEvent();
};

}  // namespace game
