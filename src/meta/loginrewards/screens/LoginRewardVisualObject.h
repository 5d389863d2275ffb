#pragma once
// One day of the login reward screen: "Day 3 :", its reward, and whether it can be claimed, was claimed or is
// not yet due. A claim pays through the login-reward manager and plays the fly-ins only when it paid.

#include "meta/loginrewards/LoginRewardData.h"
#include "platform/scene/Component.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class LoginRewardMenu;

class LoginRewardVisualObject : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> ClaimButton;
    platform::Ref<platform::Object> ClaimedObject;
    platform::Ref<platform::Text> DayTitle;
    platform::Ref<platform::Object> CoinHolder;
    platform::Ref<platform::Image> CoinIcon;
    platform::Ref<platform::Object> ItemHolder;
    platform::Ref<platform::GridLayout> ItemGrid;
    platform::Ref<platform::Text> GoldAmount;
    platform::Ref<platform::Object> RewardAvailableBg;
    platform::Ref<platform::Object> RewardsNotAvaialableBg;
    platform::Ref<platform::RectTransform> rectTransform;

    LoginRewardData ThisData;
    platform::Ref<LoginRewardMenu> menuref;

    void Initialize(const LoginRewardData& data, platform::Ref<LoginRewardMenu> menuRef);
    void Claim();
    void ButtonShrink();
    void ButtonExpand();
};

}  // namespace game
