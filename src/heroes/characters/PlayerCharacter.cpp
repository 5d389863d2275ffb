#include "heroes/characters/PlayerCharacter.h"

#include <algorithm>
#include <climits>

#include "heroes/characters/CharacterConfig.h"
#include "platform/core/Guid.h"

namespace game {

PlayerCharacter::PlayerCharacter(const CharacterConfigData& definition)
    : ID(platform::NewGuid()), CharacterType(definition.CharcterType), FatigueStatus(definition.MaxFatigue) {
    SetLastEnergyRegainedTime(platform::DateTime::Now());
}

platform::DateTime PlayerCharacter::LastEnergyRegainedTime() {
    if (LastEnergyRegain.empty()) {
        const platform::DateTime now = platform::DateTime::Now();
        SetLastEnergyRegainedTime(now);
        return platform::DateTime::ParseExact(LastEnergyRegain, RegainPattern).value_or(now);
    }
    return platform::DateTime::ParseExact(LastEnergyRegain, RegainPattern).value_or(platform::DateTime::MinValue());
}

void PlayerCharacter::AddToFatigue(int additionValue) {
    // TODO(#9): the maximum comes from the hero's energy wrapper (FatigueSystem::GetCharacterData), which holds
    // the same definition as the hero table.
    int maximum = INT_MAX;
    if (auto table = CharacterConfig::Instance()) {
        if (auto definition = table->GetCharacterConfigData(CharacterType)) maximum = definition->MaxFatigue;
    }
    const long long sum = static_cast<long long>(FatigueStatus) + additionValue;
    FatigueStatus = static_cast<int>(std::min<long long>(sum, maximum));
    OnValueChanged.Raise(this);
}

void PlayerCharacter::RemovePointsFromFatigue(int amountToRemove) {
    const long long rest = static_cast<long long>(FatigueStatus) - amountToRemove;
    FatigueStatus = static_cast<int>(std::max<long long>(rest, 0));
}

}  // namespace game
