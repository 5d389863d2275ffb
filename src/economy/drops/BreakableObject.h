#pragma once
// A pot on a level tile: it breaks after its hits, or at once when any trigger touches it, and then rolls and
// pays its loot once, shows the coins and hides itself when its explosion has played.

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace game {

class DropParticleManager;

class BreakableObject : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> _mesh;  // the visible body
    int _maxHits = 1;
    platform::Ref<DropParticleManager> _DropParticle;
    platform::Ref<platform::ParticleSystem> _ExplodeFX, _HitFX;

    int _currentHitsLeft = 0;
    bool _IsDestroyed = false;

    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    /// One weapon hit.
    void Hit();

private:
    void Break();
};

}  // namespace game
