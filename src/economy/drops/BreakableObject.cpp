/*
 * Counts hits on a breakable object, then swaps its body for an explosion, rolls its loot and
 * waits for the effect to finish before switching the object off.
 */
#include "economy/drops/BreakableObject.h"

#include "economy/drops/DropParticleManager.h"
#include "economy/loot/LootManager.h"
#include "platform/scene/Object.h"

namespace game {

void BreakableObject::OnEnable() {
    _IsDestroyed = false;
    _currentHitsLeft = _maxHits;
}

void BreakableObject::Hit() {
    if (_IsDestroyed) return;
    // With _maxHits at 3, the first two hits leave 2 and 1 and play the hit effect; the third
    // leaves 0 and breaks it.
    --_currentHitsLeft;
    if (_currentHitsLeft > 0) {
        if (_HitFX) {
            // Switching a still playing effect off first makes it start afresh.
            if (_HitFX->IsPlaying()) _HitFX->Owner().SetActive(false);
            _HitFX->Owner().SetActive(true);
        }
        return;
    }
    if (_currentHitsLeft == 0) Break();
}

void BreakableObject::OnTriggerEnter(platform::Collider&) {
    if (_IsDestroyed) return;
    _currentHitsLeft = 0;
    Break();
}

void BreakableObject::Break() {
    if (_ExplodeFX) _ExplodeFX->Owner().SetActive(true);
    if (_mesh) _mesh->SetActive(false);
    // From here Hit and OnTriggerEnter return early, so the loot is rolled once.
    _IsDestroyed = true;
    Loot loot;
    if (auto loots = LootManager::Instance()) loot = loots->GetBreakableObjectLoot(Owner());
    if (_DropParticle) _DropParticle->Initialize(loot.goldAmount, 0, 0);
}

void BreakableObject::OnUpdate() {
    if (!_IsDestroyed) return;
    if (!_ExplodeFX || !_ExplodeFX->IsAlive()) Owner().SetActive(false);
}

}  // namespace game
