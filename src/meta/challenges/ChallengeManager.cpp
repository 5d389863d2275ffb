/*
 * Reports come in through the UpdateChallenge overloads, which pick the matching definitions and
 * pass each id on to the player persistence, where progress is kept. The overload is chosen by the
 * type of the target, and each one ignores kinds that it does not handle. Claiming goes the other
 * way: it finds the stored entry and its definition, marks and writes the claim, then pays the
 * reward through the profile. Definitions and persistence are both looked up anew on each call,
 * and a report that finds no definitions changes nothing.
 */
#include "meta/challenges/ChallengeManager.h"

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "heroes/items/ItemConfig.h"
#include "meta/challenges/ChallengeConfig.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

using Definitions = std::vector<std::shared_ptr<ChallengeData>>;

// The definitions of that kind that match, endless first, each id once.
template <class Match>
Definitions Candidates(ChallengeTypes type, Match matches) {
    // The result shares ownership of the definitions, so it stays valid if the tables are replaced
    // while a caller walks it.
    Definitions found;
    auto config = ChallengeConfig::Instance();
    if (!config) return found;
    std::set<std::string> seen;
    // The insert into `seen` stands last in the condition on purpose: an id is marked only once a
    // definition has matched. Were it tested first, a definition of another kind or target would
    // hide a later matching one with the same id.
    for (const auto* list : {&config->ChallengeData, &config->DailyChallengeData})
        for (const auto& definition : *list)
            if (definition && definition->type == type && matches(*definition) &&
                seen.insert(definition->ChallengeID).second)
                found.push_back(definition);
    return found;
}

template <class Match>
void Advance(ChallengeTypes type, int amount, bool save, Match matches) {
    // An id that stands in both tables still gets one call here, because Candidates returns it
    // once; two calls would report the same amount twice.
    if (!ProfileManager::PlayerPersistence) return;
    for (const auto& definition : Candidates(type, matches))
        ProfileManager::PlayerPersistence->ProgressChallenge(definition->ChallengeID, amount, save);
}

// The progress a streak is compared with: the endless entry's when there is one, else the daily one's.
int StreakProgress(const std::string& id) {
    // The daily list is asked only when the endless one is missing or has no entry for the id. No
    // entry in either counts as progress 0.
    for (bool daily : {false, true})
        if (auto* list = ChallengeManager::StoredList(daily))
            if (auto entry = list->GetChallenge(id)) return entry->Progress();
    return 0;
}

}  // namespace

// The pointer refers into the persistence object and is not owned by the caller. A null result
// means that there is no list yet, and callers must test for it.
PersistentChallenges* ChallengeManager::StoredList(bool daily) {
    if (!ProfileManager::PlayerPersistence) return nullptr;
    // A std::logic_error from either accessor is taken as "no list yet"; other exceptions pass
    // through to the caller.
    try {
        return daily ? &ProfileManager::PlayerPersistence->DailyChallenges()
                     : &ProfileManager::PlayerPersistence->Challenges();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

void ChallengeManager::UpdateChallenge(ChallengeTypes type, int amount, EnemyTypes enemy, int level) {
    switch (type) {
        case ChallengeTypes::Kill:
            Advance(type, amount, false, [enemy](const ChallengeData& d) { return d.EnemyTarget == enemy; });
            return;
        case ChallengeTypes::KillBeforeHit:
        case ChallengeTypes::KillBeforeHitInLevel: {
            // Only the level-bound kind looks at enemy and level; for plain KillBeforeHit every
            // definition of the kind matches.
            const bool inLevel = type == ChallengeTypes::KillBeforeHitInLevel;
            const auto found = Candidates(type, [&](const ChallengeData& d) {
                return !inLevel || (d.EnemyTarget == enemy && d.LevelTarget == level);
            });
            // The streak is compared with the stored progress, not added to it. With progress 3, a
            // streak of 2 changes nothing, while a streak of 4 moves it on by 1 to 4. After the
            // hero is hit, a new streak must first pass the stored best before it counts again.
            for (const auto& definition : found)
                if (StreakProgress(definition->ChallengeID) < amount)
                    ProfileManager::PlayerPersistence->ProgressChallenge(definition->ChallengeID, 1, false);
            return;
        }
        default: return;
    }
}

void ChallengeManager::UpdateChallenge(ChallengeTypes type, float amount) {
    // NaN and infinities are refused because converting them to int is undefined.
    if (type != ChallengeTypes::Damage || !std::isfinite(amount)) return;
    // The fraction is dropped for each report and not carried over: two reports of 2.7 add 2 + 2 =
    // 4, not 5.
    Advance(type, static_cast<int>(std::trunc(amount)), false, [](const ChallengeData&) { return true; });
}

void ChallengeManager::UpdateChallenge(ChallengeTypes type, int amount, WeaponID item) {
    if (type != ChallengeTypes::Collect && type != ChallengeTypes::Upgrade && type != ChallengeTypes::Equip) return;
    Advance(type, amount, type != ChallengeTypes::Collect,
            [item](const ChallengeData& definition) { return definition.ItemTarget == item; });
}

void ChallengeManager::UpdateChallenge(ChallengeTypes type, int amount, TalentIds talent) {
    if (type != ChallengeTypes::Talent) return;
    Advance(type, amount, true, [talent](const ChallengeData& d) { return d.TalentTarget == talent; });
}

void ChallengeManager::UpdateChallenge(ChallengeTypes type, int amount, int level) {
    if (type != ChallengeTypes::Completion && type != ChallengeTypes::CompletionWithoutDamage) return;
    Advance(type, amount, true, [level](const ChallengeData& definition) { return definition.LevelTarget == level; });
}

void ChallengeManager::UpdateChallenge(ChallengeTypes type, int amount, Perks perk) {
    if (type != ChallengeTypes::Perk) return;
    Advance(type, amount, false, [perk](const ChallengeData& d) { return d.PerkTarget == perk; });
}

void ChallengeManager::UpdateChallenge(ChallengeTypes type, int amount, ChestTypes chest) {
    if (type != ChallengeTypes::Open) return;
    Advance(type, amount, false, [chest](const ChallengeData& d) { return d.ChestTarget == chest; });
}

// A record that does not exist yet is skipped, so calling this before the lists are set up does
// nothing.
void ChallengeManager::SaveChallenges() {
    for (bool daily : {false, true})
        if (auto* list = StoredList(daily)) list->ForceSaveChallenges();
}

// The second part of insert's result is false for an id already seen, so ids a, b, a give a, b.
// The input is left unchanged and the result holds copies.
std::vector<ChallengeData> ChallengeManager::RemoveDuplicates(const std::vector<ChallengeData>& challenges) {
    std::vector<ChallengeData> kept;
    std::set<std::string> seen;
    for (const auto& challenge : challenges)
        if (seen.insert(challenge.ChallengeID).second) kept.push_back(challenge);
    return kept;
}

bool ChallengeManager::ClaimChallengeReward(const std::string& challengeId, bool isDaily) {
    auto config = ChallengeConfig::Instance();
    auto* list = StoredList(isDaily);
    if (!config || !list) return false;
    auto entry = list->GetChallenge(challengeId);
    auto definition = isDaily ? config->FindDaily(challengeId) : config->FindEndless(challengeId);
    // Each refusal comes before the first change, so a false result means that nothing was marked,
    // written or paid.
    if (!entry || !definition || entry->Claimed) return false;

    // Every entry of that id is one challenge: a daily draw may repeat a definition, and all its rows are paid
    // by this one claim.
    for (const auto& other : list->GetAllChallenges())
        if (other && other->id == challengeId) other->Claim();
    // The claim is written before anything is paid: a second claim that arrives during payment
    // finds the entry marked and returns false.
    SaveChallenges();

    if (isDaily)
        AnalyticsManager::ClaimDailyChallengeEvent(definition->ChallengeID, ProfileManager::m_CampaignStage());
    else
        AnalyticsManager::ClaimChallengeEvent(definition->ChallengeID, ProfileManager::m_CampaignStage());

    const RewardWrapper reward = definition->Rewards;  // the table may be read again while paying
    if (reward.GoldAmount > 0) ProfileManager::AddCoins(reward.GoldAmount, true);
    if (reward.GemAmount > 0) {
        ProfileManager::AddGems(reward.GemAmount, true);
        AnalyticsManager::GemPurchase(static_cast<float>(reward.GemAmount), "Challenge", definition->ChallengeID,
                                      "GEM");
    }
    // A material is added by its amount. Other items make one call for each reward entry, with the
    // entry's tier.
    for (const auto& item : reward.itemRewards) {
        if (IsUpgradeMaterial(item.WeaponType))
            ProfileManager::AddUpgradeMaterialToInventory(item.WeaponType, item.amount, true, "ChallengeReward");
        else
            ProfileManager::AddWeaponToInventory(ItemConfig::GetConfigItem(item.WeaponType), true, item.Tier,
                                                 "ChallengeReward");
    }
    // The chest comes after coins, gems and items, so those are already handed over when its
    // screen opens.
    if (reward.ChestToTrigger != ChestTypes::none)
        if (auto ui = UIManager::Instance()) ui->EnableNewChestScreen(reward.ChestToTrigger, true);
    return true;
}

}  // namespace game
