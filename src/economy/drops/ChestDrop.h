#pragma once
// One piece a level chest throws: it flies along its arc, and where it meets the ground it leaves the floor visual
// of its coins, material or item (or a health pick-up), bursts and removes itself. It only shows what was paid.

#include <memory>
#include <utility>

#include "heroes/items/WeaponID.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace game {

class ArcProjectile;
class Chest;
struct PlayerItem;

class ChestDrop : public platform::Component {
public:
    // Wired by content.
    platform::Ref<ArcProjectile> _arc;
    platform::Ref<platform::ParticleSystem> _ExplodeParticle;

    float _goldAmount = 0;
    std::pair<WeaponID, int> _upgrades{WeaponID::None, 0};
    std::shared_ptr<PlayerItem> _item;
    bool _isUpgrade = false, _isItem = false, _isHealth = false, _landed = false, _explodes = false;
    platform::Ref<game::Chest> _chest;

    platform::Ref<ArcProjectile> Arc() const { return _arc; }
    void SetGold(platform::Ref<game::Chest> chest, float amount);
    void SetUpgrades(platform::Ref<game::Chest> chest, std::pair<WeaponID, int> upgrades);
    void SetItem(platform::Ref<game::Chest> chest, std::shared_ptr<PlayerItem> item);
    void SetHealth();

    void OnFixedUpdate() override;

private:
    void Land();
};

}  // namespace game
