/*
 * Links the hero's perk state machine and health to perk effects. The status perks and Backstab
 * fetch the machine when enabled and read the struck enemy from it at each trigger, so the
 * variable has to be set before they are called. Status perks act on that enemy directly, while
 * Backstab and the low-health perk just set ConditionalTrigger for others to read. The low-health
 * perk does not look at hits at all: it listens to health changes and switches its damage share
 * and its visual together.
 */
#include "combat/perks/OnHitPerks.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/PerkTargets.h"
#include "combat/perks/StatusEffect.h"
#include "levelruns/GameManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "platform/core/Log.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/CharacterController.h"

namespace game {

namespace {

platform::Ref<platform::StateMachine> HeroPerkMachine() {
    auto game = GameManager::Instance();
    return game && game->PlayerRef ? game->PlayerRef->PerkFSM : platform::Ref<platform::StateMachine>{};
}

float Stacked(const PerkData& data, int stacks) {
    return data.PercentValue * static_cast<float>(stacks);
}

}  // namespace

// The variable may be missing or hold an empty reference; both come back as an empty result, which
// callers take as no hit.
platform::Ref<platform::Object> HitEnemy(const platform::Ref<platform::StateMachine>& perkFSM) {
    if (!perkFSM) return {};
    const auto* hit = perkFSM->Vars().Find<platform::Ref<platform::Object>>("Hit Enemy");
    return hit ? *hit : platform::Ref<platform::Object>{};
}

// ---- status on hit ----

void StatusOnHitPerk::EnablePerk() {
    CurrentStackCount = 1;
    PerkFSM = HeroPerkMachine();
}

void StatusOnHitPerk::ActivatePerk() {
    const auto hit = HitEnemy(PerkFSM);
    if (!hit) return;
    // The machine names a scene object, so the matching Enemy is found by comparing owners. An
    // object that belongs to no enemy of the current arena gets no effect.
    for (const EnemyObject& entry : PerkTargets::CurrentArenaEnemies()) {
        Enemy* enemy = entry.EnemyScript.TryGet();
        if (!enemy || &enemy->Owner() != hit.TryGet()) continue;
        if (!enemy->StatusEffect) {
            platform::Log::Info(hit->Name() + ": has no StatusEffect script assigned");
            return;
        }
        ApplyTo(*enemy->StatusEffect, GetCurrentPerkDataPercentageValue());
    }
}

// The element's modifier is added after the stacks are multiplied: 0.1 per stack, 2 stacks and a
// modifier of 0.05 give 0.25.
float StatusOnHitPerk::GetPerkDataPercentageValueForTier(int tier) const {
    return Stacked(PerkData, tier) + ElementModifier();
}

float StatusOnHitPerk::GetCurrentPerkDataPercentageValue() const {
    return Stacked(PerkData, CurrentStackCount) + ElementModifier();
}

float Burn::ElementModifier() const {
    return PerkManager::Instance()->FireDamageModifier();
}
void Burn::ApplyTo(StatusEffect& effects, float percentage) const {
    effects.ApplyBurn(percentage);
}
float Poison::ElementModifier() const {
    return PerkManager::Instance()->PoisonDamageModifier();
}
void Poison::ApplyTo(StatusEffect& effects, float percentage) const {
    effects.ApplyPoison(percentage);
}
float ElectricCharge::ElementModifier() const {
    return PerkManager::Instance()->ElectricityDamageModifier();
}
void ElectricCharge::ApplyTo(StatusEffect& effects, float percentage) const {
    effects.ApplyElectro(percentage, true);
}

// ---- backstab ----

void Backstab::EnablePerk() {
    CurrentStackCount = 1;
    PerkFSM = HeroPerkMachine();
    auto game = GameManager::Instance();
    if (game && game->PlayerRef && game->PlayerRef->EnemyHealthUI)
        Player = platform::Ref<platform::Object>(&game->PlayerRef->EnemyHealthUI->Owner());
    PerkManager::Instance()->AddPerkToOnHitList(this);
}

void Backstab::CheckPerkOnHit() {
    if (CurrentStackCount == 0) return;
    const auto hit = HitEnemy(PerkFSM);
    if (!hit || !Player) {
        // Clears the result of an earlier hit, which would otherwise still count as a strike from
        // behind.
        ConditionalTrigger = false;
        return;
    }
    const glm::vec3 a = Player->Forward();
    const glm::vec3 b = hit->Forward();
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where acos gives NaN and the test below would fail
    // for a perfect backstab; the clamp prevents that. A forward vector of no length counts as
    // angle 0.
    const float angle =
        lengths < 1e-15f ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
    // Equal headings mean the hero stands behind: 0 degrees triggers, face to face at 180 does
    // not, and neither does exactly 90.
    ConditionalTrigger = angle < 90;
}

// ---- adrenaline ----

LowHealthDMGIncrease::LowHealthDMGIncrease(game::PerkData data) : BasePerk(std::move(data)) {
    auto& manager = *PerkManager::Instance();
    if (const platform::Template* boost = manager.GetAdditionalPrefab("BoostFX")) {
        BoostFX = platform::Instantiate(*boost, manager.PerkObject);
        BoostFX->SetActive(false);
    }
}

void LowHealthDMGIncrease::EnablePerk() {
    CurrentStackCount = 1;
    auto& game = *GameManager::Instance();
    // Removing the old listener first keeps a single one when the perk is enabled again without
    // being disabled between.
    game.HealthChangeEvent.Remove(healthListener_);
    healthListener_ = game.HealthChangeEvent.Add([this] { Evaluate(); });
    if (BoostFX && game.PlayerObject) {
        BoostFX->SetParent(game.PlayerObject, false);
        float height = 0;
        if (auto controller = game.PlayerObject->Get<platform::CharacterController>()) height = controller->height;
        // Lowers the visual by half the controller's height: a height of 2 gives y = -1, and
        // without a controller it stays at the hero's origin.
        BoostFX->SetLocalPosition({0, -0.5f * height, 0});
    }
    // The event reports changes only, so a hero who is already low on health when picking the perk
    // needs this first check.
    Evaluate();
}

void LowHealthDMGIncrease::Evaluate() {
    auto& game = *GameManager::Instance();
    const float most = game.MaxHealth();
    const float ratio = most > 0 ? game.CurrentHealth() / most : 0;
    // PercentValue2 is the health share at or below which the boost runs: with 0.3, 25 of 100
    // health boosts and 40 does not. A maximum of 0 counts as a ratio of 0.
    ConditionalTrigger = ratio <= PerkData.PercentValue2;
    IsBoosted = ConditionalTrigger;
    if (BoostFX) BoostFX->SetActive(IsBoosted);
}

void LowHealthDMGIncrease::DisablePerk() {
    // The listener captures this perk, so it has to go before the perk is put aside; otherwise a
    // health change could switch the visual on again.
    if (auto game = GameManager::Instance()) game->HealthChangeEvent.Remove(healthListener_);
    healthListener_ = 0;
    IsBoosted = false;
    // A later enabling starts from no stacks, so a disabled perk holds none.
    CurrentStackCount = 0;
    if (BoostFX) {
        BoostFX->SetParent(PerkManager::Instance()->PerkObject, false);
        BoostFX->SetActive(false);
    }
}

// Ignores the current health, unlike the current value below, which is 0 until the boost runs.
float LowHealthDMGIncrease::GetPerkDataPercentageValueForTier(int tier) const {
    return Stacked(PerkData, tier);
}

float LowHealthDMGIncrease::GetCurrentPerkDataPercentageValue() const {
    return IsBoosted ? Stacked(PerkData, CurrentStackCount) : 0.0f;
}

}  // namespace game
