#pragma once
// Traps on level tiles. A floor trap cycles between deployed and retracted (or waits for the hero to step on it);
// each deploy damages the enemies beside it, and while deployed its hit trigger, which the hero's machine reacts
// to, hurts the hero. A turret trap aims at the hero, warns with a line or an arc and a marker on the floor, and
// fires its one projectile, straight or along an arc; the projectile hurts the hero through the hero's machine and
// may leave a damaging area behind.
//
// A trap or turret hidden with its tile and shown again carries on: a trap begins again the phase whose wait was
// cut off, and a turret that was mid-shot ends that shot as if it had landed.

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class Animator;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class StateMachine;
}  // namespace platform

namespace game {

class ArcProjectile;

class Trap : public platform::Component {
public:
    enum class TrapType { LoopWithPauses = 0, ConstantLoop = 1, TriggerOnce = 2, TriggerRechargeLoop = 3 };
    /// Where a trap is in its cycle; a wait cut off by hiding begins again from its start.
    enum class Phase { Idle, FirstWait, Deploying, Redeploying, Looping, Triggered, Recharging, Done };

    platform::Ref<platform::Animator> animator;
    TrapType trapType = TrapType::LoopWithPauses;
    float deployTime = 1.5f;
    bool delayOnStart = false;
    float initialDelayTime = 1.5f;
    platform::Ref<platform::Object> hitTrigger, redHitDisplay, yellowNoHitDisplay;
    float rechargeTime = 2.5f;
    platform::Ref<platform::Object> TriggerOutline;
    bool disableParticlesAtRange = false;
    platform::Ref<platform::ParticleSystem> particles;
    float DamageToEnemies = 30;
    float DistanceToEnemies = 2;
    bool hasBeenTriggered = false;
    bool ScriptActive = false;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    /// Damages every enemy of the arena closer than DistanceToEnemies.
    void HitOnDeploy();
    Phase CurrentPhase() const { return phase_; }

private:
    void Begin(Phase phase);
    platform::Routine Run(Phase phase);
    void Play(const char* state);
    static void Show(const platform::Ref<platform::Object>& o, bool shown);
    Phase phase_ = Phase::Idle;
    bool waiting_ = false;
};

class TrapProjectile : public platform::Component {
public:
    float speed = 10;
    float radius = 0.3f;
    bool doMovement = false;
    bool detectCollision = false;
    platform::Ref<platform::Object> projectileInFlight, projectileExplosion;
    float damageAmount = 1;
    bool castAoe = false;
    float howLongAoeLasts = 3;
    platform::Ref<platform::Object> aoeObject;
    float radiusAoe = 1.5f;
    bool detectAoeCollision = false;
    platform::LayerMask floorOnlyLayerMask, playerOnlyLayerMask, layerMask;
    float maxFlightTime = 10;
    float endFlightAtTime = 0;
    std::string damageEvent = "Damage";
    std::string damageEventAoe = "Damage";
    platform::Event<> ProjectileExploded;
    float collisionCheckDelay = 0.1f;
    platform::Ref<platform::StateMachine> playerFSM;

    void OnUpdate() override;

    /// The hero's maximum health times the tuning's trap share times damageAmount.
    float damage() const;
    /// A straight shot at the target.
    void ActivateProjectile(glm::vec3 targetPosition);
    /// A flight that another component moves (an arc).
    void ActivateProjectile();
    void Explode();
    void SetProjectileDamage(float /*value*/) {}
    /// Ends a flight without an explosion: the projectile stops and hides.
    void StopFlight();

private:
    platform::Routine CheckCollisions();
    platform::Routine AoeLife();
    platform::Routine AoeDamage();
    /// Sends a damage event with its amount in the shared event data, set just before.
    static void SendDamage(platform::StateMachine& machine, const std::string& event, float amount);
};

class TurretTrap : public platform::Component {
public:
    platform::Ref<platform::Object> ModelToPointAtPlayer, lineStart;
    float rangeCheckDelayTime = 0.5f;
    platform::LayerMask aimLayerMask;
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Object> playerTransform;
    glm::vec3 playerCenter{0};
    glm::vec3 chosenFiringPosition{0};
    glm::vec4 aimingColor{1, 1, 0, 0.25f};
    glm::vec4 firingColor{1, 0, 0, 0.25f};
    glm::vec4 noSightColor{1, 1, 1, 0};
    float timeToFire = 0;
    bool preparingToFire = false;
    bool delayedAfterFiring = false;
    bool continueToTracePlayer = false;
    float aimTime = 9;
    float aimRange = 25;
    platform::Ref<TrapProjectile> projectileScript;
    bool arcProjectile = false;
    int maxFireTimes = 0;
    int fireTimesLeft = 0;
    platform::Ref<ArcProjectile> arcProjectileScript;
    platform::Ref<platform::LineRenderer> straightLineRenderer;
    platform::Ref<ArcProjectile> arcLineRender;
    platform::Ref<platform::Object> overHeadSymbol;
    platform::Ref<platform::Object> floorSymbol;
    platform::Ref<platform::SpriteRenderer> overHeadSymbolSpriteRenderer;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ProjectileLanded();

private:
    platform::Routine RangeCheck();
    platform::Routine Fire();
    void PointLine(glm::vec3 to);
    void ColourLine(glm::vec4 colour);
    void ColourMarker(glm::vec4 colour);
    int explodedListener_ = 0;
    bool started_ = false;
};

}  // namespace game
