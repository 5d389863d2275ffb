#pragma once
// What every dresser of a hero model shares: the model's animator and the two hero screens it follows. Hooked up,
// the model shows the hero chosen on the hero screen (each dresser in its own way) and plays the unlock animation
// when a hero is unlocked or upgraded; hooking up shows the equipped hero at once.

#include "heroes/CharacterTypes.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace game {

class CharacterScreen;
class CharacterDetailsScreen;

class HeroModelDresser : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Animator> PlayerAnimator;

    platform::Ref<CharacterScreen> characterScreen;
    platform::Ref<CharacterDetailsScreen> characterDetailScreen;

    /// Resets "Armour Equip" and fires "Sword Equip".
    void UnlockAnimation();
    /// Finds the hero screens when they are not yet known, hooks the model to them and shows the equipped hero.
    void GetReferencesAndReset();

protected:
    /// Shows a hero: the one chosen on the hero screen, or the equipped one.
    virtual void ShowHero(CharacterTypes type) = 0;
    /// Lets go of the hero screens' events.
    void Unhook();
};

}  // namespace game
