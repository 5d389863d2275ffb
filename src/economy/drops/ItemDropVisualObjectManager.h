#pragma once
// The floor visual of a dropped item, material or coins: a framed picture in the tier's colours that plays its
// spawn animation and removes itself at the animation's end. It only shows; the drop was paid when rolled.

#include <memory>
#include <utility>

#include "heroes/items/WeaponID.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Event.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace game {

struct PlayerItem;

class ItemDropVisualObjectManager : public platform::Component {
public:
    /// The moment of the spawn animation at which a quick spawn (a landed chest piece) starts.
    static constexpr float kQuickSpawnTime = 3.0f / 11.0f;

    // Wired by content.
    platform::Ref<platform::SpriteRenderer> ItemImage, ItemBackground, ItemGlow, ItemFrame;
    platform::Ref<platform::ParticleSystem> particleSystem;
    platform::Ref<platform::Animator> animator;
    platform::Event<> EndAnimation;
    float animationTimeStamp = 0;

    void OnStart() override;
    void ChangeItem(const std::shared_ptr<PlayerItem>& item, bool goToQuickSpawn);
    void ChangeItem(std::pair<WeaponID, int> upgrade, bool goToQuickSpawn);
    void ChangeItem(float goldAmount, bool goToQuickSpawn);
    /// Raises EndAnimation and removes the visual; bound to the end of its animation.
    void Poof();

private:
    void Dress(const platform::Sprite* icon, int tier, bool quick);
};

}  // namespace game
