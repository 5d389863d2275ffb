/*
 * Draws one hero's energy bar from an EnergySystemWrapper: the lock state first, then slider, icon
 * and tired mark.
 */
#include "economy/energy/screens/FatigueStatsUI.h"

#include "economy/energy/FatigueSystem.h"

namespace game {

void FatigueStatsUI::UpdateFatigueStatsSlider(std::shared_ptr<EnergySystemWrapper> wrapper) {
    if (!wrapper) return;
    // A locked hero stops here, so the empty slider set by GrayOut is not overwritten.
    if (ShouldGreyOutStats(wrapper->playerCharacter->Unlocked)) return;
    const int energy = wrapper->playerCharacter->FatigueStatus;
    if (slider) {
        slider->SetMaxValue(static_cast<float>(wrapper->MaxFatigue()));
        slider->SetValue(static_cast<float>(energy), false);
    }
    auto system = FatigueSystem::Instance();
    if (heroIcon && system) heroIcon->SetSprite(system->HerosSO().GetHero(wrapper->characterType()).HeroIcon);
    if (tiredIcon) tiredIcon->SetActive(system && energy < system->CostToStartLevel());
}

bool FatigueStatsUI::ShouldGreyOutStats(bool isUnlocked) {
    GrayOut(!isUnlocked);
    return !isUnlocked;
}

void FatigueStatsUI::GrayOut(bool isGray) {
    // Repeated calls with the same state do nothing. With no images counted in OnCreate the state
    // never changes, and IsGrayedOut stays false.
    if (isGray == isGrayedOut || grayableCount == 0) return;
    for (const auto& image : grayableObjects)
        if (image) image->SetColor(isGray ? glm::vec4(0.5f, 0.5f, 0.5f, 1) : glm::vec4(1, 1, 1, 1));
    if (isGray && slider) slider->SetValue(0, false);
    isGrayedOut = isGray;
}

}  // namespace game
