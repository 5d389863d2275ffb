/*
 * Builds small stand-alone scenes that drive one service or one piece of content by hand.
 * RegisterHarnessScenes files a builder under a scene name, and the scene manager runs that
 * builder when the scene is wanted. Most builders start from a sheet with a title, a button column
 * and a stats line, add a game test component to its screen, and hand that component the controls
 * it works with. EnemySpawn and Arc set up a camera over a ground instead and fill in the fields
 * of components in the world. The builders share no state: what they make is held by the scene's
 * objects.
 */
#include "content/harness/HarnessScenes.h"

#include <array>
#include <memory>

#include "combat/enemies/EnemyConfig.h"
#include "combat/enemies/EnemyObjectPool.h"
#include "combat/motion/ArcProjectile.h"
#include "content/combat/Fighters.h"
#include "content/economy/ShopScreen.h"
#include "content/kit/Kit.h"
#include "economy/adverts/AdManager.h"
#include "economy/energy/EnergySystem.h"
#include "economy/shop/InGameShop.h"
#include "foundation/harness/ContentHarness.h"
#include "foundation/harness/NotificationsHarness.h"
#include "foundation/harness/ServiceHarness.h"
#include "levelruns/assets/EnemyAddressableSO.h"
#include "platform/json/Enum.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Text.h"

namespace content {

using platform::Object;
using platform::Ref;

namespace {

// The match in IsHarnessScene is against this list alone, which is kept by hand beside the
// registrations below. Raise the array size when adding a name: too many names do not compile,
// while too few would leave null pointers that cannot be compared with a std::string.
constexpr std::array<const char*, 8> kHarnesses = {"NotificationsHarness", "EnemySpawnHarness", "TileSpawnHarness",
                                                   "ArcHarness",           "PlayerDataHarness", "EnergyHarness",
                                                   "ShopHarness",          "AdvertHarness"};

/// A harness screen: its title, a column of buttons and a stats line.
struct Sheet {
    Ref<Object> screen;
    // Button adds here, and Energy and Shop put their own kit buttons in the same column.
    Ref<Object> buttons;
    // Starts empty. PlayerData writes its key list into it, Energy and Shop pass it to their test
    // component, and the other sheets leave it blank.
    Ref<platform::Text> stats;
};

Sheet MakeSheet(const char* name, const char* title) {
    Sheet sheet;
    sheet.screen = kit::Screen(name);
    // The kit hands back the Text component but places objects, hence the step through Owner().
    kit::Place(Ref<Object>(&kit::Label(sheet.screen, "Title", title, kit::LabelStyle::Title)->Owner()), {0.5f, 1},
               {1000, 120}, {0, -120});
    sheet.buttons = kit::Column(sheet.screen, "Buttons", 28);
    kit::Place(sheet.buttons, {0.5f, 0.5f}, {820, 1200}, {0, -40});
    sheet.stats = kit::Label(sheet.screen, "Stats", "", kit::LabelStyle::OnDark);
    kit::Place(Ref<Object>(&sheet.stats->Owner()), {0.5f, 0}, {960, 300}, {0, 220});
    return sheet;
}

// The target and the member function together form the click action, so the test component must be
// added before its buttons are made. At 120 high with gaps of 28, the eight buttons of
// Notifications need 8 * 120 + 7 * 28 = 1156 of the column's 1200; a ninth would not fit.
template <class C>
void Button(const Sheet& sheet, const char* name, const char* text, Ref<C> target, void (C::*operation)()) {
    kit::Size(Ref<Object>(&kit::SecondaryButton(sheet.buttons, name, text, {target, operation})->Owner()), 760, 120);
}

/// A camera over the ground, for the harnesses that make world objects.
void WorldView(glm::vec3 eye, glm::vec3 target) {
    auto camera = Object::Create("Camera");
    // The position comes before LookAt, because the viewing direction depends on where the camera
    // stands.
    camera->SetPosition(eye);
    camera->LookAt(target);
    camera->Add<platform::Camera>()->clearColor = platform::Hex(0x9CC7E8);
    auto ground = Object::Create("Ground");
    auto r = ground->Add<platform::MeshRenderer>();
    r->mesh = platform::Mesh::Plane(200);
    r->tint = platform::Hex(0x6FA84E);
}

void Notifications() {
    auto sheet = MakeSheet("NotificationsHarness", "Notifications");
    auto harness = sheet.screen->Add<game::PushNotificationsTest>();
    using T = game::PushNotificationsTest;
    Button<T>(sheet, "Simple", "SEND SIMPLE", harness, &T::SendSimpleNotificaiton);
    Button<T>(sheet, "UpdateSimple", "UPDATE SIMPLE", harness, &T::UpdateSimpleNotifications);
    Button<T>(sheet, "Schedule", "SCHEDULE THREE", harness, &T::ScheduleNotification);
    Button<T>(sheet, "Update", "UPDATE THREE", harness, &T::UpdateNotification);
    Button<T>(sheet, "CancelAndSend", "CANCEL AND SEND", harness, &T::Classic_CancelSendNotifications);
    Button<T>(sheet, "RemoveShown", "REMOVE SHOWN", harness, &T::RemoveDisplayNotifications);
    Button<T>(sheet, "CancelAll", "CANCEL ALL", harness, &T::CancelAllNotifications);
    Button<T>(sheet, "Intent", "OPENED FROM", harness, &T::GetIntent);
}

// The config and the enemy templates are set up before the spawner is added, and the spawner's
// parent and asset list are filled straight afterwards.
void EnemySpawn() {
    WorldView({14, 22, -26}, {14, 0, 0});
    auto holder = Object::Create("Harness");
    holder->Add<game::EnemyConfig>();
    RegisterEnemyTemplates();
    auto spawner = holder->Add<game::EnemySpawnerTest>();
    spawner->spawnParent = Object::Create("Enemies");
    // Relies on the enemy types being numbered from 0 without gaps and on none coming last: every
    // value below none gets an asset, and none itself gets nothing. A type added after none would
    // be left out.
    for (int i = 0; i < static_cast<int>(game::EnemyTypes::none); ++i) {
        auto asset = std::make_shared<game::EnemyAddressableSO>();
        asset->EnemyType = static_cast<game::EnemyTypes>(i);
        asset->name = std::string(platform::json::EnumName(asset->EnemyType));
        // The key comes from the pool's own path function and not from a typed string, so it
        // follows if the path scheme changes.
        asset->geometryAddressable.key = game::EnemyObjectPool::TemplatePath(asset->EnemyType);
        spawner->enemyAssetArray.push_back(asset);
    }
    // One reference that names nothing shows the failure line and leaves a gap in the row.
    auto missing = std::make_shared<game::EnemyAddressableSO>();
    // The type is a real one; it is the key below that matches nothing.
    missing->EnemyType = game::EnemyTypes::Bear;
    missing->geometryAddressable.key = "Enemies/Nowhere";
    // Goes in as the second entry, so the first enemy keeps index 0 and the rest move up by one.
    // begin() + 1 needs a list that is not empty, which the loop above provides.
    spawner->enemyAssetArray.insert(spawner->enemyAssetArray.begin() + 1, missing);
}

// The launcher stands at z = 0 and the target at z = 12. The camera looks along x at z = 6,
// halfway between them, so the flight is seen from the side.
void Arc() {
    WorldView({-24, 8, 6}, {0, 2, 6});
    auto launcher = Object::Create("Launcher");
    launcher->SetPosition({0, 1, 0});
    auto arc = launcher->Add<game::ArcProjectile>();
    arc->_TrajectoryType = game::ArcProjectile::TrajectoryType::Target;
    arc->_InitialAngle = 45;
    arc->_MaxPoints = 40;
    auto line = launcher->Add<platform::LineRenderer>();
    line->width = 0.15f;
    // The arc gets its line through this field, so the renderer has to be added first.
    arc->_LineTracer = line;
    auto target = Object::Create("Target");
    target->SetPosition({0, 0, 12});
    auto mark = target->Add<platform::MeshRenderer>();
    mark->mesh = platform::Mesh::Cylinder(0.8f, 0.1f, 16);
    mark->tint = platform::Hex(0xE8442E);
    // The target's component is given the launcher's arc, which ties the two objects together.
    target->Add<game::TestTarget>()->arc = arc;
}

void PlayerData() {
    auto sheet = MakeSheet("PlayerDataHarness", "Player data");
    // Plain lettering, not read from PlayFabTest, so a change to that component's keys has to be
    // repeated here. This sheet has no buttons.
    sheet.stats->SetValue(
        "1 goblin challenge   2 damage challenge   3 complete event one\n4 add an item   5 left handed, coins "
        "and name   6 reset the profile");
    sheet.screen->Add<game::PlayFabTest>();
}

/// The account energy's pop-up: the balances, a gem price, an advert button and a close button.
void EnergyPopup(Ref<Object> parent, game::EnergySystem& energy) {
    auto dialog = kit::Dialog(parent, "EnergyPopup", "ENERGY", {860, 760});
    energy.buyEnergyPopup = dialog.root;
    energy.EnergyAmount = kit::Label(dialog.body, "EnergyAmount", "", kit::LabelStyle::Heading);
    energy.CostText = kit::Label(dialog.body, "CostText", "", kit::LabelStyle::Body);
    energy.remainingAdsText = kit::Label(dialog.body, "RemainingAds", "", kit::LabelStyle::Caption);
    // The click actions need a Ref as their target, while the function is given a plain reference.
    auto self = Ref<game::EnergySystem>(&energy);
    energy.buyForGemsButton =
        kit::PrimaryButton(dialog.footer, "BuyForGems", "BUY", {self, &game::EnergySystem::BuyEnergyForGems});
    energy.watchAdButton =
        kit::SecondaryButton(dialog.footer, "WatchAd", "WATCH AD", {self, &game::EnergySystem::WatchAdForEnergy});
    // The pop-up starts hidden; the energy system holds its root in buyEnergyPopup.
    dialog.root->SetActive(false);
}

// The energy system and the advert manager sit on an object of their own, while the test component
// sits on the sheet's screen.
void Energy() {
    auto sheet = MakeSheet("EnergyHarness", "Account energy");
    auto services = Object::Create("Services");
    auto energy = services->Add<game::EnergySystem>();
    services->Add<game::AdManager>();
    auto harness = sheet.screen->Add<game::EnergySystemTest>();
    harness->stats = sheet.stats;
    // Made without an action, unlike the buttons of the pop-up: the test component receives the
    // button itself.
    harness->playButton = kit::PrimaryButton(sheet.buttons, "Play", "PLAY");
    harness->openEnergyPopupButton = kit::SecondaryButton(sheet.buttons, "OpenEnergy", "ENERGY");
    EnergyPopup(sheet.screen, *energy);
}

void Shop() {
    auto sheet = MakeSheet("ShopHarness", "Shop");
    auto services = Object::Create("Services");
    // The shop with its screen, its catalogue owner and the advert manager.
    auto shop = BuildShopScreen(services)->Get<game::InGameShop>();
    auto harness = sheet.screen->Add<game::IAPTest>();
    harness->inGameShop = shop;
    harness->stats = sheet.stats;
    harness->openButton = kit::PrimaryButton(sheet.buttons, "Open", "OPEN SHOP");
    harness->closeButton = kit::SecondaryButton(sheet.buttons, "Close", "CLOSE SHOP");
    harness->setLevelTo12 = kit::SecondaryButton(sheet.buttons, "Level12", "LEVEL 12");
}

// The advert manager is created before the test component, and the reward pop-up is handed over
// already hidden.
void Advert() {
    auto sheet = MakeSheet("AdvertHarness", "Rewarded advert");
    Object::Create("Services")->Add<game::AdManager>();
    auto harness = sheet.screen->Add<game::AdManagerTest>();
    using T = game::AdManagerTest;
    Button<T>(sheet, "Watch", "WATCH AN ADVERT", harness, &T::Test_RewardedAd);
    auto popup = kit::Dialog(sheet.screen, "RewardGot", "REWARD GOT", {760, 520});
    kit::Label(popup.body, "Thanks", "The advert paid out.", kit::LabelStyle::Body);
    popup.root->SetActive(false);
    harness->rewardGotPopup = popup.root;
}

}  // namespace

// Has to run before a harness scene is opened by name. The lambdas capture nothing and ignore the
// Scene they are given.
void RegisterHarnessScenes() {
    using platform::Scene;
    namespace SceneManager = platform::SceneManager;
    SceneManager::Register("NotificationsHarness", [](Scene&) { Notifications(); });
    SceneManager::Register("EnemySpawnHarness", [](Scene&) { EnemySpawn(); });
    SceneManager::Register("ArcHarness", [](Scene&) { Arc(); });
    SceneManager::Register("PlayerDataHarness", [](Scene&) { PlayerData(); });
    SceneManager::Register("EnergyHarness", [](Scene&) { Energy(); });
    SceneManager::Register("ShopHarness", [](Scene&) { Shop(); });
    SceneManager::Register("AdvertHarness", [](Scene&) { Advert(); });
    // TODO(#14): "TileSpawnHarness" once the stage content groups are in.
}

// Compares whole names, letter case included: "ArcHarness" matches at the fourth entry, while
// "arcHarness" runs through the list and gives false.
bool IsHarnessScene(const std::string& scene) {
    for (const char* name : kHarnesses)
        if (scene == name) return true;
    return false;
}

}  // namespace content
