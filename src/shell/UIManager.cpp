#include "shell/UIManager.h"

#include "platform/core/Time.h"
#include "playerdata/ProfileManager.h"
#include "shell/ErrorScreen.h"

namespace game {

using platform::Object;
using platform::Ref;

// ---- helpers -------------------------------------------------------------------------------------------------

bool UIManager::AnyOpen(std::initializer_list<Ref<Object>> screens) {
    for (const auto& screen : screens) {
        if (screen && screen->ActiveSelf()) return true;
    }
    return false;
}

bool UIManager::BlockingOpen() const {
    return AnyOpen({PerkScreen, RouletteScreen, PerkTrader, ChestScreen, PauseMenu});
}

void UIManager::RunFunctionLater() {
    if (!functionToCallLater) return;
    auto call = functionToCallLater;
    call();
}

void UIManager::Unfreeze() {
    SetFreezeTime(false);
}

void UIManager::Show(const Ref<Object>& screen, bool shown) {
    if (screen) screen->SetActive(shown);
}

// ---- properties and hooks ------------------------------------------------------------------------------------

void UIManager::SetOpenedEquipment(bool value) {
    _openedEquipment = value;
}  // TODO(#6): the badge
void UIManager::SetOpenedTalents(bool value) {
    _openedTalents = value;
}  // TODO(#6): the badge

void UIManager::SetFreezeTime(bool value) {
    freezetime = value;
    if (!value) platform::Time::SetTimeScale(1);
}

void UIManager::OnCreate() {
    DoNotDestroy::OnCreate();
}
void UIManager::OnEnable() {}   // TODO(#6)
void UIManager::OnDisable() {}  // TODO(#6)
void UIManager::OnUpdate() {
    if (freezetime) platform::Time::SetTimeScale(0);
}

// ---- menu screens --------------------------------------------------------------------------------------------

void UIManager::EnableMenuScreen() {}        // TODO(#6)
void UIManager::DisableMenuScreen() {}       // TODO(#6)
void UIManager::EnableEquipmentScreen() {}   // TODO(#6)
void UIManager::DisableEquipmentScreen() {}  // TODO(#6)
void UIManager::EnableCharacterScreen() {}   // TODO(#6)
void UIManager::DisableCharacterScreen() {}  // TODO(#6)
void UIManager::EnableTalentScreen() {}      // TODO(#6)
void UIManager::DisableTalentScreen() {}     // TODO(#6)
void UIManager::EnableShop() {}              // TODO(#6)
void UIManager::DisableShop() {}             // TODO(#6)
void UIManager::EnableEventsParent() {}      // TODO(#6)
void UIManager::DisableEventsParent() {}     // TODO(#6)
void UIManager::EnableLoadingScreen() {
    Show(LoadingScreen, true);
}  // TODO(#6)

void UIManager::DisableLoadingScreen() {
    Show(LoadingScreen, false);
    ProfileManager::OnCurrencyUpdate.Raise();
    // TODO(#6): GameManager's disabled-loading-screen event.
}

void UIManager::EnableLevelSelectScreen() {
    Show(LevelSelectScreen, true);
}
void UIManager::DisableLevelSelectScreen() {
    Show(LevelSelectScreen, false);
}
void UIManager::DisableOtherScreens() {}  // TODO(#6)

void UIManager::EnterEventsLandingPage() {}  // TODO(#6)
void UIManager::ExitEventsLandingPage() {}   // TODO(#6)
void UIManager::EnterEventsShop() {}         // TODO(#6)
void UIManager::ExitEventsShop() {}          // TODO(#6)

// ---- overlays and pop-ups ------------------------------------------------------------------------------------

void UIManager::EnableProfileScreen() {}   // TODO(#6)
void UIManager::DisableProfileScreen() {}  // TODO(#6)
void UIManager::EnableSettingsMenu() {
    Show(SettingsMenu, true);
}
void UIManager::DisableSettingsMenu() {
    Show(SettingsMenu, false);
}
void UIManager::EnableCreditsScreen() {
    Show(CreditsScreen, true);
}
void UIManager::DisableCreditsScreen() {
    Show(CreditsScreen, false);
}
void UIManager::EnableDiscordScreen() {
    Show(DiscordScreen, true);
}
void UIManager::EnableChallengeMenu() {}    // TODO(#6)
void UIManager::DisableChallengeMenu() {}   // TODO(#6)
void UIManager::EnableLoginRewardMenu() {}  // TODO(#6)
void UIManager::DisableLoginRewardMenu(bool callFunctionlater) {
    (void)callFunctionlater;
}  // TODO(#6)
void UIManager::EnableSavedProgressScreen() {}            // TODO(#6)
void UIManager::DisableSavedProgressScreen() {}           // TODO(#6)
void UIManager::DisableSavedProgressScreenNoRefresh() {}  // TODO(#6)
void UIManager::LevelUpScreenOpen() {}                    // TODO(#6)
void UIManager::LevelUpScreenClosed() {}                  // TODO(#6)
void UIManager::LevelRewardScreenClosed() {}              // TODO(#6)

void UIManager::EnableErrorScreen(ErrorType type) {
    if (!ErrorScreen) return;
    ErrorScreen->SetActive(true);
    if (auto screen = ErrorScreen->Get<game::ErrorScreen>()) screen->Initialise(type);
}

void UIManager::DisableErrorScreen() {
    Show(ErrorScreen, false);
}

void UIManager::EnableToolTipScreen(glm::vec2, std::string, std::string, const platform::Sprite*) {}  // TODO(#6)
void UIManager::DisableToolTipScreen() {}                                                             // TODO(#6)
void UIManager::EnablePerkDisplayScreen(Perks) {}                                                     // TODO(#6)
void UIManager::DisablePerkDisplayScreen() {}                                                         // TODO(#6)
void UIManager::EnableFirst3PerkScreen() {
    Show(PerkScreenFirst3, true);
}
void UIManager::DisableFirst3PerkScreen() {
    Show(PerkScreenFirst3, false);
}
void UIManager::ShowLevelUpDescription(std::shared_ptr<PlayerTalent>) {}  // TODO(#6)
void UIManager::ClaimRewardsScreen(const RewardWrapper&) {}               // TODO(#6)

// ---- in-run and modal screens --------------------------------------------------------------------------------

void UIManager::EnableChestScreen() {
    EnableChestScreen(ChestTypes::RareChest);
}
void UIManager::EnableChestScreen(ChestTypes) {}                               // TODO(#6)
void UIManager::DisableChestScreen() {}                                        // TODO(#6)
void UIManager::EnableNewChestScreen(ChestTypes, bool) {}                      // TODO(#6)
void UIManager::DisableNewChestScreen() {}                                     // TODO(#6)
void UIManager::EnableSpecialOfferScreen(std::shared_ptr<PurchasableItem>) {}  // TODO(#6)
void UIManager::DisableSpecialOfferScreen() {}                                 // TODO(#6)
void UIManager::EnableCurrencyScreen(PurchaseType, std::string, int) {}        // TODO(#6)
void UIManager::DisableCurrencyScreen() {}                                     // TODO(#6)
void UIManager::EnableEndOfGameScreenByDeath(int) {}                           // TODO(#6)
void UIManager::EnableEndOfGameScreenByComplete(int) {}                        // TODO(#6)
void UIManager::DisableEndOfGameScreen() {
    Show(EndOfGameScreen, false);
}
void UIManager::EnablePauseMenu() {}                    // TODO(#6)
void UIManager::DisablePauseMenu() {}                   // TODO(#6)
void UIManager::EnableReviveMenu(bool, int) {}          // TODO(#6)
void UIManager::DisableReviveMenu() {}                  // TODO(#6)
void UIManager::EnableRouletteScreen() {}               // TODO(#6)
void UIManager::DisableRouletteScreen() {}              // TODO(#6)
void UIManager::EnablePerkTrader() {}                   // TODO(#6)
void UIManager::DisablePerkTrader() {}                  // TODO(#6)
void UIManager::EnablePerkTraderDevil() {}              // TODO(#6)
void UIManager::DisablePerkTraderDevil() {}             // TODO(#6)
void UIManager::EnablePerkScreen() {}                   // TODO(#6)
void UIManager::DisablePerkScreen() {}                  // TODO(#6)
void UIManager::EnablePlaystyleScreen() {}              // TODO(#6)
void UIManager::DisablePlaystyleScreen() {}             // TODO(#6)
void UIManager::EnablePerkChoiceScreen(Perks, int) {}   // TODO(#6)
void UIManager::EnablePerkChoiceScreenWithoutPerl() {}  // TODO(#6)
void UIManager::DisablePerkScreenNoGameplay() {
    Show(PerkScreen, false);
}
void UIManager::DisablePerkChoiceScreen() {}  // TODO(#6)

// ---- bars, buttons, in-run controls --------------------------------------------------------------------------

void UIManager::EnableTopMenu() {
    Show(TopMenu, true);
}
void UIManager::DisableTopMenu() {
    Show(TopMenu, false);
}
void UIManager::EnableBottomMenu() {
    Show(BottomMenu, true);
}
void UIManager::DisableBottomMenu() {
    Show(BottomMenu, false);
}
void UIManager::EnableMainMenuButtons() {
    Show(SettingsButton, true);
    Show(ChallengesButton, true);
}
void UIManager::DisableMainMenuButtons() {
    Show(SettingsButton, false);
    Show(ChallengesButton, false);
}
void UIManager::EnableInGameUI() {}            // TODO(#6)
void UIManager::DisableInGameUI() {}           // TODO(#6)
void UIManager::EnableInGameUITestLevel() {}   // TODO(#6)
void UIManager::DisableInGameUITestLevel() {}  // TODO(#6)
void UIManager::ExitTestLevel() {}             // TODO(#6)

// ---- forwarding ----------------------------------------------------------------------------------------------

void UIManager::RefreshBotMenu() {}                      // TODO(#6)
void UIManager::UpdateShopNotification() {}              // TODO(#6)
void UIManager::UpdateTalentNotification() {}            // TODO(#6)
void UIManager::UpdateMessageNotification(int) {}        // TODO(#6)
void UIManager::UpdateDailyTimer(platform::TimeSpan) {}  // TODO(#6)
void UIManager::StoryModeOpened() {}                     // TODO(#6)
void UIManager::StoryModeClosed() {}                     // TODO(#6)
void UIManager::DailyLevelModeOpened() {}                // TODO(#6)
void UIManager::DailyLevelModeClosed() {}                // TODO(#6)
void UIManager::ReturnToDaily() {}                       // TODO(#6)
void UIManager::DisableLandingPage() {}                  // TODO(#6)
void UIManager::WeaponReachedMaxLevel() {
    RefreshEquippedWeapon.Raise();
}

// ---- scene hooks and run bookkeeping -------------------------------------------------------------------------

void UIManager::OnSceneLoaded(const std::string&) {}  // TODO(#6)
void UIManager::StartGame() {
    DisableMenuScreen();
    DisableTopMenu();
    DisableBottomMenu();
}
void UIManager::CheckIfAreaRewardsProgress() {}  // TODO(#6)
void UIManager::CheckIfDailyProgress() {}        // TODO(#6)
platform::Routine UIManager::WaitForPlayerData() {
    co_return;
}  // TODO(#6)

// ---- pulse and bounce ----------------------------------------------------------------------------------------

void UIManager::DopamineJumpMethod(std::vector<std::shared_ptr<DopamineJump>>) {}  // TODO(#6)
void UIManager::ButtonShrink(Ref<platform::RectTransform>) {}                      // TODO(#6)
void UIManager::ButtonExpand(Ref<platform::RectTransform>) {}                      // TODO(#6)

void UIManager::SetLoadingBar(float value) {
    LoadingBar = value;
}  // TODO(#6): the loading screen's slider

}  // namespace game
