#include "economy/chests/ChestConfig.h"

namespace game {

ChestData ChestConfig::GetChestData(ChestTypes type, int campaignStage) const {
    if (type == ChestTypes::TutorialChest2 && campaignStage != 1) type = ChestTypes::TutorialChest2Repeated;
    for (const ChestData& row : ChestsConfig)
        if (row.ChestType == type) return row;
    return ChestData{};
}

ChestData ChestConfig::GetChestData(int position) const {
    if (position < 0) throw std::out_of_range("ChestConfig.GetChestData: no row at a negative position");
    return ChestsConfig.at(static_cast<std::size_t>(position));
}

}  // namespace game
