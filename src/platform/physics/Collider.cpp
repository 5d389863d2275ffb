/*
 * Ties a collider's presence in the physics world to its component's enabling, with an id taken at
 * construction.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

Collider::Collider() : id_(detail::PhysicsWorld::NextId()) {}

Collider::~Collider() {
    detail::PhysicsWorld::Leave(*this, false);
    detail::PhysicsWorld::Release(*this);
}

bool Collider::InWorld() const {
    // Once doomed, it counts as out even while the world still contains it.
    return detail::PhysicsWorld::Contains(*this) && !IsDoomed();
}

void Collider::OnEnable() {
    detail::PhysicsWorld::Join(*this);
}

void Collider::OnDisable() {
    detail::PhysicsWorld::Leave(*this, true);
}

}  // namespace platform
