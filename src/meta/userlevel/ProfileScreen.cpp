/*
 * Fills the profile each time it is enabled: level texts and progress first, then preview cells
 * for the next level, dressed by the same function as the level-up screen. Nothing is paid here.
 * Initialize only adds cells, so OnDisable has to remove them or the next opening would show them
 * twice.
 */
#include "meta/userlevel/ProfileScreen.h"

#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "meta/userlevel/LevelUpScreen.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

float ProfileScreen::Progress(int exp, int level) {
    auto table = UserExpRewardsConfig::Instance();
    if (!table) return 0;
    const int from = table->GetExpForLevel(level);
    // Past the last row this gives that row's own experience again, so both ends are equal and the
    // division below is not reached.
    const int to = table->GetExpForLevel(level + 1);
    // The last level of the table has no next level to progress toward: its bar shows full.
    if (to <= from) return 1;
    // With levels starting at 100 and 300, 150 experience gives 50 / 200 = 0.25, which Initialize
    // prints as 25.0%.
    return static_cast<float>(exp - from) / static_cast<float>(to - from);
}

void ProfileScreen::Initialize() {
    auto table = UserExpRewardsConfig::Instance();
    if (!table) return;
    const int level = table->GetLevelfromExp();
    const int exp = ProfileManager::PlayerPersistence ? ProfileManager::PlayerPersistence->UserExp().Value() : 0;
    if (LevelText) LevelText->SetValue("Level " + platform::ToText(level));
    if (LevelBoxSlider) LevelBoxSlider->SetValue(platform::ToText(level));
    if (NextLevelRewardText) NextLevelRewardText->SetValue("Level " + platform::ToText(level + 1) + " rewards");
    const float progress = Progress(exp, level);
    if (ExpSlider) ExpSlider->SetValue(progress);
    if (PercentText) PercentText->SetValue(platform::Format("{0:F1}", progress * 100) + "%");

    // At the last level there is no row to preview; the texts and the bar are already set by then.
    if (!table->GetLevelUpData(level + 1)) return;
    // Once the current level is claimed the difference is one, so this is the next row's own
    // reward.
    const auto preview = table->GetRewardsForLevel(level + 1);
    if (preview.GoldAmount > 0) {
        auto cell = ItemGivingAndVisualGenerating::NewCell(RewardParent);
        if (cell)
            if (auto icon = cell->Get<EquipmentIcon>()) icon->InitializeGold(preview.GoldAmount);
        ItemGivingAndVisualGenerating::AnimateCell(cell);
    }
    if (!preview.itemRewards) return;
    for (const auto& reward : *preview.itemRewards) {
        if (static_cast<int>(reward.WeaponType) == 0) continue;
        auto cell = ItemGivingAndVisualGenerating::NewCell(RewardParent);
        DressUserLevelRewardCell(cell, reward);
        ItemGivingAndVisualGenerating::AnimateCell(cell);
    }
}

void ProfileScreen::OnDisable() {
    if (RewardParent)
        for (auto& child : RewardParent->Children()) platform::Destroy(child);
}

void ProfileScreen::Close() {
    UISoundManager::PlaySound(UISound::ButtonClick1);
    if (auto screens = UIManager::Instance()) screens->DisableProfileScreen();
}

}  // namespace game
