// The persistence service on the real embedded backend: loading, writing back, the stored text forms, reset, and
// the guards that keep an unread profile from being overwritten.

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "NoSpace.h"
#include "ProfileBackend.h"
#include "platform/core/Clock.h"

namespace game::test {
namespace {

using platform::LogLevel;
using platform::services::UserData;

// One item in its stored form. It is compared byte for byte, so the order of the fields and the
// way numbers are written are part of the test: 1 without a decimal point, 0.1 without a tail of
// digits. It serves twice, in the inventory and in the loot of the saved arena progress.
const std::string kItem =
    R"({"m_Type":0,"m_SubType":0,"m_Attribute":0,"m_Secondary":5,"m_WeaponID":4,"m_UpgradeMaterial":7,)"
    R"("m_ConsumableType":0,"m_Level":3,"m_Tier":2,"m_Description":"SWORD_DESC","m_Name":"SWORD",)"
    R"("Attack1Modifier":1.25,"Attack2Modifier":1,"Attack3Modifier":1,"Attack4Modifier":0.1,"EffectDuration":5,)"
    R"("EffectDamageModifier":1,"PierceDamageModifier":1,"ConsumableModifier":1,"m_Amount":1,)"
    R"("ID":"0f8fad5b-d9cb-469f-a165-70867728950e","Active":false,"Seen":true,"CharacterActive":[)"
    R"({"Active":true,"Character":0},{"Active":false,"Character":1},{"Active":false,"Character":2},)"
    R"({"Active":false,"Character":3},{"Active":false,"Character":4},{"Active":false,"Character":30}]})";

// One text per stored key, each in the exact form the service writes.
const UserData kProfile = {
    {"AutoAttack", "True"},
    {"LeftHanded", "False"},
    {"HasSeenDiscordScreen", "True"},
    {"HasRated", "False"},
    {"HasCompletedTutorial", "True"},
    {"HasCompletedEquipAndUpgradeTutorialCompleted", "True"},
    {"HasCompletedTalentUpgradeTutorialCompleted", "False"},
    {"HasCompletedPlaystyleTutorialCompleted", "True"},
    {"HasCompletedGoToBattleTutorialCompleted", "False"},
    {"HasCompletedUnlockHeroTutorialCompleted", "True"},
    {"HasCompletedStartIdleTutorialCompleted", "False"},
    {"HasCompletedEquipChestTutorialCompleted", "True"},
    {"HasCompletedEquipLegsTutorialCompleted", "False"},
    {"HasCompletedEquipGlovesTutorialCompleted", "True"},
    {"OpenedFuseScreen", "True"},
    {"DisplayName", "Brîndle \"Cove\" 🗡"},
    {"LoginRewardClaimedTime", "12/18/2026 14:05:09"},
    {"DeviceId", "device-under-test"},
    {"LastEnergyRegain", "12/18/2026 13:00:00"},
    {"EnergyRechargeDay", "2026-12-18"},
    {"GeneratedDailyLevelConfig", R"([{"LevelNumber":1,"LevelName":"Daily 1"}])"},
    {"Energy", "30"},
    {"Coins", "-12"},
    {"Gems", "2147483647"},
    {"UserExp", "1250"},
    {"Experience", "0"},
    {"Level", "7"},
    {"CampaignStage", "4"},
    {"DaysLoggedIn", "3"},
    {"DailyRewardsClaimed", "2"},
    {"DailyReviveAds", "-2147483648"},
    {"MusicVolume", "80"},
    {"SFXVolume", "65"},
    {"EnergyAdsRemainingForToday", "2"},
    {"EventTokens", "15"},
    {"Inventory", R"({"InventoryList":[)" + kItem + "]}"},
    {"CharacterInventory",
     R"({"CharacterInventoryList":[{"ID":"5f1c6a2e-3b4d-4e5f-8a9b-0c1d2e3f4a5b","Active":true,"Level":3,)"
     R"("CharacterType":0,"Unlocked":true,"Tier":1,"LastEnergyRegain":"12/18/2026 14:05:09","FatigueStatus":20}]})"},
    {"Talents",
     R"({"InventoryList":[{"m_Type":1,"m_Level":1,"m_Tier":1,"m_Description":"DAMAGE_DESC","m_Name":"DAMAGE",)"
     R"("Tree":0,"ID":"9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c6d","Active":false,"JustUpgraded":true,)"
     R"("LevelForCharacter":[{"Level":2,"Character":0},{"Level":0,"Character":1},{"Level":0,"Character":2},)"
     R"({"Level":0,"Character":3},{"Level":0,"Character":4},{"Level":0,"Character":30}]}]})"},
    {"SessionEndSave", R"({"health":80,"perks":3,"arena":2,"level":4})"},
    {"StoreLog", R"({"storePurchaseLogs":[{"name":"StoreChestBasic","timeStamp":"12/18/2026 14:05:09","free":true,)"
                 R"("purchaseType":2,"IAPPurchase":false},{"name":"GemPack1","timeStamp":"12/18/2026 14:06:00",)"
                 R"("free":false,"purchaseType":4,"IAPPurchase":true}]})"},
    {"Challenges", R"({"challenges":[{"id":"Kill_10_Goblins","target":10,"progress":4,"Claimed":false},)"
                   R"({"id":"Kill_10_Spiders","target":10,"progress":10,"Claimed":true}]})"},
    {"DailyChallenges", R"({"challenges":[{"id":"Open_3_Chests","target":3,"progress":1,"Claimed":false}]})"},
    {"Events", R"({"completedEvents":[0,2]})"},
    {"SavedArenaProgress",
     R"({"Progress":{"level":3,"dead":false,"reviveUsed":true,"health":87.5,"arenaNumber":4,"playerLevel":6,)"
     R"("playerExp":120,"displayedArenasDone":4,"displayedMaxArenas":9,"perksList":[0,0,13],"playerLoot":[)" +
         kItem + R"(],"playerUpgradeMats":[{"ItemId":7,"count":12}],"gold":340,"dropsReceivedFromEnemies":2}})"},
    {"UserLevel", R"({"LevelUprewardsList":[{"level":2,"claimed":true}]})"},
    {"SavedBestRuns", R"({"BestRun":{"levelRuns":[{"level":1,"arenasCompleted":9,"perksUsed":[1,5],)"
                      R"("ClaimedrewardsList":[{"areaNumberRewardGained":5,"claimed":true}]}]}})"},
    {"SavedDailyLevels",
     R"({"DailyRuns":{"dailyRuns":[{"level":1,"completed":true,"rewardsClaimed":false}],"dailyRewards":[)"
     R"({"LevelReceivedAt":1,"Rewards":{"GoldAmount":100,"GemAmount":5,"EventTokensAmount":0,)"
     R"("itemRewards":[{"WeaponType":7,"amount":3,"Tier":0}],"ChestToTrigger":9,"UnknownItem":false,)"
     R"("UnkownItemTier":0}}]}})"},
    {"ActiveMissions",
     R"({"MissionCollection":{"MissionData":[{"MissionBasicInfo":{"MissionID":1,"MissionMercenaryGoldCost":250,)"
     R"("Title":"Escort","Duration":3600},"SuccessChanceWithModifier":72.5,"IsActive":true,"ActiveHero":30,)"
     R"("IsClaimed":false,"MissionStartTime":"12/18/2026 14:05:09","MissionEndTime":"12/18/2026 15:05:09",)"
     R"("IsSuccess":false}]}})"},
    {"SavedLiveOps", R"({"Messages":{"messages":[{"messageID":4,"seen":true,"claimed":false}]}})"},
    {"SavedEventProgress",
     R"({"AllPlayedEvents":{"eventRuns":[{"eventID":0,"arenasCompleted":6,)"
     R"("claimedrewardsList":[{"areaNumberRewardGained":3,"claimed":true}],"purchasesRewards":[2,2]}]}})"},
    {"LoginRewardsTracker", R"({"LoginRewardsList":[{"Day":1,"claimed":true},{"Day":2,"claimed":true}]})"},
};

// Builds the configured side of a challenge: its id and target. Progress and claims are not given
// here, so the values a test reads after loading must come from the stored text.
IPlayerPersistence::ChallengeList Configured(std::initializer_list<std::pair<const char*, int>> rows) {
    IPlayerPersistence::ChallengeList list;
    for (const auto& [id, target] : rows) list.push_back(std::make_shared<Challenge>(id, target));
    return list;
}

// Each test starts with its own persistence object. The usual order is to put texts into the
// backend with Store, give the challenges, run Init and then look at both memory and the held
// data.
class PlayerPersistence : public ProfileBackend {
protected:
    PlayFabPlayerPersistence persistence;

    // Called before the first Init in each test. The ids and targets match those in kProfile, so
    // stored progress finds the challenge it belongs to.
    void GiveChallenges() {
        persistence.SetChallenges(Configured({{"Kill_10_Goblins", 10}, {"Kill_10_Spiders", 10}}));
        persistence.SetDailyChallenges(Configured({{"Open_3_Chests", 3}}));
    }
};

// Goes once around: texts to backend, to values, to texts again. A change in any stored form shows
// up here, which matters because existing profiles hold the old form.
TEST_F(PlayerPersistence, EveryStoredKeyRoundTripsThroughTheBackendInItsExactTextForm) {
    // 15 flags, 6 texts, 14 numbers and 16 records. A new stored key needs a text in kProfile, and
    // the three counts of 51 in this test go up with it.
    ASSERT_EQ(kProfile.size(), 51u);
    for (const auto& [key, text] : kProfile) Store(key, text);
    GiveChallenges();
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    EXPECT_FALSE(persistence.NewUser());
    EXPECT_EQ(persistence.UserId(), "TESTPLAYER");
    EXPECT_EQ(Requests("UpdateUserData"), 0) << "a complete profile writes nothing back";

    // Loaded as values.
    EXPECT_TRUE(persistence.AutoAttack().Value());
    EXPECT_FALSE(persistence.LeftHanded().Value());
    EXPECT_EQ(persistence.DisplayName().Value(), "Brîndle \"Cove\" 🗡");
    // The three numbers cover a negative value and both ends of the int range, where a parser that
    // builds the positive value first would overflow on INT_MIN.
    EXPECT_EQ(persistence.Coins().Value(), -12);
    EXPECT_EQ(persistence.Gems().Value(), INT_MAX);
    EXPECT_EQ(persistence.DailyReviveAds().Value(), INT_MIN);
    EXPECT_EQ(persistence.Inventory().GetItem(WeaponID::Sword)->m_Level, 3);
    // 0.1 has no exact binary form, so this compares with a tolerance. 87.5 and 72.5 further down
    // are exact in binary and can be compared with EXPECT_EQ.
    EXPECT_FLOAT_EQ(persistence.Inventory().GetItem(WeaponID::Sword)->Attack4Modifier, 0.1f);
    EXPECT_EQ(persistence.CharacterInventory().GetEquippedCharacter()->FatigueStatus, 20);
    EXPECT_EQ(persistence.Talents().GetTalent(TalentIds::Damage)->GetLevelForHero(CharacterTypes::Brindlecove), 2);
    EXPECT_EQ(persistence.SavedArenaProgress().SavedHealth(), 87.5f);
    EXPECT_EQ(persistence.Challenges().GetProgress("Kill_10_Goblins"), 4);
    EXPECT_TRUE(persistence.Challenges().GetChallenge("Kill_10_Spiders")->Claimed);
    EXPECT_EQ(persistence.DailyChallenges().GetProgress("Open_3_Chests"), 1);
    EXPECT_EQ(persistence.SavedBestRuns().FindLevelProgress(1), 9);
    EXPECT_EQ(persistence.SavedDailyLevels().GetDailyReward(1)->GoldAmount, 100);
    EXPECT_EQ(persistence.SavedEventProgress().FindEventProgress(0), 6);
    EXPECT_TRUE(persistence.SavedLiveOps().IsMessageSeen(4));
    EXPECT_EQ(persistence.LoginRewardsTracker().GetLastClaimedLoginReward(), 2);
    EXPECT_TRUE(persistence.StoreLog().HasPurchasedIAP());
    EXPECT_EQ(persistence.UserLevel().GetLastClaimedLevel(), 2);
    EXPECT_EQ(persistence.ActiveMissions().GetAllSavedMissionData()->front()->SuccessChanceWithModifier, 72.5f);
    EXPECT_TRUE(persistence.Events().EventCompleted(EventId::Event_Three));
    // Enums are stored as numbers; the 3 in the stored text has to come back as this perk.
    EXPECT_EQ(persistence.SessionEndSave().GetSavedSession().perks, Perks::IncreaseMaxHp);

    // Every key written again from memory; the backend must end up holding the very same texts.
    auto rewriteFlag = [](PersistentBool& flag) {
        // Setting a value equal to the held one writes nothing. The flag is therefore turned over
        // first and then set back, which leaves the loaded value in place but the key marked as
        // changed.
        const bool value = flag.Value();
        flag.Set(!value, true);
        flag.SetValue(value);
    };
    auto rewriteText = [](PersistentString& text) {
        const std::string value = text.Value();
        // An added character makes the text differ whatever it was, even if it was empty.
        text.Set(value + "~", true);
        text.SetValue(value);
    };
#define REWRITE_FLAG(Name) rewriteFlag(persistence.Name());
#define REWRITE_TEXT(Name) rewriteText(persistence.Name());
// Numbers have ForceSave and so need no detour through another value.
#define REWRITE_NUMBER(Name) persistence.Name().ForceSave();
// The text is compared before saving, so a mismatch names the record. #Name turns the accessor's
// name into the key, which works because the two are spelled alike; a record without a text in
// kProfile makes at() throw. Type is taken because the list passes two arguments for each record.
#define REWRITE_RECORD(Type, Name)                                          \
    EXPECT_EQ(persistence.Name().JsonValue(), kProfile.at(#Name)) << #Name; \
    persistence.Name().Save();
    // The lists that name the stored keys drive the rewriting, so a key added to one of them is
    // covered here without another line of code.
    PLAYERDATA_STORED_FLAGS(REWRITE_FLAG)
    PLAYERDATA_STORED_TEXTS(REWRITE_TEXT)
    PLAYERDATA_STORED_NUMBERS(REWRITE_NUMBER)
    PLAYERDATA_STORED_RECORDS(REWRITE_RECORD)
    EXPECT_EQ(persistence.UnsavedKeys().size(), 51u);
    // Held has to come before the count of requests: up to this point all 51 keys are still
    // waiting as unsaved.
    const UserData held = Held();
    EXPECT_EQ(Requests("UpdateUserData"), 1) << "one save holds every key changed in a frame";
    EXPECT_TRUE(persistence.UnsavedKeys().empty());
    for (const auto& [key, text] : kProfile) EXPECT_EQ(held.at(key), text) << key;
    EXPECT_EQ(held.size(), 51u);
}

// Login finds no account and makes one. There is nothing to read, so no read request goes out, and
// the defaults stay in memory until something changes.
TEST_F(PlayerPersistence, AFirstStartMakesTheAccountReadsNothingAndWritesNoDefaults) {
    GiveChallenges();
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    EXPECT_TRUE(persistence.NewUser());
    EXPECT_TRUE(persistence.HasInitialized());
    EXPECT_EQ(Requests("GetUserData"), 0);
    EXPECT_EQ(Requests("UpdateUserData"), 0);
    EXPECT_FALSE(persistence.Inventory().JsonValue());
    // Configured challenges alone do not make a record; JsonValue stays empty until there is
    // something stored or saved.
    EXPECT_FALSE(persistence.Challenges().JsonValue());
    // NewUser and FirstLogin are separate answers. The account information behind the second has
    // not arrived on this path, so it is false even for a brand-new account.
    EXPECT_FALSE(persistence.FirstLogin());
    EXPECT_EQ(persistence.SessionId(), "");
    EXPECT_TRUE(Held().empty());
}

// One stored key is enough to make this an existing account. Its other 34 scalars are then filled
// in and written, which together with Gems gives 35.
TEST_F(PlayerPersistence, AnAccountLackingScalarsGetsTheirDefaultsWrittenBackButNoRecords) {
    Store("Gems", "5");
    GiveChallenges();
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    EXPECT_EQ(persistence.Gems().Value(), 5);
    EXPECT_TRUE(persistence.FirstLogin()) << "the account information arrived";
    const UserData held = Held();
    EXPECT_EQ(held.size(), 35u) << "15 flags, 6 texts, 14 numbers; no record";
    EXPECT_EQ(held.at("Coins"), "0");
    EXPECT_EQ(held.at("Gems"), "5");
    EXPECT_EQ(held.at("HasCompletedTutorial"), "False");
    EXPECT_EQ(held.at("DisplayName"), "");
    // Absent records are left absent, both in the backend and in memory, so absent can still be
    // told from empty.
    EXPECT_FALSE(held.contains("Inventory"));
    EXPECT_FALSE(persistence.Inventory().JsonValue());
}

// A damaged text must not be replaced by a default. The value in memory falls back, an error is
// logged, and the text stays in the backend as it was.
TEST_F(PlayerPersistence, StoredScalarTextsAreReadStrictlyAndAnUnreadableOneIsNotWrittenBack) {
    struct Case {
        const char* key;
        const char* text;
        int number;  // for numbers; for flags 1 is true
        bool error;
    };
    // Flags take exactly True or False, without other case or spaces. Numbers allow blanks around
    // them and a plus sign, but the whole text must be an int: 12abc is not read as 12, and
    // 2147483648 is one above the largest int. What cannot be read gives 0 or false, except for
    // the tutorial flag, which gives true.
    const Case cases[] = {
        {"AutoAttack", "True", 1, false},
        {"LeftHanded", "False", 0, false},
        {"HasRated", "true", 0, true},
        {"OpenedFuseScreen", " True", 0, true},
        {"HasCompletedTutorial", "", 1, true},  // read as unset, the first run would wipe the profile
        {"Coins", " 42", 42, false},
        {"Gems", "+7\t", 7, false},
        {"Energy", "-3", -3, false},
        {"UserExp", "4.5", 0, true},
        {"Level", "", 0, true},
        {"EventTokens", "2147483648", 0, true},
        {"DaysLoggedIn", "12abc", 0, true},
    };
    for (const Case& c : cases) Store(c.key, c.text);
    GiveChallenges();
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    // Turns a key into its accessor so that the table can be checked in one loop. The last line
    // answers for every name not listed above it, so a new case needs its own line or it would
    // silently read DaysLoggedIn.
    auto value = [&](const std::string& key) -> int {
        if (key == "AutoAttack") return persistence.AutoAttack().Value();
        if (key == "LeftHanded") return persistence.LeftHanded().Value();
        if (key == "HasRated") return persistence.HasRated().Value();
        if (key == "OpenedFuseScreen") return persistence.OpenedFuseScreen().Value();
        if (key == "HasCompletedTutorial") return persistence.HasCompletedTutorial().Value();
        if (key == "Coins") return persistence.Coins().Value();
        if (key == "Gems") return persistence.Gems().Value();
        if (key == "Energy") return persistence.Energy().Value();
        if (key == "UserExp") return persistence.UserExp().Value();
        if (key == "Level") return persistence.Level().Value();
        if (key == "EventTokens") return persistence.EventTokens().Value();
        return persistence.DaysLoggedIn().Value();
    };
    // Read after the missing scalars have had the chance to be written back, since that is the
    // save which could have overwritten a bad text.
    const UserData held = Held();
    for (const Case& c : cases) {
        EXPECT_EQ(value(c.key), c.number) << c.key << " = \"" << c.text << "\"";
        const std::string expected = std::string("Property ") + c.key + " has an invalid value";
        // Compared in both directions: a readable text must not log an error either.
        EXPECT_EQ(Logged(LogLevel::Error, expected) > 0, c.error) << c.key;
        EXPECT_EQ(held.at(c.key), c.text) << "a stored text is never rewritten at load";
    }
}

// There is one real initialisation. A second caller gets its refusal through its own callback and
// does not share the result of the first.
TEST_F(PlayerPersistence, InitWhileInitialisingOrAfterSuccessAnswersAtOnceAndChangesNothing) {
    Store("Coins", "1");
    GiveChallenges();
    std::vector<PlayerPersistenceInitResult> first, second;
    // Starts as true so that the false expected below proves the callback ran and looked.
    bool initialisedInsideCallback = true;
    persistence.Init([&](PlayerPersistenceInitResult r) {
        first.push_back(r);
        initialisedInsideCallback = persistence.HasInitialized();
    });
    persistence.Init([&](PlayerPersistenceInitResult r) { second.push_back(r); });
    // No frame has run since the call, so the refusal came from within Init itself.
    EXPECT_EQ(second, std::vector{PlayerPersistenceInitResult::FAILURE_ALREADY_INITIALIZING});
    RunUntil([&] { return !first.empty(); });
    EXPECT_EQ(first, std::vector{PlayerPersistenceInitResult::SUCCESS});
    // The result is delivered before the object counts as initialised. Code in the callback must
    // go by the result it is given and not by HasInitialized.
    EXPECT_FALSE(initialisedInsideCallback);
    EXPECT_TRUE(persistence.HasInitialized());
    EXPECT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::FAILURE_ALREADY_INITIALIZED);
    // The two refused calls sent no login of their own.
    EXPECT_EQ(Requests("LoginWithAndroidDeviceID"), 1);
}

// Setters mark a key as unsaved, and the save takes the value held when it goes out. Gems passes
// through 10 to 25, and just 25 is sent.
TEST_F(PlayerPersistence, TheChangesOfAFrameAreOneSaveAndEqualValuesWriteNothing) {
    Store("Gems", "0");
    GiveChallenges();
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    Held();  // the keys the account lacked are written back
    // Taken after the defaults have been stored, as their save would otherwise be counted with the
    // one under test.
    const int before = Requests("UpdateUserData");
    persistence.Gems().SetValue(10);
    persistence.Gems().SetValue(25);
    persistence.Gems().SetValue(25);
    // False is what the flag already holds, so this key does not turn up among the unsaved ones.
    persistence.HasRated().SetValue(false);
    persistence.DisplayName().SetValue("Temp");
    // The names come back sorted, not in the order of the changes: DisplayName was set last.
    EXPECT_EQ(persistence.UnsavedKeys(), (std::vector<std::string>{"DisplayName", "Gems"}));
    const UserData held = Held();
    EXPECT_EQ(Requests("UpdateUserData") - before, 1);
    EXPECT_EQ(held.at("Gems"), "25");
    EXPECT_EQ(held.at("DisplayName"), "Temp");
    EXPECT_TRUE(persistence.UnsavedKeys().empty());
}

// The reset clears the backend alone. Memory keeps the old coins and items, so the values in hand
// after a reset no longer match what is stored.
TEST_F(PlayerPersistence, AResetDeletesEveryKeyInNineRequestsAndLeavesMemoryAlone) {
    for (const auto& [key, text] : kProfile) Store(key, text);
    GiveChallenges();
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    int completed = 0;
    persistence.ResetProfile([&] { ++completed; });
    // All nine requests are sent by the call itself, before a frame has run.
    EXPECT_EQ(Requests("UpdateUserData"), 9);
    // The callback runs once for each request, nine times in all. A caller that acts on the first
    // call would act while deletions are still under way.
    RunUntil([&] { return completed == 9; });
    EXPECT_EQ(completed, 9);
    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(persistence.Coins().Value(), -12);
    EXPECT_EQ(persistence.Inventory().Count(), 1);
    EXPECT_TRUE(Logged(LogLevel::Info, "Resetting all player data."));
}

// After a failed read the values in memory are defaults and say nothing about the player. Writing
// them would replace the real 900 coins with the starting amount, so changes are dropped with a
// warning.
TEST_F(PlayerPersistence, AfterAFailedReadEveryWriteIsDroppedUntilAnInitSucceeds) {
    Store("Coins", "900");
    Store("HasCompletedTutorial", "True");
    GiveChallenges();
    platform::services::Failures::Set(platform::services::Service::Read, true);
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::FAILURE);
    EXPECT_TRUE(Logged(LogLevel::Error, "$Failed to initialize PlayFab player persistence: : "));
    EXPECT_FALSE(persistence.HasInitialized());

    // Start-up goes on with defaults: the starter kit must not overwrite the real profile.
    persistence.Coins().SetValue(100);
    persistence.HasCompletedTutorial().SetValue(false);
    persistence.Inventory().Save();
    persistence.ResetProfile(nullptr);
    EXPECT_TRUE(Logged(LogLevel::Warning, "the change of Coins is not written"));
    // Reads work again from here on, yet writes stay blocked: it takes a new Init that succeeds to
    // lift the guard.
    platform::services::Failures::Set(platform::services::Service::Read, false);
    UserData held = Held();
    EXPECT_EQ(Requests("UpdateUserData"), 0);
    EXPECT_EQ(held.at("Coins"), "900");
    EXPECT_EQ(held.at("HasCompletedTutorial"), "True");

    // A later Init that succeeds loads the real profile and writes again, through one listener per value.
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    // The stored 900 replaces the 100 set meanwhile. That change was dropped for good, not kept
    // back for later.
    EXPECT_EQ(persistence.Coins().Value(), 900);
    const int before = Requests("UpdateUserData");
    // A failed Init may be followed by another. If both had attached listeners, one change would
    // be reported twice.
    persistence.Coins().SetValue(901);
    EXPECT_EQ(Held().at("Coins"), "901");
    EXPECT_EQ(Requests("UpdateUserData") - before, 1);
}

// Counts what the player is told about saves.
struct SaveNotices {
    int failed = 0;
    int recovered = 0;
    std::string fault;  // the error name of the first failure
    // The listeners keep a pointer to this object, so it must stay where it was created for as
    // long as saves can still be answered.
    explicit SaveNotices(PlayFabPlayerPersistence& persistence) {
        persistence.OnSaveFailed.Add([this](const platform::services::BackendError& e) {
            // The old count is compared, so just the very first failure sets the name and later
            // ones leave it.
            if (failed++ == 0) fault = e.error;
        });
        persistence.OnSaveRecovered.Add([this] { ++recovered; });
    }
};

// The two changes belong together: gems paid and coins received. Storing one without the other
// would cost the player or give something away, so failed keys travel with the next save.
TEST_F(PlayerPersistence, AFailedSaveKeepsItsKeysUnsavedUntilASaveThatHoldsThemWorks) {
    Store("Coins", "1500");
    Store("Gems", "5000");
    Store("HasCompletedTutorial", "True");
    GiveChallenges();
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    SaveNotices told(persistence);

    // A coin pack for gems while saves fail: neither half is stored, both stay unsaved.
    platform::services::Failures::Set(platform::services::Service::Write, true);
    // Both are set with no frame between them, which puts them into the same save.
    persistence.Gems().SetValue(4950);
    persistence.Coins().SetValue(2500);
    // The condition never holds, so this simply runs the given number of steps. The tests below
    // use the same form to let time pass.
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(told.failed, 1);
    EXPECT_EQ(persistence.UnsavedKeys(), (std::vector<std::string>{"Coins", "Gems"}));
    // A further failure in the same run of failures adds no second notice.
    persistence.Gems().SetValue(4960);
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(told.failed, 1) << "the player is told once";
    EXPECT_EQ(told.recovered, 0);

    // The next save, of gems only, carries the coins that the failed one held.
    platform::services::Failures::Set(platform::services::Service::Write, false);
    persistence.Gems().SetValue(5030);
    // Gems went from 4950 over 4960 to 5030, and the last value is stored. Coins was not touched
    // again and still arrives.
    const UserData held = Held();
    EXPECT_EQ(held.at("Gems"), "5030");
    EXPECT_EQ(held.at("Coins"), "2500");
    EXPECT_TRUE(persistence.UnsavedKeys().empty());
    // The recovery is announced once, when a save has worked after a failure.
    EXPECT_EQ(told.recovered, 1);
    EXPECT_EQ(told.fault, "ServiceUnavailable");
}

// A player who changes nothing more must not lose what is unsaved, so there are two further ways
// out: the retry timer and the shutdown.
TEST_F(PlayerPersistence, AFailedSaveIsTriedAgainOnATimerAndAtQuit) {
    Store("Coins", "900");
    GiveChallenges();
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    SaveNotices told(persistence);
    platform::services::Failures::Set(platform::services::Service::Write, true);
    persistence.Coins().SetValue(901);
    // Counted before any step has run, so the first attempt is among the three expected below.
    const int sent = Requests("UpdateUserData");
    RunUntil([] { return false; }, 400);
    EXPECT_GE(Requests("UpdateUserData") - sent, 3) << "retried every 2 s";
    EXPECT_EQ(Logged(LogLevel::Error, "could not be saved"), 1) << "the retries of one cause log it once";
    platform::services::Failures::Set(platform::services::Service::Write, false);
    // Saving works again, but the persistence does not notice by itself. The short run must show
    // no request; the longer one after it reaches the next retry.
    const int before = Requests("UpdateUserData");
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(Requests("UpdateUserData"), before) << "nothing changed: the save waits for its retry";
    RunUntil([&] { return persistence.UnsavedKeys().empty(); }, 120);
    // Peek looks into the store directly, so this shows what was stored and not what memory holds.
    EXPECT_EQ(Embedded().Peek(kDevice, "Coins"), "901");
    EXPECT_EQ(told.recovered, 1);

    // Quitting sends what is still unsaved, even while a save is out.
    platform::services::Failures::Set(platform::services::Service::Write, true);
    persistence.Coins().SetValue(902);
    RunUntil([] { return false; }, 5);
    platform::services::Failures::Set(platform::services::Service::Write, false);
    // No step runs between this change and Shutdown. The gems have not been sent at all and the
    // coins have failed, so Shutdown itself must bring out both, within the one second it is
    // given.
    persistence.Gems().SetValue(3);
    platform::services::Backend().Shutdown(std::chrono::seconds(1));
    EXPECT_EQ(Embedded().Peek(kDevice, "Coins"), "902");
    EXPECT_EQ(Embedded().Peek(kDevice, "Gems"), "3");
}

// A store that refuses a write is a passing state. The login stays valid, the keys stay unsaved
// and the retry timer brings them in later.
TEST_F(PlayerPersistence, AFullOrBusyStoreKeepsTheLoginAndIsRetriedUntilItTakesTheSave) {
    Store("Coins", "900");
    Store("HasCompletedTutorial", "True");
    GiveChallenges();
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    SaveNotices told(persistence);
    // The limit holds for the whole process, so it is set after the login has done its own
    // writing. The destructor lifts it if the test ends early.
    NoSpace full;
    persistence.Coins().SetValue(901);
    // A record is saved along with the number, to show that both kinds are kept for the retry.
    persistence.Inventory().Save();
    RunUntil([] { return false; }, 5);
    persistence.Coins().SetValue(902);
    persistence.Gems().SetValue(7);
    RunUntil([] { return false; }, 5);
    // Two saves were refused, with one notice between them.
    EXPECT_EQ(told.failed, 1) << "the player is told once";
    EXPECT_EQ(told.fault, "StorageFull");
    EXPECT_FALSE(Logged(LogLevel::Error, "needs a logged-in player"));
    // The refused save left the earlier value intact.
    EXPECT_EQ(Embedded().Peek(kDevice, "Coins"), "900");
    full.End();
    // Nothing is changed after the room is back, so the retry alone has to empty the list of
    // unsaved keys.
    RunUntil([&] { return persistence.UnsavedKeys().empty(); }, 200);
    EXPECT_EQ(Embedded().Peek(kDevice, "Coins"), "902") << "kept changes are stored once there is room";
    EXPECT_EQ(Embedded().Peek(kDevice, "Gems"), "7");
    EXPECT_TRUE(Embedded().Peek(kDevice, "Inventory").has_value());
    EXPECT_EQ(told.recovered, 1);

    // Another program holds the database locked: the same, until it lets go.
    sqlite3* other = nullptr;
    // A second connection to the same file stands in for the other program. BEGIN EXCLUSIVE takes
    // the lock at once, without writing anything.
    ASSERT_EQ(sqlite3_open(folder.File("data/profile.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    persistence.Coins().SetValue(903);
    RunUntil([&] { return told.failed > 1; }, 10);
    // The count runs on from the full store. The recovery in between ended that run of failures,
    // so a new one is announced again.
    EXPECT_EQ(told.failed, 2);
    EXPECT_TRUE(Logged(LogLevel::Error, "StorageBusy"));
    // Nothing was changed under the lock; rolling back just releases it for the next retry.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    RunUntil([&] { return persistence.UnsavedKeys().empty(); }, 200);
    EXPECT_EQ(Embedded().Peek(kDevice, "Coins"), "903");
    EXPECT_EQ(told.recovered, 2);
    EXPECT_TRUE(Embedded().IntegrityCheck());
}

// Here the login fails, not the read, but the result is the same: the stored profile was never
// seen, so the change to 5 must not go out.
TEST_F(PlayerPersistence, ARefusedLoginAlsoDropsWrites) {
    Store("Coins", "900");
    GiveChallenges();
    platform::services::Failures::Set(platform::services::Service::Login, true);
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::FAILURE);
    persistence.Coins().SetValue(5);
    // Gives a save that was wrongly queued the time to go out and be counted.
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(Requests("UpdateUserData"), 0);
}

// Two kinds of damage are told apart. A record that cannot be parsed counts as absent. A record
// that parses but holds one bad value is loaded with that value replaced. In both cases the
// original text is put into a file, and the remaining keys load as usual.
TEST_F(PlayerPersistence, ARecordTextThatCannotBeReadOrUsedIsKeptAsideAndTheOtherKeysLoad) {
    // Well-formed JSON with a word where a number belongs, which shows that types are checked and
    // not just syntax.
    const std::string broken = R"({"InventoryList":[{"m_WeaponID":4,"m_Level":"three"}]})";
    Store("Inventory", broken);
    Store("Talents", kProfile.at("Talents"));
    Store("SavedLiveOps", "not json at all");
    Store("Coins", "3");
    // A hero list that reads, with one regain time that is no time: the list stays, that time becomes now.
    const std::string heroes =
        R"({"CharacterInventoryList":[{"ID":"a","Active":true,"Level":7,"CharacterType":0,"Unlocked":true,"Tier":2,)"
        R"("LastEnergyRegain":"12/18/2026 14:05:09","FatigueStatus":3},{"ID":"b","Active":false,"Level":4,)"
        R"("CharacterType":1,"Unlocked":true,"Tier":1,"LastEnergyRegain":"yesterday","FatigueStatus":0}]})";
    Store("CharacterInventory", heroes);
    // A fixed clock makes the replacement time predictable: it appears below as 03/07/2031
    // 09:00:00, month first.
    platform::Clock::Set(platform::DateTime(2031, 3, 7, 9, 0, 0));
    GiveChallenges();
    ASSERT_EQ(InitAndWait(persistence), PlayerPersistenceInitResult::SUCCESS);
    const auto& list = persistence.CharacterInventory().GetAllPlayerCharacters();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Level, 7);
    // The repair touches the bad entry alone; the good time in the same list is kept.
    EXPECT_EQ(list[0]->LastEnergyRegain, "12/18/2026 14:05:09");
    EXPECT_EQ(list[1]->Level, 4);
    EXPECT_EQ(list[1]->LastEnergyRegain, "03/07/2031 09:00:00");
    EXPECT_EQ(list[1]->LastEnergyRegainedTime(), platform::DateTime(2031, 3, 7, 9, 0, 0)) << "it reads now";
    EXPECT_TRUE(Logged(LogLevel::Error, "The stored record CharacterInventory holds a value that cannot be used"));
    EXPECT_TRUE(Logged(LogLevel::Error, "CharacterInventoryList[1].LastEnergyRegain \"yesterday\""));
    EXPECT_EQ(persistence.Coins().Value(), 3);
    EXPECT_EQ(persistence.Talents().Count(), 1);
    EXPECT_EQ(persistence.Inventory().Count(), 0);
    EXPECT_FALSE(persistence.Inventory().JsonValue()) << "treated as absent";
    EXPECT_FALSE(persistence.SavedLiveOps().JsonValue());
    EXPECT_TRUE(Logged(LogLevel::Error, "The stored record Inventory cannot be read"));
    EXPECT_TRUE(Logged(LogLevel::Error, "InventoryList[0].m_Level")) << "the error names the place";

    std::map<std::string, std::string> kept;
    // The rejected texts lie in a folder inside the data folder, one file for each text.
    for (const auto& entry : std::filesystem::directory_iterator(folder.File("data") + "/rejected")) {
        struct stat st {};
        ASSERT_EQ(::stat(entry.path().c_str(), &st), 0);
        // Player data is readable and writable for the owner alone. The mask takes away the bits
        // for the file type, which st_mode holds as well.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The part of the file name before the first hyphen is the key, so the remainder of the
        // name does not matter to the comparison.
        kept[entry.path().filename().string().substr(0, entry.path().filename().string().find('-'))] = text.str();
    }
    // The hero list is among them although it was loaded, because a value in it was replaced. The
    // texts must be complete and unchanged, or nothing could be restored from them.
    EXPECT_EQ(kept, (std::map<std::string, std::string>{
                        {"Inventory", broken}, {"SavedLiveOps", "not json at all"}, {"CharacterInventory", heroes}}));
    EXPECT_EQ(Held().at("Inventory"), broken) << "the stored text stays until the record is saved";
}

}  // namespace
}  // namespace game::test
