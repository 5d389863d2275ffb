#pragma once
// An energy bar: the hero's icon, a slider of its energy against its maximum, and a tired mark while it cannot
// afford a level start. A locked hero's bar is greyed with an empty slider.

#include <memory>
#include <string>
#include <vector>

#include "economy/energy/EnergySystemWrapper.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class FatigueStatsUI : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::Text> statsText;
    platform::Ref<platform::Image> heroIcon;
    platform::Ref<platform::Object> tiredIcon;  // may be unset
    std::vector<platform::Ref<platform::Image>> grayableObjects;

    void OnCreate() override { grayableCount = static_cast<int>(grayableObjects.size()); }

    /// Redraws the bar for the hero; a null wrapper changes nothing.
    void UpdateFatigueStatsSlider(std::shared_ptr<EnergySystemWrapper> wrapper);
    void SetVisable(bool visible) { Owner().SetActive(visible); }
    void SetBarText(const std::string& text) {
        if (statsText) statsText->SetValue(text);
    }
    /// Greys the bar when the hero is locked; returns whether it did.
    bool ShouldGreyOutStats(bool isUnlocked);
    void GrayOut(bool isGray);
    bool IsGrayedOut() const { return isGrayedOut; }

private:
    int grayableCount = 0;
    bool isGrayedOut = false;
};

}  // namespace game
