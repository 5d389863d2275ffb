#include "levelruns/GameManager.h"

namespace game {

// TODO(#7): every body below is a placeholder until the run is built.
void GameManager::OnStart() {}
void GameManager::OnDisable() {}
void GameManager::OnDestroy() {
    DoNotDestroy::OnDestroy();
}
void GameManager::OnUpdate() {}
void GameManager::StartGame() {}
void GameManager::FindPlayer() {}
void GameManager::CompleteTutorial() {}
void GameManager::ReturnToMenuEndTutorial() {}
void GameManager::Event_EnabledLoadingScreen() {}
void GameManager::Event_DisabledLoadingScreenEvent() {}
void GameManager::PerkActivatedRefresh() {}
void GameManager::ResetExp() {}
void GameManager::TryPromptDownload() {}
void GameManager::UpdateDownloadPromptStatus(bool isPrompted) {
    hasPrmptedDownloadScreen = isPrompted;
}
void GameManager::ShoosePerk() {}
void GameManager::SendEvent() {}
float GameManager::MusicVolume() const {
    return 0.1f;
}
float GameManager::SFXVolume() const {
    return 0.5f;
}
bool GameManager::AutoAttackOn() const {
    return false;
}
float GameManager::MaxHealthBase() const {
    return 100;
}
float GameManager::MaxHealth() {
    return 100;
}
float GameManager::CritChance() const {
    return 0;
}
float GameManager::CritDamage() const {
    return 0;
}
float GameManager::DamageBase() const {
    return 100;
}
float GameManager::DamageBaseWithPerk() const {
    return 100;
}
float GameManager::AbilityPercentDamageIncrease() const {
    return 0;
}
float GameManager::Damage() {
    return 100;
}
float GameManager::Attack1Modifier() const {
    return 1;
}
float GameManager::Attack2Modifier() const {
    return 1;
}
float GameManager::Attack3Modifier() const {
    return 1;
}
float GameManager::Attack4Modifier() const {
    return 1;
}
float GameManager::WeaponEffectDuration() const {
    return 1;
}
float GameManager::WeaponEffectDamageModifier() const {
    return 1;
}
float GameManager::PierceDamageModifier() const {
    return 1;
}
float GameManager::ArrowDamage() const {
    return 50;
}
float GameManager::DamageReduction() const {
    return 0;
}
float GameManager::ProjectileReduction() const {
    return 0;
}
float GameManager::DodgeChance() const {
    return 0;
}
float GameManager::HealthRecoverBoost() const {
    return 0;
}
float GameManager::HealthDropChance() {
    return 0;
}
float GameManager::TrapDamage() {
    return 0;
}
bool GameManager::ApplyBurn() const {
    return false;
}
bool GameManager::ApplyIce() const {
    return false;
}
bool GameManager::ApplyElectricCharge() const {
    return false;
}
bool GameManager::ApplyDeathBomb() const {
    return false;
}
bool GameManager::ApplyDeathStun() const {
    return false;
}
float GameManager::ElectricChargeDamage() const {
    return 0;
}
float GameManager::DeathBombDamage() const {
    return 0;
}
Item::Class GameManager::ActiveWeaponClass() const {
    return Item::Class::None;
}
float GameManager::AbilityDamage() const {
    return 0;
}
float GameManager::AbilityDOT() const {
    return 0;
}
float GameManager::AbilityCooldown() const {
    return 10;
}
float GameManager::AbilityDuration() const {
    return 0;
}
int GameManager::GetAbilityType() const {
    return 10;
}
float GameManager::GetActiveMeleeTimeBetweenAttacks() const {
    return 3;
}
float GameManager::GetActiveRangedTimeBetweenAttacks() const {
    return 4;
}
float GameManager::GetActiveGroupRandomDeviationMin() const {
    return 0;
}
float GameManager::GetActiveGroupRandomDeviationMax() const {
    return 0.3f;
}
float GameManager::TimeBetweenPrepAndAttackMelee() const {
    return 0.9f;
}
float GameManager::TimeBetweenPrepAndAttackRanged() const {
    return 0.9f;
}
void GameManager::SetComboCount(int value) {
    _comboCount = value;
}
float GameManager::GetPerkChance(Perks) const {
    return 0;
}
float GameManager::GetPerkPercentValue(Perks) const {
    return 0;
}
void GameManager::SuccesfulHit() {}
void GameManager::DPSManager(float) {}
void GameManager::UsedExplosionAnalytic() {}
void GameManager::UsedArrowFlurryAnalytic() {}
void GameManager::AddExp(int) {}
void GameManager::CountAndSaveEXP(int) {}
int GameManager::GetLevelFromXP(int) {
    return 0;
}
void GameManager::OnLevelUp() {}
void GameManager::FinishedArena() {}
void GameManager::FinishedArenaWithoutFade() {}
void GameManager::UpdateArenaBar() {}
void GameManager::LiftPlayerUp() {}
void GameManager::SaveAllProgress() {}
void GameManager::SaveChestTaken() {}
void GameManager::ResetPersistentStats() {}
void GameManager::LoadIntoSavedArena() {}
platform::Routine GameManager::SimpleFade(float) {
    co_return;
}
platform::Routine GameManager::WaitForFadeDaily_TEMP(float) {
    co_return;
}
void GameManager::FinishedDailyArena_TEMP() {}
void GameManager::SetCurrentHealth(float value) {
    _currentHealth = value;
}
void GameManager::UpdateHEalthBar() {}
void GameManager::TakeDamage(float, DamageType) {}
void GameManager::Heal(float) {}
void GameManager::HealPercentage(float) {}
void GameManager::HealPercentageMissingHealth(float) {}
void GameManager::HealPercentageMissingHealthNoParticleEffect(float) {}
void GameManager::HealRevive(float) {}
void GameManager::ActivateTalentEffectsOnArenaEnter() {}
void GameManager::PreDeathAnimDeath() {}
void GameManager::OnDeath() {}
void GameManager::Revive() {}
bool GameManager::LastEnemyInStage() const {
    return false;
}
void GameManager::CheckEnemyCount() const {}

}  // namespace game
