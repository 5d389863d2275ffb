#pragma once
// A loopback HTTP server that answers the four backend requests the way the hosted service documents them,
// keeping accounts and values in memory. Tests can look at what arrived and make it answer badly.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace platform::services::testing {

class FakeBackendServer {
public:
    struct Seen {
        std::string path, authorization, body;
    };

    explicit FakeBackendServer(std::string titleId = "B1C0");
    ~FakeBackendServer();

    std::string Url() const;
    std::vector<Seen> Requests();
    /// Puts a value into the account of `deviceId`, making the account (as seen before).
    void Put(const std::string& deviceId, const std::string& key, const std::string& value);
    /// What the account of `deviceId` holds now.
    std::map<std::string, std::string> Data(const std::string& deviceId);
    /// When set and it returns true, it has answered the request itself.
    void Override(std::function<bool(const httplib::Request&, httplib::Response&)> hook);

private:
    struct Account {
        std::string playerId;
        std::string created, lastLogin;
        std::map<std::string, std::string> data;
    };
    void Handle(const httplib::Request& req, httplib::Response& res);

    std::string titleId_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread* thread_ = nullptr;
    std::mutex mutex_;
    std::map<std::string, Account> accounts_;     // by device id
    std::map<std::string, std::string> tickets_;  // ticket to device id
    std::vector<Seen> seen_;
    std::function<bool(const httplib::Request&, httplib::Response&)> hook_;
    int counter_ = 0;
};

}  // namespace platform::services::testing
