// The game killed at random moments while it buys coin packs with gems, on both backends, with saves failing
// now and then: after every kill the stored profile holds no payment without what it bought.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/GameHost.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/FakeBackendServer.h"

namespace {

namespace fs = std::filesystem;
namespace services = platform::services;

constexpr int kCoins = 1500, kGems = 100000;  // the stored balances before the first purchase
constexpr int kPackCoins = 1000, kPackGems = 50;

int Rounds() {
    const char* text = std::getenv("BRINDLECOVE_LONG");
    return 20 * std::max(1, text && *text ? std::atoi(text) : 1);
}

/// The purchases of one run: open the shop and buy the coin pack again and again, the saves failing for a while
/// in between (each failing spell and its end are told on screen, and acknowledged).
std::string Purchases(std::mt19937& rng) {
    std::string s =
        "start\nuntil not shown LoadingScreen within 3\nwait 2\ntap ShopButton\nuntil shown ShopList within 2\n"
        "drag ShopList 0 700\nwait 1\n";
    for (int i = 0; i < 8; ++i) {
        const bool failing = rng() % 3 == 0;
        if (failing) s += "fail write on\n";
        s += "tap Coins/Tile[1]\ntap ConfirmBox/Window/Footer/Confirm\nuntil not shown ProcessingBox within 2\n"
             "until shown CurrencyScreen within 1\nuntil not shown CurrencyScreen within 6\n";
        if (failing) s += "until shown ErrorScreen within 2\ntap OkButton\nfail write off\n";
        s += "wait 0.5\n";
        if (failing) s += "until shown ErrorScreen within 4\ntap OkButton\n";
    }
    return s;
}

struct Balances {
    int coins = kCoins, gems = kGems, logged = 0;
};

Balances Read(const std::map<std::string, std::string>& held) {
    Balances b;
    if (auto it = held.find("Coins"); it != held.end()) b.coins = std::stoi(it->second);
    if (auto it = held.find("Gems"); it != held.end()) b.gems = std::stoi(it->second);
    if (auto it = held.find("StoreLog"); it != held.end())
        for (std::size_t at = 0; (at = it->second.find("\"1000coins\"", at)) != std::string::npos; ++at) ++b.logged;
    return b;
}

class KillLoop : public ::testing::TestWithParam<const char*> {
protected:
    bool Hosted() const { return std::string(GetParam()) == "Hosted"; }

    std::map<std::string, std::string> Held() {
        if (Hosted()) return server.Data(drive::GameHost::DeviceId());
        services::EmbeddedBackend backend({(data / "profile.db").string()});
        EXPECT_TRUE(backend.Healthy()) << backend.Problem();
        std::map<std::string, std::string> held;
        for (const char* key : {"Coins", "Gems", "StoreLog"})
            if (auto value = backend.Peek(drive::GameHost::DeviceId(), key)) held[key] = *value;
        return held;
    }

    /// Starts the driver on `script` and kills it after `delay`; true when it was killed before it ended.
    bool RunAndKill(const std::string& script, std::chrono::milliseconds delay) {
        const fs::path file = data.parent_path() / "round.play";
        std::ofstream(file) << script;
        std::vector<std::string> args = {BRINDLECOVE_DRIVE, "--data-dir", data.string()};
        if (Hosted()) args.insert(args.end(), {"--backend-title", "B1C0", "--backend-url", server.Url()});
        args.push_back(file.string());
        pid_t child = ::fork();
        if (child == 0) {
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        const auto until = std::chrono::steady_clock::now() + delay;
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(child, &status, WNOHANG) == child) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

    fs::path data = fs::temp_directory_path() / ("kill-loop-" + std::to_string(::getpid())) / "data";
    services::testing::FakeBackendServer server;

    ~KillLoop() override {
        std::error_code ec;
        fs::remove_all(data.parent_path(), ec);
    }
};

TEST_P(KillLoop, NoKillLeavesAPaymentStoredWithoutWhatItBought) {
    fs::create_directories(data);
    std::mt19937 rng(20261230);
    // The returning player of the play scripts, with gems to spend.
    std::vector<std::pair<std::string, std::string>> returning;
    std::ifstream in(BRINDLECOVE_PLAY_DIR "/returning.inc");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("store ", 0) != 0) continue;
        const auto space = line.find(' ', 6);
        returning.emplace_back(line.substr(6, space - 6), line.substr(space + 1));
    }
    returning.emplace_back("Gems", std::to_string(kGems));
    ASSERT_GT(returning.size(), 10u);
    if (Hosted()) {
        for (const auto& [key, value] : returning) server.Put(drive::GameHost::DeviceId(), key, value);
        // The loopback server refuses a save now and then.
        auto refusals = std::make_shared<std::mt19937>(7);
        server.Override([refusals](const httplib::Request& req, httplib::Response& res) {
            if (req.path != "/Client/UpdateUserData" || (*refusals)() % 6 != 0) return false;
            res.status = 503;
            res.set_content(R"({"code":503,"status":"ServiceUnavailable","error":"ServiceUnavailable",)"
                            R"("errorCode":1123,"errorMessage":"busy"})",
                            "application/json");
            return true;
        });
    } else {
        services::EmbeddedBackend backend({(data / "profile.db").string(), "embedded", "TESTPLAYER"});
        for (const auto& [key, value] : returning) ASSERT_TRUE(backend.Seed(drive::GameHost::DeviceId(), key, value));
    }
    int kills = 0, bought = 0;
    for (int round = 0; round < Rounds(); ++round) {
        const std::string script = Purchases(rng);
        const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(200, 2500)(rng));
        kills += RunAndKill(script, delay);
        const Balances b = Read(Held());
        const int paid = kGems - b.gems, got = b.coins - kCoins;
        ASSERT_EQ(paid % kPackGems, 0) << "round " << round;
        ASSERT_EQ(got % kPackCoins, 0) << "round " << round;
        // A save that takes several requests stores the payment last: goods may be stored ahead of it, never after.
        EXPECT_LE(paid / kPackGems, got / kPackCoins) << "round " << round << ": a payment without its coins";
        EXPECT_LE(paid / kPackGems, b.logged) << "round " << round << ": a payment without its log entry";
        if (!Hosted()) {
            EXPECT_EQ(paid / kPackGems, got / kPackCoins) << "round " << round;
        }
        bought = paid / kPackGems;
    }
    std::printf("%s: %d kills in %d rounds, %d packs bought and stored whole\n", GetParam(), kills, Rounds(), bought);
    EXPECT_GT(kills, 0) << "no run was killed before it ended";
    EXPECT_GT(bought, 0);
}

INSTANTIATE_TEST_SUITE_P(Both, KillLoop, ::testing::Values("Embedded", "Hosted"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
