#pragma once
// The menu scene "UIBuildScene": the one interface root that survives scene loads, with the screen manager, the
// profile and every table owner on it, the loading screen (shown at start), the main menu with its landing view,
// both bars, the pop-ups, and a slot for every screen of the menus. "Tutorial New" is the first-run scene.
//
// Each screen is built by one function `Ref<Object> BuildXScreen(Ref<Object> parent)`, listed together in
// MenuScreens.cpp; a screen's owner swaps its placeholder for the real builder there, with one line.

#include <string>

#include "content/kit/Kit.h"
#include "platform/scene/Object.h"

namespace content::menu {

using platform::Object;
using platform::Ref;

/// Registers "UIBuildScene" and "Tutorial New".
void RegisterMenuScenes();
/// Builds the menu scene's objects into the scene being built.
void BuildMenuScene();

// The screens others bring (MenuScreens.cpp). Each returns its hidden root object, built under `parent`.
Ref<Object> BuildEquipmentScreen(Ref<Object> parent);
Ref<Object> BuildCharacterScreen(Ref<Object> parent);
Ref<Object> BuildTalentScreen(Ref<Object> parent);
Ref<Object> BuildShopScreen(Ref<Object> parent);
Ref<Object> BuildEventsScreen(Ref<Object> parent);
Ref<Object> BuildStoryLevelSelectScreen(Ref<Object> parent);
Ref<Object> BuildDailyLevelSelectScreen(Ref<Object> parent);
Ref<Object> BuildMissionsScreen(Ref<Object> parent);
Ref<Object> BuildLiveOpsScreen(Ref<Object> parent);
Ref<Object> BuildChallengesScreen(Ref<Object> parent);
Ref<Object> BuildLoginRewardsScreen(Ref<Object> parent);
Ref<Object> BuildProfileScreen(Ref<Object> parent);
Ref<Object> BuildLevelUpScreen(Ref<Object> parent);
Ref<Object> BuildSettingsScreen(Ref<Object> parent);
Ref<Object> BuildChestScreen(Ref<Object> parent);
Ref<Object> BuildCurrencyScreen(Ref<Object> parent);
Ref<Object> BuildSpecialOfferScreen(Ref<Object> parent);
Ref<Object> BuildSavedProgressScreen(Ref<Object> parent);

}  // namespace content::menu
