// The hero screen's unlock label and mission time, the hero icons' energy registration, the details screen's step,
// and the hero model's dressing, on a small profile.

#include <gtest/gtest.h>

#include "economy/energy/EnergySystemWrapper.h"
#include "economy/energy/screens/FatiguePopUpUI.h"
#include "economy/shop/PurchasableItem.h"
#include "heroes/model/ArmorManager.h"
#include "heroes/model/HeroViewArmorManager.h"
#include "heroes/screens/CharacterDetailsScreen.h"
#include "heroes/screens/CharacterIconVisual.h"
#include "heroes/screens/CharacterScreen.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Localisation.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "playerdata/ProfileManagerFixture.h"
#include "support/OffscreenDisplay.h"

namespace game::test {
namespace {

using PM = ProfileManager;
using platform::Object;
using platform::Ref;

// Builds the hero screen with the widgets its Refresh fills and with one owned hero; every other
// hero is locked until a test unlocks it. The icon, details and model tests further down build on
// the same profile, and some of them drive this screen as well.
class HeroScreen : public ProfileRules {
protected:
    HeroScreen() {
        for (const auto& hero : heroTable->CharacterConfigs)
            for (int level = 1; level <= 10; ++level) {
                // All heroes share these stats, damage 10 per level, so a damage label tells which
                // level it was worked out for.
                hero->DamageStat.insert_or_assign(level, 10.0f * level);
                hero->HealthStat.insert_or_assign(level, 100.0f * level);
            }
        OwnHeroes(CharacterTypes::Brindlecove);
        auto root = Object::Create("CharacterScreen");
        root->SetActive(false);
        screen = root->Add<CharacterScreen>();
        auto text = [&](const char* name) { return Object::Create(name, root)->Add<platform::Text>(); };
        auto object = [&](const char* name) { return Object::Create(name, root); };
        screen->Unlocktext = text("Unlocktext");
        screen->UnlockTextOptionsButtonPurchase = text("UnlockTextOptionsButtonPurchase");
        screen->CharacterLevel = text("CharacterLevel");
        screen->CharacterDamage = text("CharacterDamage");
        screen->UnlockButton = object("UnlockButton");
        screen->UnlockOptionsButton = object("UnlockOptionsButton");
        screen->UnlockTokenOnlyButton = object("UnlockTokenOnlyButton");
        screen->TestButton = object("TestButton");
        screen->EquipButton = object("EquipButton");
        screen->EquippedText = object("EquippedText");
        screen->UpgradeButton = object("UpgradeButton");
        screen->TokenAmount = text("TokenAmount");
        screens->CharacterScreen = root;
        // The unlock labels are put together from this localised word and the price, so it has to
        // be loaded before a Refresh is compared.
        platform::Localisation::LoadText(R"({"UNLOCK_TXT": "Unlock"})", "en");
    }

    // Makes the Samoan the one thing the shop sells. With 0 gems the hero is sold at the cash
    // price. The token price is filled in either way, so the tokens flag alone decides whether the
    // button with options appears.
    std::shared_ptr<PurchasableItem> SellSamoan(int gems, bool tokens) {
        auto row = std::make_shared<PurchasableItem>();
        row->CharacterType = CharacterTypes::Samoan;
        row->gemCost = gems;
        row->price = "$4.99";
        row->PurchaseableByToken = tokens;
        row->CharacterTokenPrice = CharacterToken{WeaponID::MaoriToken, 5};
        shop->gamePurchases = {row};
        return row;
    }

    Ref<CharacterScreen> screen;
};

TEST_F(HeroScreen, TheUnlockPriceGoesOnTheShownButtonAndAGemHeroShowsItsGemPrice) {
    struct Case {
        int gems;
        bool tokens;
        const char* shownButton;
        const char* label;
    };
    // The token flag picks the button and the gem cost picks the price; the four rows cover each
    // combination.
    const Case cases[] = {
        {80, true, "UnlockOptionsButton", "Unlock <sprite name=\"GemIcon\"> 80"},
        {0, true, "UnlockOptionsButton", "Unlock $4.99"},
        {80, false, "UnlockButton", "Unlock <sprite name=\"GemIcon\"> 80"},
        {0, false, "UnlockButton", "Unlock $4.99"},
    };
    for (const auto& c : cases) {
        SellSamoan(c.gems, c.tokens);
        // One screen serves all rows, so the labels are emptied first. Otherwise text left by an
        // earlier row could pass for this one's.
        screen->Unlocktext->SetValue("");
        screen->UnlockTextOptionsButtonPurchase->SetValue("");
        screen->Refresh(CharacterTypes::Samoan, nullptr);
        // Turned into a std::string because comparing two C strings with == would compare their
        // addresses.
        bool options = std::string(c.shownButton) == "UnlockOptionsButton";
        EXPECT_EQ(screen->UnlockOptionsButton->ActiveSelf(), options) << c.label;
        EXPECT_EQ(screen->UnlockButton->ActiveSelf(), !options) << c.label;
        auto& carrier = options ? screen->UnlockTextOptionsButtonPurchase : screen->Unlocktext;
        auto& other = options ? screen->Unlocktext : screen->UnlockTextOptionsButtonPurchase;
        EXPECT_EQ(carrier->Value(), c.label);
        // The hidden button's label must stay untouched, not merely unseen.
        EXPECT_EQ(other->Value(), "") << c.label;
    }
}

TEST_F(HeroScreen, ALockedHeroShowsLevelOneStatsWhateverItsStoredLevel) {
    SellSamoan(80, false);
    persistence->CharacterInventory().GetItem(CharacterTypes::Samoan)->Level = 7;
    screen->Refresh(CharacterTypes::Samoan, nullptr);
    // At the stored level 7 this would read 70. A locked hero can be tested but not equipped.
    EXPECT_EQ(screen->CharacterDamage->Value(), "10");
    EXPECT_TRUE(screen->TestButton->ActiveSelf());
    EXPECT_FALSE(screen->EquipButton->ActiveSelf());
}

TEST_F(HeroScreen, AGemUnlockEquipsTheHeroWhenTheGemsCoverIt) {
    SellSamoan(80, false);
    screen->Refresh(CharacterTypes::Samoan, nullptr);
    // Tried first without enough gems: the call gives no error, and the hero simply stays locked.
    screen->ConfirmUnlock();
    EXPECT_FALSE(persistence->CharacterInventory().GetItem(CharacterTypes::Samoan)->Unlocked);
    persistence->Gems().Set(100, true);
    screen->ConfirmUnlock();
    auto samoan = persistence->CharacterInventory().GetItem(CharacterTypes::Samoan);
    EXPECT_TRUE(samoan->Unlocked);
    EXPECT_TRUE(samoan->Active);
    // 100 gems less the price of 80. The one call has paid, unlocked and equipped the hero, and
    // refreshed the buttons.
    EXPECT_EQ(persistence->Gems().Value(), 20);
    EXPECT_TRUE(screen->EquippedText->ActiveSelf());
    EXPECT_FALSE(screen->UnlockButton->ActiveSelf());
}

TEST(MissionTimeLeft, EveryHourCountsDaysIncludedAndAnEndedMissionReadsZero) {
    using platform::TimeSpan;
    struct Case {
        TimeSpan left;
        const char* text;
    };
    // The first row is 3065 minutes, 51 full hours and 5 minutes, with the two days folded into
    // the hours. Time already past counts as zero and is not shown as negative.
    const Case cases[] = {
        {TimeSpan::FromMinutes(2 * 24 * 60 + 3 * 60 + 5), "51h 5m"},
        {TimeSpan::FromMinutes(59), "0h 59m"},
        {TimeSpan::FromMinutes(-90), "0h 0m"},
    };
    for (const auto& c : cases) EXPECT_EQ(CharacterScreen::MissionTimeLeft(c.left), c.text);
}

TEST_F(HeroScreen, ADestroyedIconGivesUpItsEnergyUpdatesSoTheNextIconTakesThem) {
    auto popUp = Object::Create("FatiguePopUpUI")->Add<FatiguePopUpUI>();
    // Counts the log lines an icon writes when it receives an update and then clears the log, so
    // each call reports what came since the one before.
    auto updates = [&] {
        int n = 0;
        for (const auto& line : logs) n += line.text == "Fatigue Stats, Character Screen Updated for Warrior";
        logs.clear();
        return n;
    };
    auto warrior =
        std::make_shared<EnergySystemWrapper>(persistence->CharacterInventory().GetItem(CharacterTypes::Warrior),
                                              heroTable->GetCharacterConfigData(CharacterTypes::Warrior));
    auto first = Object::Create("Icon1")->Add<CharacterIconVisual>();
    auto second = Object::Create("Icon2")->Add<CharacterIconVisual>();
    first->Initialize(CharacterTypes::Warrior, false);
    // The hero's registration is already taken by the first icon, so this one stays without
    // updates.
    second->Initialize(CharacterTypes::Warrior, false);
    logs.clear();
    popUp->UpdateAllCharacterVisualStatsUI(warrior);
    EXPECT_EQ(updates(), 1) << "only the first icon of a hero hears its energy";
    platform::Destroy(Ref<Object>(&first->Owner()));
    // Lets the destruction take effect before the next update is sent.
    platform::test::Frame();
    popUp->UpdateAllCharacterVisualStatsUI(warrior);
    // The second icon still exists but does not inherit the registration; it goes to the next icon
    // that is initialised, as the third shows.
    EXPECT_EQ(updates(), 0) << "a destroyed icon is never called";
    auto third = Object::Create("Icon3")->Add<CharacterIconVisual>();
    third->Initialize(CharacterTypes::Warrior, false);
    // Drops whatever initialising the icon logged, so that only the pop-up's update is counted.
    logs.clear();
    popUp->UpdateAllCharacterVisualStatsUI(warrior);
    EXPECT_EQ(updates(), 1) << "the next icon made for the hero takes the updates";
}

TEST_F(HeroScreen, HidingTheScreenFreesTheHeroViewsTexture) {
    std::string error;
    ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
    auto camera = Object::Create("HeroViewCamera")->Add<platform::Camera>();
    camera->targetSize = {64, 64};
    screen->RenderTexture = camera;
    // Asking for the texture creates it when there is none, so the later checks use
    // HoldsTargetTexture, which only looks.
    EXPECT_NE(camera->TargetTexture(), 0u);
    screen->Owner().SetActive(true);
    EXPECT_TRUE(camera->HoldsTargetTexture()) << "kept while the screen shows";
    screen->Owner().SetActive(false);
    EXPECT_FALSE(camera->HoldsTargetTexture());
    EXPECT_NE(camera->TargetTexture(), 0u) << "made again when the view is next drawn";
    // The line above has made the texture again, and it is given back while the display is still
    // open.
    camera->ReleaseTargetTexture();
    platform::Display::Close();
}

// Adds the details screen with one step button, flat prices for levels and tiers, and ample coins
// and materials, so that the level and tier limits alone decide what the button does.
class HeroDetails : public HeroScreen {
protected:
    HeroDetails() {
        // Emptied first, so that no price other than those set here is left in the table.
        heroTable->CharacterUpgadeCosts = {};
        for (int level = 1; level <= 10; ++level)
            heroTable->CharacterUpgadeCosts.insert_or_assign(level, UpgradeCost{100, 2});
        for (int tier = 1; tier <= 6; ++tier)
            heroTable->CharacterUpgadeCostsTier.insert_or_assign(tier, UpgradeCost{500, 5});
        auto root = Object::Create("CharacterDetailScreen");
        details = root->Add<CharacterDetailsScreen>();
        details->UpgradeText = Object::Create("UpgradeText", root)->Add<platform::Text>();
        details->UpgradeCost = Object::Create("UpgradeCost", root)->Add<platform::Text>();
        details->CharacterDamageBonus = Object::Create("CharacterDamageBonus", root)->Add<platform::Text>();
        details->buttons = {Object::Create("Step", root)->Add<platform::Button>()};
        Own(WeaponID::CharacterUpgradeMaterial, 20);
        // The balance is kept in two places, the manager's static and the saved profile, and both
        // are set so that they agree.
        PM::_coins = 5000;
        persistence->Coins().Set(5000, false);
    }
    Ref<CharacterDetailsScreen> details;
};

TEST_F(HeroDetails, TheStepLevelsUpBelowTheCapThenPrestigesBackToLevelOne) {
    auto hero = persistence->CharacterInventory().GetItem(CharacterTypes::Brindlecove);
    hero->Level = 9;
    details->Initialize(CharacterTypes::Brindlecove, screen, true);
    // The bonus is the gain of the next level: 100 at level 10 less 90 at level 9.
    EXPECT_EQ(details->CharacterDamageBonus->Value(), "+10");
    details->UpgradeCharacter();
    EXPECT_EQ(hero->Level, 10);
    details->Refresh();
    // At the level cap the label changes from the level price of 100 to the tier price of 500, and
    // the same button now raises the tier.
    EXPECT_EQ(details->UpgradeCost->Value(), "500");
    EXPECT_TRUE(details->buttons[0]->Interactable());
    details->UpgradeCharacter();
    EXPECT_EQ(hero->Level, 1);
    EXPECT_EQ(hero->Tier, 2);
    // Level 10 at tier 6 is the end of the road. The tier table does hold a price for 6, so the
    // limit does not come from a missing price.
    hero->Level = 10;
    hero->Tier = 6;
    details->Refresh();
    EXPECT_EQ(details->UpgradeText->Value(), "Max Prestige");
    EXPECT_FALSE(details->buttons[0]->Interactable());
}

// A hero model made of named, empty objects, so a test can tell by name which piece is worn. The
// Brindlecove base look comes first and the Warrior's second.
class Model : public HeroScreen {
protected:
    Model() {
        auto root = Object::Create("Hero");
        root->SetActive(false);
        model = root->Add<ArmorManager>();
        model->PlayerAnimator = root->Add<platform::Animator>();
        auto piece = [&](const char* name) { return Object::Create(name, root); };
        warriorGloves = piece("WarriorGloves");
        BaseModel warrior{CharacterTypes::Warrior, piece("WarriorHead"), piece("WarriorBody"), piece("WarriorLegs"),
                          warriorGloves};
        model->BaseModels = {
            BaseModel{CharacterTypes::Brindlecove, piece("Head"), piece("Body"), piece("Legs"), piece("Gloves")},
            warrior};
        // The axe has a base object and three evolved ones; the gloves have none, so they look the
        // same at any tier.
        model->WeaponVisObjects = {
            ItemInGameVisual{WeaponID::Axe, piece("Axe"), {piece("Axe1"), piece("Axe2"), piece("Axe3")}},
            ItemInGameVisual{WeaponID::Tier1Gloves, piece("Gloves1"), {}},
        };
        // Maps a tier to its evolution stage. The loaded flag is set by hand because no tuning is
        // read here.
        misc->MiscellaneousData.EvolutionPerTier = {{0, 0}, {1, 0}, {2, 2}};
        misc->MiscellaneousConfigLoaded = true;
    }
    Ref<ArmorManager> model;
    Ref<Object> warriorGloves;
};

TEST_F(Model, EvolvedLooksFollowTheTiersStageAndStageZeroIsTheBaseLook) {
    model->Refresh();
    // Tier 2 maps to stage 2, and stages count from 1, so this is the second object in the list.
    // Tier 1 maps to stage 0, which means the base object.
    EXPECT_EQ(model->FindVisObject(WeaponID::Axe, 2)->Name(), "Axe2");
    EXPECT_EQ(model->FindVisObject(WeaponID::Axe, 1)->Name(), "Axe");
    EXPECT_EQ(model->FindVisObject(WeaponID::Axe, 5)->Name(), "Axe");  // no stage for the tier
    // A weapon without an entry gives an empty reference, not some default object.
    EXPECT_FALSE(model->FindVisObject(WeaponID::Sword, 1));
}

TEST_F(Model, ALockedHeroIsShownBareWithItsSignatureWeaponWhateverItStores) {
    auto gloves = Own(WeaponID::Tier1Gloves);
    // The Warrior wears the gloves in the saved data, yet must not show them while locked.
    for (auto& flag : *gloves->CharacterActive) flag.Active = flag.Character == CharacterTypes::Warrior;
    model->Refresh();
    model->UpdateCharacterScreen(CharacterTypes::Warrior);
    EXPECT_EQ(model->ActiveGloves()->Name(), "WarriorGloves");
    EXPECT_EQ(model->ActivePrimaryWeapon()->Name(), "Axe");
    persistence->CharacterInventory().GetItem(CharacterTypes::Warrior)->Unlocked = true;
    // Unlocking does not redress the model by itself; the screen has to ask again.
    model->UpdateCharacterScreen(CharacterTypes::Warrior);
    EXPECT_EQ(model->ActiveGloves()->Name(), "Gloves1");
    EXPECT_TRUE(model->ActiveGloves()->ActiveSelf());
    // The base piece has to be hidden when the worn one takes its place, or both would show at
    // once.
    EXPECT_FALSE(warriorGloves->ActiveSelf());
}

TEST_F(Model, ReWearingTheShownWeaponStillRaisesTheWeaponEventAndAMissingArmourPieceFallsBack) {
    model->Refresh();
    int raised = 0;
    model->NewPrimaryWeapon.Add([&] { ++raised; });
    auto axe = model->FindVisObject(WeaponID::Axe, 1);
    model->SetActivePrimaryWeapon(axe);
    model->SetActivePrimaryWeapon(axe);
    model->SetActivePrimaryWeapon({});
    // All three calls raise the event: the first weapon, the same one again, and the empty
    // reference that hides it.
    EXPECT_EQ(raised, 3);
    EXPECT_FALSE(axe->ActiveSelf());
    EXPECT_EQ(model->ActivePrimaryWeapon(), axe);  // hidden, still stored
    model->SetActiveHead({});
    // Armour differs from weapons here: an empty reference brings back the base piece, so the hero
    // is never without a head.
    EXPECT_EQ(model->ActiveHead()->Name(), "Head");
}

// The base-look dresser: each hero type bare with its signature weapon, following the hero screen while enabled.
class BaseLook : public HeroScreen {
protected:
    // Builds two looks, Brindlecove first and Warrior second, each with its own animation
    // controller. The order matters because the first look stands in for a hero type that has
    // none.
    BaseLook() {
        root = Object::Create("HeroView");
        root->SetActive(false);
        view = root->Add<HeroViewArmorManager>();
        view->PlayerAnimator = root->Add<platform::Animator>();
        auto piece = [&](const std::string& name) { return Object::Create(name, root); };
        auto controller = [](const char* name) {
            auto c = std::make_shared<platform::AnimatorController>();
            c->name = name;
            // Both triggers are declared on the controller so that they can be set and then read
            // back through Triggered.
            c->AddParameter("Armour Equip", platform::AnimatorParameterType::Trigger);
            c->AddParameter("Sword Equip", platform::AnimatorParameterType::Trigger);
            return c;
        };
        for (auto [type, name] : {std::pair{CharacterTypes::Brindlecove, "Hero"}, {CharacterTypes::Warrior, "Warrior"}})
            view->HeroViewBaseModels.push_back({type,
                                                piece(std::string(name) + "Weapon"),
                                                piece(std::string(name) + "Head"),
                                                piece(std::string(name) + "Body"),
                                                piece(std::string(name) + "Legs"),
                                                piece(std::string(name) + "Gloves"),
                                                {controller(name), ItemClass::Sword}});
    }
    // A trigger that has been set and not yet used up or reset reads as true.
    bool Triggered(const char* name) { return view->PlayerAnimator->GetBool(name); }

    Ref<Object> root;
    Ref<HeroViewArmorManager> view;
};

TEST_F(BaseLook, EnabledItShowsTheEquippedHeroAndFollowsTheHeroScreenUntilDisabled) {
    root->SetActive(true);
    EXPECT_EQ(view->ActiveHead()->Name(), "HeroHead");
    EXPECT_EQ(view->ActivePrimaryWeapon()->Name(), "HeroWeapon");
    EXPECT_EQ(view->PlayerAnimator->Controller()->name, "Hero");

    // Cleared in case enabling the view has set it, so that the check below can only pass through
    // the change of hero.
    view->PlayerAnimator->ResetTrigger("Armour Equip");
    screen->ChangeHeroView.Raise(CharacterTypes::Warrior);
    EXPECT_EQ(view->ActiveGloves()->Name(), "WarriorGloves");
    EXPECT_TRUE(view->ActiveGloves()->ActiveSelf());
    // All pieces of the previous look must go, the weapon included, or the two heroes would
    // overlap.
    EXPECT_FALSE(root->Find("HeroGloves")->ActiveSelf());
    EXPECT_FALSE(root->Find("HeroWeapon")->ActiveSelf());
    EXPECT_EQ(view->PlayerAnimator->Controller()->name, "Warrior");
    EXPECT_TRUE(Triggered("Armour Equip")) << "a new animation set plays the equip animation";

    // Here an empty reference is ignored, whereas the ArmorManager hides its weapon in that case.
    view->SetActivePrimaryWeapon({});
    EXPECT_TRUE(view->ActivePrimaryWeapon()->ActiveSelf()) << "no weapon leaves the shown one";
    view->SetActiveHead({});
    // The fallback is the base piece of the hero now shown, not that of the equipped one.
    EXPECT_EQ(view->ActiveHead()->Name(), "WarriorHead");
    EXPECT_EQ(view->GetBaseModel(CharacterTypes::Monk).Type, CharacterTypes::Brindlecove) << "the first look";

    screen->NewHeroUnlocked.Raise();
    EXPECT_TRUE(Triggered("Sword Equip"));
    // The armour trigger, set earlier by the change of hero, must be gone by now so that the two
    // equip animations do not compete.
    EXPECT_FALSE(Triggered("Armour Equip"));

    root->SetActive(false);
    // Disabling has to give up the subscription; the view keeps its last look and ignores the
    // event.
    screen->ChangeHeroView.Raise(CharacterTypes::Brindlecove);
    EXPECT_EQ(view->ActiveHead()->Name(), "WarriorHead") << "a disabled view no longer follows";
}

}  // namespace
}  // namespace game::test
