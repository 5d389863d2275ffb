// Files in the data folder, the binary serializer, option flags and the stopwatch.

#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "TuningFixture.h"
#include "foundation/files/DataSaver.h"
#include "foundation/files/OptimizationOptionsHandler.h"
#include "foundation/files/SaveLoadJSON.h"
#include "foundation/files/Serializer.h"
#include "foundation/logging/StopWatchTimer.h"
#include "platform/services/DataFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::services::DataFolder::Path;

// Runs the file helpers against real files in the data folder, then checks option flags and a
// stopwatch that need no folder. The fixture's constructor starts the services before a test body
// asks for Path(), and the captured log lines tell one failed load from another. DataSaver takes
// names inside the folder that begin with a slash, while the Serializer and the JSON read take a
// full path. The stopwatch test stands outside the fixture, so it adds and removes a log listener
// of its own.
class FileTools : public test::TuningFixture {
protected:
    FileTools() { StartServices(); }
};

TEST_F(FileTools, SavedTextComesBackAsAsciiAndDeleteLooksInItsOwnFolder) {
    DataSaver::saveData("x", "/a/b.txt");
    // One byte for one character shows that neither a byte-order mark nor a line end is added.
    EXPECT_EQ(fs::file_size(Path() + "/a/b.txt"), 1u);
    EXPECT_EQ(DataSaver::loadData("/a/b.txt"), "x");
    DataSaver::saveData("Brindle\xC3\xA9 cove \xF0\x9F\x8C\xB2!", "/b");
    // The two-byte letter becomes one question mark and the four-byte emoji becomes two, one for
    // each UTF-16 unit. The literal is split because a question mark pair followed by "!" is a
    // trigraph for "|" in older C++ modes.
    EXPECT_EQ(DataSaver::loadData("/b"),
              "Brindle? cove ?"
              "?!");

    EXPECT_FALSE(DataSaver::loadData("/missing/c.txt"));
    EXPECT_TRUE(Logged("Directory does not exist"));
    // The first save created /a, so here only the file is missing and the message differs from the
    // one above.
    EXPECT_FALSE(DataSaver::loadData("/a/c.txt"));
    EXPECT_TRUE(Logged("File does not exist"));

    EXPECT_FALSE(DataSaver::deleteData("b")) << "deleteData looks in data/b.txt";
    DataSaver::saveData("old", "/data/b.txt");
    EXPECT_TRUE(DataSaver::deleteData("b"));
    EXPECT_FALSE(fs::exists(Path() + "/data/b.txt"));
    EXPECT_TRUE(fs::exists(Path() + "/b"));
}

TEST_F(FileTools, ANameCannotLeadOutOfTheDataFolder) {
    const std::string outside = fs::path(Path()).parent_path().string();
    // The second name enters a and climbs twice, landing beside the data folder. Without its
    // slash, "escaped.txt" would be glued to the folder's own name. The last three stay inside but
    // are refused as well.
    for (const char* name : {"/../escaped.txt", "/a/../../escaped.txt", "escaped.txt", "/./a.txt", "//a.txt", "/"}) {
        lines.clear();
        DataSaver::saveData("secret", name);
        EXPECT_FALSE(DataSaver::loadData(name)) << name;
        EXPECT_TRUE(Logged(std::string("Refused a data file name that leaves the data folder: ") + name)) << name;
    }
    EXPECT_FALSE(fs::exists(outside + "/escaped.txt"));
    EXPECT_FALSE(fs::exists(Path() + "escaped.txt"));
    std::ofstream(outside + "/victim.txt") << "keep";
    // With the data/ folder in front and .txt behind, this name would resolve to the victim file
    // beside the data folder.
    EXPECT_FALSE(DataSaver::deleteData("../../victim"));
    EXPECT_TRUE(fs::exists(outside + "/victim.txt"));
    fs::remove(outside + "/victim.txt");
}

TEST_F(FileTools, SaveLoadJSONWritesThroughTheSaverAndReadsAPathAsGiven) {
    SaveLoadJSON::SaveIntoJson("/notes.json", R"({"a":1})");
    EXPECT_EQ(SaveLoadJSON::CreateFromJSON(Path() + "/notes.json"), R"({"a":1})");
    EXPECT_THROW(SaveLoadJSON::CreateFromJSON(Path() + "/none.json"), std::runtime_error);
    EXPECT_FALSE(SaveLoadJSON::Instance);
}

struct Keepsake {
    int id = 0;
    std::string name;
    JSON_FIELDS(Keepsake, id, name);
};
// Shares the id field with Keepsake, so refusing to load it below must rest on the type and not on
// a missing field.
struct Other {
    int id = 0;
    JSON_FIELDS(Other, id);
};

TEST_F(FileTools, TheSerializerReadsBackItsOwnTypeOnly) {
    const std::string file = Path() + "/keepsake.bin";
    Serializer::Save(file, Keepsake{7, "Lantern"});
    auto back = Serializer::Load<Keepsake>(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 7);
    EXPECT_EQ(back->name, "Lantern");
    EXPECT_FALSE(Serializer::Load<Other>(file));
    // Clearing here limits the silence check to the absent file and the junk file.
    lines.clear();
    EXPECT_FALSE(Serializer::Load<Keepsake>(Path() + "/nothing.bin"));
    std::ofstream(Path() + "/junk.bin") << "junk";
    EXPECT_FALSE(Serializer::Load<Keepsake>(Path() + "/junk.bin"));
    EXPECT_TRUE(lines.empty()) << "faults go to the silent log";
    EXPECT_THROW(Serializer::Save(Path() + "/no/such/folder.bin", Other{}), std::runtime_error);
}

enum class Optimisations { None = 0, Shadows = 1, Fog = 2, Grass = 4 };
JSON_ENUM(Optimisations, None, Shadows, Fog, Grass);

TEST(OptimizationOptionsHandler, TestsFlagsAndListsThem) {
    OptimizationOptionsHandler<Optimisations> handler;
    handler.optimizationOptions = static_cast<Optimisations>(1 | 4);
    EXPECT_TRUE(handler.HasSelectOptimization(Optimisations::Grass));
    EXPECT_FALSE(handler.HasSelectOptimization(Optimisations::Fog));
    // None is zero, so testing its bits against 5 asks for nothing and counts as selected.
    EXPECT_TRUE(handler.HasSelectOptimization(Optimisations::None));
    EXPECT_EQ(handler.ToString(), "All Enums: Shadows\n,Grass\n,.");
}

TEST(StopWatchTimer, ReportsGrowingDurationsWhileRunningAndNullBeforeStarting) {
    std::vector<std::string> lines;
    int id = platform::Log::AddListener([&](const platform::LogLine& l) { lines.push_back(l.text); });
    StopWatchTimer timer;
    timer.StopTimer();
    EXPECT_EQ(timer.GetResults("Forest"), "TIMER IS NULL");
    EXPECT_TRUE(lines.empty());
    timer.StartTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string first = timer.GetResults("Forest");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string second = timer.GetResults("Forest");
    // The listener holds a reference to the local lines, so it must go before they do.
    platform::Log::RemoveListener(id);
    // "<color=#8EADBC>Complete [Forest] Elapsed time: <i>12ms ,  0.01s</i></color>"
    const auto milliseconds = [](const std::string& text) {
        const std::string lead = "<color=#8EADBC>Complete [Forest] Elapsed time: <i>";
        EXPECT_EQ(text.rfind(lead, 0), 0u) << text;
        EXPECT_TRUE(text.ends_with("s</i></color>")) << text;
        const auto ms = text.find("ms ,  ");
        EXPECT_NE(ms, std::string::npos) << text;
        const auto point = text.find('.', ms);
        EXPECT_EQ(text.find("s</i>", point), point + 3) << "two decimals: " << text;
        return std::stoi(text.substr(lead.size(), ms - lead.size()));
    };
    // Whole milliseconds keep the gap: 5.9 and 25.9 read as 5 and 25, still 20 apart.
    EXPECT_GE(milliseconds(second), milliseconds(first) + 20);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].ends_with(" - " + second)) << lines[1];
}

}  // namespace
}  // namespace game
