/*
 * Tests the runner with short scripts played against a fake game whose whole state is a few
 * counters. `FakeHost` changes in fixed amounts: a frame adds one to its frame count, a tap on
 * "Add" adds ten coins and a monkey step takes three, so each test can work out the exact state
 * and report text. The tests set the fake's fields to make it raise an error, show faults or have
 * a bot, then run a script through `Play` or through a `Runner` of their own when they need its
 * settings or `Carry`. Times in the scripts count at the default 60 frames a second.
 */
#include <functional>
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "drive/Runner.h"

namespace drive {
namespace {

/// A game of one counter: each frame adds one to "Frames"; a button "Add" adds ten coins; "Hidden" is never shown.
class FakeHost : public Host {
public:
    // Written by `store` steps and by `Frame`, so scripts can read the frame count as a stored
    // value.
    std::map<std::string, std::string> stored;
    // Errors waiting for the runner to take them.
    std::vector<std::string> errors;
    std::vector<std::string> log;
    int frames = 0;
    // Frames are counted from 1, so -1 means that no frame fails.
    int failAtFrame = -1;
    // A plain number apart from `stored`: a script's `store Coins 5` leaves it as it is.
    int coins = 0;
    bool started = false;

    void Store(const std::string& key, const std::string& text) override { stored[key] = text; }
    void Tune(bool, const std::string& key, const std::string&, const std::string& json) override {
        log.push_back("tune " + key + " " + json);
    }
    void Fail(const std::string& service, bool on) override {
        log.push_back("fail " + service + (on ? " on" : " off"));
    }
    void MoveClock(double) override {}
    void Start(const std::string&) override { started = true; }
    void Restart() override {
        // Only the frame count starts over; the coins and `started` stay, so the steps after a
        // restart need no new `start`.
        frames = 0;
        if (onRestart) onRestart();
    }
    // Runs in the middle of the restart step, the moment at which a test can ask the runner for
    // `Carry`.
    std::function<void()> onRestart;
    bool Started() const override { return started; }
    void Frame() override {
        ++frames;
        stored["Frames"] = std::to_string(frames);
        if (frames == failAtFrame) errors.push_back("boom in frame " + std::to_string(frames));
    }
    bool Shown(const ObjectQuery& o) override { return o.path == "Add"; }
    // The whole text must match, so "Coins: 1" is not found while 10 coins are shown.
    bool TextShown(const std::string& text) override { return text == "Coins: " + std::to_string(coins); }
    std::optional<double> NumberIn(const ObjectQuery&) override { return coins; }
    /// "Add" stands at the top of the screen, as far right as there are coins.
    std::optional<std::array<double, 2>> ScreenPoint(const ObjectQuery& o) override {
        if (o.path != "Add") return std::nullopt;
        return std::array<double, 2>{double(coins), 1900};
    }
    /// "Add" goes under "Bar" at 20 coins.
    std::vector<std::string> Covering(const ObjectQuery& o, const ObjectQuery& over) override {
        // An object that is not shown gives a line too, so that `clear` fails for it instead of
        // passing because nothing covers it.
        if (o.path != "Add") return {"no " + o.Describe() + " is shown"};
        if (coins < 20 || over.path != "Bar") return {};
        return {"Add at (" + std::to_string(coins) + ", 1900) is under Bar"};
    }
    std::string Screen() override { return "  [Add] \"Coins: " + std::to_string(coins) + "\"\n"; }
    void Shot(const std::string&) override {}
    /// The screen's faults while the coins are past `faultyFrom`.
    int faultyFrom = 1'000'000;
    // Counts every look at the screen, with faults or without, so tests can tell which steps
    // checked.
    int checks = 0;
    std::vector<std::string> CheckScreen(bool) override {
        ++checks;
        // With `faultyFrom` at 5, no coins are fine and the 10 after one tap give two faults.
        if (coins <= faultyFrom) return {};
        return {"Coins \"" + std::to_string(coins) + "\" overlaps Add", "Add is a touch target of 40x40, under 96"};
    }
    std::optional<std::string> Stored(const std::string& key) override {
        auto it = stored.find(key);
        return it == stored.end() ? std::nullopt : std::optional(it->second);
    }
    int EventCount(const std::string& name) override { return name == "Started" && started ? 1 : 0; }
    std::string SceneName() override { return "Menu"; }
    bool Logged(const std::string&) override { return false; }
    // Hands over the errors and leaves the list empty, so each one is judged once.
    std::vector<std::string> TakeErrors() override { return std::exchange(errors, {}); }
    InputResult Tap(const ObjectQuery& o) override {
        if (o.path != "Add") return "no object " + o.Describe() + " on screen";
        coins += 10;
        return std::nullopt;
    }
    InputResult TapText(const std::string& text) override { return Tap(ObjectQuery{text}); }
    InputResult Drag(const ObjectQuery& o, double, double, double) override { return Tap(o); }
    void Key(const std::string&, double) override {}
    InputResult MonkeyStep() override {
        coins -= 3;
        return std::nullopt;
    }
    InputResult Leave(double) override {
        // The same negative coins that `ProfileFaults` names also block the way out.
        if (coins < 0) return "stuck";
        return std::nullopt;
    }
    std::vector<std::string> ProfileFaults() override {
        if (coins < 0) return {"Coins is " + std::to_string(coins)};
        return {};
    }
    bool bot = false;
    void AutoplayFrame(bool novice) override {
        // Without a bot the call throws, which stands for any exception that a host lets out into
        // the runner.
        if (!bot) throw std::logic_error("no bot here");
        log.push_back(novice ? "novice plays" : "bot plays");
    }
    void AutoplayEnded() override { log.push_back("bot stops"); }
};

RunResult Play(FakeHost& host, const std::string& text) {
    // A fresh runner for each call: nothing kept or allowed passes from one script to the next.
    return Runner(host).Run(ParseScript(text, "t.play"));
}

// `before` is 0, as the stored 5 does not touch the counter, and the tap makes `after` 10. The
// wait of 0.02 s plays one frame and `until` needs one more, which makes the two frames checked at
// the end.
TEST(Runner, StepsDriveTheHostAndKeptValuesCompare) {
    FakeHost host;
    const RunResult result = Play(host, R"(store Coins 5
start
expect event Started
let before = number Coins
tap Add
let after = number Coins
expect after = before + 10
expect text "Coins: 10"
expect not shown Hidden
wait 0.02
until stored Frames is 2 within 1
)");
    EXPECT_TRUE(result.passed) << result.report;
    EXPECT_EQ(host.frames, 2);
}

TEST(Runner, AFailedStepReportsItsLineAndTheScreen) {
    FakeHost host;
    const RunResult result = Play(host, "start\ntap Missing\n");
    EXPECT_FALSE(result.passed);
    // The whole report is compared: file and line with the step's text, the reason indented by
    // two, then the screen.
    EXPECT_EQ(result.report, "t.play:2: tap Missing\n  no object Missing on screen\n  [Add] \"Coins: 0\"\n");

    FakeHost slow;
    // Half a second is 30 frames, so the count cannot reach 100.
    const RunResult timeout = Play(slow, "start\nuntil stored Frames is 100 within 0.5\n");
    EXPECT_FALSE(timeout.passed);
    EXPECT_NE(timeout.report.find("not within 0.5 s: stored Frames is 100"), std::string::npos) << timeout.report;
}

// "Add" stands at x 0 before the tap and at 10 after it, while y stays at 1900. Measured from
// itself, it is 0 apart.
TEST(Runner, AScreenPositionIsKeptByAxisAndAHiddenObjectHasNone) {
    FakeHost host;
    const RunResult result = Play(host, R"(start
let left = screen Add x
tap Add
let right = screen Add x
let top = screen Add y
let apart = screen Add y from Add
expect right = left + 10
expect top > 1800
expect apart = 0
)");
    EXPECT_TRUE(result.passed) << result.report;

    FakeHost hidden;
    const RunResult missing = Play(hidden, "start\nlet x = screen Hidden x\n");
    EXPECT_FALSE(missing.passed);
    EXPECT_NE(missing.report.find("Hidden is not on screen"), std::string::npos) << missing.report;
    // Only x and y are axes; another letter is refused while the script is parsed, before any step
    // runs.
    EXPECT_THROW(ParseScript("let x = screen Add z\n", "t.play"), ScriptError);
}

TEST(Runner, AnObjectSeenClearOfAnotherPassesAndOneCoveredFailsNamingWhatCoversIt) {
    FakeHost host;
    // The first check passes with no coins; two taps make 20, where "Add" goes under "Bar".
    const RunResult result = Play(host, "start\nexpect clear Add of Bar\ntap Add\ntap Add\nexpect clear Add of Bar\n");
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.report.find("expected clear Add of Bar\n  Add at (20, 1900) is under Bar"), std::string::npos)
        << result.report;
    FakeHost missing;
    // Waiting does not bring "Gone" up, so the step times out after 6 frames and its reason
    // carries the host's line.
    const RunResult none = Play(missing, "start\nuntil clear Gone of Bar within 0.1\n");
    EXPECT_FALSE(none.passed);
    EXPECT_NE(none.report.find("no Gone is shown"), std::string::npos) << none.report;
    EXPECT_THROW(ParseScript("expect clear Add Bar\n", "t.play"), ScriptError);
}

// The wait of 0.1 s is 6 frames, enough to reach the error in the third.
TEST(Runner, ACaughtErrorFailsUnlessAllowed) {
    FakeHost host;
    host.failAtFrame = 3;
    EXPECT_FALSE(Play(host, "start\nwait 0.1\n").passed);
    FakeHost allowed;
    allowed.failAtFrame = 3;
    EXPECT_TRUE(Play(allowed, "allow error \"boom\"\nstart\nwait 0.1\n").passed);
}

TEST(Runner, AMonkeyBurstIsScaledAndFailsOnWhatItLeavesInTheProfile) {
    FakeHost host;
    host.coins = 20;
    const Script script = ParseScript("start\nmonkey 3\nleave within 5\n", "t.play");
    EXPECT_TRUE(Runner(host).Run(script).passed);
    // Three steps take 9 of the 20 coins. That leaves the count above zero, so both the profile
    // and the leave step are in order.
    EXPECT_EQ(host.coins, 11);

    FakeHost scaled;
    scaled.coins = 20;
    Runner runner(scaled);
    runner.SetMonkeyScale(4);
    const RunResult result = runner.Run(script);
    EXPECT_EQ(scaled.coins, -16) << "four times the taps";
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.report.find("t.play:2: monkey 3\n  after the monkey: Coins is -16"), std::string::npos)
        << result.report;
}

TEST(Runner, StepsThatNeedTheAppRefuseBeforeStart) {
    FakeHost host;
    const RunResult result = Play(host, "wait 1\n");
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.report.find("the app has not been started"), std::string::npos);
}

TEST(Runner, AnExceptionFromTheHostFailsItsStepWithTheReason) {
    FakeHost host;
    const RunResult result = Play(host, "start\nautoplay until scene Fight within 1\ntap Add\n");
    EXPECT_FALSE(result.passed);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // report begins with the text; the screen follows it.
    EXPECT_EQ(result.report.rfind("t.play:2: autoplay until scene Fight within 1\n  no bot here\n", 0), 0u)
        << result.report;
    EXPECT_EQ(host.coins, 0) << "nothing runs after the failed step";
}

// Three bot frames bring the count to 3 and one novice frame brings it to 4. The wait plays 3 more
// frames and adds nothing to the log, so the bot is no longer called.
TEST(Runner, AnAutoplayStepPlaysTheBotEachFrameUntilItHoldsThenStopsIt) {
    FakeHost host;
    host.bot = true;
    const RunResult result = Play(host,
                                  "start\nautoplay until stored Frames is 3 within 1\n"
                                  "autoplay novice until stored Frames is 4 within 1\nwait 0.05\n");
    EXPECT_TRUE(result.passed) << result.report;
    EXPECT_EQ(host.log, (std::vector<std::string>{"bot plays", "bot plays", "bot plays", "bot stops", "novice plays",
                                                  "bot stops"}));
}

TEST(Runner, ARunGoesOnWhereARestartLeftItWithWhatItKept) {
    const Script script = ParseScript(
        "allow error \"boom\"\nstart\nlet before = number Coins\nrestart\ntap Add\nlet after = number Coins\n"
        "expect after = before + 10\nwait 0.1\n",
        "t.play");
    FakeHost first;
    Runner runner(first);
    Carried atRestart;
    // Taken while `Run` is still inside the restart step, as a real restart would do before the
    // next process goes on.
    first.onRestart = [&] { atRestart = runner.Carry(); };
    first.coins = 30;
    ASSERT_TRUE(runner.Run(script).passed);
    // The restart is step 3 counting from 0, so the next run begins with the tap.
    EXPECT_EQ(atRestart.next, 4u);
    EXPECT_EQ(atRestart.kept, (std::map<std::string, double>{{"before", 30}}));
    EXPECT_EQ(atRestart.allowed, std::vector<std::string>{"boom"});

    FakeHost second;  // the next process: the same game state, the run from the step after the restart
    second.started = true;
    second.coins = 30;
    // The error comes up during the last wait. The step that allows it is not run again, so this
    // passes only if the allowed texts were carried over.
    second.failAtFrame = 2;
    const RunResult result = Runner(second).Run(script, atRestart);
    EXPECT_TRUE(result.passed) << result.report;
    EXPECT_EQ(second.coins, 40);
    // With `before` changed to 0, `after` is 40 and no longer equals `before` + 10.
    atRestart.kept["before"] = 0;
    FakeHost third;
    third.started = true;
    third.coins = 30;
    EXPECT_FALSE(Runner(third).Run(script, atRestart).passed) << "the kept value is the one compared";
}

TEST(Runner, TheScreenCheckFailsACheckOrShotStepWithEveryFaultNamed) {
    FakeHost host;
    host.faultyFrom = 5;
    const RunResult sound = Play(host, "start\ncheck\nshot a.png\n");
    EXPECT_TRUE(sound.passed) << sound.report;
    // One look for `check` and one for `shot`, though the runner was not told to check every
    // screen.
    EXPECT_EQ(host.checks, 2);
    for (const std::string step : {"check", "shot a.png"}) {
        FakeHost faulty;
        faulty.faultyFrom = 5;
        const RunResult result = Play(faulty, "start\ntap Add\n" + step + "\n");
        EXPECT_FALSE(result.passed) << step;
        EXPECT_NE(result.report.find("t.play:3: " + step +
                                     "\n  the screen shows 2 faults:\n    Coins \"10\" overlaps Add\n"
                                     "    Add is a touch target of 40x40, under 96\n"),
                  std::string::npos)
            << result.report;
    }
}

TEST(Runner, CheckingEveryScreenLooksAfterEachStepThatPlaysFrames) {
    const Script script =
        ParseScript("store Coins 5\nstart\nwait 0.1\nlet c = number Coins\ntap Add\nwait 0.1\n", "t.play");
    FakeHost host;
    host.faultyFrom = 5;
    EXPECT_TRUE(Runner(host).Run(script).passed) << "not asked to check";
    EXPECT_EQ(host.checks, 0);

    FakeHost checked;
    checked.faultyFrom = 5;
    Runner runner(checked);
    runner.SetCheckScreens(true);
    const RunResult result = runner.Run(script);
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.report.find("t.play:5: tap Add\n  the screen shows 2 faults:"), std::string::npos)
        << result.report;
    EXPECT_EQ(checked.checks, 3) << "after start, wait and tap; not after store or let";
}

}  // namespace
}  // namespace drive
