/*
 * Sells the real-money rows of the purchase table through the platform store, one purchase at a
 * time. Construction registers the products; the store answers later through a listener, and its
 * success answer makes storeController available, which buying depends on. A purchase then runs
 * from Buy to the store and back into one of two handlers, which match the answer against the
 * remembered product id and callback. Both handlers end the purchase before they tell the caller,
 * so the callback finds the service free again.
 */
#include "economy/shop/IAPService.h"

#include "analytics/AnalyticsManager.h"
#include "foundation/logging/HSDebug.h"
#include "platform/core/Format.h"
#include "platform/services/Services.h"

namespace game {

namespace services = platform::services;

namespace {

// The store keeps one listener for good; it speaks to whichever service is current, so that a later service
// over a store already set up still hears its purchases.
IAPService* current = nullptr;

// Forwards each store event to the current service and drops it when there is none. It has static
// lifetime because the store holds on to its address longer than a service may live.
struct Relay : services::StoreListener {
    void OnInitialized() override {
        if (current) current->OnInitialized();
    }
    void OnInitializeFailed(services::InitializationFailureReason reason) override {
        if (current) current->OnInitializeFailed(reason);
    }
    void ProcessPurchase(const services::StoreProduct& product) override {
        if (current) current->ProcessPurchase(product);
    }
    void OnPurchaseFailed(const services::StoreProduct& product, services::PurchaseFailureReason reason) override {
        if (current) current->OnPurchaseFailed(product, reason);
    }
};
Relay relay;

// Decides which rows the store ever hears of: the others are not kept in `iaps_`, so they get no
// store product and no store price.
bool IsRealMoney(PurchaseType type) {
    return type == PurchaseType::SpecialOffer || type == PurchaseType::Gems || type == PurchaseType::Character;
}

}  // namespace

IAPService::IAPService(const Rows& purchases, std::function<void(bool)> setupComplete) {
    for (const auto& row : purchases)
        if (row && IsRealMoney(row->type)) iaps_.push_back(row);
    // Set before the store is contacted, so that its answer is forwarded to this service.
    current = this;
    // The store was set up earlier, so the caller is told at once, inside the constructor, and the
    // products are not registered again.
    if (storeController) {
        if (setupComplete) setupComplete(true);
        return;
    }
    HSDebug::Log("Initializing IAPs...");
    setupCompleteCallback = std::move(setupComplete);
    Initialize();
}

IAPService::~IAPService() {
    // A replacement may have been built before this one is destroyed; the test keeps it from being
    // disconnected.
    if (current == this) current = nullptr;
}

void IAPService::Initialize() {
    if (Initialized()) return;
    std::vector<services::StoreSandbox::ProductDefinition> products;
    for (const auto& row : iaps_) {
        services::StoreSandbox::ProductDefinition product;
        product.id = row->ProductId();
        // A row without a listing is still registered, by its id alone and with the default price,
        // currency and title.
        if (auto listed = StoreListings.find(product.id); listed != StoreListings.end()) {
            product.price = listed->second.price;
            product.currency = listed->second.currency;
            product.title = listed->second.title;
        }
        products.push_back(std::move(product));
    }
    services::Store().Initialize(std::move(products), &relay);
}

void IAPService::Buy(const std::string& productId, ResultCallback onComplete) {
    if (!Initialized()) {
        HSDebug::LogError("Purchase failed: IAPs not initialized.");
        return;
    }
    // There is room for one product id and one callback, so a second purchase would overwrite the
    // first one's.
    if (PurchaseInProgress()) {
        HSDebug::LogError("Purchase failed: Purchase already in progress.");
        return;
    }
    // Remembered before the store is asked, so that even an answer given inside InitiatePurchase
    // finds its id and callback.
    purchaseIdInProgress = productId;
    purchaseResultCallback = std::move(onComplete);
    const services::StoreProduct* product = storeController->Product(productId);
    if (product && product->availableToPurchase) {
        HSDebug::Log("Requesting IAP purchase of product ID " + productId + ".");
        storeController->InitiatePurchase(productId);
        return;
    }
    if (!product)
        HSDebug::LogError("Purchase failed: product with ID " + productId + " not found.");
    else
        HSDebug::LogError("Purchase failed: product with ID " + productId + " not available to purchase.");
    Clear();
}

void IAPService::OnInitialized() {
    HSDebug::Log("IAPs Initialized.");
    storeController = &services::Store();
    if (setupCompleteCallback) setupCompleteCallback(true);
    SetPrices();
}

// Needs storeController to be set. Rows whose product the store does not know keep the price they
// had.
void IAPService::SetPrices() {
    for (const auto& row : iaps_)
        if (const auto* product = storeController->Product(row->ProductId()))
            row->price = product->localizedPriceString;
}

// storeController is left alone, so if it is still null, the next service built will try the setup
// again.
void IAPService::OnInitializeFailed(services::InitializationFailureReason reason) {
    HSDebug::Log(platform::Format("IAPs Initialize failed: {0}.", std::string(services::ToString(reason))));
    if (setupCompleteCallback) setupCompleteCallback(false);
}

void IAPService::ProcessPurchase(const services::StoreProduct& product) {
    const std::string& id = product.id;
    // Moved out first, because Clear runs before the callback is called and the callback may
    // itself start another purchase.
    auto callback = std::move(purchaseResultCallback);
    if (PurchaseInProgress() && purchaseIdInProgress == id) {
        HSDebug::Log("Purchase success for product ID: " + id + ".");
        Clear();
        if (callback) callback(IAPPurchaseResult::Success);
        // The price in hundredths of the currency, the fraction cut off.
        std::int64_t hundredths = product.localizedPrice.units * 100;
        // The store gives the price as whole units plus a number of decimals. 499 with 2 decimals
        // becomes 49900, then 4990, then 499 hundredths; 5 with 0 decimals becomes 500.
        // Multiplying first keeps the digits that integer division would otherwise lose.
        for (int i = 0; i < product.localizedPrice.decimals; ++i) hundredths /= 10;
        AnalyticsManager::PurchaseEvent(product.isoCurrencyCode, static_cast<int>(hundredths), id, id, "",
                                        product.receipt, product.transactionID);
        return;
    }
    if (PurchaseInProgress())
        HSDebug::LogError("Purchase failed for ID " + id +
                          ", mismatch on product ID with purchase in progress: " + purchaseIdInProgress + ".");
    else
        HSDebug::LogError("Purchase failed for ID " + id + ", no purchase is in progress.");
    Clear();
    // A caller waiting for a different product is told its purchase failed, since that purchase
    // has just been cleared. With no purchase in progress there may be no callback to call.
    if (callback) callback(IAPPurchaseResult::Failure);
}

void IAPService::OnPurchaseFailed(const services::StoreProduct& product, services::PurchaseFailureReason reason) {
    HSDebug::LogError(
        platform::Format("Purchase failed for ID {0}: {1}.", product.id, std::string(services::ToString(reason))));
    auto callback = std::move(purchaseResultCallback);
    Clear();
    if (callback) callback(IAPPurchaseResult::Failure);
}

}  // namespace game
