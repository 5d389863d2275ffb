#include "heroes/characters/PlayerCharacter.h"

#include <algorithm>
#include <stdexcept>

#include "economy/energy/FatigueSystem.h"
#include "heroes/characters/CharacterConfigData.h"
#include "platform/core/Guid.h"

namespace game {

namespace {
// The invariant culture's general date and time.
constexpr std::string_view kRegainPattern = "MM/dd/yyyy HH:mm:ss";
}  // namespace

PlayerCharacter::PlayerCharacter(const CharacterConfigData& definition)
    : ID(platform::NewGuid()), CharacterType(definition.CharcterType), FatigueStatus(definition.MaxFatigue) {
    SetLastEnergyRegainedTime(platform::DateTime::Now());
}

platform::DateTime PlayerCharacter::LastEnergyRegainedTime() {
    if (LastEnergyRegain.empty()) SetLastEnergyRegainedTime(platform::DateTime::Now());
    auto time = platform::DateTime::ParseExact(LastEnergyRegain, kRegainPattern, platform::DateKind::Local);
    if (!time) throw std::runtime_error("PlayerCharacter: \"" + LastEnergyRegain + "\" is no date and time");
    return *time;
}

void PlayerCharacter::SetLastEnergyRegainedTime(const platform::DateTime& time) {
    LastEnergyRegain = time.ToString(kRegainPattern);
}

void PlayerCharacter::AddToFatigue(int additionValue) {
    // The energy view holds the definition whose maximum counts; a hero without one has nothing to cap it by.
    auto fatigue = FatigueSystem::Instance();
    auto wrapper = fatigue ? fatigue->GetCharacterData(CharacterType) : nullptr;
    if (!wrapper || !wrapper->characterConfigData)
        throw std::logic_error("PlayerCharacter.AddToFatigue: the energy service has no view of this hero");
    FatigueStatus = std::min(FatigueStatus + additionValue, wrapper->characterConfigData->MaxFatigue);
    OnValueChanged.Raise(*this);
}

void PlayerCharacter::RemovePointsFromFatigue(int amountToRemove) {
    FatigueStatus = std::max(FatigueStatus - amountToRemove, 0);
}

}  // namespace game
