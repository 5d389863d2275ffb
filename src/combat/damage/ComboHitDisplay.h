#pragma once
// The hero's running hit combo: the count with an "X" pops at each hit, and each milestone reached shows its word
// with a turning glow that fades after a while. It follows the run's combo count; a count of 0 empties it.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Text;
class Image;
}  // namespace platform

namespace game {

class ComboHitDisplay : public platform::Component {
public:
    struct Milestone {
        int ComboCount = 0;
        glm::vec4 Color{1, 1, 1, 1};
        std::string Text;
    };

    // Wired by content.
    platform::Ref<platform::Text> _DisplayNumber;
    platform::Ref<platform::Text> _DisplayText;
    platform::Ref<platform::Image> _TextGlow;
    float _PopUpTime = 0.2f;
    float _MaxScaleNumber = 1.5f, _MinScaleNumber = 1;
    float _MilestoneTime = 1;
    float _MaxScaleText = 1.5f, _MinScaleText = 1;
    float _rotateSpeed = 90;
    float _TextAppearTime = 1;
    float _TextFadeTime = 0.5f;
    /// In rising order of ComboCount.
    std::vector<Milestone> _Milestones;
    glm::vec4 _StartColor{1, 1, 1, 1};

    float _elapsedPopUpTime = 0;
    float _elapsedMilestoneTime = 0;
    float _elapsedDisplayTime = 0;
    bool _isUpdated = false;
    bool _isNewMilestone = false;
    bool _rotateGlow = false;
    int _currentMilestone = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// The run's combo changed.
    void ComboChanged();

private:
    void Empty();
    void SetScale(const platform::Ref<platform::Text>& text, float scale);
};

}  // namespace game
