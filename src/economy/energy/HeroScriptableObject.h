#pragma once
// The hero icon table that energy bars show: one sprite name per hero type, wired by content.

#include <stdexcept>
#include <string>
#include <vector>

#include "heroes/CharacterTypes.h"
#include "platform/json/Enum.h"

namespace game {

class HeroScriptableObject {
public:
    struct Hero {
        CharacterTypes CharacterType = CharacterTypes::UNDEFINED;
        std::string HeroIcon;
    };

    std::vector<Hero> heroCharacters;

    /// The first entry of that hero type; a type without one is an error.
    const Hero& GetHero(CharacterTypes type) const {
        for (const Hero& hero : heroCharacters)
            if (hero.CharacterType == type) return hero;
        throw std::out_of_range("No hero icon for " + std::string(platform::json::EnumName(type)));
    }
};

}  // namespace game
