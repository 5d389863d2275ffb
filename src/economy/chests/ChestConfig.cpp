/*
 * Fills the chest table once the profile is ready and answers lookups by kind or by position. A
 * table that cannot be loaded becomes an empty one, so a lookup by kind yields the default record,
 * whose MinGold of 0 makes a level chest throw its unpaid show.
 */
#include "economy/chests/ChestConfig.h"

#include <stdexcept>
#include <string>

#include "foundation/config/Configuration.h"
#include "foundation/logging/HSDebug.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

void ChestConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &ChestConfig::ReadTable, &ChestConfig::ChestConfigLoaded));
}

void ChestConfig::ReadTable() {
    ChestsConfig = ProfileManager::LoadConfigFileRemoteConfig<std::vector<ChestData>>("ChestConfig")
                       .value_or(std::vector<ChestData>{});
    if (!ChestsConfig.empty())
        Logging::Log("Chest Config Loaded" + std::string(platform::json::EnumName(ChestsConfig.front().ChestType)));
}

ChestData ChestConfig::GetChestData(ChestTypes type) const {
    return GetChestData(type, CampaignStage());
}

ChestData ChestConfig::GetChestData(ChestTypes type, int campaignStage) const {
    // At stage 1 the kind is kept; at stage 2, or 0, the repeated row is searched instead.
    if (type == ChestTypes::TutorialChest2 && campaignStage != 1) type = ChestTypes::TutorialChest2Repeated;
    for (const ChestData& row : ChestsConfig)
        if (row.ChestType == type) return row;
    return ChestData{};
}

ChestData ChestConfig::GetChestData(int position) const {
    // Checked before the cast, which would turn -1 into a huge unsigned position.
    if (position < 0) throw std::out_of_range("ChestConfig.GetChestData: no row at a negative position");
    return ChestsConfig.at(static_cast<std::size_t>(position));
}

int ChestConfig::CampaignStage() {
    if (!ProfileManager::PlayerPersistence) throw std::logic_error("Not initialized.");
    return ProfileManager::PlayerPersistence->CampaignStage().Value();
}

}  // namespace game
