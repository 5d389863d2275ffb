/*
 * Exercises the JSON layer along its two typed routes, FromTuning with ToTuning and FromStored
 * with ToStored, and then through the untyped Value tree. The enums and structs at the top are
 * registered with the JSON macros and act as shared fixtures, with Tuning gathering scalars,
 * lists, maps, an optional list and a date. Tuning text is indented, names its enum values and
 * keeps an absent list apart from an empty one; stored text is compact, writes enum values as
 * numbers and has no absent lists. ErrorOf turns a failed read into its message, so the error
 * tests can compare the root name, path and reason.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/json/Json.h"

namespace platform::json {
namespace {

// 105 members with sparse values, two of which differ only in case.
enum class EnemyTypes {
    // No member has the value 8, so the tests below use 8 as an enum number that has no name.
    Bear = 0,
    Wolf = 7,
    StoneGolem = 34,
    Stonegolem = 51,
    // The tuning test reaches this member through the map key "52", which shows that a number in
    // quotes also works as an enum key.
    none = 52,
    // From here each value is 100 plus three times the number in the name, so Kind99 is 100 + 3 *
    // 99 = 397, the last value the enum test expects.
    Kind0 = 100,
    Kind1 = 103,
    Kind2 = 106,
    Kind3 = 109,
    Kind4 = 112,
    Kind5 = 115,
    Kind6 = 118,
    Kind7 = 121,
    Kind8 = 124,
    Kind9 = 127,
    Kind10 = 130,
    Kind11 = 133,
    Kind12 = 136,
    Kind13 = 139,
    Kind14 = 142,
    Kind15 = 145,
    Kind16 = 148,
    Kind17 = 151,
    Kind18 = 154,
    Kind19 = 157,
    Kind20 = 160,
    Kind21 = 163,
    Kind22 = 166,
    Kind23 = 169,
    Kind24 = 172,
    Kind25 = 175,
    Kind26 = 178,
    Kind27 = 181,
    Kind28 = 184,
    Kind29 = 187,
    Kind30 = 190,
    Kind31 = 193,
    Kind32 = 196,
    Kind33 = 199,
    Kind34 = 202,
    Kind35 = 205,
    Kind36 = 208,
    Kind37 = 211,
    Kind38 = 214,
    Kind39 = 217,
    Kind40 = 220,
    Kind41 = 223,
    Kind42 = 226,
    Kind43 = 229,
    Kind44 = 232,
    Kind45 = 235,
    Kind46 = 238,
    Kind47 = 241,
    Kind48 = 244,
    Kind49 = 247,
    Kind50 = 250,
    Kind51 = 253,
    Kind52 = 256,
    Kind53 = 259,
    Kind54 = 262,
    Kind55 = 265,
    Kind56 = 268,
    Kind57 = 271,
    Kind58 = 274,
    Kind59 = 277,
    Kind60 = 280,
    Kind61 = 283,
    Kind62 = 286,
    Kind63 = 289,
    Kind64 = 292,
    Kind65 = 295,
    Kind66 = 298,
    Kind67 = 301,
    Kind68 = 304,
    Kind69 = 307,
    Kind70 = 310,
    Kind71 = 313,
    Kind72 = 316,
    Kind73 = 319,
    Kind74 = 322,
    Kind75 = 325,
    Kind76 = 328,
    Kind77 = 331,
    Kind78 = 334,
    Kind79 = 337,
    Kind80 = 340,
    Kind81 = 343,
    Kind82 = 346,
    Kind83 = 349,
    Kind84 = 352,
    Kind85 = 355,
    Kind86 = 358,
    Kind87 = 361,
    Kind88 = 364,
    Kind89 = 367,
    Kind90 = 370,
    Kind91 = 373,
    Kind92 = 376,
    Kind93 = 379,
    Kind94 = 382,
    Kind95 = 385,
    Kind96 = 388,
    Kind97 = 391,
    Kind98 = 394,
    Kind99 = 397
};
// The macro knows only the names passed to it, so a member added to the enum has to be added here
// too. The enum test then needs a new count in place of 105, which is the five irregular members
// plus Kind0 to Kind99.
JSON_ENUM(EnemyTypes, Bear, Wolf, StoneGolem, Stonegolem, none, Kind0, Kind1, Kind2, Kind3, Kind4, Kind5, Kind6, Kind7,
          Kind8, Kind9, Kind10, Kind11, Kind12, Kind13, Kind14, Kind15, Kind16, Kind17, Kind18, Kind19, Kind20, Kind21,
          Kind22, Kind23, Kind24, Kind25, Kind26, Kind27, Kind28, Kind29, Kind30, Kind31, Kind32, Kind33, Kind34,
          Kind35, Kind36, Kind37, Kind38, Kind39, Kind40, Kind41, Kind42, Kind43, Kind44, Kind45, Kind46, Kind47,
          Kind48, Kind49, Kind50, Kind51, Kind52, Kind53, Kind54, Kind55, Kind56, Kind57, Kind58, Kind59, Kind60,
          Kind61, Kind62, Kind63, Kind64, Kind65, Kind66, Kind67, Kind68, Kind69, Kind70, Kind71, Kind72, Kind73,
          Kind74, Kind75, Kind76, Kind77, Kind78, Kind79, Kind80, Kind81, Kind82, Kind83, Kind84, Kind85, Kind86,
          Kind87, Kind88, Kind89, Kind90, Kind91, Kind92, Kind93, Kind94, Kind95, Kind96, Kind97, Kind98, Kind99);

// The underlying type is a single byte, which would print as a character if it were written
// naively. The stored test expects Rare as the number 5.
enum class Rarity : std::uint8_t { Common = 1, Rare = 5 };
JSON_ENUM(Rarity, Common, Rare);

struct ItemBase {
    std::string id;
    Rarity rarity = Rarity::Common;
    JSON_FIELDS(ItemBase, id, rarity);
};

struct PlayerItem : ItemBase {
    int m_Level = 1;
    // 1.5 has an exact binary form, so the stored text can be compared with a plain 1.5.
    float power = 1.5f;
    // The base's fields go ahead of these, so an item is written as id, rarity, m_Level, power.
    JSON_FIELDS_AFTER(PlayerItem, ItemBase, m_Level, power);
};

struct Challenge {
    int id = 0;
    // A default other than zero shows whether a read leaves a missing key alone: {"id":4} must
    // give target 9, where a zeroed member would give 0.
    int target = 9;
    bool claimed = false;
    JSON_FIELDS(Challenge, id, target, claimed);
};

struct Tuning {
    int _health = 100;
    // An entry may be null. A null in the list stays in place as an empty pointer, so the entries
    // after it keep their index.
    std::vector<std::shared_ptr<PlayerItem>> items;
    // Tells "no list" from "an empty list". Without a value it is written as null in tuning text
    // but as [] in stored text.
    std::optional<std::vector<int>> bonuses;
    // Entries stay in the order they were inserted or read. Integer keys are quoted in the text,
    // because a JSON object key is always a string.
    OrderedMap<int, std::string> rewards;
    OrderedMap<EnemyTypes, float> weights;
    std::vector<std::vector<int>> grid;
    std::vector<Challenge> challenges;
    EnemyTypes boss = EnemyTypes::Bear;
    DateTime start;
    std::int64_t big = 0;
    double ratio = 0;
    // A pair in parentheses gives the member and its JSON key where the two differ: _health is
    // read and written as "_Health". The other members use their own names.
    JSON_FIELDS(Tuning, (_health, "_Health"), items, bonuses, rewards, weights, grid, challenges, boss, start, big,
                ratio);
};

// Runs the callable and returns the message of the json Error it throws. An exception of another
// type passes through and fails the test, and a read that succeeds gives "no error", which equals
// none of the expected messages.
std::string ErrorOf(auto&& read) {
    try {
        read();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(JsonEnum, NamesBothWaysWithExactCaseFirst) {
    EXPECT_EQ(EnumCount<EnemyTypes>(), 105u);
    EXPECT_EQ(EnumValues<EnemyTypes>().back(), static_cast<EnemyTypes>(100 + 3 * 99));
    EXPECT_EQ(EnumName(EnemyTypes::StoneGolem), "StoneGolem");
    EXPECT_EQ(EnumName(EnemyTypes::Stonegolem), "Stonegolem");
    // 8 falls between Wolf at 7 and StoneGolem at 34. An unnamed value gives an empty name instead
    // of an error, so callers can fall back to the number.
    EXPECT_EQ(EnumName(static_cast<EnemyTypes>(8)), "");
    EXPECT_EQ(EnumFromName<EnemyTypes>("StoneGolem"), EnemyTypes::StoneGolem);
    EXPECT_EQ(EnumFromName<EnemyTypes>("Stonegolem"), EnemyTypes::Stonegolem);
    EXPECT_EQ(EnumFromName<EnemyTypes>("STONEGOLEM"), EnemyTypes::StoneGolem);  // any case: the first listed
    EXPECT_EQ(EnumFromName<EnemyTypes>("kind99"), EnemyTypes::Kind99);
    EXPECT_FALSE(EnumFromName<EnemyTypes>("Dragon"));
    EXPECT_EQ(EnumTypeName<EnemyTypes>(), "EnemyTypes");
}

TEST(JsonTuning, ReadsEveryKindOfMemberAndKeepsDefaults) {
    // The weights keys take different routes: two exact names that differ only in case, the number
    // 52, and "bear" in the wrong case. The value of big is 2^53 + 1, which a double cannot hold,
    // so it comes back intact only if integers do not pass through one.
    const char* text = R"({
        "_Health": 250,
        "unknown": {"deep": [1, 2, 3]},
        "items": [{"id": "sword", "rarity": "Rare", "m_Level": 3}, null, {"id": "axe", "rarity": 5, "power": 0.1}],
        "bonuses": [],
        "rewards": {"10": "gold", "2": "gems", "7": "keys"},
        "weights": {"Stonegolem": 0.5, "StoneGolem": 1, "52": 2, "bear": 3},
        "grid": [[1, 2], [], [3]],
        "challenges": [{"id": 4}],
        "boss": 8,
        "start": "2031-03-07T09:00:00",
        "big": 9007199254740993,
        "ratio": 0.1
    })";
    auto t = FromTuning<Tuning>(text, "Tuning");
    EXPECT_EQ(t._health, 250);
    // An ASSERT, because the lines below index into the list and must not run if it is shorter.
    ASSERT_EQ(t.items.size(), 3u);
    EXPECT_EQ(t.items[0]->id, "sword");
    EXPECT_EQ(t.items[0]->rarity, Rarity::Rare);
    EXPECT_EQ(t.items[0]->m_Level, 3);
    EXPECT_EQ(t.items[0]->power, 1.5f);
    EXPECT_EQ(t.items[1], nullptr);
    // This item gave its rarity as 5 and the first one as "Rare"; both forms lead to the same
    // member.
    EXPECT_EQ(t.items[2]->rarity, Rarity::Rare);
    EXPECT_EQ(t.items[2]->m_Level, 1);
    // Exact equality holds only if the text is rounded to the float nearest to 0.1.
    EXPECT_EQ(t.items[2]->power, 0.1f);
    ASSERT_TRUE(t.bonuses);
    // An empty list in the text makes the optional present but empty, unlike the missing key in
    // the check at the end of this test.
    EXPECT_TRUE(t.bonuses->empty());
    std::vector<int> keys;
    for (const auto& [key, value] : t.rewards) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{10, 2, 7}));  // document order, not sorted
    EXPECT_EQ(t.rewards.at(2), "gems");
    EXPECT_EQ(t.weights.at(EnemyTypes::Stonegolem), 0.5f);
    EXPECT_EQ(t.weights.at(EnemyTypes::StoneGolem), 1.0f);
    EXPECT_EQ(t.weights.at(EnemyTypes::none), 2.0f);
    EXPECT_EQ(t.weights.at(EnemyTypes::Bear), 3.0f);
    EXPECT_EQ(t.grid, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
    ASSERT_EQ(t.challenges.size(), 1u);
    EXPECT_EQ(t.challenges[0].id, 4);
    EXPECT_EQ(t.challenges[0].target, 9);           // the constructor's default stays
    EXPECT_EQ(t.boss, static_cast<EnemyTypes>(8));  // a number without a name
    EXPECT_EQ(t.start, DateTime(2031, 3, 7, 9, 0, 0));
    // The text carries no zone suffix, so the time is taken as local.
    EXPECT_EQ(t.start.Kind(), DateKind::Local);
    EXPECT_EQ(t.big, 9007199254740993);
    EXPECT_EQ(t.ratio, 0.1);

    // With no keys at all each member keeps its initialiser, and the optional list stays absent.
    auto defaults = FromTuning<Tuning>("{}");
    EXPECT_EQ(defaults._health, 100);
    EXPECT_FALSE(defaults.bonuses);
}

TEST(JsonTuning, WritesIndentedAndRoundTripsAbsentAndEmptyLists) {
    Tuning t;
    t.items.push_back(std::make_shared<PlayerItem>());
    t.items[0]->id = "sword";
    // In float this product lands just above 15, and the writer must print enough digits to bring
    // back the same float. A value shortened to 15 would fail the equality check after the round
    // trip.
    t.items[0]->power = 0.15f * 100;
    t.rewards[30] = "a";
    t.rewards[4] = "b";
    t.weights[EnemyTypes::Stonegolem] = 2;
    // A key without a name is written as its number in quotes, "8", and the read below must turn
    // it back into the same enum value.
    t.weights[static_cast<EnemyTypes>(8)] = 1;
    t.boss = EnemyTypes::StoneGolem;
    std::string text = ToTuning(t);
    // The newline and two spaces pin the indentation of a top-level member, which a search for the
    // key alone would miss.
    EXPECT_NE(text.find("\n  \"_Health\": 100,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"bonuses\": null"), std::string::npos) << text;
    EXPECT_NE(text.find("\"boss\": \"StoneGolem\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"rarity\": \"Common\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"power\": 15.000001"), std::string::npos) << text;  // exact, not cut for display
    // 30 was inserted before 4, so its key must come first; a map sorted by number would reverse
    // them.
    EXPECT_LT(text.find("\"30\""), text.find("\"4\""));
    EXPECT_NE(text.find("\"8\": 1"), std::string::npos) << text;

    Tuning back = FromTuning<Tuning>(text);
    EXPECT_FALSE(back.bonuses);
    EXPECT_EQ(back.items[0]->power, t.items[0]->power);
    EXPECT_EQ(back.rewards, t.rewards);
    EXPECT_EQ(back.weights, t.weights);
    EXPECT_EQ(back.boss, EnemyTypes::StoneGolem);
    // Writing the value just read must give the same text, which also covers members that have no
    // check of their own here.
    EXPECT_EQ(ToTuning(back), text);

    // Makes the list present but empty. It must come back that way, not as the absent list of the
    // first round trip.
    t.bonuses.emplace();
    Tuning empty = FromTuning<Tuning>(ToTuning(t));
    ASSERT_TRUE(empty.bonuses);
    EXPECT_TRUE(empty.bonuses->empty());
}

TEST(JsonStored, CompactDeclaredOrderNumbersAndListsNeverAbsent) {
    PlayerItem item;
    item.id = "axe";
    item.rarity = Rarity::Rare;
    item.m_Level = 4;
    // The whole text is compared, so this pins the order of the fields with the base first, the
    // enum as a number and the lack of spaces.
    EXPECT_EQ(ToStored(item), R"({"id":"axe","rarity":5,"m_Level":4,"power":1.5})");

    Tuning t;
    t.boss = EnemyTypes::Stonegolem;
    std::string stored = ToStored(t);
    EXPECT_NE(stored.find(R"("bonuses":[])"), std::string::npos) << stored;
    // 51 is Stonegolem and 34 is StoneGolem, so the number keeps apart two members whose names
    // differ only in case.
    EXPECT_NE(stored.find(R"("boss":51)"), std::string::npos) << stored;
    EXPECT_EQ(stored.find('\n'), std::string::npos);

    // Holds an unknown key and leaves most members out: the first must be skipped and the others
    // keep their defaults, bonuses excepted.
    auto read = FromStored<Tuning>(R"({"_Health":5,"extra":1,"boss":51,"challenges":[{"id":1}]})");
    EXPECT_EQ(read._health, 5);
    EXPECT_EQ(read.boss, EnemyTypes::Stonegolem);
    ASSERT_TRUE(read.bonuses);  // a missing list reads as empty
    EXPECT_TRUE(read.bonuses->empty());
    EXPECT_EQ(read.challenges[0].target, 9);
    // Stored text must survive a read and a write unchanged. The absent list is no obstacle, since
    // it was already written as [] the first time.
    EXPECT_EQ(ToStored(FromStored<Tuning>(stored)), stored);

    // JSON has no way to write infinity, so the writer puts null and the reader turns that null
    // into NaN. The number is lost, but the rest of the data still loads.
    t.ratio = std::numeric_limits<double>::infinity();
    stored = ToStored(t);
    EXPECT_NE(stored.find(R"("ratio":null)"), std::string::npos) << stored;
    EXPECT_TRUE(std::isnan(FromStored<Tuning>(stored).ratio));  // the profile still loads
}

// A message is built from the root name, the path to the value, and what was expected and found.
// List positions appear in brackets and object or map keys after a dot, as in items[3].m_Level.
TEST(JsonErrors, NameTheKeyAndThePath) {
    struct Case {
        const char* text;
        const char* message;
    };
    // 3000000000 is above the int maximum of 2147483647 and must be refused, not wrapped. The last
    // row fails at the root, where there is no path, so the reason follows the name directly.
    const Case cases[] = {
        {R"({"items":[{},{},{},{"m_Level":"abc"}]})", R"(Tuning: items[3].m_Level: expected a number, got "abc")"},
        {R"({"items":[{"m_Level":1.5}]})", "Tuning: items[0].m_Level: expected a whole number, got 1.5"},
        {R"({"_Health":3000000000})", "Tuning: _Health: number out of range: 3000000000"},
        {R"({"grid":[[1],[2,true]]})", "Tuning: grid[1][1]: expected a number, got true"},
        {R"({"boss":"Dragon"})", R"(Tuning: boss: expected a name of EnemyTypes, got "Dragon")"},
        {R"({"rewards":{"x":"a"}})", R"(Tuning: rewards.x: expected a number, got "x")"},
        {R"({"items":{}})", "Tuning: items: expected a list, got an object"},
        {R"({"challenges":[5]})", "Tuning: challenges[0]: expected an object, got 5"},
        {R"({"start":"tomorrow"})", R"(Tuning: start: expected a date, got "tomorrow")"},
        {R"([1,2])", "Tuning: expected an object, got a list"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { FromTuning<Tuning>(c.text, "Tuning"); }), c.message);
}

TEST(JsonErrors, MalformedTruncatedAndDeepTextFailCleanly) {
    // A parser that recurses once per bracket would exhaust the stack on this text unless it
    // limits its depth.
    const std::string deep(100'000, '[');
    // The brackets balance here, and 300 levels is more than the 200 that the last check of this
    // test accepts.
    const std::string deepClosed = std::string(300, '[') + std::string(300, ']');
    // Covers text cut off after a comma and after a colon, single quotes, empty input, content
    // after the end, a byte that never occurs in UTF-8, and both deep texts.
    for (const std::string& text :
         {std::string(R"({"id": 1,)"), std::string(R"({"id": )"), std::string("{'id': 1}"), std::string(""),
          std::string("[1, 2] 3"), std::string("\"\xff\""), deep, deepClosed}) {
        std::string error = ErrorOf([&] { FromTuning<Tuning>(text, "Key"); });
        // Searching backwards from position 0 can match only at the front, so a result of 0 means
        // the message starts with the name given to FromTuning.
        EXPECT_EQ(error.rfind("Key: ", 0), 0u) << error;
    }
    EXPECT_NE(ErrorOf([&] { Parse(deep); }).find("nested deeper"), std::string::npos);
    // Guards the other side of the depth limit: 200 levels must still parse.
    std::string fine = std::string(200, '[') + std::string(200, ']');
    EXPECT_NO_THROW(Parse(fine));
}

TEST(JsonErrors, ATuningTableHoldsAtMostItsRowLimitAndTheProfileHasNone) {
    // Builds a list of n ones, with a comma before each but the first: 3 gives [1,1,1] and 0 gives
    // [].
    auto list = [](std::size_t n) {
        std::string text = "[";
        for (std::size_t i = 0; i < n; ++i) text += i ? ",1" : "1";
        return text + "]";
    };
    // Uses the loop counter as the key, so the keys are distinct and n is the true number of
    // entries: 2 gives {"0":"x","1":"x"}.
    auto map = [](std::size_t n) {
        std::string text = "{";
        for (std::size_t i = 0; i < n; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":\"x\"";
        return text + "}";
    };
    // Exactly the limit is accepted and one more is refused. The expected messages spell out 10000
    // and 10001, so a change of kMaxTuningRows needs new texts here.
    EXPECT_EQ(FromTuning<std::vector<int>>(list(kMaxTuningRows), "Rows").size(), kMaxTuningRows);
    EXPECT_EQ(ErrorOf([&] { FromTuning<std::vector<int>>(list(kMaxTuningRows + 1), "Rows"); }),
              "Rows: 10001 entries, more than the 10000 that a table may hold");
    // The limit also holds for a list inside an object, and the message gives the full count of
    // 20000, not the point where the limit was passed.
    EXPECT_EQ(ErrorOf([&] { FromTuning<Tuning>("{\"bonuses\":" + list(20'000) + "}", "Tuning"); }),
              "Tuning: bonuses: 20000 entries, more than the 10000 that a table may hold");
    EXPECT_EQ(ErrorOf([&] { FromTuning<Tuning>("{\"rewards\":" + map(kMaxTuningRows + 1) + "}", "Tuning"); }),
              "Tuning: rewards: 10001 entries, more than the 10000 that a table may hold");
    EXPECT_EQ(FromStored<std::vector<int>>(list(20'000)).size(), 20'000u);
}

TEST(JsonValue, PointerMergePatchAndOrder) {
    // The key x~/y holds both characters that a JSON Pointer has to escape: ~ becomes ~0 and /
    // becomes ~1, hence x~0~1y in the paths below.
    Value doc = Parse(R"({"b": 1, "a": {"list": [10, {"x~/y": 2}]}, "c": null})");
    ASSERT_NE(doc.At("/a/list/1/x~0~1y"), nullptr);
    EXPECT_EQ(doc.At("/a/list/1/x~0~1y")->AsInt64(), 2);
    // The empty pointer means the whole document. Comparing addresses shows that At points into
    // the tree and does not copy.
    EXPECT_EQ(doc.At(""), &doc);
    // A list index may not have a leading zero, so 01 finds nothing although entry 1 exists.
    EXPECT_EQ(doc.At("/a/list/01"), nullptr);
    EXPECT_EQ(doc.At("/a/list/2"), nullptr);
    EXPECT_EQ(doc.At("/missing/x"), nullptr);
    EXPECT_EQ(Write(doc), R"({"b":1,"a":{"list":[10,{"x~/y":2}]},"c":null})");

    // The examples of the merge-patch standard, in brief.
    struct Case {
        const char* target;
        const char* patch;
        const char* result;
    };
    // A null in the patch removes a key, an object merges member by member, and anything else
    // replaces the target whole. Patching {"b":"c"} with {"b":"d","c":null} gives {"b":"d"}, since
    // there was no c to remove. A null already in the target stays.
    const Case cases[] = {
        {R"({"a":"b"})", R"({"a":"c"})", R"({"a":"c"})"},
        {R"({"a":"b"})", R"({"b":"c"})", R"({"a":"b","b":"c"})"},
        {R"({"a":"b","b":"c"})", R"({"a":null})", R"({"b":"c"})"},
        {R"({"a":["b"]})", R"({"a":"c"})", R"({"a":"c"})"},
        {R"({"a":{"b":"c"}})", R"({"a":{"b":"d","c":null}})", R"({"a":{"b":"d"}})"},
        {R"(["a","b"])", R"(["c","d"])", R"(["c","d"])"},
        {R"({"a":"foo"})", "null", "null"},
        {R"({"e":null})", R"({"a":1})", R"({"e":null,"a":1})"},
        {R"([1,2])", R"({"a":"b","c":null})", R"({"a":"b"})"},
        {"{}", R"({"a":{"bb":{"ccc":null}}})", R"({"a":{"bb":{}}})"},
    };
    // The result is parsed and written again, so the comparison does not depend on how MergePatch
    // lays out its text.
    for (const Case& c : cases) EXPECT_EQ(Write(Parse(MergePatch(c.target, c.patch))), c.result) << c.patch;

    // The pointer picks one list entry and merges there, leaving entry 0 alone. A plain merge
    // patch could not do this, because it replaces a list as a whole.
    std::string patched = MergePatchAt(R"({"levels":[{"hp":1},{"hp":2}]})", "/levels/1", R"({"hp":5,"boss":true})");
    EXPECT_EQ(Write(Parse(patched)), R"({"levels":[{"hp":1},{"hp":5,"boss":true}]})");
    // The last step of the path may be missing and is then created, but a missing parent, as in
    // the next check, is an error.
    EXPECT_EQ(Write(Parse(MergePatchAt(R"({"a":{}})", "/a/new", "[1]"))), R"({"a":{"new":[1]}})");
    EXPECT_THROW(MergePatchAt(R"({"a":{}})", "/b/c", "1"), Error);
}

}  // namespace platform::json
