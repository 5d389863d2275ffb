#include "content/economy/RunLoot.h"

#include "content/kit/Kit.h"
#include "content/widgets/Widgets.h"
#include "economy/loot/InGameUILootManager.h"
#include "foundation/icons/IconConfig.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/json/Enum.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/Text.h"
#include "shell/widgets/EquipmentIcon.h"
#include "shell/widgets/NumberCounter.h"

namespace content::economy {

using namespace platform;

namespace {

/// The bool "Open" pops the animated object's "Look" up; closed, the look shrinks away, or, for a counter that always
/// stays up, rests at its size. A shrunk look stays active, so that its count goes on.
ControllerPtr OpenController(bool hides) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Open", AnimatorParameterType::Bool);
    auto closed = std::make_shared<AnimationClip>("Closed");
    Curve rest({{0, hides ? 0.0f : 1.0f}});
    closed->AddTrack("Look", AnimatedProperty::ScaleX, rest);
    closed->AddTrack("Look", AnimatedProperty::ScaleY, rest);
    auto open = std::make_shared<AnimationClip>("Opened");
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

/// A counter on `holder`: its look (panel, picture and count) and the animator that opens it.
game::InGameUILootManager::Counter Chip(Ref<Object> holder, const Sprite* sprite, float width, bool hides) {
    auto look = kit::Panel(holder, "Look", kit::PanelStyle::Shade);
    kit::Fill(Ref<Object>(&look->Owner()));
    auto icon = kit::Icon(Ref<Object>(&look->Owner()), "Icon", "Coin");
    if (sprite) icon->SetSprite(sprite);
    const float side = width < 120 ? 38 : 54;
    kit::Place(Ref<Object>(&icon->Owner()), {0, 0.5f}, {side, side}, {6, 0});
    auto amount = kit::Label(Ref<Object>(&look->Owner()), "Amount", "0", kit::LabelStyle::OnDark);
    kit::Fill(Ref<Object>(&amount->Owner()), {side + 6, 0, 6, 0});
    amount->SetAlignment(TextAnchor::MiddleRight);
    amount->SetBestFit(true, kit::Skin::kCaption);
    game::InGameUILootManager::Counter counter;
    counter.text = amount->Owner().Add<game::NumberCounter>();
    counter.animator = holder->Add<Animator>();
    counter.animator->SetController(hides ? HidingController() : StayingController());
    return counter;
}

}  // namespace

Ref<game::InGameUILootManager> BuildRunLoot(Ref<Object> parent, Ref<Object> topBar) {
    auto root = kit::Node(parent, "RunLoot");
    kit::Fill(root);
    auto manager = root->Add<game::InGameUILootManager>();

    // The coins in the top bar's free corner; the materials in a row of fixed places under it, all seven clear of
    // the pause button at its right.
    auto gold = kit::Node(topBar, "GoldText");
    kit::Place(gold, {1, 0}, {150, 64}, {-kit::Skin::kGap - 75, 50});
    // The pictures are the game's own, from the icon table of the kept services.
    auto icons = game::IconConfig::Instance();
    manager->Gold = Chip(gold, icons ? icons->GetGoldIcon() : nullptr, 150, false);
    auto row = kit::Row(root, "Counters", 4);
    kit::Place(row, {0.5f, 1}, {612, 64}, {16, -450});
    row->Get<RowLayout>()->controlMainSize = false;
    row->Get<RowLayout>()->controlCrossSize = false;
    for (std::size_t i = 0; i < manager->Materials.size(); ++i) {
        const game::WeaponID id = game::InGameUILootManager::kMaterials[i];
        auto holder = kit::Size(kit::Node(row, std::string(json::EnumName(id)) + "Text"), 84, 64);
        manager->Materials[i] = Chip(holder, icons ? icons->GetItemIcon(id, 1) : nullptr, 84, true);
    }

    // The slot a new item shows in, under the counters.
    auto slot = kit::Node(root, "ItemSlot");
    kit::Place(slot, {0.5f, 1}, {150, 150}, {0, -580});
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
