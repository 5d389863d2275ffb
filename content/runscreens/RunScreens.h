#pragma once
// The screens around a run, each built by one function that returns its hidden root object: the story level
// select (main view, swipeable island pages), the hero energy pop-up, the in-run bars, the pause menu, the revive
// offer and the end-of-level screen. The menu scene builds the first two; the in-run ones sit beside them on the
// surviving root, where the screen manager holds them.

#include "content/kit/Kit.h"
#include "platform/scene/Object.h"

namespace game {
class PlayerReferences;
}

namespace content::runscreens {

using platform::Object;
using platform::Ref;

/// The story page of the menu (`NewLevelSelect`), hidden.
Ref<Object> BuildStoryLevelSelectScreen(Ref<Object> parent);
/// The hero energy refill pop-up (`FatiguePopUpUI`) with the energy service on the same surviving root, hidden.
Ref<Object> BuildEnergyPopUpScreen(Ref<Object> parent);
/// The in-run bars on a hero rig (`PlayerReferences`): health, run XP, arena, coins, the perk bar, the pause button.
Ref<Object> BuildRunHud(Ref<Object> parent);
/// The same bars under `parent`, wired into the references of a rig that already exists.
void BuildRunHud(Ref<Object> parent, game::PlayerReferences& references);
/// The pause menu (`PauseMenu`), hidden.
Ref<Object> BuildPauseMenuScreen(Ref<Object> parent);
/// The revive offer (`ReviveScreen`), hidden.
Ref<Object> BuildReviveScreen(Ref<Object> parent);
/// The end-of-level screen (`EndOfLevelScreen`), hidden.
Ref<Object> BuildEndOfLevelScreen(Ref<Object> parent);

/// Registers "RunScreens": the in-run screens over a plain backdrop, for a look at them without a level.
void RegisterRunScreens();

}  // namespace content::runscreens
