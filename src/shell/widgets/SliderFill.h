#pragma once
// Progress bars that glide toward their target at `fillSpeed` slider units per second. `SliderFill` (the loading
// bar) can write a loading percentage; `SliderFill2` (the in-run health, XP and arena bars) writes "value/max".

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class SliderFill : public platform::Component {
public:
    // Wired by content.
    float fillSpeed = 1;
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::RectTransform> fillRect;
    platform::Ref<platform::Text> LoadingText;  // optional

    float targetValue = 0;
    float curValue = 0;

    void SetValue(float v);
    void ValueChange();
    void ValueChange(float v) { targetValue = v; }

    void OnCreate() override;
    void OnUpdate() override;

protected:
    /// One frame of the glide; returns the shown fraction.
    float Step();
};

class SliderFill2 : public SliderFill {
public:
    using SliderFill::SetValue;
    using SliderFill::ValueChange;
    /// Targets value / max and writes "value/max" (the value truncated, max rounded; empty for 0).
    void ValueChange(float value, float max);
    /// The same, jumping there at once.
    void SetValue(float value, float max);

    void OnCreate() override;
    void OnUpdate() override;

    static std::string ValueText(float value, float max);
};

}  // namespace game
