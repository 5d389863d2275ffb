/*
 * Looks up, edits and repairs the hero records held in `value_`. Look-ups share one search helper
 * and hand out the stored records themselves, so an edit made through a result lands in the list
 * and lasts once a save follows. Some edits save at once, others leave that to the caller's `save`
 * flag. Equipping also passes the hero to the energy system, and a try-out run changes which hero
 * counts as equipped.
 */
#include "playerdata/PersistentCharacterInventory.h"

#include <algorithm>

#include "economy/energy/FatigueSystem.h"
#include "levelruns/GameManager.h"

namespace game {

namespace {

// Null entries are skipped before `pred` runs, so a predicate can take the hero by reference
// without testing it. No match gives a null pointer.
template <class List, class Pred>
std::shared_ptr<PlayerCharacter> FirstWhere(const List& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& hero) { return hero && pred(*hero); });
    return it == list.end() ? nullptr : *it;
}

}  // namespace

// Works on the passed container, not on `value_`. An empty regain time is left alone; only text
// that does not parse with RegainPattern is replaced. The result holds one clause per mended
// record, joined by "; ", and stays empty when nothing was changed.
std::string PersistentCharacterInventory::Mend(PLayerCharacterInventoryContainer& value) {
    std::string mended;
    const auto& list = value.CharacterInventoryList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        PlayerCharacter* hero = list[i].get();
        if (!hero || hero->LastEnergyRegain.empty() ||
            platform::DateTime::ParseExact(hero->LastEnergyRegain, PlayerCharacter::RegainPattern))
            continue;
        if (!mended.empty()) mended += "; ";
        // The message quotes the unreadable text, so it has to be built before the time is
        // overwritten below.
        mended += "CharacterInventoryList[" + std::to_string(i) + "].LastEnergyRegain \"" + hero->LastEnergyRegain +
                  "\" is not a date and time, so it is now";
        hero->SetLastEnergyRegainedTime(platform::DateTime::Now());
    }
    return mended;
}

void PersistentCharacterInventory::AddCharacter(Hero item, int /*amount*/, bool save) {
    if (!item) return;
    value_.CharacterInventoryList.push_back(std::move(item));
    if (save) Save();
}

bool PersistentCharacterInventory::HasCharacter(CharacterTypes type) const {
    return GetItem(type) != nullptr;
}

bool PersistentCharacterInventory::IsCharacterUnlocked(CharacterTypes type) const {
    Hero hero = GetItem(type);
    return hero && hero->Unlocked;
}

// Matches by type, so `character` need not be the stored object. The energy system receives the
// object that was passed in.
void PersistentCharacterInventory::EquipCharacter(const Hero& character) {
    if (!character) return;
    for (const Hero& hero : value_.CharacterInventoryList) {
        if (!hero) continue;
        hero->Active = hero->CharacterType == character->CharacterType;
    }
    if (auto energy = FatigueSystem::Instance()) energy->SetNewCharacter(character);
    Save();
}

void PersistentCharacterInventory::EquipCharacter(CharacterTypes type) {
    if (Hero hero = GetItem(type)) EquipCharacter(hero);
}

// A type without a record changes nothing and skips the save, even when `save` is true.
void PersistentCharacterInventory::UnlockCharacter(const Hero& character, bool save) {
    if (!character) return;
    Hero hero = GetItem(character->CharacterType);
    if (!hero) return;
    hero->Unlocked = true;
    if (save) Save();
}

void PersistentCharacterInventory::UnlockCharacter(CharacterTypes type, bool save) {
    UnlockCharacter(GetItem(type), save);
}

PersistentCharacterInventory::Hero PersistentCharacterInventory::GetEquippedCharacter() const {
    const auto& list = value_.CharacterInventoryList;
    auto run = GameManager::Instance();
    if (run && run->CharacterTestLevel) {
        // During a try-out there is no fallback to the active hero: if the list has no record of
        // the try-out type, the result is null.
        const CharacterTypes tryOut = run->TestCharacterType;
        return FirstWhere(list, [tryOut](const PlayerCharacter& hero) { return hero.CharacterType == tryOut; });
    }
    return FirstWhere(list, [](const PlayerCharacter& hero) { return hero.Active; });
}

PersistentCharacterInventory::Hero PersistentCharacterInventory::GetItem(CharacterTypes type) const {
    return FirstWhere(value_.CharacterInventoryList,
                      [type](const PlayerCharacter& hero) { return hero.CharacterType == type; });
}

PersistentCharacterInventory::Hero PersistentCharacterInventory::GetItem(const std::string& id) const {
    return FirstWhere(value_.CharacterInventoryList, [&id](const PlayerCharacter& hero) { return hero.ID == id; });
}

void PersistentCharacterInventory::IncreaseLevel(const Hero& item) {
    if (!item) return;
    ++item->Level;
    Save();
}

void PersistentCharacterInventory::IncreaseLevel(CharacterTypes type) {
    if (Hero hero = GetItem(type)) IncreaseLevel(hero);
}

// A hero at tier 2, level 30 ends at tier 3, level 1. The passed record is changed directly, with
// no look-up.
void PersistentCharacterInventory::IncreaseTier(const Hero& item) {
    if (!item) return;
    ++item->Tier;
    item->Level = 1;
    Save();
}

void PersistentCharacterInventory::Wipe() {
    value_.CharacterInventoryList.clear();
    Save();
}

}  // namespace game
