// The weighted draws of perk offers. Every draw builds its tables afresh from the holdings, talents and tuning.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "combat/perks/PerkManager.h"
#include "foundation/random/WeightedRandomizer.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Log.h"
#include "shell/UIManager.h"

namespace game {

namespace {

using PerkTable = WeightedRandomizer<Perks>::Table;
using TierTable = WeightedRandomizer<int>::Table;

const MiscellaneousConfigData& Tuning() {
    return MiscellaneousConfig::Instance()->MiscellaneousData;
}

bool IsDisabled(Perks perk) {
    const auto& disabled = Tuning().DisabledPerks;
    return disabled && std::find(disabled->begin(), disabled->end(), perk) != disabled->end();
}

/// The repeat-perk talent's share, R.
float RepeatBoost() {
    auto talents = TalentConfig::Instance();
    return talents ? talents->GetPlayerTalentBoost(TalentIds::RepeatPerkChance) : 0.0f;
}

/// The weight of one tier at run progress `p`, before truncation.
double TierWeight(int tier, float p) {
    // The bell is centred at p x Mean, and the tier's own x becomes xpos x (1 - p x deviation); at
    // p = 0 these are 0 and plain xpos. Both tables are read with at(), so each needs an entry for
    // tiers 1 to 5.
    const auto& t = Tuning();
    const float xpos = t.xpos.at(tier);
    const float deviation = t.xPosDeviation.at(tier);
    return PerkManager::Gaus(p * t.Mean, t.StandardDeviation, xpos - p * xpos * deviation, t.Multiplier);
}

// The cast cuts fractions off, so 12.7 counts as 12 and a weight below 1 becomes 0. Multiplier has
// to keep the wanted tiers at 1 or more.
int DrawTier(float progress) {
    TierTable weights;
    for (int tier = 1; tier <= 5; ++tier) weights[tier] = static_cast<int>(TierWeight(tier, progress));
    return WeightedRandomizer<int>::From(weights).TakeOneB();
}

/// The number of arenas of the story stage of the current level.
int FirstStageArenas(const LevelConfigData& level) {
    if (level.LevelStagesData.empty()) return 0;
    return static_cast<int>(level.LevelStagesData.begin()->second->ArenaDatas.size());
}

}  // namespace

// The normal density at x, times multiplier; 2.5066 is the square root of 2 pi. With mean 0,
// deviation 1 and multiplier 100, x = 0 gives about 39.9 and x = 1 about 24.2. standardDeviation
// is a divisor and must not be 0.
double PerkManager::Gaus(float mean, float standardDeviation, float x, float multiplier) {
    const float offset = x - mean;
    const double sd = standardDeviation;
    return (1.0 / (sd * 2.5066282746310002)) *
           std::pow(2.718281828459045, -(static_cast<double>(offset) * offset) / (2.0 * sd * sd)) * multiplier;
}

int PerkManager::GetTier() const {
    if (GameManager::Instance()->CurrentGameMode == GameModeType::Short) return GetTierDaily();
    const LevelManager& levels = *LevelManager::Instance();
    const auto tile = levels.ActiveTile();
    if (!tile) return 1;
    auto level = levels.CurrentLevel();
    const int arenas = level->InfiniteMode ? level->MaxArenas : FirstStageArenas(*level);
    const float progress = static_cast<float>(tile->ArenaNumber) / static_cast<float>(arenas);
    return DrawTier(progress);
}

int PerkManager::GetTierDaily() const {
    const LevelManager& levels = *LevelManager::Instance();
    const auto tile = levels.ActiveTile();
    if (!tile) return 1;
    const int arenas = FirstStageArenas(*levels.CurrentLevel());
    // The arena count is stretched by half, so progress rises more slowly than in GetTier: arena
    // 15 of 15 gives 15 / 22.5, about 0.67, instead of 1.
    const float progress = static_cast<float>(tile->ArenaNumber) / (static_cast<float>(arenas) * 1.5f);
    TierTable weights;
    for (int tier = 1; tier <= 5; ++tier) {
        const double weight = TierWeight(tier, progress);
        platform::Log::Info("Tier " + std::to_string(tier) + ": " + std::to_string(weight));
        weights[tier] = static_cast<int>(weight);
    }
    return WeightedRandomizer<int>::From(weights).TakeOneB();
}

namespace {

/// The level-up weights: 10 for a kind not held, more for a held one, none for a disabled kind.
PerkTable LevelUpWeights(const PerkManager& manager) {
    PerkTable weights;
    // The talent share becomes whole points: R = 0.25 gives 40 + 25 = 65, so a held kind then
    // weighs 6.5 times as much as one not held.
    const int held = 40 + static_cast<int>(RepeatBoost() * 100);
    for (int i = 0; i < static_cast<int>(Perks::TOTAL); ++i) {
        const auto kind = static_cast<Perks>(i);
        if (IsDisabled(kind)) continue;
        weights[kind] = PerkManager::CheckIfPresent(manager.ActivePerks, kind) ? held : 10;
    }
    return weights;
}

}  // namespace

std::vector<PerkOffer> PerkManager::Get3RandomPerks() const {
    if (GameManager::Instance()->CurrentLevel % 5 == 0) return Get3UniquePerkAlreadyEquipped();
    return ThreeOrdinaryOffers();
}

std::vector<PerkOffer> PerkManager::ThreeOrdinaryOffers() const {
    PerkTable weights = LevelUpWeights(*this);
    std::vector<PerkOffer> offers;
    for (int draws = 0; offers.size() < 3; ++draws) {
        RequireDrawsLeft(draws);
        const Perks kind = WeightedRandomizer<Perks>::From(weights).TakeOne();
        // The tier is drawn afresh for each attempt, so the three offers can differ in tier, and a
        // kind refused now may pass later with a higher one.
        const int tier = GetTier();
        const bool chosen =
            std::any_of(offers.begin(), offers.end(), [kind](const PerkOffer& o) { return o.first == kind; });
        // Taking an offer replaces the held stacks, so a kind held at 2 is offered only at tier 3
        // or more.
        if (GetOldPerkStack(kind) >= tier || chosen || CheckIfPresent(PerksToRemoveFromPool, kind)) continue;
        offers.emplace_back(kind, tier);
    }
    return offers;
}

std::vector<PerkOffer> PerkManager::Get3UniquePerkAlreadyEquipped() const {
    PerkTable weights;
    // Kinds held at 5 or more stacks are left out, so an offer of one stack more never goes past
    // 5.
    for (Perks kind : ActivePerks)
        if (!weights.contains(kind) && GetOldPerkStack(kind) <= 4) weights[kind] = 10;
    // With fewer than two upgradable kinds, Heal cannot make up three different offers: the ordinary ones then.
    if (weights.size() < 2) return ThreeOrdinaryOffers();
    // Exactly two kinds are left here, and with Heal the table holds the three entries that
    // TakeXUnique(3) is asked for.
    if (weights.size() < 3) weights[Perks::Heal] = 1;
    std::vector<PerkOffer> offers;
    // Held kinds go up by one stack, from 2 to 3 for instance; Heal is never held and stays at 1.
    for (Perks kind : WeightedRandomizer<Perks>::From(weights).TakeXUnique(3))
        offers.emplace_back(kind, kind == Perks::Heal ? 1 : GetOldPerkStack(kind) + 1);
    return offers;
}

PerkOffer PerkManager::Get1RandomPerk() const {
    PerkTable weights = LevelUpWeights(*this);
    // One tier serves the whole search; only the kind is drawn again after a refusal.
    const int tier = GetTier();
    for (int draws = 0;; ++draws) {
        RequireDrawsLeft(draws);
        const Perks kind = WeightedRandomizer<Perks>::From(weights).TakeOne();
        if (GetOldPerkStack(kind) < tier && !CheckIfPresent(PerksToRemoveFromPool, kind)) return {kind, tier};
    }
}

PerkOffer PerkManager::Get1RandomPerkNonFairy() const {
    const bool poolOpen =
        std::any_of(NoneFairyPerks.begin(), NoneFairyPerks.end(), [](Perks kind) { return !IsDisabled(kind); });
    PerkTable weights;
    if (poolOpen)
        for (Perks kind : ActivePerks) weights[kind] = 10;
    // Nothing held (or nothing offerable): the trader's card takes an ordinary offer.
    if (weights.empty()) return Get1RandomPerk();

    int tier = GetTier();
    // The place in NoneFairyPerks of the latest drawn kind found there. It stays 0, the first
    // entry, when none of the drawn kinds is in that list.
    std::size_t chosen = 0;
    bool byCounter = false;
    for (int counter = 0;;) {
        const Perks kind = WeightedRandomizer<Perks>::From(weights).TakeOne();
        // Tested before the increment, so the 102nd draw, made with counter at 101, is the last.
        const bool last = counter > 100;
        ++counter;
        const auto at = std::find(NoneFairyPerks.begin(), NoneFairyPerks.end(), kind);
        if (at != NoneFairyPerks.end()) {
            chosen = static_cast<std::size_t>(at - NoneFairyPerks.begin());
            const int held = GetOldPerkStack(kind);
            // This turns an equal tier into an upgrade: held 2 with tier 2 gives 3 and ends the
            // search. With held 3 and tier 2 nothing rises and another kind is drawn.
            if (held <= tier) ++tier;
            if (!IsDisabled(kind) && held < tier) break;
        }
        if (last) {
            byCounter = true;
            break;
        }
    }
    const Perks result = NoneFairyPerks[chosen];
    if (!byCounter) return {result, tier};
    // A search cut off by the counter may have stopped on a kind held above the tier: offer its next stack, so
    // that taking it never lowers the perk.
    const int held = GetOldPerkStack(result);
    const BasePerk* object = GetPerk(result);
    // With a MaxStack of 5, held 3 offers 4 and held 5 offers 5 again; a kind without an object
    // keeps its held stacks.
    const int most = object ? object->PerkData.MaxStack : 0;
    return {result, held >= most ? held : held + 1};
}

PerkOffer PerkManager::Get1RandomFairyPerk() const {
    PerkTable weights;
    // Without the talent a held kind weighs the same 10 as the others; R = 0.25 makes it 35.
    const int held = 10 + static_cast<int>(RepeatBoost() * 100);
    for (Perks kind : FairyPerks)
        if (!IsDisabled(kind)) weights[kind] = CheckIfPresent(ActivePerks, kind) ? held : 10;
    const int tier = GetTier();
    for (int draws = 0;; ++draws) {
        RequireDrawsLeft(draws);
        const Perks kind = WeightedRandomizer<Perks>::From(weights).TakeOne();
        if (!IsDisabled(kind) && GetOldPerkStack(kind) < tier) return {kind, kind == Perks::Heal ? 1 : tier};
    }
}

void PerkManager::OldGetRandomPerkWithOutChoosing() {
    std::vector<Perks> kinds;
    // ActivePerks has one entry per stack, so repeats are dropped: three kinds at two stacks each
    // count as three, not six.
    for (Perks kind : ActivePerks)
        if (!CheckIfPresent(kinds, kind)) kinds.push_back(kind);
    auto& ui = *UIManager::Instance();
    if (kinds.size() < 6) {
        ui.EnableFirst3PerkScreen();
        return;
    }
    // From six kinds on, Heal and a kind already held are applied at once, while a new kind opens
    // the choice screen.
    const auto [perk, tier] = Get1RandomPerk();
    if (perk == Perks::Heal)
        ActivatePerk(Perks::Heal, 1, true);
    else if (CheckIfPresent(ActivePerks, perk))
        ActivatePerk(perk, tier, true);
    else
        ui.EnablePerkChoiceScreen(perk, tier);
}

void PerkManager::CheckTierCalc() const {
    GetTierTest();
}

int PerkManager::GetTierTest() const {
    for (int arena = 1; arena <= 15; ++arena)
        for (int tier = 1; tier <= 5; ++tier)
            platform::Log::Info("Arena :" + std::to_string(arena) + "  Tier " + std::to_string(tier) + ": " +
                                std::to_string(TierWeight(tier, static_cast<float>(arena) / 15.0f)));
    return 0;
}

// The count starts at 0, so 10000 attempts are allowed and the next one throws.
void PerkManager::RequireDrawsLeft(int draws) {
    // Tuning that leaves too few kinds offerable would make a draw repeat for ever.
    if (draws >= kMostDraws)
        throw std::logic_error("PerkManager: no perk can be offered with this tuning and these perks");
}

}  // namespace game
