// The enemy table: loading after the profile, the split keys, first-match lookups and the level step.

#include <gtest/gtest.h>

#include "combat/enemies/EnemyConfig.h"
#include "foundation/TuningFixture.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/scene/Object.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using platform::LogLevel;

// Makes one JSON record. ExpValue doubles as a marker: tests read it back to see which record a
// lookup found. The arguments are pasted in unescaped, so they must not contain quotes.
std::string Row(const std::string& kind, int exp, const std::string& name = "") {
    return R"({"EnemyType": ")" + kind + R"(", "ExpValue": )" + std::to_string(exp) + R"(, "m_Name": ")" + name +
           R"(", "PointValue": 20, "IncreaseValue": 5})";
}

class EnemyTable : public test::TuningFixture {
protected:
    // The flag is static and outlives a test, so it is put back to false at both ends. The table
    // reads its configuration only after the flag has turned true.
    EnemyTable() { ProfileManager::loadingPlayerProfile = false; }
    ~EnemyTable() override { ProfileManager::loadingPlayerProfile = false; }

    /// An active table that has read the configuration.
    platform::Ref<EnemyConfig> Loaded() {
        // Put() calls belong before this helper, since the table loads in here.
        Activate();
        auto table = platform::Object::Create("Tables")->Add<EnemyConfig>();
        ProfileManager::loadingPlayerProfile = true;
        // A table without records does not raise this flag, so the test of the empty table steps
        // its frames itself instead of calling Loaded().
        FramesUntil([&] { return table->EnemyConfigLoaded; });
        return table;
    }
};

TEST_F(EnemyTable, LoadsOnlyOnceTheProfileIsLoadedAndNamesItsFirstRecord) {
    Put("EnemyConfig", "[" + Row("Viking", 7, "Raider") + "]");
    Activate();
    auto table = platform::Object::Create("Tables")->Add<EnemyConfig>();
    platform::test::Frame(60);
    EXPECT_FALSE(table->EnemyConfigLoaded);
    EXPECT_EQ(table->GetEnemyStatsByType(EnemyTypes::Viking).ExpValue, 0) << "before loading: the all-zero record";
    ASSERT_FALSE(Texts(LogLevel::Warning).empty());
    EXPECT_TRUE(Texts(LogLevel::Warning).back().ends_with("Config Not Loaded Returning Default"));
    // Before loading, the level lookup answers with -1, while the record lookup above still hands
    // out a usable, zeroed record.
    EXPECT_EQ(table->GetEnemyLevel(7, EnemyTypes::Viking), -1);

    ProfileManager::loadingPlayerProfile = true;
    // One frame is enough here, because the 60 frames before it have already outlasted the
    // starting delay.
    platform::test::Frame();
    EXPECT_TRUE(table->EnemyConfigLoaded) << "after 0.3 s the flag is tested each frame";
    EXPECT_EQ(table->GetEnemyStatsByType(EnemyTypes::Viking).ExpValue, 7);
    bool named = false;
    for (const auto& line : Texts(LogLevel::Info))
        named |= line.ends_with("<color=orange>EnemyConfig Loaded</color> Raider");
    EXPECT_TRUE(named);
}

TEST_F(EnemyTable, ContinuationKeysAppendUntilTheFirstMissingOneAndTheEarliestRecordWins) {
    Put("EnemyConfig", "[" + Row("Viking", 1, "Raider") + "]");
    Put("EnemyConfig2", "[]");  // an empty list does not stop the reading
    Put("EnemyConfig3", "[" + Row("Viking", 3) + "," + Row("Wolf", 3) + "]");
    Put("EnemyConfig5", "[" + Row("Spider", 5) + "]");  // after the missing key 4: never read
    auto table = Loaded();
    ASSERT_TRUE(table->EnemyConfigStats);
    // The first key gives 1 record, the second 0 and the third 2. Both Viking rows stay in the
    // list; the lookup below stops at the earlier one, so it reads 1 and not 3.
    EXPECT_EQ(table->EnemyConfigStats->size(), 3u);
    EXPECT_EQ(table->GetEnemyStats(EnemyTypes::Viking).ExpValue, 1);
    EXPECT_EQ(table->GetEnemyStats(EnemyTypes::Wolf).ExpValue, 3);
    EXPECT_EQ(table->GetEnemyStats(EnemyTypes::Spider).ExpValue, 0);
}

TEST_F(EnemyTable, AKindWithoutARecordReadsAsTheAllZeroRecord) {
    Put("EnemyConfig", "[" + Row("Viking", 1, "Raider") + "," + Row("StoneGolem", 9) + "]");
    auto table = Loaded();
    for (EnemyTypes kind : {EnemyTypes::none, EnemyTypes::Stonegolem}) {
        const EnemyStats& stats = table->GetEnemyStatsByType(kind);
        // The zeroed record carries the kind Bear, so its type alone does not tell a caller that
        // the lookup missed.
        EXPECT_EQ(stats.EnemyType, EnemyTypes::Bear);
        EXPECT_EQ(stats.ExpValue, 0);
        EXPECT_EQ(stats.HealthStatBase, 0);
        EXPECT_TRUE(stats.DropTableOds.empty());
        EXPECT_FALSE(stats.Boss);
    }
    EXPECT_EQ(table->GetEnemyStats(EnemyTypes::StoneGolem).ExpValue, 9) << "the two golems differ only in case";

    // Drops the list itself, not just its records: the lookup still returns the zeroed record, and
    // the log gets an error.
    table->EnemyConfigStats.reset();
    EXPECT_EQ(table->GetEnemyStatsByType(EnemyTypes::StoneGolem).ExpValue, 0);
    ASSERT_FALSE(Texts(LogLevel::Error).empty());
    EXPECT_TRUE(Texts(LogLevel::Error).back().ends_with("Null Enemy Conig -- HANDLE ERROR RETURN TYPE!"));
}

TEST_F(EnemyTable, TheLevelStepRoundsToTheNearestMultipleWithTiesToEven) {
    // Written out by hand because Row() fixes PointValue and IncreaseValue, and this test varies
    // both.
    Put("EnemyConfig", R"([
        {"EnemyType": "Viking", "m_Name": "Raider", "PointValue": 20, "IncreaseValue": 5},
        {"EnemyType": "Wolf", "PointValue": 10, "IncreaseValue": 5},
        {"EnemyType": "BigBoss", "PointValue": 100, "IncreaseValue": 10},
        {"EnemyType": "Zombie", "PointValue": 10, "IncreaseValue": 0}])");
    auto table = Loaded();
    struct Case {
        EnemyTypes kind;
        int value, step, level;
    };
    // The level is divided by the step, rounded, and multiplied back. Viking, step 2: 7 / 2 = 3.5
    // goes to 4, giving 8; 5 / 2 = 2.5 goes to 2, giving 4; 9 / 2 = 4.5 goes to 4, giving 8. Wolf,
    // step 4: 6 / 4 = 1.5 goes to 2, giving 8, while 5 / 4 = 1.25 goes to 1, giving 4. With step 1
    // the level stays as it is.
    for (Case c :
         {Case{EnemyTypes::Viking, 7, 2, 8}, Case{EnemyTypes::Viking, 5, 2, 4}, Case{EnemyTypes::Viking, 9, 2, 8},
          Case{EnemyTypes::Wolf, 6, 4, 8}, Case{EnemyTypes::Wolf, 5, 4, 4}, Case{EnemyTypes::BigBoss, 7, 1, 7}}) {
        const int value = c.value;
        EXPECT_EQ(table->GetEnemyLevelIncreaseValue(c.kind), c.step);
        EXPECT_EQ(table->GetEnemyLevel(value, c.kind), c.level) << c.value;
        EXPECT_EQ(value, c.value) << "the level passed in is left as it is";
    }
    // Zombie has an IncreaseValue of 0, which is refused with an exception instead of being
    // divided by.
    EXPECT_THROW(table->GetEnemyLevelIncreaseValue(EnemyTypes::Zombie), std::domain_error)
        << "a kind without a divisor has no step";
}

TEST_F(EnemyTable, ATableWithoutRecordsNeverReportsLoaded) {
    Put("EnemyConfig", "[]");
    Activate();
    auto table = platform::Object::Create("Tables")->Add<EnemyConfig>();
    // The profile counts as loaded from the start, so the 60 frames show that the missing records
    // hold the table back, not the wait for the profile.
    ProfileManager::loadingPlayerProfile = true;
    platform::test::Frame(60);
    EXPECT_FALSE(table->EnemyConfigLoaded);
    ASSERT_EQ(platform::Errors::Count(), 1);
    EXPECT_NE(platform::Errors::Texts().front().find("EnemyConfig holds no enemy kinds"), std::string::npos);
    // The error was expected; clearing it keeps it out of the shared error record for whatever
    // runs next.
    platform::Errors::Reset();
}

// The two golem kinds must print differently although their names differ in the case of one
// letter, and level 0 is written out, not left off.
TEST(ArenaEnemiesText, NamesTheKindAndLevelWithATrailingBlank) {
    EXPECT_EQ((ArenaEnemies{EnemyTypes::Stonegolem, 3}).ToString(), "EnemyType Stonegolem, Level 3 ");
    EXPECT_EQ((ArenaEnemies{EnemyTypes::StoneGolem, 0}).ToString(), "EnemyType StoneGolem, Level 0 ");
}

}  // namespace
}  // namespace game
