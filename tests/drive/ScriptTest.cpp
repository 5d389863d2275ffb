/*
 * Checks the play-script reader without running a script: text goes through ParseScript, or a file
 * through ReadScript, and the tests look at the Script that comes back or at the ScriptError
 * thrown instead. Steps are found by position, so the large script in the first test and the
 * indexes below it must change together. Every refusal is compared as a whole message, with its
 * file name, line and reason.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "drive/Script.h"

namespace drive {
namespace {

// Gives the action of step i as type T, as a reference into s, so the Script must outlive it. A
// missing index throws std::out_of_range and a step of another kind std::bad_variant_access, so a
// shifted script fails loudly.
template <class T>
const T& As(const Script& s, std::size_t i) {
    return std::get<T>(s.steps.at(i).action);
}

TEST(Script, ReadsEveryKindOfStep) {
    const Script s = ParseScript(R"(options --development --seed 7
# a comment
store HeroRecords [{"id": 1}]
tune ChestConfig /0/price {"gold": 5}
tune tester MiscellaneousConfig {"ApplicationVersion": "1.0"}
fail write on
clock -2d
start Tutorial New
wait 1.5
expect not shown Dialog/Close[2] with "Close"
until stored Coins is 100 within 5
until event Level_Start
let coins = number TopBar/Coins
let gems = stored Gems /0
let starts = count event Level_Start
expect coins > gems + 3
allow error "Not initialized."
tap "PLAY"
tap Play
drag Scroll 0 -400
key W 0.5
autoplay until scene UIBuildScene within 120
monkey 50
leave within 20
screen
shot home.png
check
restart
)",
                                 "t.play");
    EXPECT_EQ(s.options, (std::vector<std::string>{"--development", "--seed", "7"}));
    // The options line, the comment line and the closing newline make no step, so store is step 0
    // and restart step 25. This has to be an ASSERT, because steps[24] below is read without a
    // bounds check.
    ASSERT_EQ(s.steps.size(), 26u);
    EXPECT_EQ(As<steps::Store>(s, 0).text, R"([{"id": 1}])");
    EXPECT_EQ(As<steps::Tune>(s, 1).pointer, "/0/price");
    EXPECT_EQ(As<steps::Tune>(s, 1).json, R"({"gold": 5})");
    EXPECT_TRUE(As<steps::Tune>(s, 2).tester);
    EXPECT_TRUE(As<steps::Fail>(s, 3).on);
    // A time is turned into signed seconds: -2d is -2 * 86400 = -172800, which moves the clock
    // back.
    EXPECT_EQ(As<steps::Clock>(s, 4).seconds, -2 * 86400);
    EXPECT_EQ(As<steps::Start>(s, 5).scene, "Tutorial New");
    const Condition& hidden = As<steps::Expect>(s, 7).condition;
    EXPECT_TRUE(hidden.negated);
    EXPECT_EQ(hidden.object.path, "Dialog/Close");
    EXPECT_EQ(hidden.object.index, 2);
    EXPECT_EQ(hidden.object.withText, "Close");
    const auto& until = As<steps::Until>(s, 8);
    EXPECT_EQ(until.within, 5);
    EXPECT_EQ(until.condition.kind, Condition::Kind::StoredIs);
    EXPECT_EQ(until.condition.value, "100");
    EXPECT_EQ(As<steps::Until>(s, 9).within, 30) << "the default wait";
    EXPECT_EQ(As<steps::Let>(s, 11).value.pointer, "/0");
    const Condition& compare = As<steps::Expect>(s, 13).condition;
    // In "coins > gems + 3" the number added on the right side is kept apart as operand c.
    EXPECT_EQ(compare.op, '>');
    EXPECT_EQ(compare.c->literal, 3);
    // The quotes decide what a tap looks for: "PLAY" fills text, while a bare Play is read as an
    // object path.
    EXPECT_EQ(As<steps::Tap>(s, 15).text, "PLAY");
    EXPECT_EQ(As<steps::Tap>(s, 16).object->path, "Play");
    EXPECT_EQ(As<steps::Drag>(s, 17).dy, -400);
    EXPECT_EQ(As<steps::Autoplay>(s, 19).within, 120);
    EXPECT_FALSE(As<steps::Autoplay>(s, 19).novice);
    const Script novice = ParseScript("autoplay novice until shown EndOfGameScreen within 60\n", "n.play");
    EXPECT_TRUE(As<steps::Autoplay>(novice, 0).novice);
    EXPECT_EQ(As<steps::Autoplay>(novice, 0).within, 60);
    EXPECT_EQ(As<steps::Leave>(s, 21).within, 20);
    EXPECT_TRUE(std::holds_alternative<steps::Check>(s.steps[24].action));
    EXPECT_EQ(s.steps[5].origin.Where(), "t.play:8");
}

TEST(Script, ABadLineNamesItsFileLineAndReason) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"jump high", "t.play:1: unknown step 'jump'"},
        {"wait soon", "t.play:1: seconds must be a number, not 'soon'"},
        {"start\nstore Coins 5", "t.play:2: 'store' comes before 'start'"},
        {"tap \"PLAY", "t.play:1: a quoted text is not closed"},
        {"expect coins >", "t.play:1: missing a value"},
        {"expect not event X", "t.play:1: 'not' goes only with shown, text and log"},
        {"clock tomorrow", "t.play:1: a time is like +25h, -2d, 90s or 10m, not 'tomorrow'"},
        {"fail write maybe", "t.play:1: expected on or off, not 'maybe'"},
        {"wait 1\noptions --seed 1", "t.play:2: 'options' must be the script's first line"},
        {"tap Play now", "t.play:1: unexpected 'now'"},
        {"include missing.play", "t.play:1: cannot read included file missing.play"},
    };
    for (const Case& c : cases) {
        try {
            // Each text has to throw. One that parses is recorded by ADD_FAILURE, which does not
            // end the test, so the remaining cases still run.
            ParseScript(c.text, "t.play");
            ADD_FAILURE() << c.text;
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

TEST(Script, IncludesAreReadInPlaceRelativeToTheIncludingFile) {
    const auto dir = std::filesystem::temp_directory_path() / "drive-include";
    std::filesystem::create_directories(dir / "shared");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // ReadScript opens the file.
    std::ofstream(dir / "shared" / "login.play") << "wait 1\nbogus\n";
    std::ofstream(dir / "main.play") << "start\ninclude shared/login.play\n";
    try {
        ReadScript((dir / "main.play").string());
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), (dir / "shared" / "login.play").string() + ":2: unknown step 'bogus'");
    }
    std::ofstream(dir / "shared" / "login.play") << "wait 1\n";
    const Script s = ReadScript((dir / "main.play").string());
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[1].origin.line, 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace drive
