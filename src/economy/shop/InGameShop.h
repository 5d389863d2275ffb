#pragma once
// The in-game shop: it receives the catalogue at start-up, sets the store up over it, builds one tile per row in
// the section of its kind, asks for confirmation and carries out every purchase: it takes the price (gems, coins,
// a chest key, real money through the store, or a rewarded advert), pays coins, gems, account energy, items or a
// chest, opens the screen that shows the gain, writes the purchase log and reports analytics. A purchase that
// fails, or that the player cannot afford, shows the failure box and changes nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/IAPService.h"
#include "economy/shop/PurchasableItem.h"
#include "foundation/Singleton.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace game {

class IPlayerPersistence;
class ConfirmBoxUI;
class AlertBoxUI;
class StorePurchaseUI;

class InGameShop : public Singleton::Only<InGameShop> {
public:
    using Rows = std::vector<std::shared_ptr<PurchasableItem>>;

    std::string CONFIRM_PURCHASE_FORMAT;
    std::string CONFIRM_AD_PURCHASE_FORMAT;
    std::string CONFIRM_AD_BUTTON;   // the confirm button of an advert's offer
    std::string CONFIRM_KEY_BUTTON;  // the confirm button of a chest opened with a key
    std::string PURCHASE_SUCCESS_ALERT;
    std::string PURCHASE_FAIL_ALERT;

    // Wired by content.
    const platform::Template* storePurchaseUIPrefab = nullptr;
    platform::Ref<platform::Object> shopCanvas;
    platform::Ref<platform::Object> coinUiParent, gemUiParent, energyUiParent, chestUiParent, specialOfferUiParent,
        statBoostingConsumablesUiParent, specialConsumablesUiParent;
    platform::Ref<platform::Object> specialOfferHeader, specialOfferContent;
    platform::Ref<ConfirmBoxUI> confirmBox;
    platform::Ref<platform::Object> processingBox;
    platform::Ref<AlertBoxUI> alertBox;

    std::unique_ptr<IAPService> iapService;
    std::shared_ptr<IPlayerPersistence> playerPersistence;
    /// The offers still on sale, in catalogue order.
    Rows specialOffers;
    /// The catalogue handed to Init, in catalogue order; the list every other reader uses.
    Rows gamePurchases;
    bool iapSetup = false;
    bool shopBuilt = false;

    void OnCreate() override;

    bool IsOpen() const { return shopCanvas && shopCanvas->ActiveSelf(); }
    bool IsReady() const { return iapSetup && playerPersistence != nullptr; }

    /// Sets the store up over the catalogue and keeps both.
    void Init(Rows purchases, std::shared_ptr<IPlayerPersistence> persistence);
    void Open();
    void Close();
    /// Asks for a rewarded advert whose reward runs `onComplete`.
    void WatchAd(std::function<void()> onComplete);
    /// The first row whose hero is `type`, whatever its kind; none when there is none.
    std::shared_ptr<PurchasableItem> GetCharacterPurchasableObject(CharacterTypes type) const;

    // Payouts. The callers test the balance first.
    void ProcessPurchase(const std::shared_ptr<PurchasableItem>& info, bool free);
    void ProcessConsumablePurchase(const std::shared_ptr<PurchasableItem>& info, bool secondaryCurrency);
    void AddItem(const ShopItem& item);

    /// The chest decision of a chest tile's press: key, free advert claim or gems, each behind a confirmation.
    void ChestAttemptPurchase(const std::shared_ptr<PurchasableItem>& chest, platform::Ref<StorePurchaseUI> ui,
                              std::function<void(bool)> onConfirm, bool dontShowAd);

    // Boxes.
    void ShowPurchaseConfirmBox(platform::Ref<StorePurchaseUI> purchase, std::function<void()> onConfirm);
    void ShowConsumableSecondaryConfirmBox(platform::Ref<StorePurchaseUI> purchase, std::function<void()> onConfirm);
    void ShowProgressBox();
    void HideProgressBox();
    void ShowPurchaseSuccessBox();
    void ShowPurchaseFailureBox();

    void BuildShop();
    void ConfigSpecialOffer();
    void RemoveSpecialOfferSection();

private:
    platform::Ref<StorePurchaseUI> CreateTile(const std::shared_ptr<PurchasableItem>& row,
                                              platform::Ref<platform::Object> section);
    /// Confirms, tests the stored gems against the price, then runs `pay`; short of gems: error and failure box.
    void ConfirmGemPurchase(platform::Ref<StorePurchaseUI> tile, std::function<void()> pay);
    void BuyWithMoney(platform::Ref<StorePurchaseUI> tile);
    void BuyOffer(platform::Ref<StorePurchaseUI> tile);
    void StartStorePurchase(const std::shared_ptr<PurchasableItem>& row, std::function<void()> onSuccess,
                            std::function<void()> onFailure);
    platform::Routine HideProgressBoxAfter(float seconds);
    void ShowConfirm(const std::string& text, std::function<void()> onConfirm, const std::string& label = {});
    int StoredGems() const;
    int StoredCoins() const;
};

}  // namespace game
