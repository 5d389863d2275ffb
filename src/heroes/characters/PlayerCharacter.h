#pragma once
// An owned hero: its level, prestige tier, unlock state, whether it is the equipped one, and its energy. The
// hero list of the profile holds these records and hands the same objects out.
//
// TODO(#5): the constructor from a hero definition and the energy operations belong with the hero tables.

#include <string>

#include "heroes/CharacterTypes.h"
#include "platform/json/Fields.h"

namespace game {

struct PlayerCharacter {
    std::string ID;
    bool Active = false;
    int Level = 0;
    CharacterTypes CharacterType = CharacterTypes::Brindlecove;
    bool Unlocked = false;
    int Tier = 0;
    std::string LastEnergyRegain;  // invariant-culture date and time text
    int FatigueStatus = 0;

    JSON_FIELDS(PlayerCharacter, ID, Active, Level, CharacterType, Unlocked, Tier, LastEnergyRegain, FatigueStatus);
};

}  // namespace game
