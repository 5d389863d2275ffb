/*
 * Loads the general tuning record once the profile is ready and answers lookups in it. The lookups
 * differ in how they treat a missing key: the per-tier ones throw, while the skip cost, dissolve
 * rewards and tips fall back to a default or to nothing. They read the record in place and, apart
 * from EvolutionPerTierDictionary, do not test whether it has been loaded.
 */
#include "foundation/tuning/MiscellaneousConfig.h"

#include <stdexcept>

#include "foundation/config/Configuration.h"
#include "foundation/logging/HSDebug.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

namespace {

// Returns a reference into the map, so it is good only while that entry exists. `table` serves
// only to word the exception.
template <class V>
const V& Lookup(const MiscellaneousConfigData::ByNumber<V>& map, const char* table, int key) {
    auto it = map.find(key);
    if (it == map.end()) {
        throw std::out_of_range(std::string("MiscellaneousConfig: ") + table + " has no entry " + std::to_string(key));
    }
    return it->second;
}

}  // namespace

void MiscellaneousConfig::OnStart() {
    // Load does not set the loaded flag itself; the flag's member pointer is handed over together
    // with Load.
    StartRoutine(Configuration::LoadAfterProfile(this, &MiscellaneousConfig::Load,
                                                 &MiscellaneousConfig::MiscellaneousConfigLoaded));
}

void MiscellaneousConfig::Load() {
    MiscellaneousData = ProfileManager::LoadConfigFileRemoteConfig<MiscellaneousConfigData>(kKey);
    HSDebug::Log("<color=cyan>MiscellaneousConfig Loaded</color>");
}

float MiscellaneousConfig::GetWeaponDamageIncreasePerTier(int tier) const {
    return Lookup(MiscellaneousData.WeaponDamageIncreasePerTier, "WeaponDamageIncreasePerTier", tier);
}

float MiscellaneousConfig::GetArmourHealthIncreasePerTier(int tier) const {
    return Lookup(MiscellaneousData.ArmourHealthIncreasePerTier, "ArmourHealthIncreasePerTier", tier);
}

float MiscellaneousConfig::MaxLevelPerTier(int tier) const {
    return Lookup(MiscellaneousData.MaxLevelPerTier, "MaxLevelPerTier", tier);
}

float MiscellaneousConfig::BaseHealthDropChance() const {
    const int activeLevel = LevelManager::Instance()->ActiveLevel;
    // Level 3 still needs its own entry and level 4 takes the general chance. Nothing bounds the
    // level from below, so 0 is looked up too and throws if it is not listed.
    if (activeLevel > 3) return MiscellaneousData.BaseHealthDropChanceGeneral;
    return Lookup(MiscellaneousData.BaseHealthDropChancePerLevel, "BaseHealthDropChancePerLevel", activeLevel);
}

const MiscellaneousConfigData::ByNumber<int>* MiscellaneousConfig::EvolutionPerTierDictionary() const {
    if (!MiscellaneousConfigLoaded || MiscellaneousData.EvolutionPerTier.empty()) return nullptr;
    // The pointer leads into this object's own record, not to a copy, so callers must test it for
    // null and not keep it beyond that record.
    return &MiscellaneousData.EvolutionPerTier;
}

int MiscellaneousConfig::GetMissionSkipGemCost(int level) const {
    auto it = MiscellaneousData.MissionSkipGemCostList.find(level);
    if (it != MiscellaneousData.MissionSkipGemCostList.end()) return it->second;
    platform::Log::Info(platform::Format("Key Not Found for Level {0}", level));
    return kDefaultMissionSkipGemCost;
}

// The list itself may be absent, which counts as no match. A miss for tier 7 returns a row whose
// Tier is 0, not 7.
DissolveRewards MiscellaneousConfig::GetDissolveRewards(int tier) const {
    if (MiscellaneousData.DissolveRewardsList) {
        for (const DissolveRewards& row : *MiscellaneousData.DissolveRewardsList)
            if (row.Tier == tier) return row;
    }
    return {};
}

std::optional<std::string> MiscellaneousConfig::GetRandomTip() const {
    const auto& tips = MiscellaneousData.Tips;
    if (!tips || tips->empty()) return std::nullopt;
    // The upper bound is exclusive: three tips give indices 0 to 2. The empty check above keeps
    // the range from being 0 to 0.
    return (*tips)[platform::Random::Shared().Range(0, static_cast<int>(tips->size()))];
}

}  // namespace game
