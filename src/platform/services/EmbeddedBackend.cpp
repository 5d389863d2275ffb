/*
 * Answers player-data requests from a SQLite file. The request methods queue a Pending closure;
 * Update runs the queue inside one transaction, commits, and then posts each answer or error to
 * MainQueue, so callers hear of success only after the commit. A run closure fails by throwing a
 * BackendError and succeeds by returning the closure that calls onSuccess. A login sets player_,
 * which the other requests need, so it has to be queued before them. If Open fails, db_ stays null
 * and queued requests are answered with the stored problem.
 */
#include "platform/services/EmbeddedBackend.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Failures.h"

namespace platform::services {
namespace {

constexpr const char* kWhere = "player-data backend";

// The braces fill BackendError by position, so the argument order has to follow the order of its
// members.
BackendError Refused(int code, std::string error, int errorCode, std::string message) {
    return BackendError{code, std::move(error), errorCode, std::move(message)};
}

// Thrown from inside a run closure, so a switched-off service reaches onError by the same path as
// a real refusal.
BackendError SwitchedOff(std::string_view what) {
    return Refused(503, "ServiceUnavailable", 1123, std::string(what) + " failed: the service is switched to fail");
}

// A write that failed for want of space (a full disk fails with SQLITE_FULL, or with an I/O error where the journal
// or its index cannot grow): it is kept and tried again.
bool OutOfSpace(int rc) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff gives 10, SQLITE_IOERR.
    const int primary = rc & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

bool Busy(int rc) {
    // Masked for the same reason: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A full disk and a locked file share the number 1123; the code (507 against 503) and the fault
// name tell them apart.
BackendError StorageFull(std::string message) {
    return Refused(507, StorageFault::Full, 1123, std::move(message));
}

BackendError StorageBusy(std::string message) {
    return Refused(503, StorageFault::Busy, 1123, std::move(message));
}

// A prepared statement with bound parameters; throws a BackendError on any SQLite failure.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // If this throws, the destructor does not run. Nothing leaks, because SQLite sets the
        // statement to null when preparing fails.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail();
    }
    // Also ends a SELECT that was not stepped to its last row, so that it does not stay active
    // into the commit.
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int i, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary may be passed.
        // Parameter numbers start at 1, to match ?1 in the SQL.
        if (sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            Fail();
        return *this;
    }
    Statement& Bind(int i, std::int64_t value) {
        if (sqlite3_bind_int64(stmt_, i, value) != SQLITE_OK) Fail();
        return *this;
    }
    /// Steps once; true while a row is there.
    bool Step() {
        // For an INSERT, UPDATE or DELETE a single step does the whole work and returns false;
        // failure is reported by the throw, not by the result.
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail();
    }
    std::string Text(int col) const {
        // Columns count from 0, unlike parameters. The text is fetched before its length, so that
        // the length is that of the UTF-8 form; NULL becomes an empty string.
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
    }
    std::optional<std::int64_t> Int(int col) const {
        // SQLite would return 0 for NULL, which could not be told from a real time of 0.
        if (sqlite3_column_type(stmt_, col) == SQLITE_NULL) return std::nullopt;
        return sqlite3_column_int64(stmt_, col);
    }

private:
    [[noreturn]] void Fail() {
        // The connection keeps only the latest error, so the code has to be read before another
        // call is made on it.
        const int rc = sqlite3_extended_errcode(db_);
        if (OutOfSpace(rc)) throw StorageFull(std::string("profile.db could not be written: ") + sqlite3_errmsg(db_));
        if (Busy(rc)) throw StorageBusy(std::string("profile.db is locked by another program: ") + sqlite3_errmsg(db_));
        throw Refused(500, "InternalServerError", 1110, std::string("profile.db: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string NewPlayerId() {
    static std::mt19937_64 rng{std::random_device{}()};
    static const char* hex = "0123456789ABCDEF";
    std::string id;
    // One 64-bit number gives all 16 digits, four bits at a time from the lowest: bits ending in
    // 0x2F start the id with "F2".
    std::uint64_t bits = rng();
    for (int i = 0; i < 16; ++i, bits >>= 4) id += hex[bits & 15];
    return id;
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(Options options) : options_(std::move(options)) {
    Open();
}

// Closes the file without running the queue; requests still waiting are lost unless Shutdown came
// first.
EmbeddedBackend::~EmbeddedBackend() {
    if (db_) sqlite3_close(db_);
}

// The order matters: the file is created private, opened, checked, and only then switched to WAL
// and given its tables. A failed step leaves db_ null and its reason in problem_ and
// problemFault_, from which Update builds its errors.
void EmbeddedBackend::Open() {
    // The caller already knows that storage cannot be used, so the file is not touched at all.
    if (!options_.unavailable.empty()) {
        problem_ = options_.unavailable;
        problemFault_ = options_.unavailableFault;
        return;
    }
    const std::string& path = options_.databasePath;
    // "/data/profile.db" gives "/data"; a bare "profile.db" gives an empty string, which the
    // lambda below turns into the current folder.
    const std::string folder = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
    auto unwritable = [&] { return std::string(DataFolder::WhyUnwritable(folder.empty() ? "." : folder)); };
    sqlite3* db = nullptr;
    // Callers build the message as an argument, so sqlite3_errmsg(db) is read before the handle is
    // closed here.
    auto give_up = [&](std::string fault, std::string message) {
        problemFault_ = std::move(fault);
        problem_ = std::move(message);
        Log::Error(problem_);
        if (db) sqlite3_close(db);
    };
    // Create the file ourselves so that it (and the journal files SQLite gives the same mode) is private.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Kept in a local because the calls that build the report may change errno.
        const int error = errno;
        return give_up(error == ENOSPC || error == EDQUOT ? StorageFault::Full : unwritable(),
                       "profile.db cannot be opened at " + path + " (" + std::strerror(error) +
                           "): the data folder is unwritable or full; free some space or choose another with "
                           "--data-dir.");
    }
    ::fchmod(fd, 0600);
    ::close(fd);

    // No create flag is needed, as the file exists by now and SQLite takes an empty one as a new
    // database. NOMUTEX leaves out SQLite's own locking, so two threads must not use this
    // connection at the same time.
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return give_up(StorageFault::Damaged,
                       "profile.db cannot be opened at " + path + ": " + sqlite3_errstr(rc) + ".");
    // A lock held elsewhere is waited for up to about 250 ms before SQLITE_BUSY comes back.
    sqlite3_busy_timeout(db, 250);
    sqlite3_extended_result_codes(db, 1);

    // The check comes first, before anything could write to a damaged file.
    std::string verdict;
    // A sound file yields the single row "ok"; a damaged one may yield many rows, of which the
    // first is kept for the message.
    rc = sqlite3_exec(
        db, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
            auto& v = *static_cast<std::string*>(out);
            if (v.empty() && values[0]) v = values[0];
            return 0;
        },
        &verdict, nullptr);
    // Lock and space errors are sorted out before the damage test below, because they say nothing
    // about the content and the player should not be told to move the file aside.
    if (Busy(rc))
        return give_up(StorageFault::Busy,
                       "profile.db at " + path + " is locked by another program: close it and start the game again.");
    if (rc != SQLITE_OK && OutOfSpace(rc))
        return give_up(StorageFault::Full,
                       "profile.db at " + path + " cannot be read now (" + sqlite3_errmsg(db) +
                           "): the data folder is full. It was left untouched: free some space and start the game "
                           "again.");
    std::string mismatch;
    // Asked only of a file that passed the check. The mismatch replaces "ok", so the next test
    // reports it as damage.
    if (rc == SQLITE_OK && verdict == "ok" && !ProfileMatchesLogins(db, mismatch)) verdict = mismatch;
    if (rc != SQLITE_OK || verdict != "ok")
        return give_up(StorageFault::Damaged,
                       "profile.db at " + path + " is damaged (" +
                           (rc != SQLITE_OK ? std::string(sqlite3_errmsg(db)) : verdict) +
                           "). It was left untouched: move it aside to start a new profile, or restore a copy.");

    char* err = nullptr;
    std::string mode;
    sqlite3_exec(
        db, "PRAGMA journal_mode=WAL",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &mode, nullptr);
    // In WAL mode FULL syncs the log at each commit, so a committed save survives a power cut. The
    // key over player_id and key is what lets INSERT OR REPLACE overwrite a value.
    rc = sqlite3_exec(db,
                      "PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS accounts(device_id TEXT PRIMARY KEY, player_id TEXT NOT NULL "
                      "UNIQUE, created INTEGER NOT NULL, last_login INTEGER);"
                      "CREATE TABLE IF NOT EXISTS user_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT "
                      "NOT NULL, PRIMARY KEY(player_id, key));",
                      nullptr, nullptr, &err);
    if (rc != SQLITE_OK || mode != "wal") {
        // There is no error text when only the journal mode is wrong; sqlite3_free accepts null.
        std::string why = err ? err : ("journal mode " + mode);
        sqlite3_free(err);
        if (Busy(rc))
            return give_up(StorageFault::Busy,
                           "profile.db at " + path + " is locked by another program: close it and start again.");
        return give_up(OutOfSpace(rc) ? StorageFault::Full : unwritable(),
                       "profile.db at " + path + " cannot be written (" + why +
                           "): the data folder is unwritable or full; free some space or choose "
                           "another with --data-dir.");
    }
    // The member is set only here, so a non-null db_ means that every step above succeeded.
    db_ = db;
}

// Runs before the tables are created, so a new file has neither of them, skips all three tests and
// passes. A login without stored data is fine too: that player has saved nothing yet.
bool EmbeddedBackend::ProfileMatchesLogins(sqlite3* db, std::string& why) const {
    // A stored profile belongs to a login row. One without it (the row lost, or naming another player, or the
    // profile's table lost under its logins) would start a new player over the old profile: that is damage.
    auto count = [&](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        // -1 marks a failed query. The "!= 0" tests below then count it as damage, while the "> 0"
        // tests take the table as absent.
        std::int64_t n = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            n = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return n;
    };
    const bool accounts = count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'accounts'") > 0;
    const bool userData = count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'user_data'") > 0;
    if (accounts && !userData && count("SELECT COUNT(*) FROM accounts") != 0) {
        why = "its logins are there but the table of their profiles is missing";
        return false;
    }
    if (userData && !accounts && count("SELECT COUNT(*) FROM user_data") != 0) {
        why = "it holds a profile but no table of logins";
        return false;
    }
    // With only player A in accounts, one user_data row of player B makes the count 1 and the file
    // is refused.
    if (accounts && userData &&
        count("SELECT COUNT(*) FROM user_data WHERE player_id NOT IN (SELECT player_id FROM accounts)") != 0) {
        why = "it holds a profile that no login row belongs to";
        return false;
    }
    return true;
}

std::int64_t EmbeddedBackend::Now() const {
    return DateTime::UtcNow().ToUnixMilliseconds();
}

// Returns the device's player id, and in lastLogin the stored time, left as passed in when the
// column is NULL. It opens no transaction: within Update a new row stands or falls with the batch,
// while from Seed it is stored at once.
std::string EmbeddedBackend::FindOrCreatePlayer(const std::string& deviceId, bool create, bool& created,
                                                std::optional<DateTime>& lastLogin) {
    created = false;
    {
        // The inner scope finalizes this SELECT before the INSERT below runs.
        Statement find(db_, "SELECT player_id, last_login FROM accounts WHERE device_id = ?1");
        find.Bind(1, deviceId);
        if (find.Step()) {
            if (auto ms = find.Int(1)) lastLogin = DateTime::FromUnixMilliseconds(*ms);
            return find.Text(0);
        }
    }
    if (!create) throw Refused(400, "AccountNotFound", 1001, "User not found: no account belongs to this device.");
    // player_id is UNIQUE, so with a fixed id only one device can get an account; the INSERT for a
    // second one throws.
    std::string player = options_.fixedPlayerId.empty() ? NewPlayerId() : options_.fixedPlayerId;
    Statement insert(db_, "INSERT INTO accounts(device_id, player_id, created, last_login) VALUES(?1, ?2, ?3, NULL)");
    // Step throws on failure, so created turns true only once the row is in.
    insert.Bind(1, deviceId).Bind(2, player).Bind(3, Now()).Step();
    created = true;
    lastLogin.reset();
    return player;
}

// Slower than the quick_check in Open because it also compares the indexes with their tables. A
// database that did not open counts as failed.
bool EmbeddedBackend::IntegrityCheck() const {
    if (!db_) return false;
    std::string verdict;
    int rc = sqlite3_exec(
        db_, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            auto& v = *static_cast<std::string*>(out);
            if (v.empty() && values[0]) v = values[0];
            return 0;
        },
        &verdict, nullptr);
    return rc == SQLITE_OK && verdict == "ok";
}

// Works at once, without the queue or a login, and leaves player_ alone. An existing value under
// the key is replaced.
bool EmbeddedBackend::Seed(const std::string& deviceId, const std::string& key, const std::string& value) {
    if (!db_) return false;
    try {
        bool created = false;
        std::optional<DateTime> last;
        std::string player = FindOrCreatePlayer(deviceId, true, created, last);
        if (created) {
            // A seeded account has been seen before: its first login lies in the past.
            Statement touch(db_, "UPDATE accounts SET last_login = created WHERE player_id = ?1");
            // With created at 1000, last_login becomes 1000 as well, so the next login reports an
            // earlier visit instead of none.
            touch.Bind(1, player).Step();
        }
        Statement put(db_, "INSERT OR REPLACE INTO user_data(player_id, key, value) VALUES(?1, ?2, ?3)");
        put.Bind(1, player).Bind(2, key).Bind(3, value).Step();
        return true;
    } catch (const BackendError& e) {
        Log::Error("Could not store " + key + ": " + e.errorMessage);
        return false;
    }
}

// Finds the player through the device, so no login is needed. A missing key and a failed read both
// give none; the failed read is also logged.
std::optional<std::string> EmbeddedBackend::Peek(const std::string& deviceId, const std::string& key) const {
    if (!db_) return std::nullopt;
    try {
        Statement get(db_,
                      "SELECT d.value FROM user_data d JOIN accounts a ON a.player_id = d.player_id "
                      "WHERE a.device_id = ?1 AND d.key = ?2");
        get.Bind(1, deviceId).Bind(2, key);
        if (get.Step()) return get.Text(0);
    } catch (const BackendError& e) {
        Log::Error("Could not read " + key + ": " + e.errorMessage);
    }
    return std::nullopt;
}

void EmbeddedBackend::LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount,
                                               std::function<void(const LoginResult&)> onSuccess,
                                               BackendErrorHandler onError) {
    NoteRequest("LoginWithAndroidDeviceID");
    Pending p;
    p.writes = true;
    p.onError = std::move(onError);
    p.run = [this, deviceId, createAccount, onSuccess = std::move(onSuccess)]() -> std::function<void()> {
        // Tested when the request runs, not when it is queued, so a switch changed in between
        // still counts.
        if (Failures::Fails(Service::Login)) throw SwitchedOff("The login");
        if (deviceId.empty()) throw Refused(400, "InvalidParams", 1000, "Invalid input parameters: AndroidDeviceId");
        LoginResult result;
        result.playFabId = FindOrCreatePlayer(deviceId, createAccount, result.newlyCreated, result.lastLoginTime);
        // Comes after the lookup, so the result carries the time of the previous login and not of
        // this one.
        Statement touch(db_, "UPDATE accounts SET last_login = ?1 WHERE player_id = ?2");
        touch.Bind(1, Now()).Bind(2, result.playFabId).Step();
        // Set while the batch runs, so requests queued behind the login in the same frame already
        // find a player. Update takes it back if the commit fails.
        player_ = result.playFabId;
        return [onSuccess, result] {
            if (onSuccess) onSuccess(result);
        };
    };
    queue_.push_back(std::move(p));
}

void EmbeddedBackend::GetUserData(std::function<void(const UserData&)> onSuccess, BackendErrorHandler onError) {
    NoteRequest("GetUserData");
    Pending p;
    p.onError = std::move(onError);
    p.run = [this, onSuccess = std::move(onSuccess)]() -> std::function<void()> {
        if (Failures::Fails(Service::Read)) throw SwitchedOff("Reading the player data");
        if (player_.empty()) throw Refused(401, "NotAuthenticated", 1074, "This request needs a logged-in player.");
        UserData data;
        // Uses the connection that holds the open transaction, so it sees writes that ran earlier
        // in the same batch.
        Statement all(db_, "SELECT key, value FROM user_data WHERE player_id = ?1");
        all.Bind(1, player_);
        while (all.Step()) data.emplace(all.Text(0), all.Text(1));
        return [onSuccess, data = std::move(data)] {
            if (onSuccess) onSuccess(data);
        };
    };
    queue_.push_back(std::move(p));
}

void EmbeddedBackend::GetAccountInfo(std::function<void(const AccountInfo&)> onSuccess, BackendErrorHandler onError) {
    NoteRequest("GetAccountInfo");
    Pending p;
    p.onError = std::move(onError);
    p.run = [this, onSuccess = std::move(onSuccess)]() -> std::function<void()> {
        if (Failures::Fails(Service::Read)) throw SwitchedOff("Reading the account");
        if (player_.empty()) throw Refused(401, "NotAuthenticated", 1074, "This request needs a logged-in player.");
        AccountInfo info;
        Statement one(db_, "SELECT created FROM accounts WHERE player_id = ?1");
        one.Bind(1, player_);
        // If the row is missing or its time is NULL, firstLogin keeps its default and the request
        // still succeeds.
        if (one.Step())
            if (auto ms = one.Int(0)) info.firstLogin = DateTime::FromUnixMilliseconds(*ms);
        return [onSuccess, info] {
            if (onSuccess) onSuccess(info);
        };
    };
    queue_.push_back(std::move(p));
}

// A key with a value is stored and a key without one is deleted: {a: "1", b: none} writes a and
// removes b. Deleting a key that is not there succeeds.
void EmbeddedBackend::UpdateUserData(UserDataUpdate data, std::function<void()> onSuccess,
                                     BackendErrorHandler onError) {
    NoteRequest("UpdateUserData");
    Pending p;
    p.writes = true;
    p.onError = std::move(onError);
    p.run = [this, data = std::move(data), onSuccess = std::move(onSuccess)]() -> std::function<void()> {
        if (Failures::Fails(Service::Write)) throw SwitchedOff("Writing the player data");
        if (player_.empty()) throw Refused(401, "NotAuthenticated", 1074, "This request needs a logged-in player.");
        if (data.empty()) throw Refused(400, "InvalidParams", 1000, "Invalid input parameters: Data is required.");
        // All keys are checked before the first write, so one bad key refuses the whole request.
        // The length is in bytes.
        for (const auto& [key, value] : data)
            if (key.empty() || key.size() > 255)
                throw Refused(400, "InvalidParams", 1000, "Invalid input parameters: a key must be 1 to 255 long.");
        // All keys of one request or none: a savepoint inside the frame's transaction.
        Exec(db_, "SAVEPOINT request");
        try {
            for (const auto& [key, value] : data) {
                if (value) {
                    Statement put(db_, "INSERT OR REPLACE INTO user_data(player_id, key, value) VALUES(?1, ?2, ?3)");
                    put.Bind(1, player_).Bind(2, key).Bind(3, *value).Step();
                } else {
                    Statement del(db_, "DELETE FROM user_data WHERE player_id = ?1 AND key = ?2");
                    del.Bind(1, player_).Bind(2, key).Step();
                }
            }
        } catch (...) {
            // ROLLBACK TO undoes this request's changes but keeps the savepoint open; RELEASE then
            // removes it. What other requests of the batch wrote stays, and the rethrow lets
            // Update record the error.
            Exec(db_, "ROLLBACK TO request");
            Exec(db_, "RELEASE request");
            throw;
        }
        Exec(db_, "RELEASE request");
        return [onSuccess] {
            if (onSuccess) onSuccess();
        };
    };
    queue_.push_back(std::move(p));
}

void EmbeddedBackend::Update() {
    // Comes before the empty test, so that a save queued by this call still goes out with this
    // batch.
    AskForSave(false);
    if (queue_.empty()) return;
    std::deque<Pending> batch;
    // Takes the whole queue at once; a request added from here on waits for the next Update.
    batch.swap(queue_);
    // Needed to undo a login if the commit fails.
    const std::string playerBefore = player_;

    struct Outcome {
        std::function<void()> answer;
        std::optional<BackendError> error;
        bool wrote = false;
    };
    // outcomes[i] belongs to batch[i]. Each path below must fill exactly one entry per request, in
    // order, because the posting loop pairs them by index.
    std::vector<Outcome> outcomes;
    outcomes.reserve(batch.size());

    bool inTransaction = false;
    if (db_) {
        // IMMEDIATE takes the write lock now, so a lock held by another program shows up before
        // any request has run, not halfway through the batch.
        int rc = Exec(db_, "BEGIN IMMEDIATE");
        inTransaction = rc == SQLITE_OK;
        if (!inTransaction) {
            std::string why = sqlite3_errmsg(db_);
            BackendError e = Busy(rc) ? StorageBusy("profile.db is locked by another program: " + why)
                             : OutOfSpace(rc)
                                 ? StorageFull("profile.db could not be written: " + why)
                                 : Refused(503, "ServiceUnavailable", 1123, "profile.db cannot be used now: " + why);
            // No request runs in this case: reads and writes alike get the same error.
            outcomes.assign(batch.size(), Outcome{nullptr, e});
        }
    } else {
        outcomes.assign(batch.size(), Outcome{nullptr, Refused(503, problemFault_, 1123, problem_)});
    }
    if (inTransaction) {
        for (auto& p : batch) {
            Outcome o;
            try {
                o.answer = p.run();
                o.wrote = p.writes;
            } catch (const BackendError& e) {
                // One refused request does not stop the batch; those after it still run and can be
                // committed.
                o.error = e;
            }
            outcomes.push_back(std::move(o));
        }
        if (Exec(db_, "COMMIT") != SQLITE_OK) {
            // Code and text are read before the ROLLBACK, which would replace them.
            const int rc = sqlite3_extended_errcode(db_);
            std::string why = sqlite3_errmsg(db_);
            // A commit that fails because of a lock leaves the transaction open, and the next
            // BEGIN would then be refused.
            Exec(db_, "ROLLBACK");
            Log::Error("The player data of this frame could not be saved (" + why +
                       "); the data folder may be full or unwritable. Nothing of it was stored.");
            const BackendError e =
                OutOfSpace(rc) ? StorageFull("profile.db could not be written: " + why)
                : Busy(rc)     ? StorageBusy("profile.db is locked by another program: " + why)
                               : Refused(500, "InternalServerError", 1110, "profile.db could not be written: " + why);
            for (auto& o : outcomes) {
                // Requests not marked as writes keep their answer, and one that threw keeps its
                // own error. For a login, a read and a refused update, only the login's outcome
                // changes here.
                if (!o.wrote) continue;
                o.answer = nullptr;
                o.error = e;
            }
            // A login of this frame was rolled back with the rest; an earlier one still holds.
            player_ = playerBefore;
        }
    }
    // Posting in queue order keeps the answers in the order of the requests. Handlers do not run
    // inside this loop, so a request they make goes into a later batch.
    for (std::size_t i = 0; i < batch.size(); ++i) {
        auto& o = outcomes[i];
        if (o.error) {
            MainQueue::Post(
                [handler = batch[i].onError, e = *o.error] {
                    if (handler) handler(e);
                },
                kWhere);
        } else {
            MainQueue::Post(std::move(o.answer), kWhere);
        }
    }
}

// Asks for a last save, then runs whatever is queued in one final batch. Its answers are only
// posted, so MainQueue has to run once more if they are to be heard.
void EmbeddedBackend::Shutdown(std::chrono::milliseconds) {
    AskForSave(true);
    Update();
    // Copies the committed log into the main file as far as possible without waiting for other
    // users of it. What is left over stays in the log and is not lost.
    if (db_) Exec(db_, "PRAGMA wal_checkpoint(PASSIVE)");
}

}  // namespace platform::services
