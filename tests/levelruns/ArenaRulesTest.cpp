// The arithmetic of arena contents and of the difficulty grade: point levels, bounds, the point values and the
// distinct slots, then the player and level scores and the grading.

#include <algorithm>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "levelruns/RunFixture.h"
#include "levelruns/difficulty/DifficultyScoreManager.h"

namespace game {
namespace {

// Checks the whole-number arithmetic behind arena contents and difficulty grades on small
// hand-made tables. Enemy kinds are registered with Kind(), which takes a point value and a step,
// and the calculations read them from there. Random results are tested by properties that hold for
// each draw, such as size, order and range, over repeated rounds. The second fixture adds a grader
// and compares its level and player scores with sums worked out by hand.
class ArenaRules : public test::RunFixture {};

TEST_F(ArenaRules, PointLevelsRoundTheValueToTheKindsStep) {
    Kind(EnemyTypes::Wolf, 4, 4);
    Kind(EnemyTypes::Spider, 10, 5);
    Kind(EnemyTypes::Bear, 10, 0);
    struct Case {
        EnemyTypes kind;
        int value, level;
    };
    // The value is rounded to a multiple of the step, then counted in steps above the kind's own
    // value. Wolf 14: 14 / 4 = 3.5 goes to 4, so 16, and (16 - 4) / 4 + 1 = 4. Wolf 10: 2.5 goes
    // to 2, so 8 and level 2. Bear has a step of 0 and stays at level 1 whatever the value.
    for (const Case c : {Case{EnemyTypes::Wolf, 10, 2}, Case{EnemyTypes::Wolf, 14, 4}, Case{EnemyTypes::Spider, 22, 3},
                         Case{EnemyTypes::Spider, 12, 1}, Case{EnemyTypes::Bear, 99, 1}})
        EXPECT_EQ(LevelManager::PointLevel(c.kind, c.value), c.level) << c.value;
    EXPECT_EQ(LevelManager::RoundOff(25, 10), 20) << "halves go to the even multiple";
    EXPECT_EQ(LevelManager::RoundOff(35, 10), 40);
}

TEST_F(ArenaRules, BoundsComeFromTheKindsAndTheArenaAndCrossedOnesAreWidened) {
    Kind(EnemyTypes::Wolf, 8, 4);
    Kind(EnemyTypes::Spider, 12, 4);
    int lower = 0, upper = 0;
    LevelManager::GetLowerUpperBound(0, 30, {EnemyTypes::Wolf, EnemyTypes::Spider}, lower, upper);
    EXPECT_EQ(lower, 0) << "a lowest value of 0 stays below the kinds";
    EXPECT_EQ(upper, 30);
    // The arena's 10 is above the Wolf's 8, so the arena's figure stands as the lower bound.
    LevelManager::GetLowerUpperBound(10, 30, {EnemyTypes::Wolf, EnemyTypes::Spider}, lower, upper);
    EXPECT_EQ(lower, 10);
    // Both limits are 10, which leaves no room between them. The lower one stays and the upper one
    // moves to 20.
    LevelManager::GetLowerUpperBound(10, 10, {EnemyTypes::Wolf}, lower, upper);
    EXPECT_EQ(lower, 10);
    EXPECT_EQ(upper, 20);
}

TEST_F(ArenaRules, PointValuesAreAlwaysOnePerEnemyInAscendingOrder) {
    for (int round = 0; round < 20; ++round) {
        // A total that cannot reach every value's lowest: the distribution gives up on some numbers.
        auto values = LevelManager::GetRandomNumberArray(5, 4, 3, 9);
        ASSERT_EQ(values.size(), 4u);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        // Only the lower limit is checked here: four values of at least 3 already add up to 12,
        // more than the total of 5.
        for (int v : values) EXPECT_GE(v, 3);
        // This total can be met: four values from 5 to 15 add up to anything between 20 and 60.
        auto fair = LevelManager::GetRandomNumberArray(40, 4, 5, 15);
        ASSERT_EQ(fair.size(), 4u);
        EXPECT_TRUE(std::is_sorted(fair.begin(), fair.end()));
    }
}

TEST_F(ArenaRules, SlotsAreDistinctWithinTheirRangeAndImpossibleCountsAreRefused) {
    for (int round = 0; round < 30; ++round) {
        auto slots = levels->GenerateRandom(5, 0, 7);
        ASSERT_EQ(slots.size(), 5u);
        // A set drops duplicates, so a size of 5 proves that all slots differ.
        EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), 5u);
        for (int s : slots) {
            EXPECT_GE(s, 0);
            EXPECT_LT(s, 7);
        }
    }
    // The upper end is excluded, so 0 to 3 offers exactly three slots. Asking for all of them
    // works, a fourth is refused, and so is any slot from the empty range 2 to 2.
    EXPECT_EQ(levels->GenerateRandom(3, 0, 3).size(), 3u);
    EXPECT_THROW(levels->GenerateRandom(4, 0, 3), std::out_of_range);
    EXPECT_THROW(levels->GenerateRandom(1, 2, 2), std::out_of_range);
}

class Difficulty : public test::RunFixture {
protected:
    Difficulty() {
        grader = platform::Object::Create("Difficulty")->Add<DifficultyScoreManager>();
        // Every row carries VeryEasy although the tests expect different grades, so the grade
        // follows from the position of the row, not from its type. The thresholds must run from
        // high to low.
        for (int above : {50, 20, 0, -20, -50})
            grader->difficultyGradings.push_back({DifficultyTypes::VeryEasy, above});
    }
    platform::Ref<DifficultyScoreManager> grader;
};

TEST_F(Difficulty, GradesThePlayerAgainstTheLevelByThePercentAbove) {
    struct Case {
        int player, level;
        DifficultyTypes grade;
    };
    // The player's lead in percent must be strictly greater than a row's threshold. 110 against
    // 100 is 10, which passes 0 and gives the third grade. Equal scores give 0, which does not
    // pass 0 and falls to the next row, Hard. A lead of -60 passes no row and ends at Extreme. A
    // level score of 0 is graded like an even match.
    for (const Case c : {Case{110, 100, DifficultyTypes::Normal}, Case{40, 100, DifficultyTypes::Extreme},
                         Case{200, 100, DifficultyTypes::VeryEasy}, Case{100, 100, DifficultyTypes::Hard},
                         Case{5, 0, DifficultyTypes::Hard}})
        EXPECT_EQ(grader->CalculateDifficulty(c.player, c.level), c.grade) << c.player << " vs " << c.level;
    // Four rows are not enough for the grades, and this is refused even for an even match that
    // would stop at the fourth row.
    grader->difficultyGradings.pop_back();
    EXPECT_THROW(grader->CalculateDifficulty(1, 1), std::runtime_error);
    EXPECT_EQ(DifficultyScoreManager::Instance().TryGet(), grader.TryGet());
}

TEST_F(Difficulty, ScoresOnlyCombatArenasFromTheirFirstLineUpOrTheirBudgetEstimate) {
    // Health 50 + 10 per level, damage 5 + 2 per level; point value 5, step 4.
    auto Stats = [this](EnemyTypes kind) {
        Kind(kind, 5, 4);
        // Kind() has just appended this row, so back() is the right one. The reference is not
        // kept, since the next kind may move the rows.
        auto& s = enemies->EnemyConfigStats->back();
        s.HealthStatBase = 50;
        s.HealthStatIncrease = 10;
        s.DamageStatBase = 5;
        s.DamageStatIncrease = 2;
    };
    Stats(EnemyTypes::Wolf);
    Stats(EnemyTypes::Spider);
    // The second wave with its level 9 Wolf and the Chest arena with its level 50 Wolf are there
    // to be left out; either would raise the sum if counted.
    AddLevel(1, R"({"ArenaDatas": [
        {"EnemiesArena": [[{"EnemyType": "Wolf", "Level": 0}, {"EnemyType": "Spider", "Level": 2}],
                          [{"EnemyType": "Wolf", "Level": 9}]], "tileType": "Combat"},
        {"ArenaEnemies": ["Wolf", "Spider"], "MinIndividualPointValue": 10, "MaxIndividualPointValue": 20,
         "MinEnemyAmount": 2, "MaxEnemyAmount": 5, "tileType": "Combat"},
        {"ArenaEnemies": [], "tileType": "Combat"},
        {"EnemiesArena": [[{"EnemyType": "Wolf", "Level": 50}]], "tileType": "Chest"}]})");
    // A divisor of 1 leaves the sum as it is, so it can be compared with the figures worked out
    // below.
    grader->divideFinalLevelScoreBy = 1;
    // Line-up: (50 + 70) + 5 x (5 + 9) = 190. Budget: target 15, t = 10: one level, two more steps and half a
    // step, health 85 and damage 12, times (2 + 5) / 2 = 3: 255 + 5 x 36 = 435. Empty kinds: nothing.
    EXPECT_EQ(grader->CalculateLevelScore(1), 190 + 435);

    auto hard = AddLevel(2, R"({"ArenaDatas": []})");
    // A preset score is returned as it is; the level has no arenas to add up.
    hard->GearScoreHardCoded = 35;
    EXPECT_EQ(grader->CalculateLevelScore(2), 35);
    EXPECT_THROW(grader->CalculateLevelScore(9), std::runtime_error);

    // Kinds that gain nothing per step get the one-level estimate.
    Kind(EnemyTypes::Bear, 5, 0);
    AddLevel(3, R"({"ArenaDatas": [{"ArenaEnemies": ["Bear"], "MinIndividualPointValue": 10,
        "MaxIndividualPointValue": 90, "MinEnemyAmount": 2, "MaxEnemyAmount": 2, "tileType": "Combat"}]})");
    // (2 + 2) / 2 gives 2 enemies, at 50 each.
    EXPECT_EQ(grader->CalculateLevelScore(3), 2 * 50);
}

TEST_F(Difficulty, ThePlayerScoreWithoutAProfileComesFromTheBaseValues) {
    // No profile: damage 100, health 100, and nothing equipped: offence 4 x (100 + 4 x (-100 x 0)) and so on.
    const float D = run->DamageBase(), CD = run->CritDamage(), CC = run->CritChance();
    const float offence = 4 * (D + 4 * ((D * CD - D) * CC));
    const float defence = run->MaxHealthBase() * (run->DamageReduction() + 1);
    EXPECT_EQ(grader->CalculatePlayerScore(),
              static_cast<int>(std::nearbyint((std::nearbyint(offence) + std::nearbyint(defence)) / 4)));
    // The formula above follows the run's base values wherever they go; this number pins them.
    // Offence 400 and defence 100 make 500, and a quarter of that is 125.
    EXPECT_EQ(grader->CalculatePlayerScore(), 125);
}

}  // namespace
}  // namespace game
