#pragma once
// A health pick-up (or the model of a dropped item): a health pick-up flies to the hero about three seconds after
// it appeared, at once when the hero walks into its trigger or the arena is cleared, and heals the hero when it
// goes.

#include <memory>

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace game {

struct PlayerItem;

class ItemDropEffect : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> DropLocation;
    platform::Ref<platform::ParticleSystem> particles;
    float speed = 7;
    float HealthdropTimeTillMOve = 3;

    bool isMoving = false;
    bool IsHealthDrop = false;
    bool IsHealthDropChest = false;

    void InitializeHealth(bool chestdrop);
    /// Dresses the object as an item drop: the tier's colour on the particles and a copy of the item's model.
    void Initialize(const std::shared_ptr<PlayerItem>& item);
    void OnUpdate() override;
    void OnDestroy() override;
};

/// The pick-up's trigger: the hero walking in starts its flight.
class PickUpTrigger : public platform::Component {
public:
    platform::Ref<ItemDropEffect> PickupToTrigger;
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
