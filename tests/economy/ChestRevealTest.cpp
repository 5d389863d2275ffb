// The chest reveal and special-offer screens as the stand-in content builds them: which slot shows what, the
// flights, reveals and spotlight on unscaled time, the tap that hurries and the tap that closes.

#include <gtest/gtest.h>

#include "content/economy/ChestScreens.h"
#include "content/foundation/Icons.h"
#include "content/kit/Kit.h"
#include "economy/chests/screens/ChestAnimationScriptController.h"
#include "economy/chests/screens/ChestScreenManager.h"
#include "economy/chests/screens/ItemAnimationController.h"
#include "economy/chests/screens/SpecialOfferScreen.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/PlayerItem.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "support/Frames.h"

namespace game {
namespace {

using platform::Object;
using platform::Ref;
using State = ItemAnimationController::AnimatinState;

// An item with only its id and tier set, the two values that these tests choose by.
std::shared_ptr<PlayerItem> OwnedItem(WeaponID id, int tier) {
    auto item = std::make_shared<PlayerItem>();
    item->m_WeaponID = id;
    item->m_Tier = tier;
    return item;
}

// Builds the real chest screen on a small kept root. The icons and the miscellaneous settings go
// in first, the settings marked as loaded by hand, and the screen's instance is fetched once the
// screen is built and active.
class Reveal : public platform::test::EngineTest {
protected:
    Reveal() {
        auto root = Object::Create("Kept");
        content::AddIconConfig(root);
        Object::Create("MiscellaneousConfig", root)->Add<MiscellaneousConfig>()->MiscellaneousConfigLoaded = true;
        screenObject = content::economy::BuildChestRevealScreen(content::kit::Screen("Canvas"));
        screenObject->SetActive(true);
        screen = ChestScreenManager::Instance();
    }

    // The frame after ShowLoot lets the screen's per-frame work run once before a test looks at
    // the slots.
    void Open(const Loot& loot) {
        screen->ShowLoot(loot);
        platform::test::Frame();
    }
    ItemAnimationController& Display(int i) { return *screen->Displays.at(static_cast<std::size_t>(i)); }
    /// Runs frames until `done` holds or `seconds` have passed; returns the seconds it took.
    float RunUntil(const std::function<bool()>& done, float seconds = 10) {
        // Time is counted as 1/60 s a frame. A condition that already holds gives 0. Running out
        // of time raises no failure, so callers check the condition again afterwards.
        float t = 0;
        while (!done() && t < seconds) {
            platform::test::Frame();
            t += 1.0f / 60;
        }
        return t;
    }
    bool Landed() { return screen->RevealItems || screen->FirstIsRevealed || screen->readyToClose; }

    Ref<Object> screenObject;
    Ref<ChestScreenManager> screen;
};

TEST_F(Reveal, GoldMaterialAndItemFillTheSlotsInOrderAndAreTurnedOverHalfASecondApart) {
    Loot loot;
    // One entry of each kind, so the slots show the order: gold in 0, the material in 1 and the
    // item in 2.
    loot.goldAmount = 120;
    loot.UpgradeList[WeaponID::WeaponUpgrade] = 3;
    loot.ItemList.push_back(OwnedItem(WeaponID::Sword, 1));
    Open(loot);
    ASSERT_EQ(screen->ItemsCount, 3);
    EXPECT_TRUE(Display(0).IsGold);
    EXPECT_TRUE(Display(1).IsUpgrade);
    EXPECT_EQ(Display(1).Id, WeaponID::WeaponUpgrade);
    EXPECT_EQ(Display(2).item->m_WeaponID, WeaponID::Sword);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Display(i).NeedsToBeRevealed) << "every display starts hidden";
    // The amount's object is hidden until its slot is turned over, which makes it the sign of a
    // finished reveal in the checks below.
    EXPECT_FALSE(Display(0).Amount->Owner().ActiveSelf());

    RunUntil([&] { return screen->FirstIsRevealed; });
    ASSERT_TRUE(screen->FirstIsRevealed) << "the displays fly out and land, then the reveals start";
    EXPECT_TRUE(Display(0).Amount->Owner().ActiveSelf());
    EXPECT_FALSE(Display(1).IsBeingRevealed || Display(1).Amount->Owner().ActiveSelf());
    // Measured from the first reveal to the second: half a second is about 30 frames, with 3
    // frames of tolerance either way.
    const float gap = RunUntil([&] { return Display(1).Amount->Owner().ActiveSelf(); });
    EXPECT_NEAR(gap, 0.5f, 0.05f);
    RunUntil([&] { return screen->readyToClose; }, 3);
    EXPECT_TRUE(screen->readyToClose);
    EXPECT_TRUE(screen->TapAnyWhereText->ActiveSelf());
    EXPECT_FALSE(screen->BorderFX->ActiveSelf()) << "no item of tier 2 or above";
}

TEST_F(Reveal, AHighTierItemGetsTheSpotlightAndTheNextRevealWaitsForIt) {
    Loot loot;
    // The tier 3 shield goes into the loot first but is shown in slot 1, after the tier 1 sword,
    // so the spotlight falls on the last reveal.
    loot.ItemList.push_back(OwnedItem(WeaponID::Shield, 3));
    loot.ItemList.push_back(OwnedItem(WeaponID::Sword, 1));
    Open(loot);
    EXPECT_EQ(Display(0).item->m_Tier, 1) << "items are shown lowest tier first";
    RunUntil([&] { return Display(1)._currentAnimationState == State::HIGHREVEAL; });
    ASSERT_EQ(Display(1)._currentAnimationState, State::HIGHREVEAL);
    // While this flag is up the screen holds back its other reveals; it falls when the spotlight
    // is over.
    EXPECT_TRUE(screen->RevealingHighTier);
    EXPECT_TRUE(screen->BorderFX->ActiveSelf());
    EXPECT_TRUE(screen->Items[0]->IsInState("FadeOut")) << "the other slots dim";
    const float spotlight = RunUntil([&] { return !screen->RevealingHighTier; });
    EXPECT_GT(spotlight, 3.0f) << "the spotlight's animation lets the others back";
    EXPECT_FALSE(Display(1).NeedsToBeRevealed);
    RunUntil([&] { return screen->readyToClose; }, 2);
    EXPECT_TRUE(screen->readyToClose);
    // The other slots need a moment to fade in again, so half a second passes before the alpha is
    // compared with 1.
    platform::test::Frame(30);
    EXPECT_FLOAT_EQ(Display(0).Owner().Get<platform::CanvasGroup>()->alpha, 1) << "and the others are lit again";
}

TEST_F(Reveal, ATapHurriesTheRestAndOnlyATapAfterTheEndCloses) {
    Loot loot;
    loot.goldAmount = 40;
    loot.ItemList.push_back(OwnedItem(WeaponID::Shield, 3));
    Open(loot);
    // A third of a second in, the opening is still running, so this tap can only hurry it.
    platform::test::Frame(20);
    screen->TappedScreen();
    EXPECT_TRUE(screen->tappedOnce);
    EXPECT_FALSE(screen->readyToClose) << "the first tap does not close";
    EXPECT_FLOAT_EQ(screen->TimeToWait, 0.05f);
    const float rest = RunUntil([&] { return screen->readyToClose; }, 3);
    EXPECT_TRUE(screen->readyToClose);
    // The whole rest takes under 1.5 s, which leaves no room for the spotlight of more than 3 s
    // that a tier 3 item gets otherwise.
    EXPECT_LT(rest, 1.5f);
    EXPECT_NE(Display(1)._currentAnimationState, State::HIGHREVEAL) << "turned over in place";
    EXPECT_TRUE(screen->BorderFX->ActiveSelf()) << "its border stays shown";
}

TEST_F(Reveal, AHurriedRevealStillShowsTheLastFaceBeforeATapCanClose) {
    // At 60 frames a second and at 8, as a slow phone draws: the tap that hurries turns the rest over at once, and
    // the screen waits with the last face shown before a second tap of the same quick pair may close it.
    for (double frame : {1.0 / 60, 1.0 / 8}) {
        SCOPED_TRACE(frame);
        Loot loot;
        loot.goldAmount = 40;
        loot.UpgradeList[WeaponID::WeaponUpgrade] = 2;
        loot.ItemList.push_back(OwnedItem(WeaponID::Shield, 1));
        // The second pass uses the same screen, and switching it off and on clears what the first
        // pass left, the tap among it.
        screenObject->SetActive(false);  // each opening shows the screen anew
        screenObject->SetActive(true);
        Open(loot);
        // The tap comes after the first reveal, with two slots still to turn over. Up to here
        // frames run at the usual rate; the tested rate starts in the loop below.
        RunUntil([&] { return screen->FirstIsRevealed; });
        screen->TappedScreen();
        // A slot is face up once its picture is no longer the question mark.
        auto faceUp = [&] { return Display(2).Item->GetSprite() != Display(2).Question; };
        // -1 means not seen yet; the first frame with the face up stores its time.
        double shown = -1;
        for (double t = 0; t < 3 && !screen->readyToClose; t += frame) {
            platform::Engine::Frame(frame);
            if (shown < 0 && faceUp()) shown = t;
            if (screen->readyToClose) {
                // At 8 frames a second time moves in steps of 0.125 s. Three steps are 0.375 s and
                // too short, so the face must stay for at least four, 0.5 s. Closing on the very
                // frame that shows the face gives 0 and fails.
                EXPECT_GE(t - shown, 0.4) << "the item was up for only " << t - shown << " s";
            }
        }
        EXPECT_TRUE(screen->readyToClose);
    }
}

TEST_F(Reveal, ASpotlightHurriedByATapOnASlowFrameEndsBackAtTheSlotsSize) {
    Loot loot;
    loot.goldAmount = 40;
    loot.ItemList.push_back(OwnedItem(WeaponID::Shield, 3));
    Open(loot);
    RunUntil([&] { return Display(1)._currentAnimationState == State::HIGHREVEAL; });
    platform::test::Frame(40);  // onto the spotlight's plateau
    screen->TappedScreen();
    // Frames of 1/8 s make the animation jump far at each step and can carry it past its end, so
    // the scale has to be settled at the end and not left at the last value drawn.
    for (double t = 0; t < 3 && !screen->readyToClose; t += 1.0 / 8) platform::Engine::Frame(1.0 / 8);
    ASSERT_TRUE(screen->readyToClose);
    EXPECT_FLOAT_EQ(Display(1).Owner().LocalScale().x, 1) << "not left grown over its neighbour";
}

TEST_F(Reveal, ALootWithNothingInItCanBeClosedAtOnceAndEntriesPastTheSlotsAreNotShown) {
    // Nothing will land or turn over here, so the end cannot hang on a landing: the screen has to
    // be ready by the first frame.
    Open(Loot{});
    EXPECT_EQ(screen->ItemsCount, 0);
    EXPECT_TRUE(screen->readyToClose);
    EXPECT_TRUE(screen->TapAnyWhereText->ActiveSelf());

    // Four entries for three slots: gold, the two materials and the sword. Materials come before
    // items, so it is the sword that finds no slot.
    Loot many;
    many.goldAmount = 5;
    many.UpgradeList[WeaponID::ArmorUpgrade] = 1;
    many.UpgradeList[WeaponID::WeaponUpgrade] = 2;
    many.ItemList.push_back(OwnedItem(WeaponID::Sword, 1));
    screenObject->SetActive(false);  // closed, and opened again
    screenObject->SetActive(true);
    Open(many);
    EXPECT_EQ(screen->ItemsCount, 3);
    EXPECT_TRUE(Display(2).IsUpgrade);
    EXPECT_EQ(Display(2).Id, WeaponID::ArmorUpgrade) << "armour material comes after every other";
    // The end has to be counted against the 3 entries shown. Counting all 4 would wait for a
    // landing that does not come, and the screen could not be closed.
    RunUntil([&] { return screen->readyToClose; });
    EXPECT_TRUE(screen->readyToClose) << "the shown three land and are revealed";
}

// OrderMaterials is called on the class itself, so this test needs no engine and no screen.
TEST(RevealOrder, MaterialsFollowTheirRulesWithoutATotalOrder) {
    using W = WeaponID;
    const std::map<W, int> materials{{W::ArmorUpgrade, 1},
                                     {W::WeaponUpgrade, 1},
                                     {W::CharacterUpgradeMaterial, 1},
                                     {W::SecondaryWeaponUpgradeMaterial, 1},
                                     {W::LegsUpgradeMaterial, 1},
                                     {W::GlovesUpgradeMaterial, 1}};
    // The checks fix pairs and not one full sequence: armour is last at position 5, character
    // comes before weapon, and legs before secondary weapon before gloves. How the two chains mix
    // is left open, so a change of order there breaks nothing here.
    const auto order = ChestScreenManager::OrderMaterials(materials);
    auto at = [&](W id) {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i].first == id) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(at(W::ArmorUpgrade), 5);
    EXPECT_GT(at(W::WeaponUpgrade), at(W::CharacterUpgradeMaterial));
    EXPECT_GT(at(W::SecondaryWeaponUpgradeMaterial), at(W::LegsUpgradeMaterial));
    EXPECT_GT(at(W::GlovesUpgradeMaterial), at(W::SecondaryWeaponUpgradeMaterial));
}

// The same small world as for the chests, with the special-offer screen in place of the reveal
// screen.
class Offer : public platform::test::EngineTest {
protected:
    Offer() {
        auto root = Object::Create("Kept");
        content::AddIconConfig(root);
        Object::Create("MiscellaneousConfig", root)->Add<MiscellaneousConfig>()->MiscellaneousConfigLoaded = true;
        auto object = content::economy::BuildSpecialOfferScreen(content::kit::Screen("Canvas"));
        object->SetActive(true);
        screen = SpecialOfferScreen::Instance();
    }
    ItemAnimationController& Display(int i) { return *screen->Displays.at(static_cast<std::size_t>(i)); }
    Ref<SpecialOfferScreen> screen;
};

TEST_F(Offer, CoinsMaterialGemsThenItemsAllFaceUpAndTheConfirmComesAfterTheLastLanding) {
    PurchasableItem offer;
    offer.coinAmount = 500;
    offer.gemAmount = 50;
    // Materials and items arrive in one list and are told apart by id: the weapon upgrade goes to
    // slot 1, ahead of the gems, and the sword to slot 3, after them.
    offer.items = {ShopItem(WeaponID::WeaponUpgrade, 0, 2), ShopItem(WeaponID::Sword, 3, 1)};
    screen->Initialise(offer);
    ASSERT_EQ(screen->ItemsCount, 4);
    EXPECT_TRUE(Display(0).IsGold);
    EXPECT_TRUE(Display(1).IsUpgrade);
    EXPECT_TRUE(Display(2).IsGem);
    EXPECT_EQ(Display(3).item->m_Tier, 3);
    // The buyer knows what is in the offer, so no slot starts hidden and there is no reveal to
    // wait for after the landings.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Display(i).NeedsToBeRevealed);
    EXPECT_FALSE(screen->ConfirmButton->Owner().ActiveSelf());
    // Stops when three of the four have landed, or after 120 frames, about 2 s. The button must
    // still be hidden then; the second loop waits for the last landing.
    for (int i = 0; i < 120 && screen->AmountPlacedDown < 3; ++i) platform::test::Frame();
    EXPECT_FALSE(screen->ConfirmButton->Owner().ActiveSelf()) << "not before the last landing";
    for (int i = 0; i < 120 && !screen->ConfirmButton->Owner().ActiveSelf(); ++i) platform::test::Frame();
    EXPECT_TRUE(screen->ConfirmButton->Owner().ActiveSelf());
}

TEST_F(Offer, AnOfferWithoutCoinsStartsWithItsMaterialAndAnEmptyOneCanBeClosed) {
    PurchasableItem offer;
    offer.items = {ShopItem(WeaponID::GlovesUpgradeMaterial, 0, 5)};
    screen->Initialise(offer);
    // Missing coins leave no gap: the next kind moves up into slot 0.
    EXPECT_TRUE(Display(0).IsUpgrade);
    // The same screen is filled again without being closed. An empty offer has no last landing to
    // bring up the button, so it must be there at once.
    screen->Initialise(PurchasableItem{});
    EXPECT_TRUE(screen->ConfirmButton->Owner().ActiveSelf());
}

}  // namespace
}  // namespace game
