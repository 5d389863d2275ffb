// The saved-run screen over a small story level: what it shows of the saved run, the resume that loads the level's
// stage and puts the run back in its arena with its health, perks and loot, and the abandon that records the best
// run and clears the record. Each button works once.

#include <filesystem>

#include <gtest/gtest.h>

#include "combat/perks/PerkConfig.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/display/PerkIngameUIManager.h"
#include "content/Content.h"
#include "content/infinite/InfiniteContent.h"
#include "content/kit/Kit.h"
#include "economy/loot/LootManager.h"
#include "levelruns/RunFixture.h"
#include "levelruns/screens/ProgressSavedScreen.h"
#include "platform/core/Localisation.h"
#include "platform/render/Display.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "support/OffscreenDisplay.h"

namespace game {
namespace {

using P = PresetPropGroups;

// Builds a four-arena stage from JSON, saves a run that stands in it, and presses the screen's
// buttons to see what reaches the level, perk and loot managers. The fixture sets up enemies,
// tiles, level, terms and stage scene before it fills the saved record, and Screen() comes last
// because the screen reads that record. A resume runs over many frames, so its test polls until
// the managers agree. The last test leaves the small hand-made screen aside and draws the one
// built from the game's content.
const char* kStage = R"({"SceneName": "SavedRunStage", "LevelBiome": 1, "NewFlowMode": true,
    "ArenaDatas": [
      {"EnemiesArena": [[{"EnemyType": "Wolf", "Level": 1}]], "tileType": "Combat", "presetProp": ["ForestPath"]},
      {"EnemiesArena": [[{"EnemyType": "Wolf", "Level": 1}, {"EnemyType": "Wolf", "Level": 1}]],
       "tileType": "Combat", "presetProp": ["ForestTrees"]},
      {"EnemiesArena": [[{"EnemyType": "Spider", "Level": 2}, {"EnemyType": "Spider", "Level": 2}]],
       "tileType": "Combat", "presetProp": ["ForestPath"]},
      {"EnemiesArena": [[{"EnemyType": "Spider", "Level": 3}]], "tileType": "Combat", "presetProp": ["ForestTrees"]}
    ]})";

/// A perk display: a cell with its images.
const platform::Template& Cell() {
    // The screen keeps a pointer to this template, so it is static and outlives the call. The
    // images are created as children of the spawned object, and the display's fields are wired to
    // them there.
    static const platform::Template t{
        "PerkItemDisplay", [](platform::Object& o) {
            auto display = o.Add<PerkItemDisplay>();
            auto self = platform::Ref<platform::Object>(&o);
            display->Icon = platform::Object::Create("Icon", self)->Add<platform::Image>();
            display->Frame = platform::Object::Create("Rim", self)->Add<platform::Image>();
            display->PerkBackground = platform::Object::Create("Back", self)->Add<platform::Image>();
        }};
    return t;
}

// Holds the saved run and the managers a resume writes to. They sit on the fixture's holder,
// outside the stage scene, so the tests can still read them after the load.
class SavedRunScreen : public test::RunFixture {
protected:
    SavedRunScreen() {
        // Both enemy kinds and both props named in kStage are registered before the level that
        // uses them.
        Kind(EnemyTypes::Wolf, 10, 5);
        Kind(EnemyTypes::Spider, 10, 5);
        Tile(P::ForestPath);
        Tile(P::ForestTrees);
        // The level's name is a term, not display text; the terms loaded below turn it into
        // "Woods".
        AddLevel(1, kStage)->LevelName = "LEVEL_WHISPERING_WOODS";
        perkTable = holder->Add<PerkConfig>();
        // No perk table is loaded in this fixture, so the flag is set by hand.
        perkTable->PerkConfigLoaded = true;
        perks = holder->Add<PerkManager>();
        loot = holder->Add<LootManager>();
        platform::Localisation::LoadText(R"({"ARENA_PROG_TXT": "Arenas reached", "LEVEL_WHISPERING_WOODS": "Woods"})",
                                         "en");
        // The stage scene: the tile anchor and the hero, as a stage builds them.
        platform::SceneManager::Register("SavedRunStage", [](platform::Scene&) {
            // This runs when the scene is loaded, not here, so the anchor and the hero do not
            // exist until a resume has loaded the stage.
            auto anchor = platform::Object::Create("Tiles");
            anchor->SetTag("Tiles");
            auto refs = anchor->Add<TileReferences>();
            refs->PresetSpawnPoint.SpawnPoints = platform::Object::Create("Spawn", anchor);
            refs->PresetSpawnPoint.Waypoint = platform::Object::Create("Waypoint", anchor);
            auto rig = platform::Object::Create("PlayerRig");
            rig->Add<PlayerReferences>();
            platform::Object::Create("Player", rig)->SetTag("Player");
        });

        auto& saved = Saved();
        saved.SetSavedLevel(1);
        // Arena numbers count from 0: 2 means the third arena of kStage, the one with two level 2
        // spiders. The displayed counts are separate values and need not match the stage's four
        // arenas.
        saved.SetSavedArenaNumber(2);
        saved.SetSavedDisplayedArenasDone(4);
        saved.SetSavedDisplayedMaxArenas(12);
        saved.SetSavedHealth(37);
        saved.SetSavedGold(85);
        // The three copies of one perk are deliberately not all adjacent, so grouping them takes
        // more than comparing neighbours.
        saved.PerkListGetPerks() = std::vector<Perks>{Perks::DamageIncrease, Perks::CritChanceIncrease,
                                                      Perks::DamageIncrease, Perks::DamageIncrease};
    }

    /// The screen on an object that, like the menu's screens, outlives the scene load.
    platform::Ref<ProgressSavedScreen> Screen() {
        auto o = platform::Object::Create("ProgressSavedScreen", holder);
        screen = o->Add<ProgressSavedScreen>();
        screen->levelText = platform::Object::Create("LevelText", o)->Add<platform::Text>();
        screen->progressText = platform::Object::Create("ProgressText", o)->Add<platform::Text>();
        screen->PerkDisplayLocation = platform::Object::Create("PerkDisplayLocation", o);
        screen->PerkItemDisplay = &Cell();
        // The texts, display location and template must be set before this frame, as the tests
        // read the filled screen right after it.
        platform::test::Frame();
        return screen;
    }

    // Hands out the profile's own record, so what a test sets here is what the screen reads, and
    // what Cancel clears shows up here.
    static PersistentArenaProgress& Saved() { return ProfileManager::PlayerPersistence->SavedArenaProgress(); }

    platform::Ref<PerkConfig> perkTable;
    platform::Ref<PerkManager> perks;
    platform::Ref<LootManager> loot;
    platform::Ref<ProgressSavedScreen> screen;
};

TEST_F(SavedRunScreen, ShowsTheLevelTheArenaReachedAndOneDisplayPerPerkWithItsTier) {
    Screen();
    EXPECT_EQ(screen->levelText->Value(), "Woods");
    // Four arenas are done, so the run is in the fifth: 4 + 1 = 5 of 12.
    EXPECT_EQ(screen->progressText->Value(), "Arenas reached: \n 5/12");
    // The cells are made up front, 36 of them, and only as many are switched on as there are
    // different perks. Four saved perks of two kinds therefore show two cells, in the order in
    // which each kind first appears.
    EXPECT_EQ(screen->totalPerkItemDisplays.size(), 36u);
    ASSERT_EQ(screen->perkItemDisplays.size(), 2u);
    EXPECT_EQ(screen->perkItemDisplays[0].first, Perks::DamageIncrease);
    EXPECT_EQ(screen->perkItemDisplays[1].first, Perks::CritChanceIncrease);
    int shown = 0;
    for (const auto& display : screen->totalPerkItemDisplays) shown += display->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(screen->perkItemDisplays[1].second, screen->totalPerkItemDisplays[1]);
}

TEST_F(SavedRunScreen, ResumeLoadsTheStageAndPutsTheRunBackInItsArenaWithItsHealthPerksAndLoot) {
    // A daily run played before must not send the saved story run to the daily table.
    run->CurrentGameMode = GameModeType::Short;
    Screen()->ConfirmLoadProgress();
    // Loading, building the stage and restoring the run take several frames. The loop ends once
    // all four signs of a finished resume hold, or after 240 frames, about 4 s, when the checks
    // below report what is still wrong.
    for (int i = 0; i < 240 && !(levels->LevelInProgress && !levels->waitForProgressSaveLoad &&
                                 levels->CountTilesCompleted == 2 && !perks->ActivePerks.empty());
         ++i)
        platform::test::Frame();
    platform::test::Frame(5);
    EXPECT_EQ(platform::SceneManager::ActiveName(), "SavedRunStage");
    EXPECT_EQ(run->CurrentGameMode, GameModeType::Long);
    EXPECT_EQ(levels->ActiveLevel, 1);
    EXPECT_EQ(levels->LastlevelStarted, 1);
    EXPECT_EQ(levels->CountTilesCompleted, 2) << "the run stands in its saved arena";
    // The list counts from 0 like the saved number, so index 2 is the arena the run stands in. Its
    // props and its enemies must both be switched on.
    auto arena = (*levels->ArenaTrackerList())[2];
    EXPECT_TRUE(arena->ArenaPropsetTracker->Geometry->ActiveSelf());
    for (const auto& entry : *arena->ArenaEnemyTracker) EXPECT_TRUE(entry.EnemyScript->Owner().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 37);
    // The run gets every saved copy back, three of one perk and one of the other, although the
    // screen groups them into one display each.
    EXPECT_EQ(std::count(perks->ActivePerks.begin(), perks->ActivePerks.end(), Perks::DamageIncrease), 3);
    EXPECT_EQ(std::count(perks->ActivePerks.begin(), perks->ActivePerks.end(), Perks::CritChanceIncrease), 1);
    EXPECT_EQ(loot->InGameLoot.goldAmount, 85);

    // A second press loads nothing more.
    const int generated = levels->PoolManager->EnemyPools.at(EnemyTypes::Wolf)->spawnedAmount();
    screen->ConfirmLoadProgress();
    platform::test::Frame(30);
    EXPECT_EQ(levels->CountTilesCompleted, 2);
    EXPECT_EQ(levels->PoolManager->EnemyPools.at(EnemyTypes::Wolf)->spawnedAmount(), generated);
}

TEST_F(SavedRunScreen, AbandonRecordsTheBestRunButNeverLowersItAndClearsTheSavedRun) {
    ProfileManager::PlayerPersistence->SavedBestRuns().PlayerSaveBestRun(1, 8, {});
    // Arena 6 is below the recorded best of 8, so the record must stay at 8 while the saved run is
    // still cleared.
    Saved().SetSavedArenaNumber(6);
    Screen()->Cancel();
    EXPECT_EQ(ProfileManager::PlayerPersistence->SavedBestRuns().FindLevelProgress(1), 8);
    EXPECT_EQ(Saved().SavedArenaNumber(), 0);
    EXPECT_TRUE(Saved().PerkListGetPerks()->empty());
    EXPECT_EQ(Saved().SavedGold(), 0);

    // The record is filled again with a run that would beat the best: arena 3 against 1. If the
    // second press still worked, level 2's best would rise.
    ProfileManager::PlayerPersistence->SavedBestRuns().PlayerSaveBestRun(2, 1, {});
    Saved().SetSavedLevel(2);
    Saved().SetSavedArenaNumber(3);
    screen->Cancel();
    EXPECT_EQ(ProfileManager::PlayerPersistence->SavedBestRuns().FindLevelProgress(2), 1)
        << "a second press does nothing";
}

TEST_F(SavedRunScreen, TheScreenReadsAtPhoneSizeWithNothingCutOffOrRaw) {
    std::string error;
    ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
    platform::CanvasSystem::SetViewport({0, 0, 540, 960});
    // The real English terms are loaded before the screen is built, so a key that still shows in a
    // text has no translation or was not looked up.
    platform::Localisation::LoadFile(content::DataFolder() + "/terms/en.json", "en");
    content::kit::RegisterAssets();
    auto root = content::infinite::BuildSavedProgressScreen(content::kit::Screen("Menu"));
    root->SetActive(true);
    platform::test::Frame(30);
    ASSERT_TRUE(root->Get<ProgressSavedScreen>() || root->GetInChildren<ProgressSavedScreen>(true));
    const auto dir = std::filesystem::path(::testing::TempDir()) / "brindlecove-pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(platform::CanvasSystem::DrawToPng((dir / "saved-run.png").string(), {540, 960}, error)) << error;
    std::printf("picture: %s\n", (dir / "saved-run.png").string().c_str());
    // Counted so that a screen without texts cannot pass: the loop's checks would then not run at
    // all.
    int texts = 0;
    for (const auto& t : platform::CanvasSystem::VisibleTexts()) {
        ++texts;
        EXPECT_TRUE(t.object->Get<platform::Text>()->Fits()) << t.object->Path() << " is cut off";
        // A brace left in a text means a placeholder that was not filled in.
        EXPECT_EQ(t.text.find('{'), std::string::npos) << t.object->Path();
        EXPECT_EQ(t.text.find("_TXT"), std::string::npos) << t.object->Path() << ": a raw term";
        EXPECT_EQ(t.text.find("SAVED_RUN"), std::string::npos) << t.object->Path() << ": a raw term";
    }
    EXPECT_GE(texts, 5);
    for (const auto& t : platform::CanvasSystem::Tappables()) {
        if (!t.reachable) continue;
        // The rectangle holds its two corners, x and y for the first and z and w for the second,
        // so the differences are width and height. Both must reach 96 on the 540 by 960 viewport.
        EXPECT_GE(t.rect.z - t.rect.x, 96) << t.object->Path();
        EXPECT_GE(t.rect.w - t.rect.y, 96) << t.object->Path();
    }
    platform::Engine::Shutdown();
    platform::Display::Close();
}

}  // namespace
}  // namespace game
