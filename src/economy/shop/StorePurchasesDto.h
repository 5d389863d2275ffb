#pragma once
// The player's purchase log, oldest first. It only grows: the free-chest timers, the withdrawn special offers and
// the paying-player cohort are all read from it.

#include <memory>
#include <string>
#include <vector>

#include "economy/shop/PurchasableItem.h"
#include "economy/shop/StorePurchaseLog.h"
#include "platform/core/DateTime.h"

namespace game {

struct StorePurchasesDto {
    std::vector<std::shared_ptr<StorePurchaseLog>> storePurchaseLogs;

    /// Appends the entry for catalogue row `info`, stamped now: named and typed by the row's kind.
    void AddPurchaseLog(const PurchasableItem& info, bool free);
    /// The time of the newest free entry with that name; DateTime::MinValue() when there is none.
    platform::DateTime GetChestTimestamp(const std::string& chestName) const;
    bool HasPurchased(const std::string& name) const;
    bool HasPurchasedAnyIAP() const;

    /// The invariant-culture general pattern of the time stamps.
    static constexpr const char* TimeStampPattern = "MM/dd/yyyy HH:mm:ss";

    JSON_FIELDS(StorePurchasesDto, storePurchaseLogs);
};

}  // namespace game
