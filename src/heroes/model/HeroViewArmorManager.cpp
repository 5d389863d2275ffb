/*
 * Dresses a model from one entry of HeroViewBaseModels without looking at worn items. A hero
 * chosen on the hero screen arrives through ShowHero in Refresh, which stores the entry and writes
 * the slots and the animation set from it. OnEnable and OnDisable bound the time in which such
 * choices are heard.
 */
#include "heroes/model/HeroViewArmorManager.h"

namespace game {

namespace {

void Show(const platform::Ref<platform::Object>& piece, bool on) {
    if (piece) piece->SetActive(on);
}

}  // namespace

void HeroViewArmorManager::WriteArmour(Piece& slot, Piece piece, Piece basic) {
    Show(slot, false);
    slot = piece ? piece : basic;
    Show(slot, true);
}

void HeroViewArmorManager::SetActivePrimaryWeapon(Piece piece) {
    if (!piece) return;
    Show(activePrimaryWeapon, false);
    activePrimaryWeapon = piece;
    Show(activePrimaryWeapon, true);
}

HeroViewArmorManager::HeroViewBaseModel HeroViewArmorManager::GetBaseModel(CharacterTypes type) const {
    for (const auto& model : HeroViewBaseModels)
        if (model.Type == type) return model;
    return HeroViewBaseModels.empty() ? HeroViewBaseModel{} : HeroViewBaseModels.front();
}

void HeroViewArmorManager::Refresh(CharacterTypes type) {
    // Stored before the slots are written, because the armour setters take their fallback pieces
    // from it.
    SelectedCharacterBasemodel = GetBaseModel(type);
    SetActiveHead(SelectedCharacterBasemodel.BasicHead);
    SetActiveBody(SelectedCharacterBasemodel.BasicBody);
    SetActiveLegs(SelectedCharacterBasemodel.BasicLegs);
    SetActiveGloves(SelectedCharacterBasemodel.BasicGloves);
    SetActivePrimaryWeapon(SelectedCharacterBasemodel.BasicWeapon);
    const auto& controller = SelectedCharacterBasemodel.AnimatorClass.Animator;
    // Moving between types with the same animation set swaps the pieces without replaying the
    // equip animation.
    if (PlayerAnimator && controller != PlayerAnimator->Controller()) {
        PlayerAnimator->SetController(controller);
        PlayerAnimator->ResetTrigger("Armour Equip");
        PlayerAnimator->SetTrigger("Armour Equip");
    }
}

void HeroViewArmorManager::OnEnable() {
    GetReferencesAndReset();
}

void HeroViewArmorManager::OnDisable() {
    Unhook();
}

}  // namespace game
