// The fight plays the same at any frame rate the game meets: the fighting arena, played by the driver at 60, 15
// and 10 frames a second from the same moment of game time, leaves the hero with the same health, whether he
// stands and takes every warned attack or holds the attack down against the enemies that close in. A device that
// shows fewer pictures a second must not swing slower, nor be struck more often, than a fast one.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "drive/DriveFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRates[] = {60, 15, 10};

struct Fight {
    const char* name;
    const char* play;  // what the hero does once the fight has begun
};

constexpr Fight kFights[] = {
    {"the hero stands", "wait 12"},
    {"the hero holds the attack", "key J 20"},
};

/// The script of one fight at `rate` frames a second. A start plays two frames, which last longer at a lower rate,
/// so the wait after it makes up the difference: the hero begins at 3.2 s of game time at every rate.
std::string Script(const Fight& fight, int rate) {
    const int frames = 32 * rate / 10 - 2;
    return "start CombatArena\nwait " + std::to_string(double(frames) / rate) + "\n" + fight.play + "\nscreen\n";
}

/// The hero's health in the report of the last `screen` ("57 / 100" on the health bar), or -1.
int Health(const std::string& report) {
    const std::size_t bar = report.rfind("HealthBar/HealthText");
    if (bar == std::string::npos) return -1;
    const std::size_t quote = report.rfind('"', report.rfind('"', bar) - 1);
    return quote == std::string::npos ? -1 : std::atoi(report.c_str() + quote + 1);
}

struct Played {
    bool played = false;
    int health = -1;
    std::string report;
};

/// Plays every fight at every rate, all at once, each in a driver of its own.
std::vector<Played> PlayAll(const fs::path& dir) {
    std::vector<std::string> commands;
    for (const Fight& fight : kFights) {
        for (int rate : kRates) {
            const fs::path file = dir / ("fight-" + std::to_string(commands.size()) + ".play");
            std::ofstream(file) << Script(fight, rate);
            commands.push_back("'" BRINDLECOVE_DRIVE "' --frame-rate " + std::to_string(rate) + " '" + file.string() +
                               "'");
        }
    }
    std::vector<Played> runs;
    for (drive::test::Drove& drove : drive::test::DriveAll(commands))
        runs.push_back({drove.passed, Health(drove.report), std::move(drove.report)});
    return runs;
}

TEST(FightPace, TheHeroEndsAFightWithTheSameHealthAtEveryFrameRate) {
    const fs::path dir = fs::temp_directory_path() / ("fight-pace-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::vector<Played> runs = PlayAll(dir);
    fs::remove_all(dir);
    const std::size_t rates = std::size(kRates);
    for (std::size_t f = 0; f < std::size(kFights); ++f) {
        const Played& fast = runs[f * rates];
        ASSERT_TRUE(fast.played && fast.health >= 0) << kFights[f].name << ":\n" << fast.report;
        ASSERT_LT(fast.health, 100) << kFights[f].name << ": the enemies never struck";
        for (std::size_t r = 1; r < rates; ++r) {
            const Played& slow = runs[f * rates + r];
            ASSERT_TRUE(slow.played && slow.health >= 0) << kFights[f].name << ":\n" << slow.report;
            std::printf("%s: %d health left at %d frames a second, %d at %d\n", kFights[f].name, fast.health, kRates[0],
                        slow.health, kRates[r]);
            EXPECT_NEAR(slow.health, fast.health, 5) << kFights[f].name << " at " << kRates[r] << " frames a second";
        }
    }
}

}  // namespace
