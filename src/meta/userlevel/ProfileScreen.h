#pragma once
// The player's profile: the user level, the progress toward the next level and the reward that the next level will
// bring. Rebuilt on every opening, emptied on every closing.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class ProfileScreen : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Text> LevelText;
    platform::Ref<platform::Text> LevelBoxSlider;
    platform::Ref<platform::Text> NextLevelRewardText;
    platform::Ref<platform::Text> PercentText;
    platform::Ref<platform::Slider> ExpSlider;
    platform::Ref<platform::Object> RewardParent;

    void Initialize();
    /// The close button.
    void Close();

    /// The share of the way from the start of `level` to the next level that `exp` covers; 1 at the table's last
    /// level, whose span is empty.
    static float Progress(int exp, int level);

    void OnEnable() override { Initialize(); }
    void OnDisable() override;
};

}  // namespace game
