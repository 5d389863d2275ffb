/*
 * Assembles the courtyard from primitive meshes and sets up the demo components through their
 * fields. `BuildDemoScene` runs when the registered scene is built: ground and props first, then
 * the figures, the emoji board, the cameras and the help texts. The cameras come after the figures
 * because they take their start positions and follow targets from the hero and the runner. Each
 * figure has a root that carries its components and a "Pose" child that holds its visible parts,
 * so the walk's bobbing does not disturb the root's position. One full-screen camera starts
 * active, and two insets draw over it.
 */
#include "content/demo/DemoScene.h"

#include <memory>
#include <string>
#include <tuple>

#include "content/kit/Kit.h"
#include "content/kit/MeshPart.h"
#include "foundation/demo/Blue_CameraControll.h"
#include "foundation/demo/CameraController.h"
#include "foundation/demo/Example.h"
#include "foundation/demo/LayoutCursor.h"
#include "foundation/demo/MobaDemoController.h"
#include "foundation/demo/MovePlayer.h"
#include "foundation/demo/PlayerAnimations.h"
#include "foundation/demo/RotateOrc.h"
#include "foundation/demo/SwapCam.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/NavAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer3D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace content {

using namespace platform;

namespace {

/// A figure of primitives standing on its root: a body, a head and a shadow.
Ref<Object> Figure(const char* name, glm::vec3 at, glm::vec4 body, glm::vec4 head) {
    auto root = Object::Create(name);
    root->SetPosition(at);
    // This renderer is given a shadow but no mesh. Because it sits on the root, the shadow stays
    // on the ground while the pose bobs.
    root->Add<MeshRenderer>()->blobShadow = 0.6f;
    // The animation tracks and the later `Find` calls use this name, so it has to be the same in
    // all of them. Whatever should move with the body, such as a sword or hat, belongs under it.
    auto pose = Object::Create("Pose", root);  // what the walk animates
    Part(pose, "Body", Mesh::Cylinder(0.42f, 1.05f, 7), {0, 0, 0}, body);
    Part(pose, "Head", Mesh::Sphere(0.36f, 1), {0, 1.4f, 0}, head);
    Part(pose, "Nose", Mesh::Box({0.12f, 0.12f, 0.2f}), {0, 1.4f, 0.36f}, head);  // shows which way it faces
    return root;
}

/// Idle breathes; above a fifth of top speed the figure bobs and sways as it walks.
std::shared_ptr<AnimatorController> WalkController() {
    auto idle = std::make_shared<AnimationClip>("Idle", true);
    // First and last keys are equal, so the loop has no jump.
    idle->AddTrack("Pose", AnimatedProperty::ScaleY,
                   Curve({{0, 1}, {0.8f, 1.03f, 0, 0, Interpolation::Smooth}, {1.6f, 1}}, WrapMode::Loop));
    idle->length = 1.6f;
    auto walk = std::make_shared<AnimationClip>("Walk", true);
    // Two bobs to one sway in each 0.8 second cycle: the figure is low at 0, 0.4 and 0.8, where it
    // leans furthest, and highest at 0.2 and 0.6, between the leans.
    walk->AddTrack("Pose", AnimatedProperty::PositionY,
                   Curve({{0, 0}, {0.2f, 0.14f}, {0.4f, 0}, {0.6f, 0.14f}, {0.8f, 0}}, WrapMode::Loop));
    walk->AddTrack("Pose", AnimatedProperty::RotationZ, Curve({{0, -5}, {0.4f, 5}, {0.8f, -5}}, WrapMode::Loop));
    // Equals the time of the last keys; a different length would put the clip out of step with its
    // curves.
    walk->length = 0.8f;
    auto c = std::make_shared<AnimatorController>();
    c->name = "Walker";
    c->AddParameter("Speed", AnimatorParameterType::Float);
    c->AddState("Idle", idle);
    c->AddState("Walk", walk);
    // Both comparisons are strict and share one threshold, so at exactly 0.2 the figure stays in
    // the state it is in.
    c->AddTransition("Idle", "Walk").When("Speed", ConditionMode::Greater, 0.2f).Crossfade(0.15f);
    c->AddTransition("Walk", "Idle").When("Speed", ConditionMode::Less, 0.2f).Crossfade(0.2f);
    return c;
}

Ref<Camera> AddCamera(Ref<Object> o, glm::vec3 at, glm::vec3 lookAt, float fov = 45) {
    // The position has to be set before `LookAt`, which works out the direction from where the
    // object stands.
    o->SetPosition(at);
    o->LookAt(lookAt);
    auto cam = o->Add<Camera>();
    cam->fieldOfView = fov;
    cam->clearColor = Hex(0x9CC7E8);
    return cam;
}

// Pictures the board shows beyond those it expects to be registered already, as pairs of name and
// emoji.
const char* const kBoard[][2] = {
    {"Orc", "👹"},      {"Wizard", "🧙"}, {"Elf", "🧝"},    {"Ghost", "👻"}, {"Tree", "🌲"},   {"Rock", "🪨"},
    {"Mushroom", "🍄"}, {"Bat", "🦇"},    {"Spider", "🕷"}, {"Wolf", "🐺"},  {"Owl", "🦉"}, {"Snake", "🐍"},
};

}  // namespace

void BuildDemoScene() {
    // Has to come first: the board below looks pictures up by name.
    kit::RegisterAssets();
    Renderer3D::SetSun({-0.45f, -1, 0.4f}, {1.0f, 0.94f, 0.82f}, {0.46f, 0.48f, 0.58f});

    // The ground: one collider for the pointer's ray and the runner's feet.
    auto world = Object::Create("Courtyard");
    Part(world, "Grass", Mesh::Plane(80), {0, 0, 0}, Hex(0x79B357));
    // The slab's top is at -0.04 + 0.05 = 0.01, a little above the grass, so the two surfaces do
    // not flicker through each other.
    auto floor = Part(world, "Floor", Mesh::Box({14, 0.1f, 20}), {0, -0.04f, 4}, Hex(0xD8C39A));
    auto ground = floor->Add<BoxCollider>();
    // Much larger than the slab it sits on, so that rays and feet also meet ground out on the
    // grass. Its top is level with the slab's.
    ground->size = {80, 0.1f, 80};
    for (int i = 0; i < 5; ++i) {
        // Strips at z -5, -1, 3, 7 and 11. Each is 0.02 thick around height 0.02, so it rests on
        // the slab's top at 0.01.
        Part(world, "Flagstone", Mesh::Box({13.6f, 0.02f, 0.08f}), {0, 0.02f, -5 + i * 4.0f}, Hex(0xB9A27A));
    }
    const glm::vec3 crates[] = {{-5, 0.5f, 1}, {-5.2f, 0.5f, 2.2f}, {-5.1f, 1.5f, 1.6f}, {5, 0.5f, 9}};
    for (const glm::vec3& at : crates) {
        // Crates on the ground are centred at 0.5 and get a shadow; the one stacked at 1.5 gets
        // none, as its shadow would not fall on the ground.
        auto crate = Part(world, "Crate", Mesh::Box({1, 1, 1}), at, Hex(0xA0632B), at.y < 1 ? 0.7f : 0);
        crate->Add<BoxCollider>();
        // Turns each crate by an angle taken from its x, for example -35 degrees at -5 and 35 at
        // 5, so the pile looks uneven without extra data.
        crate->SetLocalEulerAngles({0, at.x * 7, 0});
    }
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            auto pillar = Part(world, "Pillar", Mesh::Cylinder(0.45f, 2.8f, 6), {side * 6.2f, 0, -2 + i * 6.0f},
                               Hex(0x9A8F85), 0.7f);
            // A child of the pillar, so its place is relative to it. It starts at 2.9 - 0.15 =
            // 2.75, just inside the 2.8 high shaft, which leaves no gap.
            Part(pillar, "Cap", Mesh::Box({1.2f, 0.3f, 1.2f}), {0, 2.9f, 0}, Hex(0xB5AAA0));
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Even trees stand at x -9.5 and odd ones at 9.5, both outside the slab, which ends at 7.
        const glm::vec3 at{-9.5f + (i % 2) * 19, 0, 2 + i * 3.5f};
        auto tree = Part(world, "Tree", Mesh::Cylinder(0.25f, 1.2f, 6), at, Hex(0x7A5234), 1.1f);
        Part(tree, "Leaves", Mesh::Cone(1.2f, 2.6f, 7), {0, 1.1f, 0}, Hex(0x4F9A47));
    }

    // The hero: right-click to walk.
    auto hero = Figure("Hero", {-2, 0, 2.5f}, Hex(0x3D7BE0), Hex(0xF2C9A0));
    Part(hero->Find("Pose"), "Sword", Mesh::Box({0.1f, 1.0f, 0.1f}), {0.55f, 0.85f, 0.2f}, Hex(0xE8E8F0));
    Part(hero->Find("Pose"), "Cape", Mesh::Box({0.75f, 0.85f, 0.08f}), {0, 0.55f, -0.44f}, Hex(0xD23B3B));
    auto agent = hero->Add<NavAgent>();
    agent->speed = 4;
    agent->stoppingDistance = 0.1f;
    auto animator = hero->Add<Animator>(WalkController());
    hero->Add<game::PlayerAnimations>()->anim = animator;
    hero->Add<game::MobaDemoController>();

    // The runner: WASD and Space.
    auto runner = Figure("Runner", {2.5f, 0, 3}, Hex(0xE0A23D), Hex(0xF2C9A0));
    Part(runner->Find("Pose"), "Hat", Mesh::Cone(0.4f, 0.5f, 6), {0, 1.7f, 0}, Hex(0x2F9E44));
    auto body = runner->Add<CharacterController>();
    body->height = 1.9f;
    body->radius = 0.42f;
    // Half the height, so the capsule's lower end is at the figure's feet. Change it together with
    // `height`, or the runner floats or sinks.
    body->center = {0, 0.95f, 0};
    runner->Add<game::MovePlayer>();

    // The orc on its plinth, turning.
    Part(world, "Plinth", Mesh::Cylinder(1.1f, 0.5f, 8), {0, 0, 7}, Hex(0x8E99AE), 1.2f);
    // Stands at 0.5, the plinth's height. The scale set next applies to the root, so horn and club
    // are given in unscaled units.
    auto orc = Figure("Orc", {0, 0.5f, 7}, Hex(0x7A3FA8), Hex(0x9BD75A));
    orc->SetLocalScale(glm::vec3(1.3f));
    Part(orc->Find("Pose"), "Horn", Mesh::Cone(0.14f, 0.45f, 5), {0.2f, 1.65f, 0}, Hex(0xF0E6D0));
    Part(orc->Find("Pose"), "Club", Mesh::Box({0.18f, 1.1f, 0.18f}), {-0.6f, 0.8f, 0.2f}, Hex(0x6B4226));
    auto spin = orc->Add<game::RotateOrc>();
    spin->rot_speed_y = 60;

    // The emoji board at the back.
    auto board = Object::Create("SpriteBoard");
    board->SetPosition({0.6f, 3.6f, 15});
    auto cursor = board->Add<game::LayoutCursor>();
    for (const auto& [name, emoji] : kBoard) {
        if (!Sprites::Find(name)) Sprites::AddEmoji(name, emoji);
    }
    for (const char* name :
         {"Sword", "Shield", "Bow",   "Axe",  "Staff",  "Helmet", "Boots",  "Ring",  "Heart", "Star", "Trophy",
          "Chest", "Key",    "Skull", "Fire", "Dragon", "Potion", "Scroll", "Crown", "Gem",   "Coin", "Bolt"}) {
        // These 22 names are not in `kBoard`, so they must have been registered before. The 12
        // from `kBoard` follow, which makes 34 pictures in a fixed order.
        cursor->sprites.push_back(Sprites::Find(name));
    }
    for (const auto& [name, emoji] : kBoard) cursor->sprites.push_back(Sprites::Find(name));

    // Cameras: C, V, B and Escape swap the full-screen view.
    auto rig = Object::Create("Cameras");
    auto swap = rig->Add<game::SwapCam>();
    swap->MainC = Object::Create("MainC", rig);
    swap->MainC->SetTag("MainCamera");
    AddCamera(swap->MainC, {0, 19, -17}, {0, 0, 4}, 50);
    swap->Assasin = Object::Create("Assasin", rig);
    // Starts at the same offset from the hero as `offset_Vector` below, here (-2, 5, -3.5), so the
    // follow camera has no distance to catch up at first.
    AddCamera(swap->Assasin, hero->Position() + glm::vec3(0, 5, -6), hero->Position() + glm::vec3(0, 1, 0));
    auto follow = swap->Assasin->Add<game::Blue_CameraControll>();
    follow->new_Position = hero;
    follow->offset_Vector = {0, 5, -6};
    follow->smooth_speed = 0.08f;
    swap->Warrior = Object::Create("Warrior", rig);
    AddCamera(swap->Warrior, {3, 2.2f, 2.5f}, {0, 1.8f, 7}, 50);
    swap->Mage = Object::Create("Mage", rig);
    // Shares the board's x of 0.6 and so faces it squarely; move the two together.
    AddCamera(swap->Mage, {0.6f, 3.4f, 8.6f}, {0.6f, 3.1f, 15}, 75);
    // Leaves `MainC` as the one full-screen camera that is active at the start.
    for (const auto& shown : {swap->Assasin, swap->Warrior, swap->Mage}) shown->SetActive(false);

    // Insets: a follow rig on the runner (Q and E swing it, F holds it) and the orc in wireframe.
    auto rigCam = Object::Create("FollowCam");
    // The start offset of 3 up and 5 back matches `offsetHeight` and `offsetDistance`.
    auto inset = AddCamera(rigCam, runner->Position() + glm::vec3(0, 3, -5), runner->Position(), 50);
    inset->viewport = {0.52f, 0.2f, 0.45f, 0.16f};
    inset->clearColor = Hex(0x6FA8DC);
    // A higher depth than the full-screen cameras, which keep the default, so the inset is drawn
    // after them and stays visible.
    inset->depth = 1;
    auto orbit = rigCam->Add<game::CameraController>();
    orbit->cameraTarget = runner;
    orbit->rotateSpeed = 2;
    orbit->offsetDistance = 5;
    orbit->offsetHeight = 3;
    orbit->smoothing = 4;
    auto wireEye = Object::Create("WireframeCam");
    auto wire = AddCamera(wireEye, {0, 3.4f, 2.2f}, {0, 1.4f, 7}, 45);
    wire->viewport = {0.03f, 0.2f, 0.45f, 0.16f};
    wire->depth = 1;
    wire->clearColor = Hex(0x1E2140);
    wireEye->Add<game::Example>();

    // What the keys do, and names over the insets.
    auto hud = kit::Node(Object::Create("Hud"), "Safe");
    // `hud` is the inner node: the canvas goes on its parent and the safe area on the node itself,
    // so panels placed under `hud` keep clear of notches and rounded corners.
    hud->Parent()->Add<Canvas>();
    hud->Add<SafeArea>();
    auto help = kit::Panel(hud, "Help", kit::PanelStyle::Shade);
    kit::Place(help->Owner(), {0.5f, 0}, {1000, 300}, {0, 40});
    auto lines = kit::Label(help->Owner(), "Keys",
                            "Right mouse: walk the hero\nWASD, Space: move the runner\n"
                            "C  V  B  Esc: cameras   ·   Q  E  F: follow cam",
                            kit::LabelStyle::OnDark);
    kit::Fill(lines->Owner(), {30, 20, 30, 20});
    // Each x is the middle of its inset: 0.52 + 0.45 / 2 = 0.745 and 0.03 + 0.45 / 2 = 0.255. The
    // height 0.36 is the insets' upper edge, 0.2 + 0.16. Move a viewport and its name must follow.
    for (const auto& [name, text, x] :
         {std::tuple{"FollowCamName", "Follow cam", 0.745f}, std::tuple{"WireframeName", "Wireframe", 0.255f}}) {
        auto tag = kit::Panel(hud, name, kit::PanelStyle::Shade);
        kit::Place(tag->Owner(), {x, 0.36f}, {300, 70}, {0, 40});
        kit::Fill(kit::Label(tag->Owner(), "Text", text, kit::LabelStyle::OnDark)->Owner());
    }
}

void RegisterDemoScene() {
    // Registering builds nothing yet; the objects are made when the scene manager runs this
    // callback.
    SceneManager::Register("DemoScene", [](Scene&) { BuildDemoScene(); });
}

}  // namespace content
