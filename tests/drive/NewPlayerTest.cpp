// The story's first levels as a new player meets them: the starting hero in the starter kit, fought by the bot
// playing as a new player does (to the nearest foe, swinging, nothing else), over five seeds. The first level is
// won nearly always and the third is lost at times, so the levels rise from something a beginner finishes to
// something that asks for better gear.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "drive/DriveFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeeds[] = {1, 2, 3, 4, 5};

/// The story level `level` from the story page, as a player who has just finished the first-run tutorial finds
/// it: every guide done, the story at that level, no advert to revive with (a fall ends the run), the level's
/// biome downloaded when it needs one, then one run to its end screen, whose texts the last step prints.
std::string LevelRun(int level) {
    std::string script = "include " BRINDLECOVE_PLAY_DIR
                         "/tutorial_done.inc\n"
                         "store HasCompletedTutorial True\nstore HasSeenDiscordScreen True\n"
                         "store LoginRewardClaimedTime 3/7/2031 9:00:00 AM\n"
                         "store UserLevel {\"LevelUprewardsList\":[{\"level\":1,\"claimed\":true}]}\n"
                         "store CampaignStage " +
                         std::to_string(level) +
                         "\nfail advert on\nstart\nuntil not shown LoadingScreen within 3\nwait 1\n"
                         "tap ShortGameModeBtn\nwait 0.5\ntap BattleButton\n";
    if (level > 1)
        script +=
            "until shown DownloadPrompt/Prompt within 3\nwait 1\ntap YesButton\n"
            "until text \"Done! Play On\" within 150\nuntil not shown DownloadPopup within 20\ntap BattleButton\n";
    script +=
        "until log \"Completed poolcreation\" within 20\nuntil shown PlaystyleScreen within 2\n"
        "tap AbilityCard\ntap Confirm\nexpect text \"100/100\"\n"
        "autoplay novice until shown EndOfGameScreen within 900\nwait 1\nscreen\n";
    return script;
}

struct Outcome {
    bool played = false;  // the script ran to its end
    bool won = false;
    std::string arenas;  // "3/4", as the end screen counts them
    std::string report;
};

/// The "3/4" of the end screen's " 3/4 Arenas on Level 1" in a report; empty when it has none.
std::string ArenasReached(const std::string& report) {
    const std::size_t line = report.find(" Arenas on Level");
    if (line == std::string::npos) return {};
    std::size_t start = line;
    while (start > 0 && (std::isdigit(static_cast<unsigned char>(report[start - 1])) || report[start - 1] == '/'))
        --start;
    return report.substr(start, line - start);
}

/// Plays the level once for each seed, all at once, each in a driver of its own.
std::vector<Outcome> Play(int level) {
    const fs::path dir = fs::temp_directory_path() / ("new-player-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / ("level" + std::to_string(level) + ".play");
    std::ofstream(file) << LevelRun(level);
    std::vector<std::string> commands;
    for (int seed : kSeeds)
        commands.push_back("cd '" + dir.string() + "' && '" BRINDLECOVE_DRIVE "' --seed " + std::to_string(seed) +
                           " '" + file.string() + "'");
    std::vector<Outcome> runs;
    for (drive::test::Drove& drove : drive::test::DriveAll(commands)) {
        const bool won = drove.report.find("Victory!") != std::string::npos;
        runs.push_back({drove.passed, won, ArenasReached(drove.report), std::move(drove.report)});
    }
    fs::remove_all(dir);
    return runs;
}

/// Plays the level over the five seeds; the number of wins.
int Wins(int level) {
    const std::vector<Outcome> runs = Play(level);
    int wins = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Outcome& run = runs[i];
        const int seed = kSeeds[i];
        EXPECT_TRUE(run.played) << "level " << level << ", seed " << seed << ":\n" << run.report;
        EXPECT_FALSE(run.arenas.empty()) << "level " << level << ", seed " << seed << ": no end screen\n" << run.report;
        std::printf("level %d, seed %d: %s, %s arenas\n", level, seed, run.won ? "won" : "lost", run.arenas.c_str());
        wins += run.won ? 1 : 0;
    }
    return wins;
}

TEST(NewPlayer, WinsTheFirstLevelWithTheStarterKitNearlyAlways) {
    EXPECT_GE(Wins(1), 4) << "of 5";
}

TEST(NewPlayer, LosesTheThirdLevelWithTheStarterKitAtTimes) {
    EXPECT_LT(Wins(3), 5) << "of 5";
}

}  // namespace
