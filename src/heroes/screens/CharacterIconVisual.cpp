#include "heroes/screens/CharacterIconVisual.h"

#include "economy/energy/FatiguePopUpUI.h"
#include "foundation/icons/IconConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/screens/CharacterScreen.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace game {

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
    // TODO(#9): draw the hero's energy wrapper at once, once the energy system is declared.
    auto& entries = FatiguePopUpUI::OnCharacterScreenVisualUpdate;
    if (!entries.contains(type)) {
        platform::Ref<CharacterIconVisual> self(this);
        entries[type] = [self](EnergySystemWrapper& wrapper) {
            if (self) self->UpdateFatigueStats(wrapper);
        };
        holdsEntry_ = true;
    }
}

void CharacterIconVisual::UpdateFatigueStats(EnergySystemWrapper& wrapper) {
    (void)wrapper;
    platform::Log::Info("Fatigue Stats, Character Screen Updated for " + std::string(platform::json::EnumName(type_)));
    // TODO(#9): FatigueStatsUI::UpdateFatigueStatsSlider once the energy bar is declared.
}

void CharacterIconVisual::SelectCharacter() {
    if (!ClickAble || !CharacterScreenRef) return;
    CharacterScreenRef->Refresh(type_, nullptr);
    // TODO(#13): the unlock-hero tutorial's next step once the tutorial manager is declared.
}

void CharacterIconVisual::OnDestroy() {
    if (holdsEntry_) FatiguePopUpUI::OnCharacterScreenVisualUpdate.erase(type_);
    holdsEntry_ = false;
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
