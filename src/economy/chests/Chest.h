#pragma once
// The chest on a chest tile of a level. When its content opens it, it rolls and pays its loot from its row of the
// chest table, throws the drops into the arena one after another, fanned out behind it, reports the opened chest,
// and ends the chest tile 5.2 seconds of real time later. A kind whose row gives no gold throws a show of 100
// coins and one armour material that pays nothing.

#include <optional>

#include "economy/chests/ChestData.h"
#include "economy/chests/ChestTypes.h"
#include "economy/loot/Loot.h"
#include "foundation/pooling/ObjectPooling.h"
#include "platform/scene/Component.h"

namespace game {

class Chest : public platform::Component {
public:
    /// Seconds of real time from the opening to the end of the tile.
    static constexpr float kTileEndSeconds = 5.2f;
    /// Seconds of real time between two throws.
    static constexpr float kThrowInterval = 0.25f;

    // Wired by content on the template.
    ChestTypes ThisChestType = ChestTypes::CommonChest;
    int _AmountHealthToDrop = 0;     // the row's HealthDropAmount is used instead
    bool _ShouldDropHealth = false;  // the row's ShouldDropHealth is used instead

    std::optional<ObjectPooling> dropPool;
    int _itemsToDisplay = 0;
    float _previousAngle = 0;
    float _minAngle = 20;
    ChestData chestData;

    void OnCreate() override;

    /// Opens the chest; invoked by the template's content.
    void TriggerChestScreen();
    /// The display of one thrown drop has ended; ends the tile when none is left.
    void EndItem();
    /// Ends the chest tile.
    void EndChest();
    platform::Ref<platform::Object> SpawnObject();
    glm::vec3 GetRandomDirection();

    platform::Routine SpawnDrop(Loot loot);
    platform::Routine EndChestTile();

    /// A bound of the roll's gold, raised by the chest-gold talent boost and rounded half to even.
    static int BoostedGold(int gold, float boost);

private:
    void EndTile(bool infiniteBranch);
};

}  // namespace game
