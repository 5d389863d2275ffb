/*
 * Gives the tutorial level component methods to call, each passing straight on to a static
 * function of GameManager or AnalyticsManager. Nothing is remembered here: order and repetition
 * are up to the caller, and a method called twice reports twice.
 */
#include "shell/tutorial/TutorialManager.h"

#include "analytics/AnalyticsManager.h"
#include "levelruns/GameManager.h"

namespace game {

void TutorialManager::ReturnToMenuEndTutorial() {
    // The run's twin takes the same steps; both reset the perks the tutorial gave, so none reaches the first run.
    GameManager::ReturnToMenuEndTutorial();
}

// Reports the start of the tutorial, unlike the methods below, which report a completed step.
void TutorialAnalytics::SendTutorialEnteredEvent() {
    AnalyticsManager::EnteredTutorial();
}
void TutorialAnalytics::SendWayppointStepCompleteEvent() {
    AnalyticsManager::MoveToWaypointStepCompleted();
}
void TutorialAnalytics::SendNormalAttackStepCompleteEvent() {
    AnalyticsManager::NormalAttackStepCompleted();
}
// The two rolls and the roll back are separate reports; none implies another, so each needs its
// own call.
void TutorialAnalytics::SendFirstRollStepCompleteEvent() {
    AnalyticsManager::FirstRollStepCompleted();
}
void TutorialAnalytics::SendSecondRollStepCompleteEvent() {
    AnalyticsManager::SecondRollStepCompleted();
}
void TutorialAnalytics::SendRollBackStepCompleteEvent() {
    AnalyticsManager::RollBackStepCompleted();
}
void TutorialAnalytics::SendKillOrcStepCompleteEvent() {
    AnalyticsManager::KillOrcStepCompleted();
}
// The bow likewise has two steps, reported independently.
void TutorialAnalytics::SendBow1StepCompleteEvent() {
    AnalyticsManager::Bow1Completed();
}
void TutorialAnalytics::SendBow2StepCompleteEvent() {
    AnalyticsManager::Bow2Completed();
}
void TutorialAnalytics::SendKillGoblintepCompleteEvent() {
    AnalyticsManager::KillGoblinCompleted();
}
void TutorialAnalytics::SendPerkCompleteEvent() {
    AnalyticsManager::PerkCompleted();
}
void TutorialAnalytics::SendKillSpiderCompleteEvent() {
    AnalyticsManager::KillSpiderCompleted();
}
void TutorialAnalytics::SendMAgicAbilityrCompleteEvent() {
    AnalyticsManager::UseMagicAbilityCompleted();
}
void TutorialAnalytics::SendOpenChestCompleteEvent() {
    AnalyticsManager::OpenChectCompleted();
}

}  // namespace game
