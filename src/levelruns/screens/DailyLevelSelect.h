#pragma once
// The daily page of the main menu: a path of numbered daily levels climbing upward (every fifth a boss node), the
// reward of the next level, the gear score against it, and either the fight button that starts the next daily run
// or, after every fifth completed level, the claim button that pays that level's reward. Levels are played in
// order, one run each. The view is built afresh each time it opens and torn down when it closes; the values it
// counts while building (completed levels) are the ones the fight button, the claim and the end-of-run loot use.

#include <memory>
#include <vector>

#include "economy/rewards/RewardWrapper.h"
#include "foundation/Singleton.h"
#include "levelruns/levels/LevelConfigData.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

class DailyLevelGroup;
class DifficultyScoreManager;

class DailyLevelSelect : public Singleton::DoNotDestroy<DailyLevelSelect> {
public:
    bool completedGeneration = false;

    // Set in the editor: [0] and [1] the alternating normal nodes, [2] the boss node.
    std::vector<const platform::Template*> dailyLevelGroups{nullptr, nullptr, nullptr};
    platform::Ref<platform::Object> dailyLevelGroupsParent;
    platform::Ref<platform::Object> levelsView;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::ScrollRect> parralaxScrollRect;
    platform::Ref<platform::Object> nextRewardContentGroup;
    platform::Ref<platform::Object> bossRewardContentGroup;
    platform::Ref<platform::Object> fightButton;
    platform::Ref<platform::Object> backButton;
    platform::Ref<platform::Object> claimButton;
    platform::Ref<platform::Object> claimedText;
    platform::Ref<platform::Object> nextRewardsText;
    platform::Ref<platform::Object> greyOverlay;
    platform::Ref<platform::Object> greyButtonOverlay;
    platform::Ref<platform::Object> notCompletedTimeGroup;
    platform::Ref<platform::Object> timeLeftLandingGroup;
    platform::Ref<platform::Object> timeToRefreshLandingGroup;
    platform::Ref<platform::Text> gearScoreText;

    int currentLevelScore = 1;
    bool screenOpen = false;
    int amountOfLevels = 0;
    int comlpetedLevelsOnGeneration = 0;
    std::vector<platform::Ref<platform::Object>> spawnedObjects;
    std::vector<platform::Ref<DailyLevelGroup>> spawnedObjectsClasses;
    std::shared_ptr<std::vector<std::shared_ptr<LevelConfigData>>> LevelConfigs =
        std::make_shared<std::vector<std::shared_ptr<LevelConfigData>>>();
    int amountOfCompletedLevels = 0;

    /// The next daily run is a boss level.
    bool onBossLevel() const { return (amountOfCompletedLevels + 1) % 5 == 0; }

    void OnEnable() override;

    /// Opens the path view (the argument changes nothing).
    void DailyModeSelected(bool newLevelComplete);
    /// Closes the view and returns to the landing page, refreshing the main menu.
    void DailyModeDeselected();
    /// Closes the view for a run.
    void DailyModeDeselectedNoRefresh();
    /// Closes the view and opens the story level select.
    void SkipToStoryMode();
    /// A daily run has ended: back from the run to the path view.
    void DailyLevelComplete();
    /// The gear-score line with a fresh player score against the kept level score.
    void UpdatePlayerGearScore();
    /// A won daily run pays the next level's reward into the run loot.
    void AddDailyLootToLootManger();

    void ClaimButton();
    void FightButtonPressed();
    /// Pays the next level's reward without marking anything.
    void GetDailyRewards();

    void SwitchToCompletedUI();
    void SwitchToUnCompletedUI();
    /// The icons of a reward under `rewardGroupObject`; logs an error for a missing reward or parent.
    void GenerateRewardGroup(std::shared_ptr<RewardWrapper> rewardGroup,
                             platform::Ref<platform::Object> rewardGroupObject, bool hideNumbers);

private:
    platform::Routine WaitForStartUpState();
    platform::Routine Parallax();
    platform::Routine ScrollTo(float position);
    void GenerateDailyLevelsView();
    void GearScoreUI(int levelIndex);
    void ShowGearScore(const DifficultyScoreManager& grades, int player);
    bool CanStartDaily(int levelNumber);
    void DestroyNodes();
    void CloseView();
};

}  // namespace game
