// The stored scalars and the record base: when they notify (each notification is one backend write), what they
// hold meanwhile, and the text form of numbers in stored records.

#include <bit>
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "playerdata/PersistentArenaProgress.h"
#include "playerdata/PersistentInt.h"
#include "playerdata/PersistentScalar.h"
#include "playerdata/PersistentSessionSave.h"
#include "playerdata/PlayFabPlayerPersistence.h"

namespace game {
namespace {

// Builds stored scalars and records, changes them through their public calls and compares the
// notifications that come out with the expected list. A Writes recorder or a plain lambda listens
// to OnChange, so a silent change shows up as a missing entry while the held value is read
// directly. The fixture collects logged warnings in the same way. The later tests turn to text:
// records are loaded, written back and compared as exact JSON, field order included. The last test
// walks the profile's key lists by macro, so an added or renamed key has to be matched here.
template <class Stored>
struct Writes {
    // Stripping const and reference from what Value() returns lets one recorder serve types that
    // return by value or by reference. The vector then holds copies, so earlier entries stay as
    // they were when the stored value changes.
    std::vector<typename std::remove_cvref_t<decltype(std::declval<Stored&>().Value())>> values;
    explicit Writes(Stored& stored) {
        // The listener keeps this recorder's address and is not removed. The recorder must
        // therefore not be copied or moved, and the stored object must not notify after the
        // recorder is gone.
        stored.OnChange.Add([this](auto v) { values.push_back(v); });
    }
};

class StoredValues : public ::testing::Test {
protected:
    std::vector<std::string> warnings;
    // Declared after warnings because members are initialised in order: the vector exists before
    // the listener can be called. The destructor removes the listener while the vector is still
    // alive.
    int listener = platform::Log::AddListener([this](const platform::LogLine& line) {
        if (line.level == platform::LogLevel::Warning) warnings.push_back(line.text);
    });
    ~StoredValues() override { platform::Log::RemoveListener(listener); }
};

TEST_F(StoredValues, AScalarNotifiesOnlyRealChangesAndASilentSetIsNeverWritten) {
    PersistentString name("DisplayName", "");
    Writes<PersistentString> writes(name);
    std::string seenInListener;
    // Reading the object from inside the notification, rather than the argument, is what shows the
    // order of storing and notifying. If the listeners ran first, this would end up holding the
    // previous text, "Temp".
    name.OnChange.Add([&](std::string) { seenInListener = name.Value(); });
    name.SetValue("Temp");
    name.SetValue("Temp");
    name.SetValue("temp");  // texts compare exactly
    EXPECT_EQ(writes.values, (std::vector<std::string>{"Temp", "temp"}));
    EXPECT_EQ(seenInListener, "temp") << "the value is stored before listeners run";

    PersistentBool flag("HasRated", false);
    Writes<PersistentBool> flagWrites(flag);
    // The second argument of Set suppresses the notification, so the value becomes true and
    // nothing is recorded.
    flag.Set(true, true);
    EXPECT_TRUE(flag.Value());
    flag.SetValue(true);  // equal to the silent value: the backend keeps the old one
    // The comparison is with the held value, true, and not with the last value that was notified.
    // False therefore counts as a change and is the single entry recorded, although the flag also
    // began as false.
    flag.Set(false, false);
    EXPECT_EQ(flagWrites.values, std::vector<bool>{false});
}

TEST_F(StoredValues, AddAndRemoveWarnAboutOddAmountsButApplyThem) {
    // One call on a balance of 10. A null warning means that the log must stay empty, and an empty
    // written list means that no notification is expected.
    struct Case {
        bool add;
        int amount;
        bool save;
        int expected;
        std::vector<int> written;
        const char* warning;
    };
    // An odd amount keeps its sign: adding -5 gives 10 - 5 = 5 and removing -5 gives 10 + 5 = 15,
    // both with a warning. Zero leaves 10, so nothing is written even when save is true. With save
    // false the number still moves, to 7 or 13, without a write.
    const Case cases[] = {
        {true, 5, true, 15, {15}, nullptr},
        {true, 0, true, 10, {}, "You are adding 0 from Coins, which is pointless."},
        {true, 0, false, 10, {}, "You are adding 0 from Coins, which is pointless."},
        {true, -5, true, 5, {5}, "You are adding -5 from Coins, use Remove() instead."},
        {false, -5, true, 15, {15}, "You are removing -5 from Coins, use Add() instead."},
        {false, 0, true, 10, {}, "You are removing 0 from Coins, which is pointless."},
        {false, 3, false, 7, {}, nullptr},
        {true, 3, false, 13, {}, nullptr},
    };
    for (const Case& c : cases) {
        // The log listener lives as long as the test, so without this a warning from one row would
        // be counted in the next.
        warnings.clear();
        PersistentInt coins("Coins", 10);
        Writes<PersistentInt> writes(coins);
        EXPECT_EQ(c.add ? coins.Add(c.amount, c.save) : coins.Remove(c.amount, c.save), c.expected);
        EXPECT_EQ(coins.Value(), c.expected);
        EXPECT_EQ(writes.values, c.written) << c.amount;
        // Comparing the whole list also catches a warning that is logged twice or one that a
        // normal amount should not cause.
        EXPECT_EQ(warnings, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    }
}

TEST_F(StoredValues, ForceSaveWritesTheHeldNumberOnceAndCountingWrapsInsteadOfOverflowing) {
    PersistentInt gems("Gems", 0);
    Writes<PersistentInt> writes(gems);
    // Both calls pass save as false, so the number goes 0, 4, 3 with no notification. ForceSave
    // then sends the final 3 and not the steps between.
    gems.Add(4, false);
    gems.Remove(1, false);
    EXPECT_TRUE(writes.values.empty());
    gems.ForceSave();
    EXPECT_EQ(writes.values, std::vector<int>{3});

    // Signed overflow is undefined in C++, so a plain int addition could not promise this result.
    // One past INT_MAX must give INT_MIN, and removing one again must lead back to INT_MAX.
    PersistentInt big("Coins", INT_MAX);
    EXPECT_EQ(big.Add(1, false), INT_MIN);
    EXPECT_EQ(big.Remove(1, false), INT_MAX);
}

TEST_F(StoredValues, ARecordWritesWhenItsTextChangesOrWhenSavedAndLoadsSilently) {
    PersistentSessionSave session("SessionEndSave");
    std::vector<std::string> texts;
    session.OnChange.Add([&](std::string json) { texts.push_back(json); });
    // JsonValue is empty until a text has been loaded or written, which tells an untouched record
    // from one that holds default values.
    EXPECT_FALSE(session.JsonValue()) << "never read and never written";

    // The loaded text is kept exactly as it came, unknown field included, while the known fields
    // are read into the session. The number 2 becomes Perks::CritDamageIncrease.
    session.Set(R"({"health":5,"perks":2,"arena":1,"level":3,"unknown":true})");
    EXPECT_TRUE(texts.empty()) << "a load never writes";
    EXPECT_EQ(session.GetSavedSession().perks, Perks::CritDamageIncrease);
    EXPECT_EQ(session.JsonValue(), R"({"health":5,"perks":2,"arena":1,"level":3,"unknown":true})");

    // The four values equal the loaded ones, but the text made from them lacks the unknown field.
    // The comparison is between texts, so this counts as a change and gives the first entry.
    session.CreateSave(5, Perks::CritDamageIncrease, 1, 3);  // differs from the loaded text: written
    // The address is kept to show that a save with equal text leaves the held object in place
    // instead of replacing it. Code that holds a reference to the session across such a call still
    // sees the same object.
    const SessionSaveDto* kept = &session.GetSavedSession();
    session.CreateSave(5, Perks::CritDamageIncrease, 1, 3);  // the same text: nothing
    EXPECT_EQ(&session.GetSavedSession(), kept);
    session.Save();  // no comparison
    // The first call differs from the held text and notifies, the second is equal and does not.
    // With one entry from CreateSave and one from Save, that makes three texts.
    session.SetJsonValue(R"({"health":9,"perks":0,"arena":0,"level":0})");
    session.SetJsonValue(R"({"health":9,"perks":0,"arena":0,"level":0})");
    EXPECT_EQ(texts, (std::vector<std::string>{R"({"health":5,"perks":2,"arena":1,"level":3})",
                                               R"({"health":5,"perks":2,"arena":1,"level":3})",
                                               R"({"health":9,"perks":0,"arena":0,"level":0})"}));
    EXPECT_EQ(session.GetSavedSession().health, 9);

    // The text has to be read completely before the session or the kept text is replaced.
    // Otherwise the failed load would leave the two out of step.
    EXPECT_THROW(session.Set(R"({"health":"lots"})"), platform::json::Error);
    EXPECT_EQ(session.GetSavedSession().health, 9) << "a text that does not read changes nothing";
    EXPECT_EQ(session.JsonValue(), R"({"health":9,"perks":0,"arena":0,"level":0})");
}

TEST_F(StoredValues, AKeyIsRegisteredOnceAndItsWriterRunsAfterEarlierListeners) {
    PersistentSessionSave session("SessionEndSave");
    PersistentObjectLoaders loaders;
    std::vector<std::string> order;
    session.OnChange.Add([&](std::string) { order.push_back("earlier"); });
    // Setup enters the record's loader in the map under its key and adds the writer as one more
    // OnChange listener. Listeners run in the order they were added, so the one above sees the
    // change before the writer does.
    session.Setup(loaders, [&](const std::string& key, const std::string& json) { order.push_back(key + json); });
    // A second Setup with the same loaders finds the key taken and throws, so two records cannot
    // share one key.
    EXPECT_THROW(session.Setup(loaders, [](const std::string&, const std::string&) {}), std::logic_error);
    session.Save();
    EXPECT_EQ(order,
              (std::vector<std::string>{"earlier", R"(SessionEndSave{"health":0,"perks":0,"arena":0,"level":0})"}));
    // Going through the registered loader must behave like a silent Set: the session changes, but
    // neither listener runs, so the list keeps its two entries.
    loaders.at("SessionEndSave")(R"({"health":1})");
    EXPECT_EQ(session.GetSavedSession().health, 1);
    EXPECT_EQ(order.size(), 2u);
}

// Floats in stored records are written as the shortest decimal text that reads back to the same 32-bit value, with
// no point for whole values and null for a value JSON cannot hold.
TEST_F(StoredValues, FloatsAreStoredAsTheirShortestExactText) {
    struct Case {
        float value;
        const char* text;
    };
    // 16777217 is 2^24 + 1, which a float cannot hold. The literal itself rounds to 16777216, and
    // that is what the text must show.
    const Case cases[] = {{87.5f, "87.5"},
                          {100.f, "100"},
                          {0.1f, "0.1"},
                          {-0.25f, "-0.25"},
                          {1e-7f, "1e-07"},
                          {16777217.f, "16777216"},
                          {3.4028235e38f, "3.4028235e+38"},
                          {std::numeric_limits<float>::infinity(), "null"}};
    for (const Case& c : cases) {
        PersistentArenaProgress saved("SavedArenaProgress");
        saved.SetSavedHealth(c.value);
        // The text is made directly from the held value, so this checks the number format without
        // depending on a notification or on the kept text.
        const std::string json = saved.ToJson(saved.Value());
        const std::string expected =
            std::string(R"({"Progress":{"level":0,"dead":false,"reviveUsed":false,"health":)") + c.text +
            R"(,"arenaNumber":0,"playerLevel":0,"playerExp":0,"displayedArenasDone":0,)"
            R"("displayedMaxArenas":0,"perksList":[],"playerLoot":[],"playerUpgradeMats":[],)"
            R"("gold":0,"dropsReceivedFromEnemies":0}})";
        EXPECT_EQ(json, expected) << c.value;
        const float back = saved.FromJson(json).Progress.health;
        // Comparing bits is stricter than comparing floats, which treats 0 and -0 as equal.
        // Infinity goes out as null and comes back as NaN, which equals nothing, itself included,
        // and so needs its own check.
        if (std::isfinite(c.value))
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.value)) << c.text;
        else
            EXPECT_TRUE(std::isnan(back));
    }
}

TEST_F(StoredValues, EveryKeyIsItsAccessorsNameAndAFreshRecordWritesItsEmptyForm) {
    PlayFabPlayerPersistence profile;
    // Gives the challenge record one entry, so its expected text shows the form of an element,
    // while the daily list stays empty.
    profile.SetChallenges({std::make_shared<Challenge>("Kill_10_Goblins", 10)});
    profile.SetDailyChallenges({});
    // Expected text of each record, looked up by key. The lookup uses at(), which throws for a
    // missing key, so a record added to the profile's list needs a row here.
    const std::map<std::string, std::string> fresh = {
        {"Inventory", R"({"InventoryList":[]})"},
        {"Talents", R"({"InventoryList":[]})"},
        {"SessionEndSave", R"({"health":0,"perks":0,"arena":0,"level":0})"},
        {"Challenges", R"({"challenges":[{"id":"Kill_10_Goblins","target":10,"progress":0,"Claimed":false}]})"},
        {"DailyChallenges", R"({"challenges":[]})"},
        {"Events", R"({"completedEvents":[]})"},
        {"StoreLog", R"({"storePurchaseLogs":[]})"},
        {"CharacterInventory", R"({"CharacterInventoryList":[]})"},
        {"SavedArenaProgress",
         R"({"Progress":{"level":0,"dead":false,"reviveUsed":false,"health":0,"arenaNumber":0,"playerLevel":0,)"
         R"("playerExp":0,"displayedArenasDone":0,"displayedMaxArenas":0,"perksList":[],"playerLoot":[],)"
         R"("playerUpgradeMats":[],"gold":0,"dropsReceivedFromEnemies":0}})"},
        {"UserLevel", R"({"LevelUprewardsList":[]})"},
        {"SavedBestRuns", R"({"BestRun":{"levelRuns":[]}})"},
        {"SavedDailyLevels", R"({"DailyRuns":{"dailyRuns":[],"dailyRewards":[]}})"},
        {"ActiveMissions", R"({"MissionCollection":{"MissionData":[]}})"},
        {"SavedLiveOps", R"({"Messages":{"messages":[]}})"},
        {"SavedEventProgress", R"({"AllPlayedEvents":{"eventRuns":[]}})"},
        {"LoginRewardsTracker", R"({"LoginRewardsList":[]})"},
    };
    // Counted by both macros and compared with a fixed total at the end. A key that is dropped
    // from or added to a list thus fails the test, even if the remaining ones are right.
    int keys = 0;
// The accessor's name is turned into the expected key, so renaming an accessor without its key
// fails. A fresh scalar must equal the empty value of its type: false, an empty text or zero.
#define CHECK_SCALAR(Name)                                                          \
    EXPECT_EQ(profile.Name().Key(), #Name);                                         \
    EXPECT_EQ(profile.Name().Value(), decltype(profile.Name().Value()){}) << #Name; \
    ++keys;
// A fresh record has no kept text, so its empty form is made with ToJson. Type is there because
// the record list passes two arguments for each entry.
#define CHECK_RECORD(Type, Name)                                                        \
    EXPECT_EQ(profile.Name().Key(), #Name);                                             \
    EXPECT_FALSE(profile.Name().JsonValue()) << #Name;                                  \
    EXPECT_EQ(profile.Name().ToJson(profile.Name().Value()), fresh.at(#Name)) << #Name; \
    ++keys;
    PLAYERDATA_STORED_FLAGS(CHECK_SCALAR)
    PLAYERDATA_STORED_TEXTS(CHECK_SCALAR)
    PLAYERDATA_STORED_NUMBERS(CHECK_SCALAR)
    PLAYERDATA_STORED_RECORDS(CHECK_RECORD)
    EXPECT_EQ(keys, 51);
}

}  // namespace
}  // namespace game
