// The loaded flag and rows that the Config bases share per row type.

#include <gtest/gtest.h>

#include "foundation/config/Config.h"
#include "platform/core/Log.h"
#include "support/Frames.h"

namespace game {
namespace {

// Flag and rows are kept per row type, so a type used only here gives the test a set of its own.
struct LootRow {
    int id = 0;
};

class LootRows : public ConfigBaseAsync<LootRow> {
public:
    platform::Task<> Init(bool, bool) override {
        SetConfigDataList({{1}, {2}});
        SetIsConfigLoaded(true);
        co_return;
    }
};

class Configs : public platform::test::EngineTest {};

TEST_F(Configs, LoadingTwiceWarnsAndCleanUpLowersTheFlag) {
    std::vector<platform::LogLine> lines;
    int id = platform::Log::AddListener([&](const platform::LogLine& l) { lines.push_back(l); });
    // Asking for the count before anything is loaded is an error, not a count of 0.
    EXPECT_THROW(Config<LootRow>::ConfigCount(), std::logic_error);
    LootRows rows;
    // The returned task is not awaited: the coroutine never suspends and runs to its end within
    // the call, so both rows are there on the next line.
    rows.Init(false, false);
    EXPECT_EQ(Config<LootRow>::ConfigCount(), 2);
    EXPECT_TRUE(lines.empty());
    // The flag is already up. Raising it again leaves it up and adds a warning that names the row
    // type.
    Config<LootRow>::SetIsConfigLoaded(true);
    EXPECT_TRUE(Config<LootRow>::IsConfigLoaded());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::Warning);
    EXPECT_EQ(lines[0].text,
              "<color=red>YOU ARE LOADING CONFIG LootRow FROM TWO PLACES, OR INITIALIZING IT TWICE</color>!!!!!");
    rows.CleanUp();
    EXPECT_FALSE(Config<LootRow>::IsConfigLoaded());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].text.ends_with(" - LootRow IsConfigLoaded is Set To False")) << lines[1].text;
    // The listener writes to a local vector by reference, so it has to be removed before that
    // vector goes out of scope.
    platform::Log::RemoveListener(id);
}

}  // namespace
}  // namespace game
