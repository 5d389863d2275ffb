// The screens around a run: the story level select's pages, lock states, swiping and battle start, the older
// portal select, the in-run bars, the pause menu's volumes, the revive offer and the end-of-level screen.

#include <optional>

#include <gtest/gtest.h>

#include "combat/enemies/EnemyConfig.h"
#include "combat/perks/PerkConfig.h"
#include "combat/perks/PerkManager.h"
#include "economy/chests/ChestConfig.h"
#include "economy/energy/EnergySystem.h"
#include "economy/energy/FatigueSystem.h"
#include "economy/loot/LootManager.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/talents/PlayerTalent.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/difficulty/DifficultyScoreManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/screens/EndOfLevelScreen.h"
#include "levelruns/screens/LevelSelectScreen.h"
#include "levelruns/screens/LevelSelectSwiping.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "levelruns/screens/PlayerReferences.h"
#include "levelruns/screens/RunMenus.h"
#include "levelruns/stage/PropsetReferenceBase.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "platform/core/Localisation.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/ProfileManagerFixture.h"
#include "shell/UIManager.h"
#include "shell/settings/VolumeManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game::test {
namespace {

using platform::Object;
using platform::Ref;

// Makes the object first and parents it afterwards, then adds the RectTransform. Callers stack
// further components on the returned object, and the order of the calls on one parent is the child
// order that tests index into later.
Ref<Object> Child(Ref<Object> parent, const std::string& name) {
    auto child = Object::Create(name);
    child->SetParent(parent);
    child->Add<platform::RectTransform>();
    return child;
}

Ref<platform::Text> TextChild(Ref<Object> parent, const std::string& name) {
    return Child(parent, name)->Add<platform::Text>();
}

// What the level select copies is built from templates: the swipe panel and the island.
const platform::Template kSwipePanel{"SwipePanel", [](Object& o) {
                                         // The width of 1080 agrees with the step between pages
                                         // that the tests expect: the third page stands at x 2160,
                                         // and turning one page moves the panel by 1080.
                                         o.Add<platform::RectTransform>()->SetSizeDelta({1080, 1200});
                                     }};
const platform::Template kIsland{"LevelIcon", [](Object& o) {
                                     // The order of the two children counts. The first test
                                     // reaches the picture as the second child of the copied icon,
                                     // so Shadow has to stay at index 0 and Island at index 1.
                                     o.Add<platform::RectTransform>();
                                     Child(Ref<Object>(&o), "Shadow");
                                     auto island = Child(Ref<Object>(&o), "Island");
                                     island->Add<platform::Image>();
                                     island->Get<platform::RectTransform>()->SetSizeDelta({600, 500});
                                 }};

// Three story levels with one stage each, a disabled level builder and two content groups, on top
// of the profile set up by ProfileRules. Tests set the campaign stage first and then call
// LevelSelect, because the screen picks its opening level from the stage.
class RunScreens : public ProfileRules {
protected:
    RunScreens() {
        // The keys follow the pattern used for the levels below: "LEVEL_" plus the number for the
        // name, and the same key plus "_DESC" for the description. A fourth level would need both
        // texts here as well.
        platform::Localisation::LoadText(R"({"LEVEL_1": "Green Hollow", "LEVEL_2": "Dune Sea", "LEVEL_3": "Old Keep",
            "LEVEL_1_DESC": "d1", "LEVEL_2_DESC": "d2", "LEVEL_3_DESC": "d3"})",
                                         "en");
        levels = Object::Create("LevelConfig")->Add<LevelConfig>();
        for (int n = 1; n <= 3; ++n) {
            auto level = std::make_shared<LevelConfigData>();
            level->LevelNumber = n;
            level->LevelName = "LEVEL_" + std::to_string(n);
            level->LevelDescription = level->LevelName + "_DESC";
            auto stage = std::make_shared<StageData>();
            stage->SceneName = "Stage" + std::to_string(n);
            // Only level 2 gets biome value 2, and levels 1 and 3 get value 1. That difference
            // lets a test tell whether a page picture or a download check follows the stage's
            // biome or the level's number.
            stage->LevelBiome = static_cast<LevelIslandImageTypes>(n == 2 ? 2 : 1);
            level->LevelStagesData.insert_or_assign(1, stage);
            levels->LevelConfigs.push_back(level);
        }
        levels->LevelonfigLoaded = true;
        levels->SetEnabled(false);  // the fixture's table, not the tuning's
        builder = Object::Create("LevelManager")->Add<LevelManager>();
        builder->SetEnabled(false);  // holds the active level; builds nothing here
        // Content groups of two biomes only: the first ships with the app, the second has been downloaded.
        for (Level biome : {Level::Forest, Level::Desert}) {
            auto group = std::make_shared<LevelGroupSO>();
            group->biomType = biome;
            group->assetStatus.isInBuild = biome == Level::Forest;
            group->assetStatus.isDownloaded = true;
            builder->propScriptableGroupList.push_back(group);
        }
        // The scene names repeat the SceneName given to each level's stage. The scenes are empty,
        // so starting a battle finds a registered scene without building a real stage.
        for (int n = 1; n <= 3; ++n)
            platform::SceneManager::Register("Stage" + std::to_string(n), [](platform::Scene&) {});
    }

    /// A story level select with every text and button, its swipe panel and island template.
    Ref<NewLevelSelect> LevelSelect() {
        // Wires the screen while its root is inactive and activates it last, so the screen's own
        // start-up finds every reference in place. Page generation still needs frames after the
        // return, which is why callers run two frames before they look at pages.
        auto root = Object::Create("NewLevelSelect");
        root->Add<platform::RectTransform>();
        root->SetActive(false);
        auto select = root->Add<NewLevelSelect>();
        select->mainView = Child(root, "MainView");
        select->chooseLevelView = Child(root, "ChooseLevelView");
        select->levelTitle = TextChild(root, "LevelTitle");
        select->levelArenas = TextChild(root, "LevelArenas");
        select->previousTitle = TextChild(root, "PreviousTitle");
        select->previousArenas = TextChild(root, "PreviousArenas");
        select->lockedButtonText = TextChild(root, "LockedText");
        select->selectedLevelTitle = TextChild(root, "SelectedTitle");
        select->EnterButton = Child(root, "EnterButton");
        select->LockedButton = Child(root, "LockedButton");
        select->leftButton = Child(root, "Left");
        select->rightButton = Child(root, "Right");
        select->newLevelSelectParent = Child(root, "Pages");
        // The panel is a live instance under the Pages object, not the template itself, since the
        // pages are added to it as children.
        select->swipePanel = platform::Instantiate(kSwipePanel, select->newLevelSelectParent);
        auto icon = platform::Instantiate(kIsland, root);
        // The icon serves as the pattern for the islands on the pages, so it stays hidden itself.
        icon->SetActive(false);
        select->levelIcon = icon;
        for (int i = 0; i < 7; ++i) {
            const std::string name = "Island" + std::to_string(i);
            // The sprite registry outlives a single test, so a name that an earlier test
            // registered is kept rather than added again.
            if (!platform::Sprites::Find(name)) platform::Sprites::AddEmoji(name, "🏝");
        }
        // Image type i gets the sprite "Island" plus i, which makes expected pictures easy to
        // derive: biome value 2 gives Island2, and the last page, which has no level behind it,
        // shows Island6.
        for (int i = 0; i < 7; ++i)
            select->levelImages.push_back(
                {"Island" + std::to_string(i), "Boss", static_cast<LevelIslandImageTypes>(i)});
        root->SetActive(true);
        return select;
    }

    /// Every hero gets level-1 stats; the base hero is owned and equipped.
    void EquipHero() {
        // The hero table hands out pointers to const data, so the cast is needed to write the
        // stats. Only level 1 has an entry, which is enough for a hero that no test levels up.
        for (const auto& definition : heroTable->CharacterConfigs) {
            auto& hero = *std::const_pointer_cast<CharacterConfigData>(definition);
            hero.HealthStat = {{1, 100}};
            hero.DamageStat = {{1, 10}};
        }
        OwnHeroes(CharacterTypes::Brindlecove);
    }

    // The stage is held in two places, a static of ProfileManager and the persistence. Both are
    // set so that code reading either one sees the same stage.
    void CampaignStage(int stage) {
        ProfileManager::_campaignStage = stage;
        persistence->CampaignStage().SetValue(stage);
    }

    Ref<LevelConfig> levels;
    Ref<LevelManager> builder;
};

// Three levels give four pages, because one page is added after the last level. With campaign
// stage 2, pages 1 and 2 can be entered, page 3 names the level that has to be completed first,
// and page 4 has no level at all.
TEST_F(RunScreens, PagesShowTheLockStateOfEachLevelAndALastComingSoonPage) {
    CampaignStage(2);
    auto select = LevelSelect();
    platform::test::Frame(2);
    ASSERT_TRUE(select->completedGeneration);
    EXPECT_EQ(select->maxLevels, 4);
    EXPECT_EQ(select->SelectedLevelNumber, 2);
    EXPECT_EQ(builder->ActiveLevel, 2);
    ASSERT_EQ(select->swipePanel->ChildCount(), 4);
    EXPECT_EQ(select->swipePanel->Child(3)->Name(), "Page-4");
    // Pages stand side by side, 1080 apart, with page 1 at 0. Index 2 is page 3, so it stands at 2
    // x 1080 = 2160.
    EXPECT_EQ(select->swipePanel->Child(2)->Get<platform::RectTransform>()->AnchoredPosition().x, 2160);
    // Takes a zero-based page index and walks from the page to its island icon, then to the icon's
    // second child, which carries the image.
    auto picture = [&](int page) {
        return select->swipePanel->Child(page)->Child(0)->Child(1)->Get<platform::Image>()->GetSprite();
    };
    EXPECT_EQ(picture(3), platform::Sprites::Find("Island6"));
    EXPECT_EQ(picture(1), platform::Sprites::Find("Island2"));  // level 2's first stage is in the desert

    // One row for each page: whether the enter button and the locked button show, and the texts
    // expected after the page is selected.
    struct Case {
        int page;
        bool enter;
        bool locked;
        const char* title;
        const char* lockedText;
    };
    const Case cases[] = {
        {1, true, false, "Green Hollow", ""},
        {2, true, false, "Dune Sea", ""},
        {3, false, true, "Old Keep", "Unlock Requirements:\nComplete Dune Sea"},
        {4, false, true, "New Challenge", "Gear up and prepare for Future Bosses"},  // the locked button stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // The text is cleared before each page so that an unlocked page is compared with an empty
        // string and not with what a locked page left behind.
        select->lockedButtonText->SetValue("");
        select->SelectedLevelNumber = c.page;
        select->LevelNumberChanged();
        EXPECT_EQ(select->EnterButton->ActiveSelf(), c.enter);
        EXPECT_EQ(select->LockedButton->ActiveSelf(), c.locked);
        EXPECT_EQ(select->levelTitle->Value(), c.title);
        EXPECT_EQ(select->lockedButtonText->Value(), c.lockedText);
    }
    // The loop ended on page 4, so this is the arena line of the page without a level.
    EXPECT_EQ(select->levelArenas->Value(), "Coming Soon");

    // Entering a locked page does nothing; backing out keeps the level that was active.
    select->SelectedLevelNumber = 3;
    select->EnterButtonPressed();
    EXPECT_EQ(builder->ActiveLevel, 2);
    // The selection stood on locked page 3 while the active level was still 2. Going back returns
    // the selection to the active level, so the two agree again.
    select->BackButtonPressed();
    EXPECT_EQ(select->SelectedLevelNumber, 2);
    // The counterpart to the locked page: level 1 is below the campaign stage, so entering it
    // changes the active level and writes its name to the main view's title.
    select->SelectedLevelNumber = 1;
    select->EnterButtonPressed();
    EXPECT_EQ(builder->ActiveLevel, 1);
    EXPECT_EQ(select->selectedLevelTitle->Value(), "Green Hollow");
}

// The screen has two sets of gear score fields, one in the main view and one in the level choice.
// Browsing may change only the second set, because the main view describes the level that the
// battle button would start.
TEST_F(RunScreens, BrowsingThePagesLeavesTheMainViewsGearScoreOnTheChosenLevel) {
    CampaignStage(2);
    EquipHero();
    Object::Create("GameManager")->Add<GameManager>();
    auto grader = Object::Create("DifficultyScoreManager")->Add<DifficultyScoreManager>();
    // The thresholds run from high to low and share one type. The test therefore tells the levels
    // apart by the score text and the spikes, not by the name of a grade.
    for (int above : {50, 20, 0, -20, -50}) grader->difficultyGradings.push_back({DifficultyTypes::VeryEasy, above});
    // Index 1 is level 2, the level active at stage 2. A required score of 1 is one the hero
    // easily meets, so its spikes stay hidden, in contrast to level 3 below.
    levels->LevelConfigs[1]->GearScoreHardCoded = 1;
    levels->LevelConfigs[2]->GearScoreHardCoded = 90000;  // far beyond the hero: extreme
    auto select = LevelSelect();
    select->gearScoreText = TextChild(select->mainView, "GearScore");
    select->difficultyTitleText = TextChild(select->mainView, "DifficultyTitle");
    select->difficultySpikes = Child(select->mainView, "Spikes");
    select->levelSelectGearScoreText = TextChild(select->chooseLevelView, "GearScore");
    select->levelSelectDifficultyTitleText = TextChild(select->chooseLevelView, "DifficultyTitle");
    select->levelSelectDifficultySpikes = Child(select->chooseLevelView, "Spikes");
    platform::test::Frame(2);
    select->RefreshMainPageLevelDetails();
    // Kept as the reference value: after browsing to level 3 and back, the main view has to show
    // exactly this text.
    const std::string gear = select->gearScoreText->Value();
    EXPECT_NE(gear.find("/1"), std::string::npos) << gear;
    EXPECT_FALSE(select->difficultySpikes->ActiveSelf());

    select->LevelSelectViewButtonPressed();
    // One step right from level 2 reaches level 3. The 30 frames leave time for the page turn to
    // end before the browsing fields are read.
    select->swiper->RightButtonPressed();
    platform::test::Frame(30);
    ASSERT_EQ(select->SelectedLevelNumber, 3);
    EXPECT_NE(select->levelSelectGearScoreText->Value().find("90000"), std::string::npos)
        << select->levelSelectGearScoreText->Value();
    EXPECT_TRUE(select->levelSelectDifficultySpikes->ActiveSelf());
    select->BackButtonPressed();
    EXPECT_EQ(select->gearScoreText->Value(), gear) << "the main view still shows the level it will start";
    EXPECT_EQ(select->difficultyTitleText->Value(), "");
    EXPECT_FALSE(select->difficultySpikes->ActiveSelf());
}

// Stage 9 lies beyond the three levels. The selection falls back to level 3, the last real level,
// and not to page 4, which has nothing to play. Opening the level choice then puts the swiper on
// that same page.
TEST_F(RunScreens, AStageBeyondTheLastLevelSelectsTheLastLevel) {
    CampaignStage(9);
    auto select = LevelSelect();
    platform::test::Frame(2);
    EXPECT_EQ(select->SelectedLevelNumber, 3);
    select->LevelSelectViewButtonPressed();
    EXPECT_EQ(select->swiper->currentPage, 3);
    EXPECT_TRUE(select->chooseLevelView->ActiveSelf());
    EXPECT_FALSE(select->mainView->ActiveSelf());
}

// With a width of 1080 the limit is 216. The first drag covers 0.15 x 1080 = 162 and springs back,
// while the second covers 0.25 x 1080 = 270 and turns the page. Both go left, which leads to the
// next page.
TEST_F(RunScreens, ASwipeTurnsThePageOnlyPastAFifthOfTheScreen) {
    CampaignStage(3);
    auto select = LevelSelect();
    platform::test::Frame(2);
    auto swiper = select->swiper;
    // Focusing moves only the swiper, so the selected number is set by hand next to it here and
    // again for page 4. Otherwise the swiper and the screen would disagree about the current page.
    swiper->FocusOnLevel(1);
    select->SelectedLevelNumber = 1;
    auto panel = select->swipePanel->Get<platform::RectTransform>();
    // The panel's position on page 1. Later positions are measured from it, so the test does not
    // depend on where the panel starts.
    const float rest = panel->AnchoredPosition().x;

    platform::PointerEventData drag;
    drag.pressPosition = {800, 900};
    drag.position = {800 - 0.15f * 1080, 900};
    swiper->OnDrag(drag);
    // The finger moved 162 to the left, so the panel follows by 81.
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, rest - 0.15f * 1080 * 0.5f);  // half the finger's travel
    // Releasing the drag starts the movement back to the page, and the frames that follow let it
    // finish before the position is compared.
    swiper->OnEndDrag(drag);
    platform::test::Frame(20);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, rest);
    EXPECT_EQ(swiper->currentPage, 1);

    drag.position = {800 - 0.25f * 1080, 900};
    swiper->OnDrag(drag);
    swiper->OnEndDrag(drag);
    platform::test::Frame(20);
    EXPECT_EQ(swiper->currentPage, 2);
    EXPECT_EQ(select->SelectedLevelNumber, 2);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, rest - 1080);
    EXPECT_EQ(select->levelTitle->Value(), "Dune Sea");

    // On the last page a swipe to the left stays.
    swiper->FocusOnLevel(4);
    select->SelectedLevelNumber = 4;
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, rest - 3 * 1080);  // a jump, no animation
    EXPECT_FALSE(swiper->rightButton->ActiveSelf());
    // The same drag of 270 that turned a page above is released again. It is long enough to turn,
    // so only the end of the pages keeps the swiper on page 4.
    swiper->OnEndDrag(drag);
    EXPECT_EQ(swiper->currentPage, 4);

    swiper->LeftButtonPressed();
    EXPECT_EQ(select->SelectedLevelNumber, 3);
    // The previous title belongs to the page just left, page 4, and not to the page with the next
    // lower number.
    EXPECT_EQ(select->previousTitle->Value(), "New Challenge");
}

// A start costs 6. With 5 left, nothing is spent and no run is recorded; with 10, the hero keeps 4
// and the active level becomes the saved level.
TEST_F(RunScreens, TheBattleButtonSpendsEnergyAndRecordsTheRunOrOpensThePopUp) {
    CampaignStage(3);
    for (const auto& definition : heroTable->CharacterConfigs)
        std::const_pointer_cast<CharacterConfigData>(definition)->MaxFatigue = 10;
    OwnHeroes(CharacterTypes::Brindlecove);
    // Turns on the cost of starting a level, which this test depends on.
    misc->MiscellaneousData.ChargeEnergy = true;
    auto energy = Object::Create("FatigueSystem")->Add<FatigueSystem>();
    EnergyConfigData config;
    config.costToStartLevel = 6;
    energy->Init(config);
    auto select = LevelSelect();
    platform::test::Frame(2);
    // The hero's own inventory entry, held so that the test can set its energy and read back what
    // the battle button took from that same entry.
    auto hero = persistence->CharacterInventory().GetItem(CharacterTypes::Brindlecove);

    hero->FatigueStatus = 5;
    // Zero matches no level in the table, so the check below shows that the refused start left the
    // saved progress alone.
    persistence->SavedArenaProgress().SetSavedLevel(0);
    select->BattleButtonPressed();
    EXPECT_EQ(hero->FatigueStatus, 5);
    EXPECT_EQ(persistence->SavedArenaProgress().SavedLevel(), 0);

    hero->FatigueStatus = 10;
    builder->ActiveLevel = 2;
    select->BattleButtonPressed();
    EXPECT_EQ(hero->FatigueStatus, 4);
    EXPECT_EQ(persistence->SavedArenaProgress().SavedLevel(), 2);
    EXPECT_FLOAT_EQ(screens->LoadingBar, 0.4f);
}

// A level counts as on the device if its first stage's biome has a content group that is either
// part of the build or downloaded. No stage, no level or no matching group each give false. The
// steps change one condition at a time and build on each other.
TEST_F(RunScreens, TheDownloadCheckReadsTheBiomeOfTheLevelsFirstStage) {
    CampaignStage(3);
    auto select = LevelSelect();
    // Level 3 is a Forest level: its number names the Jungle, which has no content group; its first stage names
    // the Forest, which has one.
    EXPECT_TRUE(select->IsLevelDownLoaded(3));
    EXPECT_TRUE(select->IsLevelDownLoaded(2));
    builder->propScriptableGroupList[1]->assetStatus.isDownloaded = false;
    EXPECT_FALSE(select->IsLevelDownLoaded(2)) << "a Desert level waits for its group";
    builder->propScriptableGroupList[1]->assetStatus.isDownloaded = true;
    // Neither of the two groups has this biome, so the answer turns false although the Desert
    // group has just been marked as downloaded again.
    levels->LevelConfigs[1]->LevelStagesData.at(1)->LevelBiome = static_cast<LevelIslandImageTypes>(5);
    EXPECT_FALSE(select->IsLevelDownLoaded(2)) << "a Castle level: no group for it";
    builder->propScriptableGroupList[0]->assetStatus.isDownloaded = false;
    EXPECT_TRUE(select->IsLevelDownLoaded(3)) << "a group in the build is on the device whatever it recorded";
    // Without a stage there is no biome to look up. Level 7 on the line after next fails earlier,
    // since the table ends at 3.
    levels->LevelConfigs[2]->LevelStagesData.clear();
    EXPECT_FALSE(select->IsLevelDownLoaded(3));
    EXPECT_FALSE(select->IsLevelDownLoaded(7));

    // Without its content the battle starts nothing.
    persistence->SavedArenaProgress().SetSavedLevel(0);
    // Level 2 still has the biome without a group from the step above, so the battle button must
    // stop before it records the run and the saved level stays 0.
    builder->ActiveLevel = 2;
    select->SelectedLevelNumber = 2;
    select->BattleButtonPressed();
    EXPECT_EQ(persistence->SavedArenaProgress().SavedLevel(), 0);
}

// Two limits apply to the older select: the table bounds which level can be selected, and the
// campaign stage bounds which level can become active.
TEST_F(RunScreens, ThePortalSelectKeepsItsLevelWithinTheTableAndTurnsOnHandHolding) {
    CampaignStage(4);
    auto root = Object::Create("MenuScene");
    auto portal = root->Add<LevelSelectScreen>();
    portal->LockedBattleButton = Child(root, "Locked");
    portal->LevelName = TextChild(root, "Name");
    portal->LevelDiscription = TextChild(root, "Description");
    platform::test::Frame();
    // The set-up is a routine, so it is started explicitly and given a frame to run before its
    // results are read.
    portal->StartRoutine(portal->SetUp());
    platform::test::Frame();
    EXPECT_TRUE(ProfileManager::DoHandHolding);
    EXPECT_TRUE(portal->WasLoadedFromSceneLoad);

    portal->RefreshWithSelected(2);
    EXPECT_EQ(builder->ActiveLevel, 2);
    EXPECT_EQ(portal->LevelName->Value(), "Dune Sea");
    EXPECT_FALSE(portal->LockedBattleButton->ActiveSelf());
    // The values just below and just above the table of 1 to 3. Both are refused, so the selection
    // and the active level stay at 2.
    for (int outside : {0, 4}) {
        portal->RefreshWithSelected(outside);
        EXPECT_EQ(portal->SelectedLevelNumber, 2);
        EXPECT_EQ(builder->ActiveLevel, 2);
    }
    // The stage drops from 4 to 2, which leaves level 3 inside the table but out of the player's
    // reach.
    CampaignStage(2);
    portal->ChangeSelected(3);
    EXPECT_EQ(builder->ActiveLevel, 2);  // beyond the campaign stage: the active level stays
    portal->ArrowRight();
    EXPECT_EQ(portal->SelectedLevelNumber, 3);
    // Level 3 can be looked at but not played: it is selected, and the lock covers its battle
    // button.
    EXPECT_TRUE(portal->LockedBattleButton->ActiveSelf());
}

// The set-up fills only the references that are still empty. The name has its own text and keeps
// it, while the description is left empty and comes from the world canvas. The canvas has to be
// known to the UIManager before the routine runs.
TEST_F(RunScreens, ThePortalSelectTakesTheTaggedPortalAndTheWorldCanvasTextsItLacks) {
    CampaignStage(2);
    auto picture = Object::Create("Portal");
    picture->SetTag("PortalImage");
    picture->Add<platform::Image>();
    auto ui = UIManager::Instance();
    ASSERT_TRUE(ui);
    auto world = Object::Create("WorldCanvas")->Add<WorldCanvasReferences>();
    world->LevelName = Object::Create("WorldName");
    world->LevelName->Add<platform::Text>();
    world->LevelDiscription = Object::Create("WorldDescription");
    world->LevelDiscription->Add<platform::Text>();
    ui->worldCanvasReferences = world;
    auto root = Object::Create("MenuScene");
    auto portal = root->Add<LevelSelectScreen>();
    auto ownName = TextChild(root, "Name");
    portal->LevelName = ownName;
    platform::test::Frame();
    portal->StartRoutine(portal->SetUp());
    platform::test::Frame();
    EXPECT_EQ(portal->ActivePortalImage.Get(), picture->Get<platform::Image>().Get());
    EXPECT_EQ(portal->LevelName.Get(), ownName.Get()) << "a text set on the screen stays";
    ASSERT_TRUE(portal->LevelDiscription);
    // The canvas holds objects and the screen holds text components, so the comparison goes
    // through the component's owner.
    EXPECT_EQ(&portal->LevelDiscription->Owner(), world->LevelDiscription.Get());
    EXPECT_FALSE(portal->LevelDiscription->Value().empty());
}

// The bar's arguments are the run's experience, the level it amounts to and the experience at
// which the next level starts. The fill is measured from the start of the current level, so 150 at
// level 2 gives (150 - 100) / (300 - 100) = 0.25.
TEST_F(RunScreens, TheRunXpBarShowsProgressInsideTheLevelAndTheComingLevelUps) {
    Object::Create("GameManager")->Add<GameManager>();
    auto rig = Object::Create("PlayerRig");
    auto hud = rig->Add<PlayerReferences>();
    hud->LoadingSlider = Child(rig, "XpBar")->Add<SliderFill2>();
    hud->LevelText = TextChild(rig, "Level");
    hud->LevelUpIncoming = Child(rig, "LevelUp");
    hud->LevelUpTxt = TextChild(rig, "LevelUpText");
    hud->HealthSlider = Child(rig, "Health")->Add<SliderFill2>();
    hud->HealthSlider->LoadingText = Child(rig, "HealthLabel")->Add<platform::Text>();
    ProfileManager::ExpConfig.insert_or_assign(2, 100);
    ProfileManager::ExpConfig.insert_or_assign(5, 900);

    hud->SetExpBar(150, 2, 300);
    EXPECT_FLOAT_EQ(hud->LoadingSlider->targetValue, 0.25f);  // 50 of 200
    EXPECT_EQ(hud->LevelText->Value(), "2");
    GameManager::Instance()->CurrentLevel = 2;
    // The run's level equals the level passed in, so no level-up is waiting and the hint stays
    // hidden.
    hud->SetExpBar(150, 2, 300);
    EXPECT_FALSE(hud->LevelUpIncoming->ActiveSelf());
    // The experience amounts to level 5 while the run is still at level 3, so two level-ups are
    // waiting and the hint reads "+2".
    GameManager::Instance()->CurrentLevel = 3;
    hud->SetExpBar(950, 5, 1400);
    EXPECT_TRUE(hud->LevelUpIncoming->ActiveSelf());
    EXPECT_EQ(hud->LevelUpTxt->Value(), "+2");

    hud->SetHealthBar(30, 120);
    EXPECT_FLOAT_EQ(hud->HealthSlider->targetValue, 0.25f);
    hud->SetHealthBar(-5, 120);
    EXPECT_FLOAT_EQ(hud->HealthSlider->targetValue, 0.0f) << "the killing blow leaves the bar empty, not below";
    EXPECT_EQ(hud->HealthSlider->LoadingText->Value(), "0/120");
}

// Volumes are compared and stored with the fraction cut off towards zero: -10.6 counts as -10 and
// -3.9 as -3. A volume whose whole part equals the stored one causes no write.
TEST_F(RunScreens, VolumesAreStoredByTheirWholePartWhenThePauseMenuClosesOrTheAppQuits) {
    auto volumes = Object::Create("VolumeManager")->Add<VolumeManager>();
    auto root = Object::Create("PauseMenu");
    auto menu = root->Add<PauseMenu>();
    ASSERT_EQ(PauseMenu::Instance.TryGet(), menu.TryGet());
    // Adding the menu makes it the instance and hides its object at once, without waiting for a
    // frame.
    EXPECT_FALSE(root->ActiveSelf());
    persistence->MusicVolume().SetValue(-10);
    persistence->SFXVolume().SetValue(-5);
    // Counting starts after the stored values are set, so those two writes do not appear in the
    // counts.
    CountWrites();

    root->SetActive(true);
    volumes->MusicVolume = -20;
    volumes->MusicVolume = -10.6f;  // away and back to the same whole part
    volumes->SFXVolume = -5.2f;
    // Hiding the menu is what closes it and triggers the comparison with the stored volumes.
    root->SetActive(false);
    EXPECT_EQ(writes["MusicVolume"], 0);
    EXPECT_EQ(writes["SFXVolume"], 0);

    root->SetActive(true);
    volumes->MusicVolume = -3.9f;
    menu->OnApplicationQuit();  // quitting with the menu open
    EXPECT_EQ(persistence->MusicVolume().Value(), -3);
    // One write in total: closing the menu earlier added none, and quitting stored -3 in place of
    // -10.
    EXPECT_EQ(writes["MusicVolume"], 1);

    // A second pause menu destroys itself.
    auto copy = Object::Create("PauseMenu2");
    copy->Add<PauseMenu>();
    // The destruction takes effect with the frame, after which the reference to the second object
    // reads as empty.
    platform::test::Frame();
    EXPECT_FALSE(static_cast<bool>(copy));
}

TEST_F(RunScreens, TheRunStartCreatesThePauseMenuAndAClosedDownloadOfferRedrawsTheStoryPage) {
    CampaignStage(1);
    auto select = LevelSelect();
    platform::test::Frame(2);
    ASSERT_TRUE(select->completedGeneration);
    // Cleared here so that the later check proves the run start has set it.
    select->showMostRecentLevelOnReturn = false;
    // The pause menu's object has never been active: its menu has not made itself the instance yet.
    auto pause = Object::Create("PauseMenu");
    pause->SetActive(false);
    pause->Add<PauseMenu>();
    screens->PauseMenu = pause;
    ASSERT_FALSE(PauseMenu::Instance);

    auto run = Object::Create("GameManager")->Add<GameManager>();
    run->StartGame();
    platform::test::Frame(2);
    ASSERT_FALSE(PauseMenu::Instance) << "the run waits for the tables";
    // The tables the run waits for.
    auto table = [](auto tag, bool decltype(tag)::type::*loaded) {
        using T = typename decltype(tag)::type;
        // Each table object is disabled so that it does not load data of its own. Only its loaded
        // flag is set, through the member pointer, because the run waits for that flag and not for
        // the contents.
        auto owner = Object::Create(platform::TypeNameOf<T>())->template Add<T>();
        owner->SetEnabled(false);
        owner.Get()->*loaded = true;
    };
    table(std::type_identity<ItemConfig>{}, &ItemConfig::ItemConfigLoaded);
    table(std::type_identity<ChestConfig>{}, &ChestConfig::ChestConfigLoaded);
    table(std::type_identity<EnemyConfig>{}, &EnemyConfig::EnemyConfigLoaded);
    table(std::type_identity<PerkConfig>{}, &PerkConfig::PerkConfigLoaded);
    table(std::type_identity<LevelRewardsConfig>{}, &LevelRewardsConfig::LevelRewardsConfigLoaded);
    // The last condition the run waits for. It is a static, so the end of the test sets it back to
    // false for the tests that follow.
    ProfileManager::PlayerInventoryNTalentsLoaded = true;
    platform::test::Frame(2);
    EXPECT_TRUE(PauseMenu::Instance);
    EXPECT_FALSE(pause->ActiveSelf()) << "the menu hides again once it exists";
    EXPECT_TRUE(select->showMostRecentLevelOnReturn);

    // Level 2 is shown locked; it unlocks meanwhile. Only the end of an offer redraws the page.
    select->SelectedLevelNumber = 2;
    select->LevelNumberChanged();
    ASSERT_FALSE(select->EnterButton->ActiveSelf());
    CampaignStage(2);
    // Opening the offer must not redraw: the page still shows level 2 as locked although the stage
    // has already reached it. The following call with false ends the offer and brings the enter
    // button back.
    run->UpdateDownloadPromptStatus(true);
    EXPECT_FALSE(select->EnterButton->ActiveSelf());
    run->UpdateDownloadPromptStatus(false);
    EXPECT_TRUE(select->EnterButton->ActiveSelf());
    ProfileManager::PlayerInventoryNTalentsLoaded = false;
}

// The two potion buttons exclude each other: more than zero potions shows the usable one, zero or
// less shows the other. The advert button depends only on its own flag.
TEST_F(RunScreens, TheReviveOfferShowsTheAdvertAndPotionButtonsItCanUse) {
    auto root = Object::Create("ReviveMenu");
    auto revive = root->Add<ReviveScreen>();
    revive->adButton = Child(root, "Ad");
    revive->reviveWithConsumableButton = Child(root, "Potion");
    revive->noConsumablesButton = Child(root, "NoPotion");
    revive->consumablesAmountTxt = TextChild(root, "Count");
    struct Case {
        bool advert;
        int potions;
    };
    for (Case c : {Case{true, 0}, Case{false, 2}, Case{true, -1}}) {
        revive->Initialize(c.advert, c.potions);
        EXPECT_EQ(revive->adButton->ActiveSelf(), c.advert);
        EXPECT_EQ(revive->reviveWithConsumableButton->ActiveSelf(), c.potions > 0);
        EXPECT_EQ(revive->noConsumablesButton->ActiveSelf(), c.potions <= 0);
    }
    // The count was written for 2 potions, and the last call with -1 left it alone, so the text
    // still reads "2".
    EXPECT_EQ(revive->consumablesAmountTxt->Value(), "2");
}

TEST_F(RunScreens, LeavingTheTryOutLevelDropsItsPerks) {
    auto perks = Object::Create("PerkManager")->Add<PerkManager>();
    perks->ActivePerks = {Perks::DamageIncrease, Perks::DamageIncrease};
    // Leaving the level loads this scene, so an empty one is registered under its name.
    platform::SceneManager::Register("UIBuildScene", [](platform::Scene&) {});
    auto rig = Object::Create("PlayerRig");
    rig->Add<PlayerReferences>()->ExitTestLevel();
    EXPECT_TRUE(perks->ActivePerks.empty());
}

// The same hero is measured twice, in a story run and in a try-out level. The damage talent adds 7
// at level 1, and since nothing else differs between the two readings, their difference has to be
// exactly 7.
TEST_F(RunScreens, TheTryOutLevelsDamageLeavesOutTheDamageTalent) {
    EquipHero();
    // The talent is taken by its position in the table, so the assertion below guards against a
    // change in the table's order.
    auto damage = ProfileManager::TalentConfContainer.InventoryList[1];
    ASSERT_EQ(damage->m_Type, TalentIds::Damage);
    damage->LevelStat = platform::OrderedMap<int, float>{{0, 0}, {1, 7}};
    // The copy is made after the level values are set, so the owned talent carries them too. Only
    // then is it raised to level 1 for the hero in use.
    auto owned = std::make_shared<PlayerTalent>(*damage);
    for (auto& entry : *owned->LevelForCharacter)
        if (entry.Character == CharacterTypes::Brindlecove) entry.Level = 1;
    persistence->Talents().AddTalents({owned}, false);
    auto run = Object::Create("GameManager")->Add<GameManager>();
    const float story = run->DamageBase();
    run->CharacterTestLevel = true;
    run->TestCharacterType = CharacterTypes::Brindlecove;
    EXPECT_FLOAT_EQ(story - run->DamageBase(), 7);
}

class EndScreen : public RunScreens {
protected:
    EndScreen() {
        EquipHero();
        run = Object::Create("GameManager")->Add<GameManager>();
        loot = Object::Create("LootManager")->Add<LootManager>();
        OwnHeroes(CharacterTypes::Brindlecove);
        auto root = Object::Create("EndOfGameScreen");
        screen = root->Add<EndOfLevelScreen>();
        screen->ReachedText = TextChild(root, "Reached");
        screen->Victory = Child(root, "Victory");
        screen->Defeat = Child(root, "Defeat");
        screen->LootParent = Child(root, "Loot");
        // The screen keeps a pointer to the template, so the template is a static member that
        // outlives every screen made by the tests.
        screen->itemIcon = &kIcon;
    }
    static inline const platform::Template kIcon{"LootIcon", [](Object& o) {
                                                     o.Add<platform::RectTransform>();
                                                     auto icon = o.Add<EquipmentIcon>();
                                                     icon->AmountTxt = TextChild(Ref<Object>(&o), "Amount");
                                                     icon->AmountTxtGold = TextChild(Ref<Object>(&o), "Gold");
                                                     // The gold text starts hidden. Row relies on this to
                                                     // tell a gold icon from a material, whose amount is
                                                     // in the other text.
                                                     icon->AmountTxtGold->Owner().SetActive(false);
                                                 }};

    /// The row as read: each icon's amount, or its item's id for an item.
    std::vector<std::string> Row() const {
        // An item is recognised first, then gold by its visible text, and whatever is left is a
        // material. The order of the entries is the order of the icons on the screen.
        std::vector<std::string> row;
        for (const auto& child : screen->LootParent->Children()) {
            auto icon = child->Get<EquipmentIcon>();
            if (icon->LocalItem)
                row.push_back("item " + std::to_string(static_cast<int>(icon->LocalItem->m_WeaponID)));
            else if (icon->AmountTxtGold->Owner().ActiveSelf())
                row.push_back("gold " + icon->AmountTxtGold->Value());
            else
                row.push_back(icon->AmountTxt->Value());
        }
        return row;
    }

    Ref<GameManager> run;
    Ref<LootManager> loot;
    Ref<EndOfLevelScreen> screen;
};

// The first icon comes after 0.8 s and each further one 0.5 s later, so four icons are complete at
// 2.3 s. At 60 frames a second, frame 47 is still too early, frame 51 shows one icon and frame
// 151, at about 2.5 s, shows all four.
TEST_F(EndScreen, ADefeatShowsHowFarTheRunGotAndPresentsTheLootInRealTime) {
    builder->ActiveLevel = 3;
    run->ArenaCompletion = "2/5";
    Define(WeaponID::ArmorUpgrade, ItemType::UpgradeMaterial, ItemSubType::WeaponUpgrade);
    Define(WeaponID::WeaponUpgrade, ItemType::UpgradeMaterial, ItemSubType::WeaponUpgrade);
    Define(WeaponID::TalentToken, ItemType::TalentToken, ItemSubType::TalentToken);
    // Three materials are listed, but the one with amount 0 gets no icon. Two materials, the gold
    // and one item make the four icons expected below.
    loot->InGameLoot.UpgradeList = {
        {WeaponID::ArmorUpgrade, 3}, {WeaponID::WeaponUpgrade, 1}, {WeaponID::TalentToken, 0}};
    loot->InGameLoot.goldAmount = 40;
    loot->InGameLoot.ItemList = {Own(WeaponID::Club)};

    screen->InitializeDeathEndScreen();
    EXPECT_EQ(screen->ReachedText->Value(), " 2/5 Arenas on Level 3");
    EXPECT_TRUE(screen->Defeat->ActiveSelf());
    EXPECT_FALSE(screen->Victory->ActiveSelf());
    auto icons = [&] { return screen->LootParent->ChildCount(); };
    platform::test::Frame(47);  // 0.78 s
    EXPECT_EQ(icons(), 0);
    platform::test::Frame(4);
    EXPECT_EQ(icons(), 1);
    platform::test::Frame(100);  // 0.8 + 3 x 0.5 s: materials (none for an amount of 0), gold, item
    EXPECT_EQ(icons(), 4);
    // Another second passes without a new icon, so the presentation has ended and does not repeat.
    platform::test::Frame(60);
    EXPECT_EQ(icons(), 4);

    // The next opening starts with an empty row.
    screen->Owner().SetActive(false);
    platform::test::Frame();
    EXPECT_EQ(icons(), 0);
}

TEST_F(EndScreen, TheLootRowShowsWhatThePlayerHasBeenPaidAlsoWhatIsPaidAfterItOpened) {
    Define(WeaponID::ArmorUpgrade, ItemType::UpgradeMaterial, ItemSubType::WeaponUpgrade);
    Define(WeaponID::WeaponUpgrade, ItemType::UpgradeMaterial, ItemSubType::WeaponUpgrade);
    loot->StartGame();
    Loot fight;
    fight.UpgradeList = {{WeaponID::ArmorUpgrade, 3}};
    fight.goldAmount = 290;
    loot->SaveInGameLoot(fight);
    screen->InitializeCompletedEndScreen();
    // Two seconds are enough for both icons, which are due at 0.8 s and 1.3 s.
    platform::test::Frame(120);
    const int item = static_cast<int>(WeaponID::Club);
    EXPECT_EQ(Row(), (std::vector<std::string>{"3", "gold 290"}));

    // Paid with the screen open, since the world goes on under it: more coins and more of a
    // material shown already change their icons at once; a new material joins the materials, an item the end.
    Loot late;
    late.goldAmount = 5;
    late.UpgradeList = {{WeaponID::ArmorUpgrade, 1}, {WeaponID::WeaponUpgrade, 2}};
    late.ItemList = {Own(WeaponID::Club)};
    loot->SaveInGameLoot(late);
    platform::test::Frame();
    // After a single frame the known amounts are summed, 3 + 1 = 4 and 290 + 5 = 295, and the new
    // material stands before the gold. The item is not there yet; it follows within the next half
    // second.
    EXPECT_EQ(Row(), (std::vector<std::string>{"4", "2", "gold 295"}));
    platform::test::Frame(30);
    EXPECT_EQ(Row(), (std::vector<std::string>{"4", "2", "gold 295", "item " + std::to_string(item)}));
    platform::test::Frame(60);
    EXPECT_EQ(screen->LootParent->ChildCount(), 4) << "nothing is shown twice";

    // Opened again, the row starts over from the run's loot as it stands.
    screen->InitializeCompletedEndScreen();
    // Three seconds cover the 2.3 s that four icons need from a fresh start.
    platform::test::Frame(180);
    EXPECT_EQ(Row(), (std::vector<std::string>{"4", "2", "gold 295", "item " + std::to_string(item)}));
}

// A refund needs the played level to be the campaign stage, and both the level and the arena count
// must be within their limits, which are included: level 3 with 2 arenas is refunded, with 3 it is
// not. Level 5 is past the limit, and level 3 at stage 4 is not the newest. Level 1 gets no refund
// even with 0 arenas.
TEST_F(EndScreen, OnlyAnEarlyDefeatOnTheNewestLevelRefundsTheStartEnergy) {
    struct Case {
        int stage, active, arenas;
        bool refund;
    };
    // Refunds up to level 4 and arena 2.
    const Case cases[] = {{3, 3, 2, true},  {3, 3, 3, false}, {1, 1, 0, false},
                          {4, 3, 0, false}, {5, 5, 0, false}, {4, 4, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(EndOfLevelScreen::RefundsEnergy(c.stage, c.active, c.arenas, 4, 2), c.refund)
            << c.stage << " " << c.active << " " << c.arenas;

    // A victory never refunds; without the account energy the rest of the return still runs.
    platform::SceneManager::Register("UIBuildScene", [](platform::Scene&) {});
    platform::Destroy(Ref<Object>(&run->Owner()));  // the run's own clean-up is not under test
    platform::test::Frame();
    // The banners are set by hand because the return tells a victory from a defeat by which one is
    // active.
    screen->Victory->SetActive(true);
    screen->Defeat->SetActive(false);
    screen->ReturnToMenu();
    EXPECT_EQ(persistence->Energy().Value(), 0);
    EXPECT_EQ(loot->InGameLoot.goldAmount, 0);
}

// The order under test is hide, refund, clean up. Level 3 equals the campaign stage and 1 arena is
// within the limit of 2, so the start cost of 5 comes back even though the screen is already
// hidden.
TEST_F(EndScreen, TheReturnToTheMenuHidesTheScreenBeforeTheCleanUpAndStillRefundsAnEarlyDefeat) {
    platform::SceneManager::Register("UIBuildScene", [](platform::Scene&) {});
    // The return hides the screen through the UIManager, so the screen has to be registered there.
    UIManager::Instance()->EndOfGameScreen = Ref<Object>(&screen->Owner());
    auto misc = MiscellaneousConfig::Instance();
    misc->MiscellaneousData.EnergyRefundLevel = 4;
    misc->MiscellaneousData.EnergyRefundArena = 2;
    Object::Create("EnergySystem")->Add<EnergySystem>()->costToStartLevel = 5;
    persistence->CampaignStage().SetValue(3);
    builder->ActiveLevel = 3;
    builder->PreviousArenaCount = 1;
    screen->InitializeDeathEndScreen();

    // The refund, the step before the clean-up, finds the screen hidden: it reads the defeat banner's own flag.
    std::optional<bool> shownAtRefund;
    const int listener = ProfileManager::OnCurrencyUpdate.Add([&] { shownAtRefund = screen->Owner().ActiveSelf(); });
    screen->ReturnToMenu();
    // The listener captures local variables by reference and the event is static, so it has to be
    // removed before the test ends.
    ProfileManager::OnCurrencyUpdate.Remove(listener);
    EXPECT_EQ(persistence->Energy().Value(), 5);
    EXPECT_EQ(shownAtRefund, false);
}

}  // namespace
}  // namespace game::test
