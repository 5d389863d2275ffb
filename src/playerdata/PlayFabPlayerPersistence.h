#pragma once
// The persistence service over the platform's player-data backend. It creates every stored value with its key
// and default, and at Init attaches a write listener to each, logs in with the device's id and loads every key
// the backend holds (silently). From then on each notified change marks its key unsaved, with its text: flags as
// "True" or "False", numbers as decimal text, texts unchanged, records as their JSON text. A key stays unsaved
// until a save that holds its latest text succeeds. Once a frame, when the backend asks, every unsaved key goes
// out as one save (the backend stores it whole, or the payment keys last); one save is out at a time, and the
// changes made meanwhile wait for the next. A failed save is sent again with the next change, every
// `kRetrySeconds` and at quit. The first failure of a spell raises OnSaveFailed, and the first save that works
// after it OnSaveRecovered.
//
// Two guards keep a profile that could not be read from being overwritten:
// - after a failed login or read, every write is logged and dropped until an Init succeeds;
// - a stored record text that its record cannot read is logged with its key and kept in a file under
//   `rejected/` in the data folder; that record is treated as absent and the other keys load. A record that reads
//   but holds a field the game cannot use (a hero's regain time that is no time) is kept aside the same way, and
//   that field takes its default.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/services/PlayerDataBackend.h"
#include "playerdata/IPlayerPersistence.h"

namespace game {

class PlayFabPlayerPersistence final : public IPlayerPersistence {
public:
    PlayFabPlayerPersistence();
    ~PlayFabPlayerPersistence() override;

    void Init(std::function<void(PlayerPersistenceInitResult)> result) override;
    void ResetProfile(std::function<void()> onCompleted) override;
    bool NewUser() const override { return newUser_; }
    void SetChallenges(ChallengeList challenges) override;
    void SetDailyChallenges(ChallengeList challenges) override;
    void InitializeDailyChallenges() override;
    void ForceInitializeDailyChallenges() override;
    void ProgressChallenge(const std::string& challengeId, int amount, bool autoSave) override;
    const std::optional<platform::DateTime>& LastLogin() const override { return lastLogin_; }
    const std::optional<platform::DateTime>& FirstLogin() const override { return firstLogin_; }
    const std::string& UserId() const override { return userId_; }
    const std::string& SessionId() const override { return sessionId_; }
    bool HasInitialized() const override { return initialized_; }
    /// How long a failed save waits before it is sent again when nothing else changes.
    static constexpr double kRetrySeconds = 2;
    /// Raised when a save fails after saves worked (or before any did), with the backend's error.
    platform::Event<const platform::services::BackendError&> OnSaveFailed;
    /// Raised when a save works after OnSaveFailed.
    platform::Event<> OnSaveRecovered;
    /// Why the last Init failed; none after a success.
    const std::optional<platform::services::BackendError>& InitError() const { return initError_; }
    /// The keys changed in memory that no save has stored yet.
    std::vector<std::string> UnsavedKeys() const;
    /// `amount` whole numbers, each drawn uniformly from `min` to `max` - 1 (min when max <= min).
    static std::vector<int> GetListofRandoms(int amount, int min, int max);

#define PLAYERDATA_ACCESSOR(Type, Name) \
    Type& Name() override {             \
        return *Name##_;                \
    }
#define PLAYERDATA_FLAG_ACCESSOR(Name) PLAYERDATA_ACCESSOR(PersistentBool, Name)
#define PLAYERDATA_TEXT_ACCESSOR(Name) PLAYERDATA_ACCESSOR(PersistentString, Name)
#define PLAYERDATA_NUMBER_ACCESSOR(Name) PLAYERDATA_ACCESSOR(PersistentInt, Name)
    PLAYERDATA_STORED_FLAGS(PLAYERDATA_FLAG_ACCESSOR)
    PLAYERDATA_STORED_TEXTS(PLAYERDATA_TEXT_ACCESSOR)
    PLAYERDATA_STORED_NUMBERS(PLAYERDATA_NUMBER_ACCESSOR)
    PersistentChallenges& Challenges() override;
    PersistentChallenges& DailyChallenges() override;
    PLAYERDATA_ACCESSOR(PersistentInventory, Inventory)
    PLAYERDATA_ACCESSOR(PersistentTalents, Talents)
    PLAYERDATA_ACCESSOR(PersistentSessionSave, SessionEndSave)
    PLAYERDATA_ACCESSOR(PersistentEvents, Events)
    PLAYERDATA_ACCESSOR(PersistentStoreLog, StoreLog)
    PLAYERDATA_ACCESSOR(PersistentCharacterInventory, CharacterInventory)
    PLAYERDATA_ACCESSOR(PersistentArenaProgress, SavedArenaProgress)
    PLAYERDATA_ACCESSOR(PersistentUserLevelTracking, UserLevel)
    PLAYERDATA_ACCESSOR(PersistentBestRuns, SavedBestRuns)
    PLAYERDATA_ACCESSOR(PersistentDailyLevels, SavedDailyLevels)
    PLAYERDATA_ACCESSOR(PersistentMissions, ActiveMissions)
    PLAYERDATA_ACCESSOR(PersistentLiveOps, SavedLiveOps)
    PLAYERDATA_ACCESSOR(PersistentEventProgress, SavedEventProgress)
    PLAYERDATA_ACCESSOR(PersistentLoginRewardTracking, LoginRewardsTracker)
#undef PLAYERDATA_FLAG_ACCESSOR
#undef PLAYERDATA_TEXT_ACCESSOR
#undef PLAYERDATA_NUMBER_ACCESSOR
#undef PLAYERDATA_ACCESSOR

private:
    void Register();
    void OnLoggedIn(const platform::services::LoginResult& login);
    void Load(const platform::services::UserData& data);
    void Succeed();
    void Fail(const platform::services::BackendError& error);
    void Write(const std::string& key, std::string text);
    void SendUnsaved(bool quitting);
    void Saved(const std::map<std::string, std::uint64_t>& sent);
    void SaveFailed(const platform::services::BackendError& error);
    // Logs the damage of a stored record ("cannot be read ...") and keeps its stored text under `rejected/`.
    void KeepRejected(const std::string& key, const std::string& text, const std::string& damage);
    std::function<void(const platform::services::BackendError&)> LogWriteError() const;
    platform::services::PlayerDataBackend& Backend() const;

    bool newUser_ = false;
    std::string userId_;
    std::optional<platform::DateTime> lastLogin_;
    std::optional<platform::DateTime> firstLogin_;
    std::string sessionId_;

#define PLAYERDATA_MEMBER(Type, Name) std::unique_ptr<Type> Name##_;
#define PLAYERDATA_FLAG_MEMBER(Name) PLAYERDATA_MEMBER(PersistentBool, Name)
#define PLAYERDATA_TEXT_MEMBER(Name) PLAYERDATA_MEMBER(PersistentString, Name)
#define PLAYERDATA_NUMBER_MEMBER(Name) PLAYERDATA_MEMBER(PersistentInt, Name)
    PLAYERDATA_STORED_FLAGS(PLAYERDATA_FLAG_MEMBER)
    PLAYERDATA_STORED_TEXTS(PLAYERDATA_TEXT_MEMBER)
    PLAYERDATA_STORED_NUMBERS(PLAYERDATA_NUMBER_MEMBER)
    PLAYERDATA_STORED_RECORDS(PLAYERDATA_MEMBER)
#undef PLAYERDATA_FLAG_MEMBER
#undef PLAYERDATA_TEXT_MEMBER
#undef PLAYERDATA_NUMBER_MEMBER
#undef PLAYERDATA_MEMBER

    std::vector<PersistentBool*> persistentBools_;
    std::vector<PersistentString*> persistentStrings_;
    std::vector<PersistentInt*> persistentInts_;
    PersistentObjectLoaders persistentObjects_;
    std::function<void(PlayerPersistenceInitResult)> initResult_;
    bool initilizing_ = false;
    bool initialized_ = false;
    bool registered_ = false;
    bool dropWrites_ = false;
    std::optional<platform::services::BackendError> initError_;

    // A key's latest text that no save has stored yet; `version` tells a newer change from the one a save held.
    struct Unsaved {
        std::string text;
        std::uint64_t version = 0;
    };
    std::map<std::string, Unsaved> unsaved_;
    std::uint64_t versions_ = 0;
    int savesOut_ = 0;      // saves sent and not yet answered
    bool failing_ = false;  // the last save failed
    bool changedSinceFailure_ = false;
    double retryAt_ = 0;         // real time of the next retry while failing
    std::string failureLogged_;  // the cause last logged while failing
    // Answers that arrive after the service is gone find this expired.
    std::shared_ptr<PlayFabPlayerPersistence*> alive_;
};

}  // namespace game
