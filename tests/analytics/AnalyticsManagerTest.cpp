/*
 * Checks analytics by reading back the JSON lines that the local services write to analytics.jsonl
 * and comparing them with expected text. A table pairs each sender call with its lines, and two
 * tests run the whole table, once normally and once with the test environment on. The other tests
 * follow the cohort, the session id, quitting and the Facebook client through logins, restarts,
 * scene loads and pauses. They share one fixture, whose NewLines remembers how far the file has
 * been read, so a test empties it before the call it wants to observe.
 */
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "analytics/AnalyticsManager.h"
#include "analytics/FaceBookStart.h"
#include "economy/shop/PurchasableItem.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "support/Frames.h"

namespace game {
namespace {

using platform::Object;
using A = AnalyticsManager;

// The services on a data folder of the test's own, the profile object, its stored profile (not logged in, so an
// old account with the tutorial pending) and the analytics object, on a clock fixed at 2031-03-07 09:00.
class Analytics : public platform::test::EngineTest {
protected:
    // The order matters: the clock is fixed before anything can take a time stamp, the services
    // run before the stored profile is made, and the analytics object comes last, when the profile
    // it reports on is in place. mkdtemp replaces the X's in `pattern` itself, which is why the
    // string must be writable.
    Analytics() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlecove-analytics-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        platform::Clock::Set(platform::DateTime(2031, 3, 7, 9, 0, 0));
        StartServices();
        profile = Object::Create("ProfileManager")->Add<ProfileManager>();
        ProfileManager::PlayerPersistence = std::make_shared<PlayFabPlayerPersistence>();
        Object::Create("AnalyticsManager")->Add<AnalyticsManager>();
    }
    // The stored profile goes before the services it was created on. Shutdown is called only if
    // they still run, since a test may have ended them already. The clock is static and would
    // otherwise stay fixed for later tests, and remove_all takes an error code so that a failed
    // clean-up cannot throw out of a destructor.
    ~Analytics() override {
        ProfileManager::PlayerPersistence.reset();
        if (platform::services::Started()) platform::services::Shutdown();
        platform::Clock::UseSystem();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Runs in the constructor and again in Restart. The folder, device id and player id are the
    // same both times, so a second start finds the data of the first. It is a void function of its
    // own because ASSERT_TRUE returns from the function it stands in, which a constructor does not
    // allow.
    void StartServices() {
        platform::services::ServiceSettings settings;
        settings.dataDir = folder_ + "/data";
        settings.deviceId = "DEVICE-1";
        settings.fixedPlayerId = "TESTPLAYER";
        ASSERT_TRUE(platform::services::Start(settings));
        // The engine system outlives a restart of the services. Adding it a second time would run
        // Update twice in each frame.
        if (!systemAdded_)
            platform::Engine::AddSystem(platform::Engine::Stage::FrameStart, [] { platform::services::Update(); });
        systemAdded_ = true;
    }

    /// Logs the stored profile in, as start-up does.
    void LogIn() {
        // Init answers through a callback, which may come some frames later, so the engine is
        // stepped until it does. The limit of 600 frames turns an answer that never comes into a
        // failed assertion and not an endless loop.
        bool done = false;
        ProfileManager::PlayerPersistence->Init([&](PlayerPersistenceInitResult) { done = true; });
        for (int i = 0; i < 600 && !done; ++i) platform::test::Frame();
        ASSERT_TRUE(done);
    }

    /// A later app run on the same data folder: new services, a new stored profile.
    void Restart() {
        // The old services must be down before new ones start on the same folder. The stored
        // profile is replaced as well, because a kept one would still hold the values of the
        // previous run. The analytics object stays, and with it the session id.
        platform::services::Shutdown();
        StartServices();
        ProfileManager::PlayerPersistence = std::make_shared<PlayFabPlayerPersistence>();
    }

    /// The lines written to analytics.jsonl since the last call.
    std::vector<std::string> NewLines() {
        // Reads the whole file anew and drops the lines returned before: with 5 seen and 7 in the
        // file, the last 2 come back. The minimum keeps the start within the list if the file is
        // shorter than at the last call, and a file that cannot be opened gives an empty list.
        std::ifstream in(folder_ + "/data/analytics.jsonl");
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);) all.push_back(line);
        std::vector<std::string> fresh(all.begin() + std::min(seen_, all.size()), all.end());
        seen_ = all.size();
        return fresh;
    }

    /// The cohort that the next event carries, as Firebase's purchase event reports it.
    std::string CohortSent() {
        // Clears the lines of earlier calls, then sends a harmless event that carries the common
        // parameters. ClaimMission suits this because it needs no game state beyond an id. Its
        // design line holds no cohort, so the search passes over it and finds the Firebase line.
        NewLines();
        A::ClaimMission("M");
        for (const std::string& line : NewLines()) {
            auto at = line.find("\"Cohort\":\"");
            // The searched text is 10 characters long, so the value starts at `at + 10` and runs
            // to the next quote. From "Cohort":"NewPLayer" this cuts out NewPLayer.
            if (at != std::string::npos) return line.substr(at + 10, line.find('"', at + 10) - at - 10);
        }
        // Reached when no new line has a cohort; the word matches none of the cohorts expected
        // below, so the comparison fails visibly.
        return "none";
    }

    // Kept so that a test can switch TestEnvironment on the live profile object.
    platform::Ref<ProfileManager> profile;

private:
    // Root of the temporary data; the services get its "data" subfolder, and the destructor
    // removes the whole tree.
    std::string folder_;
    // Number of lines in the file at the last NewLines call, not a byte position.
    std::size_t seen_ = 0;
    bool systemAdded_ = false;
};

// The operating system's own description, its name with its release, as the system call gives it.
std::string SystemDescription() {
    // The start and end events report the system they run on, so their expected text is built from
    // the same facts at run time and holds on whichever machine runs the test.
    utsname system{};
    if (uname(&system) != 0) return "uname failed";
    return std::string(system.sysname) + " " + system.release;
}

// Expected lines. In the parameters, $C stands for the four common parameters, $S, $D and $K for the session id,
// the time stamp and the cohort alone.
struct Expected {
    // The default cohort is the one the bare fixture yields: no login and the tutorial still
    // pending. The session id has no fixed value and is copied from the analytics manager by each
    // test.
    std::string session, cohort = "TutorialNotCompleted";

    // Builds a complete JSON line. $C has to be replaced first, because its text contains $S, $D
    // and $K, which the next steps fill in. Design("EasyMode:True"), for example, becomes
    // {"service":"gameanalytics","name":"AddDesignEvent","parameters":{"eventId":"EasyMode:True"}}.
    // The parameters come in by value, so the replacing works on a copy.
    std::string Line(const char* service, const std::string& name, std::string parameters) const {
        Replace(parameters, "$C", R"("AnonPlayerSessionId":$S,"DateTimeStamp":$D,"AnonDaysActive":0,"Cohort":$K)");
        Replace(parameters, "$S", '"' + session + '"');
        // The fixed clock in the form the events use, month before day: 7 March 2031 reads
        // 03/07/2031.
        Replace(parameters, "$D", "\"03/07/2031 09:00:00\"");
        Replace(parameters, "$K", '"' + cohort + '"');
        return std::string(R"({"service":")") + service + R"(","name":")" + name + R"(","parameters":{)" + parameters +
               "}}";
    }
    std::string Firebase(const std::string& name, std::string p) const { return Line("firebase", name, p); }
    std::string Design(const std::string& id) const {
        return Line("gameanalytics", "AddDesignEvent", R"("eventId":")" + id + '"');
    }
    // `parts` must not be empty or start with a comma, since the comma after the status is added
    // here.
    std::string Progression(const char* status, const std::string& parts) const {
        return Line("gameanalytics", "AddProgressionEvent", R"("status":")" + std::string(status) + "\"," + parts);
    }
    std::string GameAnalytics(const std::string& name, std::string p) const { return Line("gameanalytics", name, p); }
    std::string Facebook(const std::string& name, std::string p) const { return Line("facebook", name, p); }
    std::string Kochava(const std::string& name, std::string p) const { return Line("kochava", name, p); }

    // The search resumes behind the inserted text, so a replacement that contained its own
    // placeholder would not be expanded again and again. `from` must not be empty.
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
};

// One table entry: a label shown on failure, the call to make and the lines it should write. The
// lines are a function of Expected because they contain the session id, which is known only while
// the test runs.
struct Row {
    const char* sender;
    bool heldBack;  // by the test environment
    std::function<void()> send;
    std::function<std::vector<std::string>(const Expected&)> lines;
};

// Every sender once, with the lines it writes. The numbers differ from one another so that no argument can
// stand in for another unnoticed.
std::vector<Row> Catalogue() {
    using E = const Expected&;
    using V = std::vector<std::string>;
    // The order within a row counts, as the written lines are compared one by one with this list.
    // The same holds for parameters inside a line and for their spelling: a number in quotes and a
    // bare number are different results. A new sender needs a row here, with `heldBack` set
    // according to whether the test environment silences it.
    return {
        {"SendLevelCompleteEvent", true, [] { A::SendLevelCompleteEvent(3, 41, 7, 250, 18, 1200); },
         [](E e) {
             // The arguments are level 3, experience 41, talent level 7, health 250, damage 18 and
             // gold 1200. Firebase gets them as strings, with the common parameters in front of
             // the gold, while Facebook's sum is the level as a floating-point number, 3.0.
             return V{
                 e.Firebase("Level_Complete",
                            R"("Level_Completed":"3","Exp_At_End_of_Level":"41","Talent_Level":"7","MaxHP":"250",)"
                            R"("Damage":"18",$C,"TotalGold":"1200")"),
                 e.Progression("Complete", R"("progression01":"Level_3","progression02":"Level_Progress")"),
                 e.Facebook("fb_mobile_level_achieved", R"("valueToSum":3.0,"Level":"3")"),
             };
         }},
        {"SendDailyLevelCompleteEvent", true, [] { A::SendDailyLevelCompleteEvent(3, 41, 7, 250, 18, 1200, 5, 9); },
         [](E e) {
             // Shares the event name Level_Complete with the story version, so only the Daily_
             // parameter names tell the two apart. The 5 days logged in reach both Firebase and
             // the progression line; the 9 levels completed so far reach Firebase alone.
             return V{
                 e.Firebase("Level_Complete",
                            R"("Daily_Level_Completed":"3","DaysLoggedIn":"5","LevelCompleteSoFar":"9",)"
                            R"("Exp_At_End_of_Level":"41","Talent_Level":"7","MaxHP":"250","Damage":"18",$C,)"
                            R"("TotalGold":"1200")"),
                 e.Progression("Complete", R"("progression01":"Daily_Level_3","progression02":"DaysLoggedIn_5")"),
                 e.Facebook("fb_mobile_level_achieved", R"("valueToSum":3.0,"DailyLevel":"3")"),
             };
         }},
        {"SendCompleteArenaEvent", true, [] { A::SendCompleteArenaEvent(3, 2, 7, 250, 18, 1200); },
         [](E e) {
             // An arena is reported as a design event, not as progression, so finishing arena 2
             // does not count as completing level 3 there.
             return V{
                 e.Firebase("Arena_Complete",
                            R"("Level_Played":"3","Arena_Completed":"2","Talent_Level":"7","MaxHP":"250",)"
                            R"("Damage":"18",$C,"TotalGold":"1200")"),
                 e.Design("CompletedArena:Level_3:Arana:2"),
             };
         }},
        {"SendCompleteArenaEventDaily", true,
         [] { A::SendCompleteArenaEventDaily(3, 2, 7, 250, 18, 1200, 5, "Desert", 9); },
         [](E e) {
             // The biome and the 9 levels completed so far appear only in the design id. Firebase
             // gets the days logged in but neither of those two. The id joins name and number with
             // underscores, where the story version above puts a colon before the arena number.
             return V{
                 e.Firebase("Arena_Complete",
                            R"("Daily_Level_Played":"3","Days_Logged_in":"5","Arena_Completed":"2",)"
                            R"("Talent_Level":"7","MaxHP":"250","Damage":"18",$C,"TotalGold":"1200")"),
                 e.Design("CompletedArena:Daily_Level_3:Arana_2:LevelCompletedSofar_9:Biometype_Desert"),
             };
         }},
        {"SendLevelStartEvent", true, [] { A::SendLevelStartEvent(3, 7, 250, 18, 1200); },
         [](E e) {
             // The sender receives no stage, so Stage_1 is a constant part of the start event and
             // not taken from an argument.
             return V{
                 e.Firebase("Level_Start", R"("Level_Start":"3","Talent_Level":"7","MaxHP":"250","Damage":"18",$C,)"
                                           R"("TotalGold":"1200")"),
                 e.Progression("Start", R"("progression01":"Level_3","progression02":"Stage_1",)"
                                        R"("progression03":"Stage_Progress")"),
             };
         }},
        {"SendDailyLevelStartEvent", true, [] { A::SendDailyLevelStartEvent(3, 7, 250, 18, 1200, 5, "Desert", 9); },
         [](E e) {
             // The days parameter is spelled Days_Logged_In here, Days_Logged_in in the daily
             // arena event and DaysLoggedIn in the daily completion. The comparison is
             // case-sensitive, so each spelling is pinned separately.
             return V{
                 e.Firebase("Level_Start",
                            R"("Daily_Level_Start":"3","Days_Logged_In":"5","BiomeType":"Desert",)"
                            R"("LevelCompleteSoFar":"9","Talent_Level":"7","MaxHP":"250","Damage":"18",$C,)"
                            R"("TotalGold":"1200")"),
                 e.Progression("Start", R"("progression01":"Daily_Level_3","progression02":"BiomeType_Desert",)"
                                        R"("progression03":"DaysLoggedIn_5")"),
             };
         }},
        {"SendDeathEvent", true, [] { A::SendDeathEvent(3, 4, "Bear_Wolf_", 41, 7, 250, 18, 1200); },
         [](E e) {
             // One death writes to Firebase and twice to GameAnalytics: as a failed progression at
             // level 3, stage 4, and as a design event with the same two numbers. The list of
             // enemies passes through unchanged, including its closing underscore.
             return V{
                 e.Firebase("Death_Event",
                            R"("Level_In_Which_Death_Occured":"3","Exp_At_time_of_Death":"41",)"
                            R"("stage_At_time_of_Death":"4","Talent_Level":"7","Enemies_In_Arena":"Bear_Wolf_",)"
                            R"("MaxHP":"250","Damage":"18",$C,"TotalGold":"1200")"),
                 e.Progression("Fail", R"("progression01":"Level_3","progression02":"Stage_4")"),
                 e.Design("Player_Died:Level:3:Arena:4"),
             };
         }},
        {"SendDeathDailyEvent", true,
         [] { A::SendDeathDailyEvent(3, 4, "Bear_Wolf_", 41, 7, 250, 18, 1200, 5, "Desert", 9); },
         [](E e) {
             // LevelCompleteSoFar is a bare 9 here, whereas the daily start and completion events
             // quote it. The enemies argument is accepted but shows up in none of the three lines,
             // unlike in the story version.
             return V{
                 e.Firebase("Death_Event",
                            R"("Daily_Level_In_Which_Death_Occured":"3","Days_Logged_in":"5",)"
                            R"("Biome_Type":"Desert","LevelCompleteSoFar":9,"Exp_At_time_of_Death":"41",)"
                            R"("stage_At_time_of_Death":"4","Talent_Level":"7","MaxHP":"250","Damage":"18",$C,)"
                            R"("TotalGold":"1200")"),
                 e.Progression("Fail", R"("progression01":"Daily_Level_3","progression02":"Stage_4",)"
                                       R"("progression03":"DaysLoggedIn_5")"),
                 e.Design("Player_Died_Daily:Level:3:Arena_4"),
             };
         }},
        {"SendPerkPickedEvent", true, [] { A::SendPerkPickedEvent(3, Perks::PoisonWave, 7, 250, 18, 1200, 2); },
         [](E e) {
             // The tier is the last argument but stands right behind the perk in the line, and it
             // is the only one of the event's own values written as a number. The perk appears
             // under its enum name, so renaming the enumerator would change the reported data.
             return V{
                 e.Firebase("Perk_Picked_Event",
                            R"("Level_In_Which_Perk_Picked":"3","Perk_Picked":"PoisonWave","Tier":2,)"
                            R"("Talent_Level":"7","MaxHP":"250","Damage":"18",$C,"TotalGold":"1200")"),
                 e.Design("Perk_Picked:PoisonWave:Level_InWhich_Picked_3:Tier_2"),
             };
         }},
        {"EnemyKilled", true, [] { A::EnemyKilled(3, EnemyTypes::EliteBear, 2); },
         [](E e) {
             // The common parameters stand before the arena here, not after it. Enemy type and
             // arena are both strings in the Firebase line.
             return V{
                 e.Firebase("Enemy_Killed",
                            R"("Enemy_Killed":"EliteBear","Level_In_Which_Killed":"3",$C,"ArenaInWhichKilled":"2")"),
                 e.Design("EnemyKilled:EliteBear:Level_3:Arena:2"),
             };
         }},
        {"FellThroughMap", true, [] { A::FellThroughMap(3); },
         [](E e) {
             // Mixes the two forms: the flag is the string "true" and the level a bare 3. No
             // common parameters are sent, so this event cannot be split by cohort.
             return V{
                 e.Firebase("Fell_Through_Map", R"("Fell_Through_Map":"true","Level_In_Which_Fell":3)"),
                 e.Design("Fell_Through_Map_Fell:Level_3"),
             };
         }},
        {"UsedExplosion", true, [] { A::UsedExplosion(); },
         [](E e) {
             // This sender and the arrow flurry below share the event name Ability_Used and differ
             // only in its value. UseAbility, further down, reports under the separate name
             // AbilityUsed.
             return V{e.Firebase("Ability_Used", R"("Ability_Used":"Explosion")"), e.Design("Ability_Used:Explosion")};
         }},
        {"UsedArrowFlurry", true, [] { A::UsedArrowFlurry(); },
         [](E e) {
             return V{e.Firebase("Ability_Used", R"("Ability_Used":"ArrowFlurry")"),
                      e.Design("Ability_Used:ArrowFlurry")};
         }},
        {"SendEquipEvent", true, [] { A::SendEquipEvent(3, WeaponID::Sword, 7, CharacterTypes::Monk); },
         [](E e) {
             // The second line is a design event with extra fields, which the Design helper cannot
             // express, so it is written out through GameAnalytics. Its fields stand in
             // alphabetical order, unlike the Firebase parameters. The id ItemEquiped there and
             // ItemEquipped in the third line are two distinct ids.
             return V{
                 e.Firebase("Item_Equipped", R"("Level_Progress":"3","Item_Equiped":"Sword","Talent_Level":"7",$C,)"
                                             R"("CharacterType":"Monk")"),
                 e.GameAnalytics("AddDesignEvent", R"("eventId":"ItemEquiped","fields.CharacterType":"Monk",)"
                                                   R"("fields.Item_Equiped":"Sword","fields.Level_Progress":"3")"),
                 e.Design("ItemEquipped:Sword:CharacterTypeMonk"),
             };
         }},
        {"TalentUpgraded", true,
         [] { A::TalentUpgraded(3, TalentIds::CritChance, 4, 7, 1200, 300, CharacterTypes::Monk); },
         [](E e) {
             // The 4 is the level of this one talent and the 7 the total over talents; both reach
             // both services. The gold of 1200 and the cost of 300 are passed in but written to
             // neither line.
             return V{
                 e.Firebase("Talent_Upgraded",
                            R"("Level_Progress":"3","Talent_Unlocked":"CritChance","Talent_Individual_Level":"4",)"
                            R"("Character":"Monk",$C,"Talent_Total_Level":"7")"),
                 e.Design("Talent_Upgraded:CritChance:Talent_Level_4:Talent_Total_Level_7"),
             };
         }},
        {"EquipmentUpgraded", true, [] { A::EquipmentUpgraded(3, WeaponID::Sword, 6, 7, 1200, 300); },
         [](E e) {
             // The four common parameters are spelled out because the cohort precedes the active
             // days here, which $C would put the other way round. Of the arguments, the cost of
             // 300 is written, while the level 3 and the gold 1200 are not.
             return V{
                 e.Firebase("Equipment_Upgraded",
                            R"("Item_Level":"6","Item_Upgraded":"Sword","Item_Upgrade_cost":"300",)"
                            R"("AnonPlayerSessionId":$S,"DateTimeStamp":$D,"Cohort":$K,"AnonDaysActive":0,)"
                            R"("Talent_Total_Level":"7")"),
                 e.Design("Equipment_Upgraded:Sword:Item_Level:6"),
             };
         }},
        {"EquipmentAdded", true, [] { A::EquipmentAdded(3, WeaponID::Sword, 6, 2, "InGameLoot", 1); },
         [](E e) {
             // The item level is a string and the tier a number. The first argument, 3, and the
             // last, 1, leave no trace in the lines. The parameter name Soource is part of the
             // expected data.
             return V{
                 e.Firebase("Equipment_Added", R"("Item_Level":"6","Item_Upgraded":"Sword","Item_Tier":2,$C,)"
                                               R"("Soource":"InGameLoot")"),
                 e.Design("Equipment_Added:Sword:Item_Level:6"),
             };
         }},
        {"EquipmentRemoved", true, [] { A::EquipmentRemoved(3, WeaponID::Mace, 6, 2, "Dissolve"); },
         [](E e) {
             // Has the same shape as the added event, but uses another weapon and another source,
             // so a sender that reported the wrong one of the pair would be noticed.
             return V{
                 e.Firebase("Equipment_Removed", R"("Item_Level":"6","Item_Upgraded":"Mace","Item_Tier":2,$C,)"
                                                 R"("Soource":"Dissolve")"),
                 e.Design("Equipment_Removed:Mace:Item_Level:6"),
             };
         }},
        {"SendABTestGroup", true,
         [] {
             // Both groups are sent in one row, since each takes a different branch.
             A::SendABTestGroup(true);
             A::SendABTestGroup(false);
         },
         [](E e) {
             // The event name changes with the group, but the parameter stays EasyMode in both:
             // the hard group is HardMode with EasyMode set to "False".
             return V{e.Firebase("EasyMode", R"("EasyMode":"True")"), e.Design("EasyMode:True"),
                      e.Firebase("HardMode", R"("EasyMode":"False")"), e.Design("EasyMode:False")};
         }},
        {"ShopIconClicked", true, [] { A::ShopIconClicked(); },
         [](E e) {
             // The two services get different values for the same click: "true" for Firebase and
             // Clicked in the design id.
             return V{e.Firebase("Shop_Icon_Clicked", R"("Shop_Icon_Clicked":"true")"),
                      e.Design("Shop_Icon_Clicked:Clicked")};
         }},
        {"ManuallySwitchedAutoAttack", true, [] { A::ManuallySwitchedAutoAttack(false); },
         [](E e) {
             // Sent with false, so the row shows that the new state is reported and not just the
             // fact of switching. The state is joined to the design id by an underscore, which
             // makes it part of the first section and not a section of its own.
             return V{e.Firebase("Manually_Switched_Auto", R"("Manually_Switched_Auto":"False")"),
                      e.Design("Manually_Switched_Auto_False")};
         }},
        {"menu tutorials", true,
         [] {
             // Five senders share one row because each only reports a finished tutorial. They must
             // be called in the order of the lines expected below.
             A::EquipAndUpgradeCompleteTutorial();
             A::TalentCompleteTutorial();
             A::UnlockHeroCompleteTutorial();
             A::StartIdleCompleteTutorial();
             A::PlaystylesCompleteTutorial();
         },
         [](E e) {
             // Event and parameter names do not follow one pattern. Equipment, talents and
             // playstyles end in _Completed with a parameter in _Complete, while heroes and idle
             // missions use _Complete for both.
             return V{
                 e.Firebase("EquipAndUpgradeTutorial_Completed", R"("EquipAndUpgradeTutorial_Complete":"true")"),
                 e.Design("EquipAndUpgradeTutorial_Completed:True"),
                 e.Firebase("TalentCompleteTutorial_Completed", R"("TalentCompleteTutorial_Complete":"true")"),
                 e.Design("TalentCompleteTutorial_Completed:True"),
                 e.Firebase("UnlockHeroTutorial_Complete", R"("UnlockHeroTutorial_Complete":"true")"),
                 e.Design("UnlockHeroCompleteTutorial_Completed:True"),
                 e.Firebase("StartIdleTutorial_Complete", R"("StartIdleTutorial_Complete":"true")"),
                 e.Design("StartIdleCompleteTutorial_Completed:True"),
                 e.Firebase("PlaystylesCompleteTutorial_Completed", R"("PlaystylesCompleteTutorial_Complete":"true")"),
                 e.Design("PlaystylesCompleteTutorial_Completed:True"),
             };
         }},
        {"StartTutorial", true, [] { A::StartTutorial(); },
         [](E e) {
             // Starting the tutorial also reports the account set-up, to Firebase and to Kochava.
             // Firebase gets the current cohort, here TutorialNotCompleted, whereas Kochava gets
             // the constant NewUser; the new-account test below sees that same word beside a
             // different Firebase cohort.
             return V{
                 e.Firebase("Tutorial_Started", R"("Tutorial_Started":"true")"),
                 e.Design("Tutorial_Started:True"),
                 e.Firebase("AccountSetup",
                            R"("Tutorial_Started":"true","AnonStoreID":"","CreationDate":"","Cohort":$K)"),
                 e.Kochava("AccountSetup", R"("AnonStoreID":"","Cohort":"NewUser","CreationDate":"",)"
                                           R"("PrivacyOption":"NA","Attribution":"NA")"),
             };
         }},
        {"CompleteTutorial", true, [] { A::CompleteTutorial(); },
         [](E e) {
             // Facebook's parameter name contains a space, and its sum is 1.0 because the event
             // has no amount of its own.
             return V{
                 e.Firebase("Tutorial_Completed", R"("Tutorial_Complete":"true")"),
                 e.Design("Tutorial_Completed:True"),
                 e.Facebook("fb_mobile_tutorial_completion", R"("valueToSum":1.0,"Complete tutorial":"true")"),
             };
         }},
        {"first-run tutorial steps", true,
         [] {
             // The calls run in the order in which the expected steps are listed below; swapping
             // two of them would fail the row even though each event is right.
             A::EnteredTutorial();
             A::MoveToWaypointStepCompleted();
             A::NormalAttackStepCompleted();
             A::FirstRollStepCompleted();
             A::SecondRollStepCompleted();
             A::RollBackStepCompleted();
             A::KillOrcStepCompleted();
             A::Bow1Completed();
             A::Bow2Completed();
             A::KillGoblinCompleted();
             A::PerkCompleted();
             A::KillSpiderCompleted();
             A::UseMagicAbilityCompleted();
             A::OpenChectCompleted();
         },
         [](E e) {
             // Builds the list in code because the 14 steps share one form. Twelve of them write
             // two lines and two write one, so the row expects 26 lines.
             V out;
             // The Firebase event name doubles as its only parameter, with the value "true". A
             // null design id means that the step is not reported to GameAnalytics.
             auto step = [&](const std::string& event, const char* design) {
                 out.push_back(e.Firebase(event, '"' + event + R"(":"true")"));
                 if (design) out.push_back(e.Design(design));
             };
             step("Tutorial_Entered", "TutorialStep1Completed:EnteredTutorial");
             step("Tutorial_Step_Waypoint_Completed", "TutorialStep2Completed:Waypoint1");
             step("Tutorial_Step_Normal_Attack_Completed", "TutorialStep3Completed:NormalAttack");
             step("Tutorial_Step_First_Roll_Completed", "TutorialStep4Completed:FirstRoll");
             step("Tutorial_Step_Second_Roll_Completed", "TutorialStep5Completed:SecondRoll");
             step("Tutorial_Step_Roll_Back_Completed", "TutorialStep6Completed:RollBack");
             step("Tutorial_Step_Kill_Orc_Completed", "TutorialStep7Completed:KillOrc");
             step("Tutorial_Step_Charge_Bow_1_Completed", "TutorialStep8Completed:KillOrc");
             // Only Firebase hears of the second bow charge, so the design numbering goes from 8
             // before it to 9 after it.
             step("Tutorial_Step_Charge_Bow_2_Completed", nullptr);
             step("Tutorial_Step_Kill_Goblin_Completed", "TutorialStep9Completed:KillGoblin");
             step("Tutorial_Step_Pick_Perk_Completed", "TutorialStep10Completed:PerkPicked");
             // Likewise Firebase only: the design ids pass from step 10 to step 11 across this
             // one.
             step("Tutorial_Step_Kill_Spider_Completed", nullptr);
             step("Tutorial_Step_Magic_Ability_Completed", "TutorialStep11Completed:SpecialUsed");
             step("Tutorial_Step_Open_Chest_Completed", "TutorialStep11Completed:OpenedChest");
             return out;
         }},
        {"PurchaseEvent", false,
         [] { A::PurchaseEvent("EUR", 499, "gems1", "com.halvorstone.brindlecove.gems1", "", "RECEIPT", "GPA.1"); },
         [](E e) {
             // Purchases are reported even in the test environment. The amount 499 is an integer
             // for GameAnalytics and Firebase but 499.0 for Facebook and Kochava. The last
             // argument, GPA.1, serves as GameAnalytics' signature and as Firebase's transaction
             // id. Kochava's common parameters are written out, because they come in another order
             // and with the active days as 0.0.
             return V{
                 e.GameAnalytics("AddBusinessEventGooglePlay",
                                 R"("currency":"EUR","amount":499,"itemType":"gems1",)"
                                 R"("itemId":"com.halvorstone.brindlecove.gems1","cartType":"","receipt":"RECEIPT",)"
                                 R"("signature":"GPA.1")"),
                 e.Facebook("fb_mobile_purchase",
                            R"("valueToSum":499.0,"ContenID":"com.halvorstone.brindlecove.gems1",)"
                            R"("ContentType":"gems1","Currency":"EUR")"),
                 e.Firebase("purchase", R"("currency":"EUR","transaction_id":"GPA.1","value":499,)"
                                        R"("ItemId":"com.halvorstone.brindlecove.gems1",$C)"),
                 e.Kochava("ShopPurchaseIAP",
                           R"("standardEventType":"Purchase","AnonPlayerSessionId":$S,"Cohort":$K,)"
                           R"("DateTimeStamp":$D,"AnonDaysActive":0.0,"Currency":"EUR","Cost":499.0,)"
                           R"("PurchasedItem":"com.halvorstone.brindlecove.gems1")"),
             };
         }},
        {"ReceivedRewardAdEvent", false, [] { A::ReceivedRewardAdEvent(); },
         [](E e) {
             // Differs from the row below in the action, RewardReceived against Show, and in the
             // Firebase event name; the other values are the same constants, since neither sender
             // takes arguments.
             return V{
                 e.GameAnalytics("AddAdEvent", R"("action":"RewardReceived","adType":"RewardedVideo",)"
                                               R"("adSdkName":"CheckAddaptr dashboard",)"
                                               R"("adPlacement":"The same as all else")"),
                 e.Firebase("ad_watched_to_Completion", R"("Check Addaptr":"true")"),
             };
         }},
        {"WatchAdAdEvent", false, [] { A::WatchAdAdEvent(); },
         [](E e) {
             // Marks the moment the ad is asked for, where the row above marks the reward. Keeping
             // the two apart allows started and finished ads to be counted separately.
             return V{
                 e.GameAnalytics("AddAdEvent", R"("action":"Show","adType":"RewardedVideo",)"
                                               R"("adSdkName":"CheckAddaptr dashboard",)"
                                               R"("adPlacement":"The same as all else")"),
                 e.Firebase("ad_watched_clicked", R"("Check Addaptr":"true")"),
             };
         }},
        {"GemPurchase", false, [] { A::GemPurchase(50, "LoginReward", "Day 3", "GEM"); },
         [](E e) {
             // GameAnalytics and Facebook get the constant GEMS, while Firebase passes on the
             // caller's own currency name, here GEM; the argument differs from the constant to
             // make that visible. Firebase adds the cohort alone, not the full common set.
             return V{
                 e.GameAnalytics("AddResourceEvent", R"("flow":"Source","currency":"GEMS","amount":50.0,)"
                                                     R"("itemType":"LoginReward","itemId":"Day 3")"),
                 e.Facebook("fb_mobile_spent_credits",
                            R"("valueToSum":50.0,"ContenID":"Day 3","ContentType":"LoginReward","Currency":"GEMS")"),
                 e.Firebase("earn_virtual_currency",
                            R"("value":50.0,"virtual_currency_name":"GEM","item_name":"Day 3","Cohort":$K)"),
             };
         }},
        {"GemSpend", false, [] { A::GemSpend(120.5f, "Shop", "com.halvorstone.brindlecove.chest", "Gems"); },
         [](E e) {
             // The sign depends on the service: Facebook gets -120.5 because earning and spending
             // share one event there, while the others get 120.5 and tell the directions apart by
             // flow or event name. The amount 120.5 is exact in binary, so its text form has no
             // rounding digits. Unlike earning, spending sends no cohort.
             return V{
                 e.GameAnalytics("AddResourceEvent",
                                 R"("flow":"Sink","currency":"GEMS","amount":120.5,"itemType":"Shop",)"
                                 R"("itemId":"com.halvorstone.brindlecove.chest")"),
                 e.Facebook("fb_mobile_spent_credits",
                            R"("valueToSum":-120.5,"ContenID":"com.halvorstone.brindlecove.chest",)"
                            R"("ContentType":"Shop","Currency":"GEMS")"),
                 e.Firebase("spend_virtual_currency", R"("value":120.5,"virtual_currency_name":"Gems",)"
                                                      R"("item_name":"com.halvorstone.brindlecove.chest")"),
             };
         }},
        {"ShopPurchase", false,
         [] {
             // Only the product name is set, as it is the one field of the item that shows up in
             // the lines; the second argument becomes Free.
             PurchasableItem chest;
             chest.productName = "StoreChestGreat";
             A::ShopPurchase(chest, true);
         },
         [](E e) {
             // The doubled colon belongs to the expected design id.
             return V{
                 e.Design("PurchaseFromShop::ItemBought:StoreChestGreat:Free:True"),
                 e.Firebase("PurchaseFromShop", R"("ItemBought":"StoreChestGreat","Free":"True")"),
             };
         }},
        {"ClickedBattleWithNotEnoughenergy", false, [] { A::ClickedBattleWithNotEnoughenergy(9); },
         [](E e) {
             // The level progress of 9 goes into the design id only, after a space; Firebase gets
             // no more than the flag.
             return V{
                 e.Design("ClickedBattleWithToLittleEnergy_true: LevelProgressSofar_9"),
                 e.Firebase("ClickedBattleWithToLittleEnergy", R"("ClickedBattleWithToLittleEnergy":"true")"),
             };
         }},
        {"FuseEvent", false, [] { A::FuseEvent("Sword", 3, 9); },
         [](E e) {
             // The space after the underscore, as in "Tier_ 3", is part of the id, and several of
             // the ids below have it too. Firebase gets tier and progress as bare numbers.
             return V{e.Design("ItemFused:Sword:Tier_ 3:LevelProgressSofar_ 9"),
                      e.Firebase("ItemFused", R"("Item":"Sword","Tier":3,"ProgressLevels":9)")};
         }},
        {"FuseWithReplacementMaterial", false, [] { A::FuseWithReplacementMaterial("Sword", 3, 9); },
         [](E e) {
             // The 3 is the tier of the material, not of the fused item, and leads the design id.
             // Unlike the plain fuse event, this one carries the common parameters.
             return V{e.Design("FusedWithReplacementMaterialTier:3:ItemFused:Sword:LevelProgressSofar: 9"),
                      e.Firebase("FusedWithReplacementMaterial",
                                 R"("MaterialTier":3,"ItemFused":"Sword","LevelProgressSofar":9,$C)")};
         }},
        {"EquipCharacterEvent", false, [] { A::EquipCharacterEvent("Monk", 9); },
         [](E e) {
             // Three spellings meet here: EquipedCharacter in the design id, EquipCharacter as the
             // event and EquippedCharacter as the parameter.
             return V{e.Design("EquipedCharacter:Monk:LevelProgressSofar_ 9"),
                      e.Firebase("EquipCharacter", R"("EquippedCharacter":"Monk","ProgressLevels":9)")};
         }},
        {"UnlockCharacterEvent", false, [] { A::UnlockCharacterEvent("Monk", 9); },
         [](E e) {
             // Here the Firebase event and its first parameter do share one name.
             return V{e.Design("UnlockedCharacter:Monk:LevelProgressSofar_ 9"),
                      e.Firebase("UnlockedCharacter", R"("UnlockedCharacter":"Monk","ProgressLevels":9)")};
         }},
        {"UpgradeCharacterEvent", false, [] { A::UpgradeCharacterEvent("Monk", 12, 9); },
         [](E e) {
             // The 12 is the level reached by the character and the 9 the player's progress
             // through the levels. The parameter "New level" contains a space and a small l.
             return V{e.Design("EPgradeCharacterLevel:Monk:CharacterLevel_ 12:LevelProgressSofar_ 9"),
                      e.Firebase("UpgradeCharacterLevel",
                                 R"("UpgradedCharacter":"Monk","New level":12,"ProgressLevels":9)")};
         }},
        {"UpgradeCharacterTierEvent", false, [] { A::UpgradeCharacterTierEvent("Monk", 2, 9); },
         [](E e) {
             // The parameter is "New Tier" with a capital T, unlike "New level" above, and the
             // design id sets the number off with a space and no underscore.
             return V{e.Design("UpgradeCharacterTier:Monk:CharacterTier 2:LevelProgressSofar_ 9"),
                      e.Firebase("UpgradeCharacterTier",
                                 R"("UpgradedCharacterTier":"Monk","New Tier":2,"ProgressLevels":9)")};
         }},
        {"UseAbility", false, [] { A::UseAbility("Whirlwind", 9); },
         [](E e) {
             // Carries the common parameters, which the character events above do without.
             return V{e.Design("AbilityUsed: Whirlwind:LevelProgressSofar_ 9"),
                      e.Firebase("AbilityUsed", R"("AbilityUsed":"Whirlwind","ProgressLevels":9,$C)")};
         }},
        {"PlaystylePicked", false, [] { A::PlaystylePicked("Bow", 9); },
         [](E e) {
             // The event is called ChooseSecondary in both services, whatever the sender's name
             // suggests, so that is the name to look for in the data.
             return V{e.Design("ChooseSecondary:Bow:levelCompletionSoFar_9"),
                      e.Firebase("ChooseSecondary", R"("ChooseSecondary":"Bow","levelCompletionSoFar":9)")};
         }},
        {"DiscardPerk", false, [] { A::DiscardPerk("Burn", 9, 2); },
         [](E e) {
             // The progress comes before the tier in the arguments and in both lines; the values 9
             // and 2 would reveal a swap.
             return V{e.Design("DiscardPerk:Burn:levelCompletionSoFar_9:tier_2"),
                      e.Firebase("DiscardPerk", R"("DiscardedPerk":"Burn","levelCompletionSoFar":9,"tier":2)")};
         }},
        {"ConsumableUsed", false, [] { A::ConsumableUsed("HealthPotion"); },
         [](E e) {
             // The parameter is ConsumableType here, but for the equipped event below it repeats
             // the event name.
             return V{e.Design("ConsumableUsed:HealthPotion"),
                      e.Firebase("ConsumableUsed", R"("ConsumableType":"HealthPotion")")};
         }},
        {"ConsumableEquipped", false, [] { A::ConsumableEquipped("HealthPotion"); },
         [](E e) {
             return V{e.Design("ConsumableEquipped:HealthPotion"),
                      e.Firebase("ConsumableEquipped", R"("ConsumableEquipped":"HealthPotion")")};
         }},
        {"ClaimChallengeEvent", false, [] { A::ClaimChallengeEvent("Kill_10_Goblins", 9); },
         [](E e) {
             // The only claim in the table that also reaches Facebook, where it counts as an
             // unlocked achievement with a sum of 1.0. The Firebase event name contains a space.
             return V{
                 e.Design("ChallengeClaimed:Kill_10_Goblins:LevelProgressSofar_ 9"),
                 e.Facebook("fb_mobile_achievement_unlocked", R"("valueToSum":1.0,"Description":"Kill_10_Goblins")"),
                 e.Firebase("Claim Challange", R"("ChallengeID":"Kill_10_Goblins","ProgressLevels":9,$C)"),
             };
         }},
        {"ClaimDailyChallengeEvent", false, [] { A::ClaimDailyChallengeEvent("Kill_10_Spiders", 9); },
         [](E e) {
             // The daily version sends no Facebook achievement, and its design id has a space
             // after the first colon.
             return V{
                 e.Design("DailyChallengeClaimed: Kill_10_Spiders:LevelProgressSofar_ 9"),
                 e.Firebase("Claim Daily Challange", R"("DailyChallengeID":"Kill_10_Spiders","ProgressLevels":9,$C)"),
             };
         }},
        {"ClaimLoginRewardEvent", false, [] { A::ClaimLoginRewardEvent(3, 9); },
         [](E e) {
             // Day 3 and progress 9 are both numbers for Firebase, while the design id runs them
             // together as text.
             return V{e.Design("LoginRewardClaimedDay:3:LevelProgressSofar_ 9"),
                      e.Firebase("Claim Login Reward", R"("LoginRewardDay":3,"ProgressLevels":9,$C)")};
         }},
        {"ClaimProgressRewardStory", false, [] { A::ClaimProgressRewardStory(3, 2); },
         [](E e) {
             // Level and arena form separate sections of the design id, so rewards can be grouped
             // by level first.
             return V{e.Design("ClaimProgressStoryReward:Level:3:Arena:2"),
                      e.Firebase("ClaimProgressStoryReward", R"("Level":3,"Arena":2,$C)")};
         }},
        {"ClaimDailyDungeonEndReward", false, [] { A::ClaimDailyDungeonEndReward(5); },
         [](E e) {
             // Takes the days logged in only; no level or arena is reported for the dungeon's end
             // reward.
             return V{e.Design("ClaimDailyDungeonEndReward:true:DaysLoggedIn:5"),
                      e.Firebase("ClaimDailyDungeonEndReward",
                                 R"("ClaimDailyDungeonEndReward":"true","DaysLoggedIn":5,$C)")};
         }},
        {"StartMission", false,
         [] {
             // The ids have 6, 15 and 16 characters, which puts one well below, one exactly at and
             // one just above the length at which the design id is cut.
             A::StartMission("Combat", "Monk");
             A::StartMission("FifteenCharsId!", "Monk");
             A::StartMission("SixteenCharsId!!", "Monk");
         },
         [](E e) {
             // The design id keeps at most 15 characters of the mission id: the 15-character one
             // stays whole, and the 16-character one loses its last mark. Firebase gets the full
             // id in all three cases.
             return V{
                 e.Design("StartIdleMission:HeroSent_Monk:MissionId_Combat"),
                 e.Firebase("StartIdleMission", R"("StartMission":"true","MissionId":"Combat","HeroSent":"Monk",$C)"),
                 e.Design("StartIdleMission:HeroSent_Monk:MissionId_FifteenCharsId!"),
                 e.Firebase("StartIdleMission",
                            R"("StartMission":"true","MissionId":"FifteenCharsId!","HeroSent":"Monk",$C)"),
                 e.Design("StartIdleMission:HeroSent_Monk:MissionId_SixteenCharsId!"),
                 e.Firebase("StartIdleMission",
                            R"("StartMission":"true","MissionId":"SixteenCharsId!!","HeroSent":"Monk",$C)"),
             };
         }},
        {"ClaimMission", false, [] { A::ClaimMission("SixteenCharsId!!"); },
         [](E e) {
             // Claiming cuts the id to 15 characters just as starting does, so both events of one
             // mission carry the same text. The Firebase parameter is StartMission here as well;
             // only the event name shows that it is a claim.
             return V{e.Design("ClaimIdleMission:MissionId_SixteenCharsId!"),
                      e.Firebase("ClaimIdleMission", R"("StartMission":"true","MissionId":"SixteenCharsId!!",$C)")};
         }},
        {"OnGameStart", false, [] { A::OnGameStart(); },
         [](E e) {
             // Build and system are looked up at run time, so the row needs no change with a new
             // version or on another machine.
             const std::string build = platform::services::ApplicationVersion();
             const std::string os = SystemDescription();
             // Firebase puts the cohort at the very end, after the system, so $C does not fit.
             // Kochava puts it second, writes the active days as 0.0 and ends with the system,
             // which is why the closing quote is appended by hand.
             return V{
                 e.Firebase("GameStart", R"("AnonPlayerSessionId":$S,"DateTimeStamp":$D,"AnonDaysActive":0,)"
                                         R"("BuildID":")" +
                                             build + R"(","DeviceOSVersion":")" + os + R"(","Cohort":$K)"),
                 e.Kochava("GameStart", R"("AnonPlayerSessionId":$S,"Cohort":$K,"DateTimeStamp":$D,)"
                                        R"("AnonDaysActive":0.0,"BuildID":")" +
                                            build + R"(","DeviceOSVersion":")" + os + "\""),
             };
         }},
        {"OnGameEnd", false, [] { A::OnGameEnd(); },
         [](E e) {
             // Looked up again for this row, as each row builds its lines on its own.
             const std::string build = platform::services::ApplicationVersion();
             const std::string os = SystemDescription();
             // The same parameters as at the start, in the same two orders; only the event name
             // differs.
             return V{
                 e.Firebase("GameEnd", R"("AnonPlayerSessionId":$S,"DateTimeStamp":$D,"AnonDaysActive":0,)"
                                       R"("BuildID":")" +
                                           build + R"(","DeviceOSVersion":")" + os + R"(","Cohort":$K)"),
                 e.Kochava("GameEnd", R"("AnonPlayerSessionId":$S,"Cohort":$K,"DateTimeStamp":$D,)"
                                      R"("AnonDaysActive":0.0,"BuildID":")" +
                                          build + R"(","DeviceOSVersion":")" + os + "\""),
             };
         }},
    };
}

// Compares whole lines as text, so a renamed event, a moved parameter or a number that turned into
// a string fails the row.
TEST_F(Analytics, EverySenderWritesItsEventsWithExactNamesOrderAndTypes) {
    Expected expected{A::AnonSessionID};
    for (const Row& row : Catalogue()) {
        // Discards what was written before, so that only this row's call is compared. The label in
        // the failure message names the sender.
        NewLines();
        row.send();
        EXPECT_EQ(NewLines(), row.lines(expected)) << row.sender;
    }
}

// Runs the same table with the flag on. Rows marked as held back must write nothing at all, and
// the others must still write their full lines, so a sender silenced by mistake fails just like
// one that slips through.
TEST_F(Analytics, TheTestEnvironmentHoldsBackRunsGearProfileAndTutorialsAndNothingElse) {
    profile->TestEnvironment = true;
    Expected expected{A::AnonSessionID};
    for (const Row& row : Catalogue()) {
        NewLines();
        row.send();
        // The empty vector needs its type spelled out, as both branches of the conditional must
        // have the same one.
        EXPECT_EQ(NewLines(), row.heldBack ? std::vector<std::string>{} : row.lines(expected)) << row.sender;
    }
}

// Walks one profile through its states without a login and asks for the cohort after each change.
// A pending tutorial comes first, then a real-money purchase, then the plain completed tutorial.
TEST_F(Analytics, TheCohortFollowsTheAccountTheTutorialAndTheRealMoneyPurchases) {
    IPlayerPersistence& stored = *ProfileManager::PlayerPersistence;
    EXPECT_EQ(CohortSent(), "TutorialNotCompleted");
    PurchasableItem gems;
    gems.type = PurchaseType::Gems;  // real money
    gems.name = "GEMS_1";
    stored.StoreLog().AddPurchaseLog(gems, false);
    EXPECT_EQ(CohortSent(), "TutorialNotCompleted") << "the tutorial pending outweighs any purchase";
    // The purchase logged above counts from here on, with no new purchase needed.
    stored.HasCompletedTutorial().SetValue(true);
    EXPECT_EQ(CohortSent(), "PurchasedIAP");
    // Emptying the list directly shows that the cohort is derived from the log each time and not
    // remembered from the last event.
    stored.StoreLog().Value().storePurchaseLogs.clear();
    EXPECT_EQ(CohortSent(), "TutorialCompleted") << "the log is read anew at each event";
    PurchasableItem coins;  // bought with gems: not real money
    coins.type = PurchaseType::Coins;
    // The log now has an entry again, so the unchanged cohort shows that the type of the purchase
    // decides, not the mere presence of one.
    stored.StoreLog().AddPurchaseLog(coins, false);
    EXPECT_EQ(CohortSent(), "TutorialCompleted");
}

// Covers two runs on one data folder. In the first the login creates the account; in the second it
// finds the account and the saved tutorial.
TEST_F(Analytics, ANewAccountIsANewPlayerForTheWholeRunAndNotAfter) {
    LogIn();
    // Refers to the object that Restart replaces, so it must not be used after that call; the
    // second half fetches the profile anew.
    IPlayerPersistence& first = *ProfileManager::PlayerPersistence;
    ASSERT_TRUE(first.NewUser());
    // Being new outranks the pending tutorial, which alone would give TutorialNotCompleted.
    EXPECT_EQ(CohortSent(), "NewPLayer");
    NewLines();
    A::StartTutorial();
    auto lines = NewLines();
    // An assertion and not an expectation, because the checks below index into the list and must
    // not run on a shorter one.
    ASSERT_EQ(lines.size(), 4u);
    // The third line is the Firebase account set-up. After the login it carries the player id that
    // the fixture fixed in the service settings.
    EXPECT_NE(lines[2].find(R"("AnonStoreID":"TESTPLAYER","CreationDate":"","Cohort":"NewPLayer")"), std::string::npos)
        << lines[2];
    // Kochava's word stays NewUser although the cohort is now NewPLayer.
    EXPECT_NE(lines[3].find(R"("AnonStoreID":"TESTPLAYER","Cohort":"NewUser")"), std::string::npos) << lines[3];
    first.HasCompletedTutorial().SetValue(true);
    EXPECT_EQ(CohortSent(), "NewPLayer") << "completing the tutorial does not end the first run's cohort";

    // The data folder is kept, so the login meets the account made above and no longer counts it
    // as new.
    Restart();
    LogIn();
    ASSERT_FALSE(ProfileManager::PlayerPersistence->NewUser());
    // Also shows that the finished tutorial was stored: had it been lost, the cohort would be
    // TutorialNotCompleted.
    EXPECT_EQ(CohortSent(), "TutorialCompleted");
}

// First checks the form of the id, then that a second analytics object, made by a loaded scene,
// neither replaces the first nor changes the id.
TEST_F(Analytics, OneSessionIdPerRunKeptAcrossSceneLoadsAndDuplicates) {
    // A copy of the text, not a reference, so that a later change of the static id would show in
    // the comparison.
    const std::string id = A::AnonSessionID;
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t i = 0; i < id.size(); ++i) {
        // 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12 with 4 hyphens between them make 36
        // characters, and the hyphens fall on these positions.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // Digits must be lower case. The cast is needed because isxdigit is undefined for negative
        // values, which a plain char can hold.
        EXPECT_TRUE(hyphen ? id[i] == '-' : std::isxdigit(static_cast<unsigned char>(id[i])) && !std::isupper(id[i]))
            << id;
    }
    const auto first = A::Instance();
    // The scene creates its own analytics object when it loads, giving the surviving one a rival.
    platform::SceneManager::Register(
        "Stage", [](platform::Scene&) { Object::Create("AnalyticsManager")->Add<AnalyticsManager>(); });
    platform::SceneManager::Load("Stage");
    // The frames let the load take effect and the surplus object go before the counts are taken.
    platform::test::Frame(2);
    EXPECT_EQ(A::Instance(), first);
    EXPECT_EQ(A::AnonSessionID, id) << "a later copy leaves the session id alone";
    EXPECT_EQ(platform::FindObjectsOfType<AnalyticsManager>().size(), 1u);
}

// A second analytics object is created first, so that a quit handled by both would show as four
// lines.
TEST_F(Analytics, QuittingSendsGameEndOnce) {
    Object::Create("Copy")->Add<AnalyticsManager>();
    // Gives the copy a frame to be removed, and the next call discards what its creation may have
    // written.
    platform::test::Frame();
    NewLines();
    platform::Engine::Quit();
    auto lines = NewLines();
    // One line for each of the two services that receive GameEnd. The file is read directly, so
    // this works whatever state the services are in after quitting.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("service":"firebase","name":"GameEnd")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("service":"kochava","name":"GameEnd")"), std::string::npos) << lines[1];
}

// Follows the client from creation to a duplicate, emptying the log after each step so that every
// activation is tied to its cause.
TEST_F(Analytics, TheFacebookClientIsInitialisedOnceAndTheAppActivatedAtStartAndEachResume) {
    const std::string init = R"({"service":"facebook","name":"Init","parameters":{}})";
    const std::string activate = R"({"service":"facebook","name":"ActivateApp","parameters":{}})";
    NewLines();
    auto first = Object::Create("FaceBookStart")->Add<FaceBookStart>();
    // Creating the component writes Init alone; the activation has to wait for the client's
    // answer, which arrives with the next frame.
    EXPECT_EQ(NewLines(), std::vector<std::string>{init});
    platform::test::Frame();
    EXPECT_EQ(NewLines(), std::vector<std::string>{activate}) << "the client's callback activates the app";
    platform::Engine::Pause(true);
    EXPECT_TRUE(NewLines().empty()) << "being paused does nothing";
    // Two resumes with a pause between them give exactly two activations, so pausing adds nothing
    // and each resume counts.
    platform::Engine::Pause(false);
    platform::Engine::Pause(true);
    platform::Engine::Pause(false);
    EXPECT_EQ(NewLines(), (std::vector<std::string>{activate, activate}));
    Object::Create("Copy")->Add<FaceBookStart>();
    // No second Init appears, and the activation comes without a frame in between, as the client
    // is already initialised.
    EXPECT_EQ(NewLines(), std::vector<std::string>{activate}) << "a copy still activates once at its creation";
    // After this frame the copy is gone and the first object is still the instance.
    platform::test::Frame();
    EXPECT_EQ(FaceBookStart::Instance(), first);
    EXPECT_EQ(platform::FindObjectsOfType<FaceBookStart>().size(), 1u);
}

}  // namespace
}  // namespace game
