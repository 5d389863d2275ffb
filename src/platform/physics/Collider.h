#pragma once
// The base of every collider: a shape that follows its object's world pose, exists in the physics world only while
// its component is active and enabled, and is found by queries and triggers through its object's layer. A trigger
// collider (isTrigger) is passed through by character sweeps and reports contacts instead (see Physics.h).
//
// The shape's fields are plain fields; a change is picked up at the next fixed step or query. The shape is placed
// at `center` in the object's local space and scaled by the object's world scale (CharacterController excepted: it
// stays upright and unscaled). Ids grow in creation order and break ties between results.

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {

namespace detail {
struct ColliderBody;
struct PhysicsAccess;
}  // namespace detail

enum class ColliderShape : std::uint8_t { Box, Sphere, Capsule };

/// A collider's shape in its object's local space.
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    glm::vec3 center{0};
    glm::vec3 size{1};  // full extents of a box
    float radius = 0.5f;
    float height = 2;      // whole length of a capsule along Y, caps included; at least 2 × radius
    bool upright = false;  // ignores the object's rotation and scale
};

class Collider : public Component {
public:
    /// Triggers report contacts and block nothing.
    bool isTrigger = false;

    Collider();
    ~Collider() override;

    int Layer() const { return Owner().Layer(); }
    const std::string& Tag() const { return Owner().Tag(); }
    bool CompareTag(std::string_view tag) const { return Owner().CompareTag(tag); }
    /// Unique, and increasing in creation order.
    std::uint64_t Id() const { return id_; }
    /// Present in the physics world: the component is active and enabled, and its object not destroyed.
    bool InWorld() const;

    virtual ColliderGeometry Geometry() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsAccess;
    detail::ColliderBody* body_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace platform
