#include "meta/missions/screens/MissionRewardsUI.h"

#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "foundation/logging/HSDebug.h"
#include "platform/core/Format.h"
#include "shell/UIManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

namespace {

const platform::Template* MissionIconTemplate() {
    auto ui = UIManager::Instance();
    if (ui && ui->ItemVisualMissionPrefab) return ui->ItemVisualMissionPrefab;
    return ItemGivingAndVisualGenerating::DefaultCellTemplate();
}

// An initialiser sets only what it names: a reused icon first loses what its last use showed.
void Clear(EquipmentIcon& icon) {
    for (const auto& text : {icon.AmountTxt, icon.AmountTxtGold, icon.AmountTxtLvl})
        if (text) text->Owner().SetActive(false);
    if (icon.maxLevelBorder) icon.maxLevelBorder->Owner().SetActive(false);
    for (const auto& badge : {icon.UpgradeableIndicator, icon.NewIndicator})
        if (badge) badge->SetActive(false);
}

}  // namespace

void MissionRewardsUI::FillRewardIcons(std::vector<platform::Ref<EquipmentIcon>>& pool,
                                       platform::Ref<platform::Object> parent, const RewardWrapper& reward) {
    for (auto& icon : pool)
        if (icon) icon->SetVisibility(false);
    std::size_t next = 0;
    // The pool's icon at the next index, shown again, or a new one appended to the pool.
    auto take = [&]() -> platform::Ref<EquipmentIcon> {
        const std::size_t index = next++;
        if (index < pool.size() && pool[index]) {
            Clear(*pool[index]);
            pool[index]->SetVisibility(true);
            return pool[index];
        }
        const platform::Template* made = MissionIconTemplate();
        if (!made || !parent) return {};
        auto icon = platform::Instantiate(*made, parent)->Get<EquipmentIcon>();
        if (index < pool.size())
            pool[index] = icon;
        else
            pool.push_back(icon);
        return icon;
    };
    if (reward.GoldAmount >= 1)
        if (auto icon = take()) icon->InitializeGold(reward.GoldAmount);
    if (reward.GemAmount >= 1)
        if (auto icon = take()) icon->InitializeGems(reward.GemAmount);
    for (const auto& item : reward.itemRewards)
        if (auto icon = take())
            ItemGivingAndVisualGenerating::DressItemCell(platform::Ref<platform::Object>(&icon->Owner()), item);
}

void MissionRewardsUI::GenerateRewards(const RewardWrapper& reward, RewardsType kind) {
    switch (kind) {
        case RewardsType::Success: FillRewardIcons(successEquipmentIcons, successRewardSpawnLocation, reward); return;
        case RewardsType::Fail: FillRewardIcons(failEquipmentIcons, failRewardSpawnLocation, reward); return;
        default: break;
    }
    // This kind has neither a pool nor a parent: nothing is shown, and an icon that would have to be made is
    // refused as well.
    HSDebug::LogError(platform::Format("Case Not Handled for {0}", static_cast<int>(kind)));
    if (reward.GoldAmount >= 1 || reward.GemAmount >= 1 || !reward.itemRewards.empty())
        HSDebug::LogError(platform::Format("Case Not handled for {0}", static_cast<int>(kind)));
}

void MissionRewardsUI::InitRewardsUI(const MissionRewards& rewards) {
    const RewardWrapper none;
    GenerateRewards(rewards.MissionSuccessRewards ? *rewards.MissionSuccessRewards : none, RewardsType::Success);
    GenerateRewards(rewards.MissionFailRewards ? *rewards.MissionFailRewards : none, RewardsType::Fail);
}

}  // namespace game
