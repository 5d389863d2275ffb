#pragma once
// An owned item: a copy of part of its definition plus the owner's state (its own id, level, tier, amount, seen
// flag and one equipped flag per hero type). Owned items are shared: the inventory record holds them and hands
// the same objects out.
//
// The stored form is every field of the definition in declared order except the stat tables, then the owned
// fields; stat tables therefore read back absent, which is harmless because stats come from the definition.

#include <optional>
#include <string>
#include <vector>

#include "heroes/items/ActivePerCharacter.h"
#include "heroes/items/Item.h"

namespace game {

struct PlayerItem : Item {
    std::string ID;
    bool Active = false;
    bool Seen = true;
    std::optional<std::vector<ActivePerCharacter>> CharacterActive;

    /// Every default of the definition, seen, with no equipped flags: what the stored-record reader fills.
    PlayerItem() = default;
    /// A new copy of `source` with a new id, seen, and one unequipped flag per hero type.
    explicit PlayerItem(const Item& source);

    /// Whether the equipped hero (of the published stored profile) has this copy equipped; false without a hero.
    bool GetActiveForActiveHero() const;
    /// Whether a hero type other than the equipped hero's has it equipped.
    bool GetActiveForAnyOtherHeroThenEquipped() const;
    /// Whether hero type `type` has this copy equipped; false when it has no flag for it.
    bool GetActiveForSpecificHero(CharacterTypes type) const;
    /// Whether any hero type has it equipped.
    bool GetActiveForAnyHero() const;

    JSON_FIELDS(PlayerItem, m_Type, m_SubType, m_Attribute, m_Secondary, m_WeaponID, m_UpgradeMaterial,
                m_ConsumableType, m_Level, m_Tier, m_Description, m_Name, Attack1Modifier, Attack2Modifier,
                Attack3Modifier, Attack4Modifier, EffectDuration, EffectDamageModifier, PierceDamageModifier,
                ConsumableModifier, m_Amount, ID, Active, Seen, CharacterActive);
};

}  // namespace game
