#pragma once
// The player's purchase log, kept under "StoreLog": one entry per shop purchase and per hero bought for real
// money, oldest first. The free-chest timer counts from it, special offers are withdrawn once it names them and
// the paying cohort of analytics reads it. It only grows.

#include <string>
#include <vector>

#include "economy/shop/PurchasableItem.h"
#include "economy/shop/PurchaseType.h"
#include "platform/core/DateTime.h"
#include "platform/json/Fields.h"

namespace game {

class StorePurchaseLog {
public:
    std::string name;
    std::string timeStamp;  // local time, "MM/dd/yyyy HH:mm:ss"
    bool free = false;      // a free (advert) claim
    PurchaseType purchaseType = PurchaseType::Coins;
    bool IAPPurchase = false;

    JSON_FIELDS(StorePurchaseLog, name, timeStamp, free, purchaseType, IAPPurchase);
};

class StorePurchasesDto {
public:
    std::vector<StorePurchaseLog> storePurchaseLogs;

    JSON_FIELDS(StorePurchasesDto, storePurchaseLogs);

    /// Appends one entry for the row, named by its kind and stamped now.
    void AddPurchaseLog(const PurchasableItem& info, bool free);
    /// The time of the newest free claim named `chestName`; the earliest date when there is none.
    platform::DateTime GetChestTimestamp(const std::string& chestName) const;
    /// Whether some entry has exactly this name.
    bool HasPurchased(const std::string& name) const;
    /// Whether some entry is a real-money purchase.
    bool HasPurchasedAnyIAP() const;

    /// The pattern of `timeStamp`.
    static constexpr std::string_view TimeStampPattern = "MM/dd/yyyy HH:mm:ss";
};

}  // namespace game
