// The hero's health: hits with their reductions, the five heals, the three kinds of invincibility, the death report
// with the choice between the revive offer and the defeat screen, and the revive.

#include <string>

#include "analytics/AnalyticsManager.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyConfig.h"
#include "economy/adverts/AdManager.h"
#include "economy/consumables/ConsumableManager.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/json/Enum.h"
#include "platform/machines/StateMachine.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Points into the persistence object and is null without one, so callers test it before they
// write.
PersistentArenaProgress* SavedRun() {
    return ProfileManager::PlayerPersistence ? &ProfileManager::PlayerPersistence->SavedArenaProgress() : nullptr;
}

float HealingStrength() {
    auto talents = TalentConfig::Instance();
    return talents ? talents->GetPlayerTalentBoost(TalentIds::HealingStrength) : 0;
}

}  // namespace

// Every health change in these methods goes through here, so that listeners hear of it. It doesn't
// clamp: ApplyHeal applies the upper cap, and a hit may leave the value below zero.
void GameManager::SetCurrentHealth(float value) {
    _currentHealth = value;
    // Only positive health lifts the down mark. TakeDamage sets it, so a change to 0 leaves it
    // standing.
    if (value > 0) heroDown_ = false;
    if (!HealthChangeEvent.Empty()) HealthChangeEvent.Raise();
}

void GameManager::UpdateHEalthBar() {
    if (PlayerRef) PlayerRef->SetHealthBar(CurrentHealth(), MaxHealth());
}

void GameManager::TakeDamage(float damage, DamageType type) {
    // Any one of the three kinds blocks the whole hit: the combo and the kill counter survive, and
    // HasTakenDamage isn't set.
    if (ReviveInvicible || InvincibleBossKilled || PerkPickedInvincible) return;
    const float reduction = type == DamageType::Projectile ? ProjectileReduction() : DamageReduction();
    // A reduction of 0.25 turns a hit of 40 into 30.
    SetCurrentHealth(CurrentHealth() - (damage - reduction * damage));
    if (CurrentHealth() <= 0) heroDown_ = true;
    SetComboCount(0);
    KillCounter = 0;
    HasTakenDamage = true;
    UpdateHEalthBar();
}

namespace {

/// The shared tail of every heal: one raise, the "Heal" broadcast when asked, the cap, the bar.
void ApplyHeal(GameManager& run, float added, bool broadcast) {
    run.SetCurrentHealth(run.CurrentHealth() + added);
    if (broadcast) platform::StateMachine::Broadcast("Heal");
    // The cap is the value last stored by MaxHealth. A heal of 30 at 90 of 100 first sets 120 and
    // then 100, so listeners hear two changes.
    if (run.CurrentHealth() > run.inGameMaxHealth) run.SetCurrentHealth(run.inGameMaxHealth);
    run.UpdateHEalthBar();
}

}  // namespace

// A flat amount, not scaled by the healing talent. A hero at zero health or below isn't healed;
// only HealRevive brings him back.
void GameManager::Heal(float amount) {
    if (CurrentHealth() <= 0) return;
    ApplyHeal(*this, amount, amount > 0);
}

void GameManager::HealPercentage(float percentage) {
    if (CurrentHealth() <= 0) return;
    // Read before healing for two reasons: the amount depends on it, and the call refreshes the
    // cap that ApplyHeal uses.
    const float m = MaxHealth();
    // With a maximum of 1000, a percentage of 0.2 and healing strength 0.5, the heal is 1000 x 1.5
    // x 0.2 = 300.
    ApplyHeal(*this, m * ((1 + HealingStrength()) * percentage), percentage > 0);
}

void GameManager::HealPercentageMissingHealth(float percentage) {
    if (CurrentHealth() <= 0) return;
    const float m = MaxHealth();
    // Works on the gap, so it gives less the healthier the hero is. At 400 of 1000 with 0.2 and
    // strength 0.5 it heals 600 x 0.3 = 180.
    ApplyHeal(*this, (m - CurrentHealth()) * ((1 + HealingStrength()) * percentage), percentage > 0);
}

void GameManager::HealPercentageMissingHealthNoParticleEffect(float percentage) {
    if (CurrentHealth() <= 0) return;
    const float m = MaxHealth();
    ApplyHeal(*this, (m - CurrentHealth()) * ((1 + HealingStrength()) * percentage), false);
}

// Has no check for a dead hero, since that is the case it serves, and ignores healing strength, so
// a percentage of 1 gives exactly full health.
void GameManager::HealRevive(float percentage) {
    const float m = MaxHealth();
    // Drops any negative rest from the last hit, which would otherwise be subtracted from the
    // revived health.
    SetCurrentHealth(0);
    ApplyHeal(*this, m * percentage, false);
}

void GameManager::ActivateTalentEffectsOnArenaEnter() {
    const float boost = HealthRecoverBoost();
    if (boost > 0) HealPercentage(boost);
}

// Reports the death and marks the saved run as dead. The choice between revive and defeat is left
// to OnDeath.
void GameManager::PreDeathAnimDeath() {
    auto levels = LevelManager::Instance();
    std::string enemies;
    if (levels) {
        const std::vector<EnemyObject>* list = levels->CurrentEnemyList();
        if (list) {
            // Each entry adds its type name and an underscore, so two Vikings read
            // "Viking_Viking_". An empty or absent list gives an empty text.
            for (const EnemyObject& entry : *list) enemies += std::string(platform::json::EnumName(entry.Type)) + "_";
        }
    }
    auto level = levels ? levels->CurrentLevel() : nullptr;
    const int levelNumber = level ? level->LevelNumber : 0;
    auto talents = TalentConfig::Instance();
    const int talentLevel = talents ? talents->GetTotalTalentLevel() : 0;
    const int exp = static_cast<int>(CurrentExp);
    // Health and damage are reported without perks, so they reflect equipment, talents and hero,
    // not the luck of the run.
    const int health = static_cast<int>(MaxHealthBase());
    const int damage = static_cast<int>(DamageBase());
    if (CurrentGameMode == GameModeType::Short) {
        AnalyticsManager::SendDeathDailyEvent(levelNumber, levels ? levels->PreviousArenaCount : 0, enemies, exp,
                                              talentLevel, health, damage, ProfileManager::m_Coins(),
                                              ProfileManager::DaysLoggedIn(), level ? level->BiomeName() : "",
                                              ProfileManager::m_CampaignStage());
    } else {
        const int arenas = !levels                  ? 0
                           : levels->InfiniteMode() ? levels->GetArenasCompleted()
                                                    : levels->PreviousArenaCount;
        AnalyticsManager::SendDeathEvent(levelNumber, arenas, enemies, exp, talentLevel, health, damage,
                                         ProfileManager::m_Coins());
    }
    // The death is saved before any revive is offered; Revive takes the mark back.
    if (auto saved = SavedRun()) {
        saved->SetSavedDeathState(true);
        saved->SaveAll();
    }
}

void GameManager::OnDeath() {
    auto ui = UIManager::Instance();
    if (!ui) return;
    // Short runs offer no revive and pass 0 as the arena count.
    if (CurrentGameMode == GameModeType::Short) {
        ui->EnableEndOfGameScreenByDeath(0);
        return;
    }
    auto consumables = ConsumableManager::Instance();
    const int potions = consumables ? consumables->AmountOfReviveConsumambles() : 0;
    auto ads = AdManager::Instance();
    const bool advertReady = ads && ads->AdIsReady();
    // The offer needs an unused revive and at least one means to pay for it, a ready advert or a
    // potion. Otherwise the defeat screen opens at once.
    if (ReviveUsed || (!advertReady && potions == 0)) {
        auto levels = LevelManager::Instance();
        ui->EnableEndOfGameScreenByDeath(levels ? levels->GetArenasCompleted() : 0);
        return;
    }
    ui->EnableReviveMenu(advertReady, potions);
}

void GameManager::Revive() {
    // Sends the next death in OnDeath straight to defeat, and also lets RunInvincibilityTimers
    // count down the protection that starts below.
    ReviveUsed = true;
    HealRevive(1);
    ReviveInvicible = true;
    ReviveTimer = ReviveInvincibilityTimer;
    if (auto saved = SavedRun()) {
        saved->SetSavedDeathState(false);
        saved->SetReviveUsed(true);
    }
    // An arena cleared while the hero was down is finished now that he is back.
    if (auto levels = LevelManager::Instance()) levels->FinishHeldArena();
}

bool GameManager::LastEnemyInStage() const {
    auto levels = LevelManager::Instance();
    if (!levels) return false;
    int alive = 0;
    for (const auto& enemy : levels->EnemyList())
        if (enemy && enemy->CurrentHealth > 0) ++alive;
    // Exactly one, so an arena with no living enemy gives false.
    return alive == 1;
}

void GameManager::CheckEnemyCount() const {
    auto levels = LevelManager::Instance();
    int alive = 0;
    if (levels) {
        for (const auto& enemy : levels->EnemyList())
            if (enemy && enemy->CurrentHealth > 0) ++alive;
    }
    Logging::Log(platform::Format("EnemyCount: {0}", alive));
    Logging::Log(platform::Format("Current Enemy count is 1= {0}", LastEnemyInStage()));
}

void GameManager::RunInvincibilityTimers() {
    const float dt = platform::Time::DeltaTime();
    // The protection ends on the first frame that finds the timer already used up, one frame after
    // it reaches zero.
    if (ReviveUsed) {
        if (ReviveTimer > 0)
            ReviveTimer -= dt;
        else
            ReviveInvicible = false;
    }
    if (PerkPickedInvincible) {
        PerkPickedInvincibleTimer -= dt;
        if (PerkPickedInvincibleTimer < 0) {
            PerkPickedInvincible = false;
            // Refilled here, ready for the next perk pick, so whoever sets the flag finds a full
            // timer.
            PerkPickedInvincibleTimer = 2;
        }
    }
}

}  // namespace game
