/*
 * Assembles kit widgets into sample screens and registers two scenes, a menu gallery and a 3D
 * arena with a fighting HUD. The smaller builders take a parent and return the parts they made, so
 * BuildGallery can place the inventory and reopen the reward dialog, and other callers can show
 * them alone. Amounts, items and quests are fixed sample text, and the buttons log, count taps or
 * hide a dialog. Order matters in both scenes: later siblings lie on top, and the HUD's portrait
 * needs the hero camera to exist first.
 */
#include "content/kit/Gallery.h"

#include <string>

#include "content/kit/MeshPart.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/Renderer3D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"

namespace content::kit {

using namespace platform;

namespace {
struct Item {
    const char* sprite;
    Tier tier;
    const char* corner;
};
// Sprite names must match those that RegisterAssets adds. BuildInventory repeats the list when it
// needs more than these twelve.
const Item kItems[] = {
    {"Sword", Tier::Legendary, "Lv 12"}, {"Shield", Tier::Epic, "Lv 9"},      {"Bow", Tier::Rare, "Lv 7"},
    {"Helmet", Tier::Uncommon, "Lv 4"},  {"Boots", Tier::Common, "Lv 2"},     {"Ring", Tier::Epic, "Lv 8"},
    {"Axe", Tier::Rare, "Lv 6"},         {"Staff", Tier::Legendary, "Lv 11"}, {"Potion", Tier::Common, "x14"},
    {"Scroll", Tier::Uncommon, "x3"},    {"Key", Tier::Rare, "x2"},           {"Chest", Tier::Epic, "x1"},
};
}  // namespace

Ref<Object> BuildTopBar(Ref<Object> parent) {
    auto bar = Row(parent, "TopBar", 20);
    RectOf(bar).SetAnchors({0, 1}, {1, 1});
    RectOf(bar).SetPivot({0.5f, 1});
    // Anchored to both sides, so the width is the parent's less 48: a margin of 24 at each end.
    RectOf(bar).SetSizeDelta({-48, 110});
    RectOf(bar).SetAnchoredPosition({0, -24});
    // Both off, so the row only positions the chips and each keeps the size CurrencyChip gave it,
    // 300 wide or 340 with a plus.
    bar->Get<RowLayout>()->controlMainSize = false;
    bar->Get<RowLayout>()->controlCrossSize = false;
    CurrencyChip(bar, "Coins", "Coin", "12,450");
    // Passing an action is what makes the chip grow its plus button; the other two have none.
    CurrencyChip(bar, "Gems", "Gem", "380", Action([] { Log::Info("gallery: more gems"); }));
    CurrencyChip(bar, "Energy", "Energy", "25/30");
    return bar;
}

DialogParts BuildRewardDialog(Ref<Object> parent) {
    auto d = Dialog(parent, "RewardDialog", "VICTORY!", {920, 1040});
    auto stars = Row(d.body, "Stars", 8);
    Size(stars, -1, 150);
    for (int i = 0; i < 3; ++i) Size(Ref<Object>(&Icon(stars, "Star", "Star")->Owner()), 140, 140);
    auto text = Label(d.body, "Message",
                      "You cleared <color=#d9480f>Ember Cave</color> and found <i>three</i> "
                      "treasures <sprite name=Gem>",
                      LabelStyle::Body);
    Size(Ref<Object>(&text->Owner()), -1, 130);
    auto rewards = Row(d.body, "Rewards", Skin::kGap);
    Size(rewards, -1, 200);
    // The tiles keep their own 200 by 200, which is why the row above is given a height of 200.
    rewards->Get<RowLayout>()->controlMainSize = false;
    rewards->Get<RowLayout>()->controlCrossSize = false;
    ItemTile(rewards, "Reward", "Coin", Tier::Rare, "x500");
    ItemTile(rewards, "Reward", "Gem", Tier::Epic, "x20");
    ItemTile(rewards, "Reward", "Sword", Tier::Legendary, "Lv 1");
    auto progress = ProgressBar(d.body, "XP", 0.68f, "Level 7  ·  680 / 1000");
    // ProgressBar returns the inner fill, so the bar that the column lays out is its parent.
    Size(progress->Owner().Parent(), -1, 56);
    // No action is passed, so a tap only makes the click sound.
    SecondaryButton(d.footer, "Double", "x2 <sprite name=Gem>");
    PrimaryButton(d.footer, "Claim", "CLAIM", Action([root = d.root] { root->SetActive(false); }));
    return d;
}

TabBarParts BuildMainTabs(Ref<Object> parent) {
    // The last argument is a zero-based index, so 2 opens with Battle selected.
    return TabBar(parent, "MainTabs",
                  {{"ShopTab", "Shop", "Shop"},
                   {"HeroesTab", "Hero", "Heroes"},
                   {"BattleTab", "Sword", "Battle"},
                   {"MapTab", "Map", "Map"},
                   {"SettingsTab", "Settings", "Settings"}},
                  2);
}

ScrollParts BuildInventory(Ref<Object> parent, int items) {
    auto list = ScrollList(parent, "Inventory", {204, 204});
    for (int i = 0; i < items; ++i) {
        // The index wraps round: with 24 items each entry shows twice, and item 12 is the Sword
        // again. Zero items gives an empty list.
        const Item& item = kItems[i % (sizeof kItems / sizeof kItems[0])];
        ItemTile(list.content, "Item", item.sprite, item.tier, item.corner);
    }
    return list;
}

DialogParts BuildSettingsDialog(Ref<Object> parent) {
    auto d = Dialog(parent, "SettingsDialog", "SETTINGS", {920, 900});
    // SliderRow and Switch return the control inside the row, so the row's height must be set on
    // the control's parent.
    Size(SliderRow(d.body, "Music", "Music", 0.7f)->Owner().Parent(), -1, Skin::kTouch);
    Size(SliderRow(d.body, "Sound", "Sound", 1)->Owner().Parent(), -1, Skin::kTouch);
    Size(Switch(d.body, "Vibration", "Vibration", true)->Owner().Parent(), -1, Skin::kTouch);
    Size(Switch(d.body, "Notifications", "Notifications", false)->Owner().Parent(), -1, Skin::kTouch);
    PrimaryButton(d.footer, "Done", "DONE", Action([root = d.root] { root->SetActive(false); }));
    return d;
}

ScrollParts BuildQuestList(Ref<Object> parent) {
    auto list = ScrollList(parent, "Quests");
    // Stretches the rows to the width of the list.
    list.content->Get<ColumnLayout>()->expandCross = true;
    ListRow(list.content, "Quest", "Sword", "Defeat 50 foes", "38 / 50  ·  <color=#2f9e44>+200</color> coins", "GO");
    ListRow(list.content, "Quest", "Trophy", "Win 3 arenas in a row", "Reward: <sprite name=Gem> 30", "CLAIM");
    // Without a button text the row has no button, and its title and caption run on into that
    // room.
    ListRow(list.content, "Quest", "Map", "Explore the Ember Cave", "Chapter 2 unlocks at level 10");
    ListRow(list.content, "Quest", "Dragon", "Slay the <i>ancient</i> dragon", "A boss quest  ·  hard", "GO");
    ListRow(list.content, "Quest", "Chest", "Open 5 chests", "2 / 5", "GO");
    return list;
}

void BuildGallery() {
    auto screen = Screen("KitGallery");
    AddMenuMusic(screen);
    BuildTopBar(screen);
    auto title = Label(screen, "Title", "Brindlecove", LabelStyle::Title);
    Place(title->Owner(), {0.5f, 1}, {900, 120}, {0, -210});
    title->SetFontSize(96);
    auto card = Panel(screen, "Inventory Card", PanelStyle::Card);
    Fill(card->Owner(), {40, 640, 40, 320});
    auto heading = Label(card->Owner(), "Heading", "Inventory", LabelStyle::Heading);
    Place(heading->Owner(), {0.5f, 1}, {600, 90}, {0, -20});
    auto inventory = BuildInventory(card->Owner(), 24);
    // The top inset of 110 is where the heading ends, 20 + 90.
    Fill(inventory.root, {20, 20, 20, 110});
    auto counter = Label(screen, "Counter", "Tap PLAY to start", LabelStyle::OnDark);
    // Spans 560 to 630 from the bottom, between the top of Play at 470 and the card's lower edge
    // at 640.
    Place(counter->Owner(), {0.5f, 0}, {900, 70}, {0, 560});
    // Built before the Play button, because that button's handler captures the dialog's parts.
    auto dialog = BuildRewardDialog(screen);
    dialog.root->SetActive(false);
    // The count lives on the heap so that the handler keeps it from tap to tap after this function
    // returns.
    auto taps = std::make_shared<int>(0);
    auto play =
        PrimaryButton(screen, "Play", "PLAY", Action([dialog, counter, taps] {
                          ++*taps;
                          Log::Info("gallery: Play tapped " + std::to_string(*taps));
                          counter->SetValue("Played " + std::to_string(*taps) + " time" + (*taps == 1 ? "" : "s"));
                          dialog.root->SetActive(true);
                          dialog.root->SetAsLastSibling();
                      }));
    Place(Ref<Object>(&play->Owner()), {0.5f, 0}, {520, 150}, {0, 320});
    BuildMainTabs(screen);
    // Lifts the dialog over the Play button and the tabs, which were added after it.
    dialog.root->SetAsLastSibling();
}

namespace {

/// A figure of primitives: a body, a head and what it holds.
Ref<Object> Figure(const char* name, glm::vec3 at, glm::vec4 body, glm::vec4 head, float scale) {
    auto root = Object::Create(name);
    root->SetPosition(at);
    // The scale applies to the parts as well: at 0.8 the head's centre drops from 1.45 to 1.16.
    root->SetLocalScale(glm::vec3(scale));
    Part(root, "Body", Mesh::Cylinder(0.45f, 1.1f, 7), {0, 0, 0}, body, 0.7f);
    Part(root, "Head", Mesh::Sphere(0.38f, 1), {0, 1.45f, 0}, head);
    return root;
}

}  // namespace

// Builds the 3D world first, then two cameras, then the HUD that draws one camera's picture. The
// figures and cameras are roots of their own, while the scenery hangs under "Arena".
void BuildArena() {
    Renderer3D::SetSun({-0.5f, -1, 0.35f}, {1.0f, 0.93f, 0.8f}, {0.45f, 0.42f, 0.55f});
    auto world = Object::Create("Arena");
    Part(world, "Ground", Mesh::Plane(60), {0, 0, 0}, Hex(0xD9B77E));
    Part(world, "Floor", Mesh::Cylinder(7.5f, 0.05f, 16), {0, 0, 0}, Hex(0xC49A5E));
    const glm::vec4 stone = Hex(0x9A8F85);
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 45 degrees on a circle of radius 8, just outside the floor disc of 7.5; i
        // = 2 stands at (0, 0, 8).
        const float a = 6.2831853f * float(i) / 8;
        auto pillar =
            Part(world, "Pillar", Mesh::Cylinder(0.5f, 2.6f, 6), {std::cos(a) * 8, 0, std::sin(a) * 8}, stone, 0.8f);
        // A child of the pillar, so 2.7 is measured from the pillar's foot and lies just over its
        // height of 2.6.
        Part(pillar, "Cap", Mesh::Box({1.3f, 0.3f, 1.3f}), {0, 2.7f, 0}, Hex(0xB5AAA0));
    }
    for (int i = 0; i < 5; ++i) {
        // The crates step along a slanted line and each turns 17 degrees more: the last stands at
        // x = -4.7, z = 0.1, turned by 68.
        Part(world, "Crate", Mesh::Box({1, 1, 1}), {-5.5f + i * 0.2f, 0.5f, 4.5f - i * 1.1f},
             Hex(i % 2 ? 0xA0632B : 0x8C5524), 0.7f)
            ->SetLocalEulerAngles({0, i * 17.0f, 0});
    }
    auto hero = Figure("Hero", {0, 0, -1}, Hex(0x3D7BE0), Hex(0xF2C9A0), 1);
    Part(hero, "Sword", Mesh::Box({0.12f, 1.1f, 0.12f}), {0.6f, 0.9f, 0.2f}, Hex(0xE8E8F0))
        ->SetLocalEulerAngles({0, 0, -30});
    Part(hero, "Cape", Mesh::Box({0.8f, 0.9f, 0.08f}), {0, 0.6f, -0.45f}, Hex(0xD23B3B));
    const glm::vec3 foes[] = {{3, 0, 2.5f}, {-3.2f, 0, 2}, {1.5f, 0, 4.2f}, {4.5f, 0, -1.5f}};
    for (const glm::vec3& at : foes) {
        auto foe = Figure("Enemy", at, Hex(0x7A3FA8), Hex(0x9BD75A), 0.8f);
        Part(foe, "Horn", Mesh::Cone(0.15f, 0.5f, 5), {0, 1.75f, 0}, Hex(0xF0E6D0));
    }
    auto ring = Object::Create("Telegraph", world);
    auto line = ring->Add<LineRenderer>();
    for (int i = 0; i < 24; ++i) {
        const float a = 6.2831853f * float(i) / 24;
        // 24 points, 15 degrees apart, circle the first foe at (3, 2.5). The height of 0.06 keeps
        // the line just over the floor disc, which is 0.05 thick.
        line->points.push_back({3 + std::cos(a) * 1.6f, 0.06f, 2.5f + std::sin(a) * 1.6f});
    }
    // Joins the last point to the first, so the start need not be pushed twice.
    line->loop = true;
    line->facing = LineRenderer::Facing::Ground;
    line->width = 0.12f;
    line->color = Hex(0xFF3B30, 0.9f);
    auto fire = Object::Create("Brazier", world);
    fire->SetPosition({-2.5f, 0.9f, -3});
    Part(fire, "Bowl", Mesh::Cylinder(0.45f, 0.3f, 8), {0, -0.3f, 0}, Hex(0x4A4A55), 0.5f);
    Part(fire, "Stand", Mesh::Cylinder(0.12f, 0.6f, 6), {0, -0.9f, 0}, Hex(0x3A3A44));
    auto flame = Object::Create("Flame", fire);
    flame->SetLocalEulerAngles({-90, 0, 0});  // the cone opens upwards
    auto sparks = flame->Add<ParticleSystem>();
    // 40 a second, each living 0.8 seconds, keeps about 32 sparks in the air.
    sparks->rateOverTime = 40;
    sparks->startLifetime = 0.8f;
    sparks->startSpeed = 1.6f;
    sparks->radius = 0.25f;
    sparks->angle = 17;
    // Negative, so the sparks are drawn upwards as they age.
    sparks->gravityModifier = -0.1f;
    sparks->startSize = 0.5f;
    sparks->startColour = MinMaxColour({1, 0.9f, 0.4f, 1}, {1, 0.45f, 0.1f, 1});
    // Sparks already in the air stay where they are if the brazier moves.
    sparks->simulationSpace = SimulationSpace::World;
    auto glow = flame->Add<ParticleRenderer>();
    glow->blend = ParticleBlend::Additive;
    glow->endSize = 0.1f;
    // No kit widget has been made yet in this scene, so the icons must be registered before the
    // lookup of "Gem" below.
    RegisterAssets();
    for (int i = 0; i < 3; ++i) {
        auto gem = Object::Create("Pickup", world);
        gem->SetPosition({-1.5f + i * 0.9f, 0.9f, 1.5f + i * 0.4f});
        auto sprite = gem->Add<SpriteRenderer>();
        sprite->sprite = Sprites::Find("Gem");
        sprite->size = {0.8f, 0.8f};
    }
    // Centred on the hero's place at z = -1, with a quarter opacity so that the figure shows
    // through.
    auto shield = Part(world, "Bubble", Mesh::Sphere(1.2f, 2), {0, 0.9f, -1}, Hex(0x7FD4FF, 0.25f));
    (void)shield;
    auto eye = Object::Create("MainCamera");
    eye->SetTag("MainCamera");
    eye->SetPosition({0, 21, -17});
    eye->LookAt({0, 0, 1.5f});
    auto cam = eye->Add<Camera>();
    cam->fieldOfView = 42;
    cam->clearColor = Hex(0x87B5E5);
    auto heroEye = Object::Create("HeroCamera");
    heroEye->SetPosition({0, 2.0f, -4.2f});
    heroEye->LookAt({0, 1.3f, -1});
    auto heroCam = heroEye->Add<Camera>();
    // This camera draws into a 256 by 256 texture of its own, which the HUD's portrait shows.
    heroCam->targetSize = {256, 256};
    heroCam->clearColor = Hex(0x5B6EE1);

    // The fighting HUD.
    auto hud = Node(Object::Create("Hud"), "Safe");
    // The canvas goes on the "Hud" root and the safe area on its child. Screen() would not do
    // here, as it adds a full backdrop that would hide the arena.
    hud->Parent()->Add<Canvas>();
    hud->Add<SafeArea>();
    RegisterAssets();
    auto portrait = Panel(hud, "Portrait", PanelStyle::Card);
    Place(portrait->Owner(), {0, 1}, {200, 200}, {30, -30});
    auto view = Node(portrait->Owner(), "HeroView");
    Fill(view, {12, 12, 12, 12});
    auto raw = view->Add<RawImage>();
    raw->texture = heroCam->TargetTexture();
    raw->radius = 24;
    auto health = ProgressBar(hud, "Health", 0.72f, "720 / 1000");
    // Starts at 250 from the left because the portrait ends at 30 + 200 = 230.
    Place(health->Owner().Parent(), {0, 1}, {520, 60}, {250, -60});
    health->SetGradient(Hex(0x8FE35A), Hex(0x3FA82A));
    auto wave = Label(hud, "Wave", "Wave 3/10", LabelStyle::Number);
    Place(wave->Owner(), {0, 1}, {400, 70}, {250, -140});
    wave->SetAlignment(TextAnchor::MiddleLeft);
    auto pause = IconButton(hud, "Pause", "Settings");
    Place(Ref<Object>(&pause->Owner()), {1, 1}, {Skin::kIconButton, Skin::kIconButton}, {-30, -40});
    auto coins = CurrencyChip(hud, "Coins", "Coin", "1,240");
    Place(coins->Owner().Parent(), {1, 1}, {300, 84}, {-30, -180});
    auto skills = Row(hud, "Skills", 30);
    Place(skills, {0.5f, 0}, {760, 190}, {0, 60});
    skills->Get<RowLayout>()->controlMainSize = false;
    skills->Get<RowLayout>()->controlCrossSize = false;
    ItemTile(skills, "Skill", "Fire", Tier::Epic, "3");
    ItemTile(skills, "Skill", "Shield", Tier::Rare);
    auto bolt = ItemTile(skills, "Skill", "Bolt", Tier::Legendary, "5s");
    Cooldown(Ref<Object>(&bolt->Owner()), 0.4f);
    // The cooldown was added last and would dim the "5s" in the corner, so that label is moved on
    // top of it.
    bolt->Owner().Find("Corner")->SetAsLastSibling();
}

void RegisterGallery() {
    // Only the builders are stored here; the scene's content is made when the registered function
    // is called.
    SceneManager::Register("KitGallery", [](Scene&) { BuildGallery(); });
    SceneManager::Register("KitArena", [](Scene&) { BuildArena(); });
}

}  // namespace content::kit
