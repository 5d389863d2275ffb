/*
 * Moves a pick-up to the hero and pays out its healing, or dresses the object as a dropped item.
 * OnUpdate runs a countdown for health drops until isMoving is set; PickUpTrigger can set the same
 * flag earlier. Once moving, the object closes in on the hero and destroys itself, and OnDestroy
 * does the healing.
 */
#include "economy/drops/ItemDropEffect.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "economy/loot/LootManager.h"
#include "foundation/icons/IconConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/PlayerItem.h"
#include "levelruns/GameManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace game {

namespace {

/// Spherical interpolation of two position vectors: the direction turns along the great circle, the length
/// changes linearly; `t` is clamped to 0..1.
glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(a), lb = glm::length(b);
    // A vector of almost no length has no direction to turn, and dividing by its length would blow
    // up, so the points are blended in a straight line.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const glm::vec3 da = a / la, db = b / lb;
    const float dot = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    glm::vec3 dir;
    // For nearly equal directions sin(angle) approaches 0 and the division below would fail; a
    // normalised linear blend is as good there.
    if (angle < 1e-4f) {
        dir = glm::normalize(da + (db - da) * t);
    } else {
        dir = (std::sin((1 - t) * angle) * da + std::sin(t * angle) * db) / std::sin(angle);
    }
    // Lengths 2 and 6 at t = 0.25 give a length of 3.
    return dir * (la + (lb - la) * t);
}

}  // namespace

void ItemDropEffect::InitializeHealth(bool chestdrop) {
    IsHealthDrop = true;
    IsHealthDropChest = chestdrop;
}

void ItemDropEffect::Initialize(const std::shared_ptr<PlayerItem>& item) {
    if (!item) return;
    if (auto icons = IconConfig::Instance(); icons && particles) {
        glm::vec4 c = icons->GetTierColor(item->m_Tier);
        c.w = 0.2f;
        particles->startColour = platform::MinMaxColour(c);
    }
    auto loots = LootManager::Instance();
    auto model = loots ? loots->FindVisObject(item->m_WeaponID) : platform::Ref<platform::Object>();
    if (model && DropLocation) {
        auto copy = platform::Instantiate(model, DropLocation);
        copy->SetLocalPosition({0, 0, 0});
        copy->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

void ItemDropEffect::OnUpdate() {
    const float dt = platform::Time::DeltaTime();
    auto run = GameManager::Instance();
    if (isMoving && run && run->PlayerObject) {
        const glm::vec3 hero = run->PlayerObject->Position();
        // This covers a share of the remaining way, not a fixed distance: at speed 7 and 60 frames
        // a second about 0.12 per frame, so the flight slows as it nears the hero.
        Owner().SetPosition(Slerp(Owner().Position(), hero + glm::vec3(0, 1, 0), speed * dt));
        // The flight aims 1 above the hero but is measured from 1.5 above. At its target the
        // distance is 0.5, so arriving always passes this test.
        if (glm::distance(Owner().Position(), hero + glm::vec3(0, 1.5f, 0)) < 1) {
            platform::Destroy(platform::Ref<platform::Object>(&Owner()));
            return;
        }
    }
    // Only health drops count down. An item drop keeps its starting 3 and stays put unless
    // something else sets isMoving.
    if (HealthdropTimeTillMOve < 0)
        isMoving = true;
    else if (IsHealthDrop)
        HealthdropTimeTillMOve -= dt;
}

void ItemDropEffect::OnDestroy() {
    // Healing hangs on destruction rather than on arrival, so a health drop destroyed in another
    // way heals too while the run exists.
    if (!IsHealthDrop) return;
    auto run = GameManager::Instance();
    auto misc = MiscellaneousConfig::Instance();
    if (!run || !misc) return;
    const auto& data = misc->MiscellaneousData;
    run->HealPercentage(IsHealthDropChest ? data.HealthIncreasePercentageChest : data.HealthIncreasePercentage);
}

void PickUpTrigger::OnTriggerEnter(platform::Collider& other) {
    if (other.CompareTag("Player") && PickupToTrigger) PickupToTrigger->isMoving = true;
}

}  // namespace game
