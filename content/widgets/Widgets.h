#pragma once
// The stand-in content of the shell's widgets: the item cell, the stat row and the currency particle templates,
// the interface sounds and volumes, the currency fly-in, the tooltip, and the settings, currency, reward claim,
// level-up and profile screens. Each builder makes its screen under `parent`, named after the screen manager's
// field, and hands back that object; the menu scene wires it.

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"

namespace game {
class CurrencyAnimationManager;
class TooltipScreen;
}  // namespace game

namespace content::widgets {

using platform::Object;
using platform::Ref;

/// Registers the templates below under "Widgets/..." (and the kit's assets); safe to repeat.
void RegisterWidgets();

/// The reward and item cell: an EquipmentIcon with its frame, picture, texts, border and badges.
const platform::Template& ItemVisualPrefab();
/// The same cell, smaller and without any number.
const platform::Template& ItemVisualPrefabTinyNoNumbers();
/// One row of a stat list: a StatField.
const platform::Template& StatFieldTemplate();
/// One particle of the currency fly-in.
const platform::Template& CurrencyParticle();

/// The interface sounds (a UISoundManager with its sources and sound table) and the VolumeManager.
Ref<Object> BuildInterfaceSounds(Ref<Object> parent);
/// The currency fly-in over the whole of `parent` (build it last, so that it draws on top), flying to the three
/// counters of the top bar.
Ref<game::CurrencyAnimationManager> BuildCurrencyFlyIn(Ref<Object> parent, Ref<platform::RectTransform> gold,
                                                       Ref<platform::RectTransform> gem,
                                                       Ref<platform::RectTransform> energy);
/// The item tooltip, hidden; `parent` should cover the canvas.
Ref<game::TooltipScreen> BuildTooltip(Ref<Object> parent);

Ref<Object> BuildSettingsScreen(Ref<Object> parent);
Ref<Object> BuildCurrencyScreen(Ref<Object> parent);
/// An always-active holder of the reward claim screen; its view shows while a reward is revealed.
Ref<Object> BuildRewardClaimScreen(Ref<Object> parent);
Ref<Object> BuildLevelUpScreen(Ref<Object> parent);
Ref<Object> BuildProfileScreen(Ref<Object> parent);

}  // namespace content::widgets
