/*
 * Add and Remove both run through Apply, which warns about odd amounts, computes the wrapped
 * result and stores it with or without notification.
 */
#include "playerdata/PersistentInt.h"

#include <cstdint>
#include <string>

#include "platform/core/Log.h"

namespace game {

int PersistentInt::Add(int value, bool save) {
    return Apply(value, save, true);
}

int PersistentInt::Remove(int value, bool save) {
    return Apply(value, save, false);
}

int PersistentInt::Apply(int value, bool save, bool adding) {
    const std::string verb = adding ? "adding " : "removing ";
    if (value == 0)
        platform::Log::Warning("You are " + verb + "0 from " + key_ + ", which is pointless.");
    else if (value < 0)
        platform::Log::Warning("You are " + verb + std::to_string(value) + " from " + key_ + ", use " +
                               (adding ? "Remove" : "Add") + "() instead.");
    // Unsigned arithmetic wraps without undefined behaviour; the stored number is its 32-bit image.
    const auto current = static_cast<std::uint32_t>(value_);
    // A negative amount works through the wrap: adding -3 to 10 gives 7. At the limit, 2147483647
    // plus 1 becomes -2147483648.
    const auto amount = static_cast<std::uint32_t>(value);
    const int next = static_cast<int>(adding ? current + amount : current - amount);
    if (save)
        SetValue(next);
    else
        value_ = next;
    return value_;
}

}  // namespace game
