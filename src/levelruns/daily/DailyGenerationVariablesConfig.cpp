/*
 * Loads the tuning tables of the daily generator and draws rewards from them. Start-up hands
 * ReadTables to the profile-dependent loader, and the lookups work on the two tables it fills.
 * Entries are found by key and reward groups are then drawn uniformly, while fuse materials are
 * drawn by weight. The lookups return references into the tables, so a caller that wants to alter
 * a reward must copy it first.
 */
#include "levelruns/daily/DailyGenerationVariablesConfig.h"

#include <stdexcept>
#include <string>

#include "foundation/config/Configuration.h"
#include "foundation/random/WeightedRandomizer.h"
#include "heroes/items/ItemConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

// Checks for an empty list before drawing, as there would be no index to draw. The list name
// serves the error message only.
const DailyRewardGroup& Draw(const std::vector<DailyRewardGroup>& groups, Level biomType, const char* list) {
    if (groups.empty())
        throw std::runtime_error(std::string("DailyGenerationVariablesConfig: no ") + list + " for " +
                                 std::string(platform::json::EnumName(biomType)));
    return groups[platform::Random::Shared().Range(0, static_cast<int>(groups.size()))];
}

}  // namespace

void DailyGenerationVariablesConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &DailyGenerationVariablesConfig::ReadTables,
                                                 &DailyGenerationVariablesConfig::ConfigLoaded));
}

void DailyGenerationVariablesConfig::ReadTables() {
    GenrationVariablesData =
        ProfileManager::LoadConfigFileRemoteConfig<DailyGenerationVariables>("DailyGenerationVariablesConfig");
    // A missing table becomes an empty list, so its absence surfaces as a throw in
    // GenerateFuseMatReward and not here.
    FuseMatDropTable = ProfileManager::LoadConfigFileRemoteConfig<std::vector<DropTable>>("FuseMatDropTableConfig")
                           .value_or(std::vector<DropTable>{});
    const auto& entries = GenrationVariablesData.DailyConfigData;
    // The first entry's name goes into the log only if there is one; the check keeps entries[0]
    // from being read on an empty list.
    platform::Log::Info("DailyGenerationVariables Loaded" +
                        (entries.empty() ? std::string() : std::string(platform::json::EnumName(entries[0].BiomType))));
}

// With two entries for one key the earlier wins. The message prints the key as a number, since a
// progress number need not have a biome name.
const DailyGenerationVariablesConfig::ConfigData& DailyGenerationVariablesConfig::GetLevelData(Level biomType) const {
    for (const ConfigData& entry : GenrationVariablesData.DailyConfigData)
        if (entry.BiomType == biomType) return entry;
    throw std::runtime_error("DailyGenerationVariablesConfig: no entry for " +
                             std::to_string(static_cast<int>(biomType)));
}

const DailyRewardGroup& DailyGenerationVariablesConfig::GetLevelRewardsNormal(Level biomType) const {
    return Draw(GetLevelData(biomType).DailyRewardGroupsNormal, biomType, "DailyRewardGroupsNormal");
}

const DailyRewardGroup& DailyGenerationVariablesConfig::GetLevelRewardsBoss(Level biomType) const {
    return Draw(GetLevelData(biomType).DailyRewardGroupsBoss, biomType, "DailyRewardGroupsBoss");
}

ItemReward DailyGenerationVariablesConfig::GenerateFuseMatReward() const {
    int tier = ProfileManager::m_CampaignStage();
    // With 5 tables, stage 7 becomes tier 5 and stage 3 stays 3. Past the end the player thus
    // keeps drawing from the tier equal to the table count.
    if (tier > static_cast<int>(FuseMatDropTable.size())) tier = static_cast<int>(FuseMatDropTable.size());
    const DropTable* table = nullptr;
    // Tables are matched by their TableTier, so their order in the file does not matter.
    for (const DropTable& candidate : FuseMatDropTable)
        if (static_cast<int>(candidate.TableTier) == tier) {
            table = &candidate;
            break;
        }
    if (!table) throw std::runtime_error("FuseMatDropTableConfig: no table of tier " + std::to_string(tier));
    WeightedRandomizer<WeaponID>::Table weights;
    for (const LootItemWeight& entry : table->ItemList) {
        // Without this check the insert below would quietly replace the first weight of a repeated
        // item.
        if (weights.find(entry.Item) != weights.end())
            throw std::runtime_error("FuseMatDropTableConfig: item " + std::to_string(static_cast<int>(entry.Item)) +
                                     " twice in table " + std::to_string(tier));
        weights.insert_or_assign(entry.Item, entry.Weight);
    }
    const WeaponID drawn = WeightedRandomizer<WeaponID>::From(weights).TakeOne();
    const auto definition = ItemConfig::GetConfigItem(drawn);
    if (!definition)
        throw std::runtime_error("FuseMatDropTableConfig: item " + std::to_string(static_cast<int>(drawn)) +
                                 " has no definition");
    // The tier comes from the item's own definition, not from the table it was drawn from.
    return ItemReward{drawn, 1, definition->m_Tier};
}

}  // namespace game
