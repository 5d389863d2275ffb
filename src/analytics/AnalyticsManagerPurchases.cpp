// Purchases, adverts and gems: real-money purchases, rewarded adverts, gems received and spent, shop purchases.

#include "analytics/AnalyticsManager.h"
#include "economy/shop/PurchasableItem.h"

namespace game {
namespace {

using R = AnalyticsReport;
namespace GA = platform::services::GameAnalytics;
// Used by each Send in this file, so money, advert and gem events are also reported from the test
// environment.
constexpr R::Rule kRule = R::Rule::AlwaysSent;

// Firebase's standard events and parameters.
constexpr const char* kEventPurchase = "purchase";
constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
constexpr const char* kParameterCurrency = "currency";
// Filled with the purchase signature in PurchaseEvent, not with the item id or the receipt.
constexpr const char* kParameterTransactionId = "transaction_id";
// Shared by purchases, which send it as an integer, and by gem events, which send it as a decimal.
constexpr const char* kParameterValue = "value";
constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
constexpr const char* kParameterItemName = "item_name";

// Where the rewarded adverts are reported from: one mediation, one placement.
constexpr const char* kAdNetwork = "CheckAddaptr dashboard";
// Both advert events use this network and placement, so only the action and the Firebase event
// name tell them apart.
constexpr const char* kAdPlacement = "The same as all else";

}  // namespace

void AnalyticsManager::PurchaseEvent(const std::string& currency, int amount, const std::string& itemType,
                                     const std::string& itemId, const std::string& cartType, const std::string& receipt,
                                     const std::string& signature) {
    // One purchase becomes four records with the same unscaled amount: 499 is 499 in each, so its
    // unit is whatever the caller chose. The receipt goes into the business record alone. The cast
    // to float is written out because brace initialisation refuses an implicit narrowing from int.
    R::Send(kRule,
            {
                R::Business{currency, amount, itemType, itemId, cartType, receipt, signature},
                R::Facebook{"fb_mobile_purchase",
                            float(amount),
                            {{"ContenID", itemId}, {"ContentType", itemType}, {"Currency", currency}}},
                R::Firebase{kEventPurchase,
                            {R::Text(kParameterCurrency, currency), R::Text(kParameterTransactionId, signature),
                             R::Integer(kParameterValue, amount), R::Text("ItemId", itemId), R::Common}},
                R::Kochava{"ShopPurchaseIAP",
                           {R::SessionId, R::CohortName, R::DateTimeStamp, R::DaysActive, R::Text("Currency", currency),
                            R::Integer("Cost", amount), R::Text("PurchasedItem", itemId)},
                           true},
            });
}

// Reports the reward, as opposed to the showing that WatchAdAdEvent reports; comparing the two
// counts shows how many adverts that were started led to a reward.
void AnalyticsManager::ReceivedRewardAdEvent() {
    R::Send(kRule, {
                       R::Ad{GA::AdAction::RewardReceived, GA::AdType::RewardedVideo, kAdNetwork, kAdPlacement},
                       R::Firebase{"ad_watched_to_Completion", {R::Text("Check Addaptr", "true")}},
                   });
}

void AnalyticsManager::WatchAdAdEvent() {
    // Sent just before the advert is shown.
    R::Send(kRule, {
                       R::Ad{GA::AdAction::Show, GA::AdType::RewardedVideo, kAdNetwork, kAdPlacement},
                       R::Firebase{"ad_watched_clicked", {R::Text("Check Addaptr", "true")}},
                   });
}

void AnalyticsManager::GemPurchase(float amount, const std::string& source, const std::string& product,
                                   const std::string& virtualCurrencyType) {
    // Gems coming in are a Source flow and a positive Facebook amount. The currency is the fixed
    // text "GEMS" in the resource and Facebook records, so virtualCurrencyType changes only what
    // Firebase receives. The cohort is attached here but not in GemSpend.
    R::Send(kRule, {
                       R::Resource{GA::ResourceFlow::Source, "GEMS", amount, source, product},
                       R::Facebook{"fb_mobile_spent_credits",
                                   amount,
                                   {{"ContenID", product}, {"ContentType", source}, {"Currency", "GEMS"}}},
                       R::Firebase{kEventEarnVirtualCurrency,
                                   {R::Decimal(kParameterValue, amount),
                                    R::Text(kParameterVirtualCurrencyName, virtualCurrencyType),
                                    R::Text(kParameterItemName, product), R::CohortName}},
                   });
}

void AnalyticsManager::GemSpend(float amount, const std::string& source, const std::string& product,
                                const std::string& virtualCurrencyType) {
    // Pass the amount spent as a positive number, since the direction is added here. Spending 80
    // sends a Sink of 80, a Facebook amount of -80 and a Firebase value of 80 under the spend
    // event. A negative argument would turn the Facebook figure positive and so look like gems
    // received.
    R::Send(kRule, {
                       R::Resource{GA::ResourceFlow::Sink, "GEMS", amount, source, product},
                       R::Facebook{"fb_mobile_spent_credits",
                                   -amount,
                                   {{"ContenID", product}, {"ContentType", source}, {"Currency", "GEMS"}}},
                       R::Firebase{kEventSpendVirtualCurrency,
                                   {R::Decimal(kParameterValue, amount),
                                    R::Text(kParameterVirtualCurrencyName, virtualCurrencyType),
                                    R::Text(kParameterItemName, product)}},
                   });
}

void AnalyticsManager::ShopPurchase(const PurchasableItem& info, bool free) {
    // A reference avoids copying the name; it stays valid because the caller's catalogue row
    // outlives this call. Nothing else is read from the row, so price and currency are not part of
    // this event.
    const std::string& productName = info.productName;
    // The free flag is put into the design id as text but sent to Firebase as a typed flag, so
    // free and paid purchases of one product have different design ids and share one Firebase
    // event.
    R::Send(kRule, {
                       R::Design{"PurchaseFromShop::ItemBought:" + productName + ":Free:" + R::Str(free)},
                       R::Firebase{"PurchaseFromShop", {R::Text("ItemBought", productName), R::Flag("Free", free)}},
                   });
}

}  // namespace game
