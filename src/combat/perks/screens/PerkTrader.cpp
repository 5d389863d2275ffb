/*
 * Runs the trader encounters, from the figure that opens a screen to the completion of its arena.
 * Enabling a screen draws its offers and makes their cards; a button applies the stored LocalPerk
 * and asks UIManager to close the screen. The arena is finished in OnDisable and not in the
 * buttons, so accepting and rejecting end the same way. Both traders share the card cleanup and
 * the info panel through TraderScreenBase.
 */
#include "combat/perks/screens/PerkTrader.h"

#include "foundation/tuning/MiscellaneousConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/machines/StateMachine.h"
#include "platform/ui/Text.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

void Fairy::TriggerFairyScreen() {
    auto& ui = *UIManager::Instance();
    switch (ThisFairyType) {
        case FairyType::Roulette: ui.EnableRouletteScreen(); break;
        case FairyType::Trader: ui.EnablePerkTrader(); break;
        case FairyType::Devil: ui.EnablePerkTraderDevil(); break;
        case FairyType::Fairy: break;
    }
}

// ---- shared ----

void TraderScreenBase::OnUpdate() {
    if (!PerkInfo || !PerkInfo->ActiveSelf()) return;
    // Timer advances only while the panel is open and returns to 0 when it hides, in real time, so
    // a frozen game does not hold the panel open.
    Timer += platform::Time::UnscaledDeltaTime();
    if (Timer > 2) {
        Timer = 0;
        PerkInfo->SetActive(false);
    }
}

void TraderScreenBase::ShowInfo(Perks perk, int tier) {
    if (PerkInfoText) PerkInfoText->SetValue(PerkCardText::Description(perk, tier));
    if (PerkInfo) PerkInfo->SetActive(true);
}

void TraderScreenBase::DestroyCards() {
    if (ItemParent)
        ItemParent->ForEachChild(
            [](platform::Object& child) { platform::Destroy(platform::Ref<platform::Object>(&child)); });
    perkitems.clear();
}

// Does nothing unless the current stage exists and uses the new flow. In infinite mode the perk
// trader stops the event instead, and the arena count stays as it was; otherwise the count is
// raised before FinishedArena runs.
void TraderScreenBase::FinishArena(bool endsEventInInfiniteLevels) {
    auto levels = LevelManager::Instance();
    if (!levels) return;
    auto level = levels->CurrentLevel();
    if (!level) return;
    auto stage = level->Stage(levels->CurrentStageInLevel());
    if (!stage || !stage->NewFlowMode) return;
    if (endsEventInInfiniteLevels && levels->InfiniteMode()) {
        levels->StopEvent();
        return;
    }
    ++levels->PreviousArenaCount;
    GameManager::Instance()->FinishedArena();
}

// ---- the perk trader ----

void PerkTrader::Refresh() {
    auto& perks = *PerkManager::Instance();
    // The order matters: LocalPerk is overwritten on each pass, so it ends as the fairy offer,
    // which is the one ActivatePerk gives.
    for (const PerkOffer& offer : {perks.Get1RandomPerkNonFairy(), perks.Get1RandomFairyPerk()}) {
        LocalPerk = offer.first;
        auto card = platform::Instantiate(PerkPrefab, ItemParent)->Get<PerkItemVisual>();
        card->Initialise(offer.first, platform::Ref<PerkTrader>(this), offer.second);
        perkitems.push_back(card);
    }
    StartRoutine(PlayCardAnimations(perkitems, 0.5f));
}

void PerkTrader::ActivatePerk() {
    PerkManager::Instance()->ActivatePerk(LocalPerk, 1, true);
    UIManager::Instance()->DisablePerkTrader();
}

void PerkTrader::OnDisable() {
    DestroyCards();
    FinishArena(true);
}

// ---- the devil trader ----

float PerkTraderDevil::HealthCost() const {
    // The setting is used as a plain factor: at 0.2 with a base of 1000 the cost is 200.
    return MiscellaneousConfig::Instance()->MiscellaneousData.DevilMaxHealthReducePercentage *
           GameManager::Instance()->MaxHealthBase();
}

void PerkTraderDevil::Refresh() {
    const auto [perk, tier] = PerkManager::Instance()->Get1RandomPerk();
    LocalPerk = perk;
    LocalTier = tier;
    auto card = platform::Instantiate(PerkPrefab, ItemParent)->Get<PerkItemVisual>();
    card->Initialise(perk, platform::Ref<PerkTraderDevil>(this), tier);
    perkitems.push_back(card);
    if (DevilHealthText) DevilHealthText->SetValue(platform::Format("Lose {0} Max Health", HealthCost()));
    StartRoutine(PlayCardAnimations(perkitems, 0));
}

void PerkTraderDevil::ActivatePerk() {
    auto& game = *GameManager::Instance();
    // Taken before the perk is given, so nothing the perk changes can alter the price of this
    // deal.
    const float cost = HealthCost();
    PerkManager::Instance()->ActivatePerk(LocalPerk, LocalTier, true);
    if (LocalPerk != Perks::Heal && ProfileManager::PlayerPersistence)
        ProfileManager::PlayerPersistence->SavedArenaProgress().PerkListAddPerk(LocalPerk, LocalTier);
    game.DevilMaxhealthMod -= cost;
    // Health above the lowered maximum is cut to it: with 950 health and a maximum falling from
    // 1000 to 800, the player is left with 800. This comes before the broadcast and the bar
    // update, so both follow the final value.
    if (game.CurrentHealth() > game.MaxHealth()) game.SetCurrentHealth(game.MaxHealth());
    platform::StateMachine::Broadcast("MaxHPChanged");
    game.UpdateHEalthBar();
    UIManager::Instance()->DisablePerkTraderDevil();
}

void PerkTraderDevil::RejectDevil() {
    UIManager::Instance()->DisablePerkTraderDevil();
}

void PerkTraderDevil::OnDisable() {
    DestroyCards();
    FinishArena(false);
}

}  // namespace game
