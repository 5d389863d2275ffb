#pragma once
// One equipped flag of an owned item: whether hero type `Character` has it equipped.

#include "heroes/CharacterTypes.h"
#include "platform/json/Fields.h"

namespace game {

struct ActivePerCharacter {
    bool Active = false;
    CharacterTypes Character = CharacterTypes::Brindlecove;

    ActivePerCharacter() = default;
    ActivePerCharacter(bool active, CharacterTypes character) : Active(active), Character(character) {}

    JSON_FIELDS(ActivePerCharacter, Active, Character);
};

}  // namespace game
