#pragma once
// One hero type's level of an owned talent.

#include "heroes/CharacterTypes.h"
#include "platform/json/Fields.h"

namespace game {

struct LevelPerCharacter {
    int Level = 0;
    CharacterTypes Character = CharacterTypes::Brindlecove;

    LevelPerCharacter() = default;
    LevelPerCharacter(int level, CharacterTypes type) : Level(level), Character(type) {}

    JSON_FIELDS(LevelPerCharacter, Level, Character);
};

}  // namespace game
