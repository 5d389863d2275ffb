#pragma once
// The profile's single instance, kept for the whole app run: it runs start-up, brings up both remote
// configurations, and is the one reader of remote-configuration keys. It mirrors the balances and flags that the
// interface reads often, and its static operations are the only way balances, items, heroes and talents change:
// each keeps mirror and stored value in step, writes what it should and raises the matching event. Every tuning table
// is read through LoadConfigFileRemoteConfig, from the players' configuration, or from the testers' once the account
// has been found on the tester list. The table owners wait for loadingPlayerProfile before they read (see
// Configuration).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/config/FirebaseBackend.h"
#include "foundation/config/GameServicesBackend.h"
#include "foundation/config/RemoteConfigValue.h"
#include "foundation/tuning/MiscellaneousConfigData.h"
#include "heroes/CharacterTypes.h"
#include "heroes/items/ConfigItemContainer.h"
#include "heroes/items/Item.h"
#include "heroes/talents/ConfigTalentContainer.h"
#include "heroes/talents/TalentIds.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Routine.h"
#include "platform/services/Services.h"
#include "playerdata/PlayerPersistenceInitResult.h"
#include "shell/ErrorType.h"

namespace game {

class IPlayerPersistence;
struct PlayerItem;

class ProfileManager : public Singleton::DoNotDestroy<ProfileManager> {
public:
    using Event = platform::Event<>;

    /// True once the account is known to be a tester: every later read goes to the testers' configuration.
    static inline bool is_Tester = false;
    /// True once start-up has copied the stored profile into the mirrors (it means "loaded"); every table owner
    /// waits for it.
    static inline bool loadingPlayerProfile = false;

    /// The one boundary to the stored profile, created with the profile object; none before.
    static inline std::shared_ptr<IPlayerPersistence> PlayerPersistence;

    /// Set in the editor on the profile object and never changed at run time: a test scene's set-up. Analytics
    /// holds back the senders of runs, gear, the profile and the tutorials while it is set.
    bool TestEnvironment = false;
    /// True while the first-run tutorial is pending; cleared by CompleteTutorial.
    bool StartTutorial = false;
    /// Set together with StartTutorial; read by the story level select.
    bool StartUITutorial = false;

    /// The local date-and-time text of the device's region (its short date, then its long time) in which the
    /// login-reward claim time is written and read.
    static constexpr const char* DeviceDateTimePattern = "M/d/yyyy h:mm:ss tt";

    // Starting values of a new profile. START_ENERGY is replaced by the configured value at start-up.
    static inline int START_ENERGY = 30;
    static inline int START_COINS = 500;
    static inline int START_GEMS = 100;
    static inline int START_CAMPAIGNSTAGE = 1;
    /// The configured difficulty group of the general tuning record read at start-up.
    static inline bool easyMode = false;
    /// The configured message of that record.
    static inline std::string backendmessage;

    // Mirrors of stored values that the interface reads many times a frame. Start-up fills them once; from then
    // on only the operations below change them, together with the stored value.
    static inline std::string m_PlayerId;
    static inline std::string m_UserName;
    static inline int _energy = 0;
    static inline int _coins = 0;
    static inline int _gems = 0;
    static inline int _eventTokens = 0;
    static inline int _campaignStage = 0;
    static inline bool m_Lefthanded = false;
    static inline bool _hasSeenDiscordScreen = false;
    static inline int m_TutorialComplete = 1;
    static inline bool _equipAndUpgradeTutorialCompleted = false;
    static inline bool _talentUpgradeTutorialCompleted = false;
    static inline bool _pLaystyleTutorialCompleted = false;
    static inline bool _unlockHeroTutorialCompleted = false;
    static inline bool _startIdleTutorialCompleted = false;
    static inline bool _equipChestutorialCompleted = false;
    static inline bool _equipLegsCompleted = false;
    static inline bool _equipGlovesTutorialCompleted = false;
    static inline bool _goToBattleCompleted = false;
    static inline bool _openedFuseScreen = false;
    static inline int _daysLoggedIn = 0;
    static inline int _loginRewardsClaimed = 0;

    // The balance setters store a different value only; they write nothing and raise nothing.
    static int m_Energy() { return _energy; }
    static void Setm_Energy(int value) { SetIfDifferent(_energy, value); }
    static int m_Coins() { return _coins; }
    static void Setm_Coins(int value) { SetIfDifferent(_coins, value); }
    static int m_Gems() { return _gems; }
    static void Setm_Gems(int value) { SetIfDifferent(_gems, value); }
    static int m_EventTokens() { return _eventTokens; }
    static void Setm_EventTokens(int value) { SetIfDifferent(_eventTokens, value); }
    static int m_CampaignStage() { return _campaignStage; }
    static void Setm_CampaignStage(int value) { SetIfDifferent(_campaignStage, value); }
    // The flag and counter setters store the value only.
    static bool EquipAndUpgradeTutorialCompleted() { return _equipAndUpgradeTutorialCompleted; }
    static void SetEquipAndUpgradeTutorialCompleted(bool value) { _equipAndUpgradeTutorialCompleted = value; }
    static bool TalentUpgradeTutorialCompleted() { return _talentUpgradeTutorialCompleted; }
    static void SetTalentUpgradeTutorialCompleted(bool value) { _talentUpgradeTutorialCompleted = value; }
    static bool PlaystyleTutorialCompleted() { return _pLaystyleTutorialCompleted; }
    static void SetPlaystyleTutorialCompleted(bool value) { _pLaystyleTutorialCompleted = value; }
    static bool UnlockHeroTutorialCompleted() { return _unlockHeroTutorialCompleted; }
    static void SetUnlockHeroTutorialCompleted(bool value) { _unlockHeroTutorialCompleted = value; }
    static bool StartIdleTutorialCompleted() { return _startIdleTutorialCompleted; }
    static void SetStartIdleTutorialCompleted(bool value) { _startIdleTutorialCompleted = value; }
    static bool EquipChestTutorialCompleted() { return _equipChestutorialCompleted; }
    static void SetEquipChestTutorialCompleted(bool value) { _equipChestutorialCompleted = value; }
    static bool EquipLegsTutorialCompleted() { return _equipLegsCompleted; }
    static void SetEquipLegsTutorialCompleted(bool value) { _equipLegsCompleted = value; }
    static bool EquipGlovesTutorialCompleted() { return _equipGlovesTutorialCompleted; }
    static void SetEquipGlovesTutorialCompleted(bool value) { _equipGlovesTutorialCompleted = value; }
    static bool GoToBattleCompleted() { return _goToBattleCompleted; }
    static void SetGoToBattleCompleted(bool value) { _goToBattleCompleted = value; }
    static bool OpenedFuseScreen() { return _openedFuseScreen; }
    static void SetOpenedFuseScreen(bool value) { _openedFuseScreen = value; }
    static int DaysLoggedIn() { return _daysLoggedIn; }
    static void SetDaysLoggedIn(int value) { _daysLoggedIn = value; }
    static int LoginRewardsClaimed() { return _loginRewardsClaimed; }
    static void SetLoginRewardsClaimed(int value) { _loginRewardsClaimed = value; }

    // Flags held for other parts of the game.
    static inline bool FirstLoginOffTheDay = false;  // set by the daily reset on a new day
    static inline bool HasSeenLogiinRewardScreen = false;
    static inline bool WentToEquipmentScreen = true;
    static inline bool WentToMainMenu = true;
    static inline bool EquippedOrUpgradedAnItem = true;
    static inline bool WentToTalentScreen = true;
    static inline bool UpgradedATalent = true;
    static inline bool DoHandHolding = false;
    // Not used.
    static inline int m_FirstTime = 1;
    static inline std::map<std::string, int> m_Talents;
    static inline std::map<std::string, int> m_PerkInventory;
    static inline std::map<std::string, int> m_ItemInventory;

    // Screens add themselves when enabled and remove themselves when disabled. Each is raised after the stored
    // value has changed.
    /// A balance, the campaign stage or a setting shown in the bars changed.
    static inline Event OnCurrencyUpdate;
    /// The inventory or the active hero's equipment changed.
    static inline Event OnItemUpdate;
    /// A talent was upgraded.
    static inline Event OnTalentUpdate;
    /// An item or hero upgrade went through.
    static inline Event OnUpgradeConfirmed;

    /// The stored auto-attack flag, read and written directly (written when it changes).
    static bool AutoAttackOn();
    static void SetAutoAttackOn(bool value);
    /// The configured message of the general tuning record.
    static const std::string& Backendmessage() { return backendmessage; }

    /// Days since the first login, as analytics reports them: always 0.
    static int GetDaysSinceFirstLogin() { return 0; }

    /// The device's unique identifier.
    static std::string ActualDeviceId() { return platform::services::DeviceUniqueIdentifier(); }

    /// Reads `path` from the source the tester flag picks and maps it to T: a list or map comes back as an
    /// optional (none for a missing or empty key), a record with its defaults for a missing or empty key.
    /// `container` only names the type. Text that cannot be mapped throws platform::json::Error naming the key
    /// and the place.
    template <class T>
    static RemoteConfigValue<T> LoadConfigFileRemoteConfig(const std::string& path, const T& container = T{}) {
        if (is_Tester) return GameServicesBackend::LoadConfigFileRemoteConfig<T>(path, container, true);
        platform::Log::Info("LoadFileRemoteConfig called for: " + path);
        return MapRemoteConfig<T>(FirebaseBackend::ReadActivated(path), path);
    }

    /// The item definitions, joined at start-up from "ConfigInventory" and its continuations.
    static inline ConfigItemContainer ConfigContainer;
    /// The talent definitions, read at start-up from "TalentConfig" after the items.
    static inline ConfigTalentContainer TalentConfContainer;
    /// A new list, at each call, of the owned items the equipped hero wears, in the order of the owned list;
    /// empty without a stored-player-data service.
    static std::vector<std::shared_ptr<PlayerItem>> ActiveItems();

    // Balances. An operation that writes sends the stored counter to the backend when the amount is not zero;
    // one that does not write changes the value in memory, and the next written change of the key carries it.
    // No operation tests a balance: callers test before they spend. With `withAnimation` the stored amount
    // leads and the currency fly-in calls the matching late operation with the same amount when it lands.
    // Every operation below throws std::logic_error "Not initialized." before the stored profile exists.
    static void AddCoins(int amount, bool withAnimation);
    static void AddLateCoins(int amount);
    static void RemoveCoins(int amount, bool save);
    static void AddGems(int amount, bool withAnimation);
    static void AddLateGems(int amount);
    static void RemoveGems(int amount);
    static void AddEnergy(int amount, bool withAnimation);
    static void AddLateEnergy(int amount);
    static void RemoveEnergy(int amount);
    static void AddEventTokens(int amount);
    static void RemoveEventTokens(int amount, bool save);
    static void AddUserExp(int amount);
    static void RemoveUserExp(int amount);
    // Login days and claimed login rewards: mirror and stored value together, no event.
    static void AddDayLoginReward(int amount);
    static void AddClaimLoginReward(int amount);
    static void SetClaimLoginReward(int amount);

    /// Advances the campaign stage by one when `Stage` is the current one (stored silently with `dontsave`), then
    /// reports the level's completion challenges whatever the stage.
    static void CompleteCampaignStage(int Stage, bool dontsave);
    /// One daily revive advert used: the stored count goes down by one, with no lower bound.
    static void UseRevivAdd(bool dontsave);
    static void PLayerHasSeenDiscord();
    static void SetLeftHanded(bool isLeftHanded);

    // Menu tutorials: each sets its mirror and stored flag (written when it changes) and reports its analytics
    // event where it has one, also when the flag was already set.
    static void CompleteEquipandUpgradeTutorial();
    static void CompleteTalentUnlockTutorial();
    static void CompletePlaystyleTutorial();
    static void CompleteGoToBattleTutorial();
    static void CompleteUnlockHeroTutorial();
    static void CompleteStartIdleTutorial();
    static void CompleteEquipChestTutorial();
    static void CompleteEquipLegsTutorial();
    static void CompleteEquipGlovesTutorial();
    static void OpenedFuseScreenSave();
    /// Ends the first-run tutorial: StartTutorial cleared, the stored flag written true. m_TutorialComplete stays.
    static void CompleteTutorial();

    // Items. A refused action opens the error pop-up and changes nothing. "Written" means the stored inventory
    // is saved at once; otherwise the change waits for its next save.
    /// The starter kit's form: a held upgrade or fuse material goes up by 1 (written); anything else becomes a
    /// new record of tier 1 (a fuse material keeps the definition's tier). None for no item.
    static std::shared_ptr<PlayerItem> AddWeaponToInventory(const std::shared_ptr<Item>& thatItem, bool save,
                                                            const std::string& source);
    /// The loot and reward form: a held upgrade material, talent token, key, hero token or consumable goes up
    /// by 1 (written) and is returned; anything else becomes a new record of `tier` (1 below 2). None for no
    /// item.
    static std::shared_ptr<PlayerItem> AddWeaponToInventory(const std::shared_ptr<Item>& thatItem, bool save, int tier,
                                                            const std::string& source);
    // One family: raise the held record of `id` by `amount` or create it from the catalogue; none for amount 0.
    // An id that the catalogue lacks throws std::out_of_range.
    static std::shared_ptr<PlayerItem> AddUpgradeMaterialToInventory(WeaponID id, int amount, bool save,
                                                                     const std::string& source);
    static std::shared_ptr<PlayerItem> AddTalentTokenToInventory(WeaponID id, int amount, bool save);
    static std::shared_ptr<PlayerItem> AddChestKeyToInventory(WeaponID id, int amount, bool save);
    static void ClearInventory();
    /// Removes every record with the item's ID (written), first paying the dissolve reward of its tier when
    /// `awardMaterials`: material at once, coins stored at once and shown after the caller's fly-in.
    static void RemoveWeaponFromInventory(const std::shared_ptr<PlayerItem>& thatItem, bool awardMaterials,
                                          const std::string& source);
    /// Spends from a stack; spending all of it or more removes the record.
    static void SpendMaterialWithoutRewards(const std::shared_ptr<PlayerItem>& thatItem, int spendAmount);
    /// One item level for material and gold, within the tier's level cap.
    static void UpgradeWeaponInInventory(const std::shared_ptr<PlayerItem>& thatItem, int UpgradeMaterialAmount,
                                         int GoldAmount);
    /// One tier up after a fusion (written).
    static void UpgradeWeaponTier(const std::shared_ptr<PlayerItem>& thatItem);
    /// Why the active hero cannot put the item on: a primary weapon of a class the hero cannot wield
    /// (`wrongcharacter`) or a shield beside a two-handed weapon (`TwoHandedWeapon`); none when it can.
    static std::optional<ErrorType> EquipRefusal(const PlayerItem& thatItem);
    /// Equips for the active hero, refused as EquipRefusal says.
    static void EquipWeaponInInventory(const std::shared_ptr<PlayerItem>& thatItem, bool donttriggerItemUpdate);
    /// Unequips whatever the active hero has equipped in the item's slot (written).
    static void UnequipWeaponInInventory(const std::shared_ptr<PlayerItem>& thatItem, bool donttriggerItemUpdate);

    // Heroes and talents. A refused action opens the error pop-up and changes nothing.
    /// One hero level (to at most 10) for hero crystals and gold, paying user XP by the hero's tier.
    static void UpgradeCharacterInInventory(CharacterTypes type, int UpgradeMaterialAmount, int GoldAmount);
    /// One prestige tier (to at most 6), the level back to 1.
    static void UpgradeCharacterTierInInventory(CharacterTypes type, int UpgradeMaterialAmount, int GoldAmount);
    /// Makes `type` the active hero; a primary weapon it cannot use is unequipped for it first.
    static void EquipCharacterInventory(CharacterTypes type, bool donttriggerItemUpdate);
    // One family: unlock the hero (always written), make it active and give its starter goods. `save` is not
    // used. A hero that the shop catalogue does not sell cannot be unlocked with tokens or gems.
    static void UnlockCharacter(CharacterTypes type, bool save);
    static void UnlockCharacterWithToken(CharacterTypes type, bool save);
    static void UnlockCharacterWithGems(CharacterTypes type, bool save);
    static void DebugUnlockCharacterForFree(CharacterTypes type, bool save);
    /// A newly unlocked hero's starter goods: 5 talent tokens and its display weapon, equipped.
    void UnlockCharacterWeapon(CharacterTypes type);
    /// One level of a talent for the active hero, for one talent token and `goldcost` coins.
    static void UpgradeSpecificTalentInInventory(int goldcost, TalentIds talentID, bool save);
    /// Does nothing.
    static void UpgradeTalentInInventory(int goldcost);
    /// For the configured gems (the stored balance decides), every talent of the active hero back to 0 and the
    /// levels refunded as talent tokens; nothing at all when the gems are short.
    static void ResetTalentPoints();
    /// Every talent of the active hero back to 0, without refund.
    static void ClearTalents();

    // The profile's shape, brought up to date by start-up; each step changes nothing in a current profile.
    /// The starting balances and flags, on every start until the first-run tutorial is completed.
    static void CreatePlayerData();
    /// The starter kit, when the stored inventory holds no record at all.
    static void CreateStarterInventory();
    /// One hero record per hero definition, their energy times and tiers; needs the hero table loaded.
    static void SetUpCharacters();
    /// One equip entry per hero type on every item; the first record decides whether anything changes.
    static void SetUpItemEquipLists();
    /// One talent record per catalogue talent with one level per hero type; refunds the talents of the
    /// nine-talent profiles.
    static void SetUpTalents();

    /// The testers' configuration backend, started by start-up.
    GameServicesBackend configBackend;

    // Start-up. The profile object is the entry of the app: its creation makes the stored-data service, its
    // first frame brings up both configurations, and LoadPlayerData carries the app from the loading screen to
    // the first-run tutorial or the main menu.
    /// True once the item, talent, drop-chance and XP tables are read and the inventory, heroes and talents are
    /// set up.
    static inline bool PlayerInventoryNTalentsLoaded = false;
    /// True once start-up has run its last steps.
    static inline bool PlayerChallengesLoaded = false;
    static inline platform::OrderedMap<int, int> TalentUpgradeConfig;
    static inline platform::OrderedMap<int, int> ItemDropChanceConfig;
    /// The run-XP table.
    static inline platform::OrderedMap<int, int> ExpConfig;

    /// Turns on the optional start-up log lines.
    bool debugLogs = true;
    /// Set at the end of every Firebase fetch completion, whatever its outcome.
    bool ConfigLoaded = false;
    /// The channel of the first-day reminder.
    platform::services::NotificationChannel singleNotificationChannel;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// True when the network can be reached; otherwise opens the no-internet pop-up and logs it.
    bool HasInternetConnection();
    /// Runs the first-frame chain again, reusing configBackend, when start-up ended on the loading screen
    /// without loading the profile. While any step of start-up is under way, or once the profile is loaded, it
    /// does nothing and returns false: two chains never run at once.
    bool RetryStartUp();
    /// True while a request, the fetch retry, a gate or LoadPlayerData is under way.
    bool StartUpBusy() const { return startUp_ == StartUp::Running; }

    void LoadConfigFirebase();
    void FetchDataAsync();
    void FetchComplete(platform::services::FetchTaskStatus status);
    platform::Routine Wait1SecRetryConfig();
    platform::Routine LoadPlayerData();
    platform::Routine InitPlayerPersistence();
    /// The tester ids of both sources, or none once the account is known to be a tester.
    static std::optional<std::vector<std::string>> CombinePlayFabID(const MiscellaneousConfigData& firebaseData,
                                                                    bool debugLogs);
    void IsTesterOrStaging();
    void ReFetchConfigData(const GameServicesBackend::Response& response);
    /// True when every table owner and the profile's own tables report loaded.
    static bool IsEverythingLoaded();
    void CreateNotificationChannel();
    void SechduleFirstTimeLaunchNotifications(platform::DateTime fireTime);
    /// Whether `app` is a lower decimal number than `configured` (so 1.10 is below 1.9). A text that is not a
    /// decimal number (two points, empty) cannot be compared and closes no gate.
    static bool IsVersionBelow(const std::string& app, const std::string& configured);
    /// The device id as it may appear in a log: all but its last four characters hidden.
    static std::string MaskedDeviceId(const std::string& id);

private:
    enum class StartUp { NotStarted, Running, Stopped };
    StartUp startUp_ = StartUp::NotStarted;
    int fetchListener_ = 0;
    bool awaitingConfigFetch_ = false;
    bool persistenceDone_ = false;
    PlayerPersistenceInitResult persistenceResult_ = PlayerPersistenceInitResult::NA;
    platform::Routine FirstFrameChain();
    /// Start-up has ended on the loading screen; the reload button may run it again.
    void StopOnLoadingScreen() { startUp_ = StartUp::Stopped; }

    static void SetIfDifferent(int& field, int value) {
        if (field != value) field = value;
    }
    static IPlayerPersistence& Stored();
    /// Opens the error pop-up with `type`, and plays ButtonClick1 when `withSound`.
    static void Refuse(ErrorType type, bool withSound);
    /// The number of the level being played or selected; 0 when there is none.
    static int CurrentLevelNumber();
    /// The sum of the active hero's talent levels.
    static int TotalTalentLevel();
    /// The held amount of a stack; 0 when there is no record.
    static int HeldAmount(WeaponID id);
    /// What differs between the members of the stack-adding family.
    struct StackKind;
    static std::shared_ptr<PlayerItem> AddToStack(WeaponID id, int amount, bool save, const StackKind& kind,
                                                  const std::string& source);
};

}  // namespace game
