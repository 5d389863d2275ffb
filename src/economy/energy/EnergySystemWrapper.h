#pragma once
// One hero's energy as the energy service sees it: the stored hero record and its definition. Rules read the
// period and the cap from the definition; `secondsToCharge` is the copy taken when the wrapper was made.

#include <memory>

#include "heroes/characters/CharacterConfigData.h"
#include "heroes/characters/PlayerCharacter.h"

namespace game {

class EnergySystemWrapper {
public:
    EnergySystemWrapper(std::shared_ptr<PlayerCharacter> hero, std::shared_ptr<const CharacterConfigData> definition)
        : secondsToCharge(definition ? definition->SecondsToCharge : 0),
          playerCharacter(std::move(hero)),
          characterConfigData(std::move(definition)) {}

    int secondsToCharge = 0;
    std::shared_ptr<PlayerCharacter> playerCharacter;
    std::shared_ptr<const CharacterConfigData> characterConfigData;

    CharacterTypes characterType() const { return playerCharacter->CharacterType; }
    int MaxFatigue() const { return characterConfigData ? characterConfigData->MaxFatigue : 0; }
    int SecondsToCharge() const { return characterConfigData ? characterConfigData->SecondsToCharge : 0; }
};

}  // namespace game
