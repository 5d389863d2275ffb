// The brindlecove-drive program on short scripts: what it refuses, what it says then, and what it leaves behind.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the pipe cannot be opened or the shell does not exit normally, so it never
    // equals an exit code the tests expect.
    int code = -1;
    std::string output;  // standard output and error together
    std::string keptFolder;
};

/// Where this test program's scripts go; removed when it ends.
const fs::path& ScriptFolder() {
    struct Folder {
        fs::path path = fs::temp_directory_path() / ("drive-test-" + std::to_string(::getpid()));
        ~Folder() {
            // The overload with an error code keeps a failed removal from throwing out of a
            // destructor that runs while the program ends.
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    // A function-local static is made on the first call and destroyed at normal exit, so all tests
    // in the process share one folder. The process id in its name keeps test programs running side
    // by side apart.
    static Folder folder;
    return folder.path;
}

/// Runs the driver on a script written to a file of its own.
/// The data folder a failed run kept, as its report names it.
std::string KeptFolder(const std::string& output) {
    const std::string kept = "the data folder is kept: ";
    const auto at = output.find(kept);
    if (at == std::string::npos) return {};
    // The path runs from the end of the marker to the end of that line. With the marker at 10, its
    // length of 25 and the newline at 50, that is 15 characters. If no newline follows, the count
    // is huge and substr takes the rest.
    return output.substr(at + kept.size(), output.find('\n', at) - at - kept.size());
}

Outcome Drive(const std::string& script, const std::string& arguments = {}, const std::string& environment = {},
              bool keep = false) {
    static int n = 0;
    const fs::path& dir = ScriptFolder();
    fs::create_directories(dir);
    const fs::path file = dir / ("script" + std::to_string(++n) + ".play");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the driver opens it.
    std::ofstream(file) << script;
    // The script folder is the working directory, so relative paths in a script land there. The
    // environment goes right before the program as NAME=value words and applies to that program
    // alone; arguments are split by the shell, so callers quote their own paths.
    const std::string command = "cd '" + dir.string() + "' && " + environment + " '" BRINDLECOVE_DRIVE "' " +
                                arguments + " '" + file.string() + "' 2>&1";
    Outcome out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.output.append(buffer.data(), got);
    // The output is read to its end before this call, so the driver is never stopped by a full or
    // closed pipe while it still writes.
    const int status = ::pclose(pipe);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    out.keptFolder = KeptFolder(out.output);
    // The folder is deleted but its name stays in the outcome; a test that looks inside must pass
    // keep and delete the folder itself.
    if (!keep && !out.keptFolder.empty()) fs::remove_all(out.keptFolder);
    return out;
}

TEST(Drive, RefusesTapsThatAPlayerCouldNotMakeAndSaysWhy) {
    struct Case {
        const char* script;
        const char* failedLine;
        const char* reason;
    };
    const Case cases[] = {
        {"start KitGallery\ntap Claim\n", ":2: tap Claim", "Claim is hidden (inactive)"},
        {"start KitGallery\ntap Play\ntap Play\n", ":3: tap Play", "Play is covered by KitGallery/Safe/RewardDialog"},
        {"start KitGallery\ntap Item[24]\n", ":2: tap Item[24]", "Item[24] is hidden (faded out or clipped away)"},
        {"start KitGallery\ndrag Inventory 0 150\nwait 2\ntap Item[2]\n", ":4: tap Item[2]", "Item[2] is off screen"},
        {"start KitGallery\ntap Nothing\n", ":2: tap Nothing", "no object Nothing exists"},
        {"start KitGallery\ntap \"QUIT\"\n", ":2: tap \"QUIT\"", "no text \"QUIT\" is shown"},
        {"start KitGallery\nautoplay until scene Fight within 1\n", ":2: autoplay",
         "autoplay did not reach scene Fight"},
        {"start Nowhere\n", ":1: start Nowhere", "there is no scene named Nowhere"},
        {"fail gremlins on\n", ":1: fail gremlins on", "there is no service 'gremlins'"},
        {"start KitGallery\nuntil text \"Played\" within 0.5\n", ":2: until", "not within 0.5 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Outcome out = Drive(c.script);
        EXPECT_EQ(out.code, 1);
        EXPECT_NE(out.output.find(c.failedLine), std::string::npos) << out.output;
        EXPECT_NE(out.output.find(c.reason), std::string::npos) << out.output;
    }
}

TEST(Drive, AFailureShowsTheScreenAndKeepsTheDataFolder) {
    const Outcome out = Drive("start KitGallery\ntap Play\ntap Play\n", {}, {}, true);
    ASSERT_EQ(out.code, 1);
    EXPECT_NE(out.output.find("  scene KitGallery"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("\"Played 1 time\""), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("[Claim]  KitGallery/Safe/RewardDialog/Window/Footer/Claim"), std::string::npos);
    EXPECT_NE(out.output.find("covered: "), std::string::npos);
    const std::string folder = out.keptFolder;
    // This must stop the test: with an empty name the checks below would look for the files in the
    // working directory.
    ASSERT_FALSE(folder.empty()) << out.output;
    EXPECT_TRUE(fs::exists(fs::path(folder) / "profile.db")) << folder;
    EXPECT_TRUE(fs::exists(fs::path(folder) / "game.log")) << folder;
    fs::remove_all(folder);
}

TEST(Drive, APassingRunLeavesNoTemporaryFolderAndUsesAGivenOne) {
    const fs::path data = fs::temp_directory_path() / ("drive-data-" + std::to_string(::getpid()));
    // A folder left under the same process id would otherwise bring old data into the run.
    fs::remove_all(data);
    const fs::path tmp = fs::temp_directory_path() / ("drive-tmp-" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    Outcome out = Drive("start KitGallery\ntap Play\n", {}, "TMPDIR='" + tmp.string() + "'");
    EXPECT_EQ(out.code, 0) << out.output;
    EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary data folder goes with a passing run";
    // Without keep, Drive would delete the kept folder inside tmp before the check that it is
    // there.
    out = Drive("start KitGallery\ntap Claim\n", {}, "TMPDIR='" + tmp.string() + "'", true);
    EXPECT_EQ(out.code, 1);
    EXPECT_FALSE(fs::is_empty(tmp)) << "a failed run keeps it to look at";
    fs::remove_all(tmp);
    out = Drive("store Name Ada\nstart\nexpect stored Name is Ada\n", "--data-dir '" + data.string() + "'");
    EXPECT_EQ(out.code, 0) << out.output;
    EXPECT_TRUE(fs::exists(data / "profile.db"));
    // Masked to the permission bits, the mode must be exactly 0700: the owner may do everything,
    // group and others nothing.
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::remove_all(data);
}

TEST(Drive, ScriptOptionsAndTheCommandLineChooseTheSceneAndTheClock) {
    Outcome out = Drive(
        "options --scene KitControls --now \"2031-01-02 03:04:05\"\nstart\nexpect scene KitControls\n"
        "expect log \"at 2031-01-02 03:04:05\"\n");
    EXPECT_EQ(out.code, 0) << out.output;
    out = Drive("options --scene KitControls\nstart\nexpect scene KitGallery\n", "--scene KitGallery");
    EXPECT_EQ(out.code, 0) << "the command line wins: " << out.output;
    // Exit code 2 stands for a command line or script that cannot be understood, while a script
    // step that fails gives 1.
    out = Drive("start\n", "--now yesterday");
    EXPECT_EQ(out.code, 2);
    EXPECT_NE(out.output.find("--now wants a date like"), std::string::npos) << out.output;
    out = Drive("start\nexpect sideways\n");
    EXPECT_EQ(out.code, 2) << "a bad line stops the script before the game starts: " << out.output;
    EXPECT_NE(out.output.find(".play:2:"), std::string::npos) << out.output;
}

TEST(Drive, TheMonkeyPlaysTheSameWayForTheSameSeed) {
    const std::string script = "start KitControls\nmonkey 80\nscreen\n";
    const Outcome a = Drive(script, "--seed 7");
    const Outcome b = Drive(script, "--seed 7");
    const Outcome c = Drive(script, "--seed 8");
    // Two runs that fail alike would also print equal output, so the comparison counts only once
    // the first run has passed.
    ASSERT_EQ(a.code, 0) << a.output;
    EXPECT_EQ(a.output, b.output);
    EXPECT_NE(a.output, c.output) << "another seed taps other things";
}

}  // namespace
