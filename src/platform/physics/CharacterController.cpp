#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

constexpr int kSlideIterations = 4;

glm::vec3 Horizontal(glm::vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

ColliderGeometry CharacterController::Geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Capsule;
    g.center = center;
    g.radius = radius;
    g.height = height;
    g.upright = true;
    return g;
}

void CharacterController::OnEnable() {
    detail::PhysicsWorld::CharactersChanged();
    Collider::OnEnable();
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    detail::PhysicsWorld::CharactersChanged();
}

CollisionFlags CharacterController::Move(glm::vec3 motion) {
    return MoveFor(motion, Time::DeltaTime());
}

bool CharacterController::SimpleMove(glm::vec3 velocity) {
    Fall(Horizontal(velocity) * Time::DeltaTime(), Time::DeltaTime());
    return grounded_;
}

CollisionFlags CharacterController::Fall(glm::vec3 horizontal, float dt) {
    fallVelocity_ += Physics::Gravity() * dt;
    const CollisionFlags flags = MoveFor(horizontal + fallVelocity_ * dt, dt);
    if (grounded_) fallVelocity_ = glm::vec3(0);
    if (Any(flags & CollisionFlags::Above) && fallVelocity_.y > 0) fallVelocity_.y = 0;
    return flags;
}

CollisionFlags CharacterController::MoveFor(glm::vec3 motion, float dt) {
    using namespace detail::PhysicsWorld;
    if (!InWorld()) return CollisionFlags::None;
    Object& owner = Owner();
    SyncScenery();

    const float r = std::max(radius, 1e-3f);
    const float h = std::max(height, 2 * r);
    const float skin = std::max(skinWidth, 1e-4f);
    const float walkable = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;
    const glm::vec3 start = owner.Position();
    glm::vec3 pos = start + center;
    CollisionFlags flags = CollisionFlags::None;
    bool grounded = false;

    // Out of whatever the capsule was left sinking into: scenery that moved, a taller capsule, a teleport.
    const ColliderGeometry shape = Geometry();
    const bool unchanged = restedRevision_ == SceneryRevision() && restedAt_ == start &&
                           restedAs_.radius == shape.radius && restedAs_.height == shape.height &&
                           restedAs_.center == shape.center;
    if (!unchanged) {
        const glm::vec3 push = Depenetrate(*this, r, h, pos);
        pos += push;
        if (push.y > 1e-4f) grounded = true;
    }

    // Swept moves that stop `skin` short of what they meet; returns how far it went.
    auto sweep = [&](glm::vec3 delta, Sweep* hit) {
        const float len = glm::length(delta);
        if (len < 1e-6f) return 0.0f;
        const Sweep s = SweepCapsule(*this, r, h, pos, pos + delta);
        if (hit) *hit = s;
        const float travelled = s.hit ? std::max(0.0f, s.distance - skin) : len;
        pos += delta / len * travelled;
        return travelled;
    };

    const glm::vec3 horizontal = Horizontal(motion);
    const bool walking = glm::length(horizontal) > 1e-6f;

    // Up: any upward motion, plus the step height when walking from the ground.
    const float lift = walking && grounded_ ? std::max(stepOffset, 0.0f) : 0.0f;
    const float rise = std::max(motion.y, 0.0f);
    float raised = 0;
    if (rise + lift > 0) {
        Sweep hit;
        const float went = sweep(glm::vec3(0, rise + lift, 0), &hit);
        if (hit.hit && went < rise) flags = flags | CollisionFlags::Above;
        raised = std::max(0.0f, went - std::min(went, rise));  // the part that lifted for the step
    }

    // Across, sliding along what it meets.
    glm::vec3 remaining = horizontal;
    for (int i = 0; i < kSlideIterations && glm::length(remaining) > 1e-6f; ++i) {
        Sweep hit;
        const float len = glm::length(remaining);
        const float went = sweep(remaining, &hit);
        if (!hit.hit) break;
        glm::vec3 n = hit.normal;
        if (n.y > walkable) {
            flags = flags | CollisionFlags::Below;
        } else {
            flags = flags | (n.y < -0.7f ? CollisionFlags::Above : CollisionFlags::Sides);
            // A wall or a slope too steep to walk: slide along its horizontal face only.
            n = Horizontal(n);
            if (glm::length(n) < 1e-6f) break;
            n = glm::normalize(n);
        }
        remaining = remaining * ((len - went) / len);
        remaining -= n * glm::dot(remaining, n);
        if (glm::dot(remaining, horizontal) <= 0) break;  // never slide back against the wanted motion
    }

    // Down: any downward motion and the step it rose, probing a little further to stay on the ground.
    const float fall = std::max(-motion.y, 0.0f) + raised;
    const float snap = (grounded_ && motion.y <= 0 ? std::max(stepOffset, 0.0f) : 0.0f) + 2 * skin;
    {
        const float probe = fall + snap;
        const Sweep s = SweepCapsule(*this, r, h, pos, pos - glm::vec3(0, probe, 0));
        // After rising for a step, the edge of the step holds it too: its contact normal tilts with the rounded
        // base, so it stays grounded and climbs the rest of the way on the next move.
        if (s.hit && (s.normal.y > walkable || (raised > 0 && s.normal.y > 0.05f))) {
            pos.y -= std::max(0.0f, s.distance - skin);
            grounded = true;
            flags = flags | CollisionFlags::Below;
        } else if (s.hit && s.distance <= fall + skin) {
            pos.y -= std::max(0.0f, s.distance - skin);
            flags = flags | CollisionFlags::Sides;
        } else {
            pos.y -= fall;
        }
    }

    owner.SetPosition(pos - center);
    Sync(*this);
    restedAt_ = owner.Position();
    restedAs_ = shape;
    restedRevision_ = SceneryRevision();
    grounded_ = grounded;
    flags_ = flags;
    velocity_ = dt > 0 ? (owner.Position() - start) / dt : glm::vec3(0);
    return flags;
}

}  // namespace platform
