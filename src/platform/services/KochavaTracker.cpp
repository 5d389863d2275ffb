/*
 * Collects an event's values in typed lists and, on Send, merges them in the order they were set
 * into one analytics record.
 */
#include "platform/services/KochavaTracker.h"

#include "platform/services/AnalyticsLog.h"

namespace platform::services {

KochavaEvent KochavaEvent::Named(std::string name) {
    KochavaEvent e;
    e.name_ = std::move(name);
    return e;
}

KochavaEvent KochavaEvent::Purchase() {
    KochavaEvent e;
    e.name_ = "Purchase";
    e.purchase_ = true;
    return e;
}

void KochavaEvent::SetCustomValue(std::string key, std::string value) {
    // The key is copied here before the next line moves it. A key set twice is sent twice.
    order_.push_back({key, false});
    strings_.push_back({std::move(key), std::move(value)});
}

void KochavaEvent::SetCustomValue(std::string key, double value) {
    order_.push_back({key, true});
    numbers_.push_back({std::move(key), value});
}

void KochavaEvent::Send() const {
    std::vector<AnalyticsParameter> p;
    if (purchase_) p.push_back({"standardEventType", std::string("Purchase")});
    // One cursor per list: text, number, text reads strings_[0], numbers_[0], strings_[1].
    std::size_t s = 0, n = 0;
    for (const auto& [key, isNumber] : order_) {
        if (isNumber) {
            p.push_back({key, numbers_[n++].second});
        } else {
            p.push_back({key, strings_[s++].second});
        }
    }
    AnalyticsLog::Record({"kochava", name_, std::move(p)});
}

}  // namespace platform::services
