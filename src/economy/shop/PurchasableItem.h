#pragma once
// One row of the shop catalogue: what it costs, what it gives and how its tile looks. Rows are shared, never
// copied: the store writes each real-money row's localised `price` into it and the shop its `freeFrom`, and every
// reader of the shop's list sees them.

#include <string>
#include <string_view>
#include <vector>

#include "economy/chests/ChestTypes.h"
#include "economy/shop/PurchaseType.h"
#include "heroes/CharacterTypes.h"
#include "heroes/items/WeaponID.h"
#include "platform/core/DateTime.h"
#include "platform/json/Fields.h"

namespace game {

/// One item that a row gives.
struct ShopItem {
    WeaponID id = WeaponID{};
    int tier = 0;
    int amount = 0;

    ShopItem() = default;
    ShopItem(WeaponID id, int tier, int amount) : id(id), tier(tier), amount(amount) {}

    JSON_FIELDS(ShopItem, id, tier, amount);
};

/// The hero-token price of a hero.
struct CharacterToken {
    WeaponID CharacterTokenID = WeaponID{};
    int amountNeededToUnlock = 0;

    JSON_FIELDS(CharacterToken, CharacterTokenID, amountNeededToUnlock);
};

class PurchasableItem {
public:
    static constexpr std::string_view ProductIdPrefix = "com.halvorstone.brindlecove.";

    PurchaseType type = PurchaseType::Coins;
    int gemCost = 0;  // 0 or less: not sold for gems
    int goldCost = 0;
    int coinAmount = 0;
    int energyAmount = 0;
    int gemAmount = 0;
    std::string name;  // term of the title; also the purchase-log name of chest, offer, gem and hero rows
    std::vector<ShopItem> items;
    ChestTypes chestType = ChestTypes::CommonChest;
    int maxLevel = 0;
    int freeEvery = 0;  // hours between two free claims of a chest
    platform::DateTime freeFrom;
    WeaponID keyUsedForFreeUnlock = WeaponID{};
    int DaysOfGameplayTillAvailable = 0;
    std::string productName;
    std::string price;  // filled in by the store
    std::string BottomSubText;
    std::string TopSubText;
    CharacterTypes CharacterType = CharacterTypes{};
    game::CharacterToken CharacterTokenPrice;
    bool PurchaseableByToken = false;
    bool UnlockedByStory = false;

    JSON_FIELDS(PurchasableItem, type, gemCost, goldCost, coinAmount, energyAmount, gemAmount, name, items, chestType,
                maxLevel, freeEvery, freeFrom, keyUsedForFreeUnlock, DaysOfGameplayTillAvailable, productName, price,
                BottomSubText, TopSubText, CharacterType, CharacterTokenPrice, PurchaseableByToken, UnlockedByStory);

    /// The store product id: the prefix immediately followed by the product name.
    std::string ProductId() const { return std::string(ProductIdPrefix) + productName; }
    /// Whether buying the row opens the special-offer screen: its product name holds "offer" in lower case.
    bool OpensOfferScreen() const { return productName.find("offer") != std::string::npos; }
};

}  // namespace game
