/*
 * Loads the perk records, refuses a table whose order does not match the perk kinds, and then has
 * the perk manager build its behaviour objects from it.
 */
#include "combat/perks/PerkConfig.h"

#include <stdexcept>
#include <string>

#include "combat/perks/PerkManager.h"
#include "foundation/config/Configuration.h"
#include "platform/json/Enum.h"

namespace game {

void PerkConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &PerkConfig::ReadTable, &PerkConfig::PerkConfigLoaded));
}

// The rows are checked in a local list and moved only when all pass, so a bad table leaves
// PerkConfigList untouched. A missing table fails at position 0.
void PerkConfig::ReadTable() {
    auto rows = ProfileManager::LoadConfigFileRemoteConfig<std::vector<PerkData>>(kKey);
    std::vector<PerkData> list = rows ? std::move(*rows) : std::vector<PerkData>{};
    // The behaviour objects take their records by position, look-ups by kind: both must agree, for every kind.
    for (int i = 0; i < static_cast<int>(Perks::TOTAL); ++i) {
        const auto kind = static_cast<Perks>(i);
        if (i >= std::ssize(list) || list[i].PerkType != kind)
            throw std::runtime_error(std::string(kKey) + ": position " + std::to_string(i) + " must hold " +
                                     std::string(platform::json::EnumName(kind)) + "; the perk table stays unloaded");
    }
    PerkConfigList = std::move(list);
    // Comes after the move because LoadPerks reads PerkConfigList.
    if (auto manager = PerkManager::Instance()) manager->LoadPerks();
}

const PerkData& PerkConfig::GetPerkData(Perks perk) const {
    static const PerkData empty;
    for (const PerkData& data : PerkConfigList)
        if (data.PerkType == perk) return data;
    return empty;
}

}  // namespace game
