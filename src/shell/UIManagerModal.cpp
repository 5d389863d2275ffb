// The modal screens: postponing behind a blocking screen, and the time freeze.

#include "combat/perks/PerkManager.h"
#include "combat/perks/screens/PerkScreenChoice.h"
#include "economy/chests/screens/ChestScreen.h"
#include "economy/chests/screens/ChestScreenManager.h"
#include "economy/chests/screens/SpecialOfferScreen.h"
#include "economy/shop/InGameShop.h"
#include "levelruns/screens/RunMenus.h"
#include "platform/core/Time.h"
#include "platform/machines/StateMachine.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Input.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/currency/CurrencyScreenManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

using platform::Object;
using platform::Ref;

// While freezetime is set, every update writes a time scale of 0 again, so a scale raised
// elsewhere lasts only until the next update. The flag has to be dropped before time can run.
void UIManager::OnUpdate() {
    // A press is remembered rather than handled here: the reward pulse reads this flag to jump
    // each step to its end, and DopamineJumpMethod clears it when a new pulse starts.
    if (platform::Input::PointerWentDown() && !skipAnyUpgradeAnimations) skipAnyUpgradeAnimations = true;
    if (freezetime) platform::Time::SetTimeScale(0);
}

void UIManager::EnableChestScreen() {
    EnableChestScreen(ChestTypes::RareChest);
}

void UIManager::EnableChestScreen(ChestTypes type) {
    if (BlockingOpen()) {
        // The slot holds one request, so a later postponement replaces an earlier one. The closure
        // keeps a Ref and tests it, so a request that outlives the manager does nothing.
        functionToCallLater = [self = Ref<UIManager>(this), type] {
            if (self) self->EnableChestScreen(type);
        };
        return;
    }
    // Without this, a request that has just been served would be run again when the screen closes.
    // It also discards any other request still waiting.
    functionToCallLater = nullptr;
    Show(ChestScreen, true);
    ActiveScreen = UiScreens::ChestScreen;
    // Inside the class, ChestScreen names the member that holds the screen object, so the
    // component type needs the game:: prefix.
    if (auto screen = ChestScreen ? ChestScreen->Get<game::ChestScreen>() : platform::Ref<game::ChestScreen>())
        screen->Initialise(type);
    // This only raises the flag; the scale itself drops to 0 at the next OnUpdate.
    freezetime = true;
    DisableOtherScreens();
    if (InGameInputOverlay) DisableInGameUI();
}

void UIManager::DisableChestScreen() {
    Unfreeze();
    Show(ChestScreen, false);
    if (UITutorialManager::FirstRunTutorialRunning()) platform::StateMachine::Broadcast("ClosedChestScreen");
    if (InGameInputOverlay) EnableInGameUI();
    // This comes last because a postponed screen sets its own freeze and hides the in-game UI, and
    // the steps above would undo both if they ran after it.
    RunFunctionLater();
}

// This screen also waits for itself, so a chest requested while another is being shown opens after
// that one closes. Passing false for the flag keeps a request that is already waiting, which then
// runs when this screen closes. The postponed call passes true whatever the first caller chose.
void UIManager::EnableNewChestScreen(ChestTypes type, bool clearFunctionToCalllater) {
    if (BlockingOpen() || AnyOpen({NewChestScreen})) {
        functionToCallLater = [self = Ref<UIManager>(this), type] {
            if (self) self->EnableNewChestScreen(type, true);
        };
        return;
    }
    if (clearFunctionToCalllater) functionToCallLater = nullptr;
    Show(NewChestScreen, true);
    // Both chest screens record the same value, so ActiveScreen cannot tell which of them is open.
    ActiveScreen = UiScreens::ChestScreen;
    if (auto reveal = ChestScreenManager::Instance()) reveal->Initialise(type);
    freezetime = true;
    DisableBottomMenu();
    DisableOtherScreens();
    if (InGameInputOverlay) DisableInGameUI();
}

void UIManager::DisableNewChestScreen() {
    Unfreeze();
    Show(NewChestScreen, false);
    auto shop = InGameShop::Instance();
    const bool shopOpen = (shop && shop->IsOpen()) || AnyOpen({ShopView});
    // What comes back depends on what lies underneath. An open shop gets only the bottom menu, an
    // open challenge or login reward menu gets neither, and otherwise both the bottom menu and the
    // menu screen return.
    if (shopOpen) {
        EnableBottomMenu();
    } else if (!AnyOpen({ChallengeMenu, LoginRewardMenu})) {
        EnableBottomMenu();
        EnableMenuScreen();
    }
    if (UITutorialManager::FirstRunTutorialRunning()) platform::StateMachine::Broadcast("ClosedChestScreen");
    if (InGameInputOverlay) EnableInGameUI();
    RunFunctionLater();
}

void UIManager::EnableSpecialOfferScreen(std::shared_ptr<PurchasableItem> info) {
    if (BlockingOpen() || AnyOpen({NewChestScreen, CurrencyScreen, SpecialOfferScreen})) {
        // Capturing the shared pointer keeps the item alive for as long as the request waits.
        functionToCallLater = [self = Ref<UIManager>(this), info] {
            if (self) self->EnableSpecialOfferScreen(info);
        };
        return;
    }
    functionToCallLater = nullptr;
    Show(SpecialOfferScreen, true);
    ActiveScreen = UiScreens::SpecialOfferScreen;
    if (auto offer = game::SpecialOfferScreen::Instance(); offer && info) offer->Initialise(*info);
    DisableOtherScreens();
    if (InGameInputOverlay) DisableInGameUI();
}

// There is no Unfreeze here because opening the offer never sets freezetime.
void UIManager::DisableSpecialOfferScreen() {
    Show(SpecialOfferScreen, false);
    EnableBottomMenu();
    EnableTopMenu();
    if (InGameInputOverlay) EnableInGameUI();
    RunFunctionLater();
}

// Like the special offer, this screen leaves game time alone. A postponed request carries its own
// copy of the product name and amount, so it opens with the values of the original call.
void UIManager::EnableCurrencyScreen(PurchaseType type, std::string productName, int amount) {
    if (BlockingOpen() || AnyOpen({NewChestScreen, CurrencyScreen})) {
        functionToCallLater = [self = Ref<UIManager>(this), type, productName, amount] {
            if (self) self->EnableCurrencyScreen(type, productName, amount);
        };
        return;
    }
    functionToCallLater = nullptr;
    Show(CurrencyScreen, true);
    ActiveScreen = UiScreens::CurrencyScreen;
    if (auto screen = CurrencyScreen ? CurrencyScreen->Get<CurrencyScreenManager>() : Ref<CurrencyScreenManager>{})
        screen->Initialise(type, productName, amount);
    DisableBottomMenu();
    DisableOtherScreens();
    if (InGameInputOverlay) DisableInGameUI();
}

void UIManager::DisableCurrencyScreen() {
    Show(CurrencyScreen, false);
    EnableBottomMenu();
    if (InGameInputOverlay) EnableInGameUI();
    RunFunctionLater();
}

// Hides the screen and nothing more: the freeze flag, the in-game UI and the waiting request stay
// as they are.
void UIManager::DisableEndOfGameScreen() {
    Show(EndOfGameScreen, false);
}

/// The pause menu's pattern: wait behind the blocking set, else clear the slot, show, freeze, record and hide.
#define SHELL_MODAL_ENABLE(Method, screen, active)                \
    void UIManager::Method() {                                    \
        if (BlockingOpen()) {                                     \
            functionToCallLater = [self = Ref<UIManager>(this)] { \
                if (self) self->Method();                         \
            };                                                    \
            return;                                               \
        }                                                         \
        functionToCallLater = nullptr;                            \
        Show(screen, true);                                       \
        freezetime = true;                                        \
        ActiveScreen = UiScreens::active;                         \
        DisableOtherScreens();                                    \
        if (InGameInputOverlay) DisableInGameUI();                \
    }                                                             \
    void UIManager::Disable##screen() {                           \
        Show(screen, false);                                      \
        Unfreeze();                                               \
        if (InGameInputOverlay) EnableInGameUI();                 \
        RunFunctionLater();                                       \
    }

// The first argument names the enabling method, the second is both the member shown and the ending
// of the Disable method's name, and the third is the value recorded. The last pair shows
// PerkTraderDevil but records PerkTrader, so ActiveScreen does not tell the two traders apart.
SHELL_MODAL_ENABLE(EnablePauseMenu, PauseMenu, PauseMenu)
SHELL_MODAL_ENABLE(EnableRouletteScreen, RouletteScreen, RouletteScreen)
SHELL_MODAL_ENABLE(EnablePerkTrader, PerkTrader, PerkTrader)
SHELL_MODAL_ENABLE(EnablePerkTraderDevil, PerkTraderDevil, PerkTrader)
#undef SHELL_MODAL_ENABLE

void UIManager::EnablePerkScreen() {
    // The end-of-game screen is tested in addition to the blocking set, so perks are not offered
    // on top of a finished run.
    if (BlockingOpen() || AnyOpen({EndOfGameScreen})) {
        functionToCallLater = [self = Ref<UIManager>(this)] {
            if (self) self->EnablePerkScreen();
        };
        return;
    }
    functionToCallLater = nullptr;
    Show(PerkScreen, true);
    freezetime = true;
    ActiveScreen = UiScreens::Perkscreen;
    DisableOtherScreens();
    if (InGameInputOverlay) DisableInGameUI();
}

void UIManager::DisablePerkScreen() {
    Show(PerkScreen, false);
    Unfreeze();
    if (InGameInputOverlay) EnableInGameUI();
    RunFunctionLater();
}

void UIManager::EnablePlaystyleScreen() {
    if (BlockingOpen() || AnyOpen({EndOfGameScreen})) {
        functionToCallLater = [self = Ref<UIManager>(this)] {
            if (self) self->EnablePlaystyleScreen();
        };
        return;
    }
    functionToCallLater = nullptr;
    Show(PlaystyleScreen, true);
    freezetime = true;
    // The playstyle screen shares the perk screen's value, so code that reads ActiveScreen sees
    // the two as one.
    ActiveScreen = UiScreens::Perkscreen;
    DisableOtherScreens();
    if (InGameInputOverlay) DisableInGameUI();
}

void UIManager::DisablePlaystyleScreen() {
    Show(PlaystyleScreen, false);
    Unfreeze();
    if (InGameInputOverlay) EnableInGameUI();
    RunFunctionLater();
}

void UIManager::EnableReviveMenu(bool adsAvaliable, int revivesAmount) {
    if (BlockingOpen()) {
        // Both arguments are stored as they were at the time of the request and are not read
        // afresh when the menu finally opens.
        functionToCallLater = [self = Ref<UIManager>(this), adsAvaliable, revivesAmount] {
            if (self) self->EnableReviveMenu(adsAvaliable, revivesAmount);
        };
        return;
    }
    functionToCallLater = nullptr;
    Show(ReviveMenu, true);
    if (auto offer = ReviveMenu ? ReviveMenu->Get<ReviveScreen>() : Ref<ReviveScreen>())
        offer->Initialize(adsAvaliable, revivesAmount);
    freezetime = true;
    DisableOtherScreens();
}

// The in-game UI is not re-enabled because EnableReviveMenu does not disable it.
void UIManager::DisableReviveMenu() {
    Show(ReviveMenu, false);
    Unfreeze();
    RunFunctionLater();
}

// Unlike the other screens, this one opens at once, without testing for a blocking screen and
// without touching the slot, so a waiting request survives until a screen closes.
void UIManager::EnablePerkChoiceScreen(Perks newPerk, int tier) {
    Show(PerkChoiceScreen, true);
    if (auto choice = PerkChoiceScreen ? PerkChoiceScreen->Get<PerkScreenChoice>() : Ref<PerkScreenChoice>())
        choice->InitializeWithNewPerk(newPerk, tier);
    freezetime = true;
    DisableOtherScreens();
    if (InGameInputOverlay) DisableInGameUI();
    // DisablePerkScreen would be the wrong call here: it would also lift the freeze, bring back
    // the in-game UI and run the waiting request while the choice is still on show.
    DisablePerkScreenNoGameplay();
}

void UIManager::EnablePerkChoiceScreenWithoutPerl() {
    auto perks = PerkManager::Instance();
    if (!perks) return;
    // The offer is a pair of perk and tier, in that order.
    const PerkOffer offer = perks->Get1RandomPerk();
    EnablePerkChoiceScreen(offer.first, offer.second);
}

void UIManager::DisablePerkScreenNoGameplay() {
    Show(PerkScreen, false);
}

void UIManager::DisablePerkChoiceScreen() {
    Unfreeze();
    if (InGameInputOverlay) EnableInGameUI();
    RunFunctionLater();
    Show(PerkChoiceScreen, false);
}

}  // namespace game
