// The four analytics stand-ins: one line per call, parameter order and types kept.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempFolder.h"
#include "platform/core/MainQueue.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DataFolder.h"
#include "platform/services/FacebookAppEvents.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/GameAnalytics.h"
#include "platform/services/KochavaTracker.h"

namespace platform::services {
namespace {

// The log file is read back as one string and compared with all seven expected lines joined, so an
// extra line, a missing line, a changed order or a number written another way each fails the test.
TEST(Analytics, EveryCallOfTheFourServicesIsOneLineWithItsParametersInOrderAndTyped) {
    TempFolder folder;
    std::string path = folder.File("analytics.jsonl");
    AnalyticsLog::Open(path);
    // The value's type decides its text: the string "7" keeps its quotes, the 64-bit 0 is written
    // as 0, and the double 2.0 must keep its fraction as 2.0 so that it still reads as a
    // floating-point value.
    FirebaseAnalytics::LogEvent(
        "Level_Start",
        {{"Zeta", std::string("7")}, {"AnonDaysActive", std::int64_t{0}}, {"Alpha", 2.0}, {"Ratio", 0.25}});
    GameAnalytics::SetCustomDimension01("Easy");
    // 0.1f has to come out as 0.1. Widened to double and printed in full it would read
    // 0.10000000149011612, so the expected line pins the short form.
    GameAnalytics::AddResourceEvent(GameAnalytics::ResourceFlow::Sink, "Gems", 0.1f, "Shop", "gems0");
    GameAnalytics::AddProgressionEvent(GameAnalytics::ProgressionStatus::Complete, "Level_3", "Stage_1");
    bool initialized = false;
    FacebookAppEvents::Init([&] { initialized = true; });
    EXPECT_FALSE(initialized) << "the callback waits for a later frame";
    MainQueue::RunPosted();
    EXPECT_TRUE(initialized && FacebookAppEvents::IsInitialized());
    FacebookAppEvents::LogAppEvent("fb_mobile_purchase", 1.99f, {{"fb_currency", "USD"}});
    KochavaEvent purchase = KochavaEvent::Purchase();
    purchase.SetCustomValue("price", 1.99);
    purchase.SetCustomValue("Cohort", "NewPLayer");
    purchase.Send();
    // The log is closed before the file is read, so the comparison does not depend on when lines
    // are flushed.
    AnalyticsLog::Close();

    std::vector<std::string> expected = {
        R"({"service":"firebase","name":"Level_Start","parameters":{"Zeta":"7","AnonDaysActive":0,"Alpha":2.0,"Ratio":0.25}})",
        R"({"service":"gameanalytics","name":"SetCustomDimension01","parameters":{"dimension":"Easy"}})",
        R"({"service":"gameanalytics","name":"AddResourceEvent","parameters":{"flow":"Sink","currency":"Gems","amount":0.1,"itemType":"Shop","itemId":"gems0"}})",
        R"({"service":"gameanalytics","name":"AddProgressionEvent","parameters":{"status":"Complete","progression01":"Level_3","progression02":"Stage_1"}})",
        R"({"service":"facebook","name":"Init","parameters":{}})",
        R"({"service":"facebook","name":"fb_mobile_purchase","parameters":{"valueToSum":1.99,"fb_currency":"USD"}})",
        R"({"service":"kochava","name":"Purchase","parameters":{"standardEventType":"Purchase","price":1.99,"Cohort":"NewPLayer"}})",
    };
    std::string all;
    for (const auto& line : expected) all += line + "\n";
    EXPECT_EQ(DataFolder::Read(path), all);
}

TEST(Analytics, ListenersHearEachLineAndNamesAreNotChecked) {
    std::vector<std::string> names;
    int id = AnalyticsLog::AddListener([&](const AnalyticsLine& line) { names.push_back(line.name); });
    FirebaseAnalytics::LogEvent("");
    // A lone 0xFF byte is never valid UTF-8, which makes this value one that a strict JSON writer
    // would reject.
    FirebaseAnalytics::LogEvent("with space and \"quotes\"", {{"ünïcode", std::string("\xff")}});
    // The listener holds a reference to the local `names`, so it must be gone before the test
    // returns. The event named "after" shows that removal took effect.
    AnalyticsLog::RemoveListener(id);
    FirebaseAnalytics::LogEvent("after");
    EXPECT_EQ(names, (std::vector<std::string>{"", "with space and \"quotes\""}));
    EXPECT_NE(AnalyticsLog::ToJson({"firebase", "x", {{"bad", std::string("\xff")}}}).find("\"bad\""),
              std::string::npos)
        << "invalid text must not stop the line";
}

TEST(Analytics, TheFileAndItsRotatedCopyAreOwnerOnlyEvenWhenTheFileWasLeftWider) {
    TempFolder folder;
    const std::string path = folder.File("analytics.jsonl");
    std::ofstream(path) << "{}\n";
    ::chmod(path.c_str(), 0644);
    AnalyticsLog::Open(path, 400);  // room for the old line and five new ones: one rotation
    // Each event line takes 71 bytes with its newline. The old 3 bytes and five events make 358, a
    // sixth would make 429 and pass 400, and the last three fit in the fresh file.
    for (int i = 0; i < 8; ++i) FirebaseAnalytics::LogEvent("Enemy_Killed", {{"Number", std::int64_t{i}}});
    AnalyticsLog::Close();
    auto mode = [](const std::string& file) {
        struct stat st {};
        // A failed stat gives 0, which cannot equal 0600, so a missing file fails the check too.
        // The mask drops the file-type bits and leaves only the permissions.
        return ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    };
    ASSERT_TRUE(std::filesystem::exists(path + ".1"));
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(path + ".1"), 0600u);
}

}  // namespace
}  // namespace platform::services
