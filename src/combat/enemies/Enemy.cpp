/*
 * Carries an enemy from activation through damage to its death reports and its return to the pool.
 * Enabling copies the kind's record from the table, at once or after a wait, and fills health from
 * it; the health and damage formulas then read that copy. TakeDamage raises a display event,
 * checks whether the hit will kill the last enemy and lowers health, but starts no death itself.
 * The death stages are separate calls: DeadBeforAnim keeps the first from counting a kill twice,
 * and Dead lets the second pay out once per activation.
 */
#include "combat/enemies/Enemy.h"

#include <cmath>

#include "analytics/AnalyticsManager.h"
#include "combat/damage/DmgDisplayManager.h"
#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyConfig.h"
#include "combat/enemies/EnemyObjectPool.h"
#include "combat/perks/PerkManager.h"
#include "economy/drops/DropParticleManager.h"
#include "economy/loot/LootManager.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "platform/core/Log.h"
#include "platform/machines/StateMachine.h"
#include "platform/scene/Object.h"
#include "playerdata/ProfileManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

namespace {

int LevelNumber() {
    auto levels = LevelManager::Instance();
    if (!levels) return 0;
    auto level = levels->CurrentLevel();
    return level ? level->LevelNumber : 0;
}

}  // namespace

void Enemy::SetLevel(int level) {
    _level = level;
    // Health is computed from the new level, so _level has to be set first.
    CurrentHealth = MaxHealth();
}

float Enemy::MaxHealth() const {
    if (!EnemyConfig::Instance()) return 100;
    // With base 100, increase 20, level 3 and a bonus of 15 this gives 100 + 60 + 15 = 175.
    // Without a table the method answers a flat 100 and leaves the bonus out.
    const int health = thisEnemyStats.HealthStatBase + thisEnemyStats.HealthStatIncrease * _level;
    return IncreaseMaxHealth + static_cast<float>(health);
}

float Enemy::Damage() const {
    if (!EnemyConfig::Instance()) return 20;
    return static_cast<float>(thisEnemyStats.DamageStatBase + thisEnemyStats.DamageStatIncrease * _level);
}

float Enemy::SecondAttackDamage() const {
    if (!EnemyConfig::Instance()) return 20;
    // Only the level part is halved, in whole numbers: base 10, increase 5 and level 3 give 10 +
    // 15 / 2 = 17, where Damage gives 25.
    return static_cast<float>(thisEnemyStats.DamageStatBase + (thisEnemyStats.DamageStatIncrease * _level) / 2);
}

bool Enemy::Ranged() const {
    auto table = EnemyConfig::Instance();
    // Asks the table itself, not the copied record, so the answer does not depend on Refresh
    // having run.
    return table ? table->GetEnemyStats(ThisEnemyType).Ranged : false;
}

void Enemy::OnEnable() {
    auto table = EnemyConfig::Instance();
    if (table && table->EnemyConfigLoaded) {
        Refresh();
        return;
    }
    // Until the table arrives the enemy keeps the record, health and death flags it had before.
    StartRoutine(WaitForTable());
}

platform::Routine Enemy::WaitForTable() {
    co_await platform::Until([] {
        auto table = EnemyConfig::Instance();
        return table && table->EnemyConfigLoaded;
    });
    Refresh();
}

void Enemy::Refresh() {
    thisEnemyStats = EnemyConfig::Instance()->GetEnemyStats(ThisEnemyType);
    // MaxHealth reads thisEnemyStats, so the record must be copied before health is filled.
    CurrentHealth = MaxHealth();
    dropBomb = false;
    DeadAfteAnim = false;
    Dead = false;
    DeadBeforAnim = false;
    // An enemy spawned by a boss enters itself in the level's tracker, once per activation.
    if (SpawnedByBoss) {
        if (auto levels = LevelManager::Instance()) {
            EnemyObject entry;
            entry.EnemyScript = Owner().Get<Enemy>();
            entry.Type = ThisEnemyType;
            levels->ActiveEnemyTracker.push_back(entry);
        }
    }
}

std::string Enemy::DamageText(float damage) {
    // Converting NaN or an infinity to an integer is undefined, so those are caught first; 12.9
    // becomes "12".
    if (!std::isfinite(damage)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(damage)));
}

void Enemy::TakeDamage(float damage, DamageType type) {
    auto run = GameManager::Instance();
    if (run && run->HeroDown()) return;  // nothing of a run whose hero is down hurts anyone
    const std::string text = DamageText(damage);
    auto self = Owner().Get<Enemy>();
    // A critical hit is tested first, so a critical projectile shows as a critical. The flag is
    // cleared here so that it marks one hit only.
    if (run && run->DidICrit) {
        DmgDisplayManager::DisplayDmg(text, self, StatusAilment::NONE);
        run->DidICrit = false;
    } else if (type == DamageType::Projectile) {
        DmgDisplayManager::DisplayProjectile(text, self);
    } else {
        DmgDisplayManager::DisplayDmg(text, self, nextStatusDMG);
        // The ailment colours one number; the next hit is plain unless its source sets it again.
        nextStatusDMG = StatusAilment::NONE;
        if (run) run->DidIBackstab = false;
    }

    auto profile = ProfileManager::Instance();
    const bool testEnvironment = profile && profile->TestEnvironment;
    if (!testEnvironment && !SpawnedByBoss) {
        auto levels = LevelManager::Instance();
        if (!levels || !levels->ArenaTrackerList()) return;  // no level is built: the hit only shows its number
        // Must run before health is lowered, because the check subtracts the damage itself to
        // foresee the kill.
        if (!levels->InfiniteMode()) LastEnemyCheck(damage);
    }

    CurrentHealth -= damage;
    // The challenge receives the whole hit, including any part beyond the health that was left.
    if (auto challenges = ChallengeManager::Instance()) challenges->UpdateChallenge(ChallengeTypes::Damage, damage);
}

// Looks ahead to see whether this hit kills the last living enemy of a combat tile, and if so
// starts the slow motion. The caller must have made sure that the level manager and its tracker
// list exist, since both are used here untested.
void Enemy::LastEnemyCheck(float damage) {
    auto levels = LevelManager::Instance();
    auto tile = levels->ActiveTile();
    auto* list = levels->CurrentEnemyList();
    // Past the last tracker, or on a tile without a list, there is nobody to count.
    if (!tile || !list || tile->TypeOfTile != TileType::Combat) return;
    int alive = 0;
    const Enemy* last = nullptr;
    for (const auto& entry : *list) {
        if (!entry.EnemyScript || entry.EnemyScript->DeadBeforAnim) continue;
        ++alive;
        // Holds the last living entry, which is the sole survivor when the count ends at 1.
        last = entry.EnemyScript.TryGet();
    }
    // Passes only for the hit that takes health from above 0 to 0 or below: at 30 health a hit of
    // 30 passes, one of 29 does not, and a further hit on an enemy at 0 does not either.
    if (alive != 1 || last != this || DeadBeforAnim || CurrentHealth <= 0 || CurrentHealth - damage > 0) return;
    platform::StateMachine::Broadcast("Slow Mo Start");
    const auto& trackers = *levels->ArenaTrackerList();
    // True on the final tile: with 5 trackers, when 4 tiles are completed.
    if (levels->CountTilesCompleted == static_cast<int>(trackers.size()) - 1) {
        if (auto run = GameManager::Instance()) run->InvincibleBossKilled = true;
    }
}

void Enemy::Heal(float amount) {
    // Capped at the maximum only.
    CurrentHealth = std::min(CurrentHealth + amount, MaxHealth());
}

void Enemy::IDiedBeforeAnim() {
    // Raised ahead of the guard, so listeners hear it even while the first-run tutorial holds back
    // loot and counting.
    Death();
    if (Dead || UITutorialManager::FirstRunTutorialRunning()) return;

    if (auto loot = LootManager::Instance()) {
        const Loot drop = loot->DropLoot(ThisEnemyType, _level, Owner());
        if (drop.goldAmount <= 0) {
            if (NoGoldEffect) NoGoldEffect->SetActive(true);
        } else if (CoinFX) {
            if (auto particles = CoinFX->Get<DropParticleManager>()) {
                // A drop without this material passes 0 crystals.
                auto crystals = drop.UpgradeList.find(WeaponID::CharacterUpgradeMaterial);
                particles->Initialize(drop.goldAmount, crystals == drop.UpgradeList.end() ? 0 : crystals->second, 0);
            }
            CoinFX->SetActive(true);
        }
    }

    auto levels = LevelManager::Instance();
    auto run = GameManager::Instance();
    // Tested before the flag is set below, so a repeated call neither counts the kill nor moves
    // the arena bar again.
    if (!SpawnedByBoss && !DeadBeforAnim) {
        if (levels) levels->CountKill();
        if (run) run->UpdateArenaBar();
    }
    // Set before the perk fires, so that the perk already finds this enemy dead.
    DeadBeforAnim = true;
    if (auto perks = PerkManager::Instance()) perks->ActivatingPerk(Perks::DeathBomb);
    if (run) {
        ++run->KillCounter;
        if (auto challenges = ChallengeManager::Instance()) {
            challenges->UpdateChallenge(ChallengeTypes::KillBeforeHit, run->KillCounter, ThisEnemyType, LevelNumber());
            challenges->UpdateChallenge(ChallengeTypes::KillBeforeHitInLevel, run->KillCounter, ThisEnemyType,
                                        LevelNumber());
        }
    }
}

void Enemy::DoSomething() {
    platform::Log::Info("Perform operation");
    IDied();
}

void Enemy::IDied() {
    if (Dead || UITutorialManager::FirstRunTutorialRunning()) return;
    // Also makes a later IDiedBeforeAnim stop right after raising Death.
    Dead = true;
    auto levels = LevelManager::Instance();
    auto run = GameManager::Instance();
    const bool infinite = levels && levels->InfiniteMode();
    if (run) {
        auto table = EnemyConfig::Instance();
        const int xp = table ? table->GetEnemyStats(ThisEnemyType).ExpValue : 0;
        // Infinite runs and enemies spawned by a boss take a different XP path from the placed
        // enemies of a level.
        if (infinite || SpawnedByBoss)
            run->AddExp(xp);
        else
            run->CountAndSaveEXP(xp);
        const auto perks = PerkManager::Instance();
        run->HealPercentageMissingHealthNoParticleEffect(perks ? perks->BloodThirstPercentage() : 0.0f);
    }
    if (!SpawnedByBoss && levels) levels->UpdateArenaUI();
    // Analytics gets the completed arenas in infinite mode, PreviousArenaCount otherwise, and 0
    // without a level manager.
    const int arena = levels ? (infinite ? levels->GetArenasCompleted() : levels->PreviousArenaCount) : 0;
    AnalyticsManager::EnemyKilled(LevelNumber(), ThisEnemyType, arena);
    if (auto challenges = ChallengeManager::Instance())
        challenges->UpdateChallenge(ChallengeTypes::Kill, 1, ThisEnemyType, LevelNumber());
}

void Enemy::Release() {
    // The pool stores activators, so the enemy looks up its own among its parents. An enemy that
    // no pool made returns nothing.
    auto activator = Owner().GetInParent<EnemyActivator>();
    if (Pool && activator) Pool->Release(activator);
}

}  // namespace game
