#pragma once
// Harnesses for the level content: every enemy of a list created from its asset in a row, every tile of some
// content groups laid out in rows, and an arc preview aimed at a target.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace game {

class ArcProjectile;
class EnemyAddressableSO;
class LevelGroupSO;

class EnemySpawnerTest : public platform::Component {
public:
    float spawnPositionOffset = 2;
    platform::Ref<platform::Object> spawnParent;
    std::vector<std::shared_ptr<EnemyAddressableSO>> enemyAssetArray;
    std::vector<platform::Ref<platform::Object>> allEnemies;

    void OnStart() override;
    void AssignEnemies() {}

private:
    platform::Routine SpawnAll();
};

class TileSpawnTest : public platform::Component {
public:
    std::vector<std::shared_ptr<LevelGroupSO>> propScriptableGroupList;
    bool useTask = true;
    float offset = 100;
    glm::vec3 previousPos{0};

    void OnStart() override;
    void AssignGroups() {}

private:
    platform::Routine LayOutInTurn();
    void LayOutAtOnce();
};

class TestTarget : public platform::Component {
public:
    platform::Ref<ArcProjectile> arc;
    bool isEnabled = false;

    void OnEnable() override;
};

}  // namespace game
