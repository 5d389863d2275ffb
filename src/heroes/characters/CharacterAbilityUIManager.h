#pragma once
// The in-run ability button: shows the equipped hero's ability (or its lock), fills with charge as hits land, and
// fires the ability through the "Power Trigger" broadcast when charged. The ability is read once, when the button is
// made, so the button is built anew for each run.

#include "heroes/characters/AbilityTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
}

namespace game {

class CharacterAbilityUIManager : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Image> CharacterAbilityImage;
    platform::Ref<platform::Image> CharacterAbilityImageActive;
    platform::Ref<platform::Image> CooldownSlider;
    platform::Ref<platform::Object> AbilityAvailableImage;
    platform::Ref<platform::Object> LockedImage;

    AbilityTypes currentAbility = AbilityTypes::Locked;

    void OnCreate() override;
    void OnDestroy() override;

    /// The charge display.
    void UpdateCooldown();
    /// Fires the ability when charged and the tile being played is not a chest, devil or trader tile; with no tile
    /// being played nothing happens and the charge is kept.
    void FireAbilty();
};

}  // namespace game
