// The waves of an infinite level on a small level: waves opened by wave time and sent out under the cap, a wave
// forced when everything out is dying, an event wave that holds the waves until its chest ends it, the boss that
// waits for an empty court and wins the level, and the wave counts that the interface and the end screen show.

#include <gtest/gtest.h>

#include "levelruns/RunFixture.h"
#include "levelruns/stage/LevelEventsController.h"
#include "meta/events/EventsConfig.h"
#include "platform/json/Json.h"
#include "shell/widgets/ParentGroupAnimator.h"

namespace game {
namespace {

using P = PresetPropGroups;

// Two, three, a chest, two, and the boss; at most three enemies out at once.
const char* kInfinite = R"({"LevelNumber": 1, "InfiniteMode": true, "MaxArenas": 4, "LevelStagesData": {"1": {
    "SceneName": "ForestStage", "LevelBiome": 1, "NewFlowMode": true, "MaxEnemiesAliveAtOnce": 3,
    "MinArena": 0, "MaxArena": 9,
    "ArenaDatas": [
      {"EnemiesArena": [[{"EnemyType": "Wolf", "Level": 1}, {"EnemyType": "Wolf", "Level": 1}]],
       "tileType": "Combat", "presetProp": ["ForestInfTile"], "ArenaNumber": 0},
      {"EnemiesArena": [[{"EnemyType": "Wolf", "Level": 2}, {"EnemyType": "Wolf", "Level": 2},
                         {"EnemyType": "Wolf", "Level": 2}]],
       "tileType": "Combat", "presetProp": ["ForestInfTile"], "ArenaNumber": 1},
      {"tileType": "Chest", "presetProp": ["ForestInfTile"], "ArenaNumber": 2, "EventsToActivate": ["ChestEvent"]},
      {"EnemiesArena": [[{"EnemyType": "Wolf", "Level": 3}, {"EnemyType": "Wolf", "Level": 3}]],
       "tileType": "Combat", "presetProp": ["ForestInfTile"], "ArenaNumber": 3},
      {"EnemiesArena": [[{"EnemyType": "OrcBoss", "Level": 1}]], "tileType": "Combat", "BossTile": true,
       "presetProp": ["ForestInfTile"], "ArenaNumber": 4}
    ]}}})";

class InfiniteWaves : public test::RunFixture {
protected:
    InfiniteWaves() {
        Kind(EnemyTypes::Wolf, 10, 5);
        Kind(EnemyTypes::OrcBoss, 50, 10, true);
        Tile(P::ForestInfTile);
        tables->LevelConfigs.push_back(
            std::make_shared<LevelConfigData>(platform::json::FromTuning<LevelConfigData>(kInfinite)));
        camera = platform::Object::Create("LongRangeCam");
        player->LongRangeCam = camera;
    }

    /// Gives the wave tile an event player whose chest event drives one sequencer.
    void WireChestEvent() {
        auto tile = levels->TilePool.at(P::ForestInfTile);
        auto controller = tile->Owner().Add<LevelEventsController>();
        sequencer = tile->Owner().Add<ParentObjectAnimationSequencer>();
        auto group = tile->Owner().Add<ParentGroupAnimator>();
        group->AnimationsToStart = {sequencer};
        group->AnimationsToReverse = {sequencer};
        controller->EventsGroupAnimator.push_back({LevelEvents::ChestEvent, group});
        tile->LevelEventsController = controller;
    }

    static void Seconds(float seconds) { platform::test::Frame(static_cast<int>(seconds * 60)); }

    /// Kills every enemy out, as their deaths do (the kill counted, the death animation over), but `spare`.
    void KillOut(int spare = 0) {
        int left = spare;
        for (auto& entry : levels->ActiveEnemyTracker) {
            ASSERT_TRUE(entry.EnemyScript);
            if (entry.EnemyScript->Dead) continue;
            if (left-- > 0) continue;
            entry.EnemyScript->Dead = entry.EnemyScript->DeadBeforAnim = entry.EnemyScript->DeadAfteAnim = true;
            levels->CountKill();
        }
    }

    int Out() const { return static_cast<int>(levels->ActiveEnemyTracker.size()); }

    platform::Ref<platform::Object> camera;
    platform::Ref<ParentObjectAnimationSequencer> sequencer;
};

TEST_F(InfiniteWaves, WavesComeByWaveTimeUnderTheCapAndAForcedWaveWhenEverythingOutIsDying) {
    Build(1);
    EXPECT_EQ(levels->ArenaTrackerList()->size(), 5u) << "MaxArenas + 1 trackers";
    EXPECT_EQ(levels->maxEnemies(), 3);
    platform::test::Frame(2);
    EXPECT_EQ(Out(), 2) << "wave 0 is sent out at once";
    EXPECT_TRUE(levels->TilePool.at(P::ForestInfTile)->Geometry->ActiveSelf());

    // Two out of three: wave time runs, and wave 1 comes after 15 seconds of it.
    Seconds(14.5f);
    EXPECT_EQ(levels->CountTilesCompleted, 0);
    Seconds(1);
    EXPECT_EQ(levels->CountTilesCompleted, 1);
    EXPECT_EQ(Out(), 3) << "only one of wave 1 fits under the cap";
    EXPECT_EQ(levels->EnemiesToSpawn.size(), 2u);

    // A full court holds wave time.
    const float held = levels->WaveTimer;
    Seconds(3);
    EXPECT_FLOAT_EQ(levels->WaveTimer, held);

    // The dead go back to their pool and the waiting ones take their places.
    KillOut(1);
    platform::test::Frame(2);
    EXPECT_EQ(Out(), 3);
    EXPECT_TRUE(levels->EnemiesToSpawn.empty());

    // Everything out dying: the next wave comes at once, not waiting for wave time.
    KillOut();
    platform::test::Frame(3);
    EXPECT_EQ(levels->CountTilesCompleted, 2);
}

TEST_F(InfiniteWaves, AChestWaveHoldsTheWavesUntilItsChestEndsIt) {
    Build(1);
    WireChestEvent();
    for (int wave = 0; wave < 2; ++wave) {
        platform::test::Frame(2);
        KillOut();
        Seconds(4.5f);  // a forced wave comes 4 seconds after the start at the earliest
    }
    platform::test::Frame(3);
    ASSERT_EQ(levels->CountTilesCompleted, 2);
    EXPECT_TRUE(levels->eventInProgress());
    EXPECT_TRUE(levels->pausespawning);
    EXPECT_TRUE(sequencer->Startanim) << "the chest event plays on the wave tile";
    EXPECT_EQ((*levels->ArenaTrackerList())[2]->TypeOfTile, TileType::Chest);
    EXPECT_EQ(levels->ArenaEnemyAmountTracker.at(2), 0);
    EXPECT_EQ(camera->Position(), levels->MiddlePos);

    Seconds(20);
    EXPECT_EQ(levels->CountTilesCompleted, 2) << "no wave while the chest stands";
    EXPECT_EQ(levels->WaveTimer, 0);

    levels->StopEvent();
    EXPECT_FALSE(levels->eventInProgress());
    EXPECT_FALSE(levels->pausespawning);
    EXPECT_TRUE(sequencer->reverseAnim);
    EXPECT_EQ(camera->Position(), levels->LongRangCamDefaultPos);
    Seconds(1);
    EXPECT_EQ(levels->CountTilesCompleted, 3) << "the waves go on";
}

TEST_F(InfiniteWaves, TheBossWaitsForAnEmptyCourtAndItsDeathAtTheLastWaveWinsTheLevel) {
    Build(1);
    WireChestEvent();
    for (int wave = 0; wave < 2; ++wave) {
        platform::test::Frame(2);
        KillOut();
        Seconds(4.5f);  // a forced wave comes 4 seconds after the start at the earliest
    }
    platform::test::Frame(3);
    levels->StopEvent();
    Seconds(1);
    ASSERT_EQ(levels->CountTilesCompleted, 3);
    // One of wave 3 stays: wave time runs (two of three out), and the boss of wave 4 must wait for it.
    KillOut(1);
    Seconds(16);
    ASSERT_EQ(levels->CountTilesCompleted, 4);
    EXPECT_EQ(levels->EnemiesToSpawn.size(), 1u);
    EXPECT_TRUE(levels->pausespawning);
    EXPECT_EQ(Heard("Boss FadeOut"), 0);

    KillOut();
    platform::test::Frame(3);
    ASSERT_EQ(Out(), 1);
    EXPECT_EQ(levels->ActiveEnemyTracker.front().Type, EnemyTypes::OrcBoss);
    EXPECT_EQ(Heard("Boss FadeOut"), 1);
    Seconds(20);
    EXPECT_EQ(levels->CountTilesCompleted, 4) << "nothing comes after the last wave";

    KillOut();
    platform::test::Frame(2);
    EXPECT_FALSE(levels->pausespawning);
    EXPECT_EQ(run->ArenaCompletion, "4/4") << "the wave of the boss among the four waves with enemies";
    EXPECT_EQ(Out(), 0);
}

TEST_F(InfiniteWaves, AnEventPlayedAsWavesRaisesItsBestRunAsEachWaveIsCleared) {
    auto events = holder->Add<EventsConfig>();
    TimedEvent event;
    event.levelConfig = tables->LevelConfigs.back();
    events->events = {event};
    events->EventsConfigLoaded = true;
    run->CurrentGameMode = GameModeType::Event;
    auto& progress = ProfileManager::PlayerPersistence->SavedEventProgress();
    progress.SaveEventRun(EventsConfig::kPlayedEventId, 1);  // an earlier run's best

    Build(0);
    platform::test::Frame(2);
    KillOut(1);
    EXPECT_EQ(progress.FindEventProgress(0), 1) << "the first wave still stands";
    KillOut();
    EXPECT_EQ(progress.FindEventProgress(0), 1) << "one wave cleared is no better than the best";
    Seconds(4.5f);
    ASSERT_EQ(levels->CountTilesCompleted, 1);
    platform::test::Frame(2);
    KillOut();
    EXPECT_EQ(progress.FindEventProgress(0), 2) << "raised when the second wave falls, not at the run's end";
}

class WaveCounts : public InfiniteWaves {};

TEST_F(WaveCounts, TheCountsFollowTheKillsOverTheRecordedWaves) {
    levels->ActiveLevel = 1;
    levels->ArenaEnemyAmountTracker = {{0, 5}, {1, 6}, {2, 0}, {3, 4}};
    struct Case {
        int kills, completed, visual, visualEnd;
    };
    // Three kills in the first wave would give -1 waves completed: counts never go below 0.
    for (const Case c : {Case{12, 2, 3, 2}, Case{11, 1, 3, 2}, Case{5, 0, 2, 1}, Case{3, 0, 1, 0}, Case{0, 0, 1, 0},
                         Case{15, 3, 3, 3}}) {
        levels->EnemiesKilled = c.kills;
        EXPECT_EQ(levels->GetArenasCompleted(), c.completed) << c.kills << " kills";
        EXPECT_EQ(levels->GetArenasCompletedVisual(), c.visual) << c.kills << " kills";
        EXPECT_EQ(levels->GetArenasCompletedVisualEnd(), c.visualEnd) << c.kills << " kills";
    }
    EXPECT_EQ(levels->GetMaxArenasInfinite(), 4) << "combat and boss arenas of every stage";
}

TEST_F(WaveCounts, WaveArenasComeFromTheNearestLowerNumberAndTheCapDefaultsToTen) {
    auto level = tables->LevelConfigs.back();
    auto stage = level->Stage(1);
    stage->ArenaDatas.clear();
    for (const auto& [number, points] : {std::pair{0, 1}, std::pair{5, 2}, std::pair{10, 3}}) {
        ArenaData arena;
        arena.ArenaNumber = number;
        arena.PointTotal = points;
        arena.presetProp = {P::ForestInfTile};
        stage->ArenaDatas.push_back(arena);
    }
    levels->ActiveLevel = 1;
    EXPECT_EQ(levels->GetArenaDataInfinite(7).PointTotal, 2);
    EXPECT_EQ(levels->GetArenaDataInfinite(10).PointTotal, 3);
    EXPECT_EQ(levels->GetArenaDataInfinite(99).PointTotal, 3);
    const ArenaData none = levels->GetArenaDataInfinite(-1);
    EXPECT_EQ(none.PointTotal, 0);
    EXPECT_TRUE(none.presetProp.empty());
    EXPECT_FALSE(none.EnemiesArena.has_value());

    stage->MaxEnemiesAliveAtOnce = 0;
    EXPECT_EQ(levels->maxEnemies(), 10);
    stage->MaxEnemiesAliveAtOnce = 6;
    EXPECT_EQ(levels->maxEnemies(), 6);
}

TEST_F(WaveCounts, TheCameraFollowsTheFarthestPointAndRestsWhenNoneIsFarther) {
    Build(1);
    auto tile = levels->TilePool.at(P::ForestInfTile);
    EXPECT_EQ(levels->GetFurthestCamFocus(), levels->LongRangCamDefaultPos) << "no points";
    const glm::vec3 at = hero->Position();
    auto near = platform::Object::Create("Near");
    near->SetPosition(at + glm::vec3(3, 0, 0));
    auto far = platform::Object::Create("Far");
    far->SetPosition(at + glm::vec3(0, 0, 9));
    auto same = platform::Object::Create("Same");
    same->SetPosition(at + glm::vec3(-9, 0, 0));
    tile->LongRangeCamPoints = {near, far, same};
    EXPECT_EQ(levels->GetFurthestCamFocus(), far->Position()) << "the first of equal distances";
    auto onHero = platform::Object::Create("OnHero");
    onHero->SetPosition(at);
    tile->LongRangeCamPoints = {onHero};
    EXPECT_EQ(levels->GetFurthestCamFocus(), levels->LongRangCamDefaultPos);
}

}  // namespace
}  // namespace game
