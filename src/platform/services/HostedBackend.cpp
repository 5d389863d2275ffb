#include "platform/services/HostedBackend.h"

#include <algorithm>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/json/Depth.h"
#include "platform/services/Failures.h"
#include "platform/services/Http.h"

namespace platform::services {
namespace {

using nlohmann::json;
constexpr const char* kWhere = "player-data backend";

BackendError Error(int code, std::string error, int errorCode, std::string message) {
    return BackendError{code, std::move(error), errorCode, std::move(message)};
}

std::optional<DateTime> ReadTime(const json& data, const char* name) {
    auto it = data.find(name);
    if (it == data.end() || it->is_null()) return std::nullopt;
    if (!it->is_string())
        throw Error(0, "InvalidResponse", 0, std::string("the backend sent a ") + name + " that is not a time");
    auto time = DateTime::ParseIso(it->get<std::string>(), DateKind::Utc);
    if (!time) throw Error(0, "InvalidResponse", 0, std::string("the backend sent a ") + name + " that is not a time");
    return time->ToUniversalTime();
}

}  // namespace

HostedBackend::HostedBackend(Options options) : options_(std::move(options)), alive_(std::make_shared<bool>(true)) {
    if (options_.baseUrl.empty()) options_.baseUrl = "https://" + options_.titleId + ".playfabapi.com";
    while (!options_.baseUrl.empty() && options_.baseUrl.back() == '/') options_.baseUrl.pop_back();
    const std::string& url = options_.baseUrl;
    bool https = url.rfind("https://", 0) == 0;
    if (!Http::IsWebAddress(url) || (!https && !Http::IsLoopback(url))) {
        problem_ = "The backend address " + url + " is refused: it must be https (plain http only on this machine).";
        Log::Error(problem_);
    } else if (options_.titleId.empty()) {
        problem_ = "The hosted backend needs a title id: pass --backend-title.";
        Log::Error(problem_);
    }
}

HostedBackend::~HostedBackend() {
    *alive_ = false;
    if (inFlight_) Http::Cancel(transfer_);
}

void HostedBackend::Enqueue(Pending p) {
    QueueSave();  // the frame's updates so far go first, keeping the order sent
    NoteRequest(p.name);
    queue_.push_back(std::move(p));
}

void HostedBackend::QueueSave() {
    if (!save_) return;
    std::shared_ptr<Save> save = std::move(save_);
    save_.reset();
    const auto& payment = PaymentKeys();
    auto isPayment = [&](const std::string& key) {
        return std::find(payment.begin(), payment.end(), key) != payment.end();
    };
    std::vector<std::pair<std::string, std::optional<std::string>>> keys;
    for (const auto& entry : save->data)
        if (!isPayment(entry.first)) keys.push_back(entry);
    for (const auto& entry : save->data)
        if (isPayment(entry.first)) keys.push_back(entry);
    // Full requests at the end, so that the payment keys share the last one.
    std::size_t end = keys.size() % kMaxKeysPerRequest;
    if (end == 0) end = kMaxKeysPerRequest;
    for (std::size_t begin = 0; begin < keys.size(); begin = end, end += kMaxKeysPerRequest) {
        const bool last = end >= keys.size();
        Pending p;
        p.name = "UpdateUserData";
        p.failure = Service::Write;
        p.save = save;
        p.body = [data = UserDataUpdate(keys.begin() + begin, keys.begin() + std::min(end, keys.size()))] {
            json values = json::object();
            for (const auto& [key, value] : data) values[key] = value ? json(*value) : json(nullptr);
            return json{{"Data", values}}.dump();
        };
        p.accept = [save, last](const std::string&) -> std::function<void()> {
            return [save, last] {
                if (!last) return;
                for (const auto& done : save->onSuccess)
                    if (done) done();
            };
        };
        p.onError = [save](const BackendError& e) {
            for (const auto& handler : save->onError)
                if (handler) handler(e);
        };
        NoteRequest(p.name);
        queue_.push_back(std::move(p));
    }
}

void HostedBackend::LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount,
                                             std::function<void(const LoginResult&)> onSuccess,
                                             BackendErrorHandler onError) {
    Log::Info("Logging in to backend title " + options_.titleId + " with device " + MaskDeviceId(deviceId));
    Pending p;
    p.name = "LoginWithAndroidDeviceID";
    p.failure = Service::Login;
    p.needsLogin = false;
    p.body = [this, deviceId, createAccount] {
        return json{{"TitleId", options_.titleId}, {"AndroidDeviceId", deviceId}, {"CreateAccount", createAccount}}
            .dump();
    };
    p.accept = [this, onSuccess = std::move(onSuccess)](const std::string& text) -> std::function<void()> {
        json data = json::parse(text);
        LoginResult r;
        r.playFabId = data.at("PlayFabId").get<std::string>();
        r.newlyCreated = data.value("NewlyCreated", false);
        r.lastLoginTime = ReadTime(data, "LastLoginTime");
        std::string ticket = data.at("SessionTicket").get<std::string>();
        if (ticket.empty() || r.playFabId.empty()) throw Error(0, "InvalidResponse", 0, "the login gave no session");
        ticket_ = std::move(ticket);
        return [onSuccess, r] {
            if (onSuccess) onSuccess(r);
        };
    };
    p.onError = std::move(onError);
    Enqueue(std::move(p));
}

void HostedBackend::GetUserData(std::function<void(const UserData&)> onSuccess, BackendErrorHandler onError) {
    Pending p;
    p.name = "GetUserData";
    p.failure = Service::Read;
    p.body = [] { return std::string("{}"); };
    p.accept = [onSuccess = std::move(onSuccess)](const std::string& text) -> std::function<void()> {
        json data = json::parse(text);
        UserData out;
        if (auto it = data.find("Data"); it != data.end() && !it->is_null())
            for (const auto& [key, record] : it->items()) out[key] = record.at("Value").get<std::string>();
        return [onSuccess, out = std::move(out)] {
            if (onSuccess) onSuccess(out);
        };
    };
    p.onError = std::move(onError);
    Enqueue(std::move(p));
}

void HostedBackend::GetAccountInfo(std::function<void(const AccountInfo&)> onSuccess, BackendErrorHandler onError) {
    Pending p;
    p.name = "GetAccountInfo";
    p.failure = Service::Read;
    p.body = [] { return std::string("{}"); };
    p.accept = [onSuccess = std::move(onSuccess)](const std::string& text) -> std::function<void()> {
        json data = json::parse(text);
        AccountInfo info;
        const json& title = data.at("AccountInfo").at("TitleInfo");
        info.firstLogin = ReadTime(title, "FirstLogin");
        return [onSuccess, info] {
            if (onSuccess) onSuccess(info);
        };
    };
    p.onError = std::move(onError);
    Enqueue(std::move(p));
}

void HostedBackend::UpdateUserData(UserDataUpdate data, std::function<void()> onSuccess, BackendErrorHandler onError) {
    if (!save_) save_ = std::make_shared<Save>();
    for (auto& [key, value] : data) save_->data[key] = std::move(value);
    save_->onSuccess.push_back(std::move(onSuccess));
    save_->onError.push_back(std::move(onError));
}

void HostedBackend::Update() {
    QueueSave();
    while (!inFlight_ && !queue_.empty()) SendNext();
}

void HostedBackend::Refuse(Pending& p, const BackendError& error) {
    // A save answers once: its first failure speaks for all of its requests.
    if (p.save && std::exchange(p.save->failed, true)) return;
    MainQueue::Post(
        [handler = std::move(p.onError), error] {
            if (handler) handler(error);
        },
        kWhere);
}

void HostedBackend::SendNext() {
    Pending& p = queue_.front();
    auto refuse = [&](BackendError e) {
        Refuse(p, e);
        queue_.pop_front();
    };
    if (p.save && p.save->failed) return queue_.pop_front();
    if (!problem_.empty()) return refuse(Error(0, "ServiceUnavailable", 1123, problem_));
    if (Failures::Fails(p.failure))
        return refuse(Error(0, "ConnectionError", 2, p.name + " failed: the service is switched to fail"));
    if (p.needsLogin && ticket_.empty())
        return refuse(Error(401, "NotAuthenticated", 1074, "This request needs a logged-in player."));

    HttpRequest request;
    request.method = "POST";
    request.url = options_.baseUrl + "/Client/" + p.name;
    request.headers = {"Content-Type: application/json", "Accept: application/json"};
    if (p.needsLogin) request.headers.push_back("X-Authorization: " + ticket_);
    request.body = p.body();
    request.timeout = options_.requestTimeout;
    request.maxBytes = 4u << 20;
    inFlight_ = true;
    std::weak_ptr<bool> alive = alive_;
    transfer_ = Http::Start(std::move(request), [this, alive](HttpResponse response) {
        if (alive.expired()) return;
        inFlight_ = false;
        Pending done = std::move(queue_.front());
        queue_.pop_front();
        Finish(done, response.status, response.body, response.error);
        Update();
    });
}

void HostedBackend::Finish(Pending& p, int status, const std::string& body, const std::string& transportError) {
    std::function<void()> answer;
    std::optional<BackendError> error;
    if (!transportError.empty()) {
        error = Error(status, "ConnectionError", 2, "The backend could not be reached: " + transportError + ".");
    } else {
        json reply = platform::json::NestedTooDeep(body) ? json() : json::parse(body, nullptr, false);
        if (!reply.is_object()) {
            error = Error(status, "InvalidResponse", 0,
                          "The backend answered " + p.name + " with something that is not JSON (HTTP " +
                              std::to_string(status) + ").");
        } else {
            int code = reply.value("code", status);
            if (code != 200 || reply.contains("error") || !reply.contains("data")) {
                auto text = [&](const char* name) {
                    auto it = reply.find(name);
                    return it != reply.end() && it->is_string() ? it->get<std::string>() : std::string();
                };
                auto number = [&](const char* name) {
                    auto it = reply.find(name);
                    return it != reply.end() && it->is_number_integer() ? it->get<int>() : 0;
                };
                std::string name = text("error");
                std::string message = text("errorMessage");
                error = Error(code, name.empty() ? "InvalidResponse" : name, number("errorCode"),
                              message.empty() ? "The backend refused " + p.name + " without saying why." : message);
            } else {
                try {
                    answer = p.accept(reply.at("data").dump());
                } catch (const BackendError& e) {
                    error = e;
                } catch (const std::exception&) {
                    error = Error(status, "InvalidResponse", 0,
                                  "The backend's answer to " + p.name + " does not have the expected fields.");
                }
            }
        }
    }
    if (error) {
        Refuse(p, *error);
    } else {
        MainQueue::Post(std::move(answer), kWhere);
    }
}

void HostedBackend::Shutdown(std::chrono::milliseconds drain) {
    auto until = std::chrono::steady_clock::now() + drain;
    QueueSave();
    while ((inFlight_ || !queue_.empty()) && std::chrono::steady_clock::now() < until) {
        Update();
        Http::Poll();
        if (inFlight_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (inFlight_ || !queue_.empty())
        Log::Warning("Quit with " + std::to_string(queue_.size()) + " backend requests not sent.");
}

}  // namespace platform::services
