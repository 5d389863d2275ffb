/*
 * Runs the menu guide. A starter tests the start conditions in a fixed order, raises one
 * in-progress flag and jumps the step counter to that guide's entry step; the flag has to be
 * raised first, because stepping returns at once while no flag is set. Each step swaps the
 * overlays and hands one target to both the cut-out and the finger. Where the target belongs to a
 * screen that may still be loading, a routine waits and aims later. The finger is placed anew in
 * every late update until the guide's last step lowers the flag.
 */
#include "shell/tutorial/UITutorialManager.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "foundation/logging/HSDebug.h"
#include "heroes/CharacterTypes.h"
#include "heroes/items/ItemSubType.h"
#include "heroes/items/PlayerItem.h"
#include "heroes/screens/CharacterScreen.h"
#include "heroes/screens/EquipmentScreen.h"
#include "heroes/screens/TalentScreenTree.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "meta/missions/screens/MissionUI.h"
#include "meta/missions/screens/SelectHeroUI.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasSystem.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/MainMenuScreen.h"
#include "shell/UIManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

namespace {

using Obj = UITutorialManager::Obj;
using Rect = UITutorialManager::Rect;

// An unwired reference is skipped, so a step still runs through when content leaves one of its
// overlays empty.
void Show(const Obj& o, bool shown) {
    if (o) o->SetActive(shown);
}

bool Shown(const Obj& o) {
    return o && o->ActiveInHierarchy();
}

/// The stack of `id` held, 0 when there is none.
int Held(WeaponID id) {
    // Without persistence the count is 0, which keeps every token condition false, since their
    // thresholds are 2 and 5.
    if (!ProfileManager::PlayerPersistence) return 0;
    auto item = ProfileManager::PlayerPersistence->Inventory().GetItem(id);
    return item ? item->m_Amount : 0;
}

bool HoldsSubtype(ItemSubType subType) {
    return ProfileManager::PlayerPersistence &&
           ProfileManager::PlayerPersistence->Inventory().GetItemOfSubtype(subType) != nullptr;
}

// The pointer to member lets a caller name a view without first checking that the story select
// exists. An absent screen gives an empty reference, which Shown() reads as not shown.
Obj StoryView(Obj NewLevelSelect::*view) {
    auto story = NewLevelSelect::Instance();
    return story ? (*story).*view : Obj();
}

Rect RectOf(const Obj& o) {
    return o ? o->Get<platform::RectTransform>() : Rect();
}

}  // namespace

void UITutorialManager::OnCreate() {
    DoNotDestroy::OnCreate();
    // An instance for which IsME() is false stops here, before it caches any rectangle.
    if (!IsME()) return;
    FingerRect = RectOf(FingerObject);
    unMaskRectRef = unMaskTarget ? unMaskTarget->Owner().Get<platform::RectTransform>() : Rect();
}

// ---- the conditions ------------------------------------------------------------------------------------------

bool UITutorialManager::FirstRunTutorialRunning() {
    auto profile = ProfileManager::Instance();
    // No profile counts as not running, so the absence of a profile alone does not hold the guides
    // back.
    return profile && profile->StartTutorial;
}

bool UITutorialManager::FirstThreeGuidesPending() {
    return (!ProfileManager::EquipAndUpgradeTutorialCompleted() || !ProfileManager::TalentUpgradeTutorialCompleted() ||
            !ProfileManager::PlaystyleTutorialCompleted()) &&
           !FirstRunTutorialRunning();
}

bool UITutorialManager::HeroUpgradeGuidePending() {
    return ProfileManager::GoToBattleCompleted() && ProfileManager::EquipAndUpgradeTutorialCompleted() &&
           !ProfileManager::PlaystyleTutorialCompleted() && !FirstRunTutorialRunning();
}

bool UITutorialManager::OtherTutorialInProgress() const {
    // The three armour flags are left out on purpose of this test: they neither block another
    // guide nor make the finger follow a target. GoToNextTutorialStep() checks them separately.
    return EquipAndUpgradeUITutorialInProgress || TalentUpgradeTutInProgress || PlaystylesTutProgress ||
           GoToBattleTutorialInProgress || StartIdleTutProgress || UnlockHeroTutProgress;
}

bool UITutorialManager::CommonStartAllowed(bool completed) const {
    // A guide also blocks itself, since its own flag is among those tested for the six main
    // guides. A menu refresh in the middle of one therefore cannot throw it back to its first
    // step.
    return !FirstRunTutorialRunning() && !completed && !OtherTutorialInProgress();
}

bool UITutorialManager::CheckShouldStartGoToBattleTutorial() const {
    // The stage has to be exactly 1: at stage 2 the guide is no longer offered, even if it was
    // never completed.
    return CommonStartAllowed(ProfileManager::GoToBattleCompleted()) && ProfileManager::m_CampaignStage() == 1;
}

bool UITutorialManager::CheckShouldStartEquipAndUpgradeTutorial() const {
    // While the level rewards view is showing the condition is false, and the guide waits for a
    // later refresh. When there is no story select the view counts as not shown.
    return CommonStartAllowed(ProfileManager::EquipAndUpgradeTutorialCompleted()) &&
           ProfileManager::PlayerPersistence &&
           ProfileManager::PlayerPersistence->Inventory().HasItem(WeaponID::Sword) &&
           !Shown(StoryView(&NewLevelSelect::levelRewardsView));
}

bool UITutorialManager::CheckShouldStartTalentTutorial() const {
    return CommonStartAllowed(ProfileManager::TalentUpgradeTutorialCompleted()) && Held(WeaponID::TalentToken) >= 2;
}

bool UITutorialManager::CheckShouldStartHeroUpgradeTutorial() const {
    // Its steps advance only once the go-to-battle and the equip-and-upgrade tutorials are completed, so it waits
    // for them rather than trapping the player behind the dark panel.
    return CommonStartAllowed(ProfileManager::PlaystyleTutorialCompleted()) && ProfileManager::GoToBattleCompleted() &&
           ProfileManager::EquipAndUpgradeTutorialCompleted() && Held(WeaponID::CharacterUpgradeMaterial) >= 5;
}

bool UITutorialManager::CheckShouldUnlockHeroTutorial() const {
    return CommonStartAllowed(ProfileManager::UnlockHeroTutorialCompleted()) && Held(WeaponID::MaoriToken) >= 5;
}

bool UITutorialManager::CheckShouldStartIdleTutorial() const {
    // Persistence is tested here because the return below dereferences it without another check.
    if (!CommonStartAllowed(ProfileManager::StartIdleTutorialCompleted()) || !ProfileManager::PlayerPersistence)
        return false;
    // The level comes from the experience config; level 7 fails and level 8 passes, and an absent
    // config fails as well.
    auto levels = UserExpRewardsConfig::Instance();
    return ProfileManager::PlayerPersistence->CharacterInventory().IsCharacterUnlocked(CharacterTypes::Samoan) &&
           levels && levels->GetLevelfromExp() >= 8;
}

bool UITutorialManager::CheckShouldStartEquipChestTutorial() const {
    // The test is whether a piece is held, not whether it has just arrived, so a held piece keeps
    // qualifying until the completion flag is stored. The same goes for legs and gloves.
    return CommonStartAllowed(ProfileManager::EquipChestTutorialCompleted()) && HoldsSubtype(ItemSubType::UpperBody);
}

bool UITutorialManager::CheckShouldStartEquipLegsTutorial() const {
    return CommonStartAllowed(ProfileManager::EquipLegsTutorialCompleted()) && HoldsSubtype(ItemSubType::LowerBody);
}

bool UITutorialManager::CheckShouldStartEquipGlovesTutorial() const {
    return CommonStartAllowed(ProfileManager::EquipGlovesTutorialCompleted()) && HoldsSubtype(ItemSubType::Glove);
}

// ---- the starters --------------------------------------------------------------------------------------------

void UITutorialManager::StartFromMainMenu(bool equipmentScreenShown, bool landingPageShown) {
    // The order is the priority, and the two empty branches are part of it: a due hero unlock or
    // hero upgrade ends the chain, so nothing ranked below it starts from here. With 5 MaoriToken
    // held and that guide due, a held chest piece gets no pop-up yet. The idle guide differs: when
    // it is due but the landing page is hidden, its branch fails and the later ones are still
    // tried.
    if (CheckShouldStartGoToBattleTutorial()) {
        GoToBattleTutorialInProgress = true;
        GoToNextTutorialStep(25);
    } else if (CheckShouldStartEquipAndUpgradeTutorial()) {
        EquipAndUpgradeUITutorialInProgress = true;
        // Both values end up running step 1: a jump to 0 rolls on to 1 within the same call, and
        // the counter stands at 2 either way.
        GoToNextTutorialStep(equipmentScreenShown ? 1 : 0);
    } else if (CheckShouldUnlockHeroTutorial()) {
        // Started by the equipment screen.
    } else if (CheckShouldStartIdleTutorial() && landingPageShown) {
        StartIdleTutProgress = true;
        GoToNextTutorialStep(49);
    } else if (CheckShouldStartHeroUpgradeTutorial()) {
        // Started by the equipment screen.
    } else if (CheckShouldStartEquipChestTutorial()) {
        // The three armour guides share step 29; the flag raised here tells ShowArmourPopUp()
        // which piece to announce.
        StartEquipChestTutProgress = true;
        GoToNextTutorialStep(29);
    } else if (CheckShouldStartEquipLegsTutorial()) {
        StartEquipLegsTutProgress = true;
        GoToNextTutorialStep(29);
    } else if (CheckShouldStartEquipGlovesTutorial()) {
        StartEquipGlovesTutProgress = true;
        GoToNextTutorialStep(29);
    }
}

// Entry is at 17 or 40, one past steps 16 and 39, which point at EquipMentButton; with the
// equipment screen already shown that pointer is not needed. When both guides are due the hero
// upgrade goes first, and its flag then blocks the unlock.
void UITutorialManager::StartFromEquipmentScreen() {
    if (CheckShouldStartHeroUpgradeTutorial()) {
        PlaystylesTutProgress = true;
        GoToNextTutorialStep(17);
    } else if (CheckShouldUnlockHeroTutorial()) {
        UnlockHeroTutProgress = true;
        GoToNextTutorialStep(40);
    }
}

void UITutorialManager::StartFromTalentTree() {
    if (!CheckShouldStartTalentTutorial()) return;
    TalentUpgradeTutInProgress = true;
    // Step 8, which points at TalentMentButton, is skipped because the talent tree is already
    // being shown.
    GoToNextTutorialStep(9);
}

// Step 10 ends the talent guide but leaves this overlay open, and no step hides it, so it is
// closed here.
void UITutorialManager::CloseTalentInstruction() {
    Show(UpgardeTalent, false);
}

// ---- the steps -----------------------------------------------------------------------------------------------

void UITutorialManager::GoToNextTutorialStep(int step) {
    // The counter is set even when no flag is raised; the call below then returns without running
    // anything and the counter stays at `step`.
    TutorialStep = step;
    GoToNextTutorialStep();
}

// Each call runs at most one step. The loop goes round again only for the steps that continue by
// themselves.
void UITutorialManager::GoToNextTutorialStep() {
    for (;;) {
        // With no guide in progress the counter is left alone, so a stray call from a menu
        // operation does not shift the next guide.
        if (!OtherTutorialInProgress() && !StartEquipChestTutProgress && !StartEquipLegsTutProgress &&
            !StartEquipGlovesTutProgress)
            return;
        // The counter moves on before the step runs, because a step can lead to another jump: step
        // 2 starts a routine that may jump to 5. An increment made after RunStep() could overwrite
        // that jump.
        const int step = TutorialStep;
        TutorialStep = step + 1;
        if (step < 0 || step >= kStepCount) return;
        // Step 0 always continues; steps 7 and 15 continue once the story select's main view is shown.
        const bool continues = step == 0 || ((step == 7 || step == 15) && Shown(StoryView(&NewLevelSelect::mainView)));
        if (!continues) {
            RunStep(step);
            return;
        }
    }
}

// For steps that must bring the finger up themselves; steps that follow one with the finger
// already showing can use AimAt() alone.
void UITutorialManager::PointAt(const Rect& target) {
    AimAt(target);
    Show(FingerObject, true);
}

// The hole and the finger have to agree on one button, so both are set here together. With an
// empty target OnLateUpdate() stops moving the finger, which stays where it last stood.
void UITutorialManager::AimAt(const Rect& target) {
    if (unMaskTarget) unMaskTarget->target = target;
    HandTarget = target;
}

// A step hides the overlay of the one before it and shows its own, so a new step in the middle of
// a guide needs both neighbours adjusted. Entering a guide past its first step is harmless to this
// scheme, as hiding an overlay that is already hidden changes nothing.
void UITutorialManager::RunStep(int step) {
    switch (step) {
        // Equip and upgrade.
        case 1:
            Show(GotoEquipmentOverlay, true);
            Show(UnmaskPanel, true);
            PointAt(EquipMentButton);
            break;
        case 2:
            Show(GotoEquipmentOverlay, false);
            Show(TapEquipmentIcon, true);
            // Until the equipment screen has loaded, the cut-out and the finger keep the target of
            // the step before.
            StartRoutine(AimWhenLoaded(Wait::SwordIcon));
            break;
        case 3:
            Show(TapEquipmentIcon, false);
            Show(TapEquipmentUpgrade, true);
            AimAt(UpgradeButton);
            break;
        case 4:
            Show(TapEquipmentUpgrade, false);
            Show(TapEquipmentEquip, true);
            AimAt(EquipButton);
            break;
        case 5:
            // This step can also be entered straight from step 2, when there is no list cell to
            // tap, so completion is stored whether or not the upgrade and equip steps were shown.
            ProfileManager::CompleteEquipandUpgradeTutorial();
            Show(TapEquipmentEquip, false);
            if (auto profile = ProfileManager::Instance()) profile->StartUITutorial = false;
            Show(UnmaskPanel, false);
            Show(FingerObject, false);
            EquipAndUpgradeUITutorialInProgress = false;
            break;
        // Talent upgrade.
        case 8:
            Show(GoToTalent, true);
            Show(UnmaskPanel, true);
            PointAt(TalentMentButton);
            break;
        case 9:
            // StartFromTalentTree() enters here directly, so the step shows the panel and the
            // finger itself instead of relying on step 8.
            Show(GoToTalent, false);
            Show(SelectOtherTalent, true);
            Show(UnmaskPanel, true);
            Show(FingerObject, true);
            StartRoutine(AimWhenLoaded(Wait::TalentIcon));
            break;
        case 10:
            Show(SelectOtherTalent, false);
            Show(UpgardeTalent, true);
            Show(UnmaskPanel, false);
            Show(FingerObject, false);
            // The guide counts as completed as soon as the upgrade overlay appears; it does not
            // wait for an upgrade to be made.
            ProfileManager::CompleteTalentUnlockTutorial();
            TalentUpgradeTutInProgress = false;
            break;
        // Hero upgrade.
        case 16:
            Show(GotoEquipmentOverlay2, true);
            Show(UnmaskPanel, true);
            PointAt(EquipMentButton);
            break;
        case 17:
            // An entry point as well: StartFromEquipmentScreen() jumps here without step 16, hence
            // the panel and the finger are switched on again.
            Show(GotoEquipmentOverlay2, false);
            Show(TypeMenu, true);
            Show(UnmaskPanel, true);
            Show(FingerObject, true);
            StartRoutine(AimWhenLoaded(Wait::HeroButton));
            break;
        case 18:
            Show(TypeMenu, false);
            Show(DescriptionMenu, true);
            AimAt(UpgradeHeroButton);
            break;
        case 19:
            Show(DescriptionMenu, false);
            Show(DescriptionMenu, true);
            AimAt(UpgradeHeroDetailsButton);
            break;
        case 20:
            ProfileManager::CompletePlaystyleTutorial();
            Show(GotoBattleMenu, false);
            Show(DescriptionMenu, false);
            if (auto profile = ProfileManager::Instance()) profile->StartUITutorial = false;
            Show(UnmaskPanel, false);
            Show(FingerObject, false);
            PlaystylesTutProgress = false;
            break;
        // Go to battle.
        case 25:
            Show(GotoBattleMenu, true);
            Show(UnmaskPanel, true);
            Show(FingerObject, true);
            PointAt(BattleButton);
            break;
        case 26:
            // This step has no overlay of its own; only the cut-out and the finger lead on to the
            // second battle button.
            Show(GotoBattleMenu, false);
            Show(UnmaskPanel, true);
            Show(FingerObject, true);
            PointAt(BattleButtonProgressScreen);
            break;
        case 27:
            Show(GotoBattleMenu, false);
            if (auto profile = ProfileManager::Instance()) profile->StartUITutorial = false;
            Show(UnmaskPanel, false);
            Show(FingerObject, false);
            GoToBattleTutorialInProgress = false;
            ProfileManager::CompleteGoToBattleTutorial();
            break;
        // A new armour piece.
        case 29: ShowArmourPopUp(); break;
        // Unlock a hero.
        case 39:
            Show(UnlockNewHero, true);
            Show(UnmaskPanel, true);
            HSDebug::Log("Should target EquipmentButton " + (EquipMentButton ? EquipMentButton->Owner().Name() : ""));
            PointAt(EquipMentButton);
            break;
        case 40:
            Show(UnlockNewHero, false);
            Show(TypeMenu, true);
            Show(UnmaskPanel, true);
            PointAt(HeroButton);
            break;
        case 41:
            Show(TypeMenu, false);
            Show(SelectMaori, true);
            StartRoutine(AimWhenLoaded(Wait::SamoanIcon));
            break;
        case 42:
            Show(SelectMaori, false);
            Show(UnlockMaori, true);
            AimAt(UnlockCharacterButton);
            break;
        case 43:
            Show(UnlockMaori, false);
            Show(UnmaskPanel, false);
            Show(FingerObject, false);
            // Only the flag is lowered here: unlike steps 5, 10, 20 and 27, this step and step 54
            // store no completion themselves.
            UnlockHeroTutProgress = false;
            break;
        // Send a hero on a mission.
        case 49: {
            Show(GoToMission, true);
            Show(UnmaskPanel, true);
            auto ui = UIManager::Instance();
            // The button belongs to the main menu and is looked up when the step runs. If the
            // manager or the menu is absent, the target is empty.
            PointAt(ui && ui->MainMenu ? RectOf(ui->MainMenu->MissionMenuButton) : Rect());
            break;
        }
        case 50: {
            Show(GoToMission, false);
            Show(SelectMission, true);
            Show(UnmaskPanel, true);
            auto missions = MissionUI::Instance();
            PointAt(missions ? missions->GetTopMission() : Rect());
            break;
        }
        case 51: {
            Show(OpenHero, true);
            Show(SelectMission, false);
            Show(UnmaskPanel, true);
            auto missions = MissionUI::Instance();
            PointAt(missions ? missions->GetHeroSelectButton() : Rect());
            break;
        }
        case 52:
            Show(OpenHero, false);
            Show(SelectHero, true);
            Show(UnmaskPanel, true);
            Show(FingerObject, true);
            // The hero list sits in a pop-up that fills itself, so the aim waits for its
            // hasInitialized.
            StartRoutine(AimWhenLoaded(Wait::Mercenary));
            break;
        case 53: {
            Show(SelectHero, false);
            Show(StartMission, true);
            Show(UnmaskPanel, true);
            auto missions = MissionUI::Instance();
            PointAt(missions ? missions->GetStartMissionButton() : Rect());
            break;
        }
        case 54:
            Show(StartMission, false);
            Show(UnmaskPanel, false);
            Show(FingerObject, false);
            StartIdleTutProgress = false;
            break;
        default: break;  // 6, 11-14, 21-24, 28, 30-38, 44-48 do nothing
    }
}

// Announces one piece per call: the first raised flag in the order chest, legs, gloves. Lowering
// it ends the armour guide, as the counter then stands at 30 and, with no other flag up, the next
// call returns at once.
void UITutorialManager::ShowArmourPopUp() {
    Show(NewEquipmentPopUp, true);
    struct Armour {
        // A pointer to member lets the loop both read the row's flag and lower it on this
        // instance.
        bool UITutorialManager::*flag;
        ItemSubType subType;
        const char* message;
    };
    const Armour armours[] = {
        {&UITutorialManager::StartEquipChestTutProgress, ItemSubType::UpperBody, kChestMessage},
        {&UITutorialManager::StartEquipLegsTutProgress, ItemSubType::LowerBody, kLegsMessage},
        {&UITutorialManager::StartEquipGlovesTutProgress, ItemSubType::Glove, kGlovesMessage},
    };
    for (const Armour& armour : armours) {
        if (!(this->*armour.flag)) continue;
        if (NewEquipmentPopUpText) NewEquipmentPopUpText->SetValue(armour.message);
        auto item = ProfileManager::PlayerPersistence
                        ? ProfileManager::PlayerPersistence->Inventory().GetItemOfSubtype(armour.subType)
                        : nullptr;
        // The icon shows the held piece's own tier. The amount is drawn only for fuse and upgrade
        // materials, so the 0 does not appear on an equipment piece.
        if (ItemParent && item) ItemParent->InitializeConfigItemTypeWithTier(item->m_WeaponID, item->m_Tier, 0);
        // Lowered even when no item was found; left up, it would keep GoToNextTutorialStep()
        // walking the counter on later menu actions.
        this->*armour.flag = false;
        return;
    }
}

// ---- waiting for a screen ------------------------------------------------------------------------------------

bool UITutorialManager::Loaded(Wait what) const {
    // An unwired or absent screen counts as not loaded, so the waiting routine simply keeps
    // polling.
    switch (what) {
        case Wait::SwordIcon:
        case Wait::HeroButton: return EquipmentScreenRef && EquipmentScreenRef->IsLoaded;
        case Wait::TalentIcon: return TalentScreenRef && TalentScreenRef->IsLoaded;
        case Wait::SamoanIcon: return CharacterScreenRef && CharacterScreenRef->Isloaded;
        case Wait::Mercenary: {
            auto missions = MissionUI::Instance();
            auto popUp = missions ? missions->GetheroSelectionPopUp() : platform::Ref<SelectHeroUI>();
            return popUp && popUp->hasInitialized;
        }
    }
    // All five enumerators return above; this line serves only a value outside the enum.
    return false;
}

UITutorialManager::Rect UITutorialManager::WaitTarget(Wait what) const {
    switch (what) {
        case Wait::SwordIcon: return EquipmentScreenRef ? EquipmentScreenRef->GetMaceRectTranform() : Rect();
        case Wait::HeroButton: return HeroButton;
        case Wait::TalentIcon: return TalentScreenRef ? TalentScreenRef->GetTalentRectTranform() : Rect();
        // The enumerator says Samoan, but the target is what GetMaoriRectTranform() gives, in line
        // with the SelectMaori overlay of step 41.
        case Wait::SamoanIcon: return CharacterScreenRef ? CharacterScreenRef->GetMaoriRectTranform() : Rect();
        case Wait::Mercenary: {
            auto missions = MissionUI::Instance();
            return missions ? missions->GetMercenaryRectTransorm() : Rect();
        }
    }
    return {};
}

// Polls once a frame with no time limit. The target is resolved after the wait and not when the
// step starts, because a screen that is still loading may have no cell to give.
platform::Routine UITutorialManager::AimWhenLoaded(Wait what) {
    while (!Loaded(what)) co_await platform::NextFrame();
    const Rect target = WaitTarget(what);
    if (what == Wait::SwordIcon && !target) {
        // A Sword that is already equipped has no list cell: the upgrade and equip steps are skipped rather than
        // leaving the player under a panel with nothing to tap.
        Show(TapEquipmentIcon, false);
        // Step 5 hides only the equip overlay, which is why the icon overlay had to be hidden
        // before this jump.
        GoToNextTutorialStep(5);
        co_return;
    }
    // Only the aim changes here: steps 9, 17 and 52 show the finger before they start the routine,
    // while steps 2 and 41 keep it from the step before.
    AimAt(target);
}

// ---- the finger ----------------------------------------------------------------------------------------------

void UITutorialManager::OnLateUpdate() {
    // HandTarget outlives its guide, so the in-progress test is what stops the finger from
    // following the last button afterwards.
    if (HandTarget && OtherTutorialInProgress()) PlaceFinger();
}

void UITutorialManager::PlaceFinger() {
    if (!FingerRect) return;
    const platform::RectTransform& target = *HandTarget;
    platform::RectTransform& finger = *FingerRect;
    // Position and rotation act on the pivot. With the pivot at the foot, turning the finger over
    // leaves the foot in place and swings the body to the other side.
    finger.SetAnchors(s_Center, s_Center);
    finger.SetPivot(s_Foot);
    const glm::vec2 parentScale = finger.ParentRect() ? finger.ParentRect()->WorldScale() : glm::vec2(1);
    // Dividing by the parent's scale gives the finger the target's world scale: a target at 0.5
    // under a parent at 0.25 needs a local scale of 2, since 2 x 0.25 = 0.5.
    const glm::vec2 scale = target.WorldScale() / parentScale;
    finger.Owner().SetLocalScale({scale.x, scale.y, 1});
    // The finger keeps its own size and stands on the target's edge, outside it, pointing in, so it never covers
    // what it points at; the side is chosen again when the target moves, and twice a second for what lies around.
    const platform::UiRect t = target.WorldRect();
    // Unscaled time keeps the half-second check going when game time is slowed or paused.
    sinceFingerChoice_ += platform::Time::UnscaledDeltaTime();
    // Choosing a side walks all visible graphics, so the result is kept and reused while the
    // target's rectangle is unchanged and at most half a second has passed.
    if (t != fingerChosenFor_ || sinceFingerChoice_ > 0.5f) {
        fingerAbove_ = FingerGoesAbove(t);
        fingerChosenFor_ = t;
        sinceFingerChoice_ = 0;
    }
    glm::quat turn = target.Owner().Rotation();
    // Multiplying on the right turns the finger about its own z axis, so the target's tilt is
    // kept: 10 degrees becomes 190.
    if (!fingerAbove_) turn = turn * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1));
    finger.Owner().SetRotation(turn);
    // The rectangle holds left, bottom, right and top in x, y, z and w. For (100, 200, 300, 260)
    // the foot goes to x 200, at y 276 above (260 + 16) or y 184 below (200 - 16).
    finger.SetWorldPosition({(t.x + t.z) / 2, fingerAbove_ ? t.w + kFingerGap : t.y - kFingerGap});
}

bool UITutorialManager::FingerGoesAbove(const platform::UiRect& t) const {
    // Above the target, or below it turned over: the first that stays on what holds the finger and covers no
    // lettering (the target's neighbours, the step's card), else the first that stays on it.
    const glm::vec2 size = FingerRect->Size() * FingerRect->WorldScale();
    const float x = (t.x + t.z) / 2;
    // A 60 x 80 finger on the target (100, 200, 300, 260) gives (170, 276, 230, 356) above and
    // (170, 104, 230, 184) below.
    const platform::UiRect above{x - size.x / 2, t.w + kFingerGap, x + size.x / 2, t.w + kFingerGap + size.y};
    const platform::UiRect below{x - size.x / 2, t.y - kFingerGap - size.y, x + size.x / 2, t.y - kFingerGap};
    const platform::UiRect area = FingerRect->ParentRect()
                                      ? FingerRect->ParentRect()->WorldRect()
                                      : platform::UiRect(0, 0, platform::CanvasSystem::kCanvasSize);
    // Only top and bottom are tested: both places span the same x range, so an overhang at the
    // sides could not favour either.
    const auto inside = [&area](const platform::UiRect& r) { return r.y >= area.y && r.w <= area.w; };
    const auto overlaps = [](const platform::UiRect& a, const platform::UiRect& b) {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap.
        return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
    };
    const auto clear = [&](const platform::UiRect& r) {
        for (const auto& g : platform::CanvasSystem::VisibleGraphics()) {
            // Only text counts as an obstacle; the finger may cover pictures and panels.
            if (!dynamic_cast<const platform::Text*>(g.graphic) || !overlaps(r, g.shown)) continue;
            // Graphics whose object is gone are passed over, and so is text under the finger
            // itself, which would otherwise block its own place.
            if (const platform::Object* o = g.object.TryGet(); o && !(FingerObject && o->IsChildOf(*FingerObject)))
                return false;
        }
        return true;
    };
    if (inside(above) && clear(above)) return true;
    if (inside(below) && clear(below)) return false;
    // Neither place is both inside and clear of text here. Below is taken only when it alone is
    // inside; if both or neither are, the finger goes above.
    return inside(above) || !inside(below);
}

}  // namespace game
