#pragma once
// The hosted player-data backend: the four requests over HTTPS, JSON in both directions. The login sends the
// title id and gets a session ticket, which every later request carries in the header X-Authorization. No request
// follows a redirect away from the configured address's origin, so the device id, the ticket and the profile go
// nowhere else.
//
// Requests go out one at a time, in the order sent, and never block a frame; Shutdown keeps sending what is
// left for a few seconds. The updates of one frame are merged into one save and sent as the fewest requests the
// wire form allows (10 keys each), the payment keys in the last; once one of them fails, the rest of that save is
// not sent and the save answers that failure, so the stored profile never holds a payment without its goods. The
// session ticket is never logged and the device id only masked. The address must be https; plain http is accepted only
// for this machine (a loopback test server).

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/Failures.h"
#include "platform/services/PlayerDataBackend.h"

namespace platform::services {

class HostedBackend final : public PlayerDataBackend {
public:
    struct Options {
        std::string titleId;
        std::string baseUrl;  // empty: https://<titleId>.playfabapi.com
        std::chrono::milliseconds requestTimeout{20000};
    };

    /// The most keys one UpdateUserData request may carry.
    static constexpr std::size_t kMaxKeysPerRequest = 10;

    explicit HostedBackend(Options options);
    ~HostedBackend() override;

    /// Why requests cannot go out (a refused address); empty when they can.
    const std::string& Problem() const { return problem_; }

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
    // The updates of one frame, sent as one save.
    struct Save {
        UserDataUpdate data;
        std::vector<std::function<void()>> onSuccess;
        std::vector<BackendErrorHandler> onError;
        bool failed = false;  // one of its requests failed: the rest are not sent
    };

    // One request: `body` builds the JSON text when it is sent; `accept` reads the answer's `data` object (as
    // text) field by field and returns the callback to post, or throws a BackendError naming the field it could
    // not read.
    struct Pending {
        std::string name;
        Service failure;
        bool needsLogin = true;
        std::function<std::string()> body;
        std::function<std::function<void()>(const std::string& data)> accept;
        BackendErrorHandler onError;
        std::shared_ptr<Save> save;  // the save an update request is part of
    };

    void Enqueue(Pending p);
    void QueueSave();
    void Refuse(Pending& p, const BackendError& error);
    void SendNext();
    // Every answer, however malformed, ends its request with one callback: its success or its error.
    void Finish(Pending& p, int status, const std::string& body, const std::string& transportError);

    Options options_;
    std::string problem_;
    std::deque<Pending> queue_;
    std::shared_ptr<Save> save_;  // this frame's updates, not yet queued
    bool inFlight_ = false;
    int transfer_ = 0;
    std::string ticket_;  // the session ticket; never logged
    std::shared_ptr<bool> alive_;
};

}  // namespace platform::services
