// The profile's reports, the menu tutorials and the first-run tutorial with its fourteen steps.

#include "analytics/AnalyticsManager.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using R = AnalyticsReport;
// Also used by Completion and Step, so one change here moves every report sent through them.
constexpr R::Rule kRule = R::Rule::HeldBackInTestEnvironment;

// A menu tutorial's completion: a Firebase event with one "true" parameter, and a design event.
void Completion(const char* event, const char* parameter, const char* designId) {
    // All three pointers become std::string and so must not be null. A tutorial without a design
    // event can't go through here; Step has a form for that.
    R::Send(kRule, {R::Firebase{event, {R::Text(parameter, "true")}}, R::Design{designId}});
}

// A first-run tutorial step: a Firebase event whose one parameter has its name and "true", and the design event
// where the step has one.
void Step(const char* event, const char* designId = nullptr) {
    // A null designId means no design event. The test has to come before the Design is built,
    // because making a std::string from null is undefined.
    if (designId) {
        R::Send(kRule, {R::Firebase{event, {R::Text(event, "true")}}, R::Design{designId}});
    } else {
        // The list of calls has its length fixed where it is written, so leaving one out takes a
        // second Send.
        R::Send(kRule, {R::Firebase{event, {R::Text(event, "true")}}});
    }
}

}  // namespace

// The event name changes with the group but the parameter stays "EasyMode": true sends "EasyMode"
// with "True", false sends "HardMode" with "False". The design ids are "EasyMode:True" and
// "EasyMode:False".
void AnalyticsManager::SendABTestGroup(bool partofbgroup) {
    R::Send(kRule, {
                       R::Firebase{partofbgroup ? "EasyMode" : "HardMode", {R::Flag("EasyMode", partofbgroup)}},
                       R::Design{"EasyMode:" + R::Str(partofbgroup)},
                   });
}

void AnalyticsManager::ShopIconClicked() {
    R::Send(kRule, {
                       R::Firebase{"Shop_Icon_Clicked", {R::Text("Shop_Icon_Clicked", "true")}},
                       R::Design{"Shop_Icon_Clicked:Clicked"},
                   });
}

// The state is joined with an underscore, not a colon, so on and off are two separate one-part
// design ids.
void AnalyticsManager::ManuallySwitchedAutoAttack(bool AutoAttackOn) {
    R::Send(kRule, {
                       R::Firebase{"Manually_Switched_Auto", {R::Flag("Manually_Switched_Auto", AutoAttackOn)}},
                       R::Design{"Manually_Switched_Auto_" + R::Str(AutoAttackOn)},
                   });
}

// The event ends in "_Completed" and its parameter in "_Complete". Both are names the services
// group by, so they can't be unified without splitting the statistics.
void AnalyticsManager::EquipAndUpgradeCompleteTutorial() {
    Completion("EquipAndUpgradeTutorial_Completed", "EquipAndUpgradeTutorial_Complete",
               "EquipAndUpgradeTutorial_Completed:True");
}
void AnalyticsManager::TalentCompleteTutorial() {
    Completion("TalentCompleteTutorial_Completed", "TalentCompleteTutorial_Complete",
               "TalentCompleteTutorial_Completed:True");
}
// Here the event and the parameter are the same text, while the design id is worded differently
// from both.
void AnalyticsManager::UnlockHeroCompleteTutorial() {
    Completion("UnlockHeroTutorial_Complete", "UnlockHeroTutorial_Complete",
               "UnlockHeroCompleteTutorial_Completed:True");
}
void AnalyticsManager::StartIdleCompleteTutorial() {
    Completion("StartIdleTutorial_Complete", "StartIdleTutorial_Complete", "StartIdleCompleteTutorial_Completed:True");
}
void AnalyticsManager::PlaystylesCompleteTutorial() {
    Completion("PlaystylesCompleteTutorial_Completed", "PlaystylesCompleteTutorial_Complete",
               "PlaystylesCompleteTutorial_Completed:True");
}

void AnalyticsManager::StartTutorial() {
    // The rule is read before the account's values, which the test environment need not have.
    if (ProfileManager::Instance()->TestEnvironment) return;
    // Reached after the early return above. Send's own check would come too late for these reads,
    // since its arguments are built before it runs.
    IPlayerPersistence& persistence = StoredProfile();
    const std::string userId = persistence.UserId();
    const auto firstLogin = persistence.FirstLogin();
    // A profile without a first login gives an empty CreationDate, and the parameter is still
    // sent.
    const std::string creationDate = firstLogin ? firstLogin->ToString() : std::string();
    // Both AccountSetup events carry the same user id and creation date. Firebase gets the cohort
    // computed from the profile, Kochava the fixed text "NewUser".
    R::Send(kRule, {
                       R::Firebase{"Tutorial_Started", {R::Text("Tutorial_Started", "true")}},
                       R::Design{"Tutorial_Started:True"},
                       R::Firebase{"AccountSetup",
                                   {R::Text("Tutorial_Started", "true"), R::Text("AnonStoreID", userId),
                                    R::Text("CreationDate", creationDate), R::CohortName}},
                       R::Kochava{"AccountSetup",
                                  {R::Text("AnonStoreID", userId), R::Text("Cohort", "NewUser"),
                                   R::Text("CreationDate", creationDate), R::Text("PrivacyOption", "NA"),
                                   R::Text("Attribution", "NA")}},
                   });
}

// Nothing here remembers an earlier call, so calling it twice adds 2.0 to Facebook's total.
void AnalyticsManager::CompleteTutorial() {
    R::Send(kRule, {
                       R::Firebase{"Tutorial_Completed", {R::Text("Tutorial_Complete", "true")}},
                       R::Design{"Tutorial_Completed:True"},
                       R::Facebook{"fb_mobile_tutorial_completion", 1.0f, {{"Complete tutorial", "true"}}},
                   });
}

// The step number is part of each literal and not counted at run time. Nothing checks the order or
// stops a repeat, so the caller must report each step once, as it happens.
void AnalyticsManager::EnteredTutorial() {
    Step("Tutorial_Entered", "TutorialStep1Completed:EnteredTutorial");
}
void AnalyticsManager::MoveToWaypointStepCompleted() {
    Step("Tutorial_Step_Waypoint_Completed", "TutorialStep2Completed:Waypoint1");
}
void AnalyticsManager::NormalAttackStepCompleted() {
    Step("Tutorial_Step_Normal_Attack_Completed", "TutorialStep3Completed:NormalAttack");
}
void AnalyticsManager::FirstRollStepCompleted() {
    Step("Tutorial_Step_First_Roll_Completed", "TutorialStep4Completed:FirstRoll");
}
void AnalyticsManager::SecondRollStepCompleted() {
    Step("Tutorial_Step_Second_Roll_Completed", "TutorialStep5Completed:SecondRoll");
}
void AnalyticsManager::RollBackStepCompleted() {
    Step("Tutorial_Step_Roll_Back_Completed", "TutorialStep6Completed:RollBack");
}
void AnalyticsManager::KillOrcStepCompleted() {
    Step("Tutorial_Step_Kill_Orc_Completed", "TutorialStep7Completed:KillOrc");
}
void AnalyticsManager::Bow1Completed() {
    Step("Tutorial_Step_Charge_Bow_1_Completed", "TutorialStep8Completed:KillOrc");
}
// Firebase alone hears of this step, so the design numbering goes from 8 to 9 across it.
void AnalyticsManager::Bow2Completed() {
    Step("Tutorial_Step_Charge_Bow_2_Completed");
}
void AnalyticsManager::KillGoblinCompleted() {
    Step("Tutorial_Step_Kill_Goblin_Completed", "TutorialStep9Completed:KillGoblin");
}
void AnalyticsManager::PerkCompleted() {
    Step("Tutorial_Step_Pick_Perk_Completed", "TutorialStep10Completed:PerkPicked");
}
// Another step without a design event; it takes no number of its own.
void AnalyticsManager::KillSpiderCompleted() {
    Step("Tutorial_Step_Kill_Spider_Completed");
}
void AnalyticsManager::UseMagicAbilityCompleted() {
    Step("Tutorial_Step_Magic_Ability_Completed", "TutorialStep11Completed:SpecialUsed");
}
void AnalyticsManager::OpenChectCompleted() {
    Step("Tutorial_Step_Open_Chest_Completed", "TutorialStep11Completed:OpenedChest");
}

}  // namespace game
