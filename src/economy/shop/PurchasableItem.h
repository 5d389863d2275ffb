#pragma once
// One row of the shop catalogue: what it costs, what it gives and how the shop shows it. Fields a row leaves out
// keep their zero value.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/chests/ChestTypes.h"
#include "economy/shop/CharacterToken.h"
#include "economy/shop/PurchaseType.h"
#include "economy/shop/ShopItem.h"
#include "heroes/CharacterTypes.h"
#include "platform/core/DateTime.h"

namespace game {

struct PurchasableItem {
    static constexpr std::string_view ProductIdPrefix = "com.halvorstone.brindlecove.";

    PurchaseType type = PurchaseType::Coins;
    int gemCost = 0;
    int goldCost = 0;
    int coinAmount = 0;
    int energyAmount = 0;
    int gemAmount = 0;
    std::string name;
    std::optional<std::vector<ShopItem>> items;
    ChestTypes chestType = ChestTypes::CommonChest;
    int maxLevel = 0;
    int freeEvery = 0;
    platform::DateTime freeFrom;
    WeaponID keyUsedForFreeUnlock = WeaponID::Weapon5;
    int DaysOfGameplayTillAvailable = 0;
    std::string productName;
    std::string price;
    std::string BottomSubText;
    std::string TopSubText;
    CharacterTypes CharacterType = CharacterTypes::Brindlecove;
    CharacterToken CharacterTokenPrice;
    bool PurchaseableByToken = false;
    bool UnlockedByStory = false;

    /// The store product id: the prefix followed by the product name.
    std::string ProductId() const { return std::string(ProductIdPrefix) + productName; }

    JSON_FIELDS(PurchasableItem, type, gemCost, goldCost, coinAmount, energyAmount, gemAmount, name, items, chestType,
                maxLevel, freeEvery, freeFrom, keyUsedForFreeUnlock, DaysOfGameplayTillAvailable, productName, price,
                BottomSubText, TopSubText, CharacterType, CharacterTokenPrice, PurchaseableByToken, UnlockedByStory);
};

}  // namespace game
