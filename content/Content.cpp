/*
 * Gathers the content's terms, scenes, templates and store products behind a few calls for the
 * programs. RegisterAll has to run before a scene is loaded by name, as main and the menu
 * benchmark do. StartServices stands apart because it needs the platform services running.
 */
#include "content/Content.h"

#include "content/combat/CombatArena.h"
#include "content/demo/DemoScene.h"
#include "content/economy/EconomySandbox.h"
#include "content/economy/LevelDrops.h"
#include "content/economy/StoreListings.h"
#include "content/foundation/Console.h"
#include "content/harness/HarnessScenes.h"
#include "content/heroes/HeroContent.h"
#include "content/kit/ControlsGallery.h"
#include "content/kit/Gallery.h"
#include "content/menu/MenuScene.h"
#include "content/meta/MetaScreens.h"
#include "content/runscreens/RunScreens.h"
#include "content/screens/ServiceSandbox.h"
#include "content/screens/ServiceSheets.h"
#include "content/stage/StageScenes.h"
#include "content/widgets/Widgets.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Scene.h"

namespace content {

std::string DataFolder() {
    // The path is compiled in through a macro, so no option changes it.
    return BRINDLECOVE_CONTENT_DATA;
}

void RegisterAll() {
    // The terms come first, so that text looked up by the registrations below or by their scenes
    // is already there.
    platform::Localisation::LoadFile(DataFolder() + "/terms/en.json", "en");
    kit::RegisterGallery();
    kit::RegisterControlsGallery();
    RegisterCombat();
    RegisterServiceSandbox();
    RegisterStages();
    RegisterConsole();
    RegisterDemoScene();
    heroes::RegisterTryOutLevel();
    RegisterMetaMenu();
    menu::RegisterMenuScenes();
    widgets::RegisterWidgets();
    RegisterEconomySandbox();
    economy::RegisterLevelDropsSandbox();
    RegisterHarnessScenes();
    runscreens::RegisterRunScreens();
    economy::ListStoreProducts();
}

void StartServices() {
    StartServiceScreens();
}

std::string FirstScene() {
    // Must stay a registered name: main looks it up like one given with --scene and stops with
    // exit code 2 if it does not exist.
    return "UIBuildScene";
}

}  // namespace content
