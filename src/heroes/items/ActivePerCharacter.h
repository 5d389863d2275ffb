#pragma once
// One equipped flag of an owned item: whether the hero type `Character` wears it.

#include "heroes/CharacterTypes.h"
#include "platform/json/Fields.h"

namespace game {

struct ActivePerCharacter {
    bool Active = false;
    CharacterTypes Character = CharacterTypes::Brindlecove;

    ActivePerCharacter() = default;
    ActivePerCharacter(bool active, CharacterTypes type) : Active(active), Character(type) {}

    JSON_FIELDS(ActivePerCharacter, Active, Character);
};

}  // namespace game
