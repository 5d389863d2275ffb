#pragma once
// The menu guide: after the first-run tutorial it teaches one menu feature at a time (equip and upgrade an item,
// upgrade a talent, upgrade the hero, go into battle, equip a new armour piece, unlock a second hero, send a hero
// on a mission). A dark panel leaves one button free through its cut-out, an overlay explains the step and a finger
// points at the button.
//
// One counter walks a fixed table of steps 0..54. A sub-tutorial starts by setting its in-progress flag and jumping
// to its first step; every later step runs when the player performs the menu action it asks for, whose operation
// calls GoToNextTutorialStep() under its own guard. Completion is stored in the profile; the in-progress flags are
// not, so a sub-tutorial left half-way starts again from its first step after a restart.

#include <glm/glm.hpp>

#include "foundation/Singleton.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CutoutPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class CharacterScreen;
class EquipmentIcon;
class EquipmentScreen;
class TalentScreenTree;

class UITutorialManager : public Singleton::DoNotDestroy<UITutorialManager> {
public:
    using Obj = platform::Ref<platform::Object>;
    using Rect = platform::Ref<platform::RectTransform>;

    /// The step after the last one; steps from here on do nothing.
    static constexpr int kStepCount = 55;

    // Wired by content: one instruction overlay per step.
    Obj GotoEquipmentOverlay, GotoEquipmentOverlay2, TapEquipmentIcon, TapEquipmentEquip, TapEquipmentUpgrade,
        TapEquipDetClose, GoToTalent, UpgardeTalent, SelectOtherTalent, CheckTalentDetails, CloseTalentDetails,
        GoBackToMainMenu, GotoBattleMenu, GoToBattle, TypeMenu, DescriptionMenu, UnlockNewHero, SelectMaori,
        UnlockMaori, GoToMission, SelectMission, OpenHero, SelectHero, StartMission;
    /// The pop-up that announces a new armour piece, its message and its item icon.
    Obj NewEquipmentPopUp;
    platform::Ref<platform::Text> NewEquipmentPopUpText;
    platform::Ref<EquipmentIcon> ItemParent;
    /// Cuts the hole in UnmaskPanel, fitted to one target.
    platform::Ref<platform::CutoutPanel> unMaskTarget;
    Rect unMaskRectRef;
    platform::Ref<EquipmentScreen> EquipmentScreenRef;
    platform::Ref<TalentScreenTree> TalentScreenRef;
    platform::Ref<CharacterScreen> CharacterScreenRef;
    // Fixed targets.
    Rect EquipMentButton, MaceButton, UpgradeButton, EquipButton, TalentMentButton, UpgradeTalentButton,
        CloseTalentDetailsButton, MainMenuButton, BattleButton, EquipmentTypeButton, EquipmentDescriptionButton,
        HeroButton, UpgradeHeroButton, UpgradeHeroDetailsButton, BattleButtonProgressScreen, UnlockCharacterButton;
    // The in-progress flags, one per sub-tutorial.
    bool EquipAndUpgradeUITutorialInProgress = false;
    bool TalentUpgradeTutInProgress = false;
    bool PlaystylesTutProgress = false;
    bool UnlockHeroTutProgress = false;
    bool StartIdleTutProgress = false;
    bool StartEquipChestTutProgress = false;
    bool StartEquipLegsTutProgress = false;
    bool StartEquipGlovesTutProgress = false;
    bool GoToBattleTutorialInProgress = false;
    Obj FingerObject;
    Rect FingerRect;
    Obj UnmaskPanel;

    /// The next step to run.
    int TutorialStep = 0;
    /// What the finger follows; never cleared.
    Rect HandTarget;
    static inline const glm::vec2 s_Center{0.5f, 0.5f};
    /// The finger's pivot: the middle of its foot, the end it points with.
    static inline const glm::vec2 s_Foot{0.5f, 0};
    /// How far the finger stands off the edge of what it points at, past the cut-out's ring, in canvas units.
    static constexpr float kFingerGap = 16;

    void OnCreate() override;
    void OnLateUpdate() override;

    /// Runs the due step and moves the counter on; nothing while no sub-tutorial is in progress.
    void GoToNextTutorialStep();
    /// Jumps to `step`, then runs it.
    void GoToNextTutorialStep(int step);
    /// True while one of the six main sub-tutorials runs (the armour pop-ups are not among them).
    bool OtherTutorialInProgress() const;

    // The start conditions. Each is false during the first-run tutorial, once its own tutorial is completed and
    // while another main sub-tutorial runs.
    bool CheckShouldStartGoToBattleTutorial() const;
    bool CheckShouldStartEquipAndUpgradeTutorial() const;
    bool CheckShouldStartTalentTutorial() const;
    bool CheckShouldStartHeroUpgradeTutorial() const;
    bool CheckShouldUnlockHeroTutorial() const;
    bool CheckShouldStartIdleTutorial() const;
    bool CheckShouldStartEquipChestTutorial() const;
    bool CheckShouldStartEquipLegsTutorial() const;
    bool CheckShouldStartEquipGlovesTutorial() const;

    /// The main menu's refresh offers the next due sub-tutorial, first match wins: go to battle, equip and
    /// upgrade, (unlock hero: left to the equipment screen), start idle while the landing view shows, (hero
    /// upgrade: left to the equipment screen), then the first new armour piece.
    void StartFromMainMenu(bool equipmentScreenShown, bool landingPageShown);
    /// The equipment screen, each time it is shown: the hero upgrade, else the hero unlock.
    void StartFromEquipmentScreen();
    /// The talent tree, each time it is shown.
    void StartFromTalentTree();

    /// The close button of the talent upgrade overlay.
    void CloseTalentInstruction();
    /// Left for a button bound in the scene.
    void StartUITutorial() { TutorialStep = 1; }

    /// Advances the guide when one exists: the one-line hook of the menu operations.
    static void Advance() {
        if (auto guide = Instance()) guide->GoToNextTutorialStep();
    }
    /// The first-run tutorial is running; no menu guide starts or advances meanwhile.
    static bool FirstRunTutorialRunning();
    /// One of the equip-and-upgrade, talent and hero-upgrade guides is not completed, outside the first-run
    /// tutorial: the guard of the menu's battle path and of an item's details.
    static bool FirstThreeGuidesPending();
    /// The go-to-battle and equip-and-upgrade guides are completed and the hero upgrade is not, outside the
    /// first-run tutorial: the guard of the hero screens.
    static bool HeroUpgradeGuidePending();
    /// The start-idle tutorial is in progress.
    static bool StartIdleRunning() {
        auto guide = Instance();
        return guide && guide->StartIdleTutProgress;
    }

    /// The armour pop-up's messages, by item sub-type order: chest, legs, gloves.
    static constexpr const char* kChestMessage = "You have unlocked a new ChestPlate go to equipment to equip it!";
    static constexpr const char* kLegsMessage = "You have unlocked  new PlateLegs go to equipment to equip it!";
    static constexpr const char* kGlovesMessage = "You have unlocked new Gloves go to equipment to equip it!";

private:
    /// What a waiting step aims at once its screen reports itself loaded.
    enum class Wait { SwordIcon, TalentIcon, HeroButton, SamoanIcon, Mercenary };

    void RunStep(int step);
    void PointAt(const Rect& target);
    void AimAt(const Rect& target);
    platform::Routine AimWhenLoaded(Wait what);
    bool Loaded(Wait what) const;
    Rect WaitTarget(Wait what) const;
    void ShowArmourPopUp();
    void PlaceFinger();
    bool FingerGoesAbove(const platform::UiRect& target) const;
    bool CommonStartAllowed(bool completed) const;

    // Which side of its target the finger stands on, and for which place of the target that was chosen.
    bool fingerAbove_ = true;
    platform::UiRect fingerChosenFor_{0};
    float sinceFingerChoice_ = 0;
};

}  // namespace game
