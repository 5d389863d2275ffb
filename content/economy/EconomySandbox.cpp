/*
 * Sets up the economy's kept services and a small scene to try them in. BuildEconomyServices
 * creates one root that survives scene loads and hangs the managers, tables and screens under it;
 * the drops sandbox uses it as well. BuildSandbox adds the scene's own title, buttons and balance
 * bar, and a kept error dialog. Opening goes through the UI manager's screen references or the
 * shop's instance, so the services must be built before the scene's interface.
 */
#include "content/economy/EconomySandbox.h"

#include "analytics/AnalyticsManager.h"
#include "combat/enemies/EnemyConfig.h"
#include "content/economy/ChestScreens.h"
#include "content/economy/ShopScreen.h"
#include "content/foundation/Icons.h"
#include "content/kit/Kit.h"
#include "content/perks/PerkTemplates.h"
#include "content/widgets/Widgets.h"
#include "economy/chests/ChestConfig.h"
#include "economy/chests/screens/ChestScreenManager.h"
#include "economy/loot/LootManager.h"
#include "economy/shop/InGameShop.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"
#include "heroes/talents/TalentConfig.h"
#include "meta/challenges/ChallengeConfig.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "meta/missions/MissionConfig.h"
#include "platform/core/Format.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "playerdata/ProfileManager.h"
#include "shell/ErrorScreen.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"

namespace content {

using namespace platform;

namespace {

/// The sandbox's bar: the shown balances, and a button that opens and closes the shop.
class SandboxBar : public Component {
public:
    // Both texts must be set before the first update, which uses them unchecked.
    Ref<Text> gems, coins;
    void OnUpdate() override {
        // The balances are read afresh each frame, so a purchase or a reward shows up without any
        // notification.
        gems->SetValue(Format("{0}", game::ProfileManager::m_Gems()));
        coins->SetValue(Format("{0}", game::ProfileManager::m_Coins()));
    }
    /// What the screen manager does when a chest is bought: shows the reveal and opens a chest on it.
    void OpenChest() {
        auto screens = game::UIManager::Instance();
        if (!screens || !screens->NewChestScreen) return;
        // The reveal screen is built hidden and binds its buttons when first shown, so it is
        // activated before a chest is set up on it.
        screens->NewChestScreen->SetActive(true);
        if (auto reveal = game::ChestScreenManager::Instance()) reveal->Initialise(game::ChestTypes::ShopRareChest1);
    }
    // The shop itself is asked whether it is open, so the button stays right even when the shop
    // was closed in another way. Without a shop it does nothing.
    void ToggleShop() {
        auto shop = game::InGameShop::Instance();
        if (!shop) return;
        if (shop->IsOpen())
            shop->Close();
        else
            shop->Open();
    }
};

}  // namespace

// Returns the root that holds all services, so a caller can keep further objects by parenting them
// to it. Each call creates a complete new set, so it is meant to run once per start.
platform::Ref<platform::Object> BuildEconomyServices() {
    auto kept = Object::Create("Services");
    // Only the root is marked as kept; everything below survives a scene load because it is a
    // child of it.
    SceneManager::KeepOnLoad(kept);
    auto screens = Object::Create("UIManager", kept)->Add<game::UIManager>();
    Object::Create("UISoundManager", kept)->Add<game::UISoundManager>();
    AddIconConfig(kept);
    Object::Create("AnalyticsManager", kept)->Add<game::AnalyticsManager>();
    Object::Create("MiscellaneousConfig", kept)->Add<game::MiscellaneousConfig>();
    Object::Create("ChallengeConfig", kept)->Add<game::ChallengeConfig>();
    Object::Create("ChallengeManager", kept)->Add<game::ChallengeManager>();
    Object::Create("CharacterConfig", kept)->Add<game::CharacterConfig>();
    Object::Create("TalentConfig", kept)->Add<game::TalentConfig>();
    Object::Create("MaxItemLevelRewards", kept)->Add<game::MaxItemLevelRewards>();
    Object::Create("ItemConfig", kept)->Add<game::ItemConfig>();
    Object::Create("ChestConfig", kept)->Add<game::ChestConfig>();
    Object::Create("EnemyConfig", kept)->Add<game::EnemyConfig>();
    AddPerkSystem(kept);
    Object::Create("LevelRewardsConfig", kept)->Add<game::LevelRewardsConfig>();
    Object::Create("MissionConfig", kept)->Add<game::MissionConfig>();
    Object::Create("LootManager", kept)->Add<game::LootManager>();
    // The second argument orders the layers: the shop at 10, the sandbox's bar at 20, the chest
    // screens at 30 and the error dialog at 40, so a later one covers those before it.
    auto shopCanvas = kit::Screen("ShopCanvas", 10);
    // The returned node lies inside the canvas, so its parent is what has to move under the kept
    // root.
    shopCanvas->Parent()->SetParent(kept);
    // The canvas stays on even when its screens are hidden, and its backdrop would then cover the
    // scene beneath.
    shopCanvas->Parent()->Find("Backdrop")->SetActive(false);
    screens->ShopView = economy::BuildShopScreen(shopCanvas);
    auto chestCanvas = kit::Screen("ChestCanvas", 30);
    chestCanvas->Parent()->SetParent(kept);
    chestCanvas->Parent()->Find("Backdrop")->SetActive(false);
    // The canvas already hangs under the kept root, where the loot manager was created above, so
    // the builder finds that one and gives it the level drops.
    screens->NewChestScreen = economy::BuildChestRevealScreen(chestCanvas);
    screens->SpecialOfferScreen = economy::BuildSpecialOfferScreen(chestCanvas);
    screens->ChestScreen = economy::BuildInRunChestScreen(chestCanvas);
    screens->ItemVisualPrefab = &widgets::ItemVisualPrefab();
    // Comes last, so the tables, managers and screens above already exist when it is added.
    Object::Create("ProfileManager", kept)->Add<game::ProfileManager>();
    return kept;
}

namespace {

void BuildSandbox() {
    auto kept = BuildEconomyServices();
    auto screens = game::UIManager::Instance();

    auto base = kit::Screen("EconomySandbox");
    auto title = kit::Label(base, "Title", "Economy sandbox", kit::LabelStyle::Title);
    kit::Place(Ref<Object>(&title->Owner()), {0.5f, 0.5f}, {900, 140}, {0, 200});
    // The bar sits above the shop, like the game's own bars.
    auto safe = kit::Screen("SandboxBar", 20);
    safe->Parent()->Find("Backdrop")->SetActive(false);
    auto bar = kit::Row(safe, "TopBar", 20);
    // Stretched along the top edge. A width difference of -48 leaves 24 free on either side,
    // matching the 24 below the top.
    kit::RectOf(bar).SetAnchors({0, 1}, {1, 1});
    kit::RectOf(bar).SetPivot({0.5f, 1});
    kit::RectOf(bar).SetSizeDelta({-48, 110});
    kit::RectOf(bar).SetAnchoredPosition({0, -24});
    bar->Get<RowLayout>()->controlMainSize = false;
    bar->Get<RowLayout>()->controlCrossSize = false;
    // Created before the shop and chest buttons, whose actions are bound to it.
    auto sandbox = safe->Add<SandboxBar>();
    sandbox->gems = kit::CurrencyChip(bar, "Gems", "Gem", "0");
    sandbox->coins = kit::CurrencyChip(bar, "Coins", "Coin", "0");
    auto button = kit::PrimaryButton(safe, "ShopButton", "<sprite name=Shop> SHOP", {sandbox, &SandboxBar::ToggleShop});
    kit::RectOf(Ref<Object>(&button->Owner())).SetAnchors({0.5f, 0}, {0.5f, 0});
    kit::RectOf(Ref<Object>(&button->Owner())).SetPivot({0.5f, 0});
    kit::RectOf(Ref<Object>(&button->Owner())).SetSizeDelta({420, kit::Skin::kButtonHeight});
    kit::RectOf(Ref<Object>(&button->Owner())).SetAnchoredPosition({0, 30});
    auto chest =
        kit::SecondaryButton(base, "OpenChest", "<sprite name=Chest> OPEN A CHEST", {sandbox, &SandboxBar::OpenChest});
    kit::Place(Ref<Object>(&chest->Owner()), {0.5f, 0.5f}, {560, kit::Skin::kButtonHeight}, {0, -40});
    auto runChest = kit::SecondaryButton(base, "OpenRunChest", "<sprite name=Chest> A RUN'S CHEST", kit::Action([] {
                                             if (auto ui = game::UIManager::Instance())
                                                 ui->EnableChestScreen(game::ChestTypes::GreatChest);
                                         }));
    kit::Place(Ref<Object>(&runChest->Owner()), {0.5f, 0.5f}, {560, kit::Skin::kButtonHeight}, {0, -200});

    auto errorCanvas = kit::Screen("ErrorCanvas", 40);
    // Put under the kept root like the other canvases, so the dialog outlives this scene, as does
    // the UI manager that refers to it.
    errorCanvas->Parent()->SetParent(kept);
    errorCanvas->Parent()->Find("Backdrop")->SetActive(false);
    auto dialog = kit::Dialog(errorCanvas, "ErrorScreen", "!", {900, 640});
    auto error = dialog.root->Add<game::ErrorScreen>();
    error->ErrorText = kit::Label(dialog.body, "Text", "", kit::LabelStyle::Body);
    error->ErrorText->SetWrap(true);
    dialog.root->SetActive(false);
    screens->ErrorScreen = dialog.root;
}

}  // namespace

// Only stores the builder under the scene's name; the objects are made when that builder is run.
void RegisterEconomySandbox() {
    SceneManager::Register("EconomySandbox", [](Scene&) { BuildSandbox(); });
}

}  // namespace content
