/*
 * Builds and runs the story level select: a main page for the level to be played and a second view
 * for paging through the islands. SetUp waits for profile and level table, picks the starting
 * level and generates one page per level plus a closing one. Paging through LevelSelectSwiping
 * changes just SelectedLevelNumber; EnterButtonPressed commits it to the level manager's
 * ActiveLevel, and BackButtonPressed restores it from there. BattleButtonPressed then starts the
 * active level after the content and energy checks.
 */
#include "levelruns/screens/NewLevelSelect.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "economy/energy/FatigueSystem.h"
#include "foundation/icons/IconConfig.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/difficulty/DifficultyScoreManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/screens/LevelSelectSwiping.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Template.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/MainMenuScreen.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

namespace {

void SetShown(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->SetValue(value);
}

int StoryLevelCount() {
    auto table = LevelConfig::Instance();
    return table ? static_cast<int>(table->LevelConfigs.size()) : 0;
}

void MenuButtons(bool on) {
    auto screens = UIManager::Instance();
    if (!screens) return;
    if (on) {
        screens->EnableBottomMenu();
        screens->EnableMainMenuButtons();
    } else {
        screens->DisableBottomMenu();
        screens->DisableMainMenuButtons();
    }
}

}  // namespace

int NewLevelSelect::CampaignStage() {
    return ProfileManager::m_CampaignStage();
}

// Null when the table is missing or holds no such level, so each caller tests the result before
// using it.
std::shared_ptr<LevelConfigData> NewLevelSelect::Level(int number) {
    auto table = LevelConfig::Instance();
    return table ? LevelConfig::FindLevel(table->LevelConfigs, number) : nullptr;
}

void NewLevelSelect::OnEnable() {
    // Pages are generated once; enabling the screen again later does not add a second row.
    if (!completedGeneration) StartRoutine(SetUp());
}

platform::Routine NewLevelSelect::SetUp() {
    while (!ProfileManager::loadingPlayerProfile) co_await platform::NextFrame();
    while (!LevelConfig::Instance() || !LevelConfig::Instance()->LevelonfigLoaded) co_await platform::NextFrame();
    const int levels = StoryLevelCount();
    // One more than the story has, for the closing page: ten levels make eleven pages, and number
    // 11 has no level record behind it.
    maxLevels = levels + 1;
    // Keeps the start on a real level: with ten levels, stage 12 selects 10 and stage 0 selects 1.
    SelectedLevelNumber = std::max(1, std::min(CampaignStage(), levels));
    if (auto builder = LevelManager::Instance()) builder->ActiveLevel = SelectedLevelNumber;
    if (swipePanel) {
        // Needed before the pages are built, since this width is the distance between them.
        if (auto rect = swipePanel->Get<platform::RectTransform>()) panelDimensions = rect->SizeDelta();
    }
    LoadLevelSelectPanels(maxLevels);
    LevelNumberChanged();
    RefreshMainPageLevelDetails();
    // Makes the next opening of the island view jump to the newest level; ShowMostUpdatedLevel
    // clears it again.
    focusOnSelectLevel = true;
}

void NewLevelSelect::LoadLevelSelectPanels(int pages) {
    if (!swipePanel || !newLevelSelectParent) return;
    // Copied while the panel is still plain. A copy taken after the swiper and the first pages
    // were added would carry them into each new page.
    auto pageTemplate = platform::Instantiate(swipePanel, newLevelSelectParent);
    swiper = swipePanel->Add<LevelSelectSwiping>();
    swiper->newLevelSelect = platform::Ref<NewLevelSelect>(this);
    swiper->totalPages = pages;
    swiper->leftButton = leftButton;
    swiper->rightButton = rightButton;
    for (int p = 1; p <= pages; ++p) {
        auto page = platform::Instantiate(pageTemplate, newLevelSelectParent);
        // Hung under the panel that the swiper moves, so the whole row travels with it.
        page->SetParent(swipePanel);
        page->SetName("Page-" + std::to_string(p));
        // Page 1 sits at 0 and page 3 at twice the panel width.
        if (auto rect = page->Get<platform::RectTransform>())
            rect->SetAnchoredPosition({panelDimensions.x * static_cast<float>(p - 1), 0});
        if (!levelIcon) continue;
        auto icon = platform::Instantiate(levelIcon, page);
        icon->SetName("Level " + std::to_string(p));
        icon->SetActive(true);
        if (icon->ChildCount() < 2) continue;
        auto frame = icon->Child(1);
        auto rect = frame->Get<platform::RectTransform>();
        // Added even when the frame has no rect, because the list is read by level number minus
        // one and a gap would shift the levels after it. Readers that use an entry directly check
        // it first.
        panelIconTransforms.push_back(rect);
        // The first frame's size becomes the full size to which GrowIsland brings the opened icon.
        if (p == 1 && rect) {
            iconWidth = rect->SizeDelta().x;
            iconHeight = rect->SizeDelta().y;
        }
        if (auto picture = frame->Get<platform::Image>()) {
            // The closing page has no level to take a biome from, so its picture has a fixed place
            // in the list; a shorter list leaves the picture unchanged.
            if (p == pages) {
                if (static_cast<int>(levelImages.size()) > kComingSoonImage)
                    picture->SetSprite(levelImages[kComingSoonImage].levelImage);
            } else {
                picture->SetSprite(GetLevelImage(p));
            }
        }
    }
    platform::Destroy(pageTemplate);
    // Opens the island view: LevelSelectViewButtonPressed does nothing before this is set.
    completedGeneration = true;
}

// Finds the picture entry by the biome of the level's first stage, so levels that share a biome
// share their pictures. The result points into levelImages and must not be kept across a change of
// that list. Null means there is no record, no first stage or no entry for the biome.
const NewLevelSelect::LevelIslandImage* NewLevelSelect::ImageOf(int level) const {
    auto record = Level(level);
    auto stage = record ? record->Stage(1) : nullptr;
    if (!stage) return nullptr;
    // Biomes are matched by number, so both sides have to keep the same numbering. The first
    // matching entry wins.
    for (const auto& entry : levelImages)
        if (static_cast<int>(entry.levelBiome) == static_cast<int>(stage->LevelBiome)) return &entry;
    return nullptr;
}

std::string NewLevelSelect::GetLevelImage(int level) const {
    const auto* entry = ImageOf(level);
    return entry ? entry->levelImage : std::string();
}

std::string NewLevelSelect::GetLevelBossImage(int level) const {
    const auto* entry = ImageOf(level);
    return entry ? entry->levelBossImage : std::string();
}

void NewLevelSelect::StoryModeSelected() {
    SetShown(mainView, true);
    // Puts this screen's level back as the active one, which BattleButtonPressed starts.
    if (auto builder = LevelManager::Instance()) builder->ActiveLevel = SelectedLevelNumber;
}

void NewLevelSelect::StoryModeDeselected() {
    auto screens = UIManager::Instance();
    if (screens) screens->StoryModeClosed();
    CloseMainView();
    if (screens && screens->MainMenu) screens->MainMenu->Refresh();
}

void NewLevelSelect::CloseMainView() {
    SetShown(mainView, false);
}

void NewLevelSelect::RefreshMainPageLevelDetails() {
    if (ChosenLevelImage) ChosenLevelImage->SetSprite(GetLevelImage(SelectedLevelNumber));
    // Without a record the old title and description stay; the picture and the gear score are
    // still refreshed.
    if (auto record = Level(SelectedLevelNumber)) {
        SetText(selectedLevelTitle, platform::Term(record->LevelName));
        SetText(selectedLevelArenas, platform::Term(record->LevelDescription));
    }
    RefreshMainGearScore();
    RefreshClaimablePreview();
}

// Gathers the figures that both gear score displays are drawn from, so the two cannot grade the
// same level differently. The result stays unknown without a score manager or level record, the
// closing page included; callers must test known before printing the numbers.
NewLevelSelect::Difficulty NewLevelSelect::SelectedDifficulty() const {
    Difficulty d;
    auto grades = DifficultyScoreManager::Instance();
    if (!grades || !Level(SelectedLevelNumber)) return d;
    d.known = true;
    d.player = grades->CalculatePlayerScore();
    d.level = grades->CalculateLevelScore(SelectedLevelNumber);
    const DifficultyTypes grade = grades->CalculateDifficulty(d.player, d.level);
    auto icons = IconConfig::Instance();
    d.colour = icons ? icons->GetDifficultyColorHex(grade) : std::string("#FFFFFF");
    d.title = "<color=" + d.colour + ">" + DifficultyScoreManager::DifficultyText(grade);
    // Relies on the order of DifficultyTypes: Hard and whatever is listed after it count as hard.
    d.hard = static_cast<int>(grade) >= static_cast<int>(DifficultyTypes::Hard);
    return d;
}

void NewLevelSelect::RefreshMainGearScore() {
    const Difficulty d = SelectedDifficulty();
    SetShown(difficultySpikes, d.hard);
    // The main page names the grade just for hard levels and blanks it otherwise, which also
    // removes the text of a previous selection.
    SetText(difficultyTitleText, d.hard ? d.title : "");
    if (!d.known) return;
    // A player score of 120 against a level score of 150 reads 120/150 behind the label; for a
    // hard level the 120 is coloured by grade.
    SetText(gearScoreText, d.hard ? platform::Format("{0}: <color={1}> {2}</color>/{3}", platform::Term("GEAR_SCORE"),
                                                     d.colour, d.player, d.level)
                                  : platform::Format("{0}: {1}/{2}", platform::Term("GEAR_SCORE"), d.player, d.level));
}

void NewLevelSelect::RefreshLevelPageGearScore() {
    const Difficulty d = SelectedDifficulty();
    SetShown(levelSelectDifficultySpikes, d.hard);
    SetText(levelSelectDifficultyTitleText,
            d.known && (d.hard || SelectedLevelNumber < CampaignStage()) ? d.title : "");
    if (!d.known) return;
    SetText(levelSelectGearScoreText, platform::Format("{0}: {1}", platform::Term("RECOMMENDED_GEAR_SCORE"), d.level));
}

void NewLevelSelect::RefreshBothGearScores() {
    RefreshMainGearScore();
    RefreshLevelPageGearScore();
}

// Redraws the island view for SelectedLevelNumber, which callers must set first. It has three
// cases: the closing page, a locked level and an open one.
void NewLevelSelect::LevelNumberChanged() {
    // Handled first and left early, because the steps below look up a level record and this number
    // has none.
    if (SelectedLevelNumber == maxLevels) {
        SetShown(EnterButton, false);
        SetShown(PerksParent, false);
        SetText(levelTitle, "New Challenge");
        SetText(levelArenas, "Coming Soon");
        SetText(lockedButtonText, "Gear up and prepare for Future Bosses");
        return;
    }
    // At campaign stage 3, page 4 is locked and names level 3 as the one to complete; page 5 names
    // level 4.
    if (SelectedLevelNumber > CampaignStage()) {
        SetShown(EnterButton, false);
        SetShown(LockedButton, true);
        auto previous = Level(SelectedLevelNumber - 1);
        SetText(lockedButtonText,
                "Unlock Requirements:\nComplete " + (previous ? platform::Term(previous->LevelName) : std::string()));
    } else {
        SetShown(EnterButton, true);
        SetShown(LockedButton, false);
    }
    SetShown(PerksParent, false);
    if (auto record = Level(SelectedLevelNumber)) {
        SetText(levelTitle, platform::Term(record->LevelName));
        SetText(levelArenas, platform::Term(record->LevelDescription));
    }
    RefreshLevelPageGearScore();
}

// The swiper calls this for each drag event, not once per drag, so it has to bear repetition.
void NewLevelSelect::DragStarted() {
    if (titlesAnimatior) titlesAnimatior->SetInteger("State", 1);
    const int index = SelectedLevelNumber - 1;
    auto screens = UIManager::Instance();
    // The bounds check also covers a list that stayed empty because no icon template was set.
    if (screens && index >= 0 && index < static_cast<int>(panelIconTransforms.size()))
        screens->ButtonShrink(panelIconTransforms[index]);
}

void NewLevelSelect::DragEnded() {
    if (titlesAnimatior) titlesAnimatior->SetInteger("State", 2);
    const int index = SelectedLevelNumber - 1;
    auto screens = UIManager::Instance();
    if (screens && index >= 0 && index < static_cast<int>(panelIconTransforms.size()))
        screens->ButtonExpand(panelIconTransforms[index]);
    UISoundManager::PlaySound(UISound::IslandSelectSound);
}

// Keeps the outgoing title and description in the second pair of texts for the bump animation. The
// swiper calls it before FocusOnNewPage, since LevelNumberChanged overwrites the texts copied
// here.
void NewLevelSelect::BumpButton() {
    if (previousTitle && levelTitle) previousTitle->SetValue(levelTitle->Value());
    if (previousArenas && levelArenas) previousArenas->SetValue(levelArenas->Value());
    if (titlesAnimatior) titlesAnimatior->Play("ButtonBump");
}

void NewLevelSelect::LeftButton() {
    UISoundManager::PlaySound(UISound::IslandSelectSound);
    if (swiper) swiper->LeftButtonPressed();
}

void NewLevelSelect::RightButton() {
    UISoundManager::PlaySound(UISound::IslandSelectSound);
    if (swiper) swiper->RightButtonPressed();
}

void NewLevelSelect::LevelSelectViewButtonPressed() {
    if (!completedGeneration) return;
    // Comes before ActiveLevel is read below, because on the first opening it moves that value to
    // the newest level.
    if (focusOnSelectLevel) ShowMostUpdatedLevel();
    UISoundManager::PlaySound(UISound::IslandSelectSound);
    SetShown(mainView, false);
    SetShown(chooseLevelView, true);
    SetShown(energyWidget, false);
    MenuButtons(false);
    auto builder = LevelManager::Instance();
    // Opens on the level that is set to be played, whatever number paging left behind.
    SelectedLevelNumber = builder ? builder->ActiveLevel : SelectedLevelNumber;
    // The selection is set already, so the redraw that a jump triggers shows the right level. If
    // the row is on that page, nothing moves.
    if (swiper) swiper->FocusOnLevel(SelectedLevelNumber);
    const int index = SelectedLevelNumber - 1;
    if (index >= 0 && index < static_cast<int>(panelIconTransforms.size()) && panelIconTransforms[index])
        StartRoutine(GrowIsland(panelIconTransforms[index]));
}

// Swells the opened island from nine tenths to full size within 0.05 seconds: a width of 200
// starts at 180 and is at 190 halfway. The caller has checked the frame before the first use.
platform::Routine NewLevelSelect::GrowIsland(platform::Ref<platform::RectTransform> frame) {
    const glm::vec2 full{iconWidth, iconHeight};
    const glm::vec2 start = full * 0.9f;
    frame->SetSizeDelta(start);
    const platform::Time::GameSpan span;
    while (!span.Over(0.05f)) {
        co_await platform::NextFrame();
        // Tested again after each wait, as the frame may be gone by then.
        if (frame) frame->SetSizeDelta(start + (full - start) * std::min(span.Elapsed() / 0.05f, 1.0f));
    }
    // Sets the exact size, since the last step in the loop may fall short of it.
    if (frame) frame->SetSizeDelta(full);
}

void NewLevelSelect::BackToMainView() {
    SetShown(energyWidget, true);
    SetShown(mainView, true);
    SetShown(chooseLevelView, false);
    MenuButtons(true);
}

void NewLevelSelect::EnterButtonPressed() {
    // A locked level is refused here as well, so the check does not depend on the button being
    // hidden.
    if (SelectedLevelNumber > CampaignStage()) return;
    BackToMainView();
    // Stored before the main page is left to the player, so the battle button starts the level
    // that is displayed.
    if (auto builder = LevelManager::Instance()) builder->ActiveLevel = SelectedLevelNumber;
    RefreshMainPageLevelDetails();
}

void NewLevelSelect::BackButtonPressed() {
    // Drops what was paged through: with level 3 active and page 5 in view, the selection returns
    // to 3.
    if (auto builder = LevelManager::Instance()) SelectedLevelNumber = builder->ActiveLevel;
    BackToMainView();
}

void NewLevelSelect::ShowMostUpdatedLevel() {
    // Subtracting one leaves out the closing page, so the highest choice is the last story level.
    // It needs the maxLevels that SetUp stores.
    SelectedLevelNumber = std::max(1, std::min(CampaignStage(), maxLevels - 1));
    if (auto builder = LevelManager::Instance()) builder->ActiveLevel = SelectedLevelNumber;
    showMostRecentLevelOnReturn = false;
    focusOnSelectLevel = false;
    RefreshMainPageLevelDetails();
}

bool NewLevelSelect::IsLevelDownLoaded(int levelNumber) const {
    // The content group is the one of the level's own biome (its stage 1's), not of a biome numbered like the
    // level.
    auto record = Level(levelNumber);
    auto stage = record ? record->Stage(1) : nullptr;
    auto builder = LevelManager::Instance();
    // A missing record, stage or level manager also answers false, which sends BattleButtonPressed
    // to the download prompt instead of a start.
    return stage && builder && builder->StageContentOnDevice(*stage);
}

void NewLevelSelect::PromptDownload() {
    // No download is offered for a level that the player has not reached.
    if (CampaignStage() < SelectedLevelNumber) return;
    if (auto run = GameManager::Instance()) run->TryPromptDownload();
}

void NewLevelSelect::BattleButtonPressed() {
    auto run = GameManager::Instance();
    if (run) run->CurrentGameMode = GameModeType::Long;
    platform::Log::Info("<color=red>BattleButtonPressed</color>");
    // Checked ahead of the energy, so a start that lacks its content never reaches TryStartLevel.
    if (!IsLevelDownLoaded(SelectedLevelNumber)) {
        PromptDownload();
        return;
    }
    auto energy = FatigueSystem::Instance();
    // The last point at which the start can be refused; from here on the views, tutorial and run
    // change.
    if (energy && !energy->TryStartLevel()) return;

    SetShown(mainView, true);
    SetShown(levelRewardsView, false);
    MenuButtons(true);
    ClearRewardRows();
    if (UITutorialManager::FirstThreeGuidesPending()) UITutorialManager::Advance();

    auto builder = LevelManager::Instance();
    const int active = builder ? builder->ActiveLevel : SelectedLevelNumber;
    auto record = Level(active);
    // A start from here begins at the level's first stage, regardless of the stage the level
    // manager holds.
    auto stage = record ? record->Stage(1) : nullptr;
    // Runs as a routine, so the method carries on with the event, the analytics and the loading
    // screen without waiting for the scene.
    if (builder && stage) StartRoutine(builder->LoadSceneAsync(stage->SceneName));
    GameManager::OnGamestart.Raise();
    ProfileManager::WentToTalentScreen = false;
    ProfileManager::WentToEquipmentScreen = false;
    auto talents = TalentConfig::Instance();
    AnalyticsManager::SendLevelStartEvent(active, talents ? talents->GetTotalTalentLevel() : 0,
                                          run ? static_cast<int>(run->MaxHealthBase()) : 0,
                                          run ? static_cast<int>(run->DamageBase()) : 0, ProfileManager::m_Coins());
    if (auto screens = UIManager::Instance()) {
        screens->EnableLoadingScreen();
        screens->SetLoadingBar(0.4f);
    }
    if (auto persistence = ProfileManager::PlayerPersistence) persistence->SavedArenaProgress().SetSavedLevel(active);
    // Left to the end because the analytics event above reads the run's base health and damage.
    if (run) run->ResetPersistentStats();
}

}  // namespace game
