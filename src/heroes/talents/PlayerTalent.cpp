/*
 * Builds a new owned record from a definition and reads its level for a hero type, with a missing
 * profile, hero or entry read as level 0.
 */
#include "heroes/talents/PlayerTalent.h"

#include "platform/core/Guid.h"
#include "platform/json/Enum.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

PlayerTalent::PlayerTalent(const Talent& source) {
    m_Type = source.m_Type;
    m_Level = source.m_Level;
    m_Tier = source.m_Tier;
    m_Description = source.m_Description;
    m_Name = source.m_Name;
    ID = platform::NewGuid();
    // The list must exist before the loop adds to it. The level table and the tree are not copied,
    // so they have to be read from the definition.
    LevelForCharacter.emplace();
    for (CharacterTypes type : platform::json::EnumValues<CharacterTypes>()) LevelForCharacter->emplace_back(0, type);
}

int PlayerTalent::GetLevelForActiveHero() const {
    if (!ProfileManager::PlayerPersistence) return 0;
    auto hero = ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter();
    return hero ? GetLevelForHero(hero->CharacterType) : 0;
}

int PlayerTalent::GetLevelForHero(CharacterTypes type) const {
    if (!LevelForCharacter) return 0;
    for (const LevelPerCharacter& entry : *LevelForCharacter)
        if (entry.Character == type) return entry.Level;
    return 0;
}

}  // namespace game
