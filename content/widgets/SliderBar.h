#pragma once
// A kit progress bar whose fill a slider drives, glided toward its target by one of the shell's slider fills.

#include <string>

#include "content/kit/Kit.h"
#include "shell/widgets/SliderFill.h"

namespace content::widgets {

/// `Fill` is `SliderFill` (the loading bar) or `SliderFill2` (the in-run bars); it writes on the bar's own label
/// when `text` gives it one.
template <class Fill>
platform::Ref<Fill> SliderBar(platform::Ref<platform::Object> parent, std::string name, std::string text,
                              float fillSpeed) {
    auto fill = kit::ProgressBar(parent, std::move(name), 1, std::move(text));
    platform::Ref<platform::Object> root = fill->Owner().Parent();
    auto slider = root->Add<platform::Slider>();
    slider->fillRect = fill->Owner().Get<platform::RectTransform>();
    slider->SetInteractable(false);
    auto bar = root->Add<Fill>();
    bar->slider = slider;
    bar->fillSpeed = fillSpeed;
    if (auto label = root->Find("Label")) bar->LoadingText = label->Get<platform::Text>();
    return bar;
}

}  // namespace content::widgets
