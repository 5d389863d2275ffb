#pragma once
// One row of the challenge screen: the challenge's title, its progress as a bar and as "3 / 10", its reward, and
// a claim button once it is complete. A claim plays the reward's fly-in only when the claim paid.

#include <memory>

#include "meta/challenges/Challenge.h"
#include "meta/challenges/ChallengeData.h"
#include "platform/scene/Component.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class ChallengeVisualObject : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Image> ProgressSlider;  // the fill of the bar
    platform::Ref<platform::Object> CoinHolder;
    platform::Ref<platform::Image> CoinIcon;
    platform::Ref<platform::Object> ItemHolder;
    platform::Ref<platform::GridLayout> ItemGrid;
    platform::Ref<platform::Text> ChallengeTitle;
    platform::Ref<platform::Object> ClaimButton;
    platform::Ref<platform::Text> GoldAmount;
    platform::Ref<platform::Image> SliderImage;
    std::string GreenSliderBar = "SliderGreen";  // sprite of a completed bar
    platform::Ref<platform::Text> ClaimedText;
    platform::Ref<platform::RectTransform> rectTransform;

    std::shared_ptr<ChallengeData> tempData;
    std::shared_ptr<Challenge> PlayerChallengeData;
    bool IsDaily = false;

    void Initialize(std::shared_ptr<ChallengeData> data, bool isDaily);
    void Claim();
    void ButtonShrink();
    void ButtonExpand();
};

}  // namespace game
