#pragma once
// One shop tile: shows a catalogue row with its title, picture, price and buy buttons, and keeps its buttons
// usable or not by the player's gems, keys, login days and whether a rewarded advert is loaded. A chest tile
// refreshes itself every frame while shown; every other tile when the stored gems change.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/PurchasableItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class IPlayerPersistence;

struct StoreToolTipInfo {
    std::string toolTipName;
    std::string toolTipDescription;
    const platform::Sprite* toolTipSprite = nullptr;
};

class StorePurchaseUI : public platform::Component {
public:
    static constexpr const char* GEM_PRICE_FORMAT = "<sprite name=\"GemIcon\"> {0}";
    static constexpr const char* BUY_COINS_TITLE_FORMAT = "<sprite name=\"GoldIcon\"> {0}";
    std::string BUY_ENERGY_TITLE_FORMAT;
    std::string WATCH_AD_TEXT;
    std::string TIME_UNTIL_AVAILABLE_FORMAT;

    // Wired by content on the tile template.
    platform::Ref<platform::Text> itemName, itemPrice, itemPriceSubtitle, itemDescription;
    platform::Ref<platform::Object> SpecialOfferParent;
    const platform::Template* ItemIconPrefab = nullptr;  // an icon with an Image "Icon" and a Text "Corner"
    const platform::Template* PlusObject = nullptr;
    platform::Ref<platform::Object> ImageHolder, ConsumableImageHolder;
    platform::Ref<platform::Image> ProductImage;
    std::vector<platform::Ref<platform::Image>> ConsumableImages;
    platform::Ref<platform::Object> SpecialOfferBuyBtn;
    platform::Ref<platform::Text> SpecialOfferPrice;
    platform::Ref<platform::Object> ChestBuyBtn, ChestDescriptionParent;
    platform::Ref<platform::Text> ChestPrice, ChestDescription;
    platform::Ref<platform::Object> ChestKeyModeParent;
    platform::Ref<platform::Text> ChestKeyModeText, ChestKeyModeWatchAdText;
    platform::Ref<platform::Object> BuyBtn;
    platform::Ref<platform::Object> EnergyBuyBtn;
    platform::Ref<platform::Text> EnergyPrice;
    platform::Ref<platform::Image> EnergyImage;
    platform::Ref<platform::Object> ConsumableBuyBtns;
    platform::Ref<platform::Text> ConsumableGoldPrice, ConsumableTitle, ConsumableGemPrice;
    platform::Ref<platform::Button> AlternateGemBuyButton;
    platform::Ref<platform::Object> InfoSprite;
    /// The tile's own button; found on the tile at set-up when not wired.
    platform::Ref<platform::Button> button;

    StoreToolTipInfo toolTipInfo;
    std::vector<platform::Ref<platform::Object>> InstantiatedObject;
    std::function<void()> secondaryAction;

    const std::shared_ptr<PurchasableItem>& Info() const { return info_; }
    void SetInfo(std::shared_ptr<PurchasableItem> info) { info_ = std::move(info); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Once per tile: fills it for its row, binds the press actions and follows the stored gems.
    void Setup(std::shared_ptr<PurchasableItem> info, std::function<void()> onPress,
               std::shared_ptr<IPlayerPersistence> persistence, std::function<void()> onSecondaryPress = nullptr);
    /// True the first time, false afterwards.
    bool CheckSetup();

    /// The chest state; nothing for other kinds.
    void UpdateAvailability();
    /// The button state of every kind but chests.
    void UpdateAvailability(int gems);
    void ClickedSecondaryButton();

    std::string ConfirmPurchasePrice2() const;
    std::string ConfirmSecondaryPurchasePrice() const;
    /// The tile's title; a consumable's tile has none, so its confirmation names the consumable.
    std::string ConfirmPurchaseName() const {
        if (itemName && !itemName->Value().empty()) return itemName->Value();
        return ConsumableTitle ? ConsumableTitle->Value() : std::string();
    }
    /// The energy picture's rectangle, where an energy fly-in starts; none without a picture.
    platform::Ref<platform::RectTransform> EnergyImageRect() const {
        return EnergyImage ? EnergyImage->Owner().Get<platform::RectTransform>()
                           : platform::Ref<platform::RectTransform>();
    }
    std::string ConfirmPurchasePrice() const { return itemPrice ? itemPrice->Value() : std::string(); }
    static std::string GetCorrectKeySprite(WeaponID key);
    std::string ContentDescription() const;

    /// Whether a free (advert) claim of the row is open now: enough login days and its free moment passed.
    static bool FreeClaimOpen(const PurchasableItem& row);
    /// The held amount of the row's chest key; 0 when that item is no key.
    static int KeysHeld(const PurchasableItem& row);
    /// The stored login days.
    static int LoginDays();

private:
    void LoadTerms();
    void SetInteractable(bool on);
    void FillOfferContents();
    void AddIcon(const platform::Sprite* sprite, int tier, int amount);
    void AddPlus();

    std::shared_ptr<PurchasableItem> info_;
    std::shared_ptr<IPlayerPersistence> playerPersistence;
    bool setup = false;
    int gemListener_ = 0;
};

}  // namespace game
