#include "heroes/model/HeroViewArmorManager.h"

#include "heroes/characters/PlayerCharacter.h"
#include "heroes/screens/CharacterDetailsScreen.h"
#include "heroes/screens/CharacterScreen.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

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
    SelectedCharacterBasemodel = GetBaseModel(type);
    SetActiveHead(SelectedCharacterBasemodel.BasicHead);
    SetActiveBody(SelectedCharacterBasemodel.BasicBody);
    SetActiveLegs(SelectedCharacterBasemodel.BasicLegs);
    SetActiveGloves(SelectedCharacterBasemodel.BasicGloves);
    SetActivePrimaryWeapon(SelectedCharacterBasemodel.BasicWeapon);
    const auto& controller = SelectedCharacterBasemodel.AnimatorClass.Animator;
    if (PlayerAnimator && controller != PlayerAnimator->Controller()) {
        PlayerAnimator->SetController(controller);
        PlayerAnimator->ResetTrigger("Armour Equip");
        PlayerAnimator->SetTrigger("Armour Equip");
    }
}

void HeroViewArmorManager::UnlockAnimation() {
    if (!PlayerAnimator) return;
    PlayerAnimator->ResetTrigger("Armour Equip");
    PlayerAnimator->SetTrigger("Sword Equip");
}

void HeroViewArmorManager::GetReferencesAndReset() {
    auto ui = UIManager::Instance();
    if (ui && !characterScreen && ui->CharacterScreen) characterScreen = ui->CharacterScreen->Get<CharacterScreen>();
    if (ui && !characterDetailScreen && ui->CharacterDetailScreen)
        characterDetailScreen = ui->CharacterDetailScreen->Get<CharacterDetailsScreen>();
    Unhook();
    if (characterScreen) {
        characterScreen->ChangeHeroView.Add(this, &HeroViewArmorManager::Refresh);
        characterScreen->NewHeroUnlocked.Add(this, &HeroViewArmorManager::UnlockAnimation);
    }
    if (characterDetailScreen) characterDetailScreen->HeroUpgraded.Add(this, &HeroViewArmorManager::UnlockAnimation);
    if (!ProfileManager::PlayerPersistence) return;
    if (auto hero = ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter())
        Refresh(hero->CharacterType);
}

void HeroViewArmorManager::Unhook() {
    if (characterScreen) {
        characterScreen->ChangeHeroView.Remove(this, &HeroViewArmorManager::Refresh);
        characterScreen->NewHeroUnlocked.Remove(this, &HeroViewArmorManager::UnlockAnimation);
    }
    if (characterDetailScreen) characterDetailScreen->HeroUpgraded.Remove(this, &HeroViewArmorManager::UnlockAnimation);
}

void HeroViewArmorManager::OnEnable() {
    GetReferencesAndReset();
}

void HeroViewArmorManager::OnDisable() {
    Unhook();
}

}  // namespace game
