// The menu guide's step table and start conditions, and the first-run tutorial's end.

#include <gtest/gtest.h>

#include "combat/perks/PerkManager.h"
#include "combat/perks/StatPerks.h"
#include "levelruns/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CutoutPanel.h"
#include "playerdata/ProfileManagerFixture.h"
#include "shell/tutorial/TutorialManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game::test {
namespace {

using platform::Ref;

// Runs the menu guide on a small canvas built by hand and checks what a player would see: which
// objects are active, where the cutout and the finger point, and what the profile records. The
// fixture builds the guide and its parts; the tests then enter through StartFromMainMenu, Advance,
// GoToNextTutorialStep or the start check, and read the results from the guide's fields. Progress
// lives in the profile that the base fixture provides, so a completion set through ProfileManager
// decides what the next start offers. The last test leaves this fixture aside and checks the end
// of the first-run tutorial against a perk manager of its own.
class Guide : public ProfileRules {
protected:
    Guide() {
        auto canvas = Object::Create("Canvas");
        canvas->Add<platform::Canvas>();
        canvas->Add<platform::RectTransform>();
        auto holder = Object::Create("UITutorialManager", canvas);
        // The holder stays inactive until every reference below is filled in, so whatever the
        // guide does on activation finds its parts in place. The parts start inactive too, so one
        // found active later was switched on by the guide.
        holder->SetActive(false);
        guide = holder->Add<UITutorialManager>();
        auto part = [&](const char* name) {
            auto o = Object::Create(name, holder);
            o->Add<platform::RectTransform>();
            o->SetActive(false);
            return o;
        };
        guide->UnmaskPanel = part("UnmaskPanel");
        guide->unMaskTarget = guide->UnmaskPanel->Add<platform::CutoutPanel>();
        guide->FingerObject = part("FingerObject");
        guide->GotoBattleMenu = part("GotoBattleMenu");
        // The two buttons are kept as rectangles, not objects, because the cutout's target and
        // HandTarget are compared with them directly.
        guide->BattleButton = part("BattleButton")->Get<platform::RectTransform>();
        guide->BattleButtonProgressScreen = part("StoryBattleButton")->Get<platform::RectTransform>();
        holder->SetActive(true);
        ProfileManager::Setm_CampaignStage(1);
    }

    bool Shown(const Ref<Object>& o) const { return o->ActiveSelf(); }

    Ref<UITutorialManager> guide;
};

TEST_F(Guide, TheGoToBattleGuidePointsAtBothBattleButtonsAndCompletesAtTheSecond) {
    guide->StartFromMainMenu(false, true);
    ASSERT_TRUE(guide->GoToBattleTutorialInProgress);
    EXPECT_TRUE(Shown(guide->GotoBattleMenu));
    EXPECT_TRUE(Shown(guide->UnmaskPanel));
    EXPECT_TRUE(Shown(guide->FingerObject));
    EXPECT_EQ(guide->unMaskTarget->target, guide->BattleButton);
    EXPECT_EQ(guide->HandTarget, guide->BattleButton);

    UITutorialManager::Advance();  // the landing view's battle button
    EXPECT_FALSE(Shown(guide->GotoBattleMenu));
    // The first Advance only moves the cutout to the second button. Completion must still be unset
    // here, so a player who stops between the two buttons has not finished the guide.
    EXPECT_EQ(guide->unMaskTarget->target, guide->BattleButtonProgressScreen);
    EXPECT_FALSE(ProfileManager::GoToBattleCompleted());

    UITutorialManager::Advance();  // the story select's battle button
    EXPECT_FALSE(guide->GoToBattleTutorialInProgress);
    EXPECT_FALSE(Shown(guide->UnmaskPanel));
    EXPECT_FALSE(Shown(guide->FingerObject));
    EXPECT_TRUE(ProfileManager::GoToBattleCompleted());
    EXPECT_TRUE(persistence->HasCompletedGoToBattleTutorialCompleted().Value());

    // Completed, it is not offered again; and with nothing running, a guarded action moves nothing.
    const int step = guide->TutorialStep;
    // The counter was read after completion, so the comparison below covers both calls: neither
    // the refused start nor the Advance after it may change it.
    guide->StartFromMainMenu(false, true);
    EXPECT_FALSE(guide->GoToBattleTutorialInProgress);
    UITutorialManager::Advance();
    EXPECT_EQ(guide->TutorialStep, step);
}

TEST_F(Guide, TheFingerStandsOnTheEdgeOfWhatItPointsAtAboveItOrTurnedOverBelowItNearTheTop) {
    guide->Owner().Add<platform::RectTransform>()->Stretch({0, 0, 0, 0});
    // The fixture leaves FingerRect unset, so it is filled here before the guide starts. The
    // uneven size makes a stretched or swapped finger show up in the size check below.
    guide->FingerRect = guide->FingerObject->Get<platform::RectTransform>();
    guide->FingerRect->SetSize({140, 156});
    guide->StartFromMainMenu(false, true);
    ASSERT_EQ(guide->HandTarget, guide->BattleButton);
    struct Case {
        const char* where;
        glm::vec2 anchor, offset;
        bool above;
    };
    for (const Case& c :
         {Case{"in the middle", {0.5f, 0.5f}, {0, -300}, true}, Case{"at the bottom", {0.5f, 0}, {0, 100}, true},
          Case{"at the top", {0.5f, 1}, {0, -100}, false}}) {
        SCOPED_TRACE(c.where);
        guide->BattleButton->Place(c.anchor, {300, 120}, c.offset);
        // Called directly, so the finger follows the button's new place without running a frame.
        guide->OnLateUpdate();
        const platform::UiRect target = guide->BattleButton->WorldRect();
        const glm::vec2 foot = guide->FingerRect->WorldPosition();
        // x and z are the target's left and right edges, y and w its bottom and top. A target from
        // 100 to 400 has its middle at 250, and the foot must stand there.
        EXPECT_FLOAT_EQ(foot.x, (target.x + target.z) / 2);
        EXPECT_EQ(guide->FingerRect->Size(), glm::vec2(140, 156)) << "its own size";
        // It stands on its foot just off the target's edge, and below the target it is turned over (about its
        // foot), so that it points at it from there and lies wholly outside it either way.
        const glm::vec3 points = guide->FingerObject->Rotation() * glm::vec3(0, -1, 0);
        // Turning the downward vector by the finger's rotation gives y = -1 when it is upright and
        // +1 after a half turn; the tolerance takes up rounding.
        EXPECT_NEAR(points.y, c.above ? -1 : 1, 1e-4f);
        if (c.above) {
            // The gap must be between 8 and 40 units. Upright, the finger's lowest edge is
            // measured; turned over, its foot is the end nearest the target, so the foot serves
            // for both limits.
            EXPECT_GE(guide->FingerRect->WorldRect().y, target.w + 8);
            EXPECT_LE(foot.y, target.w + 40);
        } else {
            EXPECT_LE(foot.y, target.y - 8);
            EXPECT_GE(foot.y, target.y - 40);
        }
    }
}

TEST_F(Guide, StepsOutsideTheTableDoNothingButStillMoveTheCounter) {
    // Set beforehand so that a step which wrongly ended this guide would be noticed: it must still
    // be true after all three calls.
    guide->StartIdleTutProgress = true;
    for (int start : {55, 60, -3}) {
        guide->GoToNextTutorialStep(start);
        // The counter moves from the number passed in, not from its old value: 55 leaves 56, and
        // -3 leaves -2.
        EXPECT_EQ(guide->TutorialStep, start + 1);
        EXPECT_FALSE(Shown(guide->UnmaskPanel)) << start;
    }
    EXPECT_TRUE(guide->StartIdleTutProgress);
}

TEST_F(Guide, TheHeroUpgradeWaitsForTheBattleAndEquipGuides) {
    // The material is held from the start, so no refusal below can come from a lack of it.
    Own(WeaponID::CharacterUpgradeMaterial, 5);
    // Its steps advance only once both are completed: before that it would hold the player under the panel.
    EXPECT_FALSE(guide->CheckShouldStartHeroUpgradeTutorial());
    ProfileManager::SetGoToBattleCompleted(true);
    EXPECT_FALSE(guide->CheckShouldStartHeroUpgradeTutorial());
    ProfileManager::SetEquipAndUpgradeTutorialCompleted(true);
    EXPECT_TRUE(guide->CheckShouldStartHeroUpgradeTutorial());
    // Each blocking flag is cleared again before the next is set, so every refusal has a single
    // cause.
    guide->TalentUpgradeTutInProgress = true;
    EXPECT_FALSE(guide->CheckShouldStartHeroUpgradeTutorial()) << "another guide runs";
    guide->TalentUpgradeTutInProgress = false;
    profile->StartTutorial = true;
    EXPECT_FALSE(guide->CheckShouldStartHeroUpgradeTutorial()) << "the first-run tutorial runs";
    profile->StartTutorial = false;
    ProfileManager::SetPlaystyleTutorialCompleted(true);
    EXPECT_FALSE(guide->CheckShouldStartHeroUpgradeTutorial());
}

TEST_F(Guide, EachNewArmourPieceIsAnnouncedInTurnUntilItIsEquipped) {
    guide->NewEquipmentPopUp = Object::Create("NewEquipmentPopUp");
    guide->NewEquipmentPopUp->SetActive(false);
    guide->NewEquipmentPopUpText = guide->NewEquipmentPopUp->Add<platform::Text>();
    ProfileManager::SetGoToBattleCompleted(true);
    ProfileManager::SetEquipAndUpgradeTutorialCompleted(true);
    // The gloves go in first, yet the legs are announced first below: the order of the messages
    // does not follow the order in which the pieces were added.
    for (auto [id, subType] : {std::pair{WeaponID::Tier1Gloves, ItemSubType::Glove},
                               std::pair{WeaponID::Tier1LowerBody, ItemSubType::LowerBody}}) {
        auto piece = std::make_shared<PlayerItem>();
        piece->m_WeaponID = id;
        piece->m_SubType = subType;
        persistence->Inventory().AddItem(piece, 1, false);
    }
    // Each turn pairs the expected message with the call that ends it. The double space in the
    // legs message is part of the compared text.
    const struct {
        void (*complete)();
        const char* message;
    } turns[] = {
        {&ProfileManager::CompleteEquipLegsTutorial, "You have unlocked  new PlateLegs go to equipment to equip it!"},
        {&ProfileManager::CompleteEquipGlovesTutorial, "You have unlocked new Gloves go to equipment to equip it!"},
    };
    for (const auto& turn : turns) {
        for (int visit = 0; visit < 2; ++visit) {  // it comes back at each refresh until equipped
            // Hidden before each visit, so finding it active proves that this start showed it
            // again.
            guide->NewEquipmentPopUp->SetActive(false);
            guide->StartFromMainMenu(false, true);
            EXPECT_TRUE(Shown(guide->NewEquipmentPopUp));
            EXPECT_EQ(guide->NewEquipmentPopUpText->Value(), turn.message);
            EXPECT_FALSE(guide->StartEquipLegsTutProgress || guide->StartEquipGlovesTutProgress)
                << "the flag lives only until the pop-up shows";
            EXPECT_FALSE(Shown(guide->UnmaskPanel));
        }
        turn.complete();
    }
    // Both pieces are still in the inventory, so it is the two completions that keep the pop-up
    // away.
    guide->NewEquipmentPopUp->SetActive(false);
    guide->StartFromMainMenu(false, true);
    EXPECT_FALSE(Shown(guide->NewEquipmentPopUp));
}

TEST_F(ProfileRules, TheFirstRunTutorialsEndTakesItsPerkOutOfTheNextRun) {
    platform::SceneManager::Register("UIBuildScene", [](platform::Scene&) {});
    auto run = Object::Create("Run");  // the perks alone: the return needs no run manager
    auto perks = run->Add<PerkManager>();
    PerkData data;
    data.MaxStack = 3;
    DamageIncreasePerk held(data);
    held.EnablePerk();
    perks->ActivePerks.push_back(Perks::DamageIncrease);
    // The list takes the address of a local object, so the perk must outlive its entry. Both lists
    // are filled by hand, one with the perk's name and one with the object.
    perks->ActiveNewPerks.push_back(&held);

    Object::Create("Tutorial")->Add<TutorialManager>()->ReturnToMenuEndTutorial();
    EXPECT_TRUE(perks->ActivePerks.empty());
    EXPECT_TRUE(perks->ActiveNewPerks.empty());
    // Emptying the lists would not by itself reset the count that EnablePerk raised, so it is
    // checked separately.
    EXPECT_EQ(held.CurrentStackCount, 0) << "the perk itself is switched off";
}

}  // namespace
}  // namespace game::test
