#pragma once
// The embedded player-data backend: the same four requests as the hosted one, answered from `profile.db` in the
// data folder, so that the game runs with no account, no server and no network. Accounts are found by device id.
//
// Requests queue up as they are sent and are applied, in order, at the next Update; all the writes of one Update
// commit as one transaction, so that a crash keeps each frame's writes whole or not at all. An update that finds
// no space (a full disk) answers `StorageFull` once and is kept: it is tried again, ahead of newer writes, with the
// next Update (at least once a second) until it is stored, and the login holds meanwhile. A database that
// cannot be opened, fails its integrity check or is locked is never deleted, replaced or repaired: it is logged
// once with what to do, and every request then answers `ServiceUnavailable` with that message.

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
    };

    explicit EmbeddedBackend(Options options);
    ~EmbeddedBackend() override;

    /// True when the database opened and passed its check.
    bool Healthy() const { return db_ != nullptr; }
    /// The one message given when it did not; empty otherwise.
    const std::string& Problem() const { return problem_; }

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
    // post, or throws a BackendError. `writes` marks requests whose work is lost when the commit fails, `update`
    // those kept for want of space, and `answered` a kept one whose answer was given.
    struct Pending {
        std::function<std::function<void()>()> run;
        BackendErrorHandler onError;
        bool writes = false;
        bool update = false;
        bool answered = false;
    };

    void Open();
    std::int64_t Now() const;
    std::string FindOrCreatePlayer(const std::string& deviceId, bool create, bool& created,
                                   std::optional<DateTime>& lastLogin);

    Options options_;
    sqlite3* db_ = nullptr;
    std::string problem_;
    std::deque<Pending> queue_;
    std::deque<Pending> kept_;  // updates that found no space, oldest first
    std::chrono::steady_clock::time_point nextRetry_;
    std::string player_;  // the logged-in player id; empty before login
};

}  // namespace platform::services
