/*
 * Changes the player's balances, login counters, campaign progress and tutorial flags. Much of
 * this exists twice, as a mirror held in ProfileManager and as a stored value in the persistence
 * object, and the methods here keep the two in step. The balances share one table of rows and the
 * Add, Remove and Late helpers. An animated add raises the stored counter at once and leaves the
 * mirror to a later AddLate call with the same amount, so the two differ in between. Except in the
 * AddLate methods, Stored() is called first and throws before a mirror has been touched.
 */
#include <cstdint>
#include <stdexcept>

#include "analytics/AnalyticsManager.h"
#include "levelruns/GameManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

using Stored = PersistentInt& (IPlayerPersistence::*)();

/// One balance: its mirror (none for user XP), its stored counter and whether a change is shown in the bars.
struct Balance {
    // The mirrors are static members, so a plain pointer reaches them and the table needs no
    // ProfileManager instance.
    int* mirror;
    // A member pointer rather than a reference: the counter is looked up in whichever profile the
    // helper is given, so the rows can exist before a profile does.
    Stored stored;
    bool shownInBars;
};

const Balance kCoins{&ProfileManager::_coins, &IPlayerPersistence::Coins, true};
const Balance kGems{&ProfileManager::_gems, &IPlayerPersistence::Gems, true};
const Balance kEnergy{&ProfileManager::_energy, &IPlayerPersistence::Energy, true};
const Balance kEventTokens{&ProfileManager::_eventTokens, &IPlayerPersistence::EventTokens, false};
const Balance kUserExp{nullptr, &IPlayerPersistence::UserExp, true};

/// The mirror wraps at the 32-bit limits exactly as the stored counter does.
int Wrapped(int value, int amount, bool adding = true) {
    // Signed overflow is undefined in C++, so the sum is done unsigned, where it wraps: 2147483647
    // plus 1 comes back as -2147483648.
    const auto current = static_cast<std::uint32_t>(value);
    const auto change = static_cast<std::uint32_t>(amount);
    return static_cast<int>(adding ? current + change : current - change);
}

void Notify(const Balance& balance) {
    if (balance.shownInBars) ProfileManager::OnCurrencyUpdate.Raise();
}

/// Adds `amount` to the stored counter, and to the mirror unless the fly-in will.
void Add(IPlayerPersistence& profile, const Balance& balance, int amount, bool showNow) {
    // With coins at 100, AddCoins(50, true) makes the stored counter 150 and leaves the mirror at
    // 100; AddLateCoins(50) then brings the mirror to 150. Without the animation both change here.
    if (showNow && balance.mirror) *balance.mirror = Wrapped(*balance.mirror, amount);
    (profile.*balance.stored)().Add(amount, true);
    // Comes after the changes, so a listener that reads the balance gets the new number. It is
    // raised for an animated add too, although the mirror has not moved yet.
    Notify(balance);
}

// Does not compare the amount with the balance: the caller checks that the price can be paid. The
// mirror drops at once, as a removal has no late half.
void Remove(IPlayerPersistence& profile, const Balance& balance, int amount, bool save) {
    if (balance.mirror) *balance.mirror = Wrapped(*balance.mirror, amount, false);
    (profile.*balance.stored)().Remove(amount, save);
    Notify(balance);
}

// Second half of an animated add. It leaves the stored counter alone, since Add has already raised
// it, and it uses the mirror without a null test, so a row without a mirror, such as kUserExp,
// must not be passed.
void Late(const Balance& balance, int amount) {
    *balance.mirror = Wrapped(*balance.mirror, amount);
    Notify(balance);
}

}  // namespace

// Gate to the profile. Inside the members the name Stored means this function, not the alias
// above, because class scope is searched first.
IPlayerPersistence& ProfileManager::Stored() {
    if (!PlayerPersistence) throw std::logic_error("Not initialized.");
    return *PlayerPersistence;
}

bool ProfileManager::AutoAttackOn() {
    return Stored().AutoAttack().Value();
}

void ProfileManager::SetAutoAttackOn(bool value) {
    Stored().AutoAttack().SetValue(value);
}

// The flag is inverted on the way down: withAnimation true means the mirror is not raised now, and
// the caller owes an AddLateCoins call with the same amount.
void ProfileManager::AddCoins(int amount, bool withAnimation) {
    Add(Stored(), kCoins, amount, !withAnimation);
}
void ProfileManager::AddLateCoins(int amount) {
    Late(kCoins, amount);
}
void ProfileManager::RemoveCoins(int amount, bool save) {
    Remove(Stored(), kCoins, amount, save);
}
void ProfileManager::AddGems(int amount, bool withAnimation) {
    Add(Stored(), kGems, amount, !withAnimation);
}
void ProfileManager::AddLateGems(int amount) {
    Late(kGems, amount);
}
void ProfileManager::RemoveGems(int amount) {
    Remove(Stored(), kGems, amount, true);
}
void ProfileManager::AddEnergy(int amount, bool withAnimation) {
    Add(Stored(), kEnergy, amount, !withAnimation);
}
void ProfileManager::AddLateEnergy(int amount) {
    Late(kEnergy, amount);
}
void ProfileManager::RemoveEnergy(int amount) {
    Remove(Stored(), kEnergy, amount, true);
}
// No animated form exists, so mirror and counter move together. The row's shownInBars is false, so
// no currency event is raised and a view of the tokens has to refresh by other means.
void ProfileManager::AddEventTokens(int amount) {
    Add(Stored(), kEventTokens, amount, true);
}
void ProfileManager::RemoveEventTokens(int amount, bool save) {
    Remove(Stored(), kEventTokens, amount, save);
}
// User XP has no mirror, so just the stored counter changes; readers have to ask the profile.
void ProfileManager::AddUserExp(int amount) {
    Add(Stored(), kUserExp, amount, true);
}
void ProfileManager::RemoveUserExp(int amount) {
    Remove(Stored(), kUserExp, amount, true);
}

// Unlike the balances, the counter is not raised by the amount but overwritten with the new mirror
// value, so the mirror must already hold the stored count when this runs.
void ProfileManager::AddDayLoginReward(int amount) {
    IPlayerPersistence& profile = Stored();
    _daysLoggedIn = Wrapped(_daysLoggedIn, amount);
    profile.DaysLoggedIn().SetValue(_daysLoggedIn);
}

void ProfileManager::AddClaimLoginReward(int amount) {
    IPlayerPersistence& profile = Stored();
    _loginRewardsClaimed = Wrapped(_loginRewardsClaimed, amount);
    profile.DailyRewardsClaimed().SetValue(_loginRewardsClaimed);
}

void ProfileManager::SetClaimLoginReward(int amount) {
    IPlayerPersistence& profile = Stored();
    _loginRewardsClaimed = amount;
    profile.DailyRewardsClaimed().SetValue(amount);
}

// Progress moves when the finished stage is the current one. With _campaignStage at 7, finishing 7
// gives 8, while replaying 3 leaves it at 7; the challenges below are told in both cases.
void ProfileManager::CompleteCampaignStage(int Stage, bool dontsave) {
    IPlayerPersistence& profile = Stored();
    if (Stage == _campaignStage) {
        _campaignStage = Wrapped(_campaignStage, 1);
        profile.CampaignStage().Set(_campaignStage, dontsave);
        OnCurrencyUpdate.Raise();
    }
    if (auto challenges = ChallengeManager::Instance()) {
        challenges->UpdateChallenge(ChallengeTypes::Completion, 1, Stage);
        auto run = GameManager::Instance();
        // The damage-free challenge is counted on top of the plain completion, and needs a live
        // run to read the damage flag from. Without a GameManager it is skipped.
        if (run && !run->HasTakenDamage) challenges->UpdateChallenge(ChallengeTypes::CompletionWithoutDamage, 1, Stage);
    }
}

// Counts down the stored number of revive adverts, from 3 to 2 for instance. There is no mirror,
// so the value is read from and written back to the counter itself.
void ProfileManager::UseRevivAdd(bool dontsave) {
    PersistentInt& adverts = Stored().DailyReviveAds();
    adverts.Set(Wrapped(adverts.Value(), 1, false), dontsave);
}

void ProfileManager::PLayerHasSeenDiscord() {
    IPlayerPersistence& profile = Stored();
    _hasSeenDiscordScreen = true;
    profile.HasSeenDiscordScreen().SetValue(true);
}

void ProfileManager::SetLeftHanded(bool isLeftHanded) {
    IPlayerPersistence& profile = Stored();
    m_Lefthanded = isLeftHanded;
    profile.LeftHanded().SetValue(isLeftHanded);
    // The currency event doubles as the signal that the setting changed, so its listeners also run
    // when no balance moved.
    OnCurrencyUpdate.Raise();
}

namespace {

/// One menu tutorial: its mirror, its stored flag and its analytics event (none for some).
struct Tutorial {
    bool* mirror;
    PersistentBool& (IPlayerPersistence::*stored)();
    // Null where the step has no analytics event; Complete tests it before the call.
    void (*report)();
};

// Sets the mirror, then the stored flag, then reports. It does not look whether the step was
// already done, so a second call reports again; callers that can run repeatedly test the mirror
// first.
void Complete(IPlayerPersistence& profile, const Tutorial& tutorial) {
    *tutorial.mirror = true;
    (profile.*tutorial.stored)().SetValue(true);
    if (tutorial.report) tutorial.report();
}

}  // namespace

void ProfileManager::CompleteEquipandUpgradeTutorial() {
    Complete(Stored(),
             {&_equipAndUpgradeTutorialCompleted, &IPlayerPersistence::HasCompletedEquipAndUpgradeTutorialCompleted,
              &AnalyticsManager::EquipAndUpgradeCompleteTutorial});
}
void ProfileManager::CompleteTalentUnlockTutorial() {
    Complete(Stored(),
             {&_talentUpgradeTutorialCompleted, &IPlayerPersistence::HasCompletedTalentUpgradeTutorialCompleted,
              &AnalyticsManager::TalentCompleteTutorial});
}
void ProfileManager::CompletePlaystyleTutorial() {
    Complete(Stored(), {&_pLaystyleTutorialCompleted, &IPlayerPersistence::HasCompletedPlaystyleTutorialCompleted,
                        &AnalyticsManager::PlaystylesCompleteTutorial});
}
void ProfileManager::CompleteGoToBattleTutorial() {
    Complete(Stored(), {&_goToBattleCompleted, &IPlayerPersistence::HasCompletedGoToBattleTutorialCompleted, nullptr});
}
void ProfileManager::CompleteUnlockHeroTutorial() {
    Complete(Stored(), {&_unlockHeroTutorialCompleted, &IPlayerPersistence::HasCompletedUnlockHeroTutorialCompleted,
                        &AnalyticsManager::UnlockHeroCompleteTutorial});
}
void ProfileManager::CompleteStartIdleTutorial() {
    Complete(Stored(), {&_startIdleTutorialCompleted, &IPlayerPersistence::HasCompletedStartIdleTutorialCompleted,
                        &AnalyticsManager::StartIdleCompleteTutorial});
}
void ProfileManager::CompleteEquipChestTutorial() {
    Complete(Stored(),
             {&_equipChestutorialCompleted, &IPlayerPersistence::HasCompletedEquipChestTutorialCompleted, nullptr});
}
void ProfileManager::CompleteEquipLegsTutorial() {
    Complete(Stored(), {&_equipLegsCompleted, &IPlayerPersistence::HasCompletedEquipLegsTutorialCompleted, nullptr});
}
void ProfileManager::CompleteEquipGlovesTutorial() {
    Complete(Stored(),
             {&_equipGlovesTutorialCompleted, &IPlayerPersistence::HasCompletedEquipGlovesTutorialCompleted, nullptr});
}
// Not a tutorial step by name, but the same once-set flag with a mirror, so it shares Complete and
// sends no event.
void ProfileManager::OpenedFuseScreenSave() {
    Complete(Stored(), {&_openedFuseScreen, &IPlayerPersistence::OpenedFuseScreen, nullptr});
}

// StartTutorial belongs to the instance, so it is cleared just when one exists, while the stored
// flag is set either way. Clearing it also lets EquipWeaponInInventory send its equip events.
void ProfileManager::CompleteTutorial() {
    IPlayerPersistence& profile = Stored();
    if (auto self = Instance()) self->StartTutorial = false;
    profile.HasCompletedTutorial().SetValue(true);
}

}  // namespace game
