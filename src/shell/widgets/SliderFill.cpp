/*
 * Moves a bar's current value toward a target a little each frame and shows it as a fraction of
 * the slider's maximum. ValueChange sets the target, while Step, called from both OnUpdate
 * methods, does the moving and writes the slider. Both classes start from the slider's own value,
 * so a bar does not glide until its target changes.
 */
#include "shell/widgets/SliderFill.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"

namespace game {

void SliderFill::OnCreate() {
    if (!slider) slider = Owner().Get<platform::Slider>();
    if (slider) targetValue = curValue = slider->Value();
}

void SliderFill::SetValue(float v) {
    if (slider) slider->SetValue(v);
}

void SliderFill::ValueChange() {
    if (slider) targetValue = slider->Value();
}

float SliderFill::Step() {
    const float step = platform::Time::DeltaTime() * fillSpeed;
    // Snapping within one step prevents overshoot and jitter: with a step of 0.02, 0.50 heading
    // for 0.51 lands on it, while heading for 0.80 it goes to 0.52.
    if (std::abs(targetValue - curValue) <= step) {
        curValue = targetValue;
    } else {
        curValue += targetValue > curValue ? step : -step;
    }
    if (!slider) return 0;
    const float max = slider->MaxValue();
    const float shown = std::clamp(max != 0 ? curValue / max : 0.0f, 0.0f, 1.0f);
    slider->SetValue(shown);
    return shown;
}

void SliderFill::OnUpdate() {
    const float shown = Step();
    if (LoadingText)
        LoadingText->SetValue(platform::Term("LOADING_TXT") + " " + platform::FormatNumber(shown * 100.0, "0.0") + "%");
}

void SliderFill2::OnCreate() {
    if (!slider) slider = Owner().Get<platform::Slider>();
    if (slider) targetValue = curValue = slider->Value();
}

void SliderFill2::OnUpdate() {
    Step();
}

std::string SliderFill2::ValueText(float value, float max) {
    return platform::ToText(platform::TruncateToInt(value)) + "/" +
           platform::FormatNumber(static_cast<double>(max), "#");
}

void SliderFill2::ValueChange(float value, float max) {
    targetValue = value / max;
    if (LoadingText) LoadingText->SetValue(ValueText(value, max));
}

void SliderFill2::SetValue(float value, float max) {
    if (LoadingText) LoadingText->SetValue(ValueText(value, max));
    SetValue(value / max);
    // Target and current value end up equal, so the next Step has no distance left to glide.
    targetValue = curValue = value / max;
}

}  // namespace game
