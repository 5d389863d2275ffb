// The purchase log: how entries are named by kind, the free-chest time, the two queries and the stored form.

#include <gtest/gtest.h>

#include "economy/shop/StorePurchasesDto.h"
#include "platform/core/Clock.h"
// GCC 12 reports a false -Warray-bounds in the inlined copy of a long field name into the written document.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#include "platform/json/Json.h"
#pragma GCC diagnostic pop

namespace game {
namespace {

// Each row gets both amounts, whatever its type, so the logged name shows which field the kind
// picks: 500coins for Coins, 500energy for Energy, and no amount for the others.
PurchasableItem Row(PurchaseType type, const std::string& name) {
    PurchasableItem row;
    row.type = type;
    row.name = name;
    row.coinAmount = 500;
    row.energyAmount = 500;
    return row;
}

class StoreLog : public ::testing::Test {
protected:
    // The clock is held still so that time stamps can be compared as exact text. They are written
    // month first with a 24-hour clock: 12/18/2026 14:05:09.
    StoreLog() { platform::Clock::Set(platform::DateTime(2026, 12, 18, 14, 5, 9)); }
    // The clock is shared by the whole process, so the system time is put back for the tests that
    // follow.
    ~StoreLog() override { platform::Clock::UseSystem(); }
    StorePurchasesDto log;
};

TEST_F(StoreLog, EntriesAreNamedAndMarkedByTheirRowsKind) {
    // The first field is the input, and the other three are what the entry must hold. Both
    // consumable kinds are expected to be logged as Coins.
    struct Case {
        PurchaseType type;
        const char* name;
        PurchaseType logged;
        bool iap;
    } cases[] = {
        {PurchaseType::Coins, "500coins", PurchaseType::Coins, false},
        {PurchaseType::Energy, "500energy", PurchaseType::Energy, false},
        {PurchaseType::Chest, "SHOP_CHEST", PurchaseType::Chest, false},
        {PurchaseType::SpecialOffer, "SHOP_CHEST", PurchaseType::SpecialOffer, true},
        {PurchaseType::Gems, "SHOP_CHEST", PurchaseType::Gems, true},
        {PurchaseType::Character, "SHOP_CHEST", PurchaseType::Character, true},
        {PurchaseType::StatBoostConsumables, "Unknown purchase", PurchaseType::Coins, false},
        {PurchaseType::SpecialConsumables, "Unknown purchase", PurchaseType::Coins, false},
    };
    // The rows share one name, so any other name in the log must come from the row's kind.
    for (const Case& c : cases) log.AddPurchaseLog(Row(c.type, "SHOP_CHEST"), false);
    ASSERT_EQ(log.storePurchaseLogs.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const StorePurchaseLog& entry = log.storePurchaseLogs[i];
        EXPECT_EQ(entry.name, cases[i].name) << i;
        EXPECT_EQ(entry.purchaseType, cases[i].logged) << i;
        EXPECT_EQ(entry.IAPPurchase, cases[i].iap) << i;
        EXPECT_EQ(entry.timeStamp, "12/18/2026 14:05:09");
    }
}

TEST_F(StoreLog, TheChestTimeIsTheNewestFreeClaimOfThatName) {
    // With no claim in the log the answer is the earliest possible time, so a chest that was never
    // claimed has no wait to serve.
    EXPECT_EQ(log.GetChestTimestamp("SHOP_CHEST"), platform::DateTime::MinValue());
    EXPECT_FALSE(log.HasPurchased("SHOP_CHEST"));
    EXPECT_FALSE(log.HasPurchasedAnyIAP());

    log.AddPurchaseLog(Row(PurchaseType::Chest, "SHOP_CHEST"), true);
    platform::Clock::Advance(platform::TimeSpan::FromHours(5));
    log.AddPurchaseLog(Row(PurchaseType::Chest, "SHOP_CHEST"), true);
    platform::Clock::Advance(platform::TimeSpan::FromHours(1));
    log.AddPurchaseLog(Row(PurchaseType::Chest, "SHOP_CHEST"), false);  // bought with gems: the timer stays
    // Names are compared with their case, so this free claim at 20:05:09 belongs to another chest
    // and must not move the time.
    log.AddPurchaseLog(Row(PurchaseType::Chest, "shop_chest"), true);
    // The free claims of this name were made at 14:05:09 and 19:05:09, and the gem purchase at
    // 20:05:09. The later of the two free ones is the answer.
    EXPECT_EQ(log.GetChestTimestamp("SHOP_CHEST"), platform::DateTime(2026, 12, 18, 19, 5, 9));
    EXPECT_TRUE(log.HasPurchased("SHOP_CHEST"));
    EXPECT_FALSE(log.HasPurchased("Shop_Chest"));
    EXPECT_FALSE(log.HasPurchasedAnyIAP());
    log.AddPurchaseLog(Row(PurchaseType::StatBoostConsumables, "SHOP_POTION"), false);
    EXPECT_FALSE(log.HasPurchasedAnyIAP()) << "a potion never counts as a real-money purchase";
    log.AddPurchaseLog(Row(PurchaseType::Gems, "Gem pack 0"), false);
    EXPECT_TRUE(log.HasPurchasedAnyIAP());
}

TEST_F(StoreLog, TheStoredFormListsEveryEntryWithItsKindAsANumber) {
    log.AddPurchaseLog(Row(PurchaseType::Gems, "Gem pack 0"), false);
    // Saved data holds the kind as a bare number, here 4 for Gems, so reordering the enum would
    // change the meaning of logs already stored. The comparison is on the full text, which fixes
    // the field names and their order too.
    EXPECT_EQ(platform::json::ToStored(log),
              R"({"storePurchaseLogs":[{"name":"Gem pack 0","timeStamp":"12/18/2026 14:05:09","free":false,)"
              R"("purchaseType":4,"IAPPurchase":true}]})");
    const auto back = platform::json::FromStored<StorePurchasesDto>(platform::json::ToStored(log));
    EXPECT_EQ(back.storePurchaseLogs.at(0).purchaseType, PurchaseType::Gems);
    // A document without the list loads as an empty log instead of failing.
    EXPECT_TRUE(platform::json::FromStored<StorePurchasesDto>("{}").storePurchaseLogs.empty());
}

}  // namespace
}  // namespace game
