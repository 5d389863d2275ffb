/*
 * Drives a level picker whose choice is held twice, in SelectedLevelNumber and in the level
 * manager's ActiveLevel, which are moved together. Enabling the screen subscribes to scene loads;
 * each load starts SetUp, which waits for profile and level table, selects the campaign stage and
 * decides whether an unlock is played. After that the arrows and ChangeSelected go through
 * RefreshWithSelected, which redraws texts, lock and portal. ToBattle spends the start, loads the
 * stage and clears the flags that OnEnable reads on the next visit.
 */
#include "levelruns/screens/LevelSelectScreen.h"

#include "analytics/AnalyticsManager.h"
#include "economy/energy/FatigueSystem.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/stage/PropsetReferenceBase.h"
#include "platform/core/Localisation.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

namespace {

void SetShown(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Answers 0 while there is no table. RefreshWithSelected then refuses whatever level it is given,
// which also keeps it from reaching through a null LevelConfig instance further down.
int StoryLevelCount() {
    auto table = LevelConfig::Instance();
    return table ? static_cast<int>(table->LevelConfigs.size()) : 0;
}

void SetActiveLevel(int level) {
    if (auto builder = LevelManager::Instance()) builder->ActiveLevel = level;
}

}  // namespace

void LevelSelectScreen::OnEnable() {
    platform::Log::Error(Owner().Name() + " www");
    SetShown(HandHoldObject, false);
    SetShown(HandHoldPointer, false);
    // The hand appears when a set-up has completed since the last start, guidance is on, and both
    // the equipment and the talent screen have been visited. SetUp resets the two visit flags
    // while guidance is on, so visits made before it do not count.
    if (WasLoadedFromSceneLoad && ProfileManager::WentToEquipmentScreen && ProfileManager::WentToTalentScreen &&
        ProfileManager::DoHandHolding)
        SetShown(HandHoldObject, true);
    // The id is kept for OnDisable. Without the removal there, each enabling would leave another
    // listener behind and one scene load would start several set-ups.
    listener_ =
        platform::SceneManager::SceneLoaded().Add([this](const std::string& scene) { OnSceneLoaded(scene); }, this);
}

void LevelSelectScreen::OnDisable() {
    SelectedLevel = LevelSelectItem{};
    // The lock is left showing while the screen is off; SetUp takes it away again once it knows
    // the stage.
    SetShown(LockedBattleButton, true);
    platform::SceneManager::SceneLoaded().Remove(listener_);
}

// The scene's name plays no part: whichever scene was loaded, the set-up starts over.
void LevelSelectScreen::OnSceneLoaded(const std::string&) {
    StartRoutine(SetUp());
}

platform::Routine LevelSelectScreen::SetUp() {
    while (!ProfileManager::loadingPlayerProfile) co_await platform::NextFrame();
    while (!LevelConfig::Instance() || !LevelConfig::Instance()->LevelonfigLoaded) co_await platform::NextFrame();
    // A tagged object found in the loaded scene replaces the reference held so far; when none is
    // found, the old reference stays. The two text references below work the other way round and
    // are filled in just when empty.
    if (auto portal = platform::FindWithTag("PortalImage"))
        if (auto picture = portal->Get<platform::Image>()) ActivePortalImage = picture;
    if (auto portal = platform::FindWithTag("PortalAnimation"))
        if (auto animator = portal->Get<platform::Animator>()) PortalAnimator = animator;
    if (auto ui = UIManager::Instance(); ui && ui->worldCanvasReferences) {
        const auto& world = *ui->worldCanvasReferences;
        if (!LevelName && world.LevelName) LevelName = world.LevelName->Get<platform::Text>();
        if (!LevelDiscription && world.LevelDiscription)
            LevelDiscription = world.LevelDiscription->Get<platform::Text>();
    }
    SelectedLevelNumber = ProfileManager::m_CampaignStage();
    SetActiveLevel(SelectedLevelNumber);
    // A campaign stage without a record, such as one past the end of the table, leaves the two
    // texts as they are.
    if (auto record = LevelConfig::FindLevel(LevelConfig::Instance()->LevelConfigs, SelectedLevelNumber)) {
        if (LevelName) LevelName->SetValue(platform::Term(record->LevelName));
        if (LevelDiscription) LevelDiscription->SetValue(platform::Term(record->LevelDescription));
    }
    if (ActivePortalImage) ActivePortalImage->SetSprite(GetLevelImage(SelectedLevelNumber));

    auto builder = LevelManager::Instance();
    const int last = builder ? builder->LastlevelStarted : 0;
    auto guide = UITutorialManager::Instance();
    const bool guiding = guide && (guide->EquipAndUpgradeUITutorialInProgress || guide->TalentUpgradeTutInProgress ||
                                   guide->PlaystylesTutProgress);
    // Unlocking is played when the last started level lies below the campaign stage. Last 2 with
    // stage 3 plays it; last 3 with stage 3 does not. A last level of 0 means no start is known,
    // and a running guide suppresses the animation as well.
    if (last >= ProfileManager::m_CampaignStage() || last == 0 || guiding) {
        SetShown(LockedBattleButton, false);
    } else {
        // Blocks both arrows until DisableAnimator clears it, so the selection cannot move under
        // the animation.
        if (auto screens = UIManager::Instance()) screens->UnlockAnimationPlaying = true;
        SetShown(LockedBattleButton, false);
        if (MainMenuAnimator) {
            // Enabled before the trigger is set, because DisableAnimator may have switched the
            // animator off after an earlier unlock.
            MainMenuAnimator->SetEnabled(true);
            MainMenuAnimator->SetTrigger("Unlock");
        }
        if (PortalAnimator) PortalAnimator->SetTrigger("Change Level");
    }
    auto profile = ProfileManager::Instance();
    // Guidance starts at campaign stage 4, provided the profile is there and its own tutorial flag
    // is off. This line can switch it on but does not switch it off.
    if (ProfileManager::m_CampaignStage() == 4 && profile && !profile->StartUITutorial)
        ProfileManager::DoHandHolding = true;
    // Each set-up under guidance begins with no step done, and the bottom menu is refreshed
    // afterwards so that it sees the cleared flags.
    if (ProfileManager::DoHandHolding) {
        ProfileManager::UpgradedATalent = false;
        ProfileManager::WentToEquipmentScreen = false;
        ProfileManager::WentToMainMenu = false;
        ProfileManager::EquippedOrUpgradedAnItem = false;
        ProfileManager::WentToTalentScreen = false;
        if (auto screens = UIManager::Instance()) screens->RefreshBotMenu();
    }
    // Set at the very end, so OnEnable does not show the hand on the strength of a set-up that is
    // still waiting.
    WasLoadedFromSceneLoad = true;
}

void LevelSelectScreen::BaseRefresh() {
    SetActiveLevel(SelectedLevelNumber);
    SetShown(LockedBattleButton, false);
}

// The step is not limited here: going past the last level, or below level 1 in ArrowLeft, is
// refused by RefreshWithSelected.
void LevelSelectScreen::ArrowRight() {
    auto screens = UIManager::Instance();
    if (screens && screens->UnlockAnimationPlaying) return;
    RefreshWithSelected(SelectedLevelNumber + 1);
    if (PortalAnimator) PortalAnimator->SetTrigger("Change Level");
}

void LevelSelectScreen::ArrowLeft() {
    auto screens = UIManager::Instance();
    if (screens && screens->UnlockAnimationPlaying) return;
    RefreshWithSelected(SelectedLevelNumber - 1);
    if (PortalAnimator) PortalAnimator->SetTrigger("Change Level");
}

void LevelSelectScreen::RefreshWithSelected(int level) {
    // With ten story levels, 1 to 10 pass; 0 and 11 return before the selection or the active
    // level changes.
    if (level <= 0 || level > StoryLevelCount()) return;
    SelectedLevelNumber = level;
    SetActiveLevel(level);
    if (auto record = LevelConfig::FindLevel(LevelConfig::Instance()->LevelConfigs, level)) {
        if (LevelName) LevelName->SetValue(platform::Term(record->LevelName));
        if (LevelDiscription) LevelDiscription->SetValue(platform::Term(record->LevelDescription));
    }
    StartRoutine(RefreshPortalImage());
    // At campaign stage 3, level 4 is locked while level 3 is open and uses the trigger for an
    // unlock without animation.
    const bool locked = level > ProfileManager::m_CampaignStage();
    SetShown(LockedBattleButton, locked);
    if (MainMenuAnimator) MainMenuAnimator->SetTrigger(locked ? "Lock" : "UnlockNoAnim");
}

// A level above the campaign stage is not taken over; the active level is redrawn instead. At
// stage 3 with level 2 active, asking for 5 shows 2 again. Without a level manager the requested
// number is used directly.
void LevelSelectScreen::ChangeSelected(int level) {
    if (level <= ProfileManager::m_CampaignStage()) SetActiveLevel(level);
    auto builder = LevelManager::Instance();
    RefreshWithSelected(builder ? builder->ActiveLevel : level);
}

// Ends the state that SetUp opened for an unlock, so the arrows respond again.
void LevelSelectScreen::DisableAnimator() {
    if (MainMenuAnimator) MainMenuAnimator->SetEnabled(false);
    SetShown(LockedBattleButton, false);
    if (auto screens = UIManager::Instance()) screens->UnlockAnimationPlaying = false;
}

std::string LevelSelectScreen::GetLevelImage(int) const {
    return {};
}

platform::Routine LevelSelectScreen::RefreshPortalImage() {
    co_await platform::Seconds(0.3f);
    // The number is read after the delay, not when the routine started, so several quick changes
    // all end on the level selected last.
    if (ActivePortalImage) ActivePortalImage->SetSprite(GetLevelImage(SelectedLevelNumber));
    co_await platform::NextFrame();
}

void LevelSelectScreen::ToBattle() {
    auto energy = FatigueSystem::Instance();
    // Asked before anything else is touched: a refused start leaves tutorial, analytics, flags and
    // run as they were. Without an energy system the start is not held back.
    if (energy && !energy->TryStartLevel()) return;
    if (UITutorialManager::FirstThreeGuidesPending()) UITutorialManager::Advance();
    auto builder = LevelManager::Instance();
    auto run = GameManager::Instance();
    const int active = builder ? builder->ActiveLevel : SelectedLevelNumber;
    auto talents = TalentConfig::Instance();
    AnalyticsManager::SendLevelStartEvent(active, talents ? talents->GetTotalTalentLevel() : 0,
                                          run ? static_cast<int>(run->MaxHealthBase()) : 0,
                                          run ? static_cast<int>(run->DamageBase()) : 0, ProfileManager::m_Coins());
    if (builder) {
        // SetUp compares this with the campaign stage on the next scene load to tell whether a new
        // level was opened.
        builder->LastlevelStarted = active;
        auto level = builder->CurrentLevel();
        auto stage = level ? level->Stage(builder->CurrentStageInLevel()) : nullptr;
        if (stage) StartRoutine(builder->LoadSceneAsync(stage->SceneName));
    }
    GameManager::OnGamestart.Raise();
    // Keeps the hand hidden on the next enabling until SetUp has run again.
    WasLoadedFromSceneLoad = false;
    ProfileManager::WentToTalentScreen = false;
    ProfileManager::WentToEquipmentScreen = false;
    if (auto screens = UIManager::Instance()) {
        screens->EnableLoadingScreen();
        screens->SetLoadingBar(0.4f);
    }
    if (auto persistence = ProfileManager::PlayerPersistence) persistence->SavedArenaProgress().SetSavedLevel(active);
    // Comes after the analytics event, which reads the run's base health and damage.
    if (run) run->ResetPersistentStats();
}

}  // namespace game
