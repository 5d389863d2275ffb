#pragma once
// The in-app store, as a sandbox in which no money moves. The game registers its products and gets, on a later
// frame, either OnInitialized (products with availability, price text, exact decimal price and currency) or
// OnInitializeFailed. Buying puts a sheet on screen ("Buy" or "Cancel"); buying reports the product with a receipt
// and a transaction id through ProcessPurchase, cancelling through OnPurchaseFailed. The `store` and `network`
// switches make the set-up and purchases fail.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/Lifetime.h"
#include "platform/services/SheetPresenter.h"

namespace platform::services {

/// An exact decimal amount: `units` of 10^-`decimals` (1.99 is {199, 2}).
struct DecimalPrice {
    std::int64_t units = 0;
    int decimals = 2;

    std::string ToString() const;
    /// Reads "1.99", "0", "12.5"; none for anything else.
    static std::optional<DecimalPrice> Parse(const std::string& text);
};

struct StoreProduct {
    std::string id;
    std::string localizedTitle;  // what the purchase sheet names; the id when none was given
    bool availableToPurchase = false;
    std::string localizedPriceString;  // "$1.99"
    DecimalPrice localizedPrice;
    std::string isoCurrencyCode;  // "USD"
    std::string receipt;          // of the last purchase
    std::string transactionID;    // of the last purchase
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class StoreSandbox {
public:
    struct ProductDefinition {
        std::string id;
        std::string price = "0.99";  // the sandbox's price, in `currency`
        std::string currency = "USD";
        std::string title;  // the name a player reads; the id when empty
    };

    explicit StoreSandbox(SheetPresenter* presenter = nullptr) : presenter_(presenter) {}
    void SetPresenter(SheetPresenter* presenter) { presenter_ = presenter; }

    /// Registers the products; the listener must outlive the store.
    void Initialize(std::vector<ProductDefinition> products, StoreListener* listener);
    bool Initialized() const { return initialized_; }
    /// The product by id; nullptr when unknown.
    const StoreProduct* Product(const std::string& id) const;
    const std::vector<StoreProduct>& Products() const { return products_; }
    /// Starts a purchase of a known product; the sheet decides. A second purchase while one runs fails with
    /// ExistingPurchasePending.
    void InitiatePurchase(const std::string& productId);

private:
    void Fail(const std::string& id, PurchaseFailureReason reason);

    SheetPresenter* presenter_;
    StoreListener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
    bool initialized_ = false;
    bool buying_ = false;
    int transactions_ = 0;
    Lifetime lifetime_;
};

}  // namespace platform::services
