#include "platform/services/Failures.h"

#include <array>
#include <atomic>

namespace platform::services::Failures {
namespace {

constexpr std::array<std::string_view, 8> kNames = {"network", "login",    "read",  "write",
                                                    "config",  "download", "store", "advert"};
std::array<std::atomic<bool>, 8> switches{};

}  // namespace

bool Set(std::string_view name, bool on) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            switches[i] = on;
            return true;
        }
    }
    return false;
}

void Set(Service service, bool on) {
    switches[static_cast<std::size_t>(service)] = on;
}

bool Fails(Service service) {
    return switches[static_cast<std::size_t>(Service::Network)] || switches[static_cast<std::size_t>(service)];
}

void Reset() {
    for (auto& s : switches) s = false;
}

}  // namespace platform::services::Failures
