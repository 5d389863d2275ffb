/*
 * Answers talent questions by joining two lists on every call: the definitions from the tuning and
 * the owned records from the stored profile. An owned record supplies the equipped hero's level,
 * and the definition of the same kind supplies tier, tree and boost table. The boost getters find
 * a level and end in BoostAt; the lock checks compare level sums with the tier's point cost.
 * Without a stored profile the owned list is empty, so sums and levels are 0.
 */
#include "heroes/talents/TalentConfig.h"

#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/TableLookup.h"
#include "levelruns/GameManager.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

std::vector<std::shared_ptr<PlayerTalent>> OwnedTalents() {
    if (!ProfileManager::PlayerPersistence) return {};
    return ProfileManager::PlayerPersistence->Talents().GetAllTalents();
}

// Without a running GameManager this is false, so menus show the full boosts.
bool InTryOutLevel() {
    auto run = GameManager::Instance();
    return run && run->CharacterTestLevel;
}

int PointCost(int tier) {
    return TableAt(MiscellaneousConfig::Instance()->MiscellaneousData.TierPointCostTalents, tier,
                   "MiscellaneousConfig.TierPointCostTalents");
}

float BoostAt(const Talent& definition, int level) {
    if (!definition.LevelStat) return 0;
    return TableAt(*definition.LevelStat, level,
                   "TalentConfig " + std::string(platform::json::EnumName(definition.m_Type)) + ".LevelStat");
}

}  // namespace

std::shared_ptr<Talent> TalentConfig::GetTalent(TalentIds id) const {
    for (const auto& talent : ProfileManager::TalentConfContainer.InventoryList)
        if (talent && talent->m_Type == id) return talent;
    return nullptr;
}

std::shared_ptr<PlayerTalent> TalentConfig::GetPlayerTalent(const std::string& id) const {
    for (const auto& talent : OwnedTalents())
        if (talent && talent->ID == id) return talent;
    return nullptr;
}

std::shared_ptr<PlayerTalent> TalentConfig::GetPlayerTalent(TalentIds id) const {
    for (const auto& talent : OwnedTalents())
        if (talent && talent->m_Type == id) return talent;
    return nullptr;
}

int TalentConfig::LevelOf(TalentIds type) const {
    auto owned = GetPlayerTalent(type);
    return owned ? owned->GetLevelForActiveHero() : 0;
}

int TalentConfig::GetTotalTalentLevel() const {
    int total = 0;
    for (const auto& talent : OwnedTalents()) total += talent->GetLevelForActiveHero();
    return total;
}

int TalentConfig::GetTotalTalentLevelOfTier(int tier) const {
    int total = 0;
    for (const auto& talent : OwnedTalents()) {
        // The tier comes from the definition, not from the owned record's own copy; a record whose
        // definition is gone adds nothing.
        auto definition = GetTalent(talent->m_Type);
        if (definition && definition->m_Tier == tier) total += talent->GetLevelForActiveHero();
    }
    return total;
}

int TalentConfig::GetTotalTalentLevelOfTree(TalentCategory tree) const {
    int total = 0;
    for (const auto& talent : OwnedTalents()) {
        auto definition = GetTalent(talent->m_Type);
        if (definition && definition->Tree == tree) total += talent->GetLevelForActiveHero();
    }
    return total;
}

float TalentConfig::GetActiveTalentBoost(const std::string& id) const {
    auto owned = GetPlayerTalent(id);
    if (!owned) return 0;
    auto definition = GetTalent(owned->m_Type);
    return definition ? BoostAt(*definition, owned->GetLevelForActiveHero()) : 0;
}

float TalentConfig::GetLevelTalentBoost(TalentIds type, int level) const {
    auto definition = GetTalent(type);
    return definition ? BoostAt(*definition, level) : 0;
}

float TalentConfig::GetPlayerTalentBoost(TalentIds type) const {
    return GetLevelTalentBoost(type, LevelOf(type));
}

// Does not stop at the highest level: there it asks the table for a level it lacks, which throws.
// Callers check the level first, as TalentScreenTree::Refresh does.
float TalentConfig::GetNextLevelTalentBoost(TalentIds type) const {
    return GetLevelTalentBoost(type, LevelOf(type) + 1);
}

float TalentConfig::GetEnhanceWeaponBoost() const {
    return InTryOutLevel() ? 0 : GetPlayerTalentBoost(TalentIds::WeaponEnhance);
}

float TalentConfig::GetTalentDamage() const {
    return InTryOutLevel() ? 0 : GetPlayerTalentBoost(TalentIds::Damage);
}

bool TalentConfig::TierBelowLocks(int tier) const {
    // Reaching the cost exactly opens the tier. If tier 3 costs 10, a tier 2 sum of 9 locks it and
    // 10 opens it.
    return GetTotalTalentLevelOfTier(tier - 1) < PointCost(tier);
}

bool TalentConfig::AmILocked(TalentIds id) const {
    auto definition = GetTalent(id);
    if (!definition) return false;
    const int tier = definition->m_Tier;
    if (tier >= 2 && tier <= 5) return TierBelowLocks(tier);
    // Tier 6 counts the levels of the talent's whole tree, over all its tiers, instead of the tier
    // below.
    if (tier == 6) return GetTotalTalentLevelOfTree(definition->Tree) < PointCost(6);
    return false;
}

bool TalentConfig::AmILockedDivider(int tier) const {
    if (tier >= 2 && tier <= 5) return TierBelowLocks(tier);
    if (tier != 6) return false;
    // One tree that reaches the cost is enough, so the divider can be open while tier 6 talents of
    // the other trees are still locked by AmILocked.
    for (TalentCategory tree : {TalentCategory::Power, TalentCategory::Vitality, TalentCategory::Fortune})
        if (GetTotalTalentLevelOfTree(tree) >= PointCost(6)) return false;
    return true;
}

}  // namespace game
