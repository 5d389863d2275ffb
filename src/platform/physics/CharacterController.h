#pragma once
// A character's upright capsule that moves by sweeping: Move slides along what it meets and climbs steps up to
// `stepOffset`; SimpleMove adds gravity. It collides only with scenery: non-trigger colliders that belong to no
// character (no CharacterController or NavAgent on their object or above it). Characters pass through one another
// and keep apart by steering (NavAgent). To everything else it is a capsule collider: queries find it and triggers
// see it. The capsule ignores the object's rotation and scale; its fields may change at any time, height included.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFlags.h"

namespace platform {

class NavAgent;

class CharacterController : public Collider {
public:
    float height = 2;  // whole capsule, caps included
    float radius = 0.5f;
    glm::vec3 center{0};
    float stepOffset = 0.3f;  // tallest ledge it walks up
    float slopeLimit = 45;    // steepest walkable slope, in degrees
    float skinWidth = 0.01f;  // gap kept from surfaces

    /// Moves by `motion` this call, sliding along scenery. Does nothing while the controller is not in the world.
    CollisionFlags Move(glm::vec3 motion);
    /// Moves at a horizontal `velocity` (its Y is ignored) for this frame's time, falling under gravity while in the
    /// air. Returns whether it is grounded afterwards.
    bool SimpleMove(glm::vec3 velocity);

    /// Standing on a walkable surface after the last move.
    bool IsGrounded() const { return grounded_; }
    /// The velocity of the last move (its displacement over the frame's time).
    glm::vec3 Velocity() const { return velocity_; }
    CollisionFlags Flags() const { return flags_; }

    ColliderGeometry Geometry() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavAgent;
    CollisionFlags MoveFor(glm::vec3 motion, float dt);
    /// Horizontal displacement plus falling under gravity, over `dt` seconds.
    CollisionFlags Fall(glm::vec3 horizontal, float dt);

    // Where the last move left it, to skip the penetration check when nothing has changed since.
    glm::vec3 restedAt_{0};
    ColliderGeometry restedAs_;
    std::uint64_t restedRevision_ = 0;

    bool grounded_ = false;
    glm::vec3 velocity_{0};
    glm::vec3 fallVelocity_{0};
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace platform
