/*
 * Creates hero records and keeps their energy and regain time within bounds. The regain time is
 * stored as text, so it passes through RegainPattern on every read and write.
 */
#include "heroes/characters/PlayerCharacter.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "economy/energy/FatigueSystem.h"
#include "heroes/characters/CharacterConfig.h"
#include "platform/core/Guid.h"

namespace game {

PlayerCharacter::PlayerCharacter(const CharacterConfigData& definition)
    : ID(platform::NewGuid()), CharacterType(definition.CharcterType), FatigueStatus(definition.MaxFatigue) {
    SetLastEnergyRegainedTime(platform::DateTime::Now());
}

platform::DateTime PlayerCharacter::LastEnergyRegainedTime() {
    const platform::DateTime now = platform::DateTime::Now();
    // The empty test must come first, since ParseRegain throws on text it cannot read. The times
    // are compared as parsed values because the text starts with the month and does not sort by
    // date.
    if (LastEnergyRegain.empty() || ParseRegain(LastEnergyRegain) > now) SetLastEnergyRegainedTime(now);
    return ParseRegain(LastEnergyRegain);
}

platform::DateTime PlayerCharacter::ParseRegain(const std::string& text) {
    auto parsed = platform::DateTime::ParseExact(text, RegainPattern);
    if (!parsed) throw std::runtime_error("LastEnergyRegain: \"" + text + "\" is not a date and time");
    return *parsed;
}

void PlayerCharacter::AddToFatigue(int additionValue) {
    // The energy service's wrapper holds the hero's definition; before the service has wrapped the heroes, the
    // hero table gives the same one.
    int maximum = INT_MAX;
    auto energy = FatigueSystem::Instance();
    auto wrapper = energy ? energy->GetCharacterData(CharacterType) : nullptr;
    if (wrapper && wrapper->characterConfigData) {
        maximum = wrapper->characterConfigData->MaxFatigue;
    } else if (auto table = CharacterConfig::Instance()) {
        if (auto definition = table->GetCharacterConfigData(CharacterType)) maximum = definition->MaxFatigue;
    }
    // Summed in 64 bits so that a large addition cannot overflow before the cap. With 8 points, 5
    // added and a maximum of 10, the result is 10.
    const long long sum = static_cast<long long>(FatigueStatus) + additionValue;
    FatigueStatus = static_cast<int>(std::min<long long>(sum, maximum));
    OnValueChanged.Raise(this);
}

// Taking 5 from 3 leaves 0. Unlike AddToFatigue, this does not raise OnValueChanged.
void PlayerCharacter::RemovePointsFromFatigue(int amountToRemove) {
    const long long rest = static_cast<long long>(FatigueStatus) - amountToRemove;
    FatigueStatus = static_cast<int>(std::max<long long>(rest, 0));
}

}  // namespace game
