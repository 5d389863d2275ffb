// The general tuning table: its load after the profile, its lookups, and the stand-in record that ships.

#include <cmath>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "TuningFixture.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "levelruns/LevelManager.h"
#include "platform/json/Json.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

// Checks the general tuning table both as a running component and as the record in the content
// folder. In the fixture tests the config waits for the profile flag, then fills
// MiscellaneousData, which the lookups read; frames must be stepped for this to happen. The last
// test starts no services: it reads the JSON with ReadFile, which gives empty text for an
// unreadable file, and checks that the keys other code asks for are there.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kContent = std::string(BRINDLECOVE_CONTENT_DIR) + "/data";

class MiscellaneousConfigs : public test::TuningFixture {};

TEST_F(MiscellaneousConfigs, LoadsOnceTheProfileIsLoadedAndOffersItsLookups) {
    // The gaps and repeats are deliberate: level 2 is missing, level 4 has a chance that must be
    // ignored, and tier 2 has two dissolve rows.
    Put("MiscellaneousConfig", R"({
      "BaseHealthDropChancePerLevel": {"1": 0.3, "3": 0.2, "4": 0.9},
      "BaseHealthDropChanceGeneral": 0.1,
      "MaxLevelPerTier": {"0": 10, "1": 15},
      "WeaponDamageIncreasePerTier": {"2": 2.5},
      "ArmourHealthIncreasePerTier": {"2": 12},
      "EvolutionPerTier": {"0": 0, "1": 2},
      "MissionSkipGemCostList": {"5": 30},
      "DissolveRewardsList": [{"Tier": 2, "GoldAmount": 250}, {"Tier": 2, "GoldAmount": 999}],
      "Tips": ["TIP_ENERGY"]
    })");
    Activate();
    auto config = platform::Object::Create("MiscellaneousConfig")->Add<MiscellaneousConfig>();
    // Thirty frames without a load show that the config is held back by the profile flag and not
    // just by time; once the flag is set, a single frame is enough.
    platform::test::Frame(30);
    EXPECT_FALSE(config->MiscellaneousConfigLoaded);
    EXPECT_EQ(config->EvolutionPerTierDictionary(), nullptr);
    ProfileManager::loadingPlayerProfile = true;
    platform::test::Frame();
    ASSERT_TRUE(config->MiscellaneousConfigLoaded);
    EXPECT_EQ(MiscellaneousConfig::Instance(), config);
    bool logged = false;
    // The line starts with a time and a caller, so only its end can be compared.
    for (const auto& line : lines) logged |= line.text.ends_with(" - <color=cyan>MiscellaneousConfig Loaded</color>");
    EXPECT_TRUE(logged);

    // The health drop chance takes no argument and reads the active level from this manager, so
    // one must exist before the lookup is called.
    auto level = platform::Object::Create("LevelManager")->Add<LevelManager>();
    const auto chanceOn = [&](int activeLevel) {
        level->ActiveLevel = activeLevel;
        return config->BaseHealthDropChance();
    };
    EXPECT_FLOAT_EQ(chanceOn(3), 0.2f);
    EXPECT_FLOAT_EQ(chanceOn(4), 0.1f) << "above 3 the general chance, whatever the map holds";
    // Up to level 3 the map is read with no fallback, so a level missing from it throws instead of
    // using the general chance.
    EXPECT_THROW(chanceOn(2), std::out_of_range);
    EXPECT_FLOAT_EQ(config->MaxLevelPerTier(1), 15);
    EXPECT_FLOAT_EQ(config->GetWeaponDamageIncreasePerTier(2), 2.5f);
    EXPECT_FLOAT_EQ(config->GetArmourHealthIncreasePerTier(2), 12);
    // The message is caught and compared because it names the table and the key; a call that
    // returns normally is marked as a failure.
    try {
        config->MaxLevelPerTier(6);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "MiscellaneousConfig: MaxLevelPerTier has no entry 6");
    }
    ASSERT_NE(config->EvolutionPerTierDictionary(), nullptr);
    EXPECT_EQ(config->EvolutionPerTierDictionary()->at(1), 2);

    EXPECT_EQ(config->GetMissionSkipGemCost(5), 30);
    // A missing cost is not an error like the lookups above: it gives 10 and leaves a line in the
    // log.
    EXPECT_EQ(config->GetMissionSkipGemCost(6), 10);
    EXPECT_TRUE(Logged("Key Not Found for Level 6"));
    EXPECT_EQ(config->GetDissolveRewards(2).GoldAmount, 250) << "the first entry of the tier";
    EXPECT_EQ(config->GetDissolveRewards(3), DissolveRewards{});
    // With one tip in the list, every random pick must land on it, so a pick past the end would
    // show. An absent list and an empty one both give no tip.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(config->GetRandomTip(), "TIP_ENERGY");
    config->MiscellaneousData.Tips.reset();
    EXPECT_FALSE(config->GetRandomTip());
    config->MiscellaneousData.Tips.emplace();
    EXPECT_FALSE(config->GetRandomTip());
}

TEST_F(MiscellaneousConfigs, AMissingKeyGivesTheAllZeroRecordAndStillLoads) {
    Activate();
    // Here the flag is set before the config exists, the reverse of the test above, and nothing
    // has been put under its key.
    ProfileManager::loadingPlayerProfile = true;
    auto config = platform::Object::Create("MiscellaneousConfig")->Add<MiscellaneousConfig>();
    platform::test::Frame(25);
    ASSERT_TRUE(config->MiscellaneousConfigLoaded);
    const auto& data = config->MiscellaneousData;
    EXPECT_FALSE(data.TestingPlayFabIDs);
    EXPECT_FALSE(data.Tips);
    EXPECT_TRUE(data.MaxLevelPerTier.empty());
    EXPECT_EQ(data.TalentResetGemCost, 0);
    EXPECT_FALSE(data.ServerUnderMaintenance);
    // The table is loaded but its evolution map is empty, and that gives null just as an unloaded
    // table does.
    EXPECT_EQ(config->EvolutionPerTierDictionary(), nullptr);
}

TEST(StandInMiscellaneousConfig, SuppliesWhatStartUpAndTheTablesRelyOn) {
    const std::string text = ReadFile(kContent + "/tuning/MiscellaneousConfig.json");
    ASSERT_FALSE(text.empty());
    const auto data = platform::json::FromTuning<MiscellaneousConfigData>(text, "MiscellaneousConfig");

    // Every member of the file is a field of the record.
    const platform::json::Value file = platform::json::Parse(text, "MiscellaneousConfig");
    // Writing the record back out lists every field it knows, so a misspelt name in the file shows
    // up as a member with no match.
    const platform::json::Value known = platform::json::ToValue(data, platform::json::Form::Tuning);
    for (const auto& [name, value] : file.Members()) EXPECT_NE(known.Find(name), nullptr) << "unknown member " << name;

    ASSERT_TRUE(data.TestingPlayFabIDs) << "the tester check needs the list, even empty";
    const auto& version = data.ApplicationVersion;
    const auto dot = version.find('.');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // "1.2" passes. "1.2.3" fails because the part after the first point is "2.3", and "1." fails
    // because that part is empty.
    EXPECT_TRUE(dot != std::string::npos && digits(std::string_view(version).substr(0, dot)) &&
                digits(std::string_view(version).substr(dot + 1)))
        << "a one-point decimal: " << version;
    // These are the levels whose chance is read from the map, where a gap would throw.
    for (int level = 1; level <= 3; ++level) EXPECT_TRUE(data.BaseHealthDropChancePerLevel.contains(level)) << level;
    for (int tier = 0; tier <= 6; ++tier) {
        ASSERT_TRUE(data.MaxLevelPerTier.contains(tier)) << tier;
        // The values are stored as floats, so 10 passes and 10.5 does not.
        EXPECT_EQ(data.MaxLevelPerTier.at(tier), std::floor(data.MaxLevelPerTier.at(tier))) << tier;
        EXPECT_TRUE(data.WeaponDamageIncreasePerTier.contains(tier)) << tier;
        EXPECT_TRUE(data.ArmourHealthIncreasePerTier.contains(tier)) << tier;
        EXPECT_TRUE(data.EvolutionPerTier.contains(tier)) << tier;
        bool dissolves = false;
        // An absent list counts as having no rows, so every tier is reported instead of an empty
        // optional being read.
        for (const auto& row : data.DissolveRewardsList.value_or(std::vector<DissolveRewards>{}))
            dissolves |= row.Tier == tier;
        EXPECT_TRUE(dissolves) << "dissolve row for tier " << tier;
    }
    // The ranges differ on purpose: character upgrades need tiers 1 to 6, prestige stops at 5, and
    // the talent costs and dividers begin at 2.
    for (int tier = 1; tier <= 6; ++tier) EXPECT_TRUE(data.ExpPerLevelUpgradeCharacter.contains(tier)) << tier;
    for (int tier = 1; tier <= 5; ++tier) EXPECT_TRUE(data.ExpPerPrestige.contains(tier)) << tier;
    for (int tier = 2; tier <= 6; ++tier) {
        EXPECT_TRUE(data.TierPointCostTalents.contains(tier)) << tier;
        EXPECT_TRUE(data.TalentTierDividerText.contains(tier)) << tier;
    }
    for (int tier = 1; tier <= 5; ++tier) {
        EXPECT_TRUE(data.xpos.contains(tier)) << tier;
        EXPECT_TRUE(data.xPosDeviation.contains(tier)) << tier;
    }
    EXPECT_GT(data.MaxDailyReviveAds, 0);

    const platform::json::Value terms = platform::json::Parse(ReadFile(kContent + "/terms/en.json"), "en");
    ASSERT_TRUE(data.Tips && !data.Tips->empty());
    // Tips are keys into the terms and not text to show, so each one must have an entry in the
    // English file.
    for (const std::string& tip : *data.Tips) EXPECT_NE(terms.Find(tip), nullptr) << "no term for " << tip;
}

}  // namespace
}  // namespace game
