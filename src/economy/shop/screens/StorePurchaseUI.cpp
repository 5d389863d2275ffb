/*
 * Fills one shop tile from its catalogue row and keeps its button state current. Setup runs once:
 * it picks texts, pictures and buttons by the row's kind, binds the press actions and subscribes
 * to gem changes. After that, the UpdateAvailability without an argument serves chests from
 * OnUpdate, and the one taking a gem count serves the other kinds from the gem listener. Each
 * returns early for the other's rows, so callers need not check the kind. OnDestroy ends the
 * subscription.
 */
#include "economy/shop/screens/StorePurchaseUI.h"

#include <cmath>

#include "economy/adverts/AdManager.h"
#include "foundation/icons/IconConfig.h"
#include "heroes/items/ItemConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/json/Enum.h"
#include "platform/scene/Object.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

void Show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
void Set(const platform::Ref<platform::Text>& t, const std::string& text) {
    if (t) t->SetValue(text);
}
// Falls back to the term itself, so a row's plain text without a translation is shown as written.
std::string Translated(const std::string& term) {
    return platform::Localisation::TryTerm(term).value_or(term);
}
bool AdvertLoaded() {
    auto ads = AdManager::Instance();
    return ads && ads->AdIsReady();
}
IconConfig* Icons() {
    return IconConfig::Instance().TryGet();
}
// Matches a product name to a picture kind: "gold1" gives StoreGoldTypes::gold1. A name outside
// the enum gives nothing, and the callers then leave the tile's picture as it is.
template <class E>
std::optional<E> Member(const std::string& name) {
    return platform::json::EnumFromName<E>(name);
}

}  // namespace

int StorePurchaseUI::LoginDays() {
    return ProfileManager::PlayerPersistence ? ProfileManager::PlayerPersistence->DaysLoggedIn().Value() : 0;
}

bool StorePurchaseUI::FreeClaimOpen(const PurchasableItem& row) {
    // The day bound is inclusive and the time bound strict: a row asking for 3 days opens at 3
    // login days, but not at the very instant of freeFrom.
    return LoginDays() >= row.DaysOfGameplayTillAvailable && row.freeFrom < platform::Clock::Now();
}

int StorePurchaseUI::KeysHeld(const PurchasableItem& row) {
    auto key = ItemConfig::GetConfigItem(row.keyUsedForFreeUnlock);
    // The kind check matters because the inventory lookup takes any item id: without it, a row
    // naming some other item would count the player's stock of it as keys.
    if (!key || key->m_Type != ItemType::Keys || !ProfileManager::PlayerPersistence) return 0;
    auto held = ProfileManager::PlayerPersistence->Inventory().GetItem(row.keyUsedForFreeUnlock);
    return held ? held->m_Amount : 0;
}

void StorePurchaseUI::OnCreate() {
    LoadTerms();
}

void StorePurchaseUI::LoadTerms() {
    BUY_ENERGY_TITLE_FORMAT = platform::Localisation::Term("ENERGY_SHOP_TXT");
    WATCH_AD_TEXT = platform::Localisation::Term("WATCH_AD_SHOP");
    TIME_UNTIL_AVAILABLE_FORMAT = platform::Localisation::Term("SHOP_TIME");
}

bool StorePurchaseUI::CheckSetup() {
    if (setup) return false;
    setup = true;
    return true;
}

void StorePurchaseUI::Setup(std::shared_ptr<PurchasableItem> info, std::function<void()> onPress,
                            std::shared_ptr<IPlayerPersistence> persistence, std::function<void()> onSecondaryPress) {
    // A repeated call leaves the first row, handlers and listener in place. Going on would bind
    // the press action twice and overwrite the listener id that OnDestroy needs.
    if (!CheckSetup()) return;
    // A tile is set up as soon as it is made, also under a hidden shop, before its own creation hook.
    if (BUY_ENERGY_TITLE_FORMAT.empty()) LoadTerms();
    // The row must not be null, since it is dereferenced just below. It is shared rather than
    // copied, so a later change to its freeFrom shows up in the chest refresh.
    info_ = std::move(info);
    playerPersistence = std::move(persistence);
    if (!button) button = Owner().Get<platform::Button>();
    const PurchasableItem& row = *info_;
    IconConfig* icons = Icons();
    const std::string gemPrice = platform::Format(GEM_PRICE_FORMAT, row.gemCost);

    switch (row.type) {
        case PurchaseType::Coins:
            Set(itemName, platform::Format(BUY_COINS_TITLE_FORMAT, row.coinAmount));
            Set(itemPrice, gemPrice);
            Set(itemPriceSubtitle, "");
            Set(itemDescription, "<color=#FFD806>" + Translated(row.TopSubText));
            if (auto kind = Member<StoreGoldTypes>(row.productName); kind && icons && ProductImage)
                ProductImage->SetSprite(icons->GetStoreGoldIcon(*kind));
            Show(ImageHolder, true);
            Show(BuyBtn, true);
            break;
        case PurchaseType::Energy:
            Set(itemName, platform::Format(BUY_ENERGY_TITLE_FORMAT, row.energyAmount));
            Set(EnergyPrice, gemPrice);
            Set(itemPriceSubtitle, "");
            Set(itemDescription, "");
            Show(EnergyBuyBtn, true);
            if (EnergyImage) EnergyImage->Owner().SetActive(true);
            break;
        case PurchaseType::Chest:
            Set(itemName, Translated(row.name));
            Set(ChestDescription, Translated(row.TopSubText));
            Show(ChestDescriptionParent, true);
            Show(ChestBuyBtn, true);
            if (auto kind = Member<StoreChestTypes>(row.productName); kind && icons && ProductImage)
                ProductImage->SetSprite(icons->GetStoreChestIcon(*kind));
            Show(ImageHolder, true);
            // The secondary action is kept for chests and stat boosts; for other kinds it is
            // dropped and ClickedSecondaryButton does nothing.
            secondaryAction = std::move(onSecondaryPress);
            UpdateAvailability();
            break;
        case PurchaseType::SpecialOffer:
            Set(itemName, Translated(row.name));
            Set(itemPrice, row.price);
            Set(SpecialOfferPrice, row.price);
            Set(itemPriceSubtitle, row.BottomSubText);
            Show(SpecialOfferBuyBtn, true);
            Show(SpecialOfferParent, true);
            FillOfferContents();
            break;
        case PurchaseType::Gems:
            Set(itemName, platform::Format(GEM_PRICE_FORMAT, row.gemAmount));
            Set(itemPrice, row.price);
            Set(itemDescription, "<color=#02BBFF>" + Translated(row.TopSubText));
            Set(itemPriceSubtitle, "");
            if (auto kind = Member<StoreGemTypes>(row.productName); kind && icons && ProductImage)
                ProductImage->SetSprite(icons->GetStoreGemIcon(*kind));
            Show(ImageHolder, true);
            Show(BuyBtn, true);
            break;
        case PurchaseType::StatBoostConsumables: {
            // Left empty so that ConfirmPurchaseName falls through to ConsumableTitle, which is
            // set further down.
            Set(itemName, "");
            Set(ConsumableGemPrice, gemPrice);
            Set(ConsumableGoldPrice, platform::Format(BUY_COINS_TITLE_FORMAT, row.goldCost));
            Show(ConsumableImageHolder, true);
            if (ProductImage) ProductImage->Owner().SetActive(false);
            // A consumable row must list at least one item, because at(0) throws on an empty list.
            // Only this first item supplies the tile's pictures and texts.
            const WeaponID first = row.items.at(0).id;
            for (auto& image : ConsumableImages)
                if (image && icons) image->SetSprite(icons->GetItemIcon(first, 0));
            Set(itemPriceSubtitle, "");
            Set(itemDescription, "");
            Show(ImageHolder, true);
            Show(BuyBtn, false);
            Show(ConsumableBuyBtns, true);
            secondaryAction = std::move(onSecondaryPress);
            if (auto definition = ItemConfig::GetConfigItem(first)) {
                toolTipInfo.toolTipName = Translated(definition->m_Name);
                toolTipInfo.toolTipDescription = Translated(definition->m_Description);
            }
            if (icons) toolTipInfo.toolTipSprite = icons->GetItemIcon(first, 1);
            Show(InfoSprite, true);
            // Has to follow the tooltip set-up, as it reuses the translated name stored there.
            Set(ConsumableTitle, toolTipInfo.toolTipName);
            break;
        }
        case PurchaseType::SpecialConsumables: {
            const WeaponID first = row.items.at(0).id;
            auto definition = ItemConfig::GetConfigItem(first);
            Set(itemName, definition ? Translated(definition->m_Name) : std::string());
            Set(ChestPrice, gemPrice);
            if (icons && ProductImage) ProductImage->SetSprite(icons->GetItemIcon(first, 0));
            Set(ChestDescription, definition ? Translated(definition->m_Description) : std::string());
            Show(ChestDescriptionParent, true);
            Set(itemPriceSubtitle, "");
            Show(ChestBuyBtn, true);
            Show(ImageHolder, true);
            break;
        }
        case PurchaseType::Character: break;
    }

    // A stat-boost tile sells for gems or gold through separate buttons, so its main press goes on
    // the gem button instead of the tile's own.
    platform::Ref<platform::Button> press =
        row.type == PurchaseType::StatBoostConsumables ? AlternateGemBuyButton : button;
    if (press && onPress) press->onClick.Add(std::move(onPress), this);
    if (playerPersistence) {
        // The handler captures this tile, so its id is kept for removal in OnDestroy. The direct
        // call after it sets the starting state without waiting for the gem count to change; for a
        // chest it returns at once.
        gemListener_ = playerPersistence->Gems().OnChange.Add([this](int gems) { UpdateAvailability(gems); }, this);
        UpdateAvailability(playerPersistence->Gems().Value());
    }
}

// Lays out the offer as icons joined by plus signs. With 100 gems, two items and 500 coins the
// order is gems, plus, item, plus, item, plus, gold; without the coins, the last item gets no plus
// after it.
void StorePurchaseUI::FillOfferContents() {
    const PurchasableItem& row = *info_;
    IconConfig* icons = Icons();
    if (row.gemAmount > 0) {
        AddIcon(icons ? icons->GetGemIcon() : nullptr, 4, row.gemAmount);
        AddPlus();
    }
    for (std::size_t i = 0; i < row.items.size(); ++i) {
        const ShopItem& entry = row.items[i];
        AddIcon(icons ? icons->GetItemIcon(entry.id, entry.tier) : nullptr, entry.tier, entry.amount);
        if (i + 1 < row.items.size() || row.coinAmount > 0) AddPlus();
    }
    if (row.coinAmount > 0) AddIcon(icons ? icons->GetGoldIcon() : nullptr, 0, row.coinAmount);
}

// The tier only selects the frame colour here. Parts of the template are found by object name, so
// "Icon", "Frame" and "Corner" must stay as they are in the content, or that part keeps its
// template look.
void StorePurchaseUI::AddIcon(const platform::Sprite* sprite, int tier, int amount) {
    if (!ItemIconPrefab || !SpecialOfferParent) return;
    auto icon = platform::Instantiate(*ItemIconPrefab, SpecialOfferParent);
    for (auto& image : icon->GetAllInChildren<platform::Image>(true)) {
        if (image->Owner().Name() == "Icon") image->SetSprite(sprite);
        if (image->Owner().Name() == "Frame" && Icons()) image->SetColor(Icons()->GetTierColor(tier));
    }
    for (auto& text : icon->GetAllInChildren<platform::Text>(true))
        if (text->Owner().Name() == "Corner") text->SetValue(platform::Format("{0}", amount));
    InstantiatedObject.push_back(icon);
}

void StorePurchaseUI::AddPlus() {
    if (!PlusObject || !SpecialOfferParent) return;
    InstantiatedObject.push_back(platform::Instantiate(*PlusObject, SpecialOfferParent));
}

void StorePurchaseUI::OnUpdate() {
    // A chest depends on the clock, the held keys and whether an advert is loaded, none of which
    // has a listener here, so it is polled.
    if (setup && info_ && info_->type == PurchaseType::Chest) UpdateAvailability();
}

void StorePurchaseUI::OnDestroy() {
    // Zero means no subscription, which covers a tile destroyed before Setup or set up without
    // persistence.
    if (gemListener_ && playerPersistence) playerPersistence->Gems().OnChange.Remove(gemListener_);
    gemListener_ = 0;
}

void StorePurchaseUI::SetInteractable(bool on) {
    if (button) button->SetInteractable(on);
}

// Picks one of four chest states from two questions: is a free claim open with an advert loaded,
// and is a key held? Claim only offers the advert, both offer key and advert side by side, key
// only shows the key count, and neither shows the gem price. Only that last state can disable the
// button: with gemCost 50 and 30 gems it is off, while a single key makes it usable whatever the
// gems.
void StorePurchaseUI::UpdateAvailability() {
    if (!info_ || info_->type != PurchaseType::Chest) return;
    const PurchasableItem& row = *info_;
    const int keys = KeysHeld(row);
    const bool free = FreeClaimOpen(row) && AdvertLoaded();
    // The part after the slash is fixed at one key per opening, so a player holding 2 keys sees
    // "2/1".
    const std::string keyLabel = platform::Format("{0} {1}/1", GetCorrectKeySprite(row.keyUsedForFreeUnlock), keys);
    if (free && keys <= 0) {
        // Every state sets both parents, since the tile can move from any state to another between
        // frames and would otherwise show two sets of buttons.
        Show(ChestKeyModeParent, false);
        Show(ChestBuyBtn, true);
        Set(ChestPrice, WATCH_AD_TEXT);
        Set(itemPriceSubtitle, "");
        SetInteractable(true);
        return;
    }
    if (free) {
        Show(ChestBuyBtn, false);
        Show(ChestKeyModeParent, true);
        Set(ChestKeyModeText, keyLabel);
        Set(ChestKeyModeWatchAdText, "<sprite name=AdIcon>");
        Set(itemPriceSubtitle, "");
        SetInteractable(true);
        return;
    }
    Show(ChestKeyModeParent, false);
    Show(ChestBuyBtn, true);
    if (keys <= 0) {
        Set(ChestPrice, platform::Format(GEM_PRICE_FORMAT, row.gemCost));
        SetInteractable(playerPersistence && playerPersistence->Gems().Value() >= row.gemCost);
    } else {
        Set(ChestPrice, keyLabel);
        SetInteractable(true);
    }
    // The countdown to the next free claim; empty once that moment has passed (an advert is just not loaded yet)
    // and for a player who has not logged in on enough days.
    const platform::TimeSpan left = row.freeFrom - platform::Clock::Now();
    std::string countdown;
    // Only days and hours reach the format, so minutes are not shown. The subtitle is written even
    // when the text is empty, which clears an earlier countdown.
    if (left.Ticks() > 0 && LoginDays() >= row.DaysOfGameplayTillAvailable)
        countdown = platform::Format(TIME_UNTIL_AVAILABLE_FORMAT, left.Days(), left.Hours());
    Set(itemPriceSubtitle, countdown);
}

void StorePurchaseUI::UpdateAvailability(int gems) {
    if (!info_ || info_->type == PurchaseType::Chest) return;
    const PurchasableItem& row = *info_;
    const bool affordable = gems >= row.gemCost;
    const bool freeByAdvert = FreeClaimOpen(row) && AdvertLoaded();
    // A gem cost of 0 or less keeps the button usable at any balance, as real-money rows need.
    // With gemCost 80, a balance of 80 is enough, while 79 needs an open claim and a loaded
    // advert.
    SetInteractable(row.gemCost <= 0 || affordable || freeByAdvert);
}

void StorePurchaseUI::ClickedSecondaryButton() {
    if (secondaryAction) secondaryAction();
}

// Built from the row rather than read off the tile, because the kinds write their prices to
// different texts and a chest's price text may hold a key count or the advert wording instead.
std::string StorePurchaseUI::ConfirmPurchasePrice2() const {
    if (!info_) return "Fail";
    switch (info_->type) {
        case PurchaseType::Coins:
        case PurchaseType::Energy:
        case PurchaseType::Chest:
        case PurchaseType::StatBoostConsumables:
        case PurchaseType::SpecialConsumables: return platform::Format(GEM_PRICE_FORMAT, info_->gemCost);
        case PurchaseType::SpecialOffer:
        case PurchaseType::Gems: return info_->price;
        default: return "Fail";
    }
}

std::string StorePurchaseUI::ConfirmSecondaryPurchasePrice() const {
    if (!info_ || info_->type != PurchaseType::StatBoostConsumables) return "Fail";
    return platform::Format(BUY_COINS_TITLE_FORMAT, info_->goldCost);
}

std::string StorePurchaseUI::GetCorrectKeySprite(WeaponID key) {
    // Any id other than ChestKeyTier2 gets the tier 1 picture, including ids that are no key.
    return key == WeaponID::ChestKeyTier2 ? "<sprite name=ChestKeyTier2>" : "<sprite name=ChestKeyTier1>";
}

std::string StorePurchaseUI::ContentDescription() const {
    if (!info_) return {};
    std::string text;
    if (info_->gemAmount > 0) text += platform::Format("{0} Gems + ", info_->gemAmount);
    if (info_->coinAmount > 0) text += platform::Format("{0} Coins + ", info_->coinAmount);
    if (info_->energyAmount > 0) text += platform::Format("{0} Energy + ", info_->energyAmount);
    // Items appear by their enum names, untranslated and without amounts.
    for (const auto& item : info_->items)
        text += platform::Format("{0} + ", std::string(platform::json::EnumName(item.id)));
    // Each part ends in a three-character separator, and the last one is cut here: "100 Gems + 500
    // Coins + " becomes "100 Gems + 500 Coins". The length check keeps the unsigned subtraction
    // from wrapping when the row gives nothing.
    if (text.size() >= 3) text.resize(text.size() - 3);
    return text;
}

}  // namespace game
