// The daily levels: the generator's tuning, the start-up check that keeps or replaces the stored set, a generation
// from the story levels reached, its stored text, and the countdown that builds the next set once it is due.

#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "foundation/TuningFixture.h"
#include "heroes/items/Item.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/daily/DailyGenerationVariablesConfig.h"
#include "levelruns/daily/DailyLevelConfig.h"
#include "levelruns/daily/DailyLevelGeneratorManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/scene/Object.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using platform::DateTime;
using platform::Object;

// Follows a set of daily levels from its tuning tables through generation, storage as text, reload
// at start-up and replacement when its day is over. Small JSON tables supply the input, with
// figures chosen so that a result shows which table or story level it came from. Every test calls
// Load() first, which creates the services and only then lets the profile count as loaded. After
// that the generator writes to the stored profile, and the tests compare it with the live set.
// ProfileManager and the clock are shared by the whole program.
std::string Story(int number, int biome, int basePoints) {
    return R"({"LevelNumber": )" + std::to_string(number) + R"(, "LevelStagesData": {"1": {"SceneName": "Stage)" +
           std::to_string(number) + R"(", "LevelBiome": )" + std::to_string(biome) + R"(, "BasePointValue": )" +
           std::to_string(basePoints) +
           R"(, "MinIndividualPointBase": 10, "MaxIndividualPointBase": 30, "PointValueIncrease": 7,
               "MeleeTimeBetweenAttacks": 2.5, "RandomEnemies": ["Snake"],
               "ArenaDatas": [{"presetProp": ["ForestPath"]}]}}})";
}

// Entry 2 is the progress entry (two story levels reached); entry Forest is the biome of every story level.
const char* kGeneration = R"({
  "NumberOfLevels": 5, "NumberOfArenas": 5, "PointValueMultiplier": 20,
  "DailyConfigData": [
    {"BiomType": "Desert", "MinEnemyAmount": 3, "MaxEnemyAmount": 6, "MaxDuplicateAmount": 2,
     "AllBiomEnemies": {"Enemies": ["Bear", "Viking"]},
     "DailyRewardGroupsNormal": [{"LevelReceivedAt": 1, "Rewards": {"GoldAmount": 40, "GemAmount": 9,
                                  "itemRewards": [{"WeaponType": "Axe", "amount": 1, "Tier": 1}]}}],
     "DailyRewardGroupsBoss": [{"LevelReceivedAt": 5, "Rewards": {"GoldAmount": 500, "GemAmount": 20}}]},
    {"BiomType": "Forest", "MinEnemyAmount": 1, "MaxEnemyAmount": 2,
     "BiomeSetEnemyGroups": [{"Enemies": ["Bear"]}, {"Enemies": ["Archer", "Snake"]}],
     "BiomeGroupingOption": [{"Enemies": ["Golum"]}],
     "EliteEnemies": [{"Enemies": ["Viking", "MiniBoss"]}],
     "BossEnemies": [{"Enemies": ["BigBoss"]}]}
  ]})";

// Each table holds a single item, so the weighted draw has only one possible result. Shield is
// listed here but has no item definition in the fixture.
const char* kFuse = R"([
  {"TableTier": 1, "ItemList": [{"Item": "Shield", "Weight": 5}]},
  {"TableTier": 2, "ItemList": [{"Item": "Hammer", "Weight": 5}]}])";

// Holds the services that Load() creates, together with the profile and the forest content group,
// both of which the tests change directly while the services use them.
class DailyLevels : public test::TuningFixture {
protected:
    DailyLevels() {
        // Stays false until the services exist. Load() sets it to true, and the tuning is read
        // after that.
        ProfileManager::loadingPlayerProfile = false;
        // Members are initialised before this body runs, so the profile already exists.
        // ProfileManager and the tests share the same object, and what the generator stores can be
        // read back here.
        ProfileManager::PlayerPersistence = persistence;
        auto definition = std::make_shared<Item>();
        definition->m_WeaponID = WeaponID::Hammer;
        // Tier 3 differs from the tier 2 of the table that lists the Hammer, so a reward shows
        // which of the two its tier came from.
        definition->m_Tier = 3;
        ProfileManager::ConfigContainer.InventoryList = std::vector<std::shared_ptr<Item>>{definition};
        // Stage 2 selects the second story level, with 100 base points, and the second fuse table.
        ProfileManager::Setm_CampaignStage(2);
        ProfileManager::SetEquipAndUpgradeTutorialCompleted(true);
        // Nine in the morning of 7 March makes midnight on 8 March the next reset.
        platform::Clock::Set(DateTime(2031, 3, 7, 9, 0, 0));
    }
    ~DailyLevels() override {
        // All of these are static and outlast the fixture. Left as they are, the profile, the item
        // list, the stage and the fixed time would reach the tests that run afterwards.
        ProfileManager::loadingPlayerProfile = false;
        ProfileManager::PlayerPersistence.reset();
        ProfileManager::ConfigContainer = {};
        ProfileManager::Setm_CampaignStage(0);
        platform::Clock::UseSystem();
    }

    /// Puts the tables, makes the four holders and lets them read.
    void Load(const std::string& generation = kGeneration) {
        // The base points 50, 100 and 400 are all different, so a generated level reveals which
        // story level it was built from.
        Put("LevelConfig", "[" + Story(1, 1, 50) + "," + Story(2, 1, 100) + "," + Story(3, 1, 400) + "]");
        // The short list has one level with 10 base points and a reward of 7 gold. The start-up
        // test recognises the replacement set by these two numbers.
        Put("ShortLevelConfig", "[" + Story(1, 1, 10) + "]");
        Put("ShortLevelRewardConfig", R"([{"LevelReceivedAt": 1, "Rewards": {"GoldAmount": 7}}])");
        Put("DailyGenerationVariablesConfig", generation);
        Put("FuseMatDropTableConfig", kFuse);
        Activate();
        auto holder = Object::Create("DailyServices");
        tables = holder->Add<LevelConfig>();
        daily = holder->Add<DailyLevelConfig>();
        tuning = holder->Add<DailyGenerationVariablesConfig>();
        generator = holder->Add<DailyLevelGeneratorManager>();
        // The level builder's content groups: the forest's boss stage is a shrine.
        auto builder = Object::Create("LevelManager")->Add<LevelManager>();
        forest->biomType = Level::Forest;
        // The builder receives the same group object that the fixture keeps, which lets a test
        // take the boss stage away after loading.
        forest->bossStage = std::make_shared<BrindlecoveLevelAssetAddressableSO>();
        forest->bossStage->propGroupType = PresetPropGroups::Shrine;
        builder->propScriptableGroupList.push_back(forest);
        // Comes last, when all four services and the builder's groups are in place, because the
        // services start reading once it is true.
        ProfileManager::loadingPlayerProfile = true;
        // Reading is spread over frames, so the checks below need some to pass first.
        platform::test::Frame(30);
        ASSERT_TRUE(tables->LevelonfigLoaded);
        ASSERT_TRUE(tuning->ConfigLoaded);
    }

    std::string Stored() { return persistence->GeneratedDailyLevelConfig().Value(); }

    std::shared_ptr<PlayFabPlayerPersistence> persistence = std::make_shared<PlayFabPlayerPersistence>();
    platform::Ref<LevelConfig> tables;
    platform::Ref<DailyLevelConfig> daily;
    platform::Ref<DailyGenerationVariablesConfig> tuning;
    platform::Ref<DailyLevelGeneratorManager> generator;
    std::shared_ptr<LevelGroupSO> forest = std::make_shared<LevelGroupSO>();
};

TEST_F(DailyLevels, TheTuningIsReadAfterTheProfileAndItsLookupsRefuseMissingData) {
    Load();
    EXPECT_TRUE(Logged("DailyGenerationVariables LoadedDesert"));
    EXPECT_EQ(tuning->GetLevelData(Level::Forest).MaxEnemyAmount, 2);
    // Two ways to lack data, both of which throw: Castle has no entry at all, while Forest has one
    // but without reward groups.
    EXPECT_THROW(tuning->GetLevelData(Level::Castle), std::runtime_error);
    EXPECT_THROW(tuning->GetLevelRewardsNormal(Level::Forest), std::runtime_error) << "no reward groups";
    EXPECT_EQ(tuning->GetLevelRewardsBoss(Level::Desert).Rewards.GoldAmount, 500);

    const ItemReward fuse = tuning->GenerateFuseMatReward();
    EXPECT_EQ(fuse.WeaponType, WeaponID::Hammer) << "the table of the campaign stage";
    EXPECT_EQ(fuse.amount, 1);
    EXPECT_EQ(fuse.Tier, 3) << "the definition's tier";
    // A stage beyond the tables is lowered to 2, the number of tables. The lower end is not
    // adjusted: stage 0 throws.
    ProfileManager::Setm_CampaignStage(9);
    EXPECT_EQ(tuning->GenerateFuseMatReward().WeaponType, WeaponID::Hammer) << "lowered to the number of tables";
    ProfileManager::Setm_CampaignStage(0);
    EXPECT_THROW(tuning->GenerateFuseMatReward(), std::runtime_error) << "no table of tier 0";
    // Stage 1 draws the Shield, and the reward needs the item's definition for its tier.
    ProfileManager::Setm_CampaignStage(1);
    EXPECT_THROW(tuning->GenerateFuseMatReward(), std::runtime_error) << "Shield has no definition";
    // Index 1 is the table of tier 2. It now lists the Hammer twice, and that alone is refused,
    // whichever row would be drawn.
    tuning->FuseMatDropTable[1].ItemList.push_back({WeaponID::Hammer, 3, 0});
    ProfileManager::Setm_CampaignStage(2);
    EXPECT_THROW(tuning->GenerateFuseMatReward(), std::runtime_error) << "an item twice";
}

TEST_F(DailyLevels, PointValuesGrowByThePercentPerLevelInSinglePrecision) {
    Load();
    StageData reference;
    // The figures are picked to show rounding: 100 scales to whole numbers, while 33 mostly does
    // not.
    reference.BasePointValue = 100;
    reference.MinIndividualPointBase = 10;
    reference.MaxIndividualPointBase = 33;
    // The three increases are different numbers and must arrive unscaled, so a mixed-up or
    // multiplied one is noticed.
    reference.PointValueIncrease = 4;
    reference.MinIndividualPointIncrease = 5;
    reference.MaxIndividualPointIncrease = 6;
    // Each level adds 20 percent of the reference, counted from 0, and the result is rounded up.
    // 33 x 1.2 = 39.6 becomes 40 and 33 x 1.4 = 46.2 becomes 47. The base at level 1 is 121 and
    // not 120, because 100 x 1.2 in float lands just above 120. Computing in double or rounding to
    // nearest would change these numbers.
    const struct {
        int level, base, min, max;
    } cases[] = {{0, 100, 10, 33}, {1, 121, 12, 40}, {2, 140, 14, 47}, {3, 160, 16, 53}, {4, 180, 18, 60}};
    for (const auto& c : cases) {
        StageData stage;
        generator->CalculatePointValues(stage, reference, c.level, false);
        EXPECT_EQ(stage.BasePointValue, c.base) << "level " << c.level;
        EXPECT_EQ(stage.MinIndividualPointBase, c.min) << "level " << c.level;
        EXPECT_EQ(stage.MaxIndividualPointBase, c.max) << "level " << c.level;
        EXPECT_EQ(stage.PointValueIncrease, 4);
        EXPECT_EQ(stage.MinIndividualPointIncrease, 5);
        EXPECT_EQ(stage.MaxIndividualPointIncrease, 6);
    }
}

TEST_F(DailyLevels, AGenerationBuildsFiveLevelsEndingInEliteAndBossWavesAndStoresThem) {
    Load();
    // Leaves one completed level behind, so the count of 0 below shows that a generation clears
    // the old progress.
    persistence->SavedDailyLevels().CompleteDailyLevel(1);
    auto set = generator->GenerateDailyData();
    ASSERT_EQ(set->size(), 5u);
    // Compares the pointers: the services share one list, so a change to it is seen by both.
    EXPECT_EQ(set, daily->LevelConfigs) << "the generated list is the set in use";
    EXPECT_EQ(persistence->SavedDailyLevels().AmountOfCompletedLevels(), 0);
    EXPECT_EQ(generator->maxLevelReached, 2);
    EXPECT_TRUE(generator->isTicking);
    // The first midnight after the clock's 9:00 on 7 March. It serves both as the end of each
    // level and as the reset date.
    const DateTime midnight(2031, 3, 8);
    EXPECT_EQ(generator->dailyResetDate, midnight);

    for (int i = 0; i < 5; ++i) {
        const LevelConfigData& level = *(*set)[i];
        EXPECT_EQ(level.LevelNumber, i + 1);
        EXPECT_EQ(level.End_TimeStamp, midnight);
        auto stage = level.Stage(1);
        ASSERT_TRUE(stage);
        EXPECT_TRUE(stage->NewFlowMode);
        EXPECT_EQ(stage->LevelBiome, LevelIslandImageTypes{1});
        EXPECT_FLOAT_EQ(stage->MeleeTimeBetweenAttacks, 2.5f);
        // The story level's 100 grows by 20 percent per daily level; 121 comes from rounding up in
        // single precision.
        EXPECT_EQ(stage->BasePointValue, (std::array{100, 121, 140, 160, 180})[i]) << "from story level 2";
        EXPECT_EQ(stage->RandomEnemies, std::vector<EnemyTypes>{EnemyTypes::Snake});
        ASSERT_EQ(stage->ArenaDatas.size(), 5u);
        // The first four arenas are ordinary ones. The fifth is checked by itself below.
        for (int a = 0; a < 4; ++a) {
            const ArenaData& arena = stage->ArenaDatas[a];
            EXPECT_FALSE(arena.BossTile);
            EXPECT_EQ(arena.MinEnemyAmount, 3) << "the progress entry, not the biome's";
            EXPECT_EQ(arena.MaxEnemyAmount, 6);
            EXPECT_EQ(arena.MaxDuplicateEnemyTypes, 2);
            // These are the kinds of the Desert entry. The Forest entry, though it is the biome of
            // the stage, supplies only the waves of the last arena.
            EXPECT_EQ(arena.ArenaEnemies, (std::vector<EnemyTypes>{EnemyTypes::Bear, EnemyTypes::Viking}));
            // An ordinary arena carries kinds and limits, from which its enemies can be chosen
            // later; it has no fixed line-up.
            EXPECT_FALSE(arena.EnemiesArena);
            EXPECT_EQ(arena.presetProp, std::vector<PresetPropGroups>{PresetPropGroups::ForestPath});
        }
        const ArenaData& last = stage->ArenaDatas[4];
        EXPECT_TRUE(last.BossTile);
        // The last arena takes its props from the forest group's boss stage, while the others take
        // theirs from the story level.
        EXPECT_EQ(last.presetProp, std::vector<PresetPropGroups>{PresetPropGroups::Shrine});
        ASSERT_TRUE(last.EnemiesArena);
        ASSERT_EQ(last.EnemiesArena->size(), 1u) << "one wave";
        std::vector<EnemyTypes> kinds;
        for (const auto& enemy : last.EnemiesArena->front()) kinds.push_back(enemy.EnemyType);
        // Levels 1 to 4 end with the Forest entry's elite group and level 5 with its boss group.
        // Each list has one group, so the choice is certain.
        EXPECT_EQ(kinds, i == 4 ? std::vector<EnemyTypes>{EnemyTypes::BigBoss}
                                : (std::vector<EnemyTypes>{EnemyTypes::Viking, EnemyTypes::MiniBoss}));
    }

    // Rewards come from the Desert entry. Its normal group lists 9 gems as well, and these must
    // not arrive.
    auto normal = persistence->SavedDailyLevels().GetDailyReward(1);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->GoldAmount, 40);
    EXPECT_EQ(normal->GemAmount, 0) << "a normal reward carries only gold and items";
    ASSERT_EQ(normal->itemRewards.size(), 1u) << "no tutorial extras once the tutorial is done";
    auto boss = persistence->SavedDailyLevels().GetDailyReward(5);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->GemAmount, 20);
    // The boss group in the table lists no items. The one found here is the fuse material that the
    // generator adds, and it is added to a copy.
    ASSERT_EQ(boss->itemRewards.size(), 1u);
    EXPECT_EQ(boss->itemRewards[0].WeaponType, WeaponID::Hammer);
    EXPECT_TRUE(tuning->GetLevelRewardsBoss(Level::Desert).Rewards.itemRewards.empty()) << "the tuning is unchanged";

    // The stored text reads back to the same set, absent lists still absent.
    auto back = DailyLevelConfig::FromStoredText(Stored());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 5u);
    // Writing the reloaded set again must give the same text, which covers every stored field
    // without comparing them one by one.
    EXPECT_EQ(DailyLevelConfig::ToStoredText(*back), Stored());
    EXPECT_FALSE((*back)[0]->Stage(1)->ArenaDatas[0].presetPrefab);
    EXPECT_FALSE((*back)[0]->Stage(1)->ArenaDatas[0].EnemiesArena);
    EXPECT_EQ(DailyLevelConfig::FromStoredText(""), nullptr);
}

TEST_F(DailyLevels, TutorialExtrasGoOnlyToNormalLevelsOneToFour) {
    Load();
    // Set after Load(), since the fixture marks the tutorial as completed.
    ProfileManager::SetEquipAndUpgradeTutorialCompleted(false);
    generator->GenerateDailyData();
    // The Axe is the table's own normal reward, and the extras follow it in this order. Level 5
    // has only the fuse material, because the boss reward takes no extras.
    const std::vector<std::vector<WeaponID>> expected = {{WeaponID::Axe, WeaponID::Mace, WeaponID::WeaponUpgrade},
                                                         {WeaponID::Axe, WeaponID::Tier1UpperBody},
                                                         {WeaponID::Axe, WeaponID::Tier1LowerBody},
                                                         {WeaponID::Axe, WeaponID::Tier1Gloves},
                                                         {WeaponID::Hammer}};
    for (int level = 1; level <= 5; ++level) {
        std::vector<WeaponID> items;
        for (const auto& item : persistence->SavedDailyLevels().GetDailyReward(level)->itemRewards)
            items.push_back(item.WeaponType);
        EXPECT_EQ(items, expected[level - 1]) << "level " << level;
    }
}

TEST_F(DailyLevels, AGenerationStopsOnMissingDataAndStoresNothing) {
    Load();
    // Each case takes away one thing that a generation needs. The stage and the tuning are set
    // afresh before every case and the boss stage after it, so no case fails because of an earlier
    // one.
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"no boss stage", [&] { forest->bossStage = nullptr; }},
        {"no progress", [] { ProfileManager::Setm_CampaignStage(0); }},
        {"no elite waves", [&] { tuning->GenrationVariablesData.DailyConfigData[1].EliteEnemies.clear(); }},
        {"no progress entry", [&] { tuning->GenrationVariablesData.DailyConfigData[0].BiomType = Level::Castle; }},
    };
    for (const auto& c : cases) {
        ProfileManager::Setm_CampaignStage(2);
        tuning->GenrationVariablesData =
            platform::json::FromTuning<DailyGenerationVariablesConfig::DailyGenerationVariables>(kGeneration);
        c.spoil();
        EXPECT_THROW(generator->GenerateDailyData(), std::exception) << c.name;
        // Stays meaningful because nothing in this test is generated successfully until the cases
        // are over. A failed generation must leave neither a stored set nor a running countdown.
        EXPECT_EQ(Stored(), "") << c.name;
        EXPECT_FALSE(generator->isTicking) << c.name;
        forest->bossStage = std::make_shared<BrindlecoveLevelAssetAddressableSO>();
        forest->bossStage->propGroupType = PresetPropGroups::Shrine;
    }
    // With three story levels, stage 7 is past the end and falls back to 3 - 1 = 2.
    ProfileManager::Setm_CampaignStage(7);
    tuning->GenrationVariablesData =
        platform::json::FromTuning<DailyGenerationVariablesConfig::DailyGenerationVariables>(kGeneration);
    generator->GenerateDailyData();
    EXPECT_EQ(generator->maxLevelReached, 2) << "past the story levels: their number minus 1";
}

TEST_F(DailyLevels, StartUpKeepsTenOrMoreStoredLevelsAndReplacesNineOrFewer) {
    Load();
    // Builds the stored text of a set with the given number of levels, all ending at the same
    // time.
    auto set = [](int count, DateTime end) {
        DailyLevelConfig::Levels levels;
        for (int i = 1; i <= count; ++i) {
            auto level = std::make_shared<LevelConfigData>();
            level->LevelNumber = i;
            level->End_TimeStamp = end;
            levels.push_back(level);
        }
        return DailyLevelConfig::ToStoredText(levels);
    };
    // In these rows the count alone decides whether the stored set stays: 10 is kept, 9 is
    // replaced. The end time only decides whether a kept set gives the generator its reset date.
    const struct {
        int count;
        DateTime end;
        bool kept;
        DateTime resetDate;
    } cases[] = {
        {0, DateTime(), false, DateTime()},  // nothing stored
        {9, DateTime(2031, 3, 8), false, DateTime()},
        {10, DateTime(2031, 3, 8), true, DateTime(2031, 3, 8)},
        {10, DateTime(2031, 3, 7, 23, 0, 0), true, DateTime()},  // expired: stays, nothing generated
    };
    for (const auto& c : cases) {
        const std::string text = c.count ? set(c.count, c.end) : "";
        persistence->GeneratedDailyLevelConfig().Set(text, true);
        // Marks one level as done before each row, so a kept set shows 1 and a replaced one 0.
        // Level 1 is completed again in the last row, and it still counts once.
        persistence->SavedDailyLevels().CompleteDailyLevel(1);
        // Clears the date left by the previous row, so a value found afterwards was set by this
        // call.
        generator->dailyResetDate = DateTime();
        generator->TryGenerateDailyConfig();
        // The start-up check does not start the countdown, whichever way it decides.
        EXPECT_FALSE(generator->isTicking);
        EXPECT_EQ(generator->dailyResetDate, c.resetDate) << c.count;
        if (c.kept) {
            EXPECT_EQ(daily->LevelConfigs->size(), 10u);
            EXPECT_EQ(Stored(), text);
            EXPECT_EQ(persistence->SavedDailyLevels().AmountOfCompletedLevels(), 1);
            EXPECT_EQ(generator->tempGeneratedDailyLevelConfig, daily->LevelConfigs) << "the kept set itself";
            EXPECT_TRUE(daily->DailyLevelconfigLoaded);
            EXPECT_EQ(daily->GetLevelData(0), daily->GetLevelData(1)) << "0 is looked up as 1";
            EXPECT_EQ(daily->GetLevelData(10)->LevelNumber, 10);
            // A number past the end of the set gives null instead of an exception.
            EXPECT_EQ(daily->GetLevelData(11), nullptr);
        } else {
            ASSERT_EQ(daily->LevelConfigs->size(), 1u) << "the story tables' daily list";
            // 10 base points identify the short level list put by Load().
            EXPECT_EQ(daily->LevelConfigs->front()->Stage(1)->BasePointValue, 10);
            // The replacement is stored at once, so the text and the live set agree after
            // start-up.
            EXPECT_EQ(Stored(), DailyLevelConfig::ToStoredText(tables->ShortLevelConfigs));
            EXPECT_EQ(persistence->SavedDailyLevels().AmountOfCompletedLevels(), 0);
            // The reward is replaced along with the levels; 7 gold comes from the short reward
            // table.
            EXPECT_EQ(persistence->SavedDailyLevels().GetDailyReward(1)->GoldAmount, 7);
        }
    }
}

TEST_F(DailyLevels, TheCountdownRebuildsTheSetOnceTheResetDateIsReachedOrPassed) {
    Load();
    // Only the date is kept: one second before midnight still gives the start of the same day.
    EXPECT_EQ(DailyLevelGeneratorManager::GetDateZeroTime(DateTime(2031, 3, 7, 23, 59, 59)), DateTime(2031, 3, 7));
    // Set by hand so that IsDue can be tried without generating a set first.
    generator->dailyResetDate = DateTime(2031, 3, 8);
    const struct {
        DateTime now;
        bool due;
    } cases[] = {
        {DateTime(2031, 3, 7, 23, 59, 30), false}, {DateTime(2031, 3, 8), true},
        {DateTime(2031, 3, 8, 0, 0, 30), true},    {DateTime(2031, 3, 10, 12, 0, 0), true},  // suspended for days
        {DateTime(2031, 3, 7, 23, 0, 0), false},
    };
    // Due means at or after the reset date. Testing for equality, or for the same day, would miss
    // a device that slept past midnight.
    for (const auto& c : cases) EXPECT_EQ(generator->IsDue(c.now), c.due);

    generator->GenerateDailyData();
    const std::string first = Stored();
    // A marker: a rebuild clears the completed levels, so the 1 found after the tick proves that
    // the set was left alone.
    persistence->SavedDailyLevels().CompleteDailyLevel(2);
    platform::test::Frame(60 * 65);  // a tick passes; the set is not due
    EXPECT_EQ(persistence->SavedDailyLevels().AmountOfCompletedLevels(), 1);

    // The app slept across midnight and two more days: the next tick builds one new set, for the next midnight.
    platform::Clock::Set(DateTime(2031, 3, 10, 12, 0, 0));
    // More than two days were missed, but the generator catches up with a single set and does not
    // build one for each day.
    platform::test::Frame(60 * 61);
    EXPECT_TRUE(Logged("Restting Daily Generation"));
    EXPECT_EQ(persistence->SavedDailyLevels().AmountOfCompletedLevels(), 0);
    // The new date counts from the present, 10 March, and not from the old reset date. Adding one
    // day to 8 March would leave the set due again at once.
    EXPECT_EQ(generator->dailyResetDate, DateTime(2031, 3, 11));
    EXPECT_EQ(daily->LevelConfigs->front()->End_TimeStamp, DateTime(2031, 3, 11));
    EXPECT_TRUE(generator->isTicking);
    // A fresh marker, because the rebuild has just cleared the previous one.
    persistence->SavedDailyLevels().CompleteDailyLevel(1);
    // Long enough for further ticks; the marker survives only if none of them rebuilds the set.
    platform::test::Frame(60 * 125);
    EXPECT_EQ(persistence->SavedDailyLevels().AmountOfCompletedLevels(), 1) << "no second rebuild that day";
}

}  // namespace
}  // namespace game
