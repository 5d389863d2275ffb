#pragma once
// The in-game shop: the catalogue it was started with, the purchases and the shop screen.
//
// TODO(#9): Init, the purchase service, Open and Close, the special offers and every purchase.

#include <memory>
#include <vector>

#include "economy/shop/PurchasableItem.h"
#include "foundation/Singleton.h"

namespace game {

class InGameShop : public Singleton::Only<InGameShop> {
public:
    /// The catalogue handed to Init, in catalogue order.
    std::vector<std::shared_ptr<PurchasableItem>> gamePurchases;
};

}  // namespace game
