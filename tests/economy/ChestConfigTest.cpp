// The chest table: its reading after the profile and the lookups by kind and by position.

#include <gtest/gtest.h>

#include "economy/chests/ChestConfig.h"
#include "foundation/TuningFixture.h"
#include "platform/scene/Object.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using platform::Object;

// A row with just the two fields the lookups are told apart by; the others keep their defaults.
ChestData Row(ChestTypes kind, int minGold) {
    ChestData row;
    row.ChestType = kind;
    row.MinGold = minGold;
    return row;
}

class ChestTable : public test::TuningFixture {
protected:
    // The flag is static and outlives a test, so it is cleared on the way in and on the way out.
    ChestTable() { ProfileManager::loadingPlayerProfile = false; }
    ~ChestTable() override { ProfileManager::loadingPlayerProfile = false; }
};

TEST_F(ChestTable, LooksUpTheFirstRowOfAKindAndTheRepeatedTutorialChestPastTheFirstStage) {
    auto config = Object::Create("Chests")->Add<ChestConfig>();
    // GreatChest stands at positions 0 and 3 with different gold, so a lookup by kind must give 10
    // and one by position 3 must give 40.
    config->ChestsConfig = {Row(ChestTypes::GreatChest, 10), Row(ChestTypes::TutorialChest2, 20),
                            Row(ChestTypes::TutorialChest2Repeated, 30), Row(ChestTypes::GreatChest, 40)};
    // Stage 1 alone reads the TutorialChest2 row. Stage 2 gives the repeated row with 30, and so
    // does stage 0, so the choice is "is it 1" and not "is it above 1". Asking for the repeated
    // kind directly ignores the stage.
    struct Case {
        ChestTypes kind;
        int stage;
        int minGold;
    } cases[] = {
        {ChestTypes::GreatChest, 1, 10},
        {ChestTypes::TutorialChest2, 1, 20},
        {ChestTypes::TutorialChest2, 2, 30},
        {ChestTypes::TutorialChest2, 0, 30},
        {ChestTypes::TutorialChest2Repeated, 1, 30},
        {ChestTypes::EpicChest, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(config->GetChestData(c.kind, c.stage).MinGold, c.minGold)
            << platform::json::EnumName(c.kind) << " at stage " << c.stage;
    const ChestData missing = config->GetChestData(ChestTypes::EpicChest, 1);
    EXPECT_EQ(missing.ChestType, ChestTypes::CommonChest) << "a missing row reads as an all-zero common chest";
    EXPECT_FALSE(missing.DropTableOds.has_value());

    EXPECT_EQ(config->GetChestData(3).MinGold, 40) << "by position, not by kind";
    // Four rows make 0 to 3 the valid positions. Outside them the lookup throws, unlike the lookup
    // by kind, which answers a missing row with defaults.
    EXPECT_THROW(config->GetChestData(4), std::out_of_range);
    EXPECT_THROW(config->GetChestData(-1), std::out_of_range);

    ChestData copy = config->GetChestData(ChestTypes::GreatChest, 1);
    copy.MinGold = 99;
    EXPECT_EQ(config->ChestsConfig[0].MinGold, 10) << "rows are handed out as copies";
}

TEST_F(ChestTable, TheStoredCampaignStageDecidesTheSecondTutorialChest) {
    auto config = Object::Create("Chests")->Add<ChestConfig>();
    config->ChestsConfig = {Row(ChestTypes::TutorialChest2, 20), Row(ChestTypes::TutorialChest2Repeated, 30)};
    // Without a stage argument the lookup takes the stage from the stored data, so it cannot
    // answer until PlayerPersistence is set.
    EXPECT_THROW(config->GetChestData(ChestTypes::TutorialChest2), std::logic_error) << "no stored-data service yet";
    auto persistence = std::make_shared<PlayFabPlayerPersistence>();
    ProfileManager::PlayerPersistence = persistence;
    persistence->CampaignStage().Set(1, true);
    EXPECT_EQ(config->GetChestData(ChestTypes::TutorialChest2).MinGold, 20);
    persistence->CampaignStage().Set(3, true);
    EXPECT_EQ(config->GetChestData(ChestTypes::TutorialChest2).MinGold, 30);
    // PlayerPersistence is static too, and left in place it would reach the tests that follow.
    ProfileManager::PlayerPersistence.reset();
}

TEST_F(ChestTable, ReadsAfterTheProfileAndAMissingKeyStillFinishesWithAnEmptyTable) {
    Put("ChestConfig",
        R"([{"ChestType": "RareChest", "MinGold": 5, "DropTableOds": [{"Table": "Rare", "Weight": 3}]}])");
    Activate();
    auto config = Object::Create("Chests")->Add<ChestConfig>();
    platform::test::Frame(60);
    // Sixty frames with the tuning at hand change nothing: the table waits for the profile flag.
    EXPECT_FALSE(config->ChestConfigLoaded);
    // Despite its name, the flag lets the table read when it is true; false holds it back.
    ProfileManager::loadingPlayerProfile = true;
    platform::test::Frame(2);
    ASSERT_TRUE(config->ChestConfigLoaded);
    ASSERT_EQ(config->ChestsConfig.size(), 1u);
    EXPECT_EQ(config->GetChestData(ChestTypes::RareChest, 1).DropTableOds->at(0).Table, DropTableTiers::Rare);
    // The object has moved to the kept scene.
    EXPECT_EQ(&config->Owner().GetScene(), &platform::SceneManager::Kept());
}

TEST_F(ChestTable, AMissingKeyGivesAnEmptyTableThatIsStillLoaded) {
    Activate();
    ProfileManager::loadingPlayerProfile = true;
    auto config = Object::Create("Chests")->Add<ChestConfig>();
    platform::test::Frame(30);
    // The loaded flag says that reading is over, not that there are rows. Code that waits for it
    // must still cope with an empty table, where a lookup by kind gives zeros.
    EXPECT_TRUE(config->ChestConfigLoaded);
    EXPECT_TRUE(config->ChestsConfig.empty());
    EXPECT_EQ(config->GetChestData(ChestTypes::ArtifactChest, 1).MaxGold, 0);
}

}  // namespace
}  // namespace game
