#pragma once
// The player-data backend as the game sees it: an account per device, and per account a flat map from key to one
// text value. Four requests serve the whole game: log in with the device id, read every key, read the account's
// first-login time, and update keys. Two implementations stand behind it: the embedded one on the device's own
// database, and the hosted one over HTTPS.
//
// Contract shared by both: every answer (success or error) arrives through MainQueue on a later frame, never
// inside the call that asked; requests are applied in the order sent; a key sent without a value is deleted;
// reads and updates before a successful login are refused with the error `NotAuthenticated`. Each request
// consults the failure switches (`login`, `read`, `write`, and `network` for all of them). A backend never keeps
// or retries a failed update by itself: whoever owns the profile keeps what is unsaved and hands it over again
// through the save source, which every Update and the Shutdown ask first.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace platform::services {

/// An error as the backend reports it: the HTTP-like `code`, a short `error` name, a numeric `errorCode` and a
/// human `errorMessage`.
struct BackendError {
    int code = 0;
    std::string error;
    int errorCode = 0;
    std::string errorMessage;

    /// One line with every field, for the log.
    std::string GenerateErrorReport() const;
};

/// Times are UTC.
struct LoginResult {
    std::string playFabId;
    bool newlyCreated = false;
    std::optional<DateTime> lastLoginTime;  // the login before this one; none for a new account
};

struct AccountInfo {
    std::optional<DateTime> firstLogin;  // first login of this account to this title
};

/// The `error` names of faults of the device's own storage, so that the game can tell the player what happened.
namespace StorageFault {
inline constexpr const char* Full = "StorageFull";          // the data folder has no space left
inline constexpr const char* Damaged = "StorageDamaged";    // the saved data cannot be read
inline constexpr const char* InUse = "StorageInUse";        // another copy of the game uses the data folder
inline constexpr const char* Busy = "StorageBusy";          // another program holds the saved data locked
inline constexpr const char* ReadOnly = "StorageReadOnly";  // the data folder cannot be written
}  // namespace StorageFault

using UserData = std::map<std::string, std::string>;
using UserDataUpdate = std::map<std::string, std::optional<std::string>>;  // none deletes the key
using BackendErrorHandler = std::function<void(const BackendError&)>;

class PlayerDataBackend {
public:
    virtual ~PlayerDataBackend() = default;

    /// Logs in with the device id; with `createAccount` a missing account is made.
    virtual void LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount,
                                          std::function<void(const LoginResult&)> onSuccess,
                                          BackendErrorHandler onError) = 0;
    /// Every key of the logged-in player; keys that do not exist are absent.
    virtual void GetUserData(std::function<void(const UserData&)> onSuccess, BackendErrorHandler onError) = 0;
    virtual void GetAccountInfo(std::function<void(const AccountInfo&)> onSuccess, BackendErrorHandler onError) = 0;
    /// Sets or deletes the given keys, all or none. The updates sent within one frame are one save: they are
    /// stored together, or, where the wire form needs several requests, with the keys named by SetPaymentKeys in
    /// the last, so that a payment is never stored without what it bought.
    virtual void UpdateUserData(UserDataUpdate data, std::function<void()> onSuccess, BackendErrorHandler onError) = 0;
    /// The keys that pay for the others (the balances).
    void SetPaymentKeys(std::vector<std::string> keys) { paymentKeys_ = std::move(keys); }
    /// Asked at the start of every Update, and at Shutdown with `quitting` true, to send what it holds unsaved as
    /// updates from inside the call; they are then the first work of that Update or Shutdown.
    void SetSaveSource(std::function<void(bool quitting)> source) { saveSource_ = std::move(source); }

    /// The title (game) id this client speaks for.
    virtual const std::string& TitleId() const = 0;

    /// Once per frame: does the work of the requests sent so far.
    virtual void Update() = 0;
    /// At quit: applies or sends what is still pending, waiting at most `drain`. Answers still arrive on
    /// MainQueue, which the caller may run once more.
    virtual void Shutdown(std::chrono::milliseconds drain) = 0;

    /// The name of every request sent, in order ("LoginWithAndroidDeviceID", "GetUserData", ...).
    const std::vector<std::string>& RequestLog() const { return requestLog_; }

protected:
    void NoteRequest(std::string name) { requestLog_.push_back(std::move(name)); }
    const std::vector<std::string>& PaymentKeys() const { return paymentKeys_; }
    void AskForSave(bool quitting) {
        if (saveSource_) saveSource_(quitting);
    }

private:
    std::vector<std::string> requestLog_;
    std::vector<std::string> paymentKeys_;
    std::function<void(bool)> saveSource_;
};

/// The device id as it may appear in a log line: its first four characters and its length.
std::string MaskDeviceId(const std::string& deviceId);

}  // namespace platform::services
