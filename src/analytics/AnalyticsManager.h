#pragma once
// The analytics front end: every happening that the game reports becomes named events for Firebase analytics,
// GameAnalytics, Facebook app events and Kochava, sent at once, in a fixed order, with no queue and no answer.
// The only state is the anonymous session id, made when the first instance is created and kept for the app run.
//
// The senders of runs, gear, the profile and the tutorials send nothing while the profile object's
// TestEnvironment is set; purchases, adverts, gems, heroes, rewards, missions and the app's start and end are
// always sent. The common parameters and the cohort are computed afresh at each sending from the stored profile
// (ProfileManager::PlayerPersistence), which must exist by then. Enumeration arguments are sent by their member names.

#include <string>

#include "analytics/AnalyticsReport.h"
#include "analytics/Cohort.h"
#include "combat/enemies/EnemyTypes.h"
#include "combat/perks/Perks.h"
#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"
#include "heroes/items/WeaponID.h"
#include "heroes/talents/TalentIds.h"

namespace game {

class IPlayerPersistence;
class PurchasableItem;

class AnalyticsManager : public Singleton::DoNotDestroy<AnalyticsManager> {
public:
    using Cohort = game::Cohort;

    /// The anonymous session id of this app run: a GUID in its 36-character form.
    static inline std::string AnonSessionID;

    /// The player cohort, from the stored profile at this moment.
    static Cohort GetGohort();

    /// A duplicate removes itself and keeps the first session id; the first makes the session id.
    void OnCreate() override;
    /// Sends "GameEnd".
    void OnApplicationQuit() override;

    // Runs. Held back in the test environment.
    static void SendLevelCompleteEvent(int LevelNumber, int ExpReached, int talentLevel, int MaxHP, int Damage,
                                       int Gold);
    static void SendDailyLevelCompleteEvent(int LevelNumber, int ExpReached, int talentLevel, int MaxHP, int Damage,
                                            int Gold, int DaysLoggedIn, int LevelCompleteSoFar);
    static void SendCompleteArenaEvent(int LevelNumber, int ArenaReached, int talentLevel, int MaxHP, int Damage,
                                       int Gold);
    static void SendCompleteArenaEventDaily(int LevelNumber, int ArenaReached, int talentLevel, int MaxHP, int Damage,
                                            int Gold, int DaysLoggedIn, const std::string& BiomeType,
                                            int LevelCompleteSoFar);
    static void SendLevelStartEvent(int LevelNumber, int talentLevel, int MaxHP, int Damage, int Gold);
    static void SendDailyLevelStartEvent(int LevelNumber, int talentLevel, int MaxHP, int Damage, int Gold,
                                         int DaysLoggedIn, const std::string& BiomeType, int LevelCompleteSoFar);
    static void SendDeathEvent(int LevelNumber, int stage, const std::string& enemiesinArena, int ExpReached,
                               int talentLevel, int MaxHP, int Damage, int Gold);
    static void SendDeathDailyEvent(int LevelNumber, int stage, const std::string& enemiesinArena, int ExpReached,
                                    int talentLevel, int MaxHP, int Damage, int Gold, int DaylsLoggedIn,
                                    const std::string& BiomeType, int LevelCompleteSoFar);
    static void SendPerkPickedEvent(int LevelNumber, Perks PerkType, int talentLevel, int MaxHP, int Damage, int Gold,
                                    int tier);
    static void EnemyKilled(int LevelNumber, EnemyTypes Enemytype, int ArenaNumber);
    static void FellThroughMap(int LevelNumber);
    static void UsedExplosion();
    static void UsedArrowFlurry();

    // Gear and talents. Held back in the test environment.
    static void SendEquipEvent(int LevelNumber, WeaponID itemtype, int talentLevel, CharacterTypes type);
    /// Gold and cost are not sent.
    static void TalentUpgraded(int LevelNumber, TalentIds TalentType, int TalentIndiLevel, int talentLevel, int Gold,
                               int cost, CharacterTypes type);
    /// The level and gold are not sent.
    static void EquipmentUpgraded(int LevelNumber, WeaponID itemtype, int itemLevel, int talentLevel, int Gold,
                                  int cost);
    /// The level and amount are not sent.
    static void EquipmentAdded(int LevelNumber, WeaponID itemtype, int itemLevel, int itemTier,
                               const std::string& source, int amount);
    /// The level is not sent.
    static void EquipmentRemoved(int LevelNumber, WeaponID itemtype, int itemLevel, int ItemTier,
                                 const std::string& source);

    // The profile and the menu tutorials. Held back in the test environment.
    static void SendABTestGroup(bool partofbgroup);
    static void ShopIconClicked();
    static void ManuallySwitchedAutoAttack(bool AutoAttackOn);
    static void EquipAndUpgradeCompleteTutorial();
    static void TalentCompleteTutorial();
    static void UnlockHeroCompleteTutorial();
    static void StartIdleCompleteTutorial();
    static void PlaystylesCompleteTutorial();

    // The first-run tutorial. Held back in the test environment.
    static void StartTutorial();
    static void CompleteTutorial();
    static void EnteredTutorial();
    static void MoveToWaypointStepCompleted();
    static void NormalAttackStepCompleted();
    static void FirstRollStepCompleted();
    static void SecondRollStepCompleted();
    static void RollBackStepCompleted();
    static void KillOrcStepCompleted();
    static void Bow1Completed();
    static void Bow2Completed();
    static void KillGoblinCompleted();
    static void PerkCompleted();
    static void KillSpiderCompleted();
    static void UseMagicAbilityCompleted();
    static void OpenChectCompleted();

    // Purchases, adverts and gems. Always sent.
    static void PurchaseEvent(const std::string& currency, int amount, const std::string& itemType,
                              const std::string& itemId, const std::string& cartType, const std::string& receipt,
                              const std::string& signature);
    static void ReceivedRewardAdEvent();
    static void WatchAdAdEvent();
    static void GemPurchase(float amount, const std::string& source, const std::string& product,
                            const std::string& virtualCurrencyType);
    static void GemSpend(float amount, const std::string& source, const std::string& product,
                         const std::string& virtualCurrencyType);
    /// The catalogue row's productName is sent.
    static void ShopPurchase(const PurchasableItem& info, bool free);

    // Heroes, items and abilities. Always sent.
    static void ClickedBattleWithNotEnoughenergy(int LevelProgressSoFar);
    static void FuseEvent(const std::string& ItemFused, int tier, int levelcompletionsofar);
    static void FuseWithReplacementMaterial(const std::string& ItemFused, int materialTier, int levelcompletionsofar);
    static void EquipCharacterEvent(const std::string& Character, int levelcompletionsofar);
    static void UnlockCharacterEvent(const std::string& Character, int levelcompletionsofar);
    static void UpgradeCharacterEvent(const std::string& characterUpgraded, int level, int levelcompletionsofar);
    static void UpgradeCharacterTierEvent(const std::string& characterUpgraded, int tier, int levelcompletionsofar);
    static void UseAbility(const std::string& Abilty, int levelcompletionsofar);
    static void PlaystylePicked(const std::string& PLaystyleType, int levelcompletionsofar);
    static void DiscardPerk(const std::string& perktype, int levelcompletionsofar, int tier);
    static void ConsumableUsed(const std::string& consumabletype);
    static void ConsumableEquipped(const std::string& consumabletype);

    // Rewards, challenges and missions. Always sent.
    static void ClaimChallengeEvent(const std::string& ChallengeID, int levelcompletionsofar);
    static void ClaimDailyChallengeEvent(const std::string& ChallengeID, int levelcompletionsofar);
    static void ClaimLoginRewardEvent(int LoginReward, int levelcompletionsofar);
    static void ClaimProgressRewardStory(int Level, int Arena);
    static void ClaimDailyDungeonEndReward(int DaysLoggedIn);
    static void StartMission(const std::string& ID, const std::string& HeroSent);
    static void ClaimMission(const std::string& ID);

    // The app's start (when start-up has finished) and end (at quit). Always sent.
    static void OnGameStart();
    static void OnGameEnd();

private:
    /// ProfileManager::PlayerPersistence; throws when it is not made yet.
    static IPlayerPersistence& StoredProfile();

    static void ItemMoved(const char* event, WeaponID itemtype, int itemLevel, int itemTier, const std::string& source);
    static void AppEvent(const char* name);
};

}  // namespace game
