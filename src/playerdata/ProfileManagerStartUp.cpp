/*
 * Takes the game from its first frame to a loaded player profile, as a chain of routines and
 * callbacks in which each step starts the next. A reachability check leads to the game-services
 * configuration, then to the Firebase configuration, and LoadPlayerData then opens the profile and
 * fills the manager's fields. A stop along the way leaves the player on the loading screen, from
 * where RetryStartUp can begin the chain again. The steps share a few flags: startUp_ says whether
 * an attempt is running, awaitingConfigFetch_ says whether a configuration answer is still owed,
 * and loadingPlayerProfile shuts out further attempts once the profile has been read.
 */
#include <charconv>
#include <string>
#include <system_error>

#include "analytics/AnalyticsManager.h"
#include "combat/enemies/EnemyConfig.h"
#include "combat/perks/PerkConfig.h"
#include "economy/adverts/AdManager.h"
#include "economy/chests/ChestConfig.h"
#include "economy/energy/EnergyConfigData.h"
#include "economy/shop/InGameShop.h"
#include "economy/shop/PurchaseConfig.h"
#include "foundation/development/Constants.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "levelruns/daily/DailyLevelGeneratorManager.h"
#include "meta/challenges/ChallengeConfig.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "meta/missions/MissionConfig.h"
#include "platform/core/Format.h"
#include "platform/core/TimeSpan.h"
#include "platform/machines/StateMachine.h"
#include "platform/scene/Scene.h"
#include "platform/services/GameAnalytics.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

namespace Log = platform::Log;
namespace services = platform::services;

/// A version as a decimal number; none when the text is not one (two points, empty, trailing text).
std::optional<float> ParseVersion(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal separator is a point on every device. With the
    // fixed format, "1e2" stops at the "e" and fails the end test below, while "1.25" is consumed
    // whole and gives 1.25.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

using IntTable = platform::OrderedMap<int, int>;

platform::Ref<UIManager> Screens() {
    return UIManager::Instance();
}

// Does nothing while there is no UIManager, so the save callbacks can call it at any moment.
void Tell(ErrorType type) {
    if (auto screens = Screens()) screens->EnableErrorScreen(type);
}

/// What the player is told when the profile cannot be opened: the device's storage says what is wrong with it;
/// anything else is the connection.
ErrorType StartUpFault(const std::optional<services::BackendError>& error) {
    namespace fault = services::StorageFault;
    const std::string name = error ? error->error : std::string();
    if (name == fault::Full) return ErrorType::FolderFull;
    if (name == fault::Damaged) return ErrorType::SavedDataUnreadable;
    if (name == fault::InUse) return ErrorType::AlreadyRunning;
    if (name == fault::ReadOnly) return ErrorType::FolderReadOnly;
    if (name == fault::Busy) return ErrorType::SavedDataBusy;
    return ErrorType::NoInternet;
}

/// What the player is told when saves start failing.
ErrorType SaveFault(const services::BackendError& error) {
    if (error.error == services::StorageFault::Full) return ErrorType::NotSavedFolderFull;
    // Both faults give the player the same message here, whereas StartUpFault keeps them apart.
    if (error.error == services::StorageFault::Busy || error.error == services::StorageFault::InUse)
        return ErrorType::NotSavedBusy;
    return ErrorType::NotSaved;
}

}  // namespace

// An instance for which IsME() is false stops after the base call: it creates no persistence and
// registers no listener. OnStart and OnDestroy repeat the same test, so such an instance takes no
// part in start-up.
void ProfileManager::OnCreate() {
    DoNotDestroy::OnCreate();
    if (!IsME()) return;
    // A reminder scheduled by an earlier run is dropped as soon as the game opens again.
    services::LocalNotifications().CancelAllScheduledNotifications();
    is_Tester = false;
    auto persistence = std::make_shared<PlayFabPlayerPersistence>();
    // Both handlers are attached before the object is published through PlayerPersistence, so no
    // save made through that pointer can fail or recover without the player being told.
    persistence->OnSaveFailed.Add([](const services::BackendError& error) { Tell(SaveFault(error)); });
    persistence->OnSaveRecovered.Add([] { Tell(ErrorType::SavedAgain); });
    PlayerPersistence = std::move(persistence);
    loadingPlayerProfile = false;
    const platform::Ref<ProfileManager> self(this);
    // This listener deals with failures only; a successful fetch is carried on by the callback
    // given to FetchData. The id it returns is kept for OnDestroy.
    fetchListener_ = services::GameServices().AddFetchCompleted([self](const services::ConfigResponse& response) {
        if (!self || response.status == services::ConfigRequestStatus::Success) return;
        // The flag is true only while a fetch begun by this class is unanswered, so a failed fetch
        // made for another purpose does not stop start-up. Clearing it first means one failure is
        // reported once.
        if (self->awaitingConfigFetch_) {
            self->awaitingConfigFetch_ = false;
            // The game's data could not be fetched: say so, as the other start-up stops do.
            Refuse(ErrorType::NoInternet, false);
            self->StopOnLoadingScreen();
        }
    });
}

void ProfileManager::OnStart() {
    if (!IsME()) return;
    StartRoutine(FirstFrameChain());
}

void ProfileManager::OnDestroy() {
    // A zero id means that no listener was registered, and nothing is removed once the services
    // are no longer started.
    if (IsME() && fetchListener_ != 0 && services::Started())
        services::GameServices().RemoveFetchCompleted(fetchListener_);
    DoNotDestroy::OnDestroy();
}

// More than a query: a negative answer also puts up the error screen, so callers need only stop.
bool ProfileManager::HasInternetConnection() {
    if (services::GameServices().IsReachable()) return true;
    if (auto screens = Screens()) screens->EnableErrorScreen(ErrorType::NoInternet);
    Log::Info("No Internet Connection");
    return false;
}

// Returns true when a new attempt has been started, not when it has succeeded. It refuses while an
// attempt is running and after the profile has been read, so two chains cannot be started over
// each other from here.
bool ProfileManager::RetryStartUp() {
    if (loadingPlayerProfile || startUp_ != StartUp::Stopped) return false;
    StartRoutine(FirstFrameChain());
    return true;
}

platform::Routine ProfileManager::FirstFrameChain() {
    if (loadingPlayerProfile) co_return;
    // Set before the first co_await, so that RetryStartUp turns down a second request while this
    // attempt is suspended.
    startUp_ = StartUp::Running;
    if (!HasInternetConnection()) {
        StopOnLoadingScreen();
        co_return;
    }
    bool started = true;
    try {
        // A failure to start the services arrives here as an exception. It is caught and logged,
        // and the attempt then ends in the same way as one without a connection, which leaves
        // RetryStartUp usable.
        co_await configBackend.InitializeRemoteConfigAsync();
    } catch (const std::exception& error) {
        Log::Warning(std::string("Game services could not start: ") + error.what());
        started = false;
    }
    if (!started) {
        StopOnLoadingScreen();
        co_return;
    }
    configBackend.SetEnviorment(EnviormentType::Development);
    const platform::Ref<ProfileManager> self(this);
    // Raised before the call, because an answer that came back during FetchData would otherwise
    // find the flag down and the listener would ignore a failure.
    awaitingConfigFetch_ = true;
    // No response handler is passed here, so a failed fetch is handled by the listener registered
    // in OnCreate.
    configBackend.FetchData(
        [self] {
            if (!self) return;
            self->awaitingConfigFetch_ = false;
            self->LoadConfigFirebase();
        },
        {});
}

void ProfileManager::LoadConfigFirebase() {
    Log::Info("LoadConfig start");
    Log::Info("Adjust start");
    Log::Info("FireBase start");
    const platform::Ref<ProfileManager> self(this);
    services::Firebase().CheckAndFixDependencies([self](services::DependencyStatus status) {
        if (!self) return;
        if (status == services::DependencyStatus::Available) {
            // FireBaseRef is filled in before the fetch begins, so it is set by the time any step
            // after this one runs.
            FirebaseBackend::FireBaseRef = &services::Firebase();
            self->FetchDataAsync();
        } else {
            Log::Error(platform::Format("Could not resolve all Firebase dependencies: {0}", static_cast<int>(status)));
            self->StopOnLoadingScreen();
        }
    });
}

void ProfileManager::FetchDataAsync() {
    const platform::Ref<ProfileManager> self(this);
    services::Firebase().FetchAsync(platform::TimeSpan(), [self](services::FetchTaskStatus status) {
        if (self) self->FetchComplete(status);
    });
}

// Two results are looked at: status tells how the fetch task ended, and Info() tells how the last
// fetch went. When the task did not finish, a retry is scheduled and the switch below still runs,
// but "retrying" keeps it from stopping on the loading screen, as another attempt follows a second
// later.
void ProfileManager::FetchComplete(services::FetchTaskStatus status) {
    bool retrying = false;
    if (status != services::FetchTaskStatus::Done) {
        StartRoutine(Wait1SecRetryConfig());
        retrying = true;
        auto screens = Screens();
        // An error screen that is already up is left alone, so the retries do not raise it anew
        // every second.
        if (screens && !screens->IsErrorScreenShowing()) screens->EnableErrorScreen(ErrorType::NoInternet);
    }
    const services::RemoteConfigInfo& info = services::Firebase().Info();
    switch (info.lastFetchStatus) {
        case services::LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            if (!retrying) StopOnLoadingScreen();
            break;
        case services::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + info.throttledEndTime.ToString());
            else if (info.lastFetchFailureReason == services::FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            if (!retrying) StopOnLoadingScreen();
            break;
        case services::LastFetchStatus::Success: {
            const platform::Ref<ProfileManager> self(this);
            // Fetched values become readable only after activation, so the player data is loaded
            // from this callback and not straight after the fetch. The bool is not looked at:
            // loading goes on whichever value it has.
            services::Firebase().ActivateAsync([self](bool) {
                if (!self) return;
                Log::Info(platform::Format("Remote data loaded and ready (last fetch time {0}).",
                                           services::Firebase().Info().fetchTime.ToString()));
                self->StartRoutine(self->LoadPlayerData());
            });
            break;
        }
    }
    ConfigLoaded = true;
}

// Together with FetchComplete this forms a loop that repeats each second, with no limit on
// attempts, until the fetch task ends as Done.
platform::Routine ProfileManager::Wait1SecRetryConfig() {
    co_await platform::Seconds(1);
    FetchDataAsync();
}

// Runs once for an ordinary player and twice for a tester: the first pass ends where the id
// matches, and the second starts after the configuration has been fetched again. Everything up to
// the tester check must therefore stand being run twice.
platform::Routine ProfileManager::LoadPlayerData() {
    if (debugLogs) Log::Info("LoadPlayerData coroutine started");
    if (loadingPlayerProfile) co_return;
    startUp_ = StartUp::Running;

    const MiscellaneousConfigData config = LoadConfigFileRemoteConfig<MiscellaneousConfigData>("MiscellaneousConfig");
    const std::optional<std::vector<std::string>> testers = CombinePlayFabID(config, true);
    const std::string appVersion = services::ApplicationVersion();
    Log::Info("Version : <color=red>" + appVersion + " </color> Config version: <color=red>" +
              config.ApplicationVersion + " </color>");

    if (IsVersionBelow(appVersion, config.ApplicationVersion)) {
        if (auto screens = Screens()) screens->EnableErrorScreen(ErrorType::UpdateAvailable);
        // There is no way out of this loop: an outdated app stays here, and the screen is
        // requested again each frame in case it was closed or the UIManager appeared late.
        for (;;) {
            co_await platform::NextFrame();
            if (auto screens = Screens()) screens->EnableErrorScreen(ErrorType::UpdateAvailable);
        }
    }
    if (debugLogs) Log::Info("Checking ServerUnderMaintenance");
    while (config.ServerUnderMaintenance) {
        if (auto screens = Screens()) screens->EnableErrorScreen(ErrorType::ServerMaintenance);
        co_await platform::NextFrame();
    }

    if (debugLogs) Log::Info("checking challenconfiginstance");
    // There are two waits because the instance has to exist before initialize() can be called, and
    // its data is read below only once ChallengeConfigLoaded is true.
    co_await platform::Until([] { return static_cast<bool>(ChallengeConfig::Instance()); });
    ChallengeConfig::Instance()->initialize();
    co_await platform::Until([] {
        auto challenges = ChallengeConfig::Instance();
        return challenges && challenges->ChallengeConfigLoaded;
    });
    if (debugLogs) Log::Info("creating challenges");
    IPlayerPersistence::ChallengeList endless;
    for (const auto& data : ChallengeConfig::Instance()->ChallengeData)
        endless.push_back(std::make_shared<Challenge>(data->ChallengeID, data->target));
    if (debugLogs) Log::Info("setting challenges");
    PlayerPersistence->SetChallenges(std::move(endless));
    PlayerPersistence->SetDailyChallenges({});

    co_await InitPlayerPersistence();
    if (persistenceResult_ != PlayerPersistenceInitResult::SUCCESS) {
        // The profile could not be read: going on would start the first run over a profile that may exist.
        StopOnLoadingScreen();
        co_return;
    }

    Log::Error("Backend title: " + services::Backend().TitleId());
    Log::Error("DeviceId: " + MaskedDeviceId(ActualDeviceId()));

    // Testers are recognised by their user id, which is known only once persistence has been
    // initialised. On the second pass is_Tester is already true, so the search is skipped and the
    // routine goes on.
    if (!is_Tester && testers) {
        for (const std::string& id : *testers) {
            if (PlayerPersistence->UserId() != id) continue;
            IsTesterOrStaging();
            if (debugLogs) HSDebug::Log("<color=green>Breaking Out!</color>");
            // Leaving here is what lets the second pass run: loadingPlayerProfile is still false,
            // and none of the profile fields below has been filled from the old configuration.
            co_return;
        }
    }

    easyMode = config.EasyMode;
    backendmessage = config.Message;
    if (debugLogs) Log::Info("starting game analytics");
    services::GameAnalytics::SetCustomDimension01(easyMode ? "Easy" : "Hard");
    Log::Info(easyMode ? "SettingCustom Dimmension Easy" : "SettingCustom Dimmension Hard");
    services::GameAnalytics::Initialize();

    // This reference is used across the waits below, so PlayerPersistence must not be pointed at
    // another object before the routine ends.
    IPlayerPersistence& stored = *PlayerPersistence;
    m_TutorialComplete = stored.HasCompletedTutorial().Value() ? 1 : 0;
    if (!stored.HasCompletedTutorial().Value()) {
        StartTutorial = true;
        StartUITutorial = true;
    }
    m_PlayerId = stored.UserId();
    m_UserName = stored.DisplayName().Value();
    Setm_Energy(stored.Energy().Value());
    Setm_Coins(stored.Coins().Value());
    Setm_Gems(stored.Gems().Value());
    Setm_EventTokens(stored.EventTokens().Value());
    Setm_CampaignStage(stored.CampaignStage().Value());
    m_Lefthanded = stored.LeftHanded().Value();
    _hasSeenDiscordScreen = stored.HasSeenDiscordScreen().Value();
    SetEquipAndUpgradeTutorialCompleted(stored.HasCompletedEquipAndUpgradeTutorialCompleted().Value());
    SetTalentUpgradeTutorialCompleted(stored.HasCompletedTalentUpgradeTutorialCompleted().Value());
    SetPlaystyleTutorialCompleted(stored.HasCompletedPlaystyleTutorialCompleted().Value());
    SetOpenedFuseScreen(stored.OpenedFuseScreen().Value());
    SetGoToBattleCompleted(stored.HasCompletedGoToBattleTutorialCompleted().Value());
    SetUnlockHeroTutorialCompleted(stored.HasCompletedUnlockHeroTutorialCompleted().Value());
    SetStartIdleTutorialCompleted(stored.HasCompletedStartIdleTutorialCompleted().Value());
    SetEquipChestTutorialCompleted(stored.HasCompletedEquipChestTutorialCompleted().Value());
    SetEquipLegsTutorialCompleted(stored.HasCompletedEquipLegsTutorialCompleted().Value());
    SetEquipGlovesTutorialCompleted(stored.HasCompletedEquipGlovesTutorialCompleted().Value());
    SetDaysLoggedIn(stored.DaysLoggedIn().Value());
    SetLoginRewardsClaimed(stored.DailyRewardsClaimed().Value());
    // Stages count from 1. A stored 0 becomes 1 both in this manager and in the stored profile, so
    // the two agree.
    if (m_CampaignStage() < 1) {
        Setm_CampaignStage(1);
        stored.CampaignStage().SetValue(1);
    }
    if (debugLogs) Log::Info("PLayerData Loaded, PlayerId is: <color=orange>" + m_PlayerId + "</color>");
    // Despite its name, this marks a profile that has been read. From here on RetryStartUp,
    // FirstFrameChain and LoadPlayerData all turn back, so it must not be set before the exits
    // above, which count on a later run being let in.
    loadingPlayerProfile = true;

    ConfigContainer = LoadConfigFileRemoteConfig<ConfigItemContainer>("ConfigInventory", ConfigContainer);
    // The inventory may be split over "ConfigInventory" and "ConfigInventory2" to
    // "ConfigInventory19". The first part without a list ends the search, so the numbers must have
    // no gaps: with parts 2, 3 and 5 present, part 5 is not read.
    for (int n = 2; n <= 19; ++n) {
        const auto more = LoadConfigFileRemoteConfig<ConfigItemContainer>("ConfigInventory" + std::to_string(n));
        if (!more.InventoryList) break;
        // The first part may hold no list at all; an empty one is created so that the insert has a
        // target.
        if (!ConfigContainer.InventoryList) ConfigContainer.InventoryList.emplace();
        ConfigContainer.InventoryList->insert(ConfigContainer.InventoryList->end(), more.InventoryList->begin(),
                                              more.InventoryList->end());
    }
    if (debugLogs && ConfigContainer.InventoryList && !ConfigContainer.InventoryList->empty())
        Log::Info("ConfigContainer Loaded" + ConfigContainer.InventoryList->front()->m_Description);
    auto bar = [this](float value) {
        if (TestEnvironment) return;
        if (auto screens = Screens()) screens->SetLoadingBar(value);
    };
    bar(0.1f);
    CreateStarterInventory();

    co_await platform::Until([] { return static_cast<bool>(CharacterConfig::Instance()); });
    CharacterConfig::Instance()->LoadCharacterConfig();
    SetUpCharacters();
    SetUpItemEquipLists();

    TalentConfContainer = LoadConfigFileRemoteConfig<ConfigTalentContainer>("TalentConfig", TalentConfContainer);
    if (debugLogs && !TalentConfContainer.InventoryList.empty())
        Log::Info("TalentConfContainer Loaded" + TalentConfContainer.InventoryList.front()->m_Description);
    bar(0.2f);
    SetUpTalents();
    bar(0.4f);
    // An absent table becomes an empty one, here and for the two tables below, so the members
    // always hold a table.
    TalentUpgradeConfig = LoadConfigFileRemoteConfig<IntTable>("TalentUpgradeChanceConfig").value_or(IntTable{});
    bar(0.6f);
    ItemDropChanceConfig = LoadConfigFileRemoteConfig<IntTable>("ItemDropChanceConfig").value_or(IntTable{});
    bar(0.7f);
    ExpConfig = LoadConfigFileRemoteConfig<IntTable>("ExpConfig").value_or(IntTable{});
    // Must come before the wait below: IsEverythingLoaded tests this flag too, and the wait would
    // never end without it.
    PlayerInventoryNTalentsLoaded = true;

    MissionConfig::Instance()->Init();
    co_await platform::Until([] { return IsEverythingLoaded(); });

    if (StartTutorial) {
        CreatePlayerData();
        if (!TestEnvironment) {
            // The player must not enter the tutorial unarmed. If no active item is a primary
            // weapon, the first Club in the stored inventory is equipped; the break keeps it to
            // one and leaves the list as soon as equipping may have changed it.
            bool armed = false;
            for (const auto& item : ActiveItems()) armed = armed || item->m_SubType == ItemSubType::PrimaryWeapon;
            if (!armed) {
                for (const auto& item : stored.Inventory().AllItems()) {
                    if (item->m_WeaponID != WeaponID::Club) continue;
                    EquipWeaponInInventory(item, false);
                    break;
                }
            }
            platform::SceneManager::Load("Tutorial New");
            if (auto screens = Screens()) {
                screens->DisableMenuScreen();
                screens->DisableTopBar();
                screens->DisableBottomMenu();
            }
            AnalyticsManager::StartTutorial();
        }
    } else if (!TestEnvironment) {
        if (auto screens = Screens()) {
            screens->SetLoadingBar(1.0f);
            screens->DisableLoadingScreen();
        }
    }

    co_await platform::Until([] { return static_cast<bool>(PurchaseConfig::Instance()); });
    {
        auto purchases = PurchaseConfig::Instance();
        // The routine is started on the purchase object and not awaited, so it runs alongside the
        // steps below. The enclosing block lets go of the reference before the next wait.
        purchases->StartRoutine(purchases->WaitForPlayerData());
    }
    co_await platform::Until([] { return static_cast<bool>(InGameShop::Instance()); });
    InGameShop::Instance()->Init(PurchaseConfig::Instance()->PurchaseInfoConfig, PlayerPersistence);

    if (TestEnvironment) platform::StateMachine::Broadcast("TestGameBegin");
    if (auto daily = DailyLevelGeneratorManager::Instance()) daily->TryGenerateDailyConfig();
    PlayerPersistence->InitializeDailyChallenges();
    // A profile with no stored challenges is given a record now; the next line does the same for
    // the user level, starting it at 0.
    if (!stored.Challenges().JsonValue()) stored.Challenges().ForceSaveChallenges();
    if (!stored.UserLevel().JsonValue()) stored.UserLevel().PlayerSaveNewLevel(0, true);
    if (EquipAndUpgradeTutorialCompleted() && !GoToBattleCompleted()) CompleteGoToBattleTutorial();
    PlayerChallengesLoaded = true;

    // Only a profile with less than one counted day gets the reminder, one day after the first
    // login: a login on Monday at 10:00 gives Tuesday at 10:00. Without a first-login time the
    // channel is registered but nothing is scheduled.
    if (stored.DaysLoggedIn().Value() < 1) {
        CreateNotificationChannel();
        if (const auto& first = PlayerPersistence->FirstLogin()) {
            const platform::DateTime fireTime = first->AddDays(1);
            HSDebug::Log(
                platform::Format("First Time Login Push Notification will Trigger on {0}", fireTime.ToString()));
            SechduleFirstTimeLaunchNotifications(fireTime);
        }
    }
    Log::Info("hmmmm");
    AnalyticsManager::OnGameStart();
}

// Turns the callback of Init into something a routine can wait for. When persistence is already
// initialised it returns at once and leaves persistenceResult_ as it was, so a tester's second
// pass still sees the SUCCESS of the first.
platform::Routine ProfileManager::InitPlayerPersistence() {
    if (PlayerPersistence->HasInitialized()) {
        Log::Info("Already Initialized Returning");
        co_return;
    }
    Log::Info("init player persistence called");
    // Both fields are reset before Init is called, so a retry does not take the previous attempt's
    // result for its own, and a callback that fires during the call is not overwritten.
    persistenceDone_ = false;
    persistenceResult_ = PlayerPersistenceInitResult::NA;
    const platform::Ref<ProfileManager> self(this);
    PlayerPersistence->Init([self](PlayerPersistenceInitResult result) {
        if (!self) return;
        self->persistenceResult_ = result;
        // Set after the result, since the wait below takes this flag as the sign that the result
        // can be read.
        self->persistenceDone_ = true;
        if (auto ads = AdManager::Instance()) ads->Init(PlayerPersistence, false);
        START_ENERGY = LoadConfigFileRemoteConfig<EnergyConfigData>("EnergyConfigData").START_ENERGY;
    });
    // If the manager is destroyed meanwhile, the condition stays false, so the lines below do not
    // run on a dead object.
    co_await platform::Until([self] { return self && self->persistenceDone_; });
    if (persistenceResult_ == PlayerPersistenceInitResult::SUCCESS) co_return;
    // InitError belongs to this concrete class. With another implementation the cast gives null,
    // and StartUpFault is called without an error.
    const auto* service = dynamic_cast<const PlayFabPlayerPersistence*>(PlayerPersistence.get());
    if (auto screens = Screens())
        screens->EnableErrorScreen(StartUpFault(service ? service->InitError() : std::nullopt));
    else
        HSDebug::LogError(platform::Format("Null {0} Ignore if Testing in Isolation", "UIManager"), Owner());
}

// Joins the tester ids of both configurations, Firebase's first, adding only ids not yet in the
// list: A, B and B, C give A, B, C. No value means that this player is already known as a tester
// and need not be looked up, which differs from an empty list.
std::optional<std::vector<std::string>> ProfileManager::CombinePlayFabID(const MiscellaneousConfigData& firebaseData,
                                                                         bool debugLogs) {
    if (is_Tester) return std::nullopt;
    std::vector<std::string> ids = firebaseData.TestingPlayFabIDs.value_or(std::vector<std::string>{});
    // The qualified name picks the game-services loader; the list passed in comes from the
    // unqualified one that LoadPlayerData uses.
    const auto testers =
        GameServicesBackend::LoadConfigFileRemoteConfig<MiscellaneousConfigData>("MiscellaneousConfig");
    if (!testers.TestingPlayFabIDs) {
        if (debugLogs) Log::Info("The game-services configuration lists no tester ids");
        return ids;
    }
    for (const std::string& id : *testers.TestingPlayFabIDs) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
            Log::Info("Added id = " + id);
        } else if (debugLogs) {
            Log::Info("ID ALready Present!");
        }
    }
    return ids;
}

void ProfileManager::IsTesterOrStaging() {
    HSDebug::Log("ID's MATCH");
    // Set before the new fetch: on the next pass CombinePlayFabID then returns no list, which
    // keeps the tester from being matched and sent round again.
    is_Tester = true;
    Constants::ENV::isTester = true;
    const platform::Ref<ProfileManager> self(this);
    awaitingConfigFetch_ = true;
    // Unlike the fetch in FirstFrameChain, this one passes the response handler, and
    // ReFetchConfigData decides from the status whether to go on.
    configBackend.FetchData({}, [self](const GameServicesBackend::Response& response) {
        if (!self) return;
        self->awaitingConfigFetch_ = false;
        self->ReFetchConfigData(response);
    });
}

void ProfileManager::ReFetchConfigData(const GameServicesBackend::Response& response) {
    if (response.status != services::ConfigRequestStatus::Success) {
        StopOnLoadingScreen();
        return;
    }
    Log::Info("geeadraedasassasgeeadraedasassasgeeadraedasassasgeeadraedasassas");
    StartRoutine(LoadPlayerData());
    if (auto screens = Screens()) screens->DisableErrorScreen();
}

// Polled until it is true, so the configuration objects may appear in any order and at any time.
// Each pointer is tested before its flag is read.
bool ProfileManager::IsEverythingLoaded() {
    auto items = ItemConfig::Instance();
    auto chests = ChestConfig::Instance();
    auto enemies = EnemyConfig::Instance();
    auto perks = PerkConfig::Instance();
    auto levelRewards = LevelRewardsConfig::Instance();
    return items && items->ItemConfigLoaded && chests && chests->ChestConfigLoaded && enemies &&
           enemies->EnemyConfigLoaded && perks && perks->PerkConfigLoaded && levelRewards &&
           levelRewards->LevelRewardsConfigLoaded && PlayerInventoryNTalentsLoaded;
}

void ProfileManager::CreateNotificationChannel() {
    singleNotificationChannel = services::NotificationChannel{};
    // The same id is written out in SechduleFirstTimeLaunchNotifications; the two must stay equal
    // for the notification to go to this channel.
    singleNotificationChannel.id = "oneOffNotificationChannel";
    singleNotificationChannel.name = "singleNotificationChannel0";
    singleNotificationChannel.description = "Channel Use for Notifications Used Only Once";
    singleNotificationChannel.importance = 3;
    services::LocalNotifications().RegisterChannel(singleNotificationChannel);
}

void ProfileManager::SechduleFirstTimeLaunchNotifications(platform::DateTime fireTime) {
    services::LocalNotification notification;
    notification.title = "First Day Rewards";
    notification.text = "New Rewards Available Get Back into the Fight";
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    notification.fireTime = fireTime;
    services::LocalNotifications().SendNotification(notification, "oneOffNotificationChannel");
}

// True only when both texts are decimal numbers and the app's is strictly lower: "1.2" against
// "1.3" is below, equal versions are not. Text that cannot be read gives false, so a malformed
// setting does not lock players out behind the update screen.
bool ProfileManager::IsVersionBelow(const std::string& app, const std::string& configured) {
    const auto mine = ParseVersion(app);
    const auto wanted = ParseVersion(configured);
    if (!mine || !wanted) {
        Log::Warning("Version check skipped: \"" + app + "\" or \"" + configured + "\" is not a decimal number");
        return false;
    }
    return *mine < *wanted;
}

std::string ProfileManager::MaskedDeviceId(const std::string& id) {
    constexpr std::size_t kShown = 4;
    // Short ids are masked whole. This also keeps the subtraction below from wrapping round, as
    // size_t has no negative values. A longer id keeps its last four characters: "abcdefghij"
    // becomes "******ghij".
    if (id.size() <= kShown) return std::string(id.size(), '*');
    return std::string(id.size() - kShown, '*') + id.substr(id.size() - kShown);
}

}  // namespace game
