#include "meta/loginrewards/screens/LoginRewardMenu.h"

#include "meta/loginrewards/LoginRewardConfig.h"
#include "meta/loginrewards/screens/LoginRewardVisualObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

void LoginRewardMenu::OnEnable() {
    Refresh();
}

void LoginRewardMenu::OnUpdate() {
    // The rows are laid out late in the frame they were made in: the list scrolls in the frame after, when the row's
    // place is known; read earlier, every row stood at the top and the list went back to its start.
    if (!IsRefreshed || platform::Time::FrameCount() == refreshedFrame_) return;
    SnapToDailyLoginReward();
    IsRefreshed = false;
}

void LoginRewardMenu::Refresh() {
    for (auto& row : DailyLoginRewardObjects)
        if (row) platform::Destroy(row);
    DailyLoginRewardObjects.clear();
    auto config = LoginRewardConfig::Instance();
    if (config && rowTemplate)
        for (const auto& day : config->LoginRewardConfigList) {
            auto row = platform::Instantiate(*rowTemplate, LoginRewardParent);
            DailyLoginRewardObjects.push_back(row);
            if (auto visual = row->GetInChildren<LoginRewardVisualObject>(true))
                visual->Initialize(day, platform::Ref<LoginRewardMenu>(this));
        }
    IsRefreshed = true;
    refreshedFrame_ = platform::Time::FrameCount();
}

int LoginRewardMenu::TargetRow() {
    const int days = ProfileManager::DaysLoggedIn();
    if (days <= 0) return -1;
    if (ProfileManager::PlayerPersistence) {
        const auto& list = ProfileManager::PlayerPersistence->LoginRewardsTracker().GetList();
        if (list && !list->empty() && list->back()) return list->back()->Day + 1;
    }
    return days - 1;
}

void LoginRewardMenu::SnapToDailyLoginReward() {
    const int index = TargetRow();
    if (index < 0 || index >= static_cast<int>(DailyLoginRewardObjects.size()) || !LoginRewardParent) return;
    auto row = DailyLoginRewardObjects[index];
    auto rowRect = row ? row->Get<platform::RectTransform>() : platform::Ref<platform::RectTransform>();
    auto content = LoginRewardParent->Get<platform::RectTransform>();
    if (!rowRect || !content) return;
    const float height = rowRect->Size().y;
    content->SetAnchoredPosition({content->AnchoredPosition().x, -0.5f * height - rowRect->AnchoredPosition().y});
    // A day near the end would pull the list past its last row, over an empty view: it stops at the end instead.
    if (ScrollRect) ScrollRect->SetVerticalNormalizedPosition(ScrollRect->VerticalNormalizedPosition());
}

void LoginRewardMenu::Exit() {
    ProfileManager::HasSeenLogiinRewardScreen = true;
    if (auto ui = UIManager::Instance()) ui->DisableLoginRewardMenu(true);
}

}  // namespace game
