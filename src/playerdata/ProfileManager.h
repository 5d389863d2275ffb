#pragma once
// The profile's single instance, kept for the whole app run: it runs start-up, brings up both remote
// configurations, and is the one reader of remote-configuration keys. Every tuning table is read through
// LoadConfigFileRemoteConfig, from the players' configuration, or from the testers' once the account has been
// found on the tester list. The table owners wait for loadingPlayerProfile before they read (see Configuration).

#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/config/FirebaseBackend.h"
#include "foundation/config/GameServicesBackend.h"
#include "foundation/config/RemoteConfigValue.h"
#include "heroes/items/ConfigItemContainer.h"
#include "heroes/talents/ConfigTalentContainer.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace game {

class IPlayerPersistence;
struct PlayerItem;

class ProfileManager : public Singleton::DoNotDestroy<ProfileManager> {
public:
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

    /// The testers' configuration backend, started by start-up.
    GameServicesBackend configBackend;

    // TODO(#6): start-up (OnCreate clears is_Tester and loadingPlayerProfile; OnStart brings up both
    // configurations; LoadPlayerData with its gates and the tester switch), making PlayerPersistence at creation, the
    // mirrors and static events, and every currency, item, hero and talent operation.
};

}  // namespace game
