#pragma once
// The hero-token price of a hero: which token item and how many unlock him.

#include "heroes/WeaponID.h"
#include "platform/json/Fields.h"

namespace game {

struct CharacterToken {
    WeaponID CharacterTokenID = WeaponID::Weapon5;
    int amountNeededToUnlock = 0;

    JSON_FIELDS(CharacterToken, CharacterTokenID, amountNeededToUnlock);
};

}  // namespace game
