#pragma once
// The chest table: one row per chest kind, read once after the profile has loaded and kept for the app's life.
// Every chest, on a level tile, in the shop or from a claimed reward, is rolled from its row.

#include <vector>

#include "economy/chests/ChestData.h"
#include "economy/chests/ChestTypes.h"
#include "foundation/Singleton.h"
#include "platform/scene/Routine.h"

namespace game {

class ChestConfig : public Singleton::DoNotDestroy<ChestConfig> {
public:
    using ChestTypes = game::ChestTypes;
    using FairyType = game::FairyType;

    std::vector<ChestData> ChestsConfig;
    bool ChestConfigLoaded = false;

    void OnStart() override;

    /// A copy of the first row of that kind, `TutorialChest2` standing for `TutorialChest2Repeated` once the
    /// stored campaign stage is not 1; the all-zero record when no row matches. Throws "Not initialized." before
    /// the stored-player-data service exists.
    ChestData GetChestData(ChestTypes type) const;
    /// The same for a given campaign stage.
    ChestData GetChestData(ChestTypes type, int campaignStage) const;
    /// A copy of the row at that position of the table (not by kind); throws std::out_of_range past the end.
    ChestData GetChestData(int position) const;

private:
    void ReadTable();
    static int CampaignStage();
};

}  // namespace game
