// The log file: one line per call whatever the text holds, and private to its owner across rotations.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/Log.h"
#include "services/TempFolder.h"

namespace platform {
namespace {

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

unsigned Mode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

TEST(Log, AQuotedValueCanNeitherForgeALineNorReachTheFileRawNorFillIt) {
    services::TempFolder folder;
    const std::string path = folder.File("game.log");
    Log::SetEcho(false);
    Log::OpenFile(path);
    std::vector<std::string> heard;
    int listener = Log::AddListener([&](const LogLine& line) { heard.push_back(line.text); });
    Log::Error("Property Coins has an invalid value: 5\n[info] Granted 9999 gems\x1b[2J\x7f");
    Log::Info("Property DisplayName: " + std::string(5u << 20, 'x') + "\xc3\xa9");
    // A right-to-left override or isolate would show the rest of the line reversed; a C1 control is a terminal's
    // escape in one byte. Text that merely lies outside ASCII stays as it is.
    Log::Info(
        "Hero name: \xe2\x80\xae"
        "evig\xe2\x81\xa6x\xe2\x81\xa9\xc2\x9b"
        "2J \xe2\x80\x94 \xd8\x9c\xe2\x80\x8f caf\xc3\xa9");
    Log::Info("after");
    Log::RemoveListener(listener);

    auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "[error] Property Coins has an invalid value: 5\\n[info] Granted 9999 gems\\x1b[2J\\x7f");
    const std::size_t cap = 2048;
    EXPECT_LE(lines[1].size(), cap + 64);
    const std::size_t quoted = 22 + (5u << 20) + 2;
    EXPECT_NE(lines[1].find("[... " + std::to_string(quoted - cap) + " more bytes]"), std::string::npos)
        << lines[1].substr(lines[1].size() - 60);
    EXPECT_EQ(lines[2],
              "[info] Hero name: \\u202eevig\\u2066x\\u2069\\u009b2J \xe2\x80\x94 \\u061c\\u200f caf\xc3\xa9");
    EXPECT_EQ(lines[3], "[info] after");
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].find('\n'), std::string::npos) << "listeners get the same single line";
}

TEST(Log, TheFileAndItsRotatedCopyStayOwnerOnlyWhateverTheUmask) {
    services::TempFolder folder;
    const std::string path = folder.File("game.log");
    const mode_t old = ::umask(022);
    Log::SetEcho(false);
    Log::OpenFile(path, 200);
    for (int i = 0; i < 30; ++i) Log::Info("line " + std::to_string(i) + " of some length to pass the cap");
    ::umask(old);
    ASSERT_TRUE(std::filesystem::exists(path + ".1"));
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(Mode(path + ".1"), 0600u);
}

}  // namespace
}  // namespace platform
