#pragma once
// The bridge to the platform's store: registers the real-money catalogue rows (offers, gem packs, heroes) as
// products, copies their localised prices into the rows, runs one purchase at a time and tells the caller how it
// ended. The store's report of the product in progress is the only confirmation taken; a report of any other
// product is consumed without payout.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/IAPPurchaseResult.h"
#include "economy/shop/PurchasableItem.h"
#include "platform/services/StoreSandbox.h"

namespace game {

class IAPService : public platform::services::StoreListener {
public:
    using Rows = std::vector<std::shared_ptr<PurchasableItem>>;
    using ResultCallback = std::function<void(IAPPurchaseResult)>;

    /// What the store's console lists for each product id (price, currency and the name its purchase sheet
    /// shows), which the store answers with; a product not listed sells at the store's default. Filled by content.
    struct Listing {
        std::string price;
        std::string currency = "USD";
        std::string title;
    };
    static inline std::map<std::string, Listing> StoreListings;

    /// Keeps the real-money rows; tells `setupComplete(true)` at once when the store was set up already,
    /// otherwise starts the set-up.
    IAPService(const Rows& purchases, std::function<void(bool)> setupComplete);
    ~IAPService() override;
    IAPService(const IAPService&) = delete;
    IAPService& operator=(const IAPService&) = delete;

    const Rows& Iaps() const { return iaps_; }
    static bool Initialized() { return storeController != nullptr; }
    bool PurchaseInProgress() const { return !purchaseIdInProgress.empty(); }
    const std::string& PurchaseIdInProgress() const { return purchaseIdInProgress; }

    void Initialize();
    void Buy(const PurchasableItem& row, ResultCallback onComplete) { Buy(row.ProductId(), std::move(onComplete)); }
    /// Starts a purchase. A refusal (store not set up, one already running, product unknown or not for sale)
    /// only logs and calls nothing.
    void Buy(const std::string& productId, ResultCallback onComplete);

    // The store's answers.
    void OnInitialized() override;
    void OnInitializeFailed(platform::services::InitializationFailureReason reason) override;
    void ProcessPurchase(const platform::services::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::services::StoreProduct& product,
                          platform::services::PurchaseFailureReason reason) override;

    /// Forgets the set-up store (each test boots its own app).
    static void ResetForTests() { storeController = nullptr; }

private:
    void SetPrices();
    void Clear() {
        purchaseIdInProgress.clear();
        purchaseResultCallback = nullptr;
    }

    static inline platform::services::StoreSandbox* storeController = nullptr;
    Rows iaps_;
    std::string purchaseIdInProgress;  // empty: none
    ResultCallback purchaseResultCallback;
    std::function<void(bool)> setupCompleteCallback;
};

}  // namespace game
