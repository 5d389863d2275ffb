// The log front end: the stamped line, its levels, and the discarding front end.

#include <gtest/gtest.h>

#include "foundation/logging/HSDebug.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace game {

// Checks the text HSDebug puts in front of a message: the clock time, then the class and method
// that made the call. The probe logs at each level from a named method, one of them a template, so
// the expected caller is known. HSDebugLines freezes the clock and collects the lines for two
// tests; the last test hands signatures straight to SourceName and needs neither.
class DevelopmentManagerProbe {
public:
    static void UpdateSettings(const std::string& message) { HSDebug::Log(message); }
    template <class M>
    static void Warn(const M& message) {
        HSDebug::LogWarning(message);
    }
    static void Fail(const char* message) { HSDebug::LogError(message); }
};

namespace {

class HSDebugLines : public ::testing::Test {
protected:
    HSDebugLines() {
        // A tick is 100 ns, so this adds 0.123456 s. Cut to four decimals it gives .1234, where
        // rounding would give .1235.
        platform::Clock::Set(platform::DateTime(2031, 3, 7, 13, 5, 9) + platform::TimeSpan::FromTicks(1'234'560));
    }
    // The clock and the listener list outlive the fixture, so both are put back for the tests that
    // follow.
    ~HSDebugLines() override {
        platform::Log::RemoveListener(listener);
        platform::Clock::UseSystem();
    }
    std::vector<platform::LogLine> lines;
    int listener = platform::Log::AddListener([this](const platform::LogLine& line) { lines.push_back(line); });
};

TEST_F(HSDebugLines, ALineIsTheTruncatedTimeTheCallerAndTheMessageUnchangedAtEachLevel) {
    // The braces must come out untouched, which shows the message is not used as a format string.
    DevelopmentManagerProbe::UpdateSettings("Updated {0} {{ }}");
    DevelopmentManagerProbe::Warn(12.5f);
    DevelopmentManagerProbe::Fail(nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::Info);
    EXPECT_EQ(lines[0].text, "13:05:09.1234 |  DevelopmentManagerProbe.UpdateSettings - Updated {0} {{ }}");
    EXPECT_EQ(lines[1].level, platform::LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "13:05:09.1234 |  DevelopmentManagerProbe.Warn - 12.5");
    EXPECT_EQ(lines[2].level, platform::LogLevel::Error);
    EXPECT_EQ(lines[2].text, "13:05:09.1234 |  DevelopmentManagerProbe.Fail - ") << "a null message ends in \" - \"";
}

TEST_F(HSDebugLines, CompileLogWritesNothingAndLoggingDiscardsItsMessage) {
    const std::string line = HSDebug::CompileLog("quiet");
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(line.substr(0, 16), "13:05:09.1234 | ");
    // The test framework generates the class name, so only the method and the message are
    // compared.
    EXPECT_TRUE(line.ends_with(".TestBody - quiet")) << line;
    Logging::Log("nothing");
    Logging::Log(42);
    EXPECT_TRUE(lines.empty());
}

TEST(HSDebugSource, TheCallerIsTheClassAndOperationOfTheSignature) {
    struct Case {
        const char* signature;
        const char* name;
    };
    // The game namespace and anonymous scopes are dropped but content stays, a template class
    // keeps its <T>, a lambda counts as its enclosing method, and a free function stands alone.
    for (const Case& c : {
             Case{"void game::DevelopmentManager::UpdateSettings()", "DevelopmentManager.UpdateSettings"},
             Case{"static void game::{anonymous}::Probe::Run(int, std::string)", "Probe.Run"},
             Case{"platform::Routine game::LevelManager::Build(std::vector<int>) const", "LevelManager.Build"},
             Case{"T game::Config<T>::Count() [with T = int]", "Config<T>.Count"},
             Case{"game::Loot::Roll()::<lambda(int)>", "Loot.Roll"},
             Case{"std::map<int, int> content::Kit::Make(int)", "content::Kit.Make"},
             Case{"int main()", "main"},
             Case{"", ""},
         }) {
        EXPECT_EQ(HSDebug::SourceName(c.signature), c.name) << c.signature;
    }
}

}  // namespace
}  // namespace game
