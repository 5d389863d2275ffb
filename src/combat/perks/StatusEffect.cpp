/*
 * Deals lasting and electric damage to an enemy, with a hub that passes each request to the
 * matching effect component. Applying an effect sets its state and timers, and the per-frame
 * updates then deal the ticks and switch the visual off. All damage ends in one helper that marks
 * its kind, hits and reports. Full and minor forms share one visual, so a minor form checks on
 * ending that no full one is running.
 */
#include "combat/perks/StatusEffect.h"

#include <glm/glm.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/PerkTargets.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/items/ItemConfig.h"
#include "levelruns/GameManager.h"
#include "platform/core/Time.h"

namespace game {

namespace {

/// Deals `damage` to the enemy, coloured as `kind`, and reports it.
void Strike(Enemy& enemy, float damage, StatusAilment kind, bool flinch) {
    enemy.SetNextStatusDMG(kind);
    enemy.TakeDamage(damage, HeroDamageType::Normal);
    PerkTargets::ReportPerkDamage(enemy, flinch);
}

float HeroDamage() {
    return GameManager::Instance()->DamageBaseWithPerk();
}

}  // namespace

// ---- burn, poison, bleed ----

void DamageOverTimeEffect::SetVisual(bool shown) {
    if (Visual) Visual->SetActive(shown);
}

// Both timers restart, so an effect re-applied 0.4 s after its last tick drops that progress and
// ticks half a second later.
void DamageOverTimeEffect::Apply(float percentage) {
    _percentage = percentage;
    _currentTime = 0;
    _currentSubTime = 0;
    SetVisual(true);
    _isActive = true;
}

void DamageOverTimeEffect::OnUpdate() {
    if (!_isActive || !_Enemy) return;
    // Death is checked before the timers, so a dead enemy takes no further tick.
    if (_Enemy->CurrentHealth <= 0) {
        SetVisual(false);
        _isActive = false;
        return;
    }
    const float step = platform::Time::DeltaTime();
    _currentTime += step;
    _currentSubTime += step;
    // The timer goes back to zero and the excess is dropped: with frames of 0.2 s a tick falls
    // every 0.6 s.
    if (_currentSubTime >= _subTime) {
        // With hero damage 200, share 0.1 and term 0.05, a tick deals 200 * 0.15 = 30. Hero damage
        // and term are read at each tick, so a change counts mid-run.
        Strike(*_Enemy, HeroDamage() * (_percentage + Term()), kind_, false);
        _currentSubTime = 0;
    }
    // The end is tested after the tick, so a tick due in the last frame still lands.
    if (_currentTime >= _time) {
        SetVisual(false);
        _isActive = false;
    }
}

void DamageOverTimeEffect::ApplyMinorVisual() {
    if (MinorActive || _isActive) return;
    MinorActive = true;
    SetVisual(true);
    StartRoutine(MinorVisual());
}

platform::Routine DamageOverTimeEffect::MinorVisual() {
    // Ten waits of 0.2 s make about two seconds, yet a death ends the minor form within one wait.
    for (int i = 0; i < 10; ++i) {
        co_await platform::Seconds(0.2f);
        if (_Enemy && _Enemy->CurrentHealth <= 0) break;
    }
    EndMinor();
}

void DamageOverTimeEffect::EndMinor() {
    // A full effect begun during the minor one keeps the visual, and OnUpdate hides it later.
    if (!_isActive) SetVisual(false);
    MinorActive = false;
}

void DamageOverTimeEffect::OnDisable() {
    // A pooled body hidden mid-visual must not keep the flag, or its next minor visual never shows.
    if (MinorActive) EndMinor();
}

float BurnEffect::Term() const {
    return PerkManager::Instance()->FireDamageModifier();
}

void PoisonEffect::ApplyPoison(float percentage) {
    if (!_Enemy || !Visual) {
        HSDebug::LogError(Owner().Name() + " enemy does not have posion effects applied correctly");
        return;
    }
    Apply(percentage);
}

float PoisonEffect::Term() const {
    return PerkManager::Instance()->PoisonDamageModifier();
}

float BleedEffect::Term() const {
    return ItemConfig::GetEquipmentFireDamage();
}

// ---- electrocute ----

void ElectrocuteEffect::ApplyElectrocute(float percentage, bool enabler) {
    _currentTime = 0;
    if (_ElectricVFX) _ElectricVFX->SetActive(true);
    _isActive = true;
    if (!_Enemy) return;
    Strike(*_Enemy, HeroDamage() * percentage, StatusAilment::LIGHTNING, true);
    // Neighbours are called with false and stop here, which keeps the hit from bouncing between
    // them. An enemy 8 units from the first but 3 from a neighbour is not reached.
    if (!enabler) return;
    const glm::vec3 here = Owner().Position();
    for (const EnemyObject& entry : PerkTargets::CurrentArenaEnemies()) {
        Enemy* other = entry.EnemyScript.TryGet();
        if (!other || other->DeadBeforAnim || other == _Enemy.TryGet()) continue;
        if (glm::distance(other->Owner().Position(), here) > _maxDistance) continue;
        if (auto hub = other->StatusEffect; hub && hub->_ElectroEffect)
            hub->_ElectroEffect->ApplyElectrocute(percentage, false);
    }
}

// The damage was dealt in ApplyElectrocute; this timer only ends the visual.
void ElectrocuteEffect::OnUpdate() {
    if (!_isActive) return;
    _currentTime += platform::Time::DeltaTime();
    if (_currentTime >= _time) {
        if (_ElectricVFX) _ElectricVFX->SetActive(false);
        _isActive = false;
    }
}

void ElectrocuteEffect::ApplyMinorElectrocuteVisual() {
    if (_minorElectricActive || _isActive) return;
    _minorElectricActive = true;
    if (_ElectricVFX) _ElectricVFX->SetActive(true);
    StartRoutine(MinorVisual());
}

platform::Routine ElectrocuteEffect::MinorVisual() {
    co_await platform::Seconds(_time);
    EndMinor();
}

void ElectrocuteEffect::EndMinor() {
    if (!_isActive && _ElectricVFX) _ElectricVFX->SetActive(false);
    _minorElectricActive = false;
}

void ElectrocuteEffect::OnDisable() {
    if (_minorElectricActive) EndMinor();
}

// ---- the hub ----

bool StatusEffect::HasPoison() const {
    // A missing poison effect is logged and the call dropped; the other three references must be
    // set before their calls.
    if (_Poisoneffect) return true;
    HSDebug::LogError(Owner().Name() + " enemy does not have posion effects applied");
    return false;
}

void StatusEffect::ApplyBurn(float percentage) {
    _BurnEffect->ApplyBurn(percentage);
}
void StatusEffect::ApplyPoison(float percentage) {
    if (HasPoison()) _Poisoneffect->ApplyPoison(percentage);
}
void StatusEffect::ApplyBleed() {
    _BleedEffect->ApplyBleed();
}
void StatusEffect::ApplyElectro(float percentage, bool enabler) {
    _ElectroEffect->ApplyElectrocute(percentage, enabler);
}
void StatusEffect::ApplyMinorBurn() {
    _BurnEffect->ApplyMinorBurnVisual();
}
void StatusEffect::ApplyMinorPoison() {
    if (HasPoison()) _Poisoneffect->ApplyMinorPoisonVisual();
}
void StatusEffect::ApplyMinorElectroe() {
    _ElectroEffect->ApplyMinorElectrocuteVisual();
}

}  // namespace game
