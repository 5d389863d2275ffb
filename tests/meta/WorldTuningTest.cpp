// The stand-in tuning of the world's tables loads through the real mapper and holds together; the check itself
// catches each kind of fault on a small change to the real files.

#include <gtest/gtest.h>

#include "WorldTuningCheck.h"

namespace game {
namespace {

const std::filesystem::path kData = std::filesystem::path(BRINDLECOVE_CONTENT_DIR) / "data";

// Reads the tables from disk again on each call and hands the caller a map of its own, keyed by
// file name without the extension. The fault cases rely on this: they overwrite one entry, and the
// next call starts from the files again.
test::Texts StandInTuning() {
    test::Texts texts;
    // The two lists are walked through pointers, so neither is copied. Taking the address compiles
    // only while both functions return references to the same type.
    for (const auto* keys : {&test::WorldTuningKeys(), &test::ReferencedTuningKeys()})
        for (const std::string& key : *keys) texts[key] = test::ReadFile(kData / "tuning" / (key + ".json"));
    return texts;
}

std::string StandInTerms() {
    return test::ReadFile(kData / "terms" / "en.json");
}

// Ends each problem with a newline, so a search for a piece without one can match only inside a
// single problem and never across two. No problems give an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

TEST(WorldTuning, TheStandInTablesLoadAndHoldTogether) {
    test::WorldTuningCheck check(StandInTuning(), StandInTerms());
    EXPECT_TRUE(check.problems.empty()) << Joined(check.problems);
}

// Applies a merge patch at a JSON pointer of one key's document.
std::string Patched(const std::string& text, const std::string& pointer, const std::string& patch) {
    platform::json::Value document = platform::json::Parse(text);
    // This points into document, so the edits below change what is written out at the end. An
    // empty pointer selects the whole document, which the EnergyConfigData case uses to drop a
    // top-level member.
    platform::json::Value* at = document.At(pointer);
    EXPECT_NE(at, nullptr) << pointer;
    // The expectation above records a failure but lets the function run on, and GoogleTest's
    // ASSERT macros cannot be used in a function that returns a value. This return keeps the loop
    // from using a null pointer.
    if (!at) return text;
    const platform::json::Value changes = platform::json::Parse(patch);
    // Only the patch's own members are followed. A nested object or list is set whole, so a case
    // that changes one member deep down has to point at the object that holds it, as the
    // ChestWeights case does.
    for (const auto& [name, value] : changes.Members()) {
        if (value.IsNull())
            at->Remove(name);
        else
            at->Set(name, value);
    }
    return platform::json::Write(document, true);
}

TEST(WorldTuning, EachKindOfFaultIsNamed) {
    struct Case {
        const char* key;
        // Row numbers count from zero and follow the order of the files, so /1/DropTableOds/0 is
        // the first entry of the second chest, which the message calls GreatChest. Reordering rows
        // in the data breaks the cases that point at them.
        const char* pointer;
        const char* patch;
        const char* expected;  // a piece of the problem line
    };
    // Several cases make a fault by taking something away. Renumbering level row 1 to 12 leaves a
    // gap reported as no level 2, and renaming the challenge in row 0 to Kill_10_Ogres is reported
    // as the missing Kill_10_Goblins.
    const Case cases[] = {
        {"ChestConfig", "/0", R"({"MinGod": 5})", "ChestConfig[0].MinGod: no field ChestData takes this member"},
        {"LevelConfig", "/0/LevelStagesData/1/ArenaDatas/0", R"({"presetProps": []})",
         "ArenaDatas[0].presetProps: no field ArenaData takes this member"},
        {"ChestConfig", "/1/DropTableOds/0", R"({"Table": 9})", "ChestConfig.GreatChest: no drop table 9"},
        {"LevelConfig", "/2/LevelStagesData/1/NormalEnemyDropTable/0", R"({"Table": 12})",
         "12 is no member of DropTableTiers"},
        {"LevelConfig", "/0/LevelStagesData/1", R"({"LevelBiome": 10})",
         "LevelBiome: 10 is no member of LevelIslandImageTypes"},
        {"LevelConfig", "/0/LevelStagesData/1", R"({"LevelBiome": 0})",
         "LevelBiome: 0 is no member of LevelIslandImageTypes"},
        {"LevelConfig", "/0/LevelStagesData/1/ChestWeights", R"({"UnnamedChest2": 5})", "no chest row UnnamedChest2"},
        {"LevelConfig", "/0/LevelStagesData/1/ArenaDatas/0", R"({"ArenaEnemies": [60]})",
         "60 is no member of EnemyTypes"},
        {"LevelConfig", "/0", R"({"LevelName": "LEVEL_NOWHERE"})", "missing term LEVEL_NOWHERE"},
        {"LevelConfig", "/0/LevelStagesData/1/ArenaDatas/4", R"({"EnemiesArena": [[{"EnemyType": "Wolf"}]]})",
         "ArenaDatas[4]: a boss arena holds no boss"},
        {"LevelConfig", "/0/LevelStagesData/1/ArenaDatas/0", R"({"EnemiesArena": []})",
         "exactly one of ArenaEnemies and EnemiesArena"},
        {"LevelConfig", "/1", R"({"LevelNumber": 12})", "LevelConfig: no level 2"},
        {"DropTableConfig", "/0/ItemList/0", R"({"Item": "None"})", "DropTableConfig: no item 80"},
        {"PurchaseConfig", "/0", R"({"CharacterType": "Warrior"})", "0 rows for the hero Bruiser"},
        {"PurchaseConfig", "/4", R"({"productName": "gold9"})", "product name gold9 is no StoreGoldTypes"},
        {"ChallengeConfig", "/0", R"({"ChallengeID": "Kill_10_Ogres"})", "ChallengeConfig: no Kill_10_Goblins"},
        {"ChallengeConfig", "/0/Rewards", R"({"ChestToTrigger": "UnnamedChest1"})", "no chest row UnnamedChest1"},
        {"EventsConfig", "/0/arenaMilestones/3/Rewards", R"({"ChestToTrigger": "RareChest"})",
         "EventsConfig.0: a chest that its claim never opens"},
        {"DailyChallengeConfig", "/0/Rewards", R"({"GoldAmount": 150})",
         "DailyChallengeConfig.Daily_Kill_15_Wolves.Rewards: the row shows one of coins, gems and items"},
        {"MissionsDataConfig", "/1/MissionInfo", R"({"Title": "Scout the Old Mill"})", "title used twice"},
        {"LevelConfig", "/0/LevelStagesData/1/ArenaDatas/0", R"({"MaxDuplicateEnemyTypes": 1})",
         "its kinds and duplicate cap cannot field 4"},
        {"LevelConfig", "/0/LevelStagesData/1/ArenaDatas/0", R"({"PointTotal": 20})", "the budget cannot field 4"},
        {"LevelConfig", "/0/LevelStagesData/1/ArenaDatas/0", R"({"MinIndividualPointValue": 5})",
         "the lowest point value is below the cheapest kind"},
        {"LevelConfig", "/0/LevelStagesData/1/ArenaDatas/0", R"({"presetPrefab": []})",
         "presetPrefab stops every spawn"},
        {"LevelConfig", "/0/LevelStagesData/1/ArenaDatas/4", R"({"ArenaNumber": 0})",
         "the first arena is no boss arena"},
        {"ChestConfig", "/2", R"({"HealthDropAmount": 8})", "at most 7 health pick-ups"},
        {"DropTableConfig", "/3/ItemList/1", R"({"Weight": 1})", "weights below 2"},
        {"MissionsDataConfig", "/3/MissionInfo", R"({"MissionID": 0})", "no mission kind"},
        {"UserExpDataConfig", "/3", R"({"Level": 5})", "UserExpDataConfig[3]: levels run 1, 2, 3"},
        {"UserExpDataConfig", "/2", R"({"ExpRequired": 100})", "UserExpDataConfig[2]: experience rises"},
        {"PurchaseConfig", "/2", R"({"productName": "hero_monk_2"})",
         "the hero row of Monk sells com.halvorstone.brindlecove.hero_monk_2"},
        {"EnergyConfigData", "", R"({"START_ENERGY": null})", "EnergyConfigData: no START_ENERGY"},
        {"ShortLevelConfig", "/0/LevelStagesData/1", R"({"SceneName": 3})", "expected a text"},
        {"DailyGenerationVariablesConfig", "/DailyConfigData/2", R"({"BiomType": "Forest"})",
         "DailyConfigData[2]: the key is used twice"},
        {"DailyGenerationVariablesConfig", "/DailyConfigData/3", R"({"DailyRewardGroupsBoss": []})",
         "progress 4: no DailyRewardGroupsBoss"},
        {"DailyGenerationVariablesConfig", "/DailyConfigData/0", R"({"BossEnemies": [{"Enemies": ["Wolf"]}]})",
         "BossEnemies: a boss wave without a boss"},
        {"DailyGenerationVariablesConfig", "/DailyConfigData/1", R"({"EliteEnemies": []})", "biome 2: no EliteEnemies"},
        {"DailyGenerationVariablesConfig", "/DailyConfigData/0/AllBiomEnemies", R"({"Enemies": [60]})",
         "60 is no member of EnemyTypes"},
        {"FuseMatDropTableConfig", "/2/ItemList/0", R"({"Item": "None"})",
         "FuseMatDropTableConfig: table 3: no item 80"},
        {"FuseMatDropTableConfig", "/4", R"({"TableTier": "Great"})", "FuseMatDropTableConfig: no table 5"},
    };
    for (const Case& c : cases) {
        test::Texts texts = StandInTuning();
        texts[c.key] = Patched(texts[c.key], c.pointer, c.patch);
        // The terms stay as they are on disk, so LEVEL_NOWHERE is missing because the patched
        // table now asks for it.
        test::WorldTuningCheck check(texts, StandInTerms());
        // One change may upset several rules, so the case asks only that its own piece occurs
        // somewhere in the list. The match is exact, so rewording a message in the check needs the
        // same change here.
        EXPECT_NE(Joined(check.problems).find(c.expected), std::string::npos)
            << c.key << c.pointer << " " << c.patch << " gave:\n"
            << Joined(check.problems);
    }
}

}  // namespace
}  // namespace game
