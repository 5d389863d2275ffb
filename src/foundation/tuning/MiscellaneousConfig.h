#pragma once
// The holder of the general tuning record, one per scene (it sits under the menu scene's kept object, so level
// scenes reach it too). It reads "MiscellaneousConfig" once the profile is loaded; code that can run earlier
// tests MiscellaneousConfigLoaded first. Most code reads MiscellaneousData's fields directly.
//
// The per-tier lookups and the per-level health-drop chance expect the tuning to list every tier and the story
// levels 1 to 3: an absent key throws std::out_of_range naming the table and the key.

#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "foundation/tuning/MiscellaneousConfigData.h"

namespace game {

class MiscellaneousConfig : public Singleton::Only<MiscellaneousConfig> {
public:
    static constexpr const char* kKey = "MiscellaneousConfig";
    /// What skipping a mission costs when its level has no price of its own.
    static constexpr int kDefaultMissionSkipGemCost = 10;

    bool MiscellaneousConfigLoaded = false;  // set once the record is read; never cleared
    MiscellaneousConfigData MiscellaneousData;

    void OnStart() override;

    float GetWeaponDamageIncreasePerTier(int tier) const;
    float GetArmourHealthIncreasePerTier(int tier) const;
    float MaxLevelPerTier(int tier) const;
    /// The base health-drop chance of the level being played: its own entry up to level 3, the general one above.
    float BaseHealthDropChance() const;
    /// The EvolutionPerTier map; none until the record is loaded and when it has no such map.
    const MiscellaneousConfigData::ByNumber<int>* EvolutionPerTierDictionary() const;
    /// The level's price, or 10 with a log line when the level has none.
    int GetMissionSkipGemCost(int level) const;
    /// The first entry for the tier; all zeros when there is none.
    DissolveRewards GetDissolveRewards(int tier) const;
    /// One tip, drawn uniformly; none without tips.
    std::optional<std::string> GetRandomTip() const;

private:
    void Load();
};

}  // namespace game
