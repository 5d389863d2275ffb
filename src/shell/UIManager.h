#pragma once
// The one place that shows and hides screens. Every menu screen, pop-up, bar and in-run control is a scene object
// that it holds, and other code opens and closes them only through its paired Enable and Disable operations.
//
// It is a flat switcher, not a stack: a full screen records itself in ActiveScreen and hides the screens that may
// not stay beside it through one fixed table (DisableOtherScreens). Overlays and pop-ups never touch ActiveScreen.
// Modal screens that find a blocking screen open park a call to themselves in one slot (last wins), which the next
// closing modal screen runs; the in-run modal screens and the chest reveal freeze game time while they show.
//
// It survives scene loads and puts the interface right after one: in the menu scene it waits for the profile and
// the level table, hides the loading screen and refreshes the bars; it also keeps the little run bookkeeping that
// the menu needs afterwards (the arenas of the last run, the completion of a level).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/perks/Perks.h"
#include "economy/chests/ChestTypes.h"
#include "economy/shop/PurchaseType.h"
#include "foundation/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "shell/ErrorScreen.h"
#include "shell/ErrorType.h"
#include "shell/UiScreens.h"

namespace platform {
class RectTransform;
class Sprite;
}  // namespace platform

namespace game {

class BottomMenu;
class ClaimLevelRewardsScreen;
class DopamineJump;
class ErrorScreen;
class FatigueStatsUI;
class MainMenuScreen;
class PerkDisplayScreen;
class PurchasableItem;
class TooltipScreen;
class WorldCanvasReferences;
struct PlayerTalent;
struct RewardWrapper;

class UIManager : public Singleton::DoNotDestroy<UIManager> {
public:
    using UiScreens = game::UiScreens;
    using DopamineJump = game::DopamineJump;

    /// One button being bounced: its size before the bounce and the shrink animation that runs.
    struct TransformsAndSizes {
        platform::Ref<platform::RectTransform> transform;
        float width = 0;
        float height = 0;
        bool expanding = false;
        platform::RoutineHandle coroutine{};
    };

    // Wired by content: the screens.
    platform::Ref<platform::Object> EquipmentScreen;
    platform::Ref<platform::Object> EquipmentDetailPopUp;
    platform::Ref<platform::Object> TalentScreen;
    platform::Ref<platform::Object> TalentDetailPopUp;
    platform::Ref<platform::Object> TalentDetailLevelUpPopUp;
    platform::Ref<platform::Object> MenuScene;
    platform::Ref<platform::Object> ChestScreen;
    platform::Ref<platform::Object> NewChestScreen;
    platform::Ref<platform::Object> SpecialOfferScreen;
    platform::Ref<platform::Object> RouletteScreen;
    platform::Ref<platform::Object> EndOfGameScreen;
    platform::Ref<platform::Object> ErrorScreen;
    platform::Ref<platform::Object> ProgressSavedScreen;
    platform::Ref<platform::Object> PerkScreen;
    platform::Ref<platform::Object> PlaystyleScreen;
    platform::Ref<platform::Object> PerkChoiceScreen;
    platform::Ref<platform::Object> PerkScreenFirst3;
    platform::Ref<platform::Object> PerkTrader;
    platform::Ref<platform::Object> PerkTraderDevil;
    // Handed over by the run each time a level is entered; may be absent.
    platform::Ref<platform::Object> InGameInputOverlay;
    platform::Ref<platform::Object> InGameUI;
    platform::Ref<platform::Object> InGamePauseButton;
    platform::Ref<platform::Object> TestLevelExitButton;
    // Wired by content: further screens; the last three are the views inside EventsScreensParent.
    platform::Ref<platform::Object> LevelSelectScreen;
    platform::Ref<platform::Object> PauseMenu;
    platform::Ref<platform::Object> DiscordScreen;
    platform::Ref<platform::Object> SettingsMenu;
    platform::Ref<platform::Object> ChallengeMenu;
    platform::Ref<platform::Object> LoginRewardMenu;
    platform::Ref<platform::Object> CharacterScreen;
    platform::Ref<platform::Object> CharacterDetailScreen;
    platform::Ref<platform::Object> CurrencyScreen;
    platform::Ref<platform::Object> ReviveMenu;
    platform::Ref<platform::Object> LevelUpscreen;
    platform::Ref<platform::Object> ProfileScreen;
    platform::Ref<platform::Object> CreditsScreen;
    platform::Ref<platform::Object> EventsScreensParent;
    platform::Ref<platform::Object> EventsLandingScreen;
    platform::Ref<platform::Object> EventsRewardScreen;
    platform::Ref<platform::Object> EventsShopScreen;
    platform::Ref<game::PerkDisplayScreen> PerkItemDisplayScreen;
    platform::Ref<game::TooltipScreen> TooltipScreen;
    platform::Ref<game::ClaimLevelRewardsScreen> claimLevelRewardsScreen;
    platform::Ref<game::FatigueStatsUI> currentActivePlayerFatigueSats;
    platform::Ref<platform::Object> SettingsButton;
    platform::Ref<platform::Object> ChallengesButton;
    platform::Ref<platform::Object> LoadingScreen;
    platform::Ref<platform::Object> TopMenu;
    platform::Ref<platform::Object> BottomMenu;
    /// The shop's view; shown by the shop itself, and by EnableShop only when there is no shop.
    platform::Ref<platform::Object> ShopView;

    /// The last full screen opened; no Disable resets it.
    UiScreens ActiveScreen = UiScreens::MenuScreen;

    // Wired by content: the item cells that reward, chest and mission screens build.
    const platform::Template* ItemVisualPrefab = nullptr;
    const platform::Template* ItemVisualPrefabTinyNoNumbers = nullptr;
    const platform::Template* ItemVisualMissionPrefab = nullptr;

    platform::Ref<game::BottomMenu> botMenu;
    platform::Ref<game::MainMenuScreen> MainMenu;

    /// Raised by the in-run chest screen when it closes outside the first-run tutorial.
    platform::Event<> ChestScreenClosed;
    /// Raised by WeaponReachedMaxLevel.
    platform::Event<> RefreshEquippedWeapon;
    platform::Ref<game::WorldCanvasReferences> worldCanvasReferences;

    /// Arenas reached by the last run that ended with a non-zero count; 0 when nothing waits for the menu.
    int arenasRecentlyCompleted = 0;
    bool _openedEquipment = false;
    bool _openedTalents = false;
    /// Set by any tap; the reward pulses skip their waits while it is set.
    bool skipAnyUpgradeAnimations = false;
    /// While either is set the menu tabs refuse to open.
    bool UnlockAnimationPlaying = false;
    bool TalentUnlockAnimPlaying = false;
    /// True while the user level-up screen is open.
    bool waitForLevelUnlock = false;
    platform::Ref<platform::Object> PlayerGameObjectForRotation;
    platform::Ref<platform::Object> PortalObjectForRotation;
    /// The time freeze request; while set, each frame holds the game time scale at 0.
    bool freezetime = false;
    /// The one postponed screen call; a later one replaces an earlier one.
    std::function<void()> functionToCallLater;
    /// Raised after a reward pulse list ends.
    static inline platform::Event<> OnItemUpdate;
    std::vector<TransformsAndSizes> transformsBeingBounced;

    /// The loading screen's progress target, 0 to 1, as last set.
    float LoadingBar = 0;

    // Properties.
    bool OpenedEquipment() const { return _openedEquipment; }
    /// Setting true also hides the bottom bar's inventory badge.
    void SetOpenedEquipment(bool value);
    bool OpenedTalents() const { return _openedTalents; }
    /// Setting true also hides the bottom bar's talents badge.
    void SetOpenedTalents(bool value);
    bool FreezeTime() const { return freezetime; }
    /// Setting false also puts the game time scale back to 1 at once.
    void SetFreezeTime(bool value);

    // Hooks.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Menu screens: each Enable records its screen in ActiveScreen, then hides the others of its row.
    void EnableMenuScreen();
    void DisableMenuScreen();
    void EnableEquipmentScreen();
    void DisableEquipmentScreen();
    void EnableCharacterScreen();
    void DisableCharacterScreen();
    void EnableTalentScreen();
    void DisableTalentScreen();
    void EnableShop();
    void DisableShop();
    void EnableEventsParent();
    void DisableEventsParent();
    void EnableLoadingScreen();
    /// Hides the loading screen and tells the bars that the balances may have changed.
    void DisableLoadingScreen();
    void EnableLevelSelectScreen();
    void DisableLevelSelectScreen();
    /// Runs the row of ActiveScreen, then highlights its bottom-bar tab.
    void DisableOtherScreens();

    // Views inside the events area.
    void EnterEventsLandingPage();
    void ExitEventsLandingPage();
    void EnterEventsShop();
    void ExitEventsShop();

    // Overlays and pop-ups: none touches ActiveScreen.
    void EnableProfileScreen();
    void DisableProfileScreen();
    void EnableSettingsMenu();
    void DisableSettingsMenu();
    void EnableCreditsScreen();
    void DisableCreditsScreen();
    void EnableDiscordScreen();
    void EnableChallengeMenu();
    void DisableChallengeMenu();
    void EnableLoginRewardMenu();
    /// Closes the login-reward screen; runs the postponed screen call when asked.
    void DisableLoginRewardMenu(bool callFunctionlater);
    void EnableSavedProgressScreen();
    void DisableSavedProgressScreen();
    void DisableSavedProgressScreenNoRefresh();
    void LevelUpScreenOpen();
    void LevelUpScreenClosed();
    void LevelRewardScreenClosed();
    /// Shows the error pop-up's object, then fills it for `type`. Changes no other screen.
    void EnableErrorScreen(ErrorType type);
    /// Hides the error pop-up's object.
    void DisableErrorScreen();
    /// True while the error pop-up's object is shown.
    bool IsErrorScreenShowing() const { return ErrorScreen && ErrorScreen->ActiveSelf(); }
    void EnableToolTipScreen(glm::vec2 position, std::string itemName, std::string itemDescription,
                             const platform::Sprite* icon);
    void DisableToolTipScreen();
    void EnablePerkDisplayScreen(Perks perk);
    void DisablePerkDisplayScreen();
    void EnableFirst3PerkScreen();
    void DisableFirst3PerkScreen();
    void ShowLevelUpDescription(std::shared_ptr<PlayerTalent> talent);
    void ClaimRewardsScreen(const RewardWrapper& rewardGroup);

    // In-run and modal screens: the postponed ones park a call while a blocking screen is open.
    void EnableChestScreen();
    void EnableChestScreen(ChestTypes type);
    void DisableChestScreen();
    /// Opens the chest reveal screen for `type`; clears the postponed call when asked.
    void EnableNewChestScreen(ChestTypes type, bool clearFunctionToCalllater);
    void DisableNewChestScreen();
    void EnableSpecialOfferScreen(std::shared_ptr<PurchasableItem> info);
    void DisableSpecialOfferScreen();
    void EnableCurrencyScreen(PurchaseType type, std::string productName, int amount);
    void DisableCurrencyScreen();
    void EnableEndOfGameScreenByDeath(int arenas);
    void EnableEndOfGameScreenByComplete(int arenas);
    void DisableEndOfGameScreen();
    void EnablePauseMenu();
    void DisablePauseMenu();
    void EnableReviveMenu(bool adsAvaliable, int revivesAmount);
    void DisableReviveMenu();
    void EnableRouletteScreen();
    void DisableRouletteScreen();
    void EnablePerkTrader();
    void DisablePerkTrader();
    void EnablePerkTraderDevil();
    void DisablePerkTraderDevil();
    void EnablePerkScreen();
    void DisablePerkScreen();
    void EnablePlaystyleScreen();
    void DisablePlaystyleScreen();
    void EnablePerkChoiceScreen(Perks newPerk, int tier);
    void EnablePerkChoiceScreenWithoutPerl();
    void DisablePerkScreenNoGameplay();
    void DisablePerkChoiceScreen();

    // Bars, main-menu buttons and in-run controls.
    void EnableTopMenu();
    void DisableTopMenu();
    /// The same as DisableTopMenu.
    void DisableTopBar() { DisableTopMenu(); }
    void EnableBottomMenu();
    void DisableBottomMenu();
    void EnableMainMenuButtons();
    void DisableMainMenuButtons();
    void EnableInGameUI();
    void DisableInGameUI();
    void EnableInGameUITestLevel();
    void DisableInGameUITestLevel();
    void ExitTestLevel();

    // Forwarding.
    void RefreshBotMenu();
    /// Refreshes the bottom bar's shop badge (the chest keys held).
    void UpdateShopNotification();
    void UpdateTalentNotification();
    void UpdateMessageNotification(int amount);
    /// Shows the time left of the daily set on the main menu.
    void UpdateDailyTimer(platform::TimeSpan timeLeft);
    void StoryModeOpened();
    void StoryModeClosed();
    void DailyLevelModeOpened();
    void DailyLevelModeClosed();
    void ReturnToDaily();
    void DisableLandingPage();
    /// Tells the equipment screen that a weapon reached its tier's highest level.
    void WeaponReachedMaxLevel();

    // Scene hooks and run bookkeeping.
    /// By the loaded scene's name: the menu scene, the first-run tutorial, an enemy test scene.
    void OnSceneLoaded(const std::string& sceneName);
    /// Hides the menu and both bars; runs at every run start and stage start.
    void StartGame();
    void CheckIfAreaRewardsProgress();
    void CheckIfDailyProgress();

    // Reward pulse and button bounce.
    void DopamineJumpMethod(std::vector<std::shared_ptr<DopamineJump>> dopamineJumpsMethod);
    void ButtonShrink(platform::Ref<platform::RectTransform> transform);
    void ButtonExpand(platform::Ref<platform::RectTransform> transform);

    /// Moves the loading screen's progress bar toward `value`.
    void SetLoadingBar(float value);

private:
    /// True when any of `screens` is itself active.
    static bool AnyOpen(std::initializer_list<platform::Ref<platform::Object>> screens);
    bool BlockingOpen() const;
    /// Runs the postponed call, if one is held (a copy, since the call may park a new one).
    void RunFunctionLater();
    void Unfreeze();
    void Show(const platform::Ref<platform::Object>& screen, bool shown);
    platform::Routine WaitForPlayerData();
};

}  // namespace game
