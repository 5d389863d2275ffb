#pragma once
// The story page of the main menu: the chosen story level with its picture and texts, the battle button that
// starts a story run, and the level pages, one island per story level and a last "Coming Soon" page, swiped
// sideways. Browsing the pages changes only SelectedLevelNumber; entering a page (or start-up) also sets the
// level builder's ActiveLevel, which is what a run loads. One per scene.

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "levelruns/levels/LevelIslandImageTypes.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

class LevelSelectSwiping;
class RewardGroupUI;
struct LevelConfigData;

class NewLevelSelect : public Singleton::Only<NewLevelSelect> {
public:
    using LevelIslandImageTypes = game::LevelIslandImageTypes;

    /// One entry of the island picture table (sprite names).
    struct LevelIslandImage {
        std::string levelImage;
        std::string levelBossImage;
        LevelIslandImageTypes levelBiome = LevelIslandImageTypes::Village;
    };
    /// The picture table's entry of the "Coming Soon" page.
    static constexpr int kComingSoonImage = 6;

    // Wired by content: the three views.
    platform::Ref<platform::Object> mainView;
    platform::Ref<platform::Object> chooseLevelView;
    platform::Ref<platform::Object> levelRewardsView;
    // The main view.
    platform::Ref<platform::Text> selectedLevelTitle;
    platform::Ref<platform::Text> selectedLevelArenas;
    platform::Ref<platform::Text> difficultyTitleText;
    platform::Ref<platform::Text> gearScoreText;
    platform::Ref<platform::Image> ChosenLevelImage;
    platform::Ref<platform::Object> difficultySpikes;
    // The level pages.
    platform::Ref<platform::Text> levelTitle;
    platform::Ref<platform::Text> levelArenas;
    platform::Ref<platform::Text> previousTitle;
    platform::Ref<platform::Text> previousArenas;
    platform::Ref<platform::Text> lockedButtonText;
    platform::Ref<platform::Text> levelSelectDifficultyTitleText;
    platform::Ref<platform::Text> levelSelectGearScoreText;
    platform::Ref<platform::Object> levelSelectDifficultySpikes;
    platform::Ref<platform::Object> EnterButton;
    platform::Ref<platform::Object> LockedButton;
    platform::Ref<platform::Object> PerksParent;
    platform::Ref<platform::Object> swipePanel;
    platform::Ref<platform::Object> levelIcon;  // the island template; its second child holds the picture
    platform::Ref<platform::Object> newLevelSelectParent;
    platform::Ref<platform::Object> leftButton;
    platform::Ref<platform::Object> rightButton;
    platform::Ref<platform::Animator> titlesAnimatior;  // integer "State" (1 dragging, 2 settled), state "ButtonBump"
    std::vector<LevelIslandImage> levelImages;
    // Main-menu pieces that the pages hide: the energy widget, the bottom bar.
    platform::Ref<platform::Object> energyWidget;

    // Run-time state.
    int SelectedLevelNumber = 1;
    int maxLevels = 1;
    bool showMostRecentLevelOnReturn = false;
    bool focusOnSelectLevel = false;
    bool completedGeneration = false;
    glm::vec2 panelDimensions{0, 0};
    std::vector<platform::Ref<platform::RectTransform>> panelIconTransforms;
    float iconWidth = 0;
    float iconHeight = 0;
    platform::Ref<LevelSelectSwiping> swiper;

    void OnEnable() override;

    void StoryModeSelected();
    void StoryModeDeselected();
    /// Closes the story page's main view, as a fresh menu shows it.
    void CloseMainView();
    void LevelSelectViewButtonPressed();
    void EnterButtonPressed();
    void BackButtonPressed();
    void LeftButton();
    void RightButton();
    /// Shows the page of SelectedLevelNumber: coming soon, locked or open.
    void LevelNumberChanged();
    void DragStarted();
    void DragEnded();
    void BumpButton();
    void RefreshMainPageLevelDetails();
    /// The selected level's gear score, difficulty title and spikes: on the main view, on the level page, on both.
    void RefreshMainGearScore();
    void RefreshLevelPageGearScore();
    void RefreshBothGearScores();
    /// Starts a story run of the selected level: content on the device, energy spent, the stage scene loading.
    void BattleButtonPressed();
    /// Whether the content group of the level's biome (its stage 1's) is on the device.
    bool IsLevelDownLoaded(int levelNumber) const;
    void PromptDownload();
    void OnDownloadRefresh() { LevelNumberChanged(); }
    void ShowMostUpdatedLevel();
    std::string GetLevelImage(int level) const;
    std::string GetLevelBossImage(int level) const;

    /// The stored campaign stage: the newest unlocked level.
    static int CampaignStage();

    // ---- The rewards view: a level's milestone rows over a bar of its best run (NewLevelSelectRewards.cpp) ----
    // Wired by content.
    const platform::Template* RewardGroupPrefabs[3] = {nullptr, nullptr, nullptr};  // 0 the boss row; 1, 2 alternate
    platform::Ref<platform::Object> RewardGroupParent;
    platform::Ref<platform::Image> slider;             // the green bar's fill: this run
    platform::Ref<platform::Image> sliderPreviousRun;  // the orange bar's fill: the stored best
    glm::vec4 sliderGreen{0.35f, 0.8f, 0.25f, 1};
    glm::vec4 sliderOrange{1, 0.65f, 0.15f, 1};
    platform::Ref<platform::Image> BottomBorderHorizontalBar;
    platform::Ref<platform::Image> BottomBorderVerticalBar;
    platform::Ref<platform::Object> sliderSparkles;
    platform::Ref<platform::Object> EnteringGroupParent;
    platform::Ref<platform::Object> ExitingLevelGroup;
    platform::Ref<platform::Object> ClickBlocker;
    platform::Ref<platform::ScrollRect> ScrollRect;
    platform::Ref<platform::Text> BestRunsText;
    platform::Ref<platform::Object> claimableRewardsLayoutGroup;
    platform::Ref<platform::Object> claimableRewardsNotification;

    int currentArenasCompleted = 0;
    int arenasInCurrentLevel = 0;
    std::vector<platform::Ref<platform::Object>> spawnedObjects;
    std::vector<platform::Ref<RewardGroupUI>> spawnedObjectsClasses;

    /// Where the bar stops for `arenas`, in arenas of the bar (0 to arenasInCurrentLevel), and how far the list
    /// scrolls (0 to 1): each row owns an equal share, filled in proportion to the arenas between its milestone
    /// and the next. `reached` rows are passed; `rest` is what is left of `arenas` past the last of them.
    struct BarShare {
        float target = 0;
        float scroll = 0;
        int reached = 0;
        int rest = 0;
    };
    BarShare ComputeBarShare(int arenas) const;
    /// The one payment of a claim: the pressed row's coins, gems and items, and those of every other unclaimed
    /// row below it (every unclaimed row for the boss row); stackable items of one kind are added together.
    RewardWrapper MergedClaim(const RewardGroupUI& pressed, int arena) const;

    void RewardsButtonPressed();
    void GenerateLevelRewards(int level, int newArenas, bool newUnlocks);
    /// After a story run that beat the level's best: the view opens and its bar runs to the new count.
    void LevelCompleteWithArenas(int arenas);
    void DebugLevelCompleteButtonPressed(const std::string& arenas);
    /// Pays the pressed row with every unclaimed row below it, once.
    void ClaimButtonPressed(RewardGroupUI& group, int arena, const LevelRewardsConfig::RewardGroup& rewards);
    void BackFromRewardsButtonPressed();
    /// Up to three reward pictures of the reached, unclaimed milestones on the main view.
    void RefreshClaimablePreview();
    /// The length of the level's milestone bar: MaxArenas, else the fighting arenas of its stage 1.
    static int ArenasInLevel(int level);
    /// The milestones' count of a story run that got past `tiles` tiles of the level: the fighting arenas among
    /// them, the count that the run and its end screen show (chest and trader tiles are no arenas there). A level
    /// with MaxArenas counts as it comes.
    static int MilestoneArenas(int level, int tiles);

private:
    /// The selected level's grade against the player's gear; not known without the scores or the level.
    struct Difficulty {
        bool known = false;
        bool hard = false;
        int player = 0;
        int level = 0;
        std::string colour;
        std::string title;
    };
    Difficulty SelectedDifficulty() const;

    platform::Routine SetUp();
    platform::Routine BarRoutine(int arenas, bool green);
    platform::Routine ScrollToBottom();
    platform::Routine PingRoutine(int count, float endWait);
    platform::Routine ClaimablePreview();
    void ClearRewardRows();
    platform::Routine GrowIsland(platform::Ref<platform::RectTransform> frame);
    void LoadLevelSelectPanels(int pages);
    void BackToMainView();
    static std::shared_ptr<LevelConfigData> Level(int number);
    const LevelIslandImage* ImageOf(int level) const;
};

}  // namespace game
