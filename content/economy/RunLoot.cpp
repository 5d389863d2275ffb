#include "content/economy/RunLoot.h"

#include "content/kit/Kit.h"
#include "content/widgets/Widgets.h"
#include "economy/loot/InGameUILootManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/Text.h"
#include "shell/widgets/EquipmentIcon.h"
#include "shell/widgets/NumberCounter.h"

namespace content::economy {

using namespace platform;

namespace {

/// The bool "Open" shows the animated object's "Look" with a little pop; closed, the look is hidden, or, for a
/// counter that always stays up, drawn at its resting size.
ControllerPtr OpenController(bool hides) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Open", AnimatorParameterType::Bool);
    auto closed = std::make_shared<AnimationClip>("Closed");
    closed->AddTrack("Look", AnimatedProperty::Active, Curve({{0, hides ? 0.0f : 1.0f}}));
    closed->AddTrack("Look", AnimatedProperty::ScaleX, Curve({{0, 1}}));
    closed->AddTrack("Look", AnimatedProperty::ScaleY, Curve({{0, 1}}));
    auto open = std::make_shared<AnimationClip>("Opened");
    open->AddTrack("Look", AnimatedProperty::Active, Curve({{0, 1}}));
    Curve pop({{0, hides ? 0.4f : 1.0f}, {0.15f, 1.15f}, {0.3f, 1.0f}});
    open->AddTrack("Look", AnimatedProperty::ScaleX, pop);
    open->AddTrack("Look", AnimatedProperty::ScaleY, pop);
    c->AddState("Closed", closed);
    c->AddState("Opened", open);
    c->AddTransition("Closed", "Opened").WhenBool("Open", true);
    c->AddTransition("Opened", "Closed").WhenBool("Open", false);
    return c;
}

const ControllerPtr& HidingController() {
    static const ControllerPtr c = OpenController(true);
    return c;
}

const ControllerPtr& StayingController() {
    static const ControllerPtr c = OpenController(false);
    return c;
}

/// The emoji of each material counter, by InGameUILootManager::kMaterials.
constexpr const char* kMaterialLooks[7][2] = {
    {"ArmorUpgrade", "🔩"},           {"CharacterUpgradeMaterial", "🌟"}, {"WeaponUpgrade", "⚙"},
    {"LegsUpgradeMaterial", "🧵"}, {"GlovesUpgradeMaterial", "🧶"}, {"SecondaryWeaponUpgradeMaterial", "🪵"},
    {"JewelryUpgradeMaterial", "💠"}};

game::InGameUILootManager::Counter Chip(Ref<Object> row, const std::string& name, const Sprite& sprite, float width,
                                        bool hides) {
    auto holder = kit::Node(row, name);
    kit::Size(holder, width, 70);
    auto look = kit::Panel(holder, "Look", kit::PanelStyle::Shade);
    kit::Fill(Ref<Object>(&look->Owner()));
    auto icon = kit::Icon(Ref<Object>(&look->Owner()), "Icon", "Coin");
    icon->SetSprite(&sprite);
    kit::Place(Ref<Object>(&icon->Owner()), {0, 0.5f}, {54, 54}, {8, 0});
    auto amount = kit::Label(Ref<Object>(&look->Owner()), "Amount", "0", kit::LabelStyle::OnDark);
    kit::Fill(Ref<Object>(&amount->Owner()), {64, 0, 12, 0});
    amount->SetAlignment(TextAnchor::MiddleRight);
    amount->SetBestFit(true, kit::Skin::kCaption);
    game::InGameUILootManager::Counter counter;
    counter.text = amount->Owner().Add<game::NumberCounter>();
    counter.animator = holder->Add<Animator>();
    counter.animator->SetController(hides ? HidingController() : StayingController());
    return counter;
}

}  // namespace

Ref<game::InGameUILootManager> BuildRunLoot(Ref<Object> parent) {
    auto root = kit::Node(parent, "RunLoot");
    kit::Place(root, {0.5f, 1}, {1040, 250}, {0, -440});
    auto manager = root->Add<game::InGameUILootManager>();

    auto row = kit::Row(root, "Counters", 8);
    kit::Place(row, {0.5f, 1}, {1040, 70}, {0, -35});
    row->Get<RowLayout>()->childAlignment = TextAnchor::MiddleCenter;
    row->Get<RowLayout>()->controlMainSize = false;
    row->Get<RowLayout>()->controlCrossSize = false;
    manager->Gold = Chip(row, "GoldText", Sprites::AddEmoji("RunLoot/Gold", "🪙"), 190, false);
    for (std::size_t i = 0; i < manager->Materials.size(); ++i)
        manager->Materials[i] =
            Chip(row, std::string(kMaterialLooks[i][0]) + "Text",
                 Sprites::AddEmoji(std::string("RunLoot/") + kMaterialLooks[i][0], kMaterialLooks[i][1]), 110, true);

    // The slot a new item shows in, under the counters.
    auto slot = kit::Node(root, "ItemSlot");
    kit::Place(slot, {0.5f, 1}, {150, 150}, {0, -165});
    auto look = kit::Node(slot, "Look");
    kit::Fill(look);
    auto cell = Instantiate(widgets::ItemVisualPrefab(), look);
    kit::Fill(cell);
    manager->ItemSlot = cell->Get<game::EquipmentIcon>();
    manager->ItemAnimator = slot->Add<Animator>();
    manager->ItemAnimator->SetController(HidingController());
    return manager;
}

}  // namespace content::economy
