/*
 * Answers the client requests of the hosted backend over loopback HTTP and keeps accounts, tickets
 * and the requests seen in memory. A login finds or creates the account for a device and issues a
 * ticket, and the later requests follow that ticket back to the device and its account. The HTTP
 * handler runs on the server's threads while tests call the other methods, so the shared state is
 * reached under one mutex. Nothing is written to disk, so the accounts last as long as the object.
 */
#include "FakeBackendServer.h"

#include <thread>

#include <httplib.h>

#include "MiniJson.h"
#include "platform/core/DateTime.h"

namespace platform::services::testing {
namespace {

// `data` is pasted in unquoted, so it must already be complete JSON text.
std::string Ok(const std::string& data) {
    return "{\"code\":200,\"status\":\"OK\",\"data\":" + data + "}";
}

// `code` goes only into the body. The caller sets the HTTP status separately and has to pass the
// same number to both.
std::string Fail(int code, const std::string& error, int errorCode, const std::string& message) {
    return "{\"code\":" + std::to_string(code) + ",\"status\":\"BadRequest\",\"error\":" + Quote(error) +
           ",\"errorCode\":" + std::to_string(errorCode) + ",\"errorMessage\":" + Quote(message) + "}";
}

}  // namespace

FakeBackendServer::FakeBackendServer(std::string titleId)
    : titleId_(std::move(titleId)), server_(std::make_unique<httplib::Server>()) {
    server_->Post(R"(/Client/(\w+))",
                  [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    server_->set_keep_alive_max_count(1);  // no idle connection keeps stop() waiting
    // The port is bound before the thread starts, so Url() is valid once the constructor returns.
    // The wait below also makes sure that the server is running before a first request or a stop()
    // can reach it.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = new std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// stop() makes the listening call return, which lets join() finish. Deleting a thread that was not
// joined would end the program.
FakeBackendServer::~FakeBackendServer() {
    server_->stop();
    thread_->join();
    delete thread_;
}

std::string FakeBackendServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<FakeBackendServer::Seen> FakeBackendServer::Requests() {
    std::lock_guard lock(mutex_);
    return seen_;
}

void FakeBackendServer::Put(const std::string& deviceId, const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    Account& account = accounts_[deviceId];
    if (account.playerId.empty()) {
        // The id comes from a counter shared with the tickets: from 0, the first account becomes
        // P1001. Both times are filled in, so a later login reports a returning player with a last
        // login.
        account.playerId = "P" + std::to_string(1000 + ++counter_);
        account.created = account.lastLogin = DateTime::UtcNow().ToIsoUtc();
    }
    account.data[key] = value;
}

std::map<std::string, std::string> FakeBackendServer::Data(const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    // find is used instead of indexing, so asking about an unknown device does not create an
    // account for it.
    auto it = accounts_.find(deviceId);
    return it == accounts_.end() ? std::map<std::string, std::string>{} : it->second.data;
}

void FakeBackendServer::Override(std::function<bool(const httplib::Request&, httplib::Response&)> hook) {
    std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
}

void FakeBackendServer::Handle(const httplib::Request& req, httplib::Response& res) {
    std::function<bool(const httplib::Request&, httplib::Response&)> hook;
    {
        std::lock_guard lock(mutex_);
        seen_.push_back({req.path, req.get_header_value("X-Authorization"), req.body});
        // The hook is copied and then called without the lock, so it may itself call Requests, Put
        // or Data, which take the same mutex.
        hook = hook_;
    }
    // A hook that returns true has written the answer itself. After false the normal handling goes
    // on, and the request is already recorded in both cases.
    if (hook && hook(req, res)) return;
    std::lock_guard lock(mutex_);
    std::string name = req.matches[1];
    auto reply = [&](int status, const std::string& body) {
        res.status = status, res.set_content(body, "application/json");
    };
    JsonValue body;
    try {
        body = ParseJson(req.body);
    } catch (const std::exception&) {
        // The body is parsed before the name is looked at, so broken JSON gives 400 even for an
        // unknown request.
        return reply(400, Fail(400, "InvalidParams", 1000, "the body is not JSON"));
    }
    std::string now = DateTime::UtcNow().ToIsoUtc();
    if (name == "LoginWithAndroidDeviceID") {
        const JsonValue* title = body.Find("TitleId");
        const JsonValue* device = body.Find("AndroidDeviceId");
        const JsonValue* create = body.Find("CreateAccount");
        if (!title || title->text != titleId_) return reply(400, Fail(400, "InvalidTitleId", 1004, "wrong title"));
        if (!device || device->text.empty()) return reply(400, Fail(400, "InvalidParams", 1000, "no device"));
        auto it = accounts_.find(device->text);
        bool created = false;
        std::string last;
        if (it == accounts_.end()) {
            // A missing CreateAccount counts as false, so an account is made only when the client
            // asks for it.
            if (!create || !create->boolean) return reply(400, Fail(400, "AccountNotFound", 1001, "User not found"));
            Account a;
            a.playerId = "P" + std::to_string(1000 + ++counter_);
            a.created = now;
            it = accounts_.emplace(device->text, a).first;
            created = true;
        } else {
            // The old time must be read before it is overwritten below. It stays empty for a new
            // account, and LastLoginTime is then left out of the answer.
            last = it->second.lastLogin;
        }
        it->second.lastLogin = now;
        // With the counter at 0, a first login takes 1 for the player (P1001) and 2 for the ticket
        // (ticket-2-secret). A new login adds a ticket and leaves the earlier ones valid.
        std::string ticket = "ticket-" + std::to_string(++counter_) + "-secret";
        tickets_[ticket] = device->text;
        std::string data = "{\"PlayFabId\":" + Quote(it->second.playerId) + ",\"SessionTicket\":" + Quote(ticket) +
                           ",\"NewlyCreated\":" + (created ? "true" : "false");
        if (!last.empty()) data += ",\"LastLoginTime\":" + Quote(last);
        return reply(200, Ok(data + "}"));
    }
    // Login has returned by now, so everything below needs a ticket. An unknown request name
    // without one gets 401, and 404 only with one.
    auto who = tickets_.find(req.get_header_value("X-Authorization"));
    if (who == tickets_.end())
        return reply(401, Fail(401, "NotAuthenticated", 1074, "This API method requires a valid session ticket"));
    Account& account = accounts_[who->second];
    if (name == "GetUserData") {
        std::string data = "{\"DataVersion\":1,\"Data\":{";
        bool first = true;
        for (const auto& [k, v] : account.data) {
            data += (first ? "" : ",") + Quote(k) + ":{\"Value\":" + Quote(v) + ",\"Permission\":\"Private\"}";
            first = false;
        }
        return reply(200, Ok(data + "}}"));
    }
    if (name == "GetAccountInfo")
        return reply(200, Ok("{\"AccountInfo\":{\"PlayFabId\":" + Quote(account.playerId) +
                             ",\"TitleInfo\":{\"FirstLogin\":" + Quote(account.created) + "}}}"));
    if (name == "UpdateUserData") {
        const JsonValue* data = body.Find("Data");
        if (!data || data->kind != JsonValue::Kind::Object)
            return reply(400, Fail(400, "InvalidParams", 1000, "Data is required"));
        // The size is checked before the loop touches the account, so an update with 11 keys is
        // refused whole and changes nothing.
        if (data->members.size() > 10)
            return reply(400, Fail(400, "InvalidParams", 1000, "Data holds more than 10 keys"));
        for (const auto& [k, v] : data->members) {
            // Null removes the key, and removing an absent key does nothing. Keys that are not
            // mentioned keep their values, so this is a merge and not a replacement.
            if (v.kind == JsonValue::Kind::Null) {
                account.data.erase(k);
            } else {
                account.data[k] = v.text;
            }
        }
        return reply(200, Ok("{\"DataVersion\":2}"));
    }
    reply(404, Fail(404, "APINotFound", 1133, "no such request"));
}

}  // namespace platform::services::testing
