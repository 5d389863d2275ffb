/*
 * Switches the game's screens by setting scene objects active or inactive, mostly through Show.
 * Outside the test environment, opening a full screen follows one path: show its object, store its
 * value in ActiveScreen, then call DisableOtherScreens, which picks what to close from that value,
 * so the store has to come first. Closing a screen can do more than hide it: it may refresh gear
 * scores, the bottom bar or the in-run controls, even when the screen was not open. Overlays leave
 * ActiveScreen alone, and the saved-progress screen waits for the login reward to close by parking
 * itself in functionToCallLater.
 */
#include "shell/UIManager.h"

#include "combat/perks/display/PerkIngameUIManager.h"
#include "economy/rewards/ClaimLevelRewardsScreen.h"
#include "economy/rewards/RewardWrapper.h"
#include "economy/shop/InGameShop.h"
#include "heroes/screens/TalentScreen.h"
#include "heroes/talents/PlayerTalent.h"
#include "levelruns/GameManager.h"
#include "levelruns/screens/DailyLevelSelect.h"
#include "levelruns/screens/LevelSelectScreen.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "meta/events/screens/EventsRewardsScreen.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "playerdata/ProfileManager.h"
#include "shell/BottomMenu.h"
#include "shell/ErrorScreen.h"
#include "shell/LoadingScreen.h"
#include "shell/MainMenuScreen.h"
#include "shell/UISoundManager.h"
#include "shell/tutorial/UITutorialManager.h"
#include "shell/widgets/TooltipScreen.h"

namespace game {

using platform::Object;
using platform::Ref;

namespace {

// Gives false while there is no ProfileManager, so the screens then follow their normal menu path.
bool TestEnvironment() {
    auto profile = ProfileManager::Instance();
    return profile && profile->TestEnvironment;
}

bool UnlockHeroGuideRunning() {
    auto guide = UITutorialManager::Instance();
    return guide && guide->UnlockHeroTutProgress;
}

}  // namespace

// ---- shared steps ----------------------------------------------------------------------------------------------

bool UIManager::AnyOpen(std::initializer_list<Ref<Object>> screens) {
    // Empty references are passed over, and an empty list gives false.
    for (const auto& screen : screens) {
        if (screen && screen->ActiveSelf()) return true;
    }
    return false;
}

// The login reward is not in this list, so EnableSavedProgressScreen tests for it by name.
bool UIManager::BlockingOpen() const {
    return AnyOpen({PerkScreen, RouletteScreen, PerkTrader, ChestScreen, PauseMenu});
}

void UIManager::RunFunctionLater() {
    if (!functionToCallLater) return;
    // The call may park a fresh call in the slot while it runs.
    auto call = functionToCallLater;
    // The slot is not emptied here. A parked function has to clear it on entry, as
    // EnableSavedProgressScreen does, or the next closing screen that runs the slot would make the
    // same call again.
    call();
}

void UIManager::Unfreeze() {
    SetFreezeTime(false);
}

// An empty reference is ignored, so callers can pass screens that were not wired or, for the
// in-run controls, not handed over yet.
void UIManager::Show(const Ref<Object>& screen, bool shown) {
    if (screen) screen->SetActive(shown);
}

// ---- properties and hooks ------------------------------------------------------------------------------------

void UIManager::SetOpenedEquipment(bool value) {
    _openedEquipment = value;
    // Passing false leaves the badge as it is; only an opening hides it.
    if (value && botMenu) botMenu->DisableEquipmentNotif();
}

void UIManager::SetOpenedTalents(bool value) {
    _openedTalents = value;
    if (value && botMenu) botMenu->DisableTalentNotif();
}

// Passing true only sets the flag here. Passing false writes a scale of 1 even if nothing was
// frozen, so it also overrides any other time scale in force.
void UIManager::SetFreezeTime(bool value) {
    freezetime = value;
    if (!value) platform::Time::SetTimeScale(1);
}

void UIManager::OnCreate() {
    DoNotDestroy::OnCreate();
}

void UIManager::OnEnable() {
    // An instance that fails this test must not subscribe, or one scene load or stage start would
    // be handled twice.
    if (!IsME()) return;
    platform::SceneManager::SceneLoaded().Add(this, &UIManager::OnSceneLoaded);
    GameManager::OnStagestart.Add(this, &UIManager::StartGame);
}

// Undoes the two subscriptions of OnEnable. The handlers are bound to this object, so one added
// there needs its Remove here.
void UIManager::OnDisable() {
    platform::SceneManager::SceneLoaded().Remove(this, &UIManager::OnSceneLoaded);
    GameManager::OnStagestart.Remove(this, &UIManager::StartGame);
}

// ---- menu screens --------------------------------------------------------------------------------------------

void UIManager::EnableMenuScreen() {
    // Tested before anything changes: a refused opening leaves ActiveScreen, the tutorial step and
    // the visible screens as they were.
    if (UnlockAnimationPlaying || TalentUnlockAnimPlaying) return;
    if (UITutorialManager::FirstThreeGuidesPending()) UITutorialManager::Advance();
    Show(MenuScene, true);
    if (MenuScene) {
        // The game:: prefix is needed because the member LevelSelectScreen hides the class of the
        // same name inside this class. The same holds for ErrorScreen and LoadingScreen further
        // down.
        if (auto portal = MenuScene->Get<game::LevelSelectScreen>()) portal->BaseRefresh();
    }
    ActiveScreen = UiScreens::MenuScreen;
    if (ProfileManager::DoHandHolding) ProfileManager::WentToMainMenu = true;
    RefreshBotMenu();
    if (MainMenu) MainMenu->Refresh();
    DisableOtherScreens();
}

void UIManager::DisableMenuScreen() {
    Show(MenuScene, false);
    Show(LevelSelectScreen, false);
    RefreshBotMenu();
}

void UIManager::EnableEquipmentScreen() {
    if (UnlockAnimationPlaying || TalentUnlockAnimPlaying) return;
    // Advances the guide when either tutorial is unfinished or the hero guide runs, but not during
    // the first-run tutorial. With both tutorials complete and no hero guide, opening the screen
    // leaves the guide alone.
    if ((!ProfileManager::EquipAndUpgradeTutorialCompleted() || !ProfileManager::PlaystyleTutorialCompleted() ||
         UnlockHeroGuideRunning()) &&
        !UITutorialManager::FirstRunTutorialRunning())
        UITutorialManager::Advance();
    Show(EquipmentScreen, true);
    SetOpenedEquipment(true);
    ActiveScreen = UiScreens::EquipmentScreen;
    if (ProfileManager::DoHandHolding) ProfileManager::WentToEquipmentScreen = true;
    if (TestEnvironment()) DisableInGameUI();
    RefreshBotMenu();
    // Skipped in the test environment, because the row's DisableShop would show the in-run
    // controls again just after DisableInGameUI hid them.
    if (!TestEnvironment()) DisableOtherScreens();
}

void UIManager::DisableEquipmentScreen() {
    Show(EquipmentScreen, false);
    // The item details belong to the equipment screen: left open over another tab, their forge button would open
    // the forge on the hidden screen and take the bars with it.
    Show(EquipmentDetailPopUp, false);
    if (TestEnvironment()) EnableInGameUI();
    // Equipment may have changed while the screen was open, so both level selections recompute
    // their gear scores. This also happens when another tab's row closes an equipment screen that
    // was already hidden.
    if (auto story = NewLevelSelect::Instance()) story->RefreshBothGearScores();
    if (auto daily = DailyLevelSelect::Instance()) daily->UpdatePlayerGearScore();
    RefreshBotMenu();
}

void UIManager::EnableCharacterScreen() {
    Show(CharacterScreen, true);
    ActiveScreen = UiScreens::CharacterScreen;
    DisableBottomMenu();
    // The two branches exclude each other for a reason: in the test environment the row would call
    // DisableEquipmentScreen and DisableShop, and both show the in-run controls.
    if (TestEnvironment())
        DisableInGameUI();
    else
        DisableOtherScreens();
    // Unlike in EnableEquipmentScreen, a running hero guide advances here even during the
    // first-run tutorial. Otherwise the playstyle step advances only once the battle and equipment
    // steps are complete.
    if ((ProfileManager::GoToBattleCompleted() && ProfileManager::EquipAndUpgradeTutorialCompleted() &&
         !ProfileManager::PlaystyleTutorialCompleted() && !UITutorialManager::FirstRunTutorialRunning()) ||
        UnlockHeroGuideRunning())
        UITutorialManager::Advance();
}

void UIManager::DisableCharacterScreen() {
    // Going back leads to the equipment screen, not to the screen open before. Its row does not
    // list the character screen, which is why that one is hidden separately on the next line.
    EnableEquipmentScreen();
    Show(CharacterScreen, false);
    // Restores the bar that EnableCharacterScreen hid; the equipment row only highlights a tab and
    // does not show the bar.
    EnableBottomMenu();
    if (TestEnvironment()) EnableInGameUI();
    RefreshBotMenu();
}

void UIManager::EnableTalentScreen() {
    if (UnlockAnimationPlaying || TalentUnlockAnimPlaying) return;
    if (!ProfileManager::TalentUpgradeTutorialCompleted() && !UITutorialManager::FirstRunTutorialRunning())
        UITutorialManager::Advance();
    Show(TalentScreen, true);
    SetOpenedTalents(true);
    ActiveScreen = UiScreens::TalentScreen;
    if (ProfileManager::DoHandHolding) ProfileManager::WentToTalentScreen = true;
    RefreshBotMenu();
    DisableOtherScreens();
}

void UIManager::DisableTalentScreen() {
    Show(TalentScreen, false);
    RefreshBotMenu();
}

void UIManager::EnableShop() {
    if (UnlockAnimationPlaying || TalentUnlockAnimPlaying) return;
    // The shop opens its own view when it exists, so the view is shown directly only as a
    // fallback. DisableShop mirrors this.
    if (auto shop = InGameShop::Instance())
        shop->Open();
    else
        Show(ShopView, true);
    ActiveScreen = UiScreens::ShopScreen;
    RefreshBotMenu();
    if (!TestEnvironment()) DisableOtherScreens();
}

void UIManager::DisableShop() {
    // A shop that is present but not open is not asked to close again; its view is just hidden.
    // The rows depend on this, since they call DisableShop whether or not the shop was open.
    if (auto shop = InGameShop::Instance(); shop && shop->IsOpen())
        shop->Close();
    else
        Show(ShopView, false);
    if (TestEnvironment()) EnableInGameUI();
    RefreshBotMenu();
}

void UIManager::EnableEventsParent() {
    // Shows only the parent. Which view appears inside it is decided by the landing page and
    // events shop methods.
    Show(EventsScreensParent, true);
    ActiveScreen = UiScreens::EventsScreen;
    RefreshBotMenu();
    DisableOtherScreens();
}

void UIManager::DisableEventsParent() {
    Show(EventsScreensParent, false);
    RefreshBotMenu();
}

void UIManager::EnableLoadingScreen() {
    Show(LoadingScreen, true);
    ActiveScreen = UiScreens::LoadingScreen;
    DisableOtherScreens();
    // A loading screen can appear with no run in existence; the static event is then raised
    // directly, so its listeners still hear of it.
    if (auto run = GameManager::Instance())
        run->Event_EnabledLoadingScreen();
    else
        GameManager::OnEnabledLoadingScreen.Raise();
}

void UIManager::DisableLoadingScreen() {
    Show(LoadingScreen, false);
    if (!ProfileManager::OnCurrencyUpdate.Empty()) ProfileManager::OnCurrencyUpdate.Raise();
    if (auto run = GameManager::Instance())
        run->Event_DisabledLoadingScreenEvent();
    else
        GameManager::OnDisabledLoadingScreen.Raise();
}

void UIManager::EnableLevelSelectScreen() {
    Show(LevelSelectScreen, true);
}
void UIManager::DisableLevelSelectScreen() {
    Show(LevelSelectScreen, false);
}

// A screen closes exactly what its case lists, and there is no default, so a new UiScreens value
// closes nothing until it gets a case. No row calls DisableCharacterScreen or
// DisableChallengeMenu: both open a full screen, which would store another ActiveScreen and enter
// this method again in the middle of a row.
void UIManager::DisableOtherScreens() {
    using S = UiScreens;
    switch (ActiveScreen) {
        case S::EquipmentScreen:
            DisableEventsParent();
            DisableMenuScreen();
            DisableTalentScreen();
            DisableChestScreen();
            DisableEndOfGameScreen();
            DisableShop();
            DisableLevelSelectScreen();
            if (botMenu) botMenu->HighlightInventory();
            break;
        case S::MenuScreen:
            DisableEventsParent();
            DisableEquipmentScreen();
            DisableTalentScreen();
            // The one row entry that shows something: the level selection belongs to the menu, and
            // DisableMenuScreen hides it together with the menu.
            EnableLevelSelectScreen();
            DisableEndOfGameScreen();
            DisableShop();
            if (botMenu) botMenu->HighlightBattle();
            break;
        case S::TalentScreen:
            DisableEventsParent();
            DisableMenuScreen();
            DisableEquipmentScreen();
            DisableChestScreen();
            DisableEndOfGameScreen();
            DisableLevelSelectScreen();
            DisableShop();
            if (botMenu) botMenu->HighlightTalents();
            break;
        case S::ChestScreen:
            DisableEventsParent();
            DisableMenuScreen();
            DisableEquipmentScreen();
            DisableTalentScreen();
            DisableEndOfGameScreen();
            DisableLevelSelectScreen();
            break;
        case S::EndOfGameScreen:
            DisableEventsParent();
            DisableMenuScreen();
            DisableEquipmentScreen();
            DisableTalentScreen();
            DisablePerkScreen();
            break;
        case S::LoadingScreen:
            DisableMenuScreen();
            DisableEventsParent();
            DisableEquipmentScreen();
            DisableTalentScreen();
            DisableEndOfGameScreen();
            DisableLevelSelectScreen();
            // Has to follow DisableEquipmentScreen, which in the test environment shows the in-run
            // controls again.
            DisableInGameUI();
            break;
        case S::LevelSelectScreen:
            DisableMenuScreen();
            DisableEventsParent();
            DisableEquipmentScreen();
            DisableTalentScreen();
            DisableChestScreen();
            DisableEndOfGameScreen();
            DisableShop();
            break;
        case S::CharacterScreen:
            DisableEquipmentScreen();
            DisableEventsParent();
            DisableTalentScreen();
            DisableChestScreen();
            DisableEndOfGameScreen();
            DisableShop();
            DisableLevelSelectScreen();
            break;
        case S::ShopScreen:
            DisableEquipmentScreen();
            DisableEventsParent();
            DisableTalentScreen();
            DisableChestScreen();
            DisableEndOfGameScreen();
            DisableMenuScreen();
            DisableLevelSelectScreen();
            if (botMenu) botMenu->HighlightShop();
            break;
        case S::CurrencyScreen:
            DisableMenuScreen();
            DisableTalentScreen();
            DisableEndOfGameScreen();
            break;
        case S::SpecialOfferScreen:
            // Only the bars go; the screen beneath the offer stays visible.
            DisableTopMenu();
            DisableBottomMenu();
            break;
        case S::EventsScreen:
            DisableTalentScreen();
            DisableMenuScreen();
            DisableEquipmentScreen();
            DisableChestScreen();
            DisableEndOfGameScreen();
            DisableLevelSelectScreen();
            DisableShop();
            if (botMenu) botMenu->HighlightEvents();
            break;
        case S::Perkscreen:
        case S::RouletteScreen:
        case S::PerkTrader:
        // These lie over a run and close nothing through this table.
        case S::PauseMenu: break;
    }
}

void UIManager::EnterEventsLandingPage() {
    Show(EventsLandingScreen, true);
    Show(EventsRewardScreen, false);
    Show(EventsShopScreen, false);
    Show(BottomMenu, true);
}

void UIManager::ExitEventsLandingPage() {
    // Leaving the landing page means entering the reward view. The bottom bar goes with it, so
    // tabs can be switched from the landing page but not from the reward view.
    Show(EventsLandingScreen, false);
    Show(EventsRewardScreen, true);
    Show(EventsShopScreen, false);
    Show(BottomMenu, false);
}

void UIManager::EnterEventsShop() {
    // The view beneath stays as it is, so ExitEventsShop only has to hide the shop and refresh the
    // token display there.
    Show(EventsShopScreen, true);
}

void UIManager::ExitEventsShop() {
    Show(EventsShopScreen, false);
    if (auto rewards = EventsRewardScreen ? EventsRewardScreen->GetInChildren<EventsRewardsScreen>(true) : nullptr)
        rewards->RefreshTokens();
}

// ---- overlays and pop-ups ------------------------------------------------------------------------------------

void UIManager::EnableProfileScreen() {
    if (UnlockAnimationPlaying || TalentUnlockAnimPlaying) return;
    Show(ProfileScreen, true);
}

void UIManager::DisableProfileScreen() {
    Show(ProfileScreen, false);
    RefreshBotMenu();
}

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

void UIManager::EnableChallengeMenu() {
    Show(ChallengeMenu, true);
    UISoundManager::PlaySound(UISound::OpenChallengeMenu);
    DisableBottomMenu();
    // Hides the menu without changing ActiveScreen, so the challenge menu counts as an overlay
    // although it covers the menu.
    DisableMenuScreen();
}

void UIManager::DisableChallengeMenu() {
    if (MainMenu) MainMenu->Refresh();
    EnableBottomMenu();
    EnableMenuScreen();
    // Hidden last, once the menu is back beneath it. No row lists the challenge menu, so
    // EnableMenuScreen does not hide it.
    Show(ChallengeMenu, false);
}

void UIManager::EnableLoginRewardMenu() {
    Show(LoginRewardMenu, true);
}

void UIManager::DisableLoginRewardMenu(bool callFunctionlater) {
    Show(LoginRewardMenu, false);
    if (MainMenu) MainMenu->Refresh();
    // Must come after the login reward is hidden: a parked EnableSavedProgressScreen checks
    // whether it is open and would otherwise park itself again.
    if (callFunctionlater) RunFunctionLater();
}

void UIManager::EnableSavedProgressScreen() {
    // Clears the slot first, dropping any call parked earlier. For example, with the login reward
    // open, this method parks itself and returns; DisableLoginRewardMenu(true) then runs the call,
    // which clears the slot and shows the screen. Without the clearing, DisableSavedProgressScreen
    // would find the old call and reopen the screen it had just closed.
    functionToCallLater = nullptr;
    if (AnyOpen({LoginRewardMenu})) {
        // The call may run much later, so it holds a Ref that is tested at that time, not a bare
        // pointer.
        const Ref<UIManager> self(this);
        functionToCallLater = [self] {
            if (self) self->EnableSavedProgressScreen();
        };
        return;
    }
    Show(ProgressSavedScreen, true);
}

void UIManager::DisableSavedProgressScreen() {
    Show(ProgressSavedScreen, false);
    if (MainMenu) MainMenu->Refresh();
    RunFunctionLater();
}

void UIManager::DisableSavedProgressScreenNoRefresh() {
    Show(ProgressSavedScreen, false);
    RunFunctionLater();
}

void UIManager::LevelUpScreenOpen() {
    waitForLevelUnlock = true;
    Show(LevelUpscreen, true);
}

void UIManager::LevelUpScreenClosed() {
    waitForLevelUnlock = false;
    Show(LevelUpscreen, false);
}

void UIManager::LevelRewardScreenClosed() {
    // Shows the bar and the menu directly, not through EnableMenuScreen, so no tutorial step
    // advances and no row runs.
    Show(BottomMenu, true);
    Show(MenuScene, true);
    // The level has to be above 4: level 5 qualifies, level 4 does not. The seen flag is only read
    // here, not set.
    if (MainMenuScreen::UserLevel() > 4 && !ProfileManager::_hasSeenDiscordScreen &&
        ProfileManager::TalentUpgradeTutorialCompleted())
        EnableDiscordScreen();
}

void UIManager::EnableErrorScreen(ErrorType type) {
    if (!ErrorScreen) return;
    ErrorScreen->SetActive(true);
    // Without the component the pop-up stays visible but is not filled.
    if (auto screen = ErrorScreen->Get<game::ErrorScreen>()) screen->Initialise(type);
}

void UIManager::DisableErrorScreen() {
    Show(ErrorScreen, false);
}

void UIManager::EnableToolTipScreen(glm::vec2 position, std::string itemName, std::string itemDescription,
                                    const platform::Sprite* icon) {
    if (TooltipScreen) TooltipScreen->ShowToolTip(position, itemName, itemDescription, icon);
}

void UIManager::DisableToolTipScreen() {
    if (TooltipScreen) TooltipScreen->HideToolTip();
}

void UIManager::EnablePerkDisplayScreen(Perks perk) {
    if (!PerkItemDisplayScreen) return;
    // The reference is to the component, so its object is switched through Owner.
    PerkItemDisplayScreen->Owner().SetActive(true);
    PerkItemDisplayScreen->Initialize(perk);
}

void UIManager::DisablePerkDisplayScreen() {
    if (PerkItemDisplayScreen) PerkItemDisplayScreen->Owner().SetActive(false);
}

void UIManager::EnableFirst3PerkScreen() {
    Show(PerkScreenFirst3, true);
}
void UIManager::DisableFirst3PerkScreen() {
    Show(PerkScreenFirst3, false);
}

void UIManager::ShowLevelUpDescription(std::shared_ptr<PlayerTalent> talent) {
    // A talent at level 0 has no level-up to describe. Returning here also keeps the bottom bar
    // visible, since it is hidden only after this test.
    if (!talent || talent->GetLevelForActiveHero() <= 0) return;
    DisableBottomMenu();
    Show(TalentDetailLevelUpPopUp, true);
    if (auto details = TalentDetailLevelUpPopUp ? TalentDetailLevelUpPopUp->Get<TalentDetailsLevelUp>()
                                                : Ref<TalentDetailsLevelUp>())
        details->Initialize(talent);
}
void UIManager::ClaimRewardsScreen(const RewardWrapper& rewardGroup) {
    if (claimLevelRewardsScreen) claimLevelRewardsScreen->GenerateRewardScreen(rewardGroup);
}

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

void UIManager::EnableInGameUI() {
    Show(InGameInputOverlay, true);
    // During the first-run tutorial only the input overlay appears, so the player can act but gets
    // no pause button. DisableInGameUI hides all three in either case.
    if (UITutorialManager::FirstRunTutorialRunning()) return;
    Show(InGameUI, true);
    Show(InGamePauseButton, true);
}

void UIManager::DisableInGameUI() {
    Show(InGameInputOverlay, false);
    Show(InGameUI, false);
    Show(InGamePauseButton, false);
}

void UIManager::EnableInGameUITestLevel() {
    Show(InGameInputOverlay, true);
    if (!UITutorialManager::FirstRunTutorialRunning()) Show(TestLevelExitButton, true);
}

void UIManager::DisableInGameUITestLevel() {
    Show(InGameInputOverlay, false);
    Show(TestLevelExitButton, false);
}

void UIManager::ExitTestLevel() {
    // This manager survives the load, and OnSceneLoaded then receives the new scene's name.
    platform::SceneManager::Load("UIBuildScene");
}

// ---- forwarding ----------------------------------------------------------------------------------------------

void UIManager::RefreshBotMenu() {
    // Runs several times for one tab change. Opening the talents tab gets here at least five
    // times: once from EnableTalentScreen and once each from closing the events, menu, equipment
    // and shop screens. Refresh therefore has to give the same result when repeated.
    if (botMenu) botMenu->Refresh();
}
void UIManager::UpdateShopNotification() {
    if (botMenu) botMenu->RefreshShopNotification();
}
void UIManager::UpdateTalentNotification() {
    if (botMenu) botMenu->RefreshTalentNotification();
}
void UIManager::UpdateMessageNotification(int amount) {
    if (MainMenu) MainMenu->MailNotificationRefresh(amount);
}
void UIManager::UpdateDailyTimer(platform::TimeSpan timeLeft) {
    if (MainMenu) MainMenu->UpdateDailyTimer(timeLeft);
}
void UIManager::StoryModeOpened() {
    if (auto story = NewLevelSelect::Instance()) story->StoryModeSelected();
}
void UIManager::StoryModeClosed() {
    if (MainMenu) MainMenu->EnableLandingPage();
}
void UIManager::DailyLevelModeOpened() {
    auto daily = DailyLevelSelect::Instance();
    // Without a daily selection there is neither a mode to select nor a gear score to update.
    if (!daily) return;
    daily->DailyModeSelected(false);
    daily->UpdatePlayerGearScore();
}
void UIManager::DailyLevelModeClosed() {
    if (MainMenu) MainMenu->EnableLandingPage();
}
void UIManager::ReturnToDaily() {
    if (MainMenu) MainMenu->ReturnToDaily();
}
void UIManager::DisableLandingPage() {
    if (MainMenu) MainMenu->DisableLandingPage();
}
void UIManager::WeaponReachedMaxLevel() {
    if (!RefreshEquippedWeapon.Empty()) RefreshEquippedWeapon.Raise();
}

// ---- pulse and bounce ----------------------------------------------------------------------------------------

// The reward pulse and the button bounce are in UIManagerPulse.cpp.

void UIManager::SetLoadingBar(float value) {
    // The target is stored even when no loading screen can display it, and it is not clamped here,
    // so callers have to keep it between 0 and 1.
    LoadingBar = value;
    if (auto screen = LoadingScreen ? LoadingScreen->Get<game::LoadingScreen>() : Ref<game::LoadingScreen>())
        screen->SetLoadingBar(value);
}

}  // namespace game
