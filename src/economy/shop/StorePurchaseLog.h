#pragma once
// One entry of the purchase log: what was bought, when (local time, invariant-culture text), whether it was a
// free advert claim, its kind and whether real money paid for it.

#include <string>

#include "economy/shop/PurchaseType.h"
#include "platform/json/Fields.h"

namespace game {

struct StorePurchaseLog {
    std::string name;
    std::string timeStamp;
    bool free = false;
    game::PurchaseType purchaseType = game::PurchaseType::Coins;
    bool IAPPurchase = false;

    JSON_FIELDS(StorePurchaseLog, name, timeStamp, free, purchaseType, IAPPurchase);
};

}  // namespace game
