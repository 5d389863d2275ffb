#pragma once
// The hero types; `UNDEFINED` stands where a hero is optional (a mission without a hero).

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
