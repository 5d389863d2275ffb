/*
 * Plays the part of a store without moving money. Initialize builds the product list,
 * InitiatePurchase shows a sheet through the presenter, and the player's answer ends in either a
 * receipt or a failure. Results reach the listener through callbacks posted on lifetime_, not from
 * inside the call that caused them, so the callbacks carry their own copies of the product. Prices
 * are whole units with a count of decimals, which avoids floating point rounding.
 */
#include "platform/services/StoreSandbox.h"

#include <nlohmann/json.hpp>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/Random.h"
#include "platform/services/Failures.h"

namespace platform::services {
namespace {

constexpr const char* kWhere = "store";

std::string PriceText(const DecimalPrice& price, const std::string& currency) {
    if (currency == "USD") return "$" + price.ToString();
    if (currency == "EUR") return price.ToString() + " €";
    if (currency == "GBP") return "£" + price.ToString();
    return price.ToString() + " " + currency;
}

// The receipt in the store's usual wrapping: the payload is itself JSON, carried as a string.
std::string ReceiptFor(const std::string& productId, const std::string& transactionId) {
    // purchaseState is always 0 here, since a receipt is made only for a completed purchase.
    nlohmann::json payload{{"productId", productId}, {"orderId", transactionId}, {"purchaseState", 0}};
    return nlohmann::json{{"Store", "Sandbox"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

}  // namespace

// Writes the units as digits and places the point by counting from the right.
std::string DecimalPrice::ToString() const {
    std::string digits = std::to_string(units < 0 ? -units : units);
    if (decimals > 0) {
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    return (units < 0 ? "-" : "") + digits;
}

// Reads digits with at most one point and no sign: "4.99" gives 499 units and 2 decimals, ".5"
// gives 5 units and 1 decimal. Empty text, a lone point, a second point, any other character or
// more than 6 decimals give none.
std::optional<DecimalPrice> DecimalPrice::Parse(const std::string& text) {
    DecimalPrice out{0, 0};
    bool seenDot = false, seenDigit = false;
    for (char c : text) {
        if (c == '.' && !seenDot) {
            seenDot = true;
        } else if (c >= '0' && c <= '9') {
            // Checked before the multiplication, so the units stay close to 10^16 at most and
            // cannot overflow 64 bits.
            if (out.units > 1'000'000'000'000'000LL) return std::nullopt;
            out.units = out.units * 10 + (c - '0');
            if (seenDot) ++out.decimals;
            seenDigit = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit || out.decimals > 6) return std::nullopt;
    return out;
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
    // Indexed by the value of the reason, so the names must stand in the order of the enum, and a
    // new reason needs its name at the same place.
    static const char* names[] = {
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return names[static_cast<int>(reason)];
}

// Replaces the product list at once, but purchases are refused until the posted callback has set
// initialized_. Pointers got from Product before this call are no longer valid.
void StoreSandbox::Initialize(std::vector<ProductDefinition> products, StoreListener* listener) {
    listener_ = listener;
    products_.clear();
    for (auto& d : products) {
        StoreProduct p;
        p.id = d.id;
        p.localizedTitle = d.title.empty() ? d.id : d.title;
        auto price = DecimalPrice::Parse(d.price);
        if (!price) {
            Log::Error("The sandbox price \"" + d.price + "\" of " + d.id + " is not a decimal number; using 0.99.");
            // A bad price does not drop the product: 99 units with 2 decimals are 0.99.
            price = DecimalPrice{99, 2};
        }
        p.localizedPrice = *price;
        p.isoCurrencyCode = d.currency;
        p.localizedPriceString = PriceText(*price, d.currency);
        p.availableToPurchase = true;
        products_.push_back(std::move(p));
    }
    // The outcome is settled now and carried into the callback, so switching failures later does
    // not change this start.
    bool fails = Failures::Fails(Service::Store);
    lifetime_.Post(
        [this, fails] {
            initialized_ = !fails;
            if (!listener_) return;
            if (fails)
                listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            else
                listener_->OnInitialized();
        },
        kWhere);
}

const StoreProduct* StoreSandbox::Product(const std::string& id) const {
    for (const auto& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

// Reports a failed purchase with a copy of the product. For an unknown id the copy is an empty
// product that carries just the id, so the listener can still tell which purchase failed.
void StoreSandbox::Fail(const std::string& id, PurchaseFailureReason reason) {
    StoreProduct product;
    if (auto p = Product(id)) product = *p;
    product.id = id;
    lifetime_.Post(
        [this, product, reason] {
            if (listener_) listener_->OnPurchaseFailed(product, reason);
        },
        kWhere);
}

// The checks run from the store to the product, and the first that fails gives the reason: not
// initialized, another purchase open, product unknown or unavailable, no presenter. Each refusal
// goes through Fail, so the listener hears of it later, as with a cancelled sheet.
void StoreSandbox::InitiatePurchase(const std::string& productId) {
    if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (buying_) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    const StoreProduct* product = Product(productId);
    if (!product || !product->availableToPurchase) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    if (!presenter_) {
        Log::Warning("The store has no sheet to show the purchase of " + productId + " on; it is cancelled.");
        return Fail(productId, PurchaseFailureReason::UserCancelled);
    }
    // Set before the sheet is shown, because a presenter may answer from inside Show; set
    // afterwards, it would stay true and block later purchases.
    buying_ = true;
    Sheet sheet{
        "Sandbox purchase",
        product->localizedTitle + " for " + product->localizedPriceString + ". This is a sandbox: no money moves.",
        {"Buy", "Cancel"},
        std::nullopt};
    presenter_->Show(sheet, [this, productId](int button) {
        buying_ = false;
        presenter_->Hide();
        // Button 0 is "Buy", the first in the sheet's list; any other index counts as a cancel and
        // does not consult the failure switch.
        if (button != 0) return Fail(productId, PurchaseFailureReason::UserCancelled);
        if (Failures::Fails(Service::Store)) return Fail(productId, PurchaseFailureReason::PaymentDeclined);
        // The product is looked up again by id because Initialize may have rebuilt the list while
        // the sheet was open, which would leave the earlier pointer dangling.
        auto it = std::find_if(products_.begin(), products_.end(), [&](auto& p) { return p.id == productId; });
        if (it == products_.end()) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
        // The counter keeps ids from this object distinct even when two purchases fall in the same
        // millisecond.
        it->transactionID = "SANDBOX." + std::to_string(DateTime::UtcNow().ToUnixMilliseconds()) + "." +
                            std::to_string(++transactions_) + "." + std::to_string(Random::Shared().Range(0, 100000));
        it->receipt = ReceiptFor(productId, it->transactionID);
        // The copy fixes the transaction id and receipt of this purchase; a later one of the same
        // product overwrites them in the list.
        StoreProduct bought = *it;
        lifetime_.Post(
            [this, bought] {
                if (listener_) listener_->ProcessPurchase(bought);
            },
            kWhere);
    });
}

}  // namespace platform::services
