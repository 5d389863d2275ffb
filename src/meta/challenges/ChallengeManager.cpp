#include "meta/challenges/ChallengeManager.h"

#include <set>
#include <string>

#include "meta/challenges/ChallengeConfig.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

// Advances each matching definition once, by its id, in the endless list and then the daily one.
template <class Match>
void Advance(ChallengeTypes type, int amount, bool save, Match matches) {
    auto config = ChallengeConfig::Instance();
    if (!config || !ProfileManager::PlayerPersistence) return;
    std::set<std::string> advanced;
    for (const auto* list : {&config->ChallengeData, &config->DailyChallengeData}) {
        for (const auto& definition : *list) {
            if (!definition || definition->type != type || !matches(*definition)) continue;
            if (!advanced.insert(definition->ChallengeID).second) continue;
            ProfileManager::PlayerPersistence->ProgressChallenge(definition->ChallengeID, amount, save);
        }
    }
}

}  // namespace

void ChallengeManager::UpdateChallenge(ChallengeTypes type, int amount, WeaponID item) {
    if (type != ChallengeTypes::Collect && type != ChallengeTypes::Upgrade && type != ChallengeTypes::Equip) return;
    Advance(type, amount, type != ChallengeTypes::Collect,
            [item](const ChallengeData& definition) { return definition.ItemTarget == item; });
}

void ChallengeManager::UpdateChallenge(ChallengeTypes type, int amount, int level) {
    if (type != ChallengeTypes::Completion && type != ChallengeTypes::CompletionWithoutDamage) return;
    Advance(type, amount, true, [level](const ChallengeData& definition) { return definition.LevelTarget == level; });
}

void ChallengeManager::UpdateChallenge(ChallengeTypes type, int amount, Perks perk) {
    if (type != ChallengeTypes::Perk) return;
    Advance(type, amount, false, [perk](const ChallengeData& definition) { return definition.PerkTarget == perk; });
}

}  // namespace game
