#pragma once
// The stored log of shop purchases (key "StoreLog"); the entries are built and searched by the log itself.

#include <string>

#include "economy/shop/StorePurchasesDto.h"
#include "playerdata/PersistentObject.h"

namespace game {

class PersistentStoreLog : public PersistentRecord<StorePurchasesDto> {
public:
    explicit PersistentStoreLog(std::string key) : PersistentRecord(std::move(key), {}) {}

    /// Appends the entry for the catalogue row and saves.
    void AddPurchaseLog(const PurchasableItem& info, bool free) {
        value_.AddPurchaseLog(info, free);
        Save();
    }
    platform::DateTime GetChestTimestamp(const std::string& chestName) const {
        return value_.GetChestTimestamp(chestName);
    }
    bool HasPurchased(const std::string& name) const { return value_.HasPurchased(name); }
    bool HasPurchasedIAP() const { return value_.HasPurchasedAnyIAP(); }
};

}  // namespace game
