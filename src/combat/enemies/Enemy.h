#pragma once
// The component on every enemy body: its kind and level, the kind's record copied from the enemy table, health and
// attack damage, the intake of damage from every source, and the three stages of its death, which report to loot,
// run XP, arena progress, challenges and analytics. Movement, attacks and the death animation are the body's state
// machines; they read the values here and call the entry points in order: TakeDamage while alive, then
// IDiedBeforeAnim once health has run out, IDied (or DoSomething) and DeadAfterAnim when the animation ends.

#include <string>

#include "combat/damage/StatusAilment.h"
#include "combat/enemies/EnemyStats.h"
#include "combat/enemies/EnemyTypes.h"
#include "levelruns/HeroDamageType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class StateMachine;
}

namespace game {

class EnemyObjectPool;
class StatusEffect;

class Enemy : public platform::Component {
public:
    using DamageType = HeroDamageType;

    // Wired by content.
    platform::Ref<platform::Object> _UiTarget;
    /// The health machine; code that damages the enemy sends it "Perk Damage" and "Perk Damage React".
    platform::Ref<platform::StateMachine> _health;
    platform::Ref<game::StatusEffect> StatusEffect;
    EnemyTypes ThisEnemyType = EnemyTypes::Viking;
    platform::Ref<platform::Object> CoinFX;
    platform::Ref<platform::Object> NoGoldEffect;
    bool SpawnedByBoss = false;

    /// Death stage two has run.
    bool Dead = false;
    /// Raised at the start of death stage one.
    platform::Event<> Death;
    /// Death stage one has run: from then on the level and the perks treat the enemy as dead.
    bool DeadBeforAnim = false;
    /// The pool that made this body.
    EnemyObjectPool* Pool = nullptr;
    /// The ailment colour of the next damage number.
    StatusAilment nextStatusDMG = StatusAilment::NONE;
    /// The kind's record, copied at each activation.
    EnemyStats thisEnemyStats;
    /// Bonus maximum health; changed only by IncreaseHealth and never reset, also across pooled uses.
    float IncreaseMaxHealth = 0;
    /// Not clamped at 0.
    float CurrentHealth = 0;
    bool dropBomb = false;
    /// Death stage three has run (the death animation ended).
    bool DeadAfteAnim = false;

    int Level() const { return _level; }
    /// Sets the level and refills health.
    void SetLevel(int level);
    /// Read the level directly, as the pools do: health is not touched.
    void SetLevelField(int level) { _level = level; }

    float MaxHealth() const;
    float Damage() const;
    float SecondAttackDamage() const;
    bool Ranged() const;

    void OnEnable() override;

    void TakeDamage(float damage, DamageType type);
    void SetNextStatusDMG(StatusAilment effect) { nextStatusDMG = effect; }
    void Heal(float amount);
    void IncreaseHealth(float amount) { IncreaseMaxHealth += amount; }
    void IDiedBeforeAnim();
    void DoSomething();
    void IDied();
    void DeadAfterAnim() { DeadAfteAnim = true; }
    /// Returns the body's activator to its pool.
    void Release();

    /// The number text of a damage: truncated toward zero; non-finite amounts show as 0.
    static std::string DamageText(float damage);

private:
    platform::Routine WaitForTable();
    void Refresh();
    void LastEnemyCheck(float damage);

    int _level = 0;
};

}  // namespace game
