#pragma once
// The shop catalogue, read from "PurchaseConfig" once the profile has loaded. The list it reads becomes the shop's
// `gamePurchases`, which every other reader uses; rows are shared, never copied.

#include <memory>
#include <vector>

#include "economy/shop/PurchasableItem.h"
#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"
#include "platform/scene/Routine.h"

namespace game {

class PurchaseConfig : public Singleton::Only<PurchaseConfig> {
public:
    bool PurchaseConfigLoaded = false;
    std::vector<std::shared_ptr<PurchasableItem>> PurchaseInfoConfig;

    void OnStart() override;

    /// Starts WaitForPlayerData.
    void LoadPurchaseConfig();
    /// Once the profile is loaded (checked at once, then each frame), reads the whole catalogue again, replaces
    /// the list and sets PurchaseConfigLoaded; ends one frame later. Also started by the start-up sequence.
    platform::Routine WaitForPlayerData();

    /// The first row, of any kind, whose `CharacterType` is the hero; none when there is none.
    static std::shared_ptr<PurchasableItem> FindCharacterRow(const std::vector<std::shared_ptr<PurchasableItem>>& rows,
                                                             CharacterTypes hero);
};

}  // namespace game
