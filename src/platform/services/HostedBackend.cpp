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

BackendError Malformed(const std::string& request, const std::string& what) {
    return Error(0, "InvalidResponse", 0, "The backend's answer to " + request + ": " + what + ".");
}

const char* KindName(json::value_t kind) {
    switch (kind) {
        case json::value_t::object: return "an object";
        case json::value_t::string: return "a text";
        case json::value_t::boolean: return "true or false";
        default: return "a whole number";
    }
}

bool IsKind(const json& value, json::value_t kind) {
    if (kind == json::value_t::number_integer) return value.is_number_integer();
    return value.type() == kind;
}

// A member of an answer read field by field: none when it is absent or null; a BackendError naming the request
// and the field when it is of another kind.
const json* Member(const json& object, const char* name, json::value_t kind, const std::string& request) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!IsKind(*it, kind)) throw Malformed(request, std::string("its ") + name + " is not " + KindName(kind));
    return &*it;
}

const json& Required(const json& object, const char* name, json::value_t kind, const std::string& request) {
    const json* value = Member(object, name, kind, request);
    if (!value) throw Malformed(request, std::string("it has no ") + name);
    return *value;
}

std::string Text(const json& object, const char* name, const std::string& request) {
    const json* value = Member(object, name, json::value_t::string, request);
    return value ? value->get<std::string>() : std::string();
}

std::optional<DateTime> ReadTime(const json& data, const char* name, const std::string& request) {
    const json* value = Member(data, name, json::value_t::string, request);
    if (!value) return std::nullopt;
    auto time = DateTime::ParseIso(value->get<std::string>(), DateKind::Utc);
    if (!time) throw Malformed(request, std::string("its ") + name + " is not a time");
    return time->ToUniversalTime();
}

// The `data` text of an answer in the service's envelope; a BackendError for a refusal or for an envelope field of
// the wrong kind.
std::string Data(const std::string& request, int status, const json& reply) {
    const json* code = Member(reply, "code", json::value_t::number_integer, request);
    const std::string name = Text(reply, "error", request);
    const std::string message = Text(reply, "errorMessage", request);
    const json* errorCode = Member(reply, "errorCode", json::value_t::number_integer, request);
    const json* data = Member(reply, "data", json::value_t::object, request);
    const int answered = code ? code->get<int>() : status;
    if (answered != 200 || reply.contains("error") || !data)
        throw Error(answered, name.empty() ? "InvalidResponse" : name, errorCode ? errorCode->get<int>() : 0,
                    message.empty() ? "The backend refused " + request + " without saying why." : message);
    return data->dump();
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
    p.accept = [this, onSuccess = std::move(onSuccess),
                name = p.name](const std::string& text) -> std::function<void()> {
        const json data = json::parse(text);
        LoginResult r;
        r.playFabId = Required(data, "PlayFabId", json::value_t::string, name).get<std::string>();
        const json* created = Member(data, "NewlyCreated", json::value_t::boolean, name);
        r.newlyCreated = created && created->get<bool>();
        r.lastLoginTime = ReadTime(data, "LastLoginTime", name);
        std::string ticket = Required(data, "SessionTicket", json::value_t::string, name).get<std::string>();
        if (ticket.empty() || r.playFabId.empty()) throw Malformed(name, "it gives no session");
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
    p.accept = [onSuccess = std::move(onSuccess), name = p.name](const std::string& text) -> std::function<void()> {
        const json data = json::parse(text);
        UserData out;
        if (const json* records = Member(data, "Data", json::value_t::object, name)) {
            for (const auto& [key, record] : records->items()) {
                auto value = record.is_object() ? record.find("Value") : record.end();
                if (!record.is_object() || value == record.end() || !value->is_string())
                    throw Malformed(name, "its Data." + key + ".Value is not a text");
                out[key] = value->get<std::string>();
            }
        }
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
    p.accept = [onSuccess = std::move(onSuccess), name = p.name](const std::string& text) -> std::function<void()> {
        const json data = json::parse(text);
        AccountInfo info;
        const json& account = Required(data, "AccountInfo", json::value_t::object, name);
        const json& title = Required(account, "TitleInfo", json::value_t::object, name);
        info.firstLogin = ReadTime(title, "FirstLogin", name);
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
    AskForSave(false);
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
            try {
                answer = p.accept(Data(p.name, status, reply));
            } catch (const BackendError& e) {
                error = e;
            } catch (const std::exception& e) {
                error = Error(status, "InvalidResponse", 0,
                              "The backend's answer to " + p.name + " cannot be read: " + e.what() + ".");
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
    AskForSave(true);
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
