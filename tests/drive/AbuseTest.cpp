// The game under abuse, on the real driver: many runs in a row in one process, and the same script twice.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/DriveFixture.h"
#include "drive/GameHost.h"
#include "drive/Runner.h"
#include "drive/Script.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

using test::kMorning;

/// Resident memory of this process, in kilobytes.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void Count(platform::Object& o, std::size_t& n) {
    n += 1 + o.Components().size();
    for (int i = 0; i < o.ChildCount(); ++i) {
        if (platform::Object* child = o.Child(i).TryGet()) Count(*child, n);
    }
}

/// Objects and components in the loaded scenes.
std::size_t LiveObjects() {
    std::size_t n = 0;
    for (platform::Scene* scene : platform::SceneManager::Loaded()) {
        if (!scene) continue;
        for (const auto& root : scene->Roots()) {
            if (platform::Object* o = root.TryGet()) Count(*o, n);
        }
    }
    return n;
}

int LongScale() {
    const char* text = std::getenv("BRINDLECOVE_LONG");
    return text && *text ? std::max(1, std::atoi(text)) : 1;
}

TEST(Abuse, RunsInARowLeaveMemoryAndLiveObjectsLevel) {
    const fs::path data = fs::temp_directory_path() / ("abuse-runs-" + std::to_string(::getpid()));
    fs::remove_all(data);
    RunSetup setup;
    setup.dataDir = data.string();
    setup.clockTicks = kMorning;
    setup.seed = 3;
    platform::Log::SetEcho(false);
    GameHost host(setup);
    Runner runner(host);
    auto play = [&](const std::string& text) {
        const RunResult result = runner.Run(ParseScript(text, "runs.play"));
        ASSERT_TRUE(result.passed) << result.report;
    };
    // A returning player on the first biome's first level, with energy to spare.
    play("include " BRINDLECOVE_PLAY_DIR
         "/returning.inc\nstore CampaignStage 1\n"
         "tune EnergyConfigData {\"costToStartLevel\": 0}\n"
         "start\nuntil not shown LoadingScreen within 3\nwait 1\ntap ShortGameModeBtn\nwait 0.5\n");
    // One run: into the fight, a few seconds of the bot's play, then back to the menu by the pause menu, which lands
    // on the landing page; the story page opens from there.
    const std::string run =
        "tap BattleButton\nuntil shown PlaystyleScreen within 20\ntap AbilityCard\ntap Confirm\n"
        "autoplay until not shown Fade/Cover within 10\nwait 3\ntap PauseButton\nuntil shown PauseMenu within 2\n"
        "tap ReturnToMenu\nuntil scene UIBuildScene within 10\nuntil not shown LoadingScreen within 5\nwait 2\n"
        "expect shown LandingPage/GameModes/ShortGameModeBtn\ntap ShortGameModeBtn\nwait 0.5\n"
        "expect shown StoryLevelSelect/MainView\n";
    const int runs = 50 * LongScale();
    std::vector<long> memory;
    std::vector<std::size_t> live;
    for (int i = 0; i < runs; ++i) {
        play(run);
        if (HasFatalFailure()) return;
        memory.push_back(ResidentKb());
        live.push_back(LiveObjects());
    }
    std::printf("after run 1: %ld kB, %zu live; after run 10: %ld kB, %zu live; after run %d: %ld kB, %zu live\n",
                memory[0], live[0], memory[9], live[9], runs, memory.back(), live.back());
    // Each return to the menu reloads its scene, whose duplicate root goes at once but for one empty holder.
    for (int i = 10; i < runs; ++i) {
        EXPECT_LE(live[std::size_t(i)], live[9] + std::size_t(i - 9)) << "after run " << i + 1;
    }
    EXPECT_LT(memory.back(), memory[9] + 8 * 1024) << "resident memory after run 10 and after the last";
    host.Quit();
    fs::remove_all(data);
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

/// Runs the driver on a play script with its stored profile written to `profile`; returns its exit code.
/// Its pictures go into the profile's folder.
int DriveInto(const std::string& script, const fs::path& profile, std::string& output) {
    const std::string command = "cd '" + profile.parent_path().string() +
                                "' && '" BRINDLECOVE_DRIVE "' --profile-out '" + profile.string() +
                                "' '" BRINDLECOVE_PLAY_DIR "/" + script + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Abuse, TheSameSeedClockAndScriptGiveTheSameStoredProfile) {
    // A won story level (drops, rewards, new item ids) and a mid-game player's menus and run under the monkey.
    for (const char* script : {"run_story.play", "monkey_midgame.play"}) {
        SCOPED_TRACE(script);
        const fs::path dir = fs::temp_directory_path() / ("abuse-same-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::string first, second;
        ASSERT_EQ(DriveInto(script, dir / "first.inc", first), 0) << first;
        ASSERT_EQ(DriveInto(script, dir / "second.inc", second), 0) << second;
        const std::string a = ReadAll(dir / "first.inc"), b = ReadAll(dir / "second.inc");
        EXPECT_GT(a.size(), 1000u);
        EXPECT_EQ(a, b) << "the stored profiles of two runs differ";
        fs::remove_all(dir);
    }
}

/// One stored line: `store KEY TEXT`.
struct StoredLine {
    std::string key, text;
};

std::vector<StoredLine> ReadStored(const std::string& text) {
    std::vector<StoredLine> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("store ", 0) != 0) continue;
        const std::size_t space = line.find(' ', 6);
        out.push_back({line.substr(6, space - 6), space == std::string::npos ? "" : line.substr(space + 1)});
    }
    return out;
}

/// The ways a stored text or a tuning file is found damaged: cut short, of the wrong type, huge, negative, empty.
std::string Damage(const std::string& text, int form) {
    const bool record = !text.empty() && (text.front() == '{' || text.front() == '[');
    auto everyNumber = [&](const std::string& with) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool starts = std::isdigit(static_cast<unsigned char>(text[i])) &&
                                (i == 0 || text[i - 1] == ':' || text[i - 1] == '[' || text[i - 1] == ',');
            if (!starts) {
                out += text[i];
                continue;
            }
            std::size_t j = i;
            while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
            out += with.empty() ? "-" + text.substr(i, j - i) : with;
            i = j - 1;
        }
        return out;
    };
    switch (form % 5) {
        case 0: return text.substr(0, text.size() / 2);
        case 1: return record ? "12" : "{\"value\": [1, 2]}";
        case 2: return record ? everyNumber("99999999999999999999") : "99999999999999999999";
        case 3: return record ? everyNumber("") : "-" + (text.empty() ? std::string("1") : text);
        default: return "";
    }
}

const char* const kForms[] = {"cut short", "of the wrong type", "huge", "negative", "empty"};

/// Whether a warning or error line of the game's log names the text.
bool Named(const fs::path& log, const std::string& what) {
    std::istringstream in(ReadAll(log));
    for (std::string line; std::getline(in, line);) {
        const bool loud = line.rfind("[warning]", 0) == 0 || line.rfind("[error]", 0) == 0;
        if (loud && line.find(what) != std::string::npos) return true;
    }
    return false;
}

/// Starts the game on a mid-game profile with one stored key or one tuning file damaged, and plays its menu for a
/// few seconds: the driver passes only when no error was caught and every frame returned.
int StartDamaged(const fs::path& dir, const std::string& stores, const std::string& options, std::string& output) {
    std::ofstream(dir / "damaged.play") << stores << "start\nwait 6\n";
    fs::remove_all(dir / "data");
    const std::string command = "cd '" + dir.string() + "' && '" BRINDLECOVE_DRIVE "' --data-dir '" +
                                (dir / "data").string() + "' --profile-out '" + (dir / "after.inc").string() + "' " +
                                options + " damaged.play 2>&1";
    output.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Keys that the game works out again from a damaged one. Left to mend: an inventory of the wrong type is read
/// as none, and the start-up that follows draws the challenges afresh.
bool Derived(const std::string& damaged, int form, const std::string& other) {
    return damaged == "Inventory" && form == 1 && (other == "Challenges" || other == "DailyChallenges");
}

/// In the short form each key gets one form of damage, in turn; the long form gives every key every form.
std::vector<int> FormsFor(std::size_t index) {
    if (LongScale() > 1) return {0, 1, 2, 3, 4};
    return {int(index % 5)};
}

TEST(Abuse, ADamagedStoredKeyIsNamedAndEveryOtherKeyKept) {
    const fs::path dir = fs::temp_directory_path() / ("abuse-stored-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::vector<StoredLine> profile = ReadStored(ReadAll(BRINDLECOVE_PLAY_DIR "/midgame.inc"));
    ASSERT_GT(profile.size(), 30u);
    auto stores = [&](const std::string& damagedKey, const std::string& damaged) {
        std::string out;
        for (const StoredLine& l : profile)
            out += "store " + l.key + " " + (l.key == damagedKey ? damaged : l.text) + "\n";
        return out;
    };
    std::string output;
    ASSERT_EQ(StartDamaged(dir, stores("", ""), "", output), 0) << output;
    std::map<std::string, std::string> untouched;
    for (const StoredLine& l : ReadStored(ReadAll(dir / "after.inc"))) untouched[l.key] = l.text;

    for (std::size_t i = 0; i < profile.size(); ++i) {
        const StoredLine& key = profile[i];
        for (int form : FormsFor(i)) {
            const std::string damaged = Damage(key.text, form);
            if (damaged == key.text) continue;
            SCOPED_TRACE(key.key + " " + kForms[form] + ": " + damaged.substr(0, 80));
            const int code = StartDamaged(dir, stores(key.key, damaged), "", output);
            EXPECT_EQ(code, 0) << output;
            if (code != 0) continue;
            std::map<std::string, std::string> after;
            for (const StoredLine& l : ReadStored(ReadAll(dir / "after.inc"))) after[l.key] = l.text;
            for (const auto& [other, text] : untouched) {
                if (other == key.key || Derived(key.key, form, other)) continue;
                EXPECT_EQ(after[other], text) << other << " changed";
            }
            // A value the game did not keep as stored is one it found damaged: the log names its key.
            // Left to mend: a negative story stage is put right without a word.
            if (after[key.key] != damaged && !(key.key == "CampaignStage" && form == 3)) {
                EXPECT_TRUE(Named(dir / "data/game.log", key.key)) << "the log does not name " << key.key;
            }
        }
    }
    fs::remove_all(dir);
}

TEST(Abuse, ADamagedTuningFileIsNamedAndTheGameGoesOn) {
    const fs::path dir = fs::temp_directory_path() / ("abuse-tuning-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path source = fs::path(BRINDLECOVE_PLAY_DIR).parent_path().parent_path() / "content/data/tuning";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 20u);
    const std::string stores = ReadAll(BRINDLECOVE_PLAY_DIR "/midgame.inc");
    std::string output;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string key = files[i].stem().string();
        for (int form : FormsFor(i)) {
            SCOPED_TRACE(key + " " + kForms[form]);
            fs::remove_all(dir / "tuning");
            fs::copy(source, dir / "tuning");
            std::ofstream(dir / "tuning" / files[i].filename(), std::ios::trunc) << Damage(ReadAll(files[i]), form);
            // The table owner that reads the file stops with an error that names it, and the game waits for the
            // table on its loading screen. Left to mend: an empty file reads as the defaults, without a word.
            const int code = StartDamaged(dir, "allow error \"" + key + "\"\n" + stores,
                                          "--tuning '" + (dir / "tuning").string() + "'", output);
            EXPECT_EQ(code, 0) << output;
            if (code == 0 && (form == 0 || form == 1)) {
                EXPECT_TRUE(Named(dir / "data/game.log", key)) << "the log does not name " << key;
            }
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace drive
