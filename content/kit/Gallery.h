#pragma once
// The kit's gallery: a screen that shows every widget in the skin, and the first scene when no game scenes exist.
// Its builders also make the pictures the kit is judged by.

#include "content/kit/Kit.h"

namespace content::kit {

/// Registers the "KitGallery" and "KitArena" scenes.
void RegisterGallery();

/// Builds the gallery under a new screen (the scene's content).
void BuildGallery();

/// The reward dialog, the tab bar and the item grid on their own screens, for pictures.
DialogParts BuildRewardDialog(Ref<Object> parent);
TabBarParts BuildMainTabs(Ref<Object> parent);
ScrollParts BuildInventory(Ref<Object> parent, int items);
/// A small lit arena with a hero, foes and a fighting HUD over it (the "KitArena" scene).
void BuildArena();

/// A settings dialog with switches and sliders, and a quest list of rows.
DialogParts BuildSettingsDialog(Ref<Object> parent);
ScrollParts BuildQuestList(Ref<Object> parent);

/// The top bar with currencies.
Ref<Object> BuildTopBar(Ref<Object> parent);

}  // namespace content::kit
