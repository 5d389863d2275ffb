// The remote-configuration reader over both sources, split tables, the testers' backend and the wait before a
// table owner reads.

#include <gtest/gtest.h>

#include "TuningFixture.h"
#include "foundation/config/Configuration.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"
#include "platform/json/Json.h"
#include "platform/scene/Object.h"
#include "platform/services/Failures.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using platform::LogLevel;

struct Row {
    int id = 0;
    std::string name;
    JSON_FIELDS(Row, id, name);
    // Memberwise equality lets a test compare whole lists of rows in one expectation.
    bool operator==(const Row&) const = default;
};

struct Tuning {
    int Lives = 0;
    bool Open = false;
    // Optional, so that a record without the field can be told from one with an empty list.
    std::optional<std::vector<std::string>> Tips;
    JSON_FIELDS(Tuning, Lives, Open, Tips);
};

// The other shape of a split table: the rows sit in a field of an object instead of being the
// top-level array. The optional stays empty when the object lacks that field.
struct RowContainer {
    std::optional<std::vector<Row>> InventoryList;
    JSON_FIELDS(RowContainer, InventoryList);
};

// None and an empty list both come out as an empty vector, so a test that must tell them apart
// checks the optional itself.
std::vector<int> Ids(const std::optional<std::vector<Row>>& rows) {
    std::vector<int> ids;
    if (rows)
        for (const Row& row : *rows) ids.push_back(row.id);
    return ids;
}

class Reader : public test::TuningFixture {};

TEST_F(Reader, PlayersReadActivatedValuesAndAMissingKeyGivesNoneForAListAndDefaultsForARecord) {
    Put("Tuning", R"({"Lives": 3, "Tips": ["TIP_SHIELD"]})");
    Put("Rows", R"([{"id": 1, "name": "Ember"}])");
    Put("Empty", "[]");
    Put("Null", "null");
    // Put only writes files; the reader sees the values once they have been fetched and activated,
    // so every Put has to come before this call.
    Activate();

    Tuning tuning = ProfileManager::LoadConfigFileRemoteConfig<Tuning>("Tuning");
    EXPECT_EQ(tuning.Lives, 3);
    EXPECT_EQ(tuning.Tips, (std::vector<std::string>{"TIP_SHIELD"}));
    EXPECT_EQ(ProfileManager::LoadConfigFileRemoteConfig<std::vector<Row>>("Rows"), (std::vector<Row>{{1, "Ember"}}));

    // A record type comes back by value, so a missing key shows only as untouched defaults; a list
    // comes back as an optional and can say that it is missing.
    Tuning missing = ProfileManager::LoadConfigFileRemoteConfig<Tuning>("Absent");
    EXPECT_EQ(missing.Lives, 0);
    EXPECT_FALSE(missing.Open);
    EXPECT_FALSE(missing.Tips);
    EXPECT_FALSE(ProfileManager::LoadConfigFileRemoteConfig<std::vector<Row>>("Absent"));
    // The key exists here, but its JSON null reads as none, just like an absent key.
    EXPECT_FALSE(ProfileManager::LoadConfigFileRemoteConfig<std::vector<Row>>("Null"));
    auto empty = ProfileManager::LoadConfigFileRemoteConfig<std::vector<Row>>("Empty");
    ASSERT_TRUE(empty) << "an empty list differs from none";
    EXPECT_TRUE(empty->empty());
    // A map follows the rule for lists: no key, no value.
    auto map = ProfileManager::LoadConfigFileRemoteConfig<platform::OrderedMap<int, int>>("Absent");
    EXPECT_FALSE(map);
    EXPECT_TRUE(Logged("LoadFileRemoteConfig called for: Absent"));
    // This text belongs to the testers' path, so its absence shows that the players' path served
    // the reads above.
    EXPECT_FALSE(Logged("Data is Null Did you Fetch Data Before This requerst?"));
}

TEST_F(Reader, TextThatCannotBeMappedReachesTheCallerAsAnErrorNamingTheKeyAndThePlace) {
    // The first row is valid and the second is not, so the reported place must carry the
    // zero-based index: [1].id.
    Put("Rows", R"([{"id": 1}, {"id": "many"}])");
    // The text stops after a comma, so parsing itself fails; there is no field to name and the
    // error gives a line and column instead.
    Put("Broken", R"([{"id": 1},)");
    Activate();
    struct Case {
        const char* key;
        const char* place;
    };
    for (const Case& c : {Case{"Rows", "[1].id"}, Case{"Broken", "line 1, column"}}) {
        try {
            (void)ProfileManager::LoadConfigFileRemoteConfig<std::vector<Row>>(c.key);
            ADD_FAILURE() << c.key << " mapped";
        } catch (const platform::json::Error& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can only match at the start, so this demands
            // that the message begin with the key, as in "Rows:".
            EXPECT_EQ(what.rfind(std::string(c.key) + ":", 0), 0u) << what;
            EXPECT_NE(what.find(c.place), std::string::npos) << what;
        }
    }
}

TEST_F(Reader, TestersReadTheFetchedTesterValuesAndAnEmptyObjectReadsAsMissing) {
    Put("Tuning", R"({"Lives": 3})");
    // The same key holds 3 for players and 9 for testers, so the number read tells which source
    // was used.
    Put("Tuning", R"({"Lives": 9})", true);
    Put("Rows", "{}", true);
    Activate();
    GameServicesBackend backend;
    FetchTester(backend);
    ProfileManager::is_Tester = true;
    // Drops what starting and fetching logged, so that the exact comparison below covers just the
    // three reads.
    lines.clear();

    EXPECT_EQ(ProfileManager::LoadConfigFileRemoteConfig<Tuning>("Tuning").Lives, 9);
    EXPECT_FALSE(ProfileManager::LoadConfigFileRemoteConfig<std::vector<Row>>("Rows"));
    EXPECT_EQ(ProfileManager::LoadConfigFileRemoteConfig<Tuning>("Absent").Lives, 0);
    // Three reads give two lines: the empty object and the absent key log one each, the value that
    // was found logs none.
    EXPECT_EQ(Texts(LogLevel::Info),
              (std::vector<std::string>{"Data is Null Did you Fetch Data Before This requerst?",
                                        "Data is Null Did you Fetch Data Before This requerst?"}))
        << "the tester path logs nothing else";
}

TEST_F(Reader, ATesterReadBeforeAnyFetchBehavesLikeAMissingKey) {
    Put("Tuning", R"({"Lives": 3})");
    Activate();
    ProfileManager::is_Tester = true;
    // The players' value 3 is active, yet the result is the default 0: a tester's read does not
    // fall back to the players' source.
    EXPECT_EQ(ProfileManager::LoadConfigFileRemoteConfig<Tuning>("Tuning").Lives, 0);
    EXPECT_TRUE(Logged("Data is Null Did you Fetch Data Before This requerst?"));
}

TEST_F(Reader, ASplitTableStopsAtTheFirstMissingContinuationAndNeverReadsPastNineteen) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> keys;  // continuation number (1: the base key) and its rows
        std::vector<int> ids;
    };
    // Only a missing key ends the table. With keys 1, 2 and 4 the read stops at 3 and gives ids 1
    // and 2, while an empty list at 2 still counts as present and the read goes on to 3.
    const std::vector<Case> cases = {
        {"a gap at 3 hides 4", {{1, R"([{"id":1}])"}, {2, R"([{"id":2}])"}, {4, R"([{"id":4}])"}}, {1, 2}},
        {"an empty list goes on", {{1, R"([{"id":1}])"}, {2, "[]"}, {3, R"([{"id":3}])"}}, {1, 3}},
        {"a base key alone", {{1, R"([{"id":1},{"id":5}])"}}, {1, 5}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string key = "Table" + std::to_string(i);
        // The base key carries no number and continuations append theirs, so the first table uses
        // Table0, Table02 and Table04.
        for (const auto& [n, text] : cases[i].keys) Put(n == 1 ? key : key + std::to_string(n), text);
    }
    // Twenty parts are written, each with its own number as the id, so a result of 1 to 19 proves
    // that the twentieth was left unread.
    for (int n = 1; n <= 20; ++n)
        Put(n == 1 ? "Long" : "Long" + std::to_string(n), "[{\"id\":" + std::to_string(n) + "}]");
    Activate();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Ids(Configuration::LoadSplitTable<Row>("Table" + std::to_string(i))), cases[i].ids) << cases[i].name;
    }
    std::vector<int> nineteen;
    for (int n = 1; n <= 19; ++n) nineteen.push_back(n);
    EXPECT_EQ(Ids(Configuration::LoadSplitTable<Row>("Long")), nineteen);
    // Without a base key the result is none, not an empty list.
    EXPECT_FALSE(Configuration::LoadSplitTable<Row>("Absent"));
}

TEST_F(Reader, AContainerSplitTableStopsAtTheFirstContainerWithoutAList) {
    Put("Inventory", R"({"InventoryList": [{"id": 4}, {"id": 6}]})");
    Put("Inventory2", R"({"InventoryList": [{"id": 7}]})");
    // This object maps without error but leaves the list empty, which ends the table; id 9 in the
    // fourth part is therefore never reached.
    Put("Inventory3", R"({"Other": 1})");
    Put("Inventory4", R"({"InventoryList": [{"id": 9}]})");
    Activate();
    // The member pointer tells the loader which field of the container holds the rows.
    EXPECT_EQ(Ids(Configuration::LoadSplitTable("Inventory", &RowContainer::InventoryList)),
              (std::vector<int>{4, 6, 7}));
}

TEST_F(Reader, AppendToConfigAddsTheRowsOfOneKeyAndTellsWhetherItHeldAList) {
    Put("More", R"([{"id": 2, "name": "Moss"}])");
    Activate();
    std::vector<Row> rows{{1, "Fern"}};
    EXPECT_TRUE(Configuration::AppendToConfig("More", rows, true));
    // A missing key returns false and leaves the rows gathered so far as they are, which the next
    // comparison confirms.
    EXPECT_FALSE(Configuration::AppendToConfig("Absent", rows, true));
    EXPECT_EQ(rows, (std::vector<Row>{{1, "Fern"}, {2, "Moss"}}));
    EXPECT_TRUE(Logged(R"(LEVEL_CONFIG : Added {"id":2,"name":"Moss"})"));
    // With an optional target, a missing key must not turn none into an empty list.
    std::optional<std::vector<Row>> none;
    EXPECT_FALSE(Configuration::AppendToConfig("Absent", none, false));
    EXPECT_FALSE(none);
}

TEST_F(Reader, EachFetchIsHandledOnceAndRunsOnlyTheLatestCallbacksInOrder) {
    Put("Tuning", R"({"Lives": 1})");
    StartServices();
    GameServicesBackend backend;
    FetchTester(backend);
    std::vector<std::string> calls;
    // Both fetches are started before a frame runs. The second replaces the callbacks of the
    // first, so "first" never appears, but both answers are still handled and the later pair runs
    // twice.
    backend.FetchData([&] { calls.push_back("first"); }, [&](const auto&) { calls.push_back("first response"); });
    backend.FetchData(
        [&] { calls.push_back("complete"); },
        [&](const auto& r) {
            // The question mark marks an answer that did not come from the remote source, which
            // the cached case below relies on.
            calls.push_back(r.origin == platform::services::ConfigOrigin::Remote ? "response" : "response?");
        });
    FramesUntil([&] { return calls.size() >= 4; });
    // Extra frames give a repeated handling of the same answer the time to show up in the list.
    platform::test::Frame(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "response", "complete", "response"}));
    EXPECT_TRUE(Logged("New settings loaded this session; update values accordingly."));
    EXPECT_EQ(platform::services::GameServices().CustomUserID(), "DEVICE-1");
    EXPECT_EQ(platform::services::GameServices().EnvironmentID(), GameServicesBackend::DevelopmentEnviorment);

    // Only a successful fetch calls back; a cached one says so.
    calls.clear();
    // Responses are handed in directly from here on; the callbacks of the last fetch are still
    // registered, so the cleared list shows whether they ran.
    backend.ApplyRemoteSettings(
        {platform::services::ConfigRequestStatus::Failed, platform::services::ConfigOrigin::Remote});
    EXPECT_TRUE(calls.empty());
    backend.ApplyRemoteSettings(
        {platform::services::ConfigRequestStatus::Success, platform::services::ConfigOrigin::Cached});
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "response?"}));
    EXPECT_TRUE(Logged("No settings loaded this session; using cached values from a previous session."));
}

// A table owner with the shared wait-for-profile routine.
class LivesConfig : public platform::Component {
public:
    // Raised by the shared routine through a member pointer once Read has returned; it stays false
    // if Read throws.
    bool LivesConfigLoaded = false;
    Tuning data;
    int reads = 0;
    // Game time of the latest read; -1 means that none has happened.
    float readAt = -1;

    void OnStart() override {
        // The routine gets the method to run and the flag to raise, so the owner itself holds no
        // waiting logic.
        StartRoutine(Configuration::LoadAfterProfile(this, &LivesConfig::Read, &LivesConfig::LivesConfigLoaded));
    }
    void Read() {
        ++reads;
        readAt = platform::Time::GameTime();
        data = ProfileManager::LoadConfigFileRemoteConfig<Tuning>("Tuning");
    }
};

TEST_F(Reader, AnOwnerReadsOnlyAfterTheWaitAndOnceTheProfileIsLoaded) {
    Put("Tuning", R"({"Lives": 4})");
    Activate();
    auto owner = platform::Object::Create("LivesConfig")->Add<LivesConfig>();
    const float start = platform::Time::GameTime();
    platform::test::Frame(60);
    EXPECT_FALSE(owner->LivesConfigLoaded) << "no time-out: it waits for the profile";
    EXPECT_EQ(owner->reads, 0);
    // This is the condition the routine waits for. The initial delay has long passed after 60
    // frames, so the read follows within two more.
    ProfileManager::loadingPlayerProfile = true;
    platform::test::Frame(2);
    EXPECT_TRUE(owner->LivesConfigLoaded);
    EXPECT_EQ(owner->data.Lives, 4);
    // More frames with the profile still loaded show that the routine ends after its one read.
    platform::test::Frame(30);
    EXPECT_EQ(owner->reads, 1);

    // With the profile already loaded, the read still waits 0.3 seconds of game time.
    auto late = platform::Object::Create("LivesConfig")->Add<LivesConfig>();
    const float lateStart = platform::Time::GameTime();
    // Twelve frames fall short of the delay and twenty-four go beyond it.
    platform::test::Frame(12);
    EXPECT_FALSE(late->LivesConfigLoaded);
    platform::test::Frame(12);
    EXPECT_TRUE(late->LivesConfigLoaded);
    // The small tolerance absorbs float rounding in the difference of two times.
    EXPECT_GE(late->readAt - lateStart, 0.3f - 1e-4f);
    (void)start;
}

TEST_F(Reader, AnOwnerWhoseTableCannotBeMappedEndsWithItsFlagDown) {
    Put("Tuning", R"({"Lives": "lots"})");
    Activate();
    // With the profile loaded from the start, only the fixed delay stands before the read, and 30
    // frames cover it.
    ProfileManager::loadingPlayerProfile = true;
    auto owner = platform::Object::Create("LivesConfig")->Add<LivesConfig>();
    platform::test::Frame(30);
    // The failed read is not tried again.
    EXPECT_EQ(owner->reads, 1);
    EXPECT_FALSE(owner->LivesConfigLoaded);
    // The exception thrown in Read ends up in the engine's error record instead of leaving Frame.
    // The assertion stops the test before front() could be called on an empty list.
    ASSERT_EQ(platform::Errors::Count(), 1);
    EXPECT_NE(platform::Errors::Texts().front().find("Tuning: Lives"), std::string::npos)
        << platform::Errors::Texts().front();
    // Clears the error that this test provoked on purpose.
    platform::Errors::Reset();
}

}  // namespace
}  // namespace game
