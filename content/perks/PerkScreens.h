#pragma once
// The perk screens of a run, built from the kit: the level-up offer, the first-perk offer, the perk trader, the
// devil trader, the replace screen, the perk detail view, and the in-run perk bar. All but the bar start hidden
// and are opened through the screen manager.

#include <functional>

#include "platform/scene/Object.h"

namespace game {
class PerkItemInGame;
class UIManager;
}  // namespace game

namespace content {

/// Builds the perk screens under `parent` (a canvas area) and hands them to the screen manager.
void BuildPerkScreens(platform::Ref<platform::Object> parent, game::UIManager& ui);
/// The same on a canvas of its own over a fight, for the scenes that run without the menu's screens.
void BuildPerkOffers(platform::Ref<platform::Object> parent, game::UIManager& ui);
/// Builds the perk bar of the in-run HUD under `parent` (the canvas's safe area), with the news of a perk taken and
/// its icon that flies into the bar; returns the bar, which carries its manager, for the hero's references.
platform::Ref<platform::Object> BuildPerkBar(platform::Ref<platform::Object> parent);
/// The bar's row of slots alone, centred in `parent`; a tap on a slot hands that slot to `onTap` (the pause menu's
/// bar opens the perk's details).
platform::Ref<platform::Object> BuildPerkRow(platform::Ref<platform::Object> parent,
                                             std::function<void(platform::Ref<game::PerkItemInGame>)> onTap = {});

}  // namespace content
