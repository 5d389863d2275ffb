#pragma once
// One owned hero's energy view, built from the hero record and its definition: the energy bars and the pop-up
// read it, and the energy rules take the regain period and the cap from the definition.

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

    int secondsToCharge;  // the definition's period, copied when the wrapper is built
    std::shared_ptr<PlayerCharacter> playerCharacter;
    std::shared_ptr<const CharacterConfigData> characterConfigData;

    CharacterTypes characterType() const { return playerCharacter->CharacterType; }
};

}  // namespace game
