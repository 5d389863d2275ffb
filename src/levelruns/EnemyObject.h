#pragma once
// One planned or live enemy of an arena (`LevelManager::EnemyObject`): a plan has kind, level and position; a live
// entry also has the pooled copy and its enemy. A value, copied when read.

#include <glm/vec3.hpp>

#include "combat/enemies/EnemyTypes.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace game {

class Enemy;
class EnemyActivator;

struct EnemyObject {
    platform::Ref<game::Enemy> EnemyScript;
    platform::Ref<game::EnemyActivator> EnemyActivate;
    platform::Ref<platform::Object> WayPoint;
    EnemyTypes Type = EnemyTypes::Bear;
    int Level = 0;
    glm::vec3 position{0, 0, 0};

    /// True when the entry has both a live enemy and its pooled copy; with `debugLogs` names what is missing.
    bool IsValid(bool debugLogs) const;
};

}  // namespace game
