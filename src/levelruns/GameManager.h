#pragma once
// The run singleton: one component for the whole app that holds everything that belongs to the level run in
// progress. It raises the run's static events (start, end, arena entered, perk activated, ...), keeps the hero's
// health, combo, ability charge and run XP, answers every combat value the hero's machines ask for, drives the
// transition from one arena to the next and keeps the saved-run record up to date.
//
// The bodies live in one file per topic: GameManager.cpp (life cycle, events, the frame), GameManagerCombat.cpp
// (combat values, combo, ability), GameManagerExp.cpp (run XP), GameManagerArenas.cpp (arena transitions, saved run,
// waypoint guide) and GameManagerHealth.cpp (health, death and revive).

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/perks/Perks.h"
#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"
#include "heroes/items/Item.h"
#include "levelruns/GameModeType.h"
#include "levelruns/HeroDamageType.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class StateMachine;
}

namespace game {

class LevelManager;
class PlayerReferences;

class GameManager : public Singleton::DoNotDestroy<GameManager> {
public:
    using GameModeType = game::GameModeType;
    using DamageType = HeroDamageType;

    // ---- Static run events -------------------------------------------------------------------------------------
    static inline platform::Event<> OnGamestart;
    static inline platform::Event<> OnGameEnd;
    static inline platform::Event<> OnTutorialEnd;
    static inline platform::Event<> OnDisabledLoadingScreen;
    static inline platform::Event<> OnEnabledLoadingScreen;
    static inline platform::Event<> OnStagestart;
    static inline platform::Event<> OnStageLoaded;
    static inline platform::Event<> OnStageEnd;
    static inline platform::Event<> OnPerkActivated;
    static inline platform::Event<> OnArenaEntered;

    // ---- Run state ---------------------------------------------------------------------------------------------
    /// Arena progress shown at the end of a run, "done/total"; written by the level builder.
    std::string ArenaCompletion;
    /// The enemy the hero targets; set by the hero's machine.
    platform::Ref<platform::Object> TargetedEnemy;
    /// The last target handed to the damage display.
    platform::Ref<platform::Object> OldEnemy;
    /// The kind of the run; set by the level selects before a run starts.
    GameModeType CurrentGameMode = GameModeType::Long;
    /// The run is the hero try-out level; set by the hero screen, cleared when the menu scene loads.
    bool CharacterTestLevel = false;
    /// The hero type of the try-out level.
    CharacterTypes TestCharacterType = CharacterTypes::Brindlecove;
    /// Flat amount added to maximum health (the devil trader lowers it).
    float DevilMaxhealthMod = 0;
    /// The maximum health last computed.
    float inGameMaxHealth = 0;
    /// Raised after every change of health.
    platform::Event<> HealthChangeEvent;
    /// The last hit was a backstab critical.
    bool DidIBackstab = false;
    /// Kills since the hero was last hurt.
    int KillCounter = 0;
    /// The hero was hit during the run in progress.
    bool HasTakenDamage = false;
    /// The last hit was critical.
    bool DidICrit = false;
    /// Charge of the bow shot, given by the hero's machine.
    float ChargeAmount = 0;
    /// The hero's ability is running, and for how many more seconds.
    bool AbilityIsActive = false;
    float AbilityDurationTimer = 0;
    /// Ability charge gathered by hits.
    int CooldownHitCounter = 0;
    /// Hits count towards the combo; wired by content.
    bool enableCombo = false;
    /// Raised after every successful hit.
    platform::Event<> UpdateAbiltyCoolDown;
    /// The waypoint guide: its target, the waypoint last reached and the index of the next one.
    glm::vec3 WaypointTarget{0, 0, 0};
    platform::Ref<platform::Object> ActiveWaypoint;
    int WayPointCount = 0;
    /// The hero's object in the level scene and the in-run interface references of its parent.
    platform::Ref<platform::Object> PlayerObject;
    platform::Ref<PlayerReferences> PlayerRef;
    /// Revive state: used this run, invincibility time left, its length, and whether it is on.
    bool ReviveUsed = false;
    float ReviveTimer = 0;
    float ReviveInvincibilityTimer = 3;
    bool ReviveInvicible = false;
    /// Perk-pick invincibility (set by the perk system) and its time left.
    bool PerkPickedInvincible = false;
    /// The boss is dead; the hero can no longer be hurt (set by the enemies).
    bool InvincibleBossKilled = false;
    float PerkPickedInvincibleTimer = 1.5f;
    /// When the run's wait for the profile ended.
    platform::DateTime startTime;
    /// The download prompt is open or pending.
    bool hasPrmptedDownloadScreen = false;
    /// The developer event sender; all but the two texts are wired by content.
    platform::Ref<platform::StateMachine> fsm;
    std::string eventName = "Perk Picked";
    std::string myData = "Lightning";
    platform::Ref<platform::Object> _eventTarget;
    platform::Ref<platform::Object> SendEventButton;
    /// Raised after every change of the combo.
    platform::Event<> ComboChangeEvent;
    /// Run XP paid out, run level, and XP banked in the current arena.
    float CurrentExp = 0;
    int CurrentLevel = 0;
    int CurrentExpInArena = 0;
    /// Hits of the last three seconds and the damage per second they make.
    std::vector<std::pair<float, platform::DateTime>> dpslist;
    float dps = 0;

    // ---- Life cycle and events (GameManager.cpp) ---------------------------------------------------------------
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    /// The run-start listener: waits for the profile, then starts the run clock.
    void StartGame();
    /// Connects the level scene's hero (tagged "Player") and its parent's interface references with the run.
    void FindPlayer();
    void CompleteTutorial();
    /// Leaves the first-run tutorial for the menu and drops the perks it gave. Needs no run: the tutorial's own
    /// return to the menu takes the same steps.
    static void ReturnToMenuEndTutorial();
    void Event_EnabledLoadingScreen();
    void Event_DisabledLoadingScreenEvent();
    /// The perk listener: refreshes the maximum health.
    void PerkActivatedRefresh();
    /// The game-end listener: clears the saved run, moves run XP to the user's XP and resets the run counters.
    void ResetExp();
    void TryPromptDownload();
    void UpdateDownloadPromptStatus(bool isPrompted);
    void ShoosePerk();
    void SendEvent();

    float MusicVolume() const;
    float SFXVolume() const;
    bool AutoAttackOn() const;

    // ---- Combat values (GameManagerCombat.cpp) -----------------------------------------------------------------
    float MaxHealthBase() const;
    float MaxHealth();
    float CritChance() const;
    float CritDamage() const;
    float DamageBase() const;
    float DamageBaseWithPerk() const;
    float AbilityPercentDamageIncrease() const;
    /// One hit's damage; each read runs the on-hit perk checks and rolls for a critical anew.
    float Damage();
    float Attack1Modifier() const;
    float Attack2Modifier() const;
    float Attack3Modifier() const;
    float Attack4Modifier() const;
    float WeaponEffectDuration() const;
    float WeaponEffectDamageModifier() const;
    float PierceDamageModifier() const;
    float ArrowDamage() const;
    float DamageReduction() const;
    float ProjectileReduction() const;
    float DodgeChance() const;
    float HealthRecoverBoost() const;
    float HealthDropChance();
    float TrapDamage();
    bool ApplyBurn() const;
    bool ApplyIce() const;
    bool ApplyElectricCharge() const;
    bool ApplyDeathBomb() const;
    bool ApplyDeathStun() const;
    float ElectricChargeDamage() const;
    float DeathBombDamage() const;
    Item::Class ActiveWeaponClass() const;
    Item::SecondaryAbility ActiveWeaponSecondary() const { return _activeSecondary; }
    void SetActiveWeaponSecondary(Item::SecondaryAbility value) { _activeSecondary = value; }
    float AbilityDamage() const;
    float AbilityDOT() const;
    float AbilityCooldown() const;
    float AbilityDuration() const;
    int GetAbilityType() const;
    float GetActiveMeleeTimeBetweenAttacks() const;
    float GetActiveRangedTimeBetweenAttacks() const;
    float GetActiveGroupRandomDeviationMin() const;
    float GetActiveGroupRandomDeviationMax() const;
    float TimeBetweenPrepAndAttackMelee() const;
    float TimeBetweenPrepAndAttackRanged() const;
    int ComboCount() const { return _comboCount; }
    void SetComboCount(int value);

    float GetPerkChance(Perks perk) const;
    float GetPerkPercentValue(Perks perk) const;
    void ProvideChargeAmount(float Charge) { ChargeAmount = Charge; }
    static float ExpoEaseIn(float baseDamage, float chargeAmount) { return baseDamage * chargeAmount + baseDamage; }
    /// One hit landed: charges the ability and counts the combo.
    void SuccesfulHit();
    /// Records one hit for the damage-per-second meter.
    void DPSManager(float damage);
    void UsedExplosionAnalytic();
    void UsedArrowFlurryAnalytic();

    // ---- Run XP (GameManagerExp.cpp) ---------------------------------------------------------------------------
    /// Pays out run XP (with the XP-rate talent) and raises the run level as far as the XP table allows.
    void AddExp(int amount);
    /// Banks an enemy's XP in the current arena; the bar previews it.
    void CountAndSaveEXP(int amount);
    /// The run level that `exp` XP gives: the largest level of the XP table whose value is at most exp.
    static int GetLevelFromXP(int exp);
    void OnLevelUp();
    void AddEXPfromInspector() { AddExp(10); }
    void AddEXPfromInspector50() { AddExp(50); }

    // ---- Arena progression and the saved run (GameManagerArenas.cpp) -------------------------------------------
    /// A tile is finished; the fade transition follows. The arena bar and the end screen's line name the tile now
    /// in play at once, so a run that ends before its next kill shows where it ended.
    void FinishedArena();
    /// A tile is finished; the transition without fade follows.
    void FinishedArenaWithoutFade();
    void UpdateArenaBar();
    /// Moves the hero to height 2, keeping its ground position.
    void LiftPlayerUp();
    void SaveAllProgress();
    void SaveChestTaken();
    void ResetPersistentStats();
    /// Resumes the saved run into its saved arena.
    void LoadIntoSavedArena();
    platform::Routine SimpleFade(float transitionSpeed);
    platform::Routine WaitForFadeDaily_TEMP(float transitiontime);
    void FinishedDailyArena_TEMP();

    // ---- Health, death and revive (GameManagerHealth.cpp) ------------------------------------------------------
    float CurrentHealth() const { return _currentHealth; }
    /// Writing health above 0 gets a hero who was down back up.
    void SetCurrentHealth(float value);
    /// The hero is down: a hit took its health to 0 or below, and nothing has raised it since (the revive does).
    /// While he is down nothing of the run deals damage, finishes an arena or wins the level.
    bool HeroDown() const { return heroDown_; }
    void UpdateHEalthBar();
    void TakeDamage(float damage, DamageType type);
    void Heal(float amount);
    void HealPercentage(float percentage);
    void HealPercentageMissingHealth(float percentage);
    void HealPercentageMissingHealthNoParticleEffect(float percentage);
    void HealRevive(float percentage);
    void ActivateTalentEffectsOnArenaEnter();
    /// Health ran out: reports the death and marks it in the saved run.
    void PreDeathAnimDeath();
    /// After the death animation: the revive offer or the defeat screen.
    void OnDeath();
    void Revive();
    bool LastEnemyInStage() const;
    void CheckEnemyCount() const;

private:
    platform::Routine WaitForPlayerData();
    platform::Routine PromptDownload();
    platform::Routine FadeTransition();
    platform::Routine TransitionWithoutFade();
    platform::Routine ResumeSavedArena();
    void StopRunTransitions();
    void RunWaypointGuide();
    void RunComboTimer();
    void RunInvincibilityTimers();
    void ShowVictory();
    bool CanPromptDownload() const;

    float _currentHealth = 0;
    bool heroDown_ = false;
    Item::SecondaryAbility _activeSecondary = Item::SecondaryAbility::Bow;
    int _comboCount = 0;
    bool _hasCombo = false;
    float _comboTimer = 0;
    float _maxTime = 5;
    // The run's pending transition or resume; the game end stops it.
    platform::RoutineHandle transition_;
    platform::Event<> stagestartCopy_;
    int stagestartId_ = 0;
    bool subscribed_ = false;
    platform::Ref<LevelManager> endGameLevels_;
};

}  // namespace game
