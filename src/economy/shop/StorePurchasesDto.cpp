/*
 * Records each shop purchase as a named, timed entry and answers questions by scanning those
 * entries. New entries go at the end, so the list runs from oldest to newest, and the search for
 * the last free claim depends on that order when it walks backwards. One pattern both writes and
 * reads the times.
 */
#include "economy/shop/StorePurchasesDto.h"

#include <algorithm>

#include "platform/core/Format.h"

namespace game {

void StorePurchasesDto::AddPurchaseLog(const PurchasableItem& info, bool free) {
    StorePurchaseLog entry;
    entry.purchaseType = info.type;
    // The kind decides the name: a Coins row with coinAmount 500 is logged as "500coins", so rows
    // giving equal amounts share a name. Chests, offers, gems and heroes keep the row's own name.
    switch (info.type) {
        case PurchaseType::Coins: entry.name = platform::Format("{0}coins", info.coinAmount); break;
        case PurchaseType::Energy: entry.name = platform::Format("{0}energy", info.energyAmount); break;
        case PurchaseType::Chest: entry.name = info.name; break;
        case PurchaseType::SpecialOffer:
        case PurchaseType::Gems:
        case PurchaseType::Character:
            entry.name = info.name;
            entry.IAPPurchase = true;
            break;
        default:
            entry.name = "Unknown purchase";
            entry.purchaseType = PurchaseType::Coins;
            break;
    }
    entry.timeStamp = platform::DateTime::Now().ToString(TimeStampPattern);
    entry.free = free;
    storePurchaseLogs.push_back(std::move(entry));
}

platform::DateTime StorePurchasesDto::GetChestTimestamp(const std::string& chestName) const {
    for (auto it = storePurchaseLogs.rbegin(); it != storePurchaseLogs.rend(); ++it) {
        // Paid openings of the same chest are passed over, so they do not move its free-claim
        // time.
        if (it->name != chestName || !it->free) continue;
        // Only the game writes these texts; one that cannot be read counts as no claim.
        if (auto when = platform::DateTime::ParseExact(it->timeStamp, TimeStampPattern)) return *when;
    }
    return platform::DateTime::MinValue();
}

bool StorePurchasesDto::HasPurchased(const std::string& name) const {
    return std::any_of(storePurchaseLogs.begin(), storePurchaseLogs.end(),
                       [&](const StorePurchaseLog& entry) { return entry.name == name; });
}

bool StorePurchasesDto::HasPurchasedAnyIAP() const {
    return std::any_of(storePurchaseLogs.begin(), storePurchaseLogs.end(),
                       [](const StorePurchaseLog& entry) { return entry.IAPPurchase; });
}

}  // namespace game
