/*
 * Carries one chest reward through the air and turns it into a floor visual or health pick-up on
 * landing. A setter stores the content first; each fixed step then looks for ground ahead, and
 * Land spawns the result and starts the burst. Later steps only wait for that burst to end before
 * destroying the piece.
 */
#include "economy/drops/ChestDrop.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/motion/ArcProjectile.h"
#include "economy/drops/ItemDropEffect.h"
#include "economy/drops/ItemDropVisualObjectManager.h"
#include "economy/loot/LootManager.h"
#include "heroes/items/PlayerItem.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace game {

// Gold sets no flag: it is what Land falls back to when the piece is not health, an item or a
// material.
void ChestDrop::SetGold(platform::Ref<game::Chest> chest, float amount) {
    _chest = chest;
    _goldAmount = amount;
}

void ChestDrop::SetUpgrades(platform::Ref<game::Chest> chest, std::pair<WeaponID, int> upgrades) {
    _chest = chest;
    _upgrades = upgrades;
    _isUpgrade = true;
}

void ChestDrop::SetItem(platform::Ref<game::Chest> chest, std::shared_ptr<PlayerItem> item) {
    _chest = chest;
    _item = std::move(item);
    _isItem = true;
}

void ChestDrop::SetHealth() {
    _isHealth = true;
}

void ChestDrop::OnFixedUpdate() {
    if (_landed) {
        // Without a burst effect the piece is destroyed on the first fixed step after landing.
        if (_explodes && (!_ExplodeParticle || !_ExplodeParticle->IsAlive()))
            platform::Destroy(platform::Ref<platform::Object>(&Owner()));
        return;
    }
    // The ground: anything but pick-ups, the hero and the default layer.
    static const platform::LayerMask ground = platform::LayerMask::EverythingExcept({"Pickups", "Player", "Default"});
    const glm::vec3 from = Owner().Position();
    // The ray reaches 1 unit along the piece's forward axis, so the ground is found just before
    // contact, provided the piece faces the way it flies.
    if (platform::Physics::Raycast(from, Owner().Forward(), 1, ground)) Land();
}

void ChestDrop::Land() {
    if (_arc) _arc->Stop();
    auto loots = LootManager::Instance();
    const glm::vec3 at = Owner().Position();
    if (_isHealth) {
        if (loots && loots->HealthPickUp) {
            // The turn of -90 degrees about x points the pick-up's local z axis along world y.
            auto pickUp = platform::Instantiate(*loots->HealthPickUp, at,
                                                glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
            // The true marks it as coming from a chest, which selects the chest healing percentage
            // in ItemDropEffect::OnDestroy.
            if (auto effect = pickUp->Get<ItemDropEffect>()) effect->InitializeHealth(true);
            loots->HealthCurrentlyOnTheFloor.push_back(pickUp);
        }
    } else if (loots && loots->ItemDropVisual) {
        auto visual = platform::Instantiate(*loots->ItemDropVisual, at, glm::quat(1, 0, 0, 0));
        if (auto dress = visual->Get<ItemDropVisualObjectManager>()) {
            // The type of the argument picks the ChangeItem overload. The true starts the visual
            // part way into its spawn animation.
            if (_isItem && _item)
                dress->ChangeItem(_item, true);
            else if (_isUpgrade)
                dress->ChangeItem(_upgrades, true);
            else if (_goldAmount > 0)
                dress->ChangeItem(_goldAmount, true);
        }
    }
    // Set even when nothing could be spawned, so the piece still bursts and goes, and Land runs
    // only once.
    _landed = true;
    if (_ExplodeParticle) _ExplodeParticle->Owner().SetActive(true);
    _explodes = true;
}

}  // namespace game
