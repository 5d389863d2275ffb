#include "platform/core/Autoplay.h"

#include <stdexcept>

namespace platform::Autoplay {
namespace {
std::function<void()>& Bot() {
    static std::function<void()> bot;
    return bot;
}
}  // namespace

void Register(std::function<void()> playFrame) {
    Bot() = std::move(playFrame);
}

bool Registered() {
    return static_cast<bool>(Bot());
}

void PlayFrame() {
    if (!Bot()) {
        throw std::logic_error(
            "No bot is registered: autoplay needs the game to register one with Autoplay::Register.");
    }
    // A copy, so the bot may replace itself while it plays.
    auto bot = Bot();
    bot();
}

}  // namespace platform::Autoplay
