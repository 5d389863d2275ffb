#pragma once
// A loopback HTTP server for tests: answers GET and POST requests with whatever the test's handler says.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

namespace platform::services::testing {

class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", handler);
        server_.Post(".*", std::move(handler));
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace platform::services::testing
