#pragma once
// An owned talent: a copy of part of its definition plus its level for each hero type. The stored form is the
// definition's fields without the level table, then the owned fields.

#include <optional>
#include <string>
#include <vector>

#include "heroes/talents/LevelPerCharacter.h"
#include "heroes/talents/Talent.h"

namespace game {

struct PlayerTalent : Talent {
    std::string ID;
    bool Active = false;
    bool JustUpgraded = false;
    std::optional<std::vector<LevelPerCharacter>> LevelForCharacter;

    PlayerTalent() = default;
    /// A new record of `source`'s kind with a new id and level 0 for every hero type.
    explicit PlayerTalent(const Talent& source);

    /// The level for the equipped hero of the published stored profile; 0 without a hero or an entry.
    int GetLevelForActiveHero() const;
    /// The level for hero type `type`; 0 when it has no entry for it.
    int GetLevelForHero(CharacterTypes type) const;

    JSON_FIELDS(PlayerTalent, m_Type, m_Level, m_Tier, m_Description, m_Name, Tree, ID, Active, JustUpgraded,
                LevelForCharacter);
};

}  // namespace game
