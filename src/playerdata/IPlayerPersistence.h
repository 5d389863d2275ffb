#pragma once
// The one boundary between the game and the player's stored profile. It logs in, reads every stored key once at
// start-up into the stored values, and from then on writes a key back whenever its stored value notifies a
// change. Every other subsystem reaches the profile through the instance the profile manager publishes, and
// changes values only through the objects these accessors hand out.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/challenges/Challenge.h"
#include "platform/core/DateTime.h"
#include "playerdata/PersistentArenaProgress.h"
#include "playerdata/PersistentBestRuns.h"
#include "playerdata/PersistentChallenges.h"
#include "playerdata/PersistentCharacterInventory.h"
#include "playerdata/PersistentDailyLevels.h"
#include "playerdata/PersistentEventProgress.h"
#include "playerdata/PersistentEvents.h"
#include "playerdata/PersistentInt.h"
#include "playerdata/PersistentInventory.h"
#include "playerdata/PersistentLiveOps.h"
#include "playerdata/PersistentLoginRewardTracking.h"
#include "playerdata/PersistentMissions.h"
#include "playerdata/PersistentScalar.h"
#include "playerdata/PersistentSessionSave.h"
#include "playerdata/PersistentStoreLog.h"
#include "playerdata/PersistentTalents.h"
#include "playerdata/PersistentUserLevelTracking.h"
#include "playerdata/PlayerPersistenceInitResult.h"
#include "playerdata/StoredKeys.h"

namespace game {

class IPlayerPersistence {
public:
    using ChallengeList = std::vector<std::shared_ptr<Challenge>>;

    virtual ~IPlayerPersistence() = default;

    /// Logs in and loads; the callback gets the outcome, on a later frame. Both challenge lists come first.
    virtual void Init(std::function<void(PlayerPersistenceInitResult)> result) = 0;
    /// Deletes every registered key on the backend; the values in memory stay. `onCompleted` (may be empty)
    /// runs once per request that succeeds.
    virtual void ResetProfile(std::function<void()> onCompleted) = 0;
    /// True when this run's login created the account.
    virtual bool NewUser() const = 0;
    virtual void SetChallenges(ChallengeList challenges) = 0;
    virtual void SetDailyChallenges(ChallengeList challenges) = 0;
    virtual void InitializeDailyChallenges() = 0;
    virtual void ForceInitializeDailyChallenges() = 0;
    /// Advances a challenge in the endless list, then in the daily one.
    virtual void ProgressChallenge(const std::string& challengeId, int amount, bool autoSave) = 0;
    /// The previous login that the login reported; none before login.
    virtual const std::optional<platform::DateTime>& LastLogin() const = 0;
    /// The account's first login to this game; none until that answer arrives, and for a new account.
    virtual const std::optional<platform::DateTime>& FirstLogin() const = 0;
    /// The backend player id; empty before login.
    virtual const std::string& UserId() const = 0;
    /// Nothing assigns it: always empty.
    virtual const std::string& SessionId() const = 0;

    // One accessor per stored key, named as the key. The two challenge records exist once their lists are
    // given; before that their accessors throw std::logic_error "Not initialized.".
#define PLAYERDATA_ACCESSOR(Type, Name) virtual Type& Name() = 0;
#define PLAYERDATA_FLAG_ACCESSOR(Name) PLAYERDATA_ACCESSOR(PersistentBool, Name)
#define PLAYERDATA_TEXT_ACCESSOR(Name) PLAYERDATA_ACCESSOR(PersistentString, Name)
#define PLAYERDATA_NUMBER_ACCESSOR(Name) PLAYERDATA_ACCESSOR(PersistentInt, Name)
    PLAYERDATA_STORED_FLAGS(PLAYERDATA_FLAG_ACCESSOR)
    PLAYERDATA_STORED_TEXTS(PLAYERDATA_TEXT_ACCESSOR)
    PLAYERDATA_STORED_NUMBERS(PLAYERDATA_NUMBER_ACCESSOR)
    PLAYERDATA_STORED_RECORDS(PLAYERDATA_ACCESSOR)
#undef PLAYERDATA_FLAG_ACCESSOR
#undef PLAYERDATA_TEXT_ACCESSOR
#undef PLAYERDATA_NUMBER_ACCESSOR
#undef PLAYERDATA_ACCESSOR

    /// True once an initialisation has succeeded.
    virtual bool HasInitialized() const = 0;
};

}  // namespace game
