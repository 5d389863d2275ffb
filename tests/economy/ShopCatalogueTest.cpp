// The shop catalogue rows, their product ids and hero lookup, and the catalogue's reading.

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "content/economy/StoreListings.h"
#include "economy/shop/IAPService.h"
#include "economy/shop/PurchaseConfig.h"
#include "foundation/TuningFixture.h"
#include "platform/json/Json.h"
#include "platform/scene/Object.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using platform::Object;
using Rows = std::vector<std::shared_ptr<PurchasableItem>>;

// Reads shop rows from JSON text and checks their defaults, product ids and hero lookup, then the
// price rules of the listed packs and the component that loads the catalogue. Rows are held by
// shared pointer, so several checks compare identity and not content. The loading tests turn on a
// static flag of ProfileManager that tells whether the profile is ready, and advance frames to let
// the component run.
TEST(ShopCatalogue, ARowReadsItsKindsAndDefaultsAndNamesItsProduct) {
    const auto rows = platform::json::FromTuning<Rows>(R"([
        {"gemCost": 50, "coinAmount": 1000, "productName": "gold0"},
        {"type": "Gems", "gemAmount": 80, "productName": "gems0", "price": "ignored until the store fills it"},
        {"type": 5, "CharacterType": "Monk", "CharacterTokenPrice": {"CharacterTokenID": "MonkToken", "amountNeededToUnlock": 50}},
        {"type": "SpecialOffer", "productName": "starter_offer", "items": [{"id": "FreeRespawnPotion", "tier": 1, "amount": 2}]},
        {"type": "SpecialOffer", "productName": "Starter_Offer"}
    ])");
    EXPECT_EQ(rows[0]->type, PurchaseType::Coins) << "a row without a kind is a coin pack";
    EXPECT_EQ(rows[0]->CharacterType, CharacterTypes::Brindlecove);
    EXPECT_EQ(rows[0]->chestType, ChestTypes::CommonChest);
    EXPECT_EQ(rows[0]->freeFrom, platform::DateTime::MinValue());
    EXPECT_EQ(rows[1]->ProductId(), "com.halvorstone.brindlecove.gems0");
    // The kind was given as the number 5, so a row may name its kind by text or by number.
    EXPECT_EQ(rows[2]->type, PurchaseType::Character);
    EXPECT_EQ(rows[2]->CharacterTokenPrice.CharacterTokenID, WeaponID::MonkToken);
    EXPECT_EQ(rows[2]->CharacterTokenPrice.amountNeededToUnlock, 50);
    EXPECT_EQ(rows[3]->items.at(0).id, WeaponID::FreeRespawnPotion);
    EXPECT_TRUE(rows[3]->OpensOfferScreen());
    EXPECT_FALSE(rows[4]->OpensOfferScreen()) << "the offer test is case-sensitive";
}

// The lookup compares the hero and ignores the kind of row. Of the two Bruiser rows the one at 250
// gems wins because it stands first, so the order of the table matters.
TEST(ShopCatalogue, AHeroLookupTakesTheFirstRowOfAnyKindWithThatHero) {
    const auto rows = platform::json::FromTuning<Rows>(R"([
        {"type": "Coins"},
        {"type": "Character", "CharacterType": "Bruiser", "gemCost": 250},
        {"type": "Character", "CharacterType": "Bruiser", "gemCost": 999}
    ])");
    EXPECT_EQ(PurchaseConfig::FindCharacterRow(rows, CharacterTypes::Bruiser), rows[1]);
    EXPECT_EQ(PurchaseConfig::FindCharacterRow(rows, CharacterTypes::Brindlecove), rows[0])
        << "a row that leaves its hero out names hero 0";
    EXPECT_EQ(PurchaseConfig::FindCharacterRow(rows, CharacterTypes::Samoan), nullptr);
}

// The stand-in store prices every real-money row of the stand-in catalogue, and a bigger gem pack costs more and
// gives more gems for each dollar.
TEST(ShopCatalogue, TheStandInStorePricesEveryRealMoneyRowAndABiggerGemPackCostsMore) {
    std::ifstream in(std::string(BRINDLECOVE_CONTENT_DIR) + "/data/tuning/PurchaseConfig.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto rows = platform::json::FromTuning<Rows>(text.str());
    // The listings are static and outlive a test, so they are emptied before filling and again
    // after use.
    IAPService::StoreListings.clear();
    content::economy::ListStoreProducts();
    std::vector<std::pair<int, double>> packs;  // gems, dollars
    for (const auto& row : rows) {
        // These three kinds are sold for real money and need a store price; the other kinds are
        // skipped.
        if (row->type != PurchaseType::Gems && row->type != PurchaseType::SpecialOffer &&
            row->type != PurchaseType::Character)
            continue;
        auto listed = IAPService::StoreListings.find(row->ProductId());
        // This has to end the test on failure, because the next line reads through the iterator.
        ASSERT_NE(listed, IAPService::StoreListings.end()) << row->ProductId() << " has no price in the store";
        // std::stod needs the number at the start of the price; a leading currency sign would make
        // it throw.
        if (row->type == PurchaseType::Gems) packs.emplace_back(row->gemAmount, std::stod(listed->second.price));
    }
    IAPService::StoreListings.clear();
    // With fewer than two packs the loop below would compare nothing and pass.
    ASSERT_GE(packs.size(), 2u);
    // Pairs sort by gems first, so each pack is compared with the next smaller one.
    std::sort(packs.begin(), packs.end());
    for (std::size_t i = 1; i < packs.size(); ++i) {
        EXPECT_GT(packs[i].second, packs[i - 1].second) << packs[i].first << " gems";
        // Dividing by a double keeps the fraction. Equal value is allowed here, while the price
        // above must strictly rise: 100 gems for 1.00 and 500 for 5.00 would pass.
        EXPECT_GE(packs[i].first / packs[i].second, packs[i - 1].first / packs[i - 1].second)
            << packs[i].first << " gems give fewer for each dollar than " << packs[i - 1].first;
    }
}

// The flag is static, so it is reset on both sides of each test. Despite its name, true lets the
// catalogue be read and false makes it wait.
class CatalogueReading : public test::TuningFixture {
protected:
    CatalogueReading() { ProfileManager::loadingPlayerProfile = false; }
    ~CatalogueReading() override { ProfileManager::loadingPlayerProfile = false; }
};

TEST_F(CatalogueReading, ReadsAtOnceOnceTheProfileIsLoadedAndEachRunReplacesTheList) {
    Put("PurchaseConfig", R"([{"type": "Gems", "productName": "gems1"}, {"type": "Energy", "energyAmount": 10}])");
    Activate();
    auto config = Object::Create("Shop")->Add<PurchaseConfig>();
    platform::test::Frame(5);
    // Five frames pass with the profile not ready, and the component is still waiting although the
    // table exists.
    EXPECT_FALSE(config->PurchaseConfigLoaded);
    ProfileManager::loadingPlayerProfile = true;
    config->LoadPurchaseConfig();
    EXPECT_TRUE(config->PurchaseConfigLoaded) << "with the profile loaded the list is read inside the call";
    ASSERT_EQ(config->PurchaseInfoConfig.size(), 2u);
    // Copies the list but not its rows: both vectors point to the same objects, so the price set
    // through one shows in the other.
    const Rows given = config->PurchaseInfoConfig;
    given[0]->price = "4,99 €";
    EXPECT_EQ(config->PurchaseInfoConfig[0]->price, "4,99 €") << "rows are shared, never copied";
    config->LoadPurchaseConfig();
    // The second run builds new rows. The old ones live on through the pointers in given, so a
    // price filled in earlier does not carry over to the new list.
    EXPECT_NE(config->PurchaseInfoConfig[0], given[0]) << "each run reads the whole table again";
    EXPECT_EQ(given[0]->price, "4,99 €") << "whoever was given the old list keeps it";
}

// No table is put in place here. Loading must still finish and set its flag, so that code waiting
// for the catalogue is not held up by a missing key.
TEST_F(CatalogueReading, AMissingKeyGivesAnEmptyCatalogue) {
    Activate();
    ProfileManager::loadingPlayerProfile = true;
    auto config = Object::Create("Shop")->Add<PurchaseConfig>();
    // Nothing calls LoadPurchaseConfig here; the component starts the reading itself within these
    // frames.
    platform::test::Frame(2);
    EXPECT_TRUE(config->PurchaseConfigLoaded);
    EXPECT_TRUE(config->PurchaseInfoConfig.empty());
}

}  // namespace
}  // namespace game
