/*
 * Runs the level-up screen from opening to payout. Enabling it reads the level from the stored
 * experience, sets the level text and starts a coroutine that shows the reward one cell at a time.
 * The showcase only displays; closing looks the reward up again and pays it, so closing midway
 * still pays in full.
 */
#include "meta/userlevel/LevelUpScreen.h"

#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

bool DressUserLevelRewardCell(platform::Ref<platform::Object> cell, const UserLevelUpReward& reward) {
    if (static_cast<int>(reward.WeaponType) == 0) return false;
    auto icon = cell ? cell->Get<EquipmentIcon>() : platform::Ref<EquipmentIcon>{};
    // A missing cell or icon still gives true: the result tells whether the id can be shown, not
    // whether anything was drawn.
    if (!icon) return true;
    if (IsUpgradeMaterial(reward.WeaponType)) {
        icon->Initialize(reward.WeaponType, reward.amount);
    } else {
        icon->InitializeConfigItemTypeWithTier(reward.WeaponType, reward.tier, 0);
    }
    return true;
}

void LevelUpScreen::Initialize() {
    auto table = UserExpRewardsConfig::Instance();
    if (!table) return;
    const int level = table->GetLevelfromExp();
    if (LevelText) LevelText->SetValue(platform::ToText(level));
    StartRoutine(Showcase(table->GetRewardsForLevel(level)));
}

platform::Routine LevelUpScreen::WaitForRealSeconds(float seconds) {
    co_await platform::RealSeconds(seconds);
}

// The reward is taken by value because the coroutine outlives the temporary that Initialize
// passes.
platform::Routine LevelUpScreen::Showcase(UserLevelUpRewardWrapper rewards) {
    if (RewardParent)
        for (auto& child : RewardParent->Children()) platform::Destroy(child);
    UISoundManager::PlaySound(UISound::RewardSound3);
    {
        auto wait = WaitForRealSeconds(0.8f);
        co_await std::move(wait);
    }
    if (rewards.GoldAmount > 0) {
        auto cell = ItemGivingAndVisualGenerating::NewCell(RewardParent);
        if (cell)
            if (auto icon = cell->Get<EquipmentIcon>()) icon->InitializeGold(rewards.GoldAmount);
        UISoundManager::PlaySound(UISound::RewardSound2);
        ItemGivingAndVisualGenerating::AnimateCell(cell);
        auto wait = WaitForRealSeconds(0.5f);
        co_await std::move(wait);
    }
    if (!rewards.itemRewards) co_return;
    for (const auto& reward : *rewards.itemRewards) {
        // Skipped before the cell is made, so id 0 leaves neither an empty cell nor a pause.
        if (static_cast<int>(reward.WeaponType) == 0) continue;
        auto cell = ItemGivingAndVisualGenerating::NewCell(RewardParent);
        DressUserLevelRewardCell(cell, reward);
        UISoundManager::PlaySound(IsUpgradeMaterial(reward.WeaponType) ? UISound::RewardSound2 : UISound::RewardSound3);
        ItemGivingAndVisualGenerating::AnimateCell(cell);
        auto wait = WaitForRealSeconds(0.5f);
        co_await std::move(wait);
    }
}

void LevelUpScreen::CloseScreen() {
    auto table = UserExpRewardsConfig::Instance();
    // The payout comes before the level is recorded, because the sum starts after the last claimed
    // level. With 3 claimed and 5 reached it pays levels 4 and 5; with 5 already recorded it would
    // pay level 5 alone.
    if (table) UserExpRewardsConfig::RewardHandler(table->GetRewardsForLevel(table->GetLevelfromExp()));
    UISoundManager::PlaySound(UISound::ButtonClick1);
    if (ProfileManager::PlayerPersistence) ProfileManager::PlayerPersistence->UserLevel().PlayerSaveNewLevel(true);
    if (auto screens = UIManager::Instance()) {
        screens->UpdateTalentNotification();
        screens->LevelUpScreenClosed();
    }
}

}  // namespace game
