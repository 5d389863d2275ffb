// What only the embedded backend has: the file on disk, its damage, its lock, and its crash safety.

#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "platform/core/MainQueue.h"
#include "platform/services/DataFolder.h"
#include "platform/services/EmbeddedBackend.h"

namespace platform::services {
namespace {

// Logs in and reads everything, running frames until the answers are in.
std::optional<UserData> LoginAndRead(EmbeddedBackend& backend, const std::string& device,
                                     std::optional<BackendError>* error = nullptr) {
    // Both requests are queued before the single Update, and one RunPosted delivers both answers,
    // so no waiting loop is needed. The result stays empty when the read fails. If both requests
    // fail, the later error overwrites the earlier one.
    std::optional<UserData> data;
    auto onError = [&](const BackendError& e) {
        if (error) *error = e;
    };
    backend.LoginWithAndroidDeviceID(device, true, nullptr, onError);
    backend.GetUserData([&](const UserData& d) { data = d; }, onError);
    backend.Update();
    MainQueue::RunPosted();
    return data;
}

TEST(EmbeddedBackend, ADamagedDatabaseIsReportedOnceAndNeverTouched) {
    TempFolder folder;
    std::string path = folder.File("profile.db");
    // A real SQLite header is these 15 characters followed by a zero byte. Here the sixteenth byte
    // is 0x7F, so the file looks like a database at first sight but cannot be opened as one.
    std::string junk = "SQLite format 3" + std::string(4096, '\x7f');
    std::ofstream(path, std::ios::binary) << junk;

    EmbeddedBackend backend({path});
    EXPECT_FALSE(backend.Healthy());
    EXPECT_NE(backend.Problem().find("damaged"), std::string::npos) << backend.Problem();
    EXPECT_NE(backend.Problem().find("untouched"), std::string::npos);

    std::optional<BackendError> error;
    EXPECT_FALSE(LoginAndRead(backend, "device", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->error, StorageFault::Damaged);
    EXPECT_EQ(error->errorMessage, backend.Problem());
    // Seed writes outside the request queue, so it has to refuse a damaged file by itself.
    EXPECT_FALSE(backend.Seed("device", "Coins", "1"));
    EXPECT_EQ(DataFolder::Read(path), junk) << "a damaged profile must never be replaced";
}

// Tells damage from a profile that is merely sparse. Losing the login row or a table, or a row
// naming another player, must stop the backend, while an empty profile or a missing key still logs
// in as the existing player.
TEST(EmbeddedBackend, AProfileWithoutTheLoginRowItBelongsToIsDamageAndKeptAsItIs) {
    struct Case {
        const char* what;
        const char* sql;  // run on a returning player's database
        bool damaged;
    };
    const Case cases[] = {
        {"the login row deleted", "DELETE FROM accounts", true},
        {"the login row naming another player", "UPDATE accounts SET player_id = 'SOMEONE'", true},
        {"the profile's table lost", "DROP TABLE user_data", true},
        {"the table of logins lost", "DROP TABLE accounts", true},
        {"the profile emptied", "DELETE FROM user_data", false},
        {"one key missing", "DELETE FROM user_data WHERE key = 'HasCompletedTutorial'", false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.File("profile.db");
        {
            // The inner scope closes this backend before the same file is opened directly through
            // SQLite below.
            EmbeddedBackend backend({path, "title", "TESTPLAYER"});
            ASSERT_TRUE(backend.Seed("device", "Coins", "1500"));
            ASSERT_TRUE(backend.Seed("device", "HasCompletedTutorial", "True"));
        }
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << c.what;
            // Moves anything still in the write-ahead log into the main file, so the bytes read
            // into `before` already contain the edit.
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        // Taken before the backend opens the file, so that any change made while opening or
        // logging in shows in the comparison at the end.
        const auto before = DataFolder::Read(path);
        EmbeddedBackend backend({path, "title", "TESTPLAYER"});
        std::optional<BackendError> error;
        std::optional<LoginResult> login;
        backend.LoginWithAndroidDeviceID(
            "device", true, [&](const LoginResult& r) { login = r; }, [&](const BackendError& e) { error = e; });
        backend.Update();
        MainQueue::RunPosted();
        if (!c.damaged) {
            EXPECT_TRUE(backend.Healthy()) << c.what << ": " << backend.Problem();
            ASSERT_TRUE(login) << c.what;
            EXPECT_FALSE(login->newlyCreated) << c.what;
            continue;
        }
        EXPECT_FALSE(backend.Healthy()) << c.what;
        EXPECT_FALSE(login) << c.what << ": never a new player over the old profile";
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->error, StorageFault::Damaged) << c.what;
        EXPECT_NE(backend.Problem().find("damaged"), std::string::npos) << backend.Problem();
        EXPECT_EQ(DataFolder::Read(path), before) << c.what << ": the file is kept as it is";
    }
}

TEST(EmbeddedBackend, TheDatabaseIsPrivateAndHoldsTheDesignedTable) {
    TempFolder folder;
    std::string path = folder.File("profile.db");
    {
        EmbeddedBackend backend({path, "title", "TESTPLAYER"});
        ASSERT_TRUE(backend.Seed("device", "Coins", "7"));
    }
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EmbeddedBackend again({path, "title", "TESTPLAYER"});
    std::optional<LoginResult> login;
    // This login is only queued. The Update inside LoginAndRead answers it first, ahead of that
    // helper's own login, so `login` describes the first login after the reopening.
    again.LoginWithAndroidDeviceID(
        "device", true, [&](const LoginResult& r) { login = r; }, nullptr);
    auto data = LoginAndRead(again, "device");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->playFabId, "TESTPLAYER");
    EXPECT_FALSE(login->newlyCreated) << "a stored value means the account exists";
    EXPECT_EQ(data, (UserData{{"Coins", "7"}}));
}

TEST(EmbeddedBackend, AFullDiskFailsTheFrameWholeAndKeepsWhatWasStored) {
    TempFolder folder;
    std::string path = folder.File("profile.db");
    // The file size limit applies to a whole process, so the full disk is played out in a child
    // and the parent can still write normally when it checks the result.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EmbeddedBackend backend({path});
        LoginAndRead(backend, "device");
        backend.UpdateUserData({{"Kept", "yes"}}, nullptr, nullptr);
        backend.Update();
        // From here on no file may grow: every write of the frame must fail, and none may half-succeed.
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit returns an error. By default the signal
        // would end the child before the backend could report anything.
        rlimit limit{0, 0};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. At one byte, no write beyond the first byte of a file
        // can succeed.
        limit.rlim_cur = 1;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int failures = 0;
        for (int i = 0; i < 3; ++i)
            backend.UpdateUserData({{"Big" + std::to_string(i), std::string(200000, 'x')}}, nullptr,
                                   [&](const BackendError&) { ++failures; });
        backend.Update();
        // The failure callbacks must run before the count becomes the exit status: 0 for three
        // failures, otherwise 10 plus the count, so 12 means that only two failed. _exit then
        // skips destructors, which keeps the child from tearing down the parent's folder.
        MainQueue::RunPosted();
        ::_exit(failures == 3 ? 0 : 10 + failures);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EmbeddedBackend backend({path});
    ASSERT_TRUE(backend.Healthy()) << backend.Problem();
    EXPECT_EQ(LoginAndRead(backend, "device"), (UserData{{"Kept", "yes"}}));
}

// A child writes frames without pause until it is killed at a random moment, and the parent then
// checks what is on disk. All 100 rounds use the same file, so each child starts from what the
// last kill left behind.
TEST(EmbeddedBackend, AKilledWriterLeavesEachFrameWholeOrNotAtAll) {
    TempFolder folder;
    std::string path = folder.File("profile.db");
    // The fixed seed repeats the same delays on each run, though scheduling still shifts the exact
    // moment of the kill.
    std::mt19937 rng(20261228);
    int lastFrameSeen = 0;
    for (int round = 0; round < 100; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            EmbeddedBackend backend({path});
            LoginAndRead(backend, "device");
            // Each frame writes one number under four keys in three requests; they must always agree.
            for (int frame = 1;; ++frame) {
                // The number carries its round: round 3, frame 12 gives 300012. Anything from an
                // earlier round is therefore below round * 100000 + 1.
                std::string n = std::to_string(round * 100000 + frame);
                backend.UpdateUserData({{"A", n}, {"B", n}}, nullptr, nullptr);
                backend.UpdateUserData({{"C", n}}, nullptr, nullptr);
                // The padding cycles from 0 to 5400 bytes (frame 6 gives 5400, frame 7 gives 0),
                // so kills land in writes of different sizes.
                backend.UpdateUserData({{"D", n}, {"Pad", std::string(frame % 7 * 900, 'p')}}, nullptr, nullptr);
                backend.Update();
                MainQueue::RunPosted();
                // The byte is sent only after the first frame has been through Update and
                // RunPosted, so the parent knows that this round has stored something.
                if (frame == 1) (void)!::write(pipeFds[1], "x", 1);
            }
        }
        ::close(pipeFds[1]);
        char c;
        // The parent has closed its own writing end, so if the child dies early this read returns
        // 0 and fails the test instead of hanging.
        ASSERT_EQ(::read(pipeFds[0], &c, 1), 1);  // the child has committed at least one frame
        ::close(pipeFds[0]);
        ::usleep(std::uniform_int_distribution<int>(0, 15000)(rng));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // The child has been waited for by now, so none of its locks or open files remain when the
        // database is opened again.
        EmbeddedBackend backend({path});
        ASSERT_TRUE(backend.Healthy()) << "round " << round << ": " << backend.Problem();
        ASSERT_TRUE(backend.IntegrityCheck()) << "round " << round;
        auto data = LoginAndRead(backend, "device");
        ASSERT_TRUE(data) << "round " << round;
        std::string a = (*data)["A"];
        EXPECT_EQ((*data)["B"], a) << "round " << round;
        EXPECT_EQ((*data)["C"], a) << "round " << round;
        EXPECT_EQ((*data)["D"], a) << "round " << round;
        int value = std::stoi(a);
        // Later frames may be stored as well, so only a lower bound holds: the value must be at
        // least frame 1 of this round.
        EXPECT_GE(value, round * 100000 + 1) << "the frame acknowledged before the kill was lost";
        lastFrameSeen = value;
    }
    EXPECT_GT(lastFrameSeen, 0);
}

TEST(DataFolder, ASecondCopyOnTheSameFolderIsRefusedAndFilesStayInside) {
    TempFolder folder;
    std::string dir = folder.File("data");
    ASSERT_TRUE(DataFolder::Use(dir));
    struct stat st {};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    // The fork happens before the parent takes the lock, so the child cannot inherit it and has to
    // compete like a separate copy. The pipe holds the child back until the parent has the lock.
    pid_t child = ::fork();
    if (child == 0) {  // the second copy: tries once the first holds the lock
        char c;
        (void)!::read(go[0], &c, 1);
        ::_exit(DataFolder::Lock() ? 1 : 0);
    }
    ASSERT_TRUE(DataFolder::Lock());
    (void)!::write(go[1], "x", 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a second copy got the lock";

    // These cover the empty name, the parent folder, both kinds of slash, a leading dot and a
    // control character.
    for (const char* bad : {"", "..", "../x", "a/b", ".hidden", "x\\y", "name\n"})
        EXPECT_THROW(DataFolder::File(bad), std::invalid_argument) << bad;
    EXPECT_EQ(DataFolder::File("Forest.json"), dir + "/Forest.json");

    std::string file = DataFolder::File("prefs.json");
    ASSERT_TRUE(DataFolder::WriteAtomically(file, "one"));
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::chmod(dir.c_str(), 0500);
    // With mode 0500 no file can be created in the folder, so the write must fail and leave "one"
    // in place. Root is not held by these permission bits, so the check is skipped there.
    if (::geteuid() != 0) {
        EXPECT_FALSE(DataFolder::WriteAtomically(file, "two"));
        EXPECT_EQ(DataFolder::Read(file), "one");
    }
    ::chmod(dir.c_str(), 0700);
}

}  // namespace
}  // namespace platform::services
