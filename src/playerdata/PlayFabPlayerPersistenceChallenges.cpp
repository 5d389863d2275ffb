// The two challenge records of the persistence service and the daily reset that runs once per start-up.

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "foundation/tuning/MiscellaneousConfig.h"
#include "meta/challenges/ChallengeConfig.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

/// Three different challenges drawn from the daily definitions (all of them when there are fewer); none without
/// definitions. A definition listed twice under one id counts once: the day never offers one challenge twice.
IPlayerPersistence::ChallengeList DrawDailyChallenges() {
    IPlayerPersistence::ChallengeList drawn;
    auto config = ChallengeConfig::Instance();
    if (!config || config->DailyChallengeData.empty()) {
        platform::Log::Warning("There are no daily challenge definitions to draw from.");
        return drawn;
    }
    std::vector<std::shared_ptr<ChallengeData>> pool;
    std::set<std::string> ids;
    for (const auto& definition : config->DailyChallengeData)
        if (definition && ids.insert(definition->ChallengeID).second) pool.push_back(definition);
    platform::Random random;
    const std::size_t count = std::min<std::size_t>(3, pool.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto pick = static_cast<std::size_t>(random.Range(static_cast<int>(i), static_cast<int>(pool.size())));
        std::swap(pool[i], pool[pick]);
        drawn.push_back(std::make_shared<Challenge>(pool[i]->ChallengeID, pool[i]->target));
    }
    return drawn;
}

/// After Init a record keeps its registration: it takes the new list and reads its stored text again.
void GiveList(std::unique_ptr<PersistentChallenges>& record, const char* key,
              IPlayerPersistence::ChallengeList challenges, PersistentChallenges::Reading reading) {
    if (!record) {
        record = std::make_unique<PersistentChallenges>(key, std::move(challenges), reading);
        return;
    }
    record->OverWriteChallenges(std::move(challenges));
    if (const auto stored = record->JsonValue()) record->Set(*stored);
}

}  // namespace

std::vector<int> PlayFabPlayerPersistence::GetListofRandoms(int amount, int min, int max) {
    platform::Random random;
    std::vector<int> drawn;
    for (int i = 0; i < amount; ++i) drawn.push_back(random.Range(min, max));
    return drawn;
}

void PlayFabPlayerPersistence::SetChallenges(ChallengeList challenges) {
    GiveList(Challenges_, "Challenges", std::move(challenges), PersistentChallenges::Reading::FoldIntoConfigured);
}

void PlayFabPlayerPersistence::SetDailyChallenges(ChallengeList challenges) {
    // The day's list is read as stored: folded into the empty list given at start-up it would be empty until the
    // daily step, and a report written before that step (an item equipped while the starter kit is laid out) would
    // store the empty list over the day's.
    GiveList(DailyChallenges_, "DailyChallenges", std::move(challenges), PersistentChallenges::Reading::AsStored);
}

void PlayFabPlayerPersistence::ProgressChallenge(const std::string& challengeId, int amount, bool autoSave) {
    Challenges().ProgressChallenge(challengeId, amount, autoSave);
    DailyChallenges().ProgressChallenge(challengeId, amount, autoSave);
}

void PlayFabPlayerPersistence::ForceInitializeDailyChallenges() {
    DailyChallenges().OverWriteChallenges(DrawDailyChallenges());
}

void PlayFabPlayerPersistence::InitializeDailyChallenges() {
    // A new account has the day's challenges from its first start too: what it plays before it first opens the
    // challenge screen counts toward them. Only the day count needs a previous login.
    PersistentChallenges& daily = DailyChallenges();
    if (const auto stored = daily.JsonValue()) {
        daily.SetChallengesFromJson(*stored);
    } else {
        daily.OverWriteChallenges(DrawDailyChallenges());
        daily.ForceSaveChallenges();
    }
    if (!lastLogin_) return;
    const platform::DateTime now = platform::DateTime::Now();
    // Differences of plain date-times, whatever their kind.
    platform::TimeSpan span = now - *lastLogin_;
    const std::string& claimed = LoginRewardClaimedTime().Value();
    if (!claimed.empty()) {
        if (auto claimTime = platform::DateTime::ParseExact(claimed, ProfileManager::DeviceDateTimePattern)) {
            span = now - *claimTime;
        } else {
            platform::Log::Warning("LoginRewardClaimedTime is not a date (\"" + claimed +
                                   "\"): the day is counted from the last login.");
        }
    }
    if (std::abs(span.Days()) < 1) return;
    ProfileManager::FirstLoginOffTheDay = true;
    auto misc = MiscellaneousConfig::Instance();
    if (!misc) throw std::logic_error("Not initialized.");
    DailyReviveAds().SetValue(misc->MiscellaneousData.MaxDailyReviveAds);
    ProfileManager::AddDayLoginReward(1);
    LoginRewardClaimedTime().SetValue(now.ToString(ProfileManager::DeviceDateTimePattern));
    daily.OverWriteChallenges(DrawDailyChallenges());
    daily.ForceSaveChallenges();
    platform::Log::Info("Resetting daily challenges.");
}

}  // namespace game
