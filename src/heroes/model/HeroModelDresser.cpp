/*
 * Ties a hero model to the events of the two hero screens. GetReferencesAndReset keeps the screens
 * it finds, subscribes to them and shows the equipped hero through ShowHero, which the derived
 * class supplies. Unhook works through the same stored references, so it does nothing before a
 * screen has been found.
 */
#include "heroes/model/HeroModelDresser.h"

#include "heroes/characters/PlayerCharacter.h"
#include "heroes/screens/CharacterDetailsScreen.h"
#include "heroes/screens/CharacterScreen.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

void HeroModelDresser::UnlockAnimation() {
    if (!PlayerAnimator) return;
    PlayerAnimator->ResetTrigger("Armour Equip");
    PlayerAnimator->SetTrigger("Sword Equip");
}

void HeroModelDresser::GetReferencesAndReset() {
    auto ui = UIManager::Instance();
    if (ui && !characterScreen && ui->CharacterScreen) characterScreen = ui->CharacterScreen->Get<CharacterScreen>();
    if (ui && !characterDetailScreen && ui->CharacterDetailScreen)
        characterDetailScreen = ui->CharacterDetailScreen->Get<CharacterDetailsScreen>();
    // Drops the handlers of an earlier call first, so that calling this again does not subscribe
    // them twice.
    Unhook();
    if (characterScreen) {
        characterScreen->ChangeHeroView.Add(this, &HeroModelDresser::ShowHero);
        characterScreen->NewHeroUnlocked.Add(this, &HeroModelDresser::UnlockAnimation);
    }
    if (characterDetailScreen) characterDetailScreen->HeroUpgraded.Add(this, &HeroModelDresser::UnlockAnimation);
    // Without player persistence the hooks stay in place and the model keeps what it shows.
    if (!ProfileManager::PlayerPersistence) return;
    if (auto hero = ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter())
        ShowHero(hero->CharacterType);
}

void HeroModelDresser::Unhook() {
    if (characterScreen) {
        characterScreen->ChangeHeroView.Remove(this, &HeroModelDresser::ShowHero);
        characterScreen->NewHeroUnlocked.Remove(this, &HeroModelDresser::UnlockAnimation);
    }
    if (characterDetailScreen) characterDetailScreen->HeroUpgraded.Remove(this, &HeroModelDresser::UnlockAnimation);
}

}  // namespace game
