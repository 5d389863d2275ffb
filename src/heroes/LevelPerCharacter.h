#pragma once
// One level of an owned talent: its level for hero type `Character`.

#include "heroes/CharacterTypes.h"
#include "platform/json/Fields.h"

namespace game {

struct LevelPerCharacter {
    int Level = 0;
    CharacterTypes Character = CharacterTypes::Brindlecove;

    LevelPerCharacter() = default;
    LevelPerCharacter(int level, CharacterTypes character) : Level(level), Character(character) {}

    JSON_FIELDS(LevelPerCharacter, Level, Character);
};

}  // namespace game
