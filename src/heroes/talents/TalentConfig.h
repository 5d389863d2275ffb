#pragma once
// The talent queries: definitions and owned records, the equipped hero's levels and their sums by tier and tree,
// the boost a level gives, and which tiers of the tree are locked. It changes nothing and keeps nothing: the
// definitions are ProfileManager::TalentConfContainer, the owned records the stored talents, and the hero meant
// is always the equipped one, so equipping another hero switches every answer at once.

#include <memory>
#include <string>

#include "foundation/Singleton.h"
#include "heroes/talents/PlayerTalent.h"
#include "heroes/talents/Talent.h"
#include "heroes/talents/TalentCategory.h"
#include "heroes/talents/TalentIds.h"

namespace game {

class TalentConfig : public Singleton::Only<TalentConfig> {
public:
    /// The first definition of the kind; none when absent.
    std::shared_ptr<Talent> GetTalent(TalentIds id) const;
    /// The first owned record with that id, or of that kind; none when absent.
    std::shared_ptr<PlayerTalent> GetPlayerTalent(const std::string& id) const;
    std::shared_ptr<PlayerTalent> GetPlayerTalent(TalentIds id) const;

    // Sums of the equipped hero's levels over every owned record, those of one tier, or those of one tree (tier
    // and tree from the definitions).
    int GetTotalTalentLevel() const;
    int GetTotalTalentLevelOfTier(int tier) const;
    int GetTotalTalentLevelOfTree(TalentCategory tree) const;

    // Boosts: the definition's LevelStat at a level; 0 for a definition without LevelStat. A level that the
    // table lacks throws.
    float GetActiveTalentBoost(const std::string& id) const;
    float GetLevelTalentBoost(TalentIds type, int level) const;
    float GetPlayerTalentBoost(TalentIds type) const;
    float GetNextLevelTalentBoost(TalentIds type) const;

    float GetEnhanceEquipmentBoost() const { return GetPlayerTalentBoost(TalentIds::EquipmentEnhance); }
    /// 0 in the hero try-out level.
    float GetEnhanceWeaponBoost() const;
    /// 0 in the hero try-out level.
    float GetTalentDamage() const;
    float GetTalentHealth() const { return GetPlayerTalentBoost(TalentIds::Health); }
    float GetTalentCritChance() const { return GetPlayerTalentBoost(TalentIds::CritChance); }
    float GetTalentCritDamage() const { return GetPlayerTalentBoost(TalentIds::CritDamage); }
    float GetTalentHealthRecover() const { return GetPlayerTalentBoost(TalentIds::Recover); }
    float GetTalentDamageReduction() const { return GetPlayerTalentBoost(TalentIds::DamageReduction); }
    float GetTalentCharacterEnhance() const { return GetPlayerTalentBoost(TalentIds::CharacterEnhance); }
    float GetTalentArrowDamage() const { return 0; }
    float GetTalentAttackSpeed() const { return 0; }

    /// Tier 2 to 5: locked while the tier below holds fewer levels than the tier's point cost. Tier 6: while the
    /// talent's own tree does. Any other tier: never.
    bool AmILocked(TalentIds id) const;
    /// The divider above a tier: as AmILocked for tiers 2 to 5; tier 6 opens once any one tree reaches the cost.
    bool AmILockedDivider(int tier) const;

private:
    int LevelOf(TalentIds type) const;
    bool TierBelowLocks(int tier) const;
};

}  // namespace game
