#include "platform/core/Autoplay.h"

#include <stdexcept>

namespace platform::Autoplay {
namespace {
std::function<void(Style)>& Bot() {
    static std::function<void(Style)> bot;
    return bot;
}
}  // namespace

void Register(std::function<void(Style)> playFrame) {
    Bot() = std::move(playFrame);
}

bool Registered() {
    return static_cast<bool>(Bot());
}

void PlayFrame(Style style) {
    if (!Bot()) {
        throw std::logic_error(
            "No bot is registered: autoplay needs the game to register one with Autoplay::Register.");
    }
    // A copy, so the bot may replace itself while it plays.
    auto bot = Bot();
    bot(style);
}

}  // namespace platform::Autoplay
