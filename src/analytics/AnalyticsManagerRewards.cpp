// Rewards, challenges and missions: claimed challenges, login days, story milestones and daily end rewards,
// idle missions started and claimed.

#include "analytics/AnalyticsManager.h"

namespace game {
namespace {

using R = AnalyticsReport;
// Rewards go out even while TestEnvironment is set, unlike runs and tutorials, whose own kRule
// holds them back. Each constant sits in an unnamed namespace, so the equal names don't clash.
constexpr R::Rule kRule = R::Rule::AlwaysSent;

// The parameter is int, so a bool passed here would become "1" or "0" instead of "True" or
// "False".
std::string S(int value) {
    return R::Str(value);
}

// A mission id as the design events carry it: its first 15 characters.
std::string ShortId(const std::string& id) {
    // The limit counts UTF-8 characters, not bytes: fifteen two-byte letters keep 30 bytes.
    constexpr int kMaxCharacters = 15;
    std::size_t end = 0;
    // Each pass takes one lead byte and then its continuation bytes (10xxxxxx), so the cut can't
    // split a character. "mission_forest_01" becomes "mission_forest_"; an empty id skips the loop
    // and stays empty.
    for (int characters = 0; end < id.size() && characters < kMaxCharacters; ++characters) {
        ++end;
        while (end < id.size() && (static_cast<unsigned char>(id[end]) & 0xC0) == 0x80) ++end;  // continuation
    }
    return id.substr(0, end);
}

}  // namespace

// Challenge "C7" at 12 levels gives "ChallengeClaimed:C7:LevelProgressSofar_ 12". The space
// belongs to the id, and changing it would start a separate event in the statistics. Facebook sums
// 1.0 per claim, so its total is the number of claims.
void AnalyticsManager::ClaimChallengeEvent(const std::string& ChallengeID, int levelcompletionsofar) {
    R::Send(kRule, {
                       R::Design{"ChallengeClaimed:" + ChallengeID + ":LevelProgressSofar_ " + S(levelcompletionsofar)},
                       R::Facebook{"fb_mobile_achievement_unlocked", 1.0f, {{"Description", ChallengeID}}},
                       R::Firebase{"Claim Challange",
                                   {R::Text("ChallengeID", ChallengeID),
                                    R::Integer("ProgressLevels", levelcompletionsofar), R::Common}},
                   });
}

// Makes no Facebook call, so daily claims stay out of the achievement total that
// ClaimChallengeEvent feeds.
void AnalyticsManager::ClaimDailyChallengeEvent(const std::string& ChallengeID, int levelcompletionsofar) {
    R::Send(kRule,
            {
                R::Design{"DailyChallengeClaimed: " + ChallengeID + ":LevelProgressSofar_ " + S(levelcompletionsofar)},
                R::Firebase{"Claim Daily Challange",
                            {R::Text("DailyChallengeID", ChallengeID),
                             R::Integer("ProgressLevels", levelcompletionsofar), R::Common}},
            });
}

// Day 3 at 12 levels gives "LoginRewardClaimedDay:3:LevelProgressSofar_ 12"; Firebase gets both as
// whole numbers.
void AnalyticsManager::ClaimLoginRewardEvent(int LoginReward, int levelcompletionsofar) {
    R::Send(kRule, {
                       R::Design{"LoginRewardClaimedDay:" + S(LoginReward) + ":LevelProgressSofar_ " +
                                 S(levelcompletionsofar)},
                       R::Firebase{"Claim Login Reward",
                                   {R::Integer("LoginRewardDay", LoginReward),
                                    R::Integer("ProgressLevels", levelcompletionsofar), R::Common}},
                   });
}

// Level 4, arena 2 gives "ClaimProgressStoryReward:Level:4:Arena:2", which uses all five
// colon-separated parts that GameAnalytics accepts.
void AnalyticsManager::ClaimProgressRewardStory(int Level, int Arena) {
    R::Send(kRule, {
                       R::Design{"ClaimProgressStoryReward:Level:" + S(Level) + ":Arena:" + S(Arena)},
                       R::Firebase{"ClaimProgressStoryReward",
                                   {R::Integer("Level", Level), R::Integer("Arena", Arena), R::Common}},
                   });
}

void AnalyticsManager::ClaimDailyDungeonEndReward(int DaysLoggedIn) {
    R::Send(kRule, {
                       R::Design{"ClaimDailyDungeonEndReward:true:DaysLoggedIn:" + S(DaysLoggedIn)},
                       R::Firebase{"ClaimDailyDungeonEndReward",
                                   {R::Text("ClaimDailyDungeonEndReward", "true"),
                                    R::Integer("DaysLoggedIn", DaysLoggedIn), R::Common}},
                   });
}

// The design id carries the shortened mission id and Firebase the full one. Missions that share
// their first 15 characters merge in the design events but stay apart in Firebase.
void AnalyticsManager::StartMission(const std::string& ID, const std::string& HeroSent) {
    R::Send(kRule, {
                       R::Design{"StartIdleMission:HeroSent_" + HeroSent + ":MissionId_" + ShortId(ID)},
                       R::Firebase{"StartIdleMission",
                                   {R::Text("StartMission", "true"), R::Text("MissionId", ID),
                                    R::Text("HeroSent", HeroSent), R::Common}},
                   });
}

// Shortens the id the same way as StartMission, so a mission's start and claim can be matched in
// the design events too.
void AnalyticsManager::ClaimMission(const std::string& ID) {
    R::Send(kRule,
            {
                R::Design{"ClaimIdleMission:MissionId_" + ShortId(ID)},
                R::Firebase{"ClaimIdleMission", {R::Text("StartMission", "true"), R::Text("MissionId", ID), R::Common}},
            });
}

}  // namespace game
