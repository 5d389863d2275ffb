// The level tables: reading the three split keys after the profile, the lookups with their refusals, and the
// stage values that the builder and the arenas read.

#include <gtest/gtest.h>

#include "foundation/TuningFixture.h"
#include "levelruns/levels/LevelConfig.h"
#include "platform/json/Json.h"
#include "platform/scene/Object.h"
#include "playerdata/PersistentArenaProgress.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using platform::Object;

// Builds the JSON for one level that has a single stage, under key 1, so a lookup of any other
// stage on it must come back empty. The name is pasted in unescaped and must not contain quotes.
// Uses such as Level::Forest further down still mean the enum, because a name before :: is looked
// up among types and namespaces, not functions.
std::string Level(int number, const std::string& name) {
    return R"({"LevelName": ")" + name + R"(", "LevelNumber": )" + std::to_string(number) +
           R"(, "LevelStagesData": {"1": {"SceneName": "ForestStage"}}})";
}

// Reduces the levels to their numbers so that one comparison checks count, order and duplicates
// together.
std::vector<int> Numbers(const std::vector<std::shared_ptr<LevelConfigData>>& levels) {
    std::vector<int> numbers;
    for (const auto& level : levels) numbers.push_back(level->LevelNumber);
    return numbers;
}

// The profile flag is static and outlives a test, so it is cleared on the way in and on the way
// out. Despite its name, true is the state in which the tables may be read.
class LevelTables : public test::TuningFixture {
protected:
    LevelTables() { ProfileManager::loadingPlayerProfile = false; }
    ~LevelTables() override { ProfileManager::loadingPlayerProfile = false; }

    bool LoggedPart(const std::string& piece) const {
        for (const auto& line : lines)
            if (line.text.find(piece) != std::string::npos) return true;
        return false;
    }
};

// Each of the three keys is followed through its numbered continuations on its own: a gap in one
// table does not stop the others.
TEST_F(LevelTables, ReadsEachKeyAndItsContinuationsUntilTheFirstMissingOneOnceTheProfileIsLoaded) {
    Put("LevelConfig", "[" + Level(1, "LEVEL_A") + "]");
    Put("LevelConfig2", "[]");  // an empty continuation ends nothing
    Put("LevelConfig3", "[" + Level(2, "LEVEL_B") + "," + Level(1, "LEVEL_A_AGAIN") + "]");
    Put("LevelConfig5", "[" + Level(9, "LEVEL_UNREAD") + "]");  // after the missing 4
    Put("ShortLevelConfig", "[" + Level(1, "DAILY_A") + "]");
    Put("ShortLevelConfig2", "[" + Level(2, "DAILY_B") + "]");
    Put("ShortLevelRewardConfig", R"([{"LevelReceivedAt": 1, "Rewards": {"GoldAmount": 50}}])");
    // There is no ShortLevelRewardConfig2, so reading stops before this entry and just the one
    // reward above is kept.
    Put("ShortLevelRewardConfig3", R"([{"LevelReceivedAt": 3}])");
    Activate();

    auto config = Object::Create("Levels")->Add<LevelConfig>();
    // At the 60 frames a second that the next test counts by, this is 1.5 s, well past the load's
    // own short wait. What still holds the load back here is the profile flag.
    platform::test::Frame(90);
    EXPECT_FALSE(config->LevelonfigLoaded) << "nothing is read before the profile is loaded";
    EXPECT_EQ(config->GetLevelData(1), nullptr);
    EXPECT_TRUE(Logged("Level Config Not Loaded, Returning Dummy Data"));

    ProfileManager::loadingPlayerProfile = true;
    platform::test::Frame(2);
    ASSERT_TRUE(config->LevelonfigLoaded);
    // Continuations are appended in key order and repeated numbers are kept: level 1 from the
    // first key, nothing from the second, then 2 and 1 from the third.
    EXPECT_EQ(Numbers(config->LevelConfigs), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(Numbers(config->ShortLevelConfigs), (std::vector<int>{1, 2}));
    ASSERT_EQ(config->ShortGameModeRewards.size(), 1u);
    EXPECT_EQ(config->ShortGameModeRewards[0].Rewards.GoldAmount, 50);
    // The JSON names no chest, so the field must keep its default.
    EXPECT_EQ(config->ShortGameModeRewards[0].Rewards.ChestToTrigger, ChestTypes::none);
    EXPECT_TRUE(LoggedPart("<color=orange>LevelConfigs Loaded</color> LEVEL_A"));

    EXPECT_EQ(config->GetLevelData(1)->LevelName, "LEVEL_A") << "the first of two levels with one number";
    // Number 0 is converted to 1 and logged, so both calls return the very same object.
    EXPECT_EQ(config->GetLevelData(0), config->GetLevelData(1));
    EXPECT_TRUE(LoggedPart("Level Number 0 => Converting to 1"));
    EXPECT_EQ(config->GetLevelData(4), nullptr);
    EXPECT_EQ(config->GetStageData(2, 1)->SceneName, "ForestStage");
    // Level 2 exists but has no second stage; on the next line the level itself is absent. Both
    // cases must give null, not throw.
    EXPECT_EQ(config->GetStageData(2, 2), nullptr);
    EXPECT_EQ(config->GetStageData(7, 1), nullptr);

    EXPECT_THROW(config->GetLevelDataFromSave(), std::logic_error) << "no stored-data service yet";
    auto persistence = std::make_shared<PlayFabPlayerPersistence>();
    ProfileManager::PlayerPersistence = persistence;
    persistence->SavedArenaProgress().SetSavedLevel(2);
    // The saved value is a level number, not an index: 2 finds the level numbered 2, which sits at
    // index 1.
    EXPECT_EQ(config->GetLevelDataFromSave(), config->LevelConfigs[1]);
    persistence->SavedArenaProgress().SetSavedLevel(0);
    EXPECT_EQ(config->GetLevelDataFromSave(), nullptr) << "no saved run: no level 0 is looked up as 1 here";
    // The service pointer is static and the fixture resets just the profile flag, so the test
    // drops the service itself.
    ProfileManager::PlayerPersistence.reset();
}

// With no tables put in place, the load must still wait its time and then finish.
TEST_F(LevelTables, WaitsAFewTenthsOfASecondEvenWhenTheProfileIsReadyAndBearsMissingKeys) {
    Activate();
    ProfileManager::loadingPlayerProfile = true;
    auto config = Object::Create("Levels")->Add<LevelConfig>();
    platform::test::Frame(12);  // 0.2 s
    EXPECT_FALSE(config->LevelonfigLoaded);
    EXPECT_EQ(config->GetStageData(1, 1), nullptr);
    EXPECT_TRUE(LoggedPart("Error In Getting StageData"));
    // The loaded check comes before the stored-data service is touched: this returns null and
    // logs, where a loaded config without a service throws.
    EXPECT_EQ(config->GetLevelDataFromSave(), nullptr);
    EXPECT_TRUE(LoggedPart("Level Config => Not Loaded"));
    // The wait ends somewhere between 12 and 24 frames, that is between 0.2 s and 0.4 s.
    platform::test::Frame(12);
    EXPECT_TRUE(config->LevelonfigLoaded);
    EXPECT_TRUE(config->LevelConfigs.empty());
    EXPECT_TRUE(LoggedPart("<color=orange>LevelConfigs Loaded</color> ")) << "an empty table still finishes";
}

// A fresh StageData holds zeros, and its accessors replace those with usable values so that a
// sparse table still plays.
TEST(LevelRecords, StageValuesStandInForZeroAndTheArenaBudgetGrowsWithItsNumber) {
    StageData stage;
    EXPECT_EQ(stage.MeleePacing(), 3.0f);
    EXPECT_EQ(stage.RangedPacing(), 4.0f);
    EXPECT_EQ(stage.GroupDeviationMin(), 0.0f);
    EXPECT_EQ(stage.GroupDeviationMax(), 0.3f);
    EXPECT_EQ(stage.MeleeWindUp(), 0.9f);
    EXPECT_EQ(stage.RangedWindUp(), 0.9f);
    EXPECT_EQ(stage.MaxEnemiesAlive(), 10);
    stage.MeleeTimeBetweenAttacks = 2.5f;
    // A negative limit is treated like an unset one and gives 10 again.
    stage.MaxEnemiesAliveAtOnce = -3;
    EXPECT_EQ(stage.MeleePacing(), 2.5f);
    EXPECT_EQ(stage.MaxEnemiesAlive(), 10);

    stage.BasePointValue = 10;
    stage.PointValueIncrease = 5;
    stage.MinIndividualPointBase = 2;
    stage.MinIndividualPointIncrease = 1;
    stage.MaxIndividualPointBase = 6;
    stage.MaxIndividualPointIncrease = 3;
    // Each value is base plus arena number times increase: 10 + 3 * 5 = 25, 2 + 3 * 1 = 5 and 6 +
    // 3 * 3 = 15.
    EXPECT_EQ(stage.PointBudget(3), 25);
    EXPECT_EQ(stage.MinIndividualPoints(3), 5);
    EXPECT_EQ(stage.MaxIndividualPoints(3), 15);
}

TEST(LevelRecords, AnInfiniteLevelsStageFollowsTheTilesCompletedAndFallsBackToOne) {
    const auto level = platform::json::FromTuning<LevelConfigData>(R"({
        "InfiniteMode": true,
        "LevelStagesData": {"1": {"MinArena": 0, "MaxArena": 4}, "2": {"MinArena": 5, "MaxArena": 9}}})");
    // Both ends of a stage's range belong to it, so 4 is still stage 1 and 5 is already stage 2.
    // 12 lies past every range and falls back to 1.
    struct Case {
        int tiles, stage;
    } cases[] = {{0, 1}, {4, 1}, {5, 2}, {9, 2}, {12, 1}};
    for (const Case& c : cases) EXPECT_EQ(level.StageForTiles(c.tiles), c.stage) << c.tiles;
    LevelConfigData finite = level;
    // The ranges are still there, but without infinite mode they are ignored: 5 tiles give stage 1
    // instead of 2.
    finite.InfiniteMode = false;
    EXPECT_EQ(finite.StageForTiles(5), 1);
}

TEST(LevelRecords, AbsentListsDifferFromEmptyOnesAndBiomesReadByNumberOrName) {
    const auto stage = platform::json::FromTuning<StageData>(R"({
        "LevelBiome": 6,
        "ChestWeights": {"GreatChest": 3, "0": 1},
        "HardcodeEnemyLevels": {"Wolf": 4},
        "MaxEnemyItemDropWeights": {"2": 5},
        "ArenaDatas": [
            {"presetPrefab": [], "ArenaEnemies": ["Wolf", 15], "tileType": "Chest", "ArenaNumber": 3},
            {"EnemiesArena": [[{"EnemyType": "OrcBoss", "Level": 0}]], "BossTile": true}
        ]})");
    EXPECT_EQ(stage.Biome(), Level::DesertNight);
    EXPECT_EQ(stage.ChestWeights.at(ChestTypes::GreatChest), 3);
    // CommonChest is also written as "0", so a map sorted by value would put it first; the
    // document lists GreatChest first.
    EXPECT_EQ(stage.ChestWeights.begin()->first, ChestTypes::GreatChest) << "weights keep the document's order";
    EXPECT_EQ(stage.ChestWeights.at(ChestTypes::CommonChest), 1);
    EXPECT_EQ(stage.HardcodeEnemyLevels->at(EnemyTypes::Wolf), 4);
    // These keys stay strings, unlike the chest weights, whose keys become enum values.
    EXPECT_EQ(stage.MaxEnemyItemDropWeights->at("2"), 5);
    EXPECT_FALSE(stage.NormalEnemyDropTable.has_value());

    const ArenaData& chest = stage.ArenaDatas[0];
    // An empty list in the JSON gives a present but empty optional, while a key left out gives no
    // value at all. Code that tests for presence treats the two differently.
    ASSERT_TRUE(chest.presetPrefab.has_value());
    EXPECT_TRUE(chest.presetPrefab->empty());
    EXPECT_EQ(*chest.ArenaEnemies, (std::vector<EnemyTypes>{EnemyTypes::Wolf, EnemyTypes::Wolf}));
    EXPECT_FALSE(chest.EnemiesArena.has_value());
    EXPECT_EQ(chest.tileType, TileType::Chest);
    const ArenaData& boss = stage.ArenaDatas[1];
    EXPECT_FALSE(boss.presetPrefab.has_value());
    EXPECT_FALSE(boss.ArenaEnemies.has_value());
    EXPECT_EQ(boss.EnemiesArena->at(0).at(0).EnemyType, EnemyTypes::OrcBoss);
    // Reading BossTile does not change tileType, which keeps its default of Combat.
    EXPECT_EQ(boss.tileType, TileType::Combat);

    // The biome names accepted in the JSON need not match the values returned: Village comes back
    // as Forest.
    EXPECT_EQ(platform::json::FromTuning<StageData>(R"({"LevelBiome": "Village"})").Biome(), Level::Forest);
    EXPECT_EQ(platform::json::FromTuning<StageData>(R"({"LevelBiome": "VillageNight"})").Biome(), Level::Graveyeard);
    EXPECT_EQ(platform::json::FromTuning<StageData>(R"({"LevelBiome": 12})").Biome(), Level::Ramparts);
}

}  // namespace
}  // namespace game
