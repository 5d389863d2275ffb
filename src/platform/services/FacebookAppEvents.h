#pragma once
// The stand-in for Facebook app events: initialisation with a completion callback (which arrives on a later
// frame), app activation and app events with an optional value to sum and named text parameters. Every call but
// the IsInitialized question is one line of the analytics log.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::services::FacebookAppEvents {

bool IsInitialized();
void Init(std::function<void()> onInitialized = nullptr);
void ActivateApp();
void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                 const std::vector<std::pair<std::string, std::string>>& parameters = {});

}  // namespace platform::services::FacebookAppEvents
