#pragma once
// The embedded player-data backend: the same four requests as the hosted one, answered from `profile.db` in the
// data folder, so that the game runs with no account, no server and no network. Accounts are found by device id.
//
// Requests queue up as they are sent and are applied, in order, at the next Update; all the writes of one Update
// commit as one transaction, so that a crash keeps each frame's writes whole or not at all, and the keys of one
// update are stored all or none, however many they are. An update that fails (no space, the database locked by
// another program, the failure switch) answers its error and is forgotten: the owner of the profile sends it
// again. A database that cannot be opened, fails its integrity check, is locked, or holds a profile without the
// login row that it belongs to is never deleted, replaced or repaired: it is logged once with what to do, and
// every request then answers that fault (a `StorageFault` name) with that message.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/PlayerDataBackend.h"

struct sqlite3;

namespace platform::services {

class EmbeddedBackend final : public PlayerDataBackend {
public:
    struct Options {
        std::string databasePath;  // usually DataFolder::File("profile.db")
        std::string titleId = "embedded";
        std::string fixedPlayerId;  // when set, a new account gets this id (the test driver's TESTPLAYER)
        std::string unavailable;    // when set, the database is not opened and every request fails with this
        std::string unavailableFault = StorageFault::ReadOnly;  // ... under this `StorageFault` name
    };

    explicit EmbeddedBackend(Options options);
    ~EmbeddedBackend() override;

    /// True when the database opened and passed its check.
    bool Healthy() const { return db_ != nullptr; }
    /// The one message given when it did not; empty otherwise.
    const std::string& Problem() const { return problem_; }
    /// What kind of fault that is: a `StorageFault` name.
    const std::string& ProblemFault() const { return problemFault_; }

    /// Runs SQLite's full integrity check now; true when it reports "ok".
    bool IntegrityCheck() const;

    /// Puts a value straight into the account of `deviceId`, creating the account (the test driver's `store`).
    /// Returns false when the database is not usable.
    bool Seed(const std::string& deviceId, const std::string& key, const std::string& value);
    /// The value stored under `key` in the account of `deviceId` as the database holds it now (writes are applied
    /// at Update); none when there is no such account or key, or the database is not usable.
    std::optional<std::string> Peek(const std::string& deviceId, const std::string& key) const;

    void LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount,
                                  std::function<void(const LoginResult&)> onSuccess,
                                  BackendErrorHandler onError) override;
    void GetUserData(std::function<void(const UserData&)> onSuccess, BackendErrorHandler onError) override;
    void GetAccountInfo(std::function<void(const AccountInfo&)> onSuccess, BackendErrorHandler onError) override;
    void UpdateUserData(UserDataUpdate data, std::function<void()> onSuccess, BackendErrorHandler onError) override;
    const std::string& TitleId() const override { return options_.titleId; }
    void Update() override;
    void Shutdown(std::chrono::milliseconds drain) override;

private:
    // One queued request: `run` does its database work inside the frame's transaction and returns the answer to
    // post, or throws a BackendError. `writes` marks requests whose work is lost when the commit fails.
    struct Pending {
        std::function<std::function<void()>()> run;
        BackendErrorHandler onError;
        bool writes = false;
    };

    void Open();
    bool ProfileMatchesLogins(sqlite3* db, std::string& why) const;
    std::int64_t Now() const;
    std::string FindOrCreatePlayer(const std::string& deviceId, bool create, bool& created,
                                   std::optional<DateTime>& lastLogin);

    Options options_;
    sqlite3* db_ = nullptr;
    std::string problem_;
    std::string problemFault_;
    std::deque<Pending> queue_;
    std::string player_;  // the logged-in player id; empty before login
};

}  // namespace platform::services
