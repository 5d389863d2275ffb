// Runs: level starts, wins and deaths, cleared arenas, perks, kills and abilities.

#include "analytics/AnalyticsManager.h"

namespace game {
namespace {

using R = AnalyticsReport;
using Status = platform::services::GameAnalytics::ProgressionStatus;
// With TestEnvironment set, Send returns before the first call. If there is no profile object at
// all, the reports do go out.
constexpr R::Rule kRule = R::Rule::HeldBackInTestEnvironment;

// Builds the numbers inside event ids; R::Text does its own conversion for the Firebase values.
std::string S(int value) {
    return R::Str(value);
}

}  // namespace

// The int overload of R::Text turns the figures into strings, so Firebase receives "7", not 7.
// Level 7 completes the progression "Level_7" / "Level_Progress". Facebook's value to sum is the
// level number itself, so its total adds up levels and does not count completions.
void AnalyticsManager::SendLevelCompleteEvent(int LevelNumber, int ExpReached, int talentLevel, int MaxHP, int Damage,
                                              int Gold) {
    R::Send(kRule, {
                       R::Firebase{"Level_Complete",
                                   {R::Text("Level_Completed", LevelNumber), R::Text("Exp_At_End_of_Level", ExpReached),
                                    R::Text("Talent_Level", talentLevel), R::Text("MaxHP", MaxHP),
                                    R::Text("Damage", Damage), R::Common, R::Text("TotalGold", Gold)}},
                       R::Progression{Status::Complete, "Level_" + S(LevelNumber), "Level_Progress"},
                       R::Facebook{"fb_mobile_level_achieved", float(LevelNumber), {{"Level", S(LevelNumber)}}},
                   });
}

// Shares the event name "Level_Complete" with the story levels; the key "Daily_Level_Completed" in
// place of "Level_Completed" tells them apart. Level 3 on day 5 completes the progression
// "Daily_Level_3" / "DaysLoggedIn_5".
void AnalyticsManager::SendDailyLevelCompleteEvent(int LevelNumber, int ExpReached, int talentLevel, int MaxHP,
                                                   int Damage, int Gold, int DaysLoggedIn, int LevelCompleteSoFar) {
    R::Send(
        kRule,
        {
            R::Firebase{"Level_Complete",
                        {R::Text("Daily_Level_Completed", LevelNumber), R::Text("DaysLoggedIn", DaysLoggedIn),
                         R::Text("LevelCompleteSoFar", LevelCompleteSoFar), R::Text("Exp_At_End_of_Level", ExpReached),
                         R::Text("Talent_Level", talentLevel), R::Text("MaxHP", MaxHP), R::Text("Damage", Damage),
                         R::Common, R::Text("TotalGold", Gold)}},
            R::Progression{Status::Complete, "Daily_Level_" + S(LevelNumber), "DaysLoggedIn_" + S(DaysLoggedIn)},
            R::Facebook{"fb_mobile_level_achieved", float(LevelNumber), {{"DailyLevel", S(LevelNumber)}}},
        });
}

// Clearing an arena is reported as a design event and makes no progression call, so it neither
// completes nor fails the level. Level 3, arena 2 gives "CompletedArena:Level_3:Arana:2"; the
// spelling "Arana" is part of the id that existing statistics are grouped by.
void AnalyticsManager::SendCompleteArenaEvent(int LevelNumber, int ArenaReached, int talentLevel, int MaxHP, int Damage,
                                              int Gold) {
    R::Send(kRule, {
                       R::Firebase{"Arena_Complete",
                                   {R::Text("Level_Played", LevelNumber), R::Text("Arena_Completed", ArenaReached),
                                    R::Text("Talent_Level", talentLevel), R::Text("MaxHP", MaxHP),
                                    R::Text("Damage", Damage), R::Common, R::Text("TotalGold", Gold)}},
                       R::Design{"CompletedArena:Level_" + S(LevelNumber) + ":Arana:" + S(ArenaReached)},
                   });
}

// The biome and the count of completed levels travel in the design id alone, while the days logged
// in go to Firebase alone. Level 3, arena 2, 9 levels completed and biome "Ice" give
// "CompletedArena:Daily_Level_3:Arana_2:LevelCompletedSofar_9:Biometype_Ice". That is already five
// parts, so a colon inside BiomeType would add a sixth.
void AnalyticsManager::SendCompleteArenaEventDaily(int LevelNumber, int ArenaReached, int talentLevel, int MaxHP,
                                                   int Damage, int Gold, int DaysLoggedIn, const std::string& BiomeType,
                                                   int LevelCompleteSoFar) {
    R::Send(kRule, {
                       R::Firebase{
                           "Arena_Complete",
                           {R::Text("Daily_Level_Played", LevelNumber), R::Text("Days_Logged_in", DaysLoggedIn),
                            R::Text("Arena_Completed", ArenaReached), R::Text("Talent_Level", talentLevel),
                            R::Text("MaxHP", MaxHP), R::Text("Damage", Damage), R::Common, R::Text("TotalGold", Gold)}},
                       R::Design{"CompletedArena:Daily_Level_" + S(LevelNumber) + ":Arana_" + S(ArenaReached) +
                                 ":LevelCompletedSofar_" + S(LevelCompleteSoFar) + ":Biometype_" + BiomeType},
                   });
}

// A start is reported at stage 1 whatever the caller does, since the method takes no stage: level
// 4 opens "Level_4" / "Stage_1" / "Stage_Progress". The figures are those at the start of the run,
// as the caller passes them.
void AnalyticsManager::SendLevelStartEvent(int LevelNumber, int talentLevel, int MaxHP, int Damage, int Gold) {
    R::Send(kRule, {
                       R::Firebase{
                           "Level_Start",
                           {R::Text("Level_Start", LevelNumber), R::Text("Talent_Level", talentLevel),
                            R::Text("MaxHP", MaxHP), R::Text("Damage", Damage), R::Common, R::Text("TotalGold", Gold)}},
                       R::Progression{Status::Start, "Level_" + S(LevelNumber), "Stage_" + S(1), "Stage_Progress"},
                   });
}

// The biome is the second progression part and the day the third, so level 3 in "Ice" on day 5
// opens "Daily_Level_3" / "BiomeType_Ice" / "DaysLoggedIn_5". LevelCompleteSoFar reaches Firebase
// alone.
void AnalyticsManager::SendDailyLevelStartEvent(int LevelNumber, int talentLevel, int MaxHP, int Damage, int Gold,
                                                int DaysLoggedIn, const std::string& BiomeType,
                                                int LevelCompleteSoFar) {
    R::Send(kRule, {
                       R::Firebase{"Level_Start",
                                   {R::Text("Daily_Level_Start", LevelNumber), R::Text("Days_Logged_In", DaysLoggedIn),
                                    R::Text("BiomeType", BiomeType), R::Text("LevelCompleteSoFar", LevelCompleteSoFar),
                                    R::Text("Talent_Level", talentLevel), R::Text("MaxHP", MaxHP),
                                    R::Text("Damage", Damage), R::Common, R::Text("TotalGold", Gold)}},
                       R::Progression{Status::Start, "Daily_Level_" + S(LevelNumber), "BiomeType_" + BiomeType,
                                      "DaysLoggedIn_" + S(DaysLoggedIn)},
                   });
}

// The one stage number appears under two names: level 3, stage 2 fails the progression "Level_3" /
// "Stage_2" and sends "Player_Died:Level:3:Arena:2". The enemies are passed on to Firebase exactly
// as the caller wrote them and stay out of both ids, which keeps the number of distinct ids small.
void AnalyticsManager::SendDeathEvent(int LevelNumber, int stage, const std::string& enemiesinArena, int ExpReached,
                                      int talentLevel, int MaxHP, int Damage, int Gold) {
    R::Send(kRule, {
                       R::Firebase{
                           "Death_Event",
                           {R::Text("Level_In_Which_Death_Occured", LevelNumber),
                            R::Text("Exp_At_time_of_Death", ExpReached), R::Text("stage_At_time_of_Death", stage),
                            R::Text("Talent_Level", talentLevel), R::Text("Enemies_In_Arena", enemiesinArena),
                            R::Text("MaxHP", MaxHP), R::Text("Damage", Damage), R::Common, R::Text("TotalGold", Gold)}},
                       R::Progression{Status::Fail, "Level_" + S(LevelNumber), "Stage_" + S(stage)},
                       R::Design{"Player_Died:Level:" + S(LevelNumber) + ":Arena:" + S(stage)},
                   });
}

// LevelCompleteSoFar is a whole number here but text in the daily start and completion events, so
// a query across them has to read both types. The arena is joined with an underscore, so level 3,
// stage 2 gives the four-part id "Player_Died_Daily:Level:3:Arena_2".
void AnalyticsManager::SendDeathDailyEvent(int LevelNumber, int stage, const std::string& enemiesinArena,
                                           int ExpReached, int talentLevel, int MaxHP, int Damage, int Gold,
                                           int DaylsLoggedIn, const std::string& BiomeType, int LevelCompleteSoFar) {
    (void)enemiesinArena;  // a daily death does not send the enemies
    R::Send(kRule,
            {
                R::Firebase{
                    "Death_Event",
                    {R::Text("Daily_Level_In_Which_Death_Occured", LevelNumber),
                     R::Text("Days_Logged_in", DaylsLoggedIn), R::Text("Biome_Type", BiomeType),
                     R::Integer("LevelCompleteSoFar", LevelCompleteSoFar), R::Text("Exp_At_time_of_Death", ExpReached),
                     R::Text("stage_At_time_of_Death", stage), R::Text("Talent_Level", talentLevel),
                     R::Text("MaxHP", MaxHP), R::Text("Damage", Damage), R::Common, R::Text("TotalGold", Gold)}},
                R::Progression{Status::Fail, "Daily_Level_" + S(LevelNumber), "Stage_" + S(stage),
                               "DaysLoggedIn_" + S(DaylsLoggedIn)},
                R::Design{"Player_Died_Daily:Level:" + S(LevelNumber) + ":Arena_" + S(stage)},
            });
}

// Tier goes to Firebase as a whole number, while the level, talent level and the other figures go
// as text.
void AnalyticsManager::SendPerkPickedEvent(int LevelNumber, Perks Perk, int talentLevel, int MaxHP, int Damage,
                                           int Gold, int tier) {
    // Converted once so that both services get the same spelling. A perk without a listed name
    // falls back to its number: value 42, picked in level 5 at tier 2, gives
    // "Perk_Picked:42:Level_InWhich_Picked_5:Tier_2". Renaming a listed perk therefore changes its
    // event id.
    const std::string PerkType = R::Str(Perk);
    R::Send(kRule,
            {
                R::Firebase{"Perk_Picked_Event",
                            {R::Text("Level_In_Which_Perk_Picked", LevelNumber), R::Text("Perk_Picked", PerkType),
                             R::Integer("Tier", tier), R::Text("Talent_Level", talentLevel), R::Text("MaxHP", MaxHP),
                             R::Text("Damage", Damage), R::Common, R::Text("TotalGold", Gold)}},
                R::Design{"Perk_Picked:" + PerkType + ":Level_InWhich_Picked_" + S(LevelNumber) + ":Tier_" + S(tier)},
            });
}

// Sends one full report per call, with nothing gathered or counted here, so a caller that reports
// every kill makes two service calls for each.
void AnalyticsManager::EnemyKilled(int LevelNumber, EnemyTypes Enemy, int ArenaNumber) {
    // As with perks, an enemy type without a listed name is reported by its number.
    const std::string Enemytype = R::Str(Enemy);
    R::Send(kRule, {
                       R::Firebase{"Enemy_Killed",
                                   {R::Text("Enemy_Killed", Enemytype), R::Text("Level_In_Which_Killed", LevelNumber),
                                    R::Common, R::Text("ArenaInWhichKilled", ArenaNumber)}},
                       R::Design{"EnemyKilled:" + Enemytype + ":Level_" + S(LevelNumber) + ":Arena:" + S(ArenaNumber)},
                   });
}

// Places no common parameters, so this Firebase event has no session, time stamp, days or cohort,
// and Send does not compute them. The level is a whole number here, and level 6 gives the design
// id "Fell_Through_Map_Fell:Level_6".
void AnalyticsManager::FellThroughMap(int LevelNumber) {
    R::Send(kRule,
            {
                R::Firebase{"Fell_Through_Map",
                            {R::Text("Fell_Through_Map", "true"), R::Integer("Level_In_Which_Fell", LevelNumber)}},
                R::Design{"Fell_Through_Map_Fell:Level_" + S(LevelNumber)},
            });
}

// Both ability events share the name "Ability_Used" and differ in the value, so a new ability
// needs a new value and not a new event. Neither places the common parameters.
void AnalyticsManager::UsedExplosion() {
    R::Send(kRule, {
                       R::Firebase{"Ability_Used", {R::Text("Ability_Used", "Explosion")}},
                       R::Design{"Ability_Used:Explosion"},
                   });
}

// The value "ArrowFlurry" must read the same in the Firebase parameter and in the design id for
// the two services' counts to be compared.
void AnalyticsManager::UsedArrowFlurry() {
    R::Send(kRule, {
                       R::Firebase{"Ability_Used", {R::Text("Ability_Used", "ArrowFlurry")}},
                       R::Design{"Ability_Used:ArrowFlurry"},
                   });
}

}  // namespace game
