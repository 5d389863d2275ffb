// Weighted draws: their walks, what they do to the caller's table, and pickers made one after another.

#include <map>

#include <gtest/gtest.h>

#include "foundation/random/RandomNormalInRange.h"
#include "foundation/random/WeightedRandomizer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {
namespace {

using Table = platform::OrderedMap<std::string, int>;

// The weights add up to 10, so an expected share is easy to read off them, and B carries the zero
// weight that tells the draws apart.
Table Example() {
    return {{"A", 5}, {"B", 0}, {"C", 2}, {"D", 3}};
}

// Returns the fraction of draws that gave each key, adding 1/draws per hit. A key that never came
// up has no entry at all, so a caller tests for it with count, and at() throws for it. The draw is
// a plain function pointer, which a lambda converts to only while it captures nothing.
std::map<std::string, double> Shares(int draws, std::string (*draw)(Table&)) {
    std::map<std::string, double> counts;
    for (int i = 0; i < draws; ++i) {
        // Built anew for every draw, because TakeOneB and TakeOneC erase zero weights from the
        // table they are given.
        Table table = Example();
        counts[draw(table)] += 1.0 / draws;
    }
    return counts;
}

TEST(WeightedRandomizer, EachDrawFollowsItsWalkOnTheExampleTable) {
    // A fixed seed makes the shares repeat from run to run, so the tolerance below cannot pass one
    // time and fail the next.
    platform::Random::SetSeed(11);
    struct Case {
        const char* name;
        std::string (*draw)(Table&);
        std::map<std::string, double> expected;
    };
    // TakeOne gives plain shares, weight over 10. The TakeOneC row fits a walk in ascending weight
    // where a roll from 0 to 9 stops at the first running sum that is at least the roll: C (sum 2)
    // takes 0 to 2, D (sum 5) takes 3 to 5 and A takes 6 to 9, hence 0.3, 0.3 and 0.4.
    const Case cases[] = {
        {"TakeOne",
         [](Table& t) { return WeightedRandomizer<>::From(t).TakeOne(); },
         {{"C", 0.2}, {"D", 0.3}, {"A", 0.5}}},
        {"TakeOneC",
         [](Table& t) { return WeightedRandomizer<>::From(t).TakeOneC(); },
         {{"C", 0.3}, {"D", 0.3}, {"A", 0.4}}},
        {"TakeOneB",
         [](Table& t) { return WeightedRandomizer<>::From(t).TakeOneB(); },
         {{"C", 0.067}, {"D", 0.551}, {"A", 0.382}}},
    };
    for (const Case& c : cases) {
        const auto shares = Shares(20000, c.draw);
        EXPECT_EQ(shares.count("B"), 0u) << c.name;
        // With 20000 draws the standard deviation of a share is at most about 0.0035, so 0.015
        // leaves more than four of them.
        for (const auto& [key, share] : c.expected) EXPECT_NEAR(shares.at(key), share, 0.015) << c.name << " " << key;
    }
}

TEST(WeightedRandomizer, PickersMadeOneAfterAnotherRollIndependently) {
    // A picker per draw, as every caller does: a clock-seeded picker would repeat one roll all millisecond long.
    platform::Random::SetSeed(5);
    platform::OrderedMap<int, int> table;
    // Ten equal weights make about 100 hits per key in 1000 draws; the bound of 50 below lies
    // roughly five standard deviations under that.
    for (int key = 0; key < 10; ++key) table.insert_or_assign(key, 1);
    std::map<int, int> seen;
    for (int i = 0; i < 1000; ++i) ++seen[WeightedRandomizer<>::From(table).TakeOne()];
    EXPECT_EQ(seen.size(), 10u) << "every key can come up";
    for (const auto& [key, count] : seen) EXPECT_GT(count, 50) << key;

    // And they follow the game's seed.
    auto run = [&] {
        // Seeding inside the lambda restarts the sequence for each run. Seeded once outside, the
        // second run would carry on where the first stopped and differ.
        platform::Random::SetSeed(99);
        std::vector<int> rolls;
        for (int i = 0; i < 20; ++i) rolls.push_back(WeightedRandomizer<>::From(table).TakeOne());
        return rolls;
    };
    EXPECT_EQ(run(), run());
}

TEST(WeightedRandomizer, ZeroWeightsStayForTakeOneAndLeaveTheCallersTableForTheOthers) {
    Table table = Example();
    // The same table serves all 200 draws, and B is still in it afterwards, so TakeOne skips a
    // zero weight without erasing it.
    for (int i = 0; i < 200; ++i) EXPECT_NE(WeightedRandomizer<>::From(table).TakeOne(), "B");
    EXPECT_TRUE(table.contains("B"));
    (void)WeightedRandomizer<>::From(table).TakeOneC();
    // From works on the caller's own table: the erased entry is gone here too, although the picker
    // was a temporary.
    EXPECT_FALSE(table.contains("B"));
    Table other = Example();
    (void)WeightedRandomizer<>::From(other).TakeOneB();
    EXPECT_FALSE(other.contains("B"));
    EXPECT_EQ(other.size(), 3u);

    // TakeOne still answers when no weight is positive, while TakeOneC throws on the same table.
    // An empty table makes both TakeOne and TakeOneB throw.
    Table zeros{{"X", 0}, {"Y", 0}, {"Z", 0}};
    EXPECT_EQ(WeightedRandomizer<>::From(zeros).TakeOne(), "Z") << "all zero: the last of the sorted list";
    EXPECT_EQ(zeros.size(), 3u);
    EXPECT_THROW(WeightedRandomizer<>::From(zeros).TakeOneC(), std::logic_error);
    Table empty;
    EXPECT_THROW(WeightedRandomizer<>::From(empty).TakeOne(), std::logic_error);
    EXPECT_THROW(WeightedRandomizer<>::From(empty).TakeOneB(), std::logic_error);
}

TEST(WeightedRandomizer, TakeOneCGivesTheFirstSortedEntryOnBothRollsOfTwoAndLogsItsRoll) {
    std::vector<std::string> lines;
    // The listener writes into a local vector by reference, so it has to be removed before this
    // test returns.
    int id = platform::Log::AddListener([&](const platform::LogLine& l) { lines.push_back(l.text); });
    for (int i = 0; i < 50; ++i) {
        Table table{{"X", 1}, {"Y", 1}};
        // With a total of 2 the roll is 0 or 1. X has the running sum 1, which is at least either
        // roll, so Y never comes up despite its equal weight.
        EXPECT_EQ(WeightedRandomizer<>::From(table).TakeOneC(), "X");
    }
    platform::Log::RemoveListener(id);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0] == "Sum : 2Roll : 0" || lines[0] == "Sum : 2Roll : 1") << lines[0];

    Table single{{"Only", 4}};
    EXPECT_EQ(WeightedRandomizer<>::From(single).TakeOne(), "Only");
    EXPECT_EQ(WeightedRandomizer<>::From(single).TakeOneB(), "Only");
    EXPECT_EQ(WeightedRandomizer<>::From(single).TakeOneC(), "Only");
}

TEST(WeightedRandomizer, TakeXUniqueGivesDifferentKeysAndRefusesWhatItCannotGive) {
    Table table = Example();
    EXPECT_TRUE(WeightedRandomizer<>::From(table).TakeXUnique(0).empty());
    for (int i = 0; i < 50; ++i) {
        // Exactly three keys have a positive weight, so three unique picks must be A, C and D in
        // some order; sorting removes the order.
        auto keys = WeightedRandomizer<>::From(table).TakeXUnique(3);
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, (std::vector<std::string>{"A", "C", "D"}));
    }
    // Fifty rounds of unique picks have taken nothing out of the caller's table, not even B.
    EXPECT_EQ(table.size(), 4u);
    EXPECT_THROW(WeightedRandomizer<>::From(table).TakeXUnique(4), std::logic_error) << "B can never be drawn";
}

TEST(RandomNormalInRange, StaysInsideItsRangeAndGathersAroundTheMiddle) {
    platform::Random::SetSeed(3);
    double total = 0;
    int inner = 0;
    for (int i = 0; i < 20000; ++i) {
        // The middle is 5.5 and the band below is 1.67 to either side, so the ends of the range
        // lie about 3.3 standard deviations out.
        const float v = RandomNormalInRange(0, 11);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 11.0f);
        total += v;
        if (v >= 3.83f && v <= 7.17f) ++inner;  // one standard deviation either side
    }
    EXPECT_NEAR(total / 20000, 5.5, 0.05);
    // 0.683 is the share of a normal distribution within one standard deviation. A uniform draw
    // would put only about 0.30 in this band.
    EXPECT_NEAR(inner / 20000.0, 0.683, 0.015);
}

}  // namespace
}  // namespace game
