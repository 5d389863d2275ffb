#pragma once
// The complete set of stored keys of the player's profile, one row each: 15 flags, 6 texts, 14 numbers and 16
// records, 51 keys. Each key is also the name of its accessor on IPlayerPersistence. Within a kind the rows are in
// the order in which the service registers, loads and resets them; the records' order is their registration
// order. No other key is read or written.
//
// Each list takes a macro X and calls it once per row: X(Name) for scalars, X(RecordClass, Name) for records.

#define PLAYERDATA_STORED_FLAGS(X)                  \
    X(AutoAttack)                                   \
    X(LeftHanded)                                   \
    X(HasSeenDiscordScreen)                         \
    X(HasRated)                                     \
    X(HasCompletedTutorial)                         \
    X(HasCompletedEquipAndUpgradeTutorialCompleted) \
    X(HasCompletedTalentUpgradeTutorialCompleted)   \
    X(HasCompletedPlaystyleTutorialCompleted)       \
    X(HasCompletedGoToBattleTutorialCompleted)      \
    X(HasCompletedUnlockHeroTutorialCompleted)      \
    X(HasCompletedStartIdleTutorialCompleted)       \
    X(HasCompletedEquipChestTutorialCompleted)      \
    X(HasCompletedEquipLegsTutorialCompleted)       \
    X(HasCompletedEquipGlovesTutorialCompleted)     \
    X(OpenedFuseScreen)

#define PLAYERDATA_STORED_TEXTS(X) \
    X(DisplayName)                 \
    X(LoginRewardClaimedTime)      \
    X(DeviceId)                    \
    X(LastEnergyRegain)            \
    X(EnergyRechargeDay)           \
    X(GeneratedDailyLevelConfig)

#define PLAYERDATA_STORED_NUMBERS(X) \
    X(Energy)                        \
    X(Coins)                         \
    X(Gems)                          \
    X(UserExp)                       \
    X(Experience)                    \
    X(Level)                         \
    X(CampaignStage)                 \
    X(DaysLoggedIn)                  \
    X(DailyRewardsClaimed)           \
    X(DailyReviveAds)                \
    X(MusicVolume)                   \
    X(SFXVolume)                     \
    X(EnergyAdsRemainingForToday)    \
    X(EventTokens)

#define PLAYERDATA_STORED_RECORDS(X)                    \
    X(PersistentInventory, Inventory)                   \
    X(PersistentTalents, Talents)                       \
    X(PersistentSessionSave, SessionEndSave)            \
    X(PersistentChallenges, Challenges)                 \
    X(PersistentChallenges, DailyChallenges)            \
    X(PersistentEvents, Events)                         \
    X(PersistentStoreLog, StoreLog)                     \
    X(PersistentCharacterInventory, CharacterInventory) \
    X(PersistentArenaProgress, SavedArenaProgress)      \
    X(PersistentUserLevelTracking, UserLevel)           \
    X(PersistentBestRuns, SavedBestRuns)                \
    X(PersistentDailyLevels, SavedDailyLevels)          \
    X(PersistentMissions, ActiveMissions)               \
    X(PersistentLiveOps, SavedLiveOps)                  \
    X(PersistentEventProgress, SavedEventProgress)      \
    X(PersistentLoginRewardTracking, LoginRewardsTracker)
