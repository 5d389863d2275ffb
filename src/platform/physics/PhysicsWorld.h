#pragma once
// Physics internals shared by the colliders, the character controller and the navigation agents. Not for game code.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace platform::detail {

struct PhysicsAccess {
    static ColliderBody*& Body(Collider& c) { return c.body_; }
    static std::uint64_t& Id(Collider& c) { return c.id_; }
};

namespace PhysicsWorld {

/// A new collider id, in creation order.
std::uint64_t NextId();
/// The collider joins the world (its OnEnable).
void Join(Collider& c);
/// The collider leaves the world; with `hooks` its trigger pairs end with OnTriggerExit (its OnDisable), without
/// them silently (its destructor).
void Leave(Collider& c, bool hooks);
/// Frees the collider's Bullet state.
void Release(Collider& c);
bool Contains(const Collider& c);

/// Reads one collider's pose from its object.
void Sync(Collider& c);
/// Reads the pose of every collider that characters collide with.
void SyncScenery();
/// Characters (controllers, agents) came or went: which colliders count as scenery is worked out again.
void CharactersChanged();
/// Changes whenever scenery may have changed: a collider came, went, moved or changed its shape.
std::uint64_t SceneryRevision();

struct Sweep {
    bool hit = false;
    float distance = 0;
    glm::vec3 normal{0};
};
/// Sweeps an upright capsule (centre to centre) against scenery, skipping `self` and surfaces it moves away from.
Sweep SweepCapsule(const Collider& self, float radius, float height, glm::vec3 from, glm::vec3 to);
/// The shortest push that takes an upright capsule at `center` out of the scenery it sinks into (a few passes).
glm::vec3 Depenetrate(const Collider& self, float radius, float height, glm::vec3 center);

}  // namespace PhysicsWorld
}  // namespace platform::detail
