/*
 * Sells event offers for tokens and converts leftover tokens into gold. Build waits for the
 * tables, then GenerateEventShop copies the current event and makes one tile per offer. A tile
 * sends its offer back to ProcessPurchase, which checks it again against the balance and the
 * stored purchases. Purchases and cash-outs both end in a full rebuild, so tile state is never
 * patched in place.
 */
#include "meta/events/screens/EventsShopScreen.h"

#include <cstdint>
#include <limits>

#include "levelruns/levels/LevelConfig.h"
#include "meta/MetaRewards.h"
#include "meta/events/EventsConfig.h"
#include "meta/events/screens/EventsShopItem.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/currency/CurrencyAnimationManager.h"

namespace game {

namespace {

PersistentEventProgress& EventProgress() {
    return ProfileManager::PlayerPersistence->SavedEventProgress();
}

// Reads the balance from the stored player data; the gold preview and the cash-out both use it, so
// they compute from the same source.
int StoredTokens() {
    return ProfileManager::PlayerPersistence->EventTokens().Value();
}

// Tokens times the rate, held within the range of a balance.
int CashOutGold(int tokens, int rate) {
    // Widened before multiplying, since int overflow is undefined. 50,000 tokens at rate 50,000
    // make 2,500,000,000, which is above the int limit of 2,147,483,647 and is returned as that
    // limit. A negative product becomes 0.
    const std::int64_t gold = static_cast<std::int64_t>(tokens) * rate;
    if (gold > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return gold < 0 ? 0 : static_cast<int>(gold);
}

// Lets content leave any of the optional objects unwired.
void Show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void EventsShopScreen::OnEnable() {
    // Built at every showing, so a shop first seen without tokens opens up once tokens have come.
    StartRoutine(Build());
}

platform::Routine EventsShopScreen::Build() {
    // The same three waits as the rewards screen: stored purchases and the event table must both
    // be there before a tile can be judged.
    co_await platform::Until([] { return ProfileManager::loadingPlayerProfile; });
    co_await platform::Until([] { return LevelConfig::Instance() && LevelConfig::Instance()->LevelonfigLoaded; });
    co_await platform::Until([] { return EventsConfig::Instance() && EventsConfig::Instance()->EventsConfigLoaded; });
    GenerateEventShop();
}

void EventsShopScreen::GenerateEventShop() {
    // Clears every child of the grid, including any placed there by content, so nothing else
    // should be parented to it.
    if (gridLayout)
        for (auto child : gridLayout->Children()) platform::Destroy(child);
    auto config = EventsConfig::Instance();
    if (!config) return;
    // The title takes currentEvent as a position, while the search below takes it as an ID; the
    // two agree only when the table's order matches its IDs.
    if (currentEvent >= 0 && currentEvent < static_cast<int>(config->events.size()) && eventTitle)
        eventTitle->SetValue(platform::Term(config->events[currentEvent].titleKey));
    // Reset first, so an ID that is not found leaves no offers and a rate of 0 instead of those of
    // an earlier build.
    currentEventConfig = TimedEvent{};
    for (const auto& e : config->events)
        if (e.ID == currentEvent) {
            // A full copy, because the cash-out uses its rate long after this call returns.
            currentEventConfig = e;
            break;
        }
    const int tokens = ProfileManager::m_EventTokens();
    for (const auto& offer : currentEventConfig.shopRewards) {
        // Without a prefab no tile can be made, so the loop ends, but the balances are still
        // refreshed below.
        if (!shopButtonPrefab) break;
        auto tileObject = platform::Instantiate(*shopButtonPrefab, gridLayout);
        auto tile = tileObject->GetInChildren<EventsShopItem>(true);
        if (!tile) continue;
        tile->shopReward = offer;
        tile->eventsShopScreen = platform::Ref<EventsShopScreen>(this);
        if (tile->tokenCost) tile->tokenCost->SetValue(platform::Format("{0}", offer.tokensCost));
        // A balance equal to the price is enough: 50 tokens can buy an offer of 50, while 49 grey
        // it out.
        const bool affordable = tokens >= offer.tokensCost;
        if (tile->buyButton) tile->buyButton->SetInteractable(affordable);
        Show(tile->cashOutGreyBlock, !affordable);
        // Repeatable offers never consult the stored purchases, so they stay on sale while
        // affordable.
        if (offer.repeatablePurchase) {
            Show(tile->extraInfoGroup, false);
            Show(tile->boughtOutGroup, false);
        } else if (EventProgress().CheckBoughtShopItem(currentEvent, offer.ID)) {
            Show(tile->extraInfoGroup, false);
            // The sold-out mark stands in the buy button's place.
            Show(tile->boughtOutGroup, true);
            if (tile->buyButton) {
                tile->buyButton->SetInteractable(false);
                tile->buyButton->Owner().SetActive(false);
            }
            Show(tile->cashOutGreyBlock, true);
        } else {
            Show(tile->extraInfoGroup, true);
            if (tile->extraInfoText) tile->extraInfoText->SetValue("One Time");
            Show(tile->boughtOutGroup, false);
        }
        CreateRewardVisuals(tile->itemParent, offer.Rewards);
    }
    // Must follow the copy of the event, since the gold preview multiplies by its rate.
    RefreshTokens();
}

void EventsShopScreen::RefreshTokens() {
    const int tokens = ProfileManager::m_EventTokens();
    if (eventTokensAmount) eventTokensAmount->SetValue(platform::Format("Tokens: {0}", tokens));
    if (cashOutTokens) cashOutTokens->SetValue(platform::Format("{0}", tokens));
    if (cashOutGold)
        cashOutGold->SetValue(
            platform::Format("{0}", CashOutGold(StoredTokens(), currentEventConfig.goldPerTokenConversion)));
    // Depends only on the balance, not on the gold it yields.
    if (cashOutButton) cashOutButton->SetInteractable(tokens != 0);
    Show(cashOutGreyBlock, tokens == 0);
}

bool EventsShopScreen::ProcessPurchase(const EventShopReward& reward) {
    // Checked here as well as on the button, because a tile shows the balance as it was when
    // built.
    if (ProfileManager::m_EventTokens() < reward.tokensCost) return false;
    // A one-time offer is sold once per event, whatever reaches this call.
    if (!reward.repeatablePurchase && EventProgress().CheckBoughtShopItem(currentEvent, reward.ID)) return false;
    const EventShopReward offer = reward;  // the tile goes with the rebuild
    ProfileManager::RemoveEventTokens(offer.tokensCost, true);
    // Saved for repeatable offers too, though only one-time offers are ever checked against it.
    EventProgress().SaveBoughtShopItem(currentEvent, offer.ID, true);
    PayReward(offer.Rewards);
    ShowClaimedReward(offer.Rewards);
    // The rebuild destroys the tile that owns the reward argument, so only the local copy may be
    // used from the payment on.
    GenerateEventShop();
    return true;
}

void EventsShopScreen::CashOutButtonPressed() {
    // Read once, so the gold paid and the tokens removed come from the same number even if the
    // balance changes in between.
    const int tokens = StoredTokens();
    if (tokens <= 0) return;
    const int gold = CashOutGold(tokens, currentEventConfig.goldPerTokenConversion);
    ProfileManager::AddCoins(gold, true);
    CurrencyAnimationManager::Play(gold, {}, CurrencyType::GOLD);
    ProfileManager::RemoveEventTokens(tokens, true);
    // With the tokens gone, every offer with a price above 0 has to turn grey.
    GenerateEventShop();
}

void EventsShopScreen::ExitShop() {
    if (auto ui = UIManager::Instance()) ui->ExitEventsShop();
}

}  // namespace game
