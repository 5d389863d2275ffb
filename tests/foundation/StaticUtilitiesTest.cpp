// The small static helpers: rounding, angles, distributions, enumeration names, searches and conversions.

#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "foundation/utilities/Conversion.h"
#include "foundation/utilities/EnumsHelpers.h"
#include "foundation/utilities/ExtentionMethods.h"
#include "foundation/utilities/MathHelpers.h"
#include "foundation/utilities/SceneReference.h"
#include "foundation/utilities/Utils.h"
#include "platform/core/Log.h"
#include "support/Frames.h"

namespace game {
namespace {

// Big is the smallest int, written as a subtraction because 2147483648 does not fit an int
// literal. Only its top bit is set, so read as unsigned it is the largest value.
enum class Options : int { None = 0, Shadows = 1, Fog = 2, Grass = 4, Big = -2147483647 - 1 };
// Big is listed first on purpose: a result with Big at the end shows that the order comes from the
// values and not from this list.
JSON_ENUM(Options, Big, None, Shadows, Fog, Grass);

TEST(MathHelpers, RoundOffAndAngles) {
    struct Round {
        int i, step, expected;
    };
    // Rounds to the nearest multiple, with ties going to the even one: 25 / 10 is 2.5 and gives
    // 20, 35 / 10 is 3.5 and gives 40. A step of 0 gives 0 instead of dividing.
    for (const Round& r : {Round{7, 5, 5}, Round{25, 10, 20}, Round{35, 10, 40}, Round{-25, 10, -20}, Round{13, 0, 0}})
        EXPECT_EQ(MathHelpers::RoundOff(r.i, r.step), r.expected) << r.i << " by " << r.step;
    // The angle is that of the direction from the first point to the second, in degrees from the x
    // axis. Straight left is 180, and two equal points give 0.
    EXPECT_FLOAT_EQ(MathHelpers::AngleBetweenVector2({0, 0}, {0, -1}), -90);
    EXPECT_FLOAT_EQ(MathHelpers::AngleBetweenVector2({0, 0}, {-1, 0}), 180);
    EXPECT_FLOAT_EQ(MathHelpers::AngleBetweenVector2({0, 0}, {0, 0}), 0);
    EXPECT_FLOAT_EQ(MathHelpers::AngleBetweenVector2({1, 1}, {2, 2}), 45);
    // The values are random, so the half-open range from 0 to 1 is sampled many times.
    for (int i = 0; i < 1000; ++i) {
        const double v = MathHelpers::HorizontalBellCurve();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(MathHelpers, GenerateRandomGivesDifferentNumbersOfTheRangeOrRefuses) {
    for (int i = 0; i < 50; ++i) {
        // Four different numbers out of 0 to 3 must be all of them; sorting takes out the random
        // order.
        auto all = MathHelpers::GenerateRandom(4, 0, 4);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3}));
        auto some = MathHelpers::GenerateRandom(3, 10, 20);
        // A set drops repeats, so a size of 3 means that the numbers all differ.
        EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 3u);
        for (int v : some) EXPECT_TRUE(v >= 10 && v < 20) << v;
    }
    try {
        // The upper bound is exclusive, so 5 to 5 holds no values and three cannot be drawn.
        MathHelpers::GenerateRandom(3, 5, 5);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Range 5 to 5 (0 values), or count 3 is illegal");
    }
    EXPECT_THROW(MathHelpers::GenerateRandom(-1, 0, 5), std::out_of_range);
}

class Distributions : public platform::test::EngineTest {};

TEST_F(Distributions, GetRandomDistributionSpreadsTheSumAndGivesUpOnANumberItCannotFill) {
    for (int i = 0; i < 50; ++i) {
        // With a minimum of 0, parts may be zero, but there are still three and they add up to 10.
        auto zeros = MathHelpers::GetRandomDistribution(10, 3, 0, 10);
        ASSERT_EQ(zeros.size(), 3u);
        EXPECT_EQ(std::accumulate(zeros.begin(), zeros.end(), 0), 10);
        auto spread = MathHelpers::GetRandomDistribution(100, 4, 5, 60);
        ASSERT_EQ(spread.size(), 4u);
        for (int v : spread) EXPECT_TRUE(v >= 5 && v <= 60) << v;
    }
    std::vector<std::string> lines;
    int id = platform::Log::AddListener([&](const platform::LogLine& l) { lines.push_back(l.text); });
    // Three parts of at least 4 need 12, more than the 10 available, so two parts come back and
    // the failure is logged once.
    auto two = MathHelpers::GetRandomDistribution(10, 3, 4, 10);
    platform::Log::RemoveListener(id);
    EXPECT_EQ(two.size(), 2u);
    for (int v : two) EXPECT_GE(v, 4);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Shits broken"), 1);
    EXPECT_TRUE(MathHelpers::GetRandomDistribution(10, 0, 1, 5).empty());

    auto task = MathHelpers::GetRandomDistribution_Task(10, 3, 0, 10);
    // The task is already complete when it is returned, so its result can be read without running
    // frames.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().size(), 3u);
}

TEST(EnumsHelpers, NamesInUnsignedOrderCountsAndFlagListings) {
    EXPECT_EQ(EnumsHelpers::GetEnumValuesAsArray<Options>(),
              (std::vector<std::string>{"None", "Shadows", "Fog", "Grass", "Big"}));
    EXPECT_EQ(EnumsHelpers::GetEnumCount<Options>(), 5);
    EXPECT_EQ(ExtentionMethods::EnumLength(Options::Fog), 5);
    // 1 | 4 is 5, which no single member has; it stands for Shadows and Grass together.
    const auto flags = static_cast<Options>(1 | 4);
    const auto helpers = EnumsHelpers::ConvertToEnumHelper(flags);
    ASSERT_EQ(helpers.size(), 5u);
    // Masking 5 with 0 gives 0, which equals the member's own value, so None passes the test for a
    // held flag.
    EXPECT_TRUE(helpers[0].IsActive) << "a member of value 0 is always held";
    EXPECT_TRUE(helpers[1].IsActive);
    EXPECT_FALSE(helpers[2].IsActive);
    EXPECT_TRUE(helpers[3].IsActive);
    EXPECT_EQ(helpers[1].ToString(), "EnumName = Shadows, EnumValue 1, isActiveFlag True");
    // Unlike the helper list above, this listing leaves out None.
    EXPECT_EQ(EnumsHelpers::GetEnumsString(flags), "All Enums: Shadows\n,Grass\n,");
    EXPECT_EQ(EnumsHelpers::GetEnumsString(Options::Big), "All Enums: Big\n,.");
}

TEST(ExtentionMethods, TextsAndLists) {
    EXPECT_TRUE(ExtentionMethods::HSContains("FROST GIANT", "giant"));
    EXPECT_TRUE(ExtentionMethods::HSContains("ember", ""));
    EXPECT_FALSE(ExtentionMethods::HSContains("ember", "ash"));
    // Without a text the answer is false even when the search term is missing too; only a present
    // text with a missing term throws.
    EXPECT_FALSE(ExtentionMethods::HSContains(std::nullopt, std::nullopt));
    EXPECT_THROW(ExtentionMethods::HSContains("ember", std::nullopt), std::invalid_argument);

    std::vector<int> list{1, 2};
    // With true as the last argument a value already in the list is refused, and the result tells
    // whether it was added.
    EXPECT_FALSE(ExtentionMethods::AddToList(list, 2, true));
    EXPECT_TRUE(ExtentionMethods::AddToList(list, 3, true));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    // RemoveAt returns a shortened copy; the list itself keeps its three elements, as the next
    // line checks.
    EXPECT_EQ(ExtentionMethods::RemoveAt(list, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.size(), 3u);
    // Index 3 equals the size, so it is the first one out of range.
    EXPECT_THROW(ExtentionMethods::RemoveAt(list, 3), std::out_of_range);

    std::vector<int> deck(20);
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<int> shuffled = deck;
    ExtentionMethods::Shuffle(shuffled);
    // With 20 elements, a shuffle that returns the same order by chance is practically ruled out.
    // Sorting afterwards shows that no element was lost or doubled.
    EXPECT_NE(shuffled, deck);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, deck);

    SceneReference scene;
    scene.SetScenePath("Assets/Scenes/Tutorial New.unity");
    SceneReference copy = ExtentionMethods::CloneClassSerialized(scene);
    // The name is the path without folders and extension, and a space inside it stays.
    EXPECT_EQ(copy.SceneName(), "Tutorial New");
    EXPECT_EQ(SceneReference().SceneName(), "");
    EXPECT_EQ(std::string(copy), "Assets/Scenes/Tutorial New.unity");
}

class ChildSearch : public platform::test::EngineTest {};

class Marker : public platform::Component {};

TEST_F(ChildSearch, SearchesLookAtDirectChildrenInOrder) {
    auto root = platform::Object::Create("Tile");
    root->SetTag("Spawn");
    auto a = platform::Object::Create("A", root);
    auto b = platform::Object::Create("B", root);
    auto deep = platform::Object::Create("Deep", b);
    // Deep carries the same tag and a Marker but is a grandchild, so it shows which searches go
    // below the direct children.
    deep->SetTag("Spawn");
    deep->Add<Marker>();
    b->SetTag("Spawn");
    a->Add<Marker>();
    // Deep is missing here, since plain child lists cover one level.
    EXPECT_EQ(ExtentionMethods::GetAllChildren(*root), (std::vector<platform::Ref<platform::Object>>{a, b}));
    EXPECT_EQ(ExtentionMethods::FindFirstWithTagInChildren(*root, "Spawn"), b);
    EXPECT_FALSE(ExtentionMethods::FindWithTag(*b, "Gate"));
    // The root gets a Marker too, yet the search below returns two and not three: the holder's own
    // component is left out.
    auto holder = root->Add<Marker>();
    auto markers = ExtentionMethods::GetAllChildren<Marker>(*holder);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(&markers[0]->Owner(), &*a);
    // B has no Marker of its own, so the search for that child goes down to Deep.
    EXPECT_EQ(&markers[1]->Owner(), &*deep) << "found below the child";
    // A has no tag, so its Marker drops out and one remains.
    EXPECT_EQ(ExtentionMethods::GetAllChildrenWithTag<Marker>(*holder, "Spawn").size(), 1u);
}

TEST(Conversion, SecondsAndTheDividingMilliseconds) {
    EXPECT_EQ(Conversion::GetTimeFromFloat(90), platform::TimeSpan::FromSeconds(90));
    // Rounds to whole milliseconds with halves away from zero: 1000.5 becomes 1001 and -1000.5
    // becomes -1001.
    EXPECT_EQ(Conversion::GetTimeFromDouble(1.0005), platform::TimeSpan::FromMilliseconds(1001));
    EXPECT_EQ(Conversion::GetTimeFromDouble(-1.0005), platform::TimeSpan::FromMilliseconds(-1001));
    // The argument is divided by 1000 and ties go to the even number: 2.5 gives 2, 3.5 gives 4,
    // and 1.6 simply rounds to 2.
    EXPECT_EQ(Conversion::GetMilliSeconds(2500), 2);
    EXPECT_EQ(Conversion::GetMilliSeconds(3500), 4);
    EXPECT_EQ(Conversion::GetMilliSeconds(1600), 2);
    int x = 1, y = 2;
    Utils::Swap(x, y);
    // After the swap x is 2 and y is 1, so one number, 21, checks both.
    EXPECT_EQ(x * 10 + y, 21);
}

}  // namespace
}  // namespace game
