#include "economy/shop/StorePurchasesDto.h"

#include <algorithm>

namespace game {

void StorePurchasesDto::AddPurchaseLog(const PurchasableItem& info, bool free) {
    auto entry = std::make_shared<StorePurchaseLog>();
    entry->timeStamp = platform::DateTime::Now().ToString(TimeStampPattern);
    entry->free = free;
    switch (info.type) {
        case PurchaseType::Coins:
            entry->name = std::to_string(info.coinAmount) + "coins";
            entry->purchaseType = PurchaseType::Coins;
            break;
        case PurchaseType::Energy:
            entry->name = std::to_string(info.energyAmount) + "coins";
            entry->purchaseType = PurchaseType::Energy;
            break;
        case PurchaseType::Chest:
            entry->name = info.name;
            entry->purchaseType = PurchaseType::Chest;
            break;
        case PurchaseType::SpecialOffer:
        case PurchaseType::Gems:
        case PurchaseType::Character:
            entry->name = info.name;
            entry->purchaseType = info.type;
            entry->IAPPurchase = true;
            break;
        default:
            entry->name = "Unknown purchase";
            entry->purchaseType = PurchaseType::Coins;
            break;
    }
    storePurchaseLogs.push_back(std::move(entry));
}

platform::DateTime StorePurchasesDto::GetChestTimestamp(const std::string& chestName) const {
    for (auto it = storePurchaseLogs.rbegin(); it != storePurchaseLogs.rend(); ++it) {
        if ((*it)->name != chestName || !(*it)->free) continue;
        if (auto parsed = platform::DateTime::ParseExact((*it)->timeStamp, TimeStampPattern)) return *parsed;
        return platform::DateTime::MinValue();
    }
    return platform::DateTime::MinValue();
}

bool StorePurchasesDto::HasPurchased(const std::string& name) const {
    return std::any_of(storePurchaseLogs.begin(), storePurchaseLogs.end(),
                       [&](const auto& entry) { return entry->name == name; });
}

bool StorePurchasesDto::HasPurchasedAnyIAP() const {
    return std::any_of(storePurchaseLogs.begin(), storePurchaseLogs.end(),
                       [](const auto& entry) { return entry->IAPPurchase; });
}

}  // namespace game
