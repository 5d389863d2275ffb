#pragma once
// A token that a service holds so that callbacks it hands out (to MainQueue, to the HTTP client) do nothing once
// the service is gone, instead of reaching a destroyed object.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/MainQueue.h"

namespace platform::services {

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>()) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    /// `fn`, made to do nothing once this token is destroyed.
    template <class... Args>
    std::function<void(Args...)> Guard(std::type_identity_t<std::function<void(Args...)>> fn) const {
        std::weak_ptr<char> alive = token_;
        return [alive, fn = std::move(fn)](Args... args) {
            if (!alive.expired() && fn) fn(std::forward<Args>(args)...);
        };
    }
    std::function<void()> Guard(std::function<void()> fn) const { return Guard<>(std::move(fn)); }
    /// MainQueue::Post of the guarded `fn`.
    void Post(std::function<void()> fn, std::string where) const {
        MainQueue::Post(Guard(std::move(fn)), std::move(where));
    }

private:
    std::shared_ptr<char> token_;
};

}  // namespace platform::services
