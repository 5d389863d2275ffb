/*
 * Runs the mission screen: it fills a reusable list of slots from the offers, keeps the list's
 * layout in step with slot animations and passes the hero picked in the pop-up to the slot that
 * asked for it. InitUI assigns offers to slots, and later refreshes touch only slots in use.
 * OpenHeroSelection records the asking slot in activeSelectedDetailsUI, and UpdateSelectdHero
 * reads it back. While a slot animates, a routine rebuilds the layout each frame until
 * OnExpandAnimationCompleted clears isRefreshingUI.
 */
#include "meta/missions/screens/MissionUI.h"

#include "foundation/logging/HSDebug.h"
#include "meta/missions/MissionConfig.h"
#include "meta/missions/screens/MissionDetailsUI.h"
#include "meta/missions/screens/MissionHeroUI.h"
#include "meta/missions/screens/SelectHeroUI.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/LayoutController.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/MainMenuScreen.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

void MissionUI::OnCreate() {
    Singleton::DoNotDestroy<MissionUI>::OnCreate();
    // The flag is static and outlives an instance, so a new screen has to reset it.
    IS_OPEN = false;
    uiScrollRect.SetUp();
    contentRectTransform = uiScrollRect.scrollRectContents;
    if (uiScreen) uiScreen->SetActive(false);
    if (exitButton) exitButton->onClick.Add(this, &MissionUI::HideMissionScreen);
}

void MissionUI::OnDestroy() {
    if (exitButton) exitButton->onClick.Remove(this, &MissionUI::HideMissionScreen);
    Singleton::DoNotDestroy<MissionUI>::OnDestroy();
}

void MissionUI::ShowMissionScreen() {
    // The screen is activated first because TryStartForceRefreshContentUI does nothing while it is
    // inactive. The slots are then refreshed before the layout is rebuilt, and the scroll to the
    // top comes last so that it works on the new layout.
    if (uiScreen) uiScreen->SetActive(true);
    RefreshMissionDetailsUI();
    TryStartForceRefreshContentUI(false);
    uiScrollRect.ScrollToTop();
    IS_OPEN = true;
}

void MissionUI::HideMissionScreen() {
    if (heroSelectionPopUp) heroSelectionPopUp->HideHeroPopUp();
    if (uiScreen) uiScreen->SetActive(false);
    IS_OPEN = false;
    if (auto ui = UIManager::Instance(); ui && ui->MainMenu) ui->MainMenu->Refresh();
}

void MissionUI::InitUI(std::span<const MissionsConfigData> offers) {
    // Every slot gives up its old mission before any offer is placed, so that the search below can
    // find slots to reuse.
    for (auto& slot : missionDetailsUIList)
        if (slot) slot->RemoveMission();
    if (!slotTemplate) {
        HSDebug::LogError("Mission Slot Prefab is Null");
        return;
    }
    for (const auto& offer : offers) {
        platform::Ref<MissionDetailsUI> slot;
        // Takes the first slot not in use, which relies on SetMissionDetails marking it used
        // before the next offer is handled. With two free slots and three offers, the first two
        // offers reuse slots 0 and 1 and the third gets a new slot at index 2.
        for (auto& candidate : missionDetailsUIList)
            if (candidate && !candidate->IsInUse) {
                slot = candidate;
                break;
            }
        if (slot) {
            // A reused slot may still hold the hero chosen for its last mission, so the choice
            // goes back to the mercenary.
            slot->UpdateHeroInfo(CharacterTypes::UNDEFINED);
            slot->Owner().SetActive(true);
        } else {
            auto made = platform::Instantiate(*slotTemplate, missionContentTransfrom);
            slot = made->Get<MissionDetailsUI>();
            missionDetailsUIList.push_back(slot);
        }
        if (slot) slot->SetMissionDetails(offer);
    }
}

void MissionUI::RefreshMissionDetailsUI() {
    for (auto& slot : missionDetailsUIList)
        if (slot && slot->IsInUse) slot->RefreshUI();
}

void MissionUI::ResetSelectedHeroUIs() {
    for (auto& slot : missionDetailsUIList)
        if (slot && slot->IsInUse) slot->RefreshHeroSelection();
}

void MissionUI::TryStartForceRefreshContentUI(bool useCorotine) {
    if (!uiScreen || !uiScreen->ActiveInHierarchy()) return;
    if (!useCorotine) {
        RebuildContentLayout();
        return;
    }
    isRefreshingUI = true;
    // Stopping the earlier routine keeps a single rebuild loop running when a second slot starts
    // to animate before the first has finished. The flag is set before the start because the loop
    // tests it on entry.
    StopRoutine(refreshing_);
    refreshing_ = StartRoutine(ForceRefreshUITick_CO());
}

platform::Routine MissionUI::ForceRefreshUITick_CO() {
    while (isRefreshingUI) {
        RebuildContentLayout();
        co_await platform::NextFrame();
    }
}

void MissionUI::RebuildContentLayout() {
    // The layout is marked dirty before UpdateLayouts so that this same call recomputes it.
    if (contentRectTransform)
        if (auto layout = contentRectTransform->Owner().Get<platform::LayoutController>()) layout->MarkDirty();
    platform::CanvasSystem::UpdateLayouts();
    // A list that a closing slot made shorter is brought back within its bounds, not left scrolled past its end.
    if (auto scroll = uiScrollRect.ScrollRectObject()) scroll->SetNormalizedPosition(scroll->NormalizedPosition());
}

void MissionUI::OnExpandAnimationCompleted(platform::Ref<platform::RectTransform> slot, bool isOpen) {
    // Clearing the flag ends the per-frame loop at its next test. The rebuild that follows gives
    // the list its final size before an opened slot is brought into view.
    isRefreshingUI = false;
    RebuildContentLayout();
    if (!isOpen || !slot) return;
    if (recenterSpeed <= 0) {
        uiScrollRect.FocusOnItem(slot);
        return;
    }
    // A recentring still under way for another slot is stopped, or both routines would move the
    // same list.
    StopRoutine(recentring_);
    recentring_ = StartRoutine(uiScrollRect.FocusOnItemSmooth(slot, recenterSpeed));
}

void MissionUI::OpenHeroSelection(MissionDetailsUI& slot) {
    if (UITutorialManager::StartIdleRunning()) UITutorialManager::Advance();
    // The slot is recorded before the pop-up opens, since UpdateSelectdHero ignores a choice when
    // no slot is recorded.
    activeSelectedDetailsUI = platform::Ref<MissionDetailsUI>(&slot);
    if (heroSelectionPopUp) heroSelectionPopUp->ShowHeroPopUp();
}

void MissionUI::UpdateSelectdHero(CharacterTypes hero) {
    if (!activeSelectedDetailsUI) return;
    auto& slot = *activeSelectedDetailsUI;
    // This decides only whether the pop-up closes; the slot is given the hero either way. With a
    // price of 100 and 80 coins the mercenary is set on the slot, but the pop-up stays open unless
    // StartIdleRunning is true.
    bool acceptable = false;
    if (hero == CharacterTypes::UNDEFINED) {
        auto config = MissionConfig::Instance();
        const int price = config ? config->GetMissionGoldCost(slot.MissionDataConfig.MissionInfo) : 0;
        const int coins = ProfileManager::PlayerPersistence ? ProfileManager::PlayerPersistence->Coins().Value() : 0;
        acceptable = coins >= price || UITutorialManager::StartIdleRunning();
        if (!acceptable) HSDebug::Log("Not Enough Gold");
    } else {
        acceptable = ProfileManager::PlayerPersistence &&
                     ProfileManager::PlayerPersistence->CharacterInventory().IsCharacterUnlocked(hero);
    }
    slot.UpdateHeroInfo(hero);
    if (acceptable && heroSelectionPopUp) heroSelectionPopUp->HideHeroPopUp();
}

platform::Ref<platform::RectTransform> MissionUI::GetTopMission() const {
    // The first slot in use is the top one; with no slot in use the result is an empty reference,
    // as in the two getters below.
    auto slots = SlotsInUse();
    return slots.empty() ? platform::Ref<platform::RectTransform>() : slots[0]->Owner().Get<platform::RectTransform>();
}

platform::Ref<platform::RectTransform> MissionUI::GetHeroSelectButton() const {
    auto slots = SlotsInUse();
    return slots.empty() ? platform::Ref<platform::RectTransform>() : slots[0]->getHeroSelectRectTransform();
}

platform::Ref<platform::RectTransform> MissionUI::GetStartMissionButton() const {
    auto slots = SlotsInUse();
    return slots.empty() ? platform::Ref<platform::RectTransform>() : slots[0]->GetStartMissionButtonRect();
}

platform::Ref<platform::RectTransform> MissionUI::GetMercenaryRectTransorm() const {
    // The list is empty until the pop-up has made its mercenary entry, so callers can get an empty
    // reference here.
    if (!heroSelectionPopUp || heroSelectionPopUp->missionHeroUIList.empty() ||
        !heroSelectionPopUp->missionHeroUIList[0])
        return {};
    return heroSelectionPopUp->missionHeroUIList[0]->GetButtonRect();
}

std::vector<platform::Ref<MissionDetailsUI>> MissionUI::SlotsInUse() const {
    std::vector<platform::Ref<MissionDetailsUI>> slots;
    for (const auto& slot : missionDetailsUIList)
        if (slot && slot->IsInUse) slots.push_back(slot);
    return slots;
}

}  // namespace game
