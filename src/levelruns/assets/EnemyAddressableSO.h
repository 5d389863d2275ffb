#pragma once
// The downloadable template of one enemy kind's body.

#include "combat/enemies/EnemyTypes.h"
#include "levelruns/assets/AssetAddressableBase.h"
#include "platform/json/Enum.h"

namespace game {

/// A classification set by content; the game does not read it.
enum class EnemyLevel { UNDEFINED = 0, NORMAL = 1, ELITE = 2, BOSS = 3 };
JSON_ENUM(EnemyLevel, UNDEFINED, NORMAL, ELITE, BOSS);

class EnemyAddressableSO : public AssetAddressableBase {
public:
    EnemyTypes EnemyType = EnemyTypes::Bear;
    EnemyLevel enemyLevel = EnemyLevel::UNDEFINED;
};

}  // namespace game
