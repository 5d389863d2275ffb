/*
 * Handles the buttons that pause, leave, revive or finish a run by passing them on to the
 * managers. PauseMenu::ReturnToMenu is the longest path: it covers the screen, records a story
 * result, loads the menu scene, and only then tears the run down. The two revive routes share the
 * same steps and differ in what they use up, while ReviveScreen::Close leads to the defeat screen
 * instead.
 */
#include "levelruns/screens/RunMenus.h"

#include "combat/perks/PerkManager.h"
#include "combat/perks/display/PerkIngameUIManager.h"
#include "economy/consumables/ConsumableManager.h"
#include "economy/loot/LootManager.h"
#include "economy/shop/InGameShop.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "platform/machines/StateMachine.h"
#include "platform/scene/Scene.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/MainMenuScreen.h"
#include "shell/UIManager.h"
#include "shell/settings/VolumeManager.h"

namespace game {

void PauseButton::Pause() {
    if (auto screens = UIManager::Instance()) screens->EnablePauseMenu();
}

void PauseMenu::OnCreate() {
    // The first menu created becomes the shared instance and hides itself until opened. A later
    // copy hides and destroys itself, leaving the first in place.
    if (!Instance) {
        Instance = platform::Ref<PauseMenu>(this);
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(false);
    platform::Destroy(platform::Ref<platform::Object>(&Owner()));
}

void PauseMenu::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the menu that is still in use.
    if (Instance.TryGet() == this) Instance = {};
}

void PauseMenu::OnEnable() {
    // The sliders are set again on each opening, so they show the current volumes even if these
    // were changed elsewhere.
    if (auto volumes = VolumeManager::Instance()) {
        if (VolumeSlider) VolumeSlider->SetValue(volumes->MusicVolume, false);
        if (SFXSlider) SFXSlider->SetValue(volumes->SFXVolume, false);
    }
    auto persistence = ProfileManager::PlayerPersistence;
    if (PlayerIdText) PlayerIdText->SetValue("Player Id: " + (persistence ? persistence->UserId() : std::string()));
    if (perkIngameUIManager && PerkManager::Instance()) perkIngameUIManager->LoadperksWithoutAnim();
}

void PauseMenu::OnDisable() {
    // Slider moves reach the volume manager at once through ChangeVolume and ChangeSFXVolume;
    // saving waits until the menu closes.
    VolumeManager::SaveVolumes();
}

void PauseMenu::OnApplicationQuit() {
    if (Owner().ActiveInHierarchy()) VolumeManager::SaveVolumes();
}

void PauseMenu::ContinueGame() {
    if (auto screens = UIManager::Instance()) screens->DisablePauseMenu();
}

void PauseMenu::ViewPerk(platform::Ref<PerkItemInGame> slot) {
    // Perks::TOTAL marks a slot that holds no perk.
    if (!slot || slot->LocalPerk == Perks::TOTAL) return;
    if (auto screens = UIManager::Instance()) screens->EnablePerkDisplayScreen(slot->LocalPerk);
}

void PauseMenu::ChangeVolume(float value) {
    if (auto volumes = VolumeManager::Instance()) volumes->ChangeMusicVolume(value);
}

void PauseMenu::ChangeSFXVolume(float value) {
    if (auto volumes = VolumeManager::Instance()) volumes->ChangeSFXVolume(value);
}

void PauseMenu::ReturnToMenu() {
    auto screens = UIManager::Instance();
    if (screens) {
        // Dropped before the pause menu closes, so that a callback stored during the run is not
        // left to fire on the way out.
        screens->functionToCallLater = nullptr;
        screens->DisablePauseMenu();
        screens->EnableLoadingScreen();
        screens->DisableInGameUI();
        screens->SetLoadingBar(0.5f);
    }
    if (auto potions = ConsumableManager::Instance()) potions->UseOneConsumable(WeaponID::None);
    auto builder = LevelManager::Instance();
    // The story's best runs are the story's: an event keeps its waves in its own record as they fall, and a daily
    // level has its own list.
    auto run = GameManager::Instance();
    // With no game manager to ask, the run counts as a story run.
    const bool story = !run || run->CurrentGameMode == GameModeType::Long;
    if (auto persistence = ProfileManager::PlayerPersistence; persistence && story) {
        auto& saved = persistence->SavedArenaProgress();
        // Infinite levels record the arenas completed as counted by the level manager; other
        // levels convert the saved arena number to a milestone. Both sources are read here, ahead
        // of the teardown further down.
        const int arenas = builder && builder->InfiniteMode()
                               ? builder->GetArenasCompleted()
                               : NewLevelSelect::MilestoneArenas(saved.SavedLevel(), saved.SavedArenaNumber());
        persistence->SavedBestRuns().PlayerSaveBestRun(saved.SavedLevel(), arenas, {});
    }
    platform::SceneManager::Load("UIBuildScene");
    if (screens) {
        screens->EnableMenuScreen();
        // The menu comes back at its landing page, whichever page the run was started from.
        if (auto story = NewLevelSelect::Instance()) story->CloseMainView();
        if (screens->MainMenu) screens->MainMenu->EnableLandingPage();
        screens->EnableTopMenu();
        screens->EnableBottomMenu();
    }
    // The teardown uses the managers fetched before the scene load. OnEndGame comes before
    // CleanUp, and OnGameEnd is raised last, so its listeners run after perks and XP have been
    // reset.
    if (builder) builder->OnEndGame();
    if (auto loot = LootManager::Instance()) loot->EndGame();
    if (auto perks = PerkManager::Instance()) perks->ResetPerks();
    if (builder) builder->CleanUp();
    if (run) run->ResetExp();
    GameManager::OnGameEnd.Raise();
}

void ReviveScreen::Initialize(bool adsAvaliable, int consumamblesAmount) {
    if (adButton) adButton->SetActive(adsAvaliable);
    // Exactly one of the two consumable objects shows: at 0 the "none" object, at 3 the revive
    // button with "3" beside it. The advert button depends only on its own flag.
    const bool none = consumamblesAmount <= 0;
    if (noConsumablesButton) noConsumablesButton->SetActive(none);
    if (reviveWithConsumableButton) reviveWithConsumableButton->SetActive(!none);
    if (!none && consumablesAmountTxt) consumablesAmountTxt->SetValue(std::to_string(consumamblesAmount));
}

// No count is checked here: Initialize hides this button when there is no potion to spend.
void ReviveScreen::UseConsumable() {
    if (auto run = GameManager::Instance()) run->Revive();
    platform::StateMachine::Broadcast("Revive");
    if (auto screens = UIManager::Instance()) {
        screens->EnableInGameUI();
        screens->DisableReviveMenu();
    }
    if (auto potions = ConsumableManager::Instance()) potions->UseOneConsumable(WeaponID::FreeRespawnPotion);
}

void ReviveScreen::WatchAd() {
    auto shop = InGameShop::Instance();
    if (!shop) return;
    // The callback captures nothing and looks the managers up when it runs, so it does not depend
    // on this screen still existing then. It follows the steps of UseConsumable, but marks the
    // advert revive as used instead of spending a potion.
    shop->WatchAd([] {
        if (auto run = GameManager::Instance()) run->Revive();
        platform::StateMachine::Broadcast("Revive");
        ProfileManager::UseRevivAdd(false);
        if (auto screens = UIManager::Instance()) {
            screens->EnableInGameUI();
            screens->DisableReviveMenu();
        }
    });
}

void ReviveScreen::Close() {
    auto screens = UIManager::Instance();
    if (!screens) return;
    screens->DisableReviveMenu();
    auto builder = LevelManager::Instance();
    // The defeat screen receives the completed arena count, or 0 when there is no level manager.
    screens->EnableEndOfGameScreenByDeath(builder ? builder->GetArenasCompleted() : 0);
}

void ReachedEndOfLevel::ReachedEnd() {
    if (auto screens = UIManager::Instance()) screens->EnableEndOfGameScreenByComplete(0);
}

}  // namespace game
