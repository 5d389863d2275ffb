#pragma once
// Blades that orbit the hero and hurt the enemies they touch: one per stack, evenly spaced, larger and further out
// at the last stack. The plain kind and four elemental kinds share this body; they differ in template, damage term,
// damage colour, side effect and whether a blade vanishes for a while after a hit (see the blade collision).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "combat/damage/StatusAilment.h"
#include "combat/perks/BasePerk.h"
#include "foundation/pooling/ObjectPooling.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class BoxCollider;
}

namespace game {

class Enemy;

class CirclingPerk : public BasePerk {
public:
    /// Builds the pool of blades from the template of that name.
    CirclingPerk(game::PerkData data, const std::string& bladeTemplate = "CirclingKnife");

    float RespawnTime = 0;
    float RotationSpeed = 180;
    float Radius = 1.5f;
    std::unique_ptr<ObjectPooling> ObjectPool;
    platform::Ref<platform::Object> Player;
    std::vector<platform::Ref<platform::Object>> ProjectilesLoaded;
    /// Meshes that vanished after a hit, with the seconds since, in the order they vanished.
    std::vector<std::pair<platform::Ref<platform::Object>, float>> ProjectilesDisabled;

    void UpdatePerk() override;
    void EnablePerk() override;
    void ActivateNewStack() override;
    void DisablePerk() override;

    float RadiusDistance() const;
    void Reorder();
    /// A blade's mesh vanished after a hit; it comes back after RespawnTime.
    void DisableObject(platform::Ref<platform::Object> mesh);

private:
    void TakeBlade();
    glm::vec3 templateScale_{1};
};

class CirclingPerkFireVariant final : public CirclingPerk {
public:
    explicit CirclingPerkFireVariant(game::PerkData data) : CirclingPerk(std::move(data), "CirclingKnifeFire") {}
};
class CirclingPerkElectricVariant final : public CirclingPerk {
public:
    explicit CirclingPerkElectricVariant(game::PerkData data)
        : CirclingPerk(std::move(data), "CirclingKnifeElectric") {}
};
class CirclingPerkExplosiveVariant final : public CirclingPerk {
public:
    explicit CirclingPerkExplosiveVariant(game::PerkData data)
        : CirclingPerk(std::move(data), "CirclingKnifeExplosive") {}
};
class CirclingPerkPosionVariant final : public CirclingPerk {
public:
    explicit CirclingPerkPosionVariant(game::PerkData data) : CirclingPerk(std::move(data), "CirclingKnifePosion") {}
};

/// On each blade: every 0.2 s (0.5 s after a hit) it looks for enemies in its box and damages the first by the
/// rules of its perk kind.
class CirclingKnifesCollision : public platform::Component {
public:
    explicit CirclingKnifesCollision(Perks variant = Perks::Circling) : perkVariant(variant) {}

    platform::Ref<platform::BoxCollider> Collider;
    platform::Ref<platform::Object> ChildMesh;
    platform::Ref<platform::Object> ParticleSystem;
    float collisionCheckTime = 0.2f;
    float delayAfterHititting = 0.5f;
    bool hitEnemy = false;
    Perks perkVariant;

    void OnEnable() override;

    void DamageEnemy(platform::Ref<Enemy> enemy, BasePerk* perk);
    float DamageAmount(const BasePerk* perk) const;
    void DisableAfterHit();

private:
    platform::Routine CheckCollisions();
    bool CheckHit();
    void Splash(Enemy& first, float damage, StatusAilment ailment);
};

class CirclingCollisionFireVariant final : public CirclingKnifesCollision {
public:
    CirclingCollisionFireVariant() : CirclingKnifesCollision(Perks::CirclingFire) {}
};
class CirclingCollisionElectricVariant final : public CirclingKnifesCollision {
public:
    CirclingCollisionElectricVariant() : CirclingKnifesCollision(Perks::CirclingElectric) {}
};
class CirclingCollisionExplosiveVariant final : public CirclingKnifesCollision {
public:
    CirclingCollisionExplosiveVariant() : CirclingKnifesCollision(Perks::CirclingExplosive) {}
};
class CirclingCollisionPosionVariant final : public CirclingKnifesCollision {
public:
    CirclingCollisionPosionVariant() : CirclingKnifesCollision(Perks::CirclingPosion) {}
};

/// Spins its object about its own vertical axis.
class RotationKnifes : public platform::Component {
public:
    float RotationSpeed = 100;
    void OnUpdate() override;
};

}  // namespace game
