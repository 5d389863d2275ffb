/*
 * Fills a hero icon with the hero's picture and energy bar, and passes its tap to the hero screen.
 * Energy reaches the bar twice: once straight from the energy system during set-up, then through a
 * callback registered with the pop-up. The second component here switches the camera and display
 * group of the hero view as a pair.
 */
#include "heroes/screens/CharacterIconVisual.h"

#include "economy/energy/EnergySystemWrapper.h"
#include "economy/energy/FatigueSystem.h"
#include "economy/energy/screens/FatiguePopUpUI.h"
#include "economy/energy/screens/FatigueStatsUI.h"
#include "foundation/icons/IconConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/screens/CharacterScreen.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

// The screen is stored before the shared set-up runs. An icon set up through the other overload
// alone has no screen, so its tap does nothing.
void CharacterIconVisual::Initialize(CharacterTypes type, platform::Ref<CharacterScreen> screen, bool clickable) {
    CharacterScreenRef = screen;
    Initialize(type, clickable);
}

void CharacterIconVisual::Initialize(CharacterTypes type, bool clickable) {
    type_ = type;
    auto heroes = CharacterConfig::Instance();
    thisCharacterInfo = heroes ? heroes->GetCharacterConfigData(type) : nullptr;
    if (auto icons = IconConfig::Instance(); icons && IconImage) IconImage->SetSprite(icons->GetCharacterIcon(type));
    ClickAble = clickable;
    auto energy = FatigueSystem::Instance();
    if (energy && fatigueStatsUI) fatigueStatsUI->UpdateFatigueStatsSlider(energy->GetCharacterData(type));
    if (auto popUp = FatiguePopUpUI::Instance()) {
        platform::Ref<CharacterIconVisual> self(this);
        // The callback tests its own reference first, since an update may arrive after the icon is
        // destroyed.
        popUp->RegisterCharacterVisual(type, this, [self](std::shared_ptr<EnergySystemWrapper> wrapper) {
            if (self) self->UpdateFatigueStats(std::move(wrapper));
        });
    }
}

void CharacterIconVisual::UpdateFatigueStats(std::shared_ptr<EnergySystemWrapper> wrapper) {
    platform::Log::Info("Fatigue Stats, Character Screen Updated for " + std::string(platform::json::EnumName(type_)));
    if (fatigueStatsUI) fatigueStatsUI->UpdateFatigueStatsSlider(std::move(wrapper));
}

void CharacterIconVisual::SelectCharacter() {
    if (!ClickAble || !CharacterScreenRef) return;
    // The null record asks for a plain redraw. Passing a record would make the screen build its
    // icon list again.
    CharacterScreenRef->Refresh(type_, nullptr);
    if (auto guide = UITutorialManager::Instance(); guide && guide->UnlockHeroTutProgress)
        guide->GoToNextTutorialStep();
}

void CharacterViewGroupActivator::EnableCharacterViewGroup() {
    if (Camera) Camera->SetActive(true);
    if (DisplayGroup) DisplayGroup->SetActive(true);
}

void CharacterViewGroupActivator::DisableCharacterViewGroup() {
    if (Camera) Camera->SetActive(false);
    if (DisplayGroup) DisplayGroup->SetActive(false);
}

}  // namespace game
