#pragma once
// The fight's on-screen pieces, shared by every scene where the hero fights: the floating damage numbers, the combo
// counter, and the controls (the stick, bottom left; attack, dash, the playstyle's secondary attack and the
// ability, bottom right). The ability button fills as the charge builds and fires the hero's ability.

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace content {

class HeroInput;

/// Damage numbers over the whole of `parent`; put it under everything else of the overlay.
void BuildDamageNumbers(platform::Ref<platform::Object> parent);
/// The combo counter and its milestone words, on the right.
void BuildComboCounter(platform::Ref<platform::Object> parent);
/// The stick, bottom left, steering `input`.
void BuildTouchStick(platform::Ref<platform::Object> parent, platform::Ref<HeroInput> input);
/// The stick and the buttons; they steer `input`. The ability button reads the hero once the profile is in.
void BuildFightControls(platform::Ref<platform::Object> parent, platform::Ref<HeroInput> input);

}  // namespace content
