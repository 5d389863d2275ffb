#pragma once
// Queries against the physics world, and its settings. The world holds every active and enabled collider; objects
// destroyed this frame are skipped at once. Poses are read from the objects at each fixed step and at each query,
// so a query sees where objects are now.
//
// Every query takes a layer mask (a collider counts when its object's layer is in the mask) and whether triggers
// count. Results are stable: casts order hits by distance, then by collider id; overlaps by collider id (creation
// order), each collider once. A ray that starts inside a collider does not hit that collider.
//
// Triggers: each fixed step, every pair of overlapping colliders on different objects of which at least one is a
// trigger gets OnTriggerEnter on its first step together, OnTriggerStay on each later one and OnTriggerExit once they
// part. Each call goes to every active and enabled component of both objects, with the other collider. Enter and
// exit pair exactly: when a collider leaves the world (disabled, its object deactivated or destroyed) its pairs end
// at once, and OnTriggerExit goes to those components of both objects that are still active and enabled (an object
// being deactivated or destroyed gets none itself). Calls are in the order of the pairs' collider ids.

#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

namespace platform::Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The closest hit along a ray; `direction` need not be unit length (a zero one hits nothing).
std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                  LayerMask mask = LayerMask::Everything(),
                                  QueryTriggers triggers = QueryTriggers::Include);
/// Every collider along a ray, one hit each, nearest first.
std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                   LayerMask mask = LayerMask::Everything(),
                                   QueryTriggers triggers = QueryTriggers::Include);
/// The closest hit on the segment from `start` to `end`.
std::optional<RaycastHit> Linecast(glm::vec3 start, glm::vec3 end, LayerMask mask = LayerMask::Everything(),
                                   QueryTriggers triggers = QueryTriggers::Include);
/// The first collider that a sphere meets moving along a ray; colliders it overlaps at the start are not reported.
/// `distance` is how far the sphere's centre travelled.
std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance = kInfinity,
                                     LayerMask mask = LayerMask::Everything(),
                                     QueryTriggers triggers = QueryTriggers::Include);

/// Colliders touching or inside a sphere.
std::vector<Ref<Collider>> OverlapSphere(glm::vec3 center, float radius, LayerMask mask = LayerMask::Everything(),
                                         QueryTriggers triggers = QueryTriggers::Include);
/// Colliders touching or inside a box of these half extents, turned by `orientation`.
std::vector<Ref<Collider>> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation = {1, 0, 0, 0},
                                      LayerMask mask = LayerMask::Everything(),
                                      QueryTriggers triggers = QueryTriggers::Include);
/// Whether any collider touches a sphere.
bool CheckSphere(glm::vec3 center, float radius, LayerMask mask = LayerMask::Everything(),
                 QueryTriggers triggers = QueryTriggers::Include);

/// The acceleration of CharacterController::SimpleMove and of falling agents; (0, -9.81, 0) at start.
glm::vec3 Gravity();

/// Reads every collider's pose from its object now (queries and fixed steps do it themselves).
void SyncTransforms();

}  // namespace platform::Physics
