#pragma once
// The heroes. 0 to 4 are the playable hero types, one definition and one owned record each; `UNDEFINED` stands where
// a hero type is optional.

#include "platform/json/Enum.h"

namespace game {

enum class CharacterTypes {
    Brindlecove = 0,
    Bruiser = 1,
    Warrior = 2,
    Monk = 3,
    Samoan = 4,
    UNDEFINED = 30,
};
JSON_ENUM(CharacterTypes, Brindlecove, Bruiser, Warrior, Monk, Samoan, UNDEFINED);

}  // namespace game
