/*
 * Keeps shared talent objects in one list and changes their levels for whichever hero is equipped
 * at the time of the call. Because the objects are shared, a new level shows at once to everyone
 * who holds the same pointer.
 */
#include "playerdata/PersistentTalents.h"

#include <algorithm>

namespace game {

bool PersistentTalents::Holds(const TalentRef& talent) const {
    return std::find(value_.InventoryList.begin(), value_.InventoryList.end(), talent) != value_.InventoryList.end();
}

// Saves even when a null or an already held talent added nothing.
void PersistentTalents::AddTalent(TalentRef talent) {
    if (talent && !Holds(talent)) value_.InventoryList.push_back(std::move(talent));
    Save();
}

void PersistentTalents::AddTalents(const std::vector<TalentRef>& talents, bool save) {
    for (const TalentRef& talent : talents)
        if (talent && !Holds(talent)) value_.InventoryList.push_back(talent);
    if (save) Save();
}

void PersistentTalents::SetLevel(PlayerTalent& talent, int level, bool relative) const {
    auto hero = heroes_.GetEquippedCharacter();
    if (!hero || !talent.LevelForCharacter) return;
    for (LevelPerCharacter& entry : *talent.LevelForCharacter) {
        if (entry.Character == hero->CharacterType) {
            // Relative adds to the entry: level 3 with a step of 1 becomes 4. Otherwise the given
            // level replaces it.
            entry = LevelPerCharacter(relative ? entry.Level + level : level, hero->CharacterType);
            return;
        }
    }
}

void PersistentTalents::UpgradeTalent(const TalentRef& talent, bool save) {
    if (!talent) return;
    SetLevel(*talent, 1, true);
    if (save) Save();
}

void PersistentTalents::ResetAll() {
    for (const TalentRef& talent : value_.InventoryList)
        if (talent) SetLevel(*talent, 0, false);
    Save();
}

// The list can hold several objects of one type; the earliest listed is returned, null when there
// is none.
PersistentTalents::TalentRef PersistentTalents::GetTalent(TalentIds type) const {
    auto it = std::find_if(value_.InventoryList.begin(), value_.InventoryList.end(),
                           [type](const TalentRef& talent) { return talent && talent->m_Type == type; });
    return it == value_.InventoryList.end() ? nullptr : *it;
}

}  // namespace game
