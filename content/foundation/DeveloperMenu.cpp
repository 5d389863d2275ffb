#include "content/foundation/DeveloperMenu.h"

#include "content/foundation/Development.h"
#include "content/kit/Kit.h"
#include "foundation/console/ScreenConsole.h"
#include "foundation/development/DebugTestEnvironmentManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayoutElement.h"
#include "shell/TopBarUI.h"

namespace content {

using platform::Object;
using platform::Ref;

void BuildDeveloperMenu(Ref<Object> menuPage, Ref<Object> parent, Ref<game::TopBarUI> bar) {
    if (!IsDevelopmentBuild()) return;
    auto manager = parent->Add<game::DebugTestEnvironmentManager>();
    // On the main menu's page, under everything else of it: every page, screen and pop-up that opens over the menu
    // draws over the opener and takes the taps where it stands, and it goes with the menu when a run starts.
    auto opener = kit::IconButton(menuPage, "DeveloperMenuButton", "Cog");
    opener->Owner().SetAsFirstSibling();
    // At the left edge below the menu's left column of buttons, clear of them.
    kit::Place(Ref<Object>(&opener->Owner()), {0, 1}, {100, 100}, {12, -850});

    auto dialog = kit::Dialog(parent, "DeveloperMenu", "DEVELOPER", {980, 1500});
    dialog.root->Add<game::DebugMenuScript>();
    dialog.close->onClick.Clear();
    dialog.close->onClick.Add([manager] { manager->CloseDebugMenu(); }, manager.Get());
    kit::WithoutFooter(dialog);
    auto list = kit::ScrollList(dialog.body, "Buttons");
    kit::Size(list.root, 900, 1260);
    list.root->Get<platform::LayoutElement>()->flexibleHeight = 1;
    // The menu opens at its first row each time, so that a tap lands on the row it was aimed at.
    opener->onClick.Add(
        [manager, scroll = list.scroll] {
            if (scroll) scroll->SetVerticalNormalizedPosition(1);
            manager->OpenDebugMenu();
        },
        manager.Get());
    using T = game::TopBarUI;
    const struct {
        const char* name;
        const char* text;
        void (T::*operation)();
    } buttons[] = {
        {"Add500Coins", "+100000 COINS", &T::Add500Coins},
        {"Remove10Coins", "-10 COINS", &T::Remove10Coins},
        {"Add15Gems", "+15 GEMS", &T::Add15Gems},
        {"Remove15Gems", "-15 GEMS", &T::Remove15Gems},
        {"AddSword", "ADD WEAPON 8", &T::AddSword},
        {"AddAxe", "ADD AXE", &T::AddAxe},
        {"AddShield", "ADD SHIELD", &T::AddShield},
        {"RemoveSword", "REMOVE SWORD", &T::RemoveSword},
        {"AllCharacterUnlocks", "UNLOCK ALL HEROES", &T::AllCharacterUnlocks},
        {"AddOneOfEveryItem", "ONE OF EVERY ITEM", &T::AddOneOfEveryItem},
        {"AddOneOfEveryTier", "A MACE OF EVERY TIER", &T::AddOneOfEveryTier},
        {"AddOneOfEveryConsumable", "ONE OF EVERY POTION", &T::AddOneOfEveryConsumable},
        {"AddArmor", "ADD ARMOUR", &T::AddArmor},
        {"ResetInventory", "RESET INVENTORY", &T::ResetInventory},
        {"AddUpgradeArmor", "UPGRADE MATERIALS", &T::AddUpgradeArmor},
        {"AddUpgradeWeapon", "+1 WEAPON UPGRADE", &T::AddUpgradeWeapon},
        {"AddUpgradeCharacter", "+1 HERO UPGRADE", &T::AddUpgradeCharacter},
        {"DebugKillGoblinAndSpider", "KILL GOBLIN AND SPIDER", &T::DebugKillGoblinAndSpider},
        {"CompleteLevel", "COMPLETE STAGES 1-7", &T::CompleteLevel},
        {"Sendanalytics", "SEND ANALYTICS", &T::Sendanalytics},
        {"TurnOffAuto", "AUTO-ATTACK OFF", &T::TurnOffAuto},
    };
    // The on-screen console of a development build opens from here, so that it covers nothing until asked for, and
    // only for the scene in which it was asked: the console goes with its scene, and the next scene's log lines
    // (a run's start among them) do not build it again over the fight.
    static bool closesWithScene = false;
    if (!closesWithScene) {
        closesWithScene = true;
        platform::SceneManager::SceneLoaded().Add(
            [](const std::string&) { game::ScreenConsole::UpdateSettings(game::ScreenConsoleSettings{}); });
    }
    kit::Size(Ref<Object>(&kit::PrimaryButton(list.content, "ShowConsole", "SHOW THE CONSOLE", kit::Action([manager] {
                                                  game::ScreenConsoleSettings on;
                                                  on.EnableScreenLogging = true;
                                                  game::ScreenConsole::UpdateSettings(on);
                                                  game::ScreenConsole::InitConsole();
                                                  game::ScreenConsole::Log("The console is open.");
                                                  manager->CloseDebugMenu();
                                              }))
                               ->Owner()),
              860, 120);
    for (const auto& b : buttons)
        kit::Size(Ref<Object>(&kit::SecondaryButton(list.content, b.name, b.text, {bar, b.operation})->Owner()), 860,
                  120);
    dialog.root->SetActive(false);
    bar->DebugMenu = dialog.root;
    manager->DebugMenu = dialog.root;
    manager->EnableDebugMenuButton = Ref<Object>(&opener->Owner());
}

}  // namespace content
