/*
 * Loads the two definition tables from remote configuration and answers lookups by id. A routine
 * started by initialize() fills both lists and then raises the loaded flag, so whoever waits for
 * the flag finds the lists in place. Lookups return shared pointers, which stay valid if a list is
 * later replaced.
 */
#include "meta/challenges/ChallengeConfig.h"

#include "foundation/logging/HSDebug.h"
#include "playerdata/ProfileManager.h"

namespace game {

void ChallengeConfig::initialize() {
    StartRoutine(Load());
}

platform::Routine ChallengeConfig::Load() {
    ReadTables();
    // Raised even when a key was missing, so start-up does not wait forever on a bad table.
    ChallengeConfigLoaded = true;
    co_await platform::NextFrame();
}

void ChallengeConfig::ReadTables() {
    using Definitions = std::vector<std::shared_ptr<game::ChallengeData>>;
    // A missing key gives no list; an empty one keeps start-up and every report working.
    auto endless = ProfileManager::LoadConfigFileRemoteConfig<Definitions>("ChallengeConfig");
    auto daily = ProfileManager::LoadConfigFileRemoteConfig<Definitions>("DailyChallengeConfig");
    if (!endless) HSDebug::LogError("ChallengeConfig holds no challenges");
    if (!daily) HSDebug::LogError("DailyChallengeConfig holds no challenges");
    // Inside this class the plain name ChallengeData means the member list, which is why the type
    // is written game::ChallengeData.
    ChallengeData = endless.value_or(Definitions{});
    DailyChallengeData = daily.value_or(Definitions{});
}

std::vector<std::shared_ptr<Challenge>> ChallengeConfig::BuildEndlessChallenges() const {
    std::vector<std::shared_ptr<Challenge>> list;
    // Null definitions are skipped, so the result can be shorter than the table.
    for (const auto& definition : ChallengeData)
        if (definition) list.push_back(std::make_shared<Challenge>(definition->ChallengeID, definition->target));
    return list;
}

std::shared_ptr<game::ChallengeData> ChallengeConfig::Find(
    const std::vector<std::shared_ptr<game::ChallengeData>>& list, std::string_view id) {
    for (const auto& definition : list)
        if (definition && definition->ChallengeID == id) return definition;
    return nullptr;
}

}  // namespace game
