// The level builder and the arena progression on a small level: tiles made once per kind, arenas planned and
// opened, cleared arenas handed to the run's transition with its fades, the boss arena and the end of the level,
// the displayed counters, the gates, the resume of a saved run, the game end in the middle of a transition, and a
// hero who is down while his arena or the level is won.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levelruns/RunFixture.h"
#include "levelruns/stage/Gate.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "playerdata/PlayFabPlayerPersistence.h"

namespace game {
namespace {

using P = PresetPropGroups;

// Combat, chest, combat and the boss: three combat arenas, two of them on the same tile kind.
const char* kStage = R"({"SceneName": "ForestStage", "LevelBiome": 1, "NewFlowMode": true,
    "ChestWeights": {"CommonChest": 1},
    "ArenaDatas": [
      {"MinEnemyAmount": 2, "MaxEnemyAmount": 3, "PointTotal": 20, "MinIndividualPointValue": 10,
       "MaxIndividualPointValue": 20, "MaxDuplicateEnemyTypes": 2, "ArenaEnemies": ["Wolf"], "tileType": "Combat",
       "presetProp": ["ForestPath"]},
      {"tileType": "Chest", "presetProp": ["ForestChestPropSet"]},
      {"EnemiesArena": [[{"EnemyType": "Spider", "Level": 2}, {"EnemyType": "Spider", "Level": 3},
                         {"EnemyType": "Spider", "Level": 2}]],
       "tileType": "Combat", "presetProp": ["ForestTrees"]},
      {"EnemiesArena": [[{"EnemyType": "OrcBoss", "Level": 1}]], "tileType": "Combat", "BossTile": true,
       "presetProp": ["ForestBossTile"]}
    ]})";

// Stocks the enemy kinds and tile kinds that kStage names, then registers it as level 1. Nothing
// is built here: each test calls Build or GenerateLevel itself, so it can first set XP thresholds,
// flags or further levels. A test with its own level must use the kinds stocked here or add what
// it lacks, as the budget test does with Bear.
class LevelBuilder : public test::RunFixture {
protected:
    LevelBuilder() {
        Kind(EnemyTypes::Wolf, 10, 5);
        Kind(EnemyTypes::Spider, 10, 5);
        Kind(EnemyTypes::OrcBoss, 50, 10, true);
        Tile(P::ForestPath);
        Tile(P::ForestChestPropSet, 0, true);
        Tile(P::ForestTrees);
        Tile(P::ForestBossTile);
        AddLevel(1, kStage);
    }

    /// Finishes the chest tile as the chest does.
    void TakeChest() {
        // No enemy stands on a chest tile, so no kill can end it. The helper raises the count of
        // finished arenas by hand and then reports the arena finished.
        levels->PreviousArenaCount += 1;
        run->FinishedArena();
    }

    // The index counts from zero while the tracker's own ArenaNumber counts from one, so
    // Tracker(2) holds ArenaNumber 3. There is no bounds check, and the list is null once the game
    // has ended, so call this only while a level is built.
    std::shared_ptr<ArenaTracker> Tracker(int i) { return (*levels->ArenaTrackerList())[i]; }
};

TEST_F(LevelBuilder, MakesOneTilePerKindAndOneTrackerPerArenaAndOpensTheFirstArena) {
    Build(1);
    ASSERT_EQ(levels->ArenaTrackerList()->size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Tracker(i)->ArenaNumber, i + 1);
    EXPECT_EQ(levels->TilePool.size(), 4u);
    // Four arenas less the chest: the boss tile counts as combat. This is the 3 in the "1/3" shown
    // to the player.
    EXPECT_EQ(levels->CountCombatArenas, 3);
    EXPECT_EQ(Tracker(1)->TypeOfTile, TileType::Chest);
    EXPECT_TRUE(Tracker(3)->BossTile);
    EXPECT_EQ(levels->WaypointList().size(), 4u) << "one guide waypoint per arena";

    // Arena 0 is open: its tile is shown, its two enemies are live pooled bodies, the others still plans.
    EXPECT_TRUE(Tracker(0)->ArenaPropsetTracker->Geometry->ActiveSelf());
    EXPECT_FALSE(Tracker(2)->ArenaPropsetTracker->Geometry->ActiveSelf());
    ASSERT_TRUE(Tracker(0)->ArenaEnemyTracker);
    // The arena asks for 2 to 3 enemies and the test expects exactly 2, so it relies on the upper
    // bound being exclusive. The later levels with 3 to 4 and 5 to 6 are written the same way.
    ASSERT_EQ(Tracker(0)->ArenaEnemyTracker->size(), 2u);
    for (const auto& entry : *Tracker(0)->ArenaEnemyTracker) {
        EXPECT_EQ(entry.Type, EnemyTypes::Wolf);
        ASSERT_TRUE(entry.EnemyScript);
        EXPECT_TRUE(entry.EnemyScript->Owner().ActiveInHierarchy());
    }
    // An entry holds only a type and a level until its arena opens; EnemyScript is null up to
    // then. The gate test uses the same sign to tell whether an arena was opened.
    for (const auto& entry : *Tracker(2)->ArenaEnemyTracker) EXPECT_FALSE(entry.EnemyScript);
    // Preset line-ups keep their own levels.
    EXPECT_EQ((*Tracker(2)->ArenaEnemyTracker)[1].Level, 3);
    // The first number names the arena in play, not the arenas done, so it starts at 1.
    EXPECT_EQ(run->ArenaCompletion, "1/3");
    EXPECT_TRUE(levels->HasGenerated());

    // The pools: normal kinds sized by the largest duplicate count (the line-up's three spiders), the boss one.
    EXPECT_EQ(levels->PoolManager->EnemyPools.at(EnemyTypes::Spider)->defaultAmount, 3);
    // Arena 0 uses only two wolves, yet their pool is three deep: one size serves the normal
    // kinds, and the spiders set it.
    EXPECT_EQ(levels->PoolManager->EnemyPools.at(EnemyTypes::Wolf)->defaultAmount, 3);
    EXPECT_EQ(levels->PoolManager->EnemyPools.at(EnemyTypes::OrcBoss)->defaultAmount, 1);
}

TEST_F(LevelBuilder, ClearedArenasFadeIntoTheNextAndTheBossArenaEndsTheLevel) {
    // 15 XP passes the 10 of level 1 and stays short of the 1000 of level 2, so the payout below
    // must give exactly level 1.
    ProfileManager::ExpConfig = {{1, 10}, {2, 1000}};
    Build(1);

    // The XP must be banked before the arena is cleared, because the transition that follows is
    // what pays it out.
    run->CountAndSaveEXP(15);
    KillArena();
    // Read before any frame has run: clearing the arena counts the tile and starts the fade-in
    // within the same call, while the payout and the tile swap come with later frames.
    EXPECT_EQ(levels->CountTilesCompleted, 1);
    EXPECT_EQ(Heard("FadeIn"), 1);
    EXPECT_EQ(Heard("FadeOut"), 0) << "the fade-out waits for the transition";
    platform::test::Frame(40);
    EXPECT_EQ(Heard("FadeOut"), 1);
    EXPECT_EQ(Heard("Reset Player Position"), 1);
    EXPECT_FLOAT_EQ(run->CurrentExp, 15) << "the arena's bank is paid out between arenas";
    EXPECT_EQ(run->CurrentLevel, 1);
    EXPECT_EQ(run->CurrentExpInArena, 0);
    EXPECT_FALSE(Tracker(0)->ArenaPropsetTracker->Geometry->ActiveSelf());
    EXPECT_TRUE(Tracker(1)->ArenaPropsetTracker->Geometry->ActiveSelf());
    for (const auto& entry : *Tracker(0)->ArenaEnemyTracker)
        EXPECT_FALSE(entry.EnemyScript->Owner().ActiveInHierarchy()) << "the cleared arena's bodies went back";

    TakeChest();
    platform::test::Frame(40);
    // Two tiles are done, but only one of them was combat. The display therefore shows one arena
    // done plus the one in play, 2 of 3.
    EXPECT_EQ(levels->CountTilesCompleted, 2);
    EXPECT_EQ(run->ArenaCompletion, "2/3") << "the arena now in play is named once the chest's tile ends";
    EXPECT_EQ(levels->DisplayCurrentArenas, 2);
    ASSERT_TRUE(levels->CurrentEnemyList());
    EXPECT_EQ(levels->CurrentEnemyList()->size(), 3u);

    KillArena();
    EXPECT_EQ(run->ArenaCompletion, "3/3") << "counts the boss tile, which is now the tile played";
    platform::test::Frame(40);
    EXPECT_EQ(Heard("Boss FadeOut"), 1) << "the boss tile comes in without the ordinary fade-out";
    // One fade-out led into the chest tile and one into the third arena; the boss tile added none.
    EXPECT_EQ(Heard("FadeOut"), 2);

    // Had this bank been paid, CurrentExp would be 515. It must still read 15 after the level
    // ends.
    run->CountAndSaveEXP(500);
    KillArena();
    platform::test::Frame(40);
    EXPECT_EQ(levels->CountTilesCompleted, 4);
    EXPECT_EQ(Heard("FadeIn"), 3) << "the last tile ends without a fade";
    EXPECT_EQ(Heard("Slow Mo Stop"), 1);
    EXPECT_FLOAT_EQ(run->CurrentExp, 15) << "the last arena's bank is dropped";
    // CountTilesCompleted is also the index of the arena in play. At 4 it is past the last index,
    // 3, so lookups by it must answer null instead of reading the list.
    EXPECT_EQ(levels->ActiveTile(), nullptr);
    EXPECT_EQ(levels->CurrentEnemyList(), nullptr) << "past the last tracker there is no list";
    levels->UpdateArenaUI.Raise();  // a late death reads nothing past the end
    EXPECT_EQ(levels->CountTilesCompleted, 4);
}

TEST_F(LevelBuilder, AHeroWhoIsDownHurtsNobodyFinishesNoArenaAndWinsNothingUntilTheRevive) {
    std::vector<std::string> lines;
    // The listener writes into the local vector, so it has to be removed before the test returns.
    const int id = platform::Log::AddListener([&lines](const platform::LogLine& line) { lines.push_back(line.text); });
    // The win is observed through its log line, matched by how the line starts. If that message is
    // reworded, the check for 0 still passes and the check for 1 fails.
    auto victories = [&lines] {
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("The level is complete", 0) == 0; });
    };
    Build(1);
    auto& first = (*levels->CurrentEnemyList())[0];
    run->TakeDamage(1000, GameManager::DamageType::Normal);
    ASSERT_TRUE(run->HeroDown());
    const float health = first.EnemyScript->CurrentHealth;
    first.EnemyScript->TakeDamage(30, HeroDamageType::Normal);
    EXPECT_FLOAT_EQ(first.EnemyScript->CurrentHealth, health) << "no damage from a run whose hero is down";

    // The arena's last enemy fell as the hero went down: the arena waits for the revive.
    KillArena();
    platform::test::Frame(40);
    EXPECT_EQ(levels->CountTilesCompleted, 0);
    EXPECT_EQ(Heard("FadeIn"), 0);
    run->Revive();
    EXPECT_FALSE(run->HeroDown());
    EXPECT_EQ(levels->CountTilesCompleted, 1) << "the revive brings the run back whole";
    // KillArena leaves this enemy's health as it was, so the hit shows as exactly 30 off the value
    // noted before.
    first.EnemyScript->TakeDamage(30, HeroDamageType::Normal);
    EXPECT_FLOAT_EQ(first.EnemyScript->CurrentHealth, health - 30) << "and his hits land again";

    // Down after the boss fell: the level is won once he is back, not before.
    platform::test::Frame(40);
    TakeChest();
    platform::test::Frame(40);
    KillArena();
    platform::test::Frame(40);
    KillArena();
    // Both flags are cleared so that neither the boss kill nor the earlier revive can keep the
    // next hit from bringing the hero down.
    run->InvincibleBossKilled = false;
    run->ReviveInvicible = false;
    run->TakeDamage(1000, GameManager::DamageType::Normal);
    platform::test::Frame(60);
    // Unlike the first arena, this one was cleared before the hero fell, so its tile is counted.
    // Only the victory is held back until the revive.
    EXPECT_EQ(levels->CountTilesCompleted, 4);
    EXPECT_EQ(victories(), 0);
    EXPECT_LT(run->CurrentHealth(), 0) << "the level end's reset did not stand the hero up";
    run->Revive();
    platform::test::Frame(2);
    EXPECT_EQ(victories(), 1);
    platform::Log::RemoveListener(id);
}

TEST_F(LevelBuilder, TheGameEndStopsAPendingTransitionAndCleansTheBuildUp) {
    ProfileManager::ExpConfig = {{1, 10}};
    Build(1);
    run->CountAndSaveEXP(30);
    KillArena();
    // Raised before any frame runs, so the transition has begun but has not yet reached its payout
    // or fade-out.
    GameManager::OnGameEnd.Raise();  // the pause menu's return to the menu, mid-fade
    // Longer than the 40 frames that a whole transition gets in the other tests, so one that was
    // still alive would show itself. The 30 XP would then have given level 1.
    platform::test::Frame(60);
    EXPECT_EQ(Heard("FadeOut"), 0);
    EXPECT_FLOAT_EQ(run->CurrentExp, 0) << "no XP paid into the next run";
    EXPECT_EQ(run->CurrentLevel, 0);
    EXPECT_FALSE(levels->ArenaTrackerList());
    EXPECT_EQ(levels->CountTilesCompleted, 0);
    EXPECT_FALSE(levels->HasGenerated());
    EXPECT_FALSE(levels->LevelInProgress);
    EXPECT_EQ(levels->CurrentEnemyList(), nullptr);
    // The tracker list is gone by now, so both calls must return without reaching into it.
    levels->UpdateArenaUI.Raise();  // a death reported with no build
    levels->ActivateEnemiesFallBack(1);
}

TEST_F(LevelBuilder, AGateOpensItsArenaOnceHoweverLongTheHeroStandsInIt) {
    Build(1);
    auto gate = platform::Object::Create("Gate")->Add<Gate>();
    gate->ArenaNumber = 2;
    gate->OpenDoor();
    // The activation pointers identify the bodies. Three distinct entries also prove that none is
    // null, since nulls would fall together into one.
    std::set<const void*> first;
    for (const auto& entry : *Tracker(2)->ArenaEnemyTracker) first.insert(entry.EnemyActivate.TryGet());
    ASSERT_EQ(first.size(), 3u);
    for (int step = 0; step < 5; ++step) gate->OpenDoor();  // the trigger fires at every physics step
    for (const auto& entry : *Tracker(2)->ArenaEnemyTracker) EXPECT_TRUE(first.count(entry.EnemyActivate.TryGet()));
    // The pool was made with three bodies and all are out, so taking one more would raise this
    // number.
    EXPECT_EQ(levels->PoolManager->EnemyPools.at(EnemyTypes::Spider)->spawnedAmount(), 3)
        << "no further bodies were taken";

    // A gate behind the arena just done only lifts its wall; a used gate does nothing.
    auto wall = platform::Object::Create("Wall");
    auto behind = platform::Object::Create("Behind")->Add<Gate>();
    behind->ArenaNumber = 0;
    behind->InvisibleWall = wall;
    // With one arena done, the arena just done has index 0, which is the number this gate carries.
    levels->PreviousArenaCount = 1;
    behind->OpenDoor();
    EXPECT_FALSE(wall->ActiveSelf());
    auto used = platform::Object::Create("Used")->Add<Gate>();
    used->DoorUsed = true;
    used->ArenaNumber = 3;
    used->OpenDoor();
    EXPECT_FALSE(Tracker(3)->ArenaEnemyTracker->front().EnemyScript);
}

class SavedRun : public LevelBuilder {
protected:
    // Returns the stored progress itself, so what a test sets here is what LoadIntoSavedArena
    // reads, and what the run saves can be checked through it.
    PersistentArenaProgress& Saved() { return ProfileManager::PlayerPersistence->SavedArenaProgress(); }
};

TEST_F(SavedRun, ResumingPastTheFirstArenaPutsArenaZeroAwayAndCountsDoneArenasOnce) {
    Build(1);
    // Index 2 is the third arena, with the first combat arena and the chest behind it; only the
    // combat arena counts as displayed. Adding the saved 1 to the count already derived from the
    // tiles would show "3/3" instead of "2/3".
    Saved().SetSavedArenaNumber(2);
    Saved().SetSavedDisplayedArenasDone(1);
    Saved().SetSavedPlayerExp(40);
    Saved().SetSavedPlayerLevel(1);
    run->LoadIntoSavedArena();
    platform::test::Frame(3);
    EXPECT_EQ(levels->CountTilesCompleted, 2);
    EXPECT_FLOAT_EQ(run->CurrentExp, 40);
    EXPECT_EQ(run->CurrentLevel, 1);
    for (const auto& entry : *Tracker(0)->ArenaEnemyTracker)
        EXPECT_FALSE(entry.EnemyScript->Owner().ActiveInHierarchy()) << "arena 0 does not stand beside arena 2";
    EXPECT_FALSE(Tracker(0)->ArenaPropsetTracker->Geometry->ActiveSelf());
    EXPECT_TRUE(Tracker(2)->ArenaPropsetTracker->Geometry->ActiveSelf());
    for (const auto& entry : *Tracker(2)->ArenaEnemyTracker) EXPECT_TRUE(entry.EnemyScript);
    EXPECT_EQ(run->ArenaCompletion, "2/3") << "the arenas done are counted by the restored tile count only";
    EXPECT_EQ(levels->DisplayCurrentArenas, 2);
    // After loading, the saved figure follows DisplayCurrentArenas: 2 here, and 3 once this arena
    // is cleared.
    EXPECT_EQ(Saved().SavedDisplayedArenasDone(), 2);
    EXPECT_EQ(Heard("FadeOut"), 1);

    // Every later update counts them once too: at the first kill and when the arena is cleared.
    auto& list = *levels->CurrentEnemyList();
    // One of three spiders is dead, so the arena is not cleared and the update must leave the
    // counters alone. Setting Dead directly reports nothing, hence the event raised by hand.
    list.front().EnemyScript->Dead = true;
    levels->UpdateArenaUI.Raise();
    EXPECT_EQ(run->ArenaCompletion, "2/3");
    EXPECT_EQ(Saved().SavedDisplayedArenasDone(), 2);
    EXPECT_EQ(levels->PreviousArenaCount, 1) << "the arenas done before loading";
    KillArena();
    EXPECT_EQ(run->ArenaCompletion, "3/3");
    EXPECT_EQ(levels->DisplayCurrentArenas, 3);
    EXPECT_EQ(Saved().SavedDisplayedArenasDone(), 3);
}

TEST_F(SavedRun, ResumingAtTheFirstArenaDoesNotTakeItsEnemiesAgain) {
    Build(1);
    std::set<const void*> first;
    for (const auto& entry : *Tracker(0)->ArenaEnemyTracker) first.insert(entry.EnemyActivate.TryGet());
    Saved().SetSavedArenaNumber(0);
    run->LoadIntoSavedArena();
    platform::test::Frame(3);
    for (const auto& entry : *Tracker(0)->ArenaEnemyTracker) EXPECT_TRUE(first.count(entry.EnemyActivate.TryGet()));
    // Three is the pool's starting size, one more than the two wolves in play. Taking two more
    // beside them would need a fourth body.
    EXPECT_EQ(levels->PoolManager->EnemyPools.at(EnemyTypes::Wolf)->spawnedAmount(), 3);
    EXPECT_EQ(run->ArenaCompletion, "1/3");
}

TEST_F(LevelBuilder, TheTryOutLevelFindsTheHeroButBuildsAndCountsNothing) {
    // The flag must be set before GenerateLevel runs, as it decides whether anything is built.
    run->CharacterTestLevel = true;
    int stageLoaded = 0;
    GameManager::OnStageLoaded.Add([&stageLoaded] { ++stageLoaded; });
    levels->ActiveLevel = 1;
    levels->GenerateLevel();
    platform::test::Frame(60);
    EXPECT_EQ(stageLoaded, 1);
    // HasGenerated says here only that the generation has run its course. It is no proof that
    // tiles or trackers exist.
    EXPECT_TRUE(levels->HasGenerated());
    EXPECT_FALSE(levels->LevelInProgress);
    EXPECT_TRUE(levels->TilePool.empty());
    EXPECT_EQ(run->ArenaCompletion, "") << "the arena update does nothing in the try-out level";
}

TEST_F(LevelBuilder, ABudgetThatNoKindFitsTakesTheCheapestKindAtLevelOne) {
    Kind(EnemyTypes::Bear, 30, 5);
    AddLevel(2, R"({"SceneName": "ForestStage", "LevelBiome": 1, "NewFlowMode": true, "ArenaDatas": [
        {"MinEnemyAmount": 3, "MaxEnemyAmount": 4, "PointTotal": 3, "MinIndividualPointValue": 1,
         "MaxIndividualPointValue": 2, "ArenaEnemies": ["Bear", "Spider"], "tileType": "Combat",
         "presetProp": ["ForestPath"]}]})");
    Build(2);
    // The 3 points must cover three slots at 1 to 2 points each, which neither kind fits. Bear is
    // listed first, yet Spider is expected, so the fallback goes by cost and not by list order.
    ASSERT_EQ(Tracker(0)->ArenaEnemyTracker->size(), 3u) << "every slot is planned, even from a short distribution";
    for (const auto& entry : *Tracker(0)->ArenaEnemyTracker) {
        EXPECT_EQ(entry.Type, EnemyTypes::Spider);
        EXPECT_EQ(entry.Level, 1);
    }
}

TEST_F(LevelBuilder, TooFewKindsForTheDuplicateCapEndsTheBuildWithItsReason) {
    // Five enemies are wanted, but two kinds with at most two of each give only four.
    AddLevel(3, R"({"SceneName": "ForestStage", "LevelBiome": 1, "NewFlowMode": true, "ArenaDatas": [
        {"MinEnemyAmount": 5, "MaxEnemyAmount": 6, "PointTotal": 50, "MaxDuplicateEnemyTypes": 2,
         "ArenaEnemies": ["Wolf", "Spider"], "tileType": "Combat", "presetProp": ["ForestPath"]}]})");
    levels->ActiveLevel = 3;
    levels->GenerateLevel();
    platform::test::Frame(30);
    EXPECT_FALSE(levels->LevelInProgress);
    ASSERT_GE(platform::Errors::Count(), 1);
    // Every recorded error must carry this reason, so a second failure caused by the broken-off
    // build would be caught too.
    for (const auto& text : platform::Errors::Texts())
        EXPECT_NE(text.find("Not Enough types of enemies"), std::string::npos) << text;
    // The error record outlives the test, so it is emptied, after the texts are read, to keep
    // these expected errors out of later checks.
    platform::Errors::Reset();
}

}  // namespace
}  // namespace game
