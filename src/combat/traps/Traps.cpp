/*
 * Drives floor traps, the projectile a turret shoots and the turret itself. A floor trap is a
 * chain of phases, each a routine that waits and then begins the next. A turret checks sight and
 * range at intervals, aims, fires its single reused projectile and stays blocked until that
 * projectile reports its explosion through ProjectileExploded. Hiding an object can cut its waits
 * off, so both the trap and the turret put their state right when enabled again.
 */
#include "combat/traps/Traps.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/motion/ArcProjectile.h"
#include "combat/perks/PerkTargets.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "levelruns/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Time.h"
#include "platform/machines/EventData.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

bool IsPlayer(const platform::Collider& other) {
    return other.CompareTag("Player");
}

void LookAt(platform::Object& object, glm::vec3 point) {
    const glm::vec3 d = point - object.Position();
    // A point at the object's own position gives no direction, and normalising a zero vector would
    // put NaN into the rotation, so the old rotation stays.
    if (glm::length(d) < 1e-5f) return;
    object.SetRotation(glm::quatLookAtLH(glm::normalize(d), glm::vec3(0, 1, 0)));
}

}  // namespace

// ---- the floor trap ----

void Trap::Show(const platform::Ref<platform::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void Trap::Play(const char* state) {
    if (animator) animator->Play(state);
}

void Trap::OnCreate() {
    if (!animator) animator = Owner().Get<platform::Animator>();
}

void Trap::OnStart() {
    const bool loops = trapType == TrapType::LoopWithPauses || trapType == TrapType::ConstantLoop;
    // The trigger kinds begin nothing here; they wait for OnTriggerStay.
    if (!loops) return;
    if (delayOnStart)
        Begin(Phase::FirstWait);
    else
        Begin(trapType == TrapType::ConstantLoop ? Phase::Looping : Phase::Deploying);
}

void Trap::OnEnable() {
    ScriptActive = true;
    // A wait cut off when the tile was hidden begins again.
    if (waiting_) Begin(phase_);
}

void Trap::OnDisable() {
    ScriptActive = false;
}

void Trap::Begin(Phase phase) {
    // Stored so that OnEnable knows which phase to begin again. The phase restarts from its first
    // step, with its full wait: a trap hidden 1 s into a 3 s wait waits 3 s more.
    phase_ = phase;
    StartRoutine(Run(phase));
}

// Runs one phase. waiting_ is true only around a timed wait, and it is cleared before the next
// Begin, because the next phase sets it for itself; clearing it afterwards could wipe out that
// newer value and leave a cut-off wait without a restart.
platform::Routine Trap::Run(Phase phase) {
    waiting_ = true;
    switch (phase) {
        case Phase::FirstWait:
            Show(redHitDisplay, false);
            if (trapType == TrapType::ConstantLoop) Show(hitTrigger, false);
            co_await platform::Seconds(initialDelayTime);
            waiting_ = false;
            Begin(trapType == TrapType::ConstantLoop ? Phase::Looping : Phase::Deploying);
            break;
        case Phase::Deploying:
            Play("Deploy");
            Show(hitTrigger, true);
            Show(redHitDisplay, true);
            Show(yellowNoHitDisplay, false);
            HitOnDeploy();
            co_await platform::Seconds(deployTime);
            waiting_ = false;
            // The type decides what follows a strike. A pausing loop withdraws, a recharging trap
            // rests, and a trap that triggers once ends in Done with hasBeenTriggered still set,
            // so it does not strike again.
            if (trapType == TrapType::LoopWithPauses)
                Begin(Phase::Redeploying);
            else if (trapType == TrapType::TriggerRechargeLoop)
                Begin(Phase::Recharging);
            else
                phase_ = Phase::Done;
            break;
        case Phase::Redeploying:
            Play("Redeploy");
            Show(hitTrigger, false);
            Show(redHitDisplay, false);
            Show(yellowNoHitDisplay, true);
            // The pause uses the same time as the strike: with a deployTime of 2 s the trap is out
            // for 2 s and in for 2 s, a cycle of 4 s.
            co_await platform::Seconds(deployTime);
            waiting_ = false;
            Begin(Phase::Deploying);
            break;
        case Phase::Looping:
            // This phase has no wait to resume, so enabling the trap again does not restart it.
            waiting_ = false;
            Play("Loop");
            Show(hitTrigger, true);
            Show(redHitDisplay, true);
            break;
        case Phase::Triggered:
            Play("Triggered");
            Show(TriggerOutline, false);
            Show(yellowNoHitDisplay, true);
            // The warning before the strike also lasts deployTime, which gives the player that
            // long to step off.
            co_await platform::Seconds(deployTime);
            waiting_ = false;
            Begin(Phase::Deploying);
            break;
        case Phase::Recharging:
            Show(redHitDisplay, false);
            co_await platform::Seconds(rechargeTime);
            waiting_ = false;
            Show(TriggerOutline, true);
            // Arms the trap again only after the recharge. A player still standing on it sets it
            // off at the next OnTriggerStay, without having to leave first.
            hasBeenTriggered = false;
            phase_ = Phase::Idle;
            break;
        case Phase::Idle:
        case Phase::Done: waiting_ = false; break;
    }
}

void Trap::OnTriggerEnter(platform::Collider& other) {
    if (disableParticlesAtRange && particles && IsPlayer(other)) particles->Play();
}

void Trap::OnTriggerStay(platform::Collider& other) {
    const bool triggerKind = trapType == TrapType::TriggerOnce || trapType == TrapType::TriggerRechargeLoop;
    if (!triggerKind || hasBeenTriggered || !IsPlayer(other)) return;
    // Set before the phase begins, because this call repeats while the player stays inside and
    // would otherwise start a second chain.
    hasBeenTriggered = true;
    Begin(Phase::Triggered);
}

void Trap::OnTriggerExit(platform::Collider& other) {
    if (disableParticlesAtRange && particles && IsPlayer(other)) particles->Stop();
}

// Strikes the arena's enemies once, at the moment of deploying. An enemy that walks up later is
// not hurt by this until the next deploy, and one at exactly DistanceToEnemies is already out of
// reach.
void Trap::HitOnDeploy() {
    const glm::vec3 here = Owner().Position();
    for (const EnemyObject& entry : PerkTargets::CurrentArenaEnemies()) {
        Enemy* enemy = entry.EnemyScript.TryGet();
        if (!enemy) continue;
        if (glm::distance(enemy->Owner().Position(), here) >= DistanceToEnemies) continue;
        PerkTargets::Hit(*enemy, DamageToEnemies, HeroDamageType::Normal, StatusAilment::NONE, false);
        PerkTargets::UpdateHealthBar();
    }
}

// ---- the trap's projectile ----

float TrapProjectile::damage() const {
    // Damage scales with the player's maximum health: 1000 health, a setting of 0.1 and a
    // damageAmount of 2 give 200. It is 0 while either manager is absent.
    auto game = GameManager::Instance();
    auto misc = MiscellaneousConfig::Instance();
    if (!game || !misc) return 0;
    return game->MaxHealth() * misc->MiscellaneousData.TrapDamagePercentage * damageAmount;
}

void TrapProjectile::SendDamage(platform::StateMachine& machine, const std::string& event, float amount) {
    platform::EventData data;
    data.floatValue = amount;
    machine.Send(event, data);
}

void TrapProjectile::ActivateProjectile(glm::vec3 targetPosition) {
    // Only this form moves the projectile itself. The direction is fixed here, so OnUpdate flies
    // it straight on and does not follow the player; the form without a target leaves movement to
    // other code, such as the arc script.
    doMovement = true;
    LookAt(Owner(), targetPosition);
    ActivateProjectile();
}

void TrapProjectile::ActivateProjectile() {
    if (projectileInFlight) projectileInFlight->SetActive(true);
    if (projectileExplosion) projectileExplosion->SetActive(false);
    if (castAoe) {
        if (aoeObject) aoeObject->SetActive(false);
        detectAoeCollision = false;
    }
    // Must be set before the routine starts, since CheckCollisions ends as soon as it finds the
    // flag off.
    detectCollision = true;
    endFlightAtTime = platform::Time::GameTime() + maxFlightTime;
    StartRoutine(CheckCollisions());
}

void TrapProjectile::OnUpdate() {
    if (doMovement) Owner().SetPosition(Owner().Position() + Owner().Forward() * (speed * platform::Time::DeltaTime()));
}

platform::Routine TrapProjectile::CheckCollisions() {
    while (detectCollision) {
        // Checks happen only every collisionCheckDelay, so speed, delay and radius must be tuned
        // together. At speed 10 and 0.1 s the checks lie about 1 unit apart, and a radius under
        // 0.5 leaves gaps between them.
        const auto found = platform::Physics::OverlapSphere(Owner().Position(), radius, layerMask);
        if (!found.empty()) {
            if (const auto& first = found.front(); first && IsPlayer(*first)) {
                if (!playerFSM) playerFSM = platform::StateMachine::Find(first->Owner(), "");
                if (playerFSM) SendDamage(*playerFSM, damageEvent, damage());
            }
            Explode();
        } else if (platform::Time::GameTime() > endFlightAtTime) {
            Explode();
        }
        co_await platform::Seconds(collisionCheckDelay);
    }
}

void TrapProjectile::Explode() {
    // Lets each flight explode only once. The flag is cleared before the event is raised, so
    // listeners already see the flight as over.
    if (!detectCollision) return;
    doMovement = false;
    detectCollision = false;
    ProjectileExploded.Raise();
    if (projectileInFlight) projectileInFlight->SetActive(false);
    if (projectileExplosion) projectileExplosion->SetActive(true);
    if (!castAoe || !aoeObject) return;
    // The ray starts 2 above the explosion and is 6 long, so it reaches 4 below it: an explosion
    // at height 3 is searched from 5 down to -1. Starting above still finds the floor when the
    // projectile has sunk slightly into it. With no floor found, no area effect appears.
    const auto floor =
        platform::Physics::Raycast(Owner().Position() + glm::vec3(0, 2, 0), {0, -1, 0}, 6, floorOnlyLayerMask);
    if (!floor) return;
    aoeObject->SetPosition(floor->point + glm::vec3(0, 0.1f, 0));
    // Switched on before AoeDamage starts, as its loop runs only while this is set.
    detectAoeCollision = true;
    aoeObject->SetRotation(glm::quat(1, 0, 0, 0));
    aoeObject->SetActive(true);
    StartRoutine(AoeLife());
    StartRoutine(AoeDamage());
}

// Ends the flight quietly, with no explosion and no event, so a caller that waits for the landing
// has to handle it itself.
void TrapProjectile::StopFlight() {
    doMovement = false;
    detectCollision = false;
    if (projectileInFlight) projectileInFlight->SetActive(false);
}

platform::Routine TrapProjectile::AoeLife() {
    co_await platform::Seconds(howLongAoeLasts);
    // Also ends the AoeDamage loop, which tests this flag before each round.
    detectAoeCollision = false;
    if (aoeObject) aoeObject->SetActive(false);
}

// Deals a tenth of the direct damage at once and again every 0.75 s while the player is inside.
// With a direct hit of 200 and an area lasting 2 s, the rounds at 0, 0.75 and 1.5 s deal 20 each,
// 60 in all.
platform::Routine TrapProjectile::AoeDamage() {
    while (detectAoeCollision && aoeObject) {
        for (const auto& collider :
             platform::Physics::OverlapSphere(aoeObject->Position(), radiusAoe, playerOnlyLayerMask))
            if (collider && IsPlayer(*collider))
                if (auto machine = platform::StateMachine::Find(collider->Owner(), ""))
                    SendDamage(*machine, damageEventAoe, damage() / 10);
        co_await platform::Seconds(0.75f);
    }
}

// ---- the turret ----

void TurretTrap::OnStart() {
    // Must come before the OnEnable call below, which returns early until this is set. The
    // engine's first enabling is skipped that way, and the real setup runs here once the
    // references are found.
    started_ = true;
    playerTransform = platform::FindWithTag("Player");
    if (projectileScript) arcProjectileScript = projectileScript->Owner().Get<ArcProjectile>();
    if (overHeadSymbol) overHeadSymbolSpriteRenderer = overHeadSymbol->Get<platform::SpriteRenderer>();
    if (!arcProjectile && straightLineRenderer) straightLineRenderer->points.assign(2, glm::vec3(0));
    OnEnable();
}

void TurretTrap::OnEnable() {
    if (!started_) return;  // the first enabling waits for the creation steps
    if (delayedAfterFiring) {
        // Hidden mid-shot: that shot ends here, as if it had landed.
        continueToTracePlayer = false;
        if (projectileScript) projectileScript->StopFlight();
        // Called by hand because StopFlight raises no event; without it delayedAfterFiring would
        // stay set and the turret would not aim again.
        ProjectileLanded();
    }
    fireTimesLeft = maxFireTimes;
    // A listener id of 0 means none is registered. Together with the removal in OnDisable this
    // keeps one listener at a time, so a landing is handled once.
    if (projectileScript && !explodedListener_)
        explodedListener_ = projectileScript->ProjectileExploded.Add([this] { ProjectileLanded(); }, this);
    StartRoutine(RangeCheck());
    ColourMarker(noSightColor);
    if (arcProjectile) {
        if (arcLineRender && lineStart) arcLineRender->Owner().SetPosition(lineStart->Position());
    } else {
        ColourLine(noSightColor);
    }
}

void TurretTrap::OnDisable() {
    if (projectileScript && explodedListener_) projectileScript->ProjectileExploded.Remove(explodedListener_);
    explodedListener_ = 0;
}

void TurretTrap::PointLine(glm::vec3 to) {
    if (!straightLineRenderer || !lineStart) return;
    straightLineRenderer->points = {lineStart->Position(), to};
}

void TurretTrap::ColourLine(glm::vec4 colour) {
    if (straightLineRenderer) straightLineRenderer->color = colour;
}

void TurretTrap::ColourMarker(glm::vec4 colour) {
    if (overHeadSymbolSpriteRenderer) overHeadSymbolSpriteRenderer->color = colour;
}

void TurretTrap::OnUpdate() {
    if (!playerTransform) return;
    // Refreshed every frame because RangeCheck and Fire read it too. The floor mark sits a further
    // 0.23 down: a player at height 1 gives a centre of 0.9 and a mark at 0.67.
    playerCenter = playerTransform->Position() - glm::vec3(0, 0.1f, 0);
    if (overHeadSymbol) LookAt(*overHeadSymbol, playerCenter);
    if (ModelToPointAtPlayer) LookAt(*ModelToPointAtPlayer, playerCenter);
    if (continueToTracePlayer) {
        if (!arcProjectile) PointLine(playerCenter);
        if (floorSymbol) floorSymbol->SetPosition(playerCenter - glm::vec3(0, 0.23f, 0));
    }
    // While a shot is under way the line moves only through the tracing block above; once tracing
    // stops it stays on the spot that was fired at.
    if (delayedAfterFiring) return;
    if (!arcProjectile) PointLine(playerCenter);
    // Fire clears preparingToFire before its first wait, so later frames do not start a second
    // shot.
    if (preparingToFire && platform::Time::GameTime() > timeToFire) StartRoutine(Fire());
}

platform::Routine TurretTrap::RangeCheck() {
    for (;;) {
        // A maxFireTimes of 0 means unlimited shots. Otherwise the checks end when the shots are
        // used up, and OnEnable refills them and starts the checks again.
        if (maxFireTimes != 0 && fireTimesLeft <= 0) co_return;
        if (!delayedAfterFiring && lineStart && ModelToPointAtPlayer) {
            if (platform::Physics::Linecast(playerCenter, lineStart->Position(), aimLayerMask)) {
                preparingToFire = false;
            } else if (glm::distance(playerCenter, ModelToPointAtPlayer->Position()) < aimRange) {
                // The firing time is set only when aiming begins, so later checks do not push it
                // back. Losing sight or range drops the aim, and the full aimTime starts over:
                // with 2 s, a block noticed after 1.5 s costs another 2 s.
                if (!preparingToFire) {
                    preparingToFire = true;
                    timeToFire = platform::Time::GameTime() + aimTime;
                }
            } else {
                preparingToFire = false;
            }
        }
        co_await platform::Seconds(rangeCheckDelayTime);
    }
}

platform::Routine TurretTrap::Fire() {
    if (maxFireTimes != 0) --fireTimesLeft;
    preparingToFire = false;
    delayedAfterFiring = true;
    continueToTracePlayer = true;
    if (arcProjectile) {
        if (arcLineRender) arcLineRender->StartRenderer(playerTransform, aimingColor);
    } else {
        ColourLine(aimingColor);
    }
    if (projectileScript && lineStart) projectileScript->Owner().SetPosition(lineStart->Position());
    ColourMarker(aimingColor);
    if (floorSymbol) floorSymbol->SetActive(true);
    // For this second the line or floor mark still follows the player. The target is then fixed,
    // so moving after that point can dodge the shot.
    co_await platform::Seconds(1);
    continueToTracePlayer = false;
    chosenFiringPosition = playerCenter;
    // Placed again because lineStart may have moved during the wait.
    if (projectileScript && lineStart) projectileScript->Owner().SetPosition(lineStart->Position());
    if (arcProjectile) {
        if (arcProjectileScript) {
            arcProjectileScript->SetEnabled(true);
            arcProjectileScript->PlayArc(chosenFiringPosition);
        }
        if (arcLineRender) {
            arcLineRender->PauseRenderer();
            arcLineRender->ChangeRendererColor(firingColor);
        }
        // The arc script carries the projectile here, so it is activated without a target; giving
        // one would add straight movement on top of the arc.
        if (projectileScript) projectileScript->ActivateProjectile();
    } else {
        if (projectileScript) projectileScript->ActivateProjectile(chosenFiringPosition);
        ColourLine(firingColor);
    }
    ColourMarker(firingColor);
    if (anim) anim->Play("Fire");
}

// Closes a shot, whether its projectile exploded or was cut off by hiding. Clearing
// delayedAfterFiring lets RangeCheck aim again, so the next shot still needs a clear check and a
// full aimTime.
void TurretTrap::ProjectileLanded() {
    delayedAfterFiring = false;
    if (floorSymbol) floorSymbol->SetActive(false);
    ColourMarker(noSightColor);
    if (arcProjectile) {
        if (arcLineRender) arcLineRender->StopRenderer();
        if (arcProjectileScript) {
            arcProjectileScript->Stop();
            arcProjectileScript->SetEnabled(false);
        }
    } else {
        ColourLine(noSightColor);
    }
}

}  // namespace game
