/*
 * Provides the objects that levels drop or hold, as templates built in code: floor visuals,
 * health, chest pieces, coin effects, chests and pots. WireLevelDrops hands the loot manager its
 * templates, while chests and pots are instantiated from their accessors. Small components join
 * the parts, opening a chest on touch or showing a broken pot's coins. The templates are static,
 * so references to them stay valid while the program runs. A sandbox scene with a walking hero
 * puts a chest and two pots to use.
 */
#include "content/economy/LevelDrops.h"

#include <map>
#include <memory>

#include "combat/motion/ArcProjectile.h"
#include "content/combat/Fighters.h"
#include "content/economy/EconomySandbox.h"
#include "content/foundation/Icons.h"
#include "content/kit/Kit.h"
#include "content/kit/MeshPart.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestConfig.h"
#include "economy/drops/BreakableObject.h"
#include "economy/drops/ChestDrop.h"
#include "economy/drops/DropParticleManager.h"
#include "economy/drops/ItemDropEffect.h"
#include "economy/drops/ItemDropVisualObjectManager.h"
#include "economy/loot/LootManager.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "levelruns/GameManager.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/Renderer3D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Input.h"

namespace content::economy {

using namespace platform;

namespace {

/// A one-shot burst of soft sparks.
Ref<ParticleSystem> Burst(Ref<Object> parent, const char* name, glm::vec4 colour, int count, bool active) {
    // With a rate of 0 and no looping, the single burst at time 0 is all that is emitted. An
    // effect made inactive is kept for later: whoever owns it switches the object on when it is
    // needed.
    auto o = Object::Create(name, parent);
    auto p = o->Add<ParticleSystem>();
    p->looping = false;
    p->duration = 0.6f;
    p->rateOverTime = 0;
    p->bursts = {{0, count}};
    p->startLifetime = MinMax(0.4f, 0.8f);
    p->startSpeed = MinMax(2, 4);
    p->startSize = MinMax(0.15f, 0.3f);
    p->startColour = MinMaxColour(colour);
    p->gravityModifier = 0.6f;
    p->shape = ParticleShape::Sphere;
    p->radius = 0.2f;
    // Sparks already in the air stay where they are when the parent moves on, and the real-time
    // clock keeps them going while the game is stopped.
    p->simulationSpace = SimulationSpace::World;
    p->useUnscaledTime = true;
    o->Add<ParticleRenderer>()->blend = ParticleBlend::Additive;
    o->SetActive(active);
    return p;
}

/// Opens the chest once when the hero walks into it; the trigger then goes.
class ChestOpener : public Component {
public:
    Ref<game::Chest> chest;
    bool opened = false;
    void OnTriggerEnter(Collider& other) override {
        if (opened || !other.CompareTag("Player") || !chest) return;
        // Set before the screen is triggered, so another contact during that call can't open the
        // chest twice.
        opened = true;
        chest->TriggerChestScreen();
        // Switches off only the trigger object, not the chest. The view marker on the same object
        // goes with it.
        Owner().SetActive(false);
    }
};

/// Shows a pot's coin burst once the pot has broken and filled it in.
class PotEffects : public Component {
public:
    Ref<game::BreakableObject> pot;
    Ref<Object> particles;
    void OnUpdate() override {
        // Watches from the pot, since the coin object is inactive and couldn't watch for itself.
        // Once the particles are on, the last condition makes this idle.
        if (pot && pot->_IsDestroyed && particles && !particles->ActiveSelf()) particles->SetActive(true);
    }
};

/// The floor visual's life: it rises, bobs and goes, calling Poof at the end.
std::shared_ptr<const AnimatorController> FloorVisualController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        auto clip = std::make_shared<AnimationClip>("Scroll animation");
        // The tracks move the "Look" child, so the root stays where the item was dropped and the
        // curve counts as height above it.
        clip->AddTrack("Look", AnimatedProperty::PositionY,
                       Curve({{0, 0}, {0.5f, 1.2f}, {0.75f, 0.9f}, {2.2f, 1.0f}, {2.75f, 1.6f}}));
        // Pops up from 0.2 to full size, then shrinks to nothing between 2.4 and 2.75 s. The event
        // comes at that same 2.75 s, so the visual has already vanished when Poof is called.
        Curve size({{0, 0.2f}, {0.5f, 1}, {2.4f, 1}, {2.75f, 0}});
        clip->AddTrack("Look", AnimatedProperty::ScaleX, size);
        clip->AddTrack("Look", AnimatedProperty::ScaleY, size);
        clip->AddEvent(2.75f, [](Object& o) {
            if (auto v = o.Get<game::ItemDropVisualObjectManager>()) v->Poof();
        });
        c->AddState("Scroll animation", clip);
        return c;
    }();
    return controller;
}

const Template& FloorVisual() {
    static const Template t{"ItemDropVisual", [](Object& o) {
                                Ref<Object> root(&o);
                                auto look = Object::Create("Look", root);
                                auto add = [&](const char* name, glm::vec2 size, float z) {
                                    auto part = Object::Create(name, look);
                                    // The layers are set slightly apart in depth so that they
                                    // stack reliably: the glow is furthest back at 0.02, then
                                    // frame and background, with the item's picture in front at 0.
                                    part->SetLocalPosition({0, 0, z});
                                    auto s = part->Add<SpriteRenderer>();
                                    s->size = size;
                                    return s;
                                };
                                auto v = o.Add<game::ItemDropVisualObjectManager>();
                                v->ItemGlow = add("Glow", {1.6f, 1.6f}, 0.02f);
                                // The frame is 0.15 larger than the background, which leaves a rim
                                // of 0.075 on every side.
                                v->ItemFrame = add("Frame", {1.15f, 1.15f}, 0.01f);
                                v->ItemBackground = add("Background", {1.0f, 1.0f}, 0.005f);
                                v->ItemImage = add("Image", {0.8f, 0.8f}, 0);
                                v->ItemGlow->sprite = Sprites::Find("Star");
                                v->ItemGlow->color = {1, 1, 1, 0.5f};
                                auto animator = o.Add<Animator>();
                                animator->SetController(FloorVisualController());
                                v->animator = animator;
                                // Active from the start, so it plays as the visual appears. It
                                // hangs under the root rather than the "Look" child and isn't
                                // scaled with it.
                                v->particleSystem = Burst(root, "Sparkle", Hex(0xFFFFFF), 12, true);
                            }};
    return t;
}

const Template& HealthPickUp() {
    static const Template t{
        "HealthPickUp", [](Object& o) {
            Ref<Object> root(&o);
            auto body = Part(root, "Heart", Mesh::Sphere(0.3f, 1), {0, 0.4f, 0}, Hex(0xE8424F), 0.5f);
            auto effect = o.Add<game::ItemDropEffect>();
            effect->DropLocation = body;
            effect->particles = Burst(root, "Glow", Hex(0xFF8A8A), 8, true);
            // The trigger is a child so that it can have the pick-up layer to itself. Its
            // component passes the contact on to the effect on the root, and its radius of 1.2
            // reaches well beyond the heart's 0.3.
            auto trigger = Object::Create("PickUpTrigger", root);
            trigger->SetLayer(Layers::NameToLayer("Pickups"));
            auto sphere = trigger->Add<SphereCollider>();
            sphere->radius = 1.2f;
            sphere->isTrigger = true;
            trigger->Add<game::PickUpTrigger>()->PickupToTrigger = effect;
        }};
    return t;
}

// A spark that flies on an arc. The piece holds both the arc and a burst that stays off until it
// is wanted.
const Template& ChestPiece() {
    static const Template t{"ChestPiece", [](Object& o) {
                                Ref<Object> root(&o);
                                Part(root, "Spark", Mesh::Sphere(0.18f, 1), {0, 0, 0}, Hex(0xFFD54A));
                                auto piece = o.Add<game::ChestDrop>();
                                auto arc = o.Add<game::ArcProjectile>();
                                arc->_TrajectoryType = game::ArcProjectile::TrajectoryType::Kinematic;
                                arc->_InitialSpeed = 7.5f;
                                arc->_LifeExpectancy = 4;
                                piece->_arc = arc;
                                piece->_ExplodeParticle = Burst(root, "Explode", Hex(0xFFE08A), 16, false);
                            }};
    return t;
}

// Legendary and artifact chests share the gold; every kind not listed, such as GreatChest, gets
// the brown.
glm::vec4 ChestColour(game::ChestTypes kind) {
    switch (kind) {
        case game::ChestTypes::RareChest: return Hex(0x3E7BD6);
        case game::ChestTypes::EpicChest: return Hex(0x8E4FD0);
        case game::ChestTypes::LegendaryChest:
        case game::ChestTypes::ArtifactChest: return Hex(0xE0A526);
        default: return Hex(0x9A6A3A);
    }
}

}  // namespace

// All three bursts start switched off, so a new instance shows nothing until its manager is used.
// Each pot carries a copy of its own.
const Template& CoinEffectTemplate() {
    static const Template t{"CoinEffect", [](Object& o) {
                                Ref<Object> root(&o);
                                auto manager = o.Add<game::DropParticleManager>();
                                manager->Coins = Burst(root, "Coins", Hex(0xFFD23F), 6, false);
                                manager->Gems = Burst(root, "Gems", Hex(0x4FC3F7), 4, false);
                                manager->Crystals = Burst(root, "Crystals", Hex(0xB388FF), 3, false);
                            }};
    return t;
}

// Can be called again without harm to the setup, as it assigns the same templates and tables each
// time. The reveal screen's builder takes a set ChestDrop as the sign that this has been done.
void WireLevelDrops(game::LootManager& loot) {
    loot.ItemDropVisual = &FloorVisual();
    loot.HealthPickUp = &HealthPickUp();
    loot.ChestDrop = &ChestPiece();
    loot.GoldParticlesThreshold = {{10, 6}, {60, 12}, {250, 20}};
    loot.GemParticlesThreshold = {{1, 3}, {10, 6}, {50, 10}};
}

// Makes one template per chest kind on first request and returns the stored one afterwards. The
// map holds pointers, so adding another kind doesn't move a template that was handed out earlier.
const Template& LevelChestTemplate(game::ChestTypes kind) {
    static std::map<game::ChestTypes, std::unique_ptr<Template>> chests;
    // Looking up an unknown kind inserts an empty pointer, which the check below then fills.
    auto& slot = chests[kind];
    if (!slot) {
        slot = std::make_unique<Template>(
            Template{"Chest", [kind](Object& o) {
                         Ref<Object> root(&o);
                         const glm::vec4 colour = ChestColour(kind);
                         // The body is 0.7 high and centred at 0.35, so it stands on the floor.
                         // The lid's underside lies at 0.82 - 0.125 = 0.695, just inside the body,
                         // so no gap shows.
                         Part(root, "Body", Mesh::Box({1.2f, 0.7f, 0.8f}), {0, 0.35f, 0}, colour, 1.0f);
                         Part(root, "Lid", Mesh::Box({1.25f, 0.25f, 0.85f}), {0, 0.82f, 0},
                              colour * glm::vec4(0.8f, 0.8f, 0.8f, 1));
                         Part(root, "Lock", Mesh::Box({0.2f, 0.25f, 0.1f}), {0, 0.55f, -0.42f}, Hex(0xF2D16B));
                         auto chest = o.Add<game::Chest>();
                         chest->ThisChestType = kind;
                         auto trigger = Object::Create("OpenTrigger", root);
                         trigger->SetLayer(Layers::NameToLayer("Pickups"));
                         auto box = trigger->Add<BoxCollider>();
                         // Reaches 0.6 past the body on all four sides (2.4 / 2 - 1.2 / 2 across)
                         // and from the floor up to 1.5, so the hero opens the chest by coming
                         // close.
                         box->size = {2.4f, 1.5f, 2.0f};
                         box->center = {0, 0.75f, 0};
                         box->isTrigger = true;
                         trigger->Add<ChestOpener>()->chest = chest;
                         auto inView = trigger->Add<InView>();  // until it is opened
                         inView->radius = 0.7f;
                         inView->height = 1.1f;
                     }});
    }
    return *slot;
}

const Template& PotTemplate() {
    static const Template t{
        "Pot", [](Object& o) {
            Ref<Object> root(&o);
            // The cylinder stands on its base, which is why the rim sits at its full height of
            // 0.75. The rim is a child of the body, so it goes when the body is hidden.
            auto body = Part(root, "Body", Mesh::Cylinder(0.4f, 0.75f, 8), {0, 0, 0}, Hex(0xB8743A), 0.6f);
            Part(body, "Rim", Mesh::Cylinder(0.28f, 0.15f, 8), {0, 0.75f, 0}, Hex(0x7A4A22));
            auto pot = o.Add<game::BreakableObject>();
            pot->_mesh = body;
            pot->_ExplodeFX = Burst(root, "Explode", Hex(0xC98B52), 14, false);
            // The pot fills this instance through _DropParticle, and PotEffects switches the same
            // object on. It has to start inactive, or the coins would show on an unbroken pot.
            auto coins = Instantiate(CoinEffectTemplate(), root);
            coins->SetActive(false);
            pot->_DropParticle = coins->Get<game::DropParticleManager>();
            // On the pot itself, which hears its triggers, and clear of the floor, which would break it at once.
            auto box = o.Add<BoxCollider>();
            // Spans 0.1 to 0.9 in height. The sandbox floor's collider, 0.1 thick around 0, ends
            // at 0.05 and so doesn't touch it.
            box->size = {0.9f, 0.8f, 0.9f};
            box->center = {0, 0.5f, 0};
            box->isTrigger = true;
            auto effects = o.Add<PotEffects>();
            effects->pot = pot;
            effects->particles = coins;
        }};
    return t;
}

namespace {

/// Moves the stand-in hero with the arrow keys, so it can walk into the chest, the pots and the pick-ups.
class SandboxWalker : public Component {
public:
    void OnUpdate() override;
};

void BuildDropsSandbox() {
    kit::RegisterAssets();
    Renderer3D::SetSun({-0.4f, -1, 0.35f}, {1.0f, 0.95f, 0.85f}, {0.45f, 0.47f, 0.58f});
    // Building the services also builds the reveal screen, which creates or finds the loot
    // manager, so one is there for the next line.
    auto kept = content::BuildEconomyServices();
    if (auto loot = game::LootManager::Instance()) WireLevelDrops(*loot);
    auto run = Object::Create("GameManager", kept)->Add<game::GameManager>();

    auto world = Object::Create("Level");
    auto floor = Part(world, "Floor", Mesh::Plane(30), {0, 0, 0}, Hex(0xD8C39A));
    floor->SetLayer(Layers::NameToLayer("Ground"));
    floor->Add<BoxCollider>()->size = {30, 0.1f, 30};
    auto hero = Part({}, "Hero", Mesh::Capsule(0.4f, 1.6f, 8), {0, 0.8f, -4}, Hex(0x3D6FD8), 1.0f);
    // ChestOpener reacts to this tag only, so without it the hero would walk through the trigger
    // to no effect.
    hero->SetTag("Player");
    hero->SetLayer(Layers::NameToLayer("Player"));
    auto body = hero->Add<SphereCollider>();
    body->radius = 0.5f;
    hero->Add<SandboxWalker>();
    run->PlayerObject = hero;
    // The quaternion has its real part first, so this is no rotation. The chest's trigger begins
    // at z = 1, and the hero, starting at -4 with a radius of 0.5, reaches it at about z = 0.5.
    Instantiate(LevelChestTemplate(game::ChestTypes::RareChest), glm::vec3(0, 0, 2), glm::quat(1, 0, 0, 0));
    for (float x : {-4.0f, 4.0f}) Instantiate(PotTemplate(), glm::vec3(x, 0, 0), glm::quat(1, 0, 0, 0));

    auto eye = Object::Create("MainCamera");
    // Looks down on the scene from behind the hero, so the up arrow, which adds to z, moves away
    // from the viewer.
    eye->SetPosition({0, 13, -11});
    eye->LookAt({0, 0, 0.5f});
    eye->Add<Camera>()->clearColor = Hex(0x9CC7E8);
}

}  // namespace

void SandboxWalker::OnUpdate() {
    // Left and right, back and forth, at a walking pace.
    glm::vec3 step{0};
    // Each key adds its own share, so opposite keys held together cancel out.
    if (Input::KeyHeld("left")) step.x -= 1;
    if (Input::KeyHeld("right")) step.x += 1;
    if (Input::KeyHeld("up")) step.z += 1;
    if (Input::KeyHeld("down")) step.z -= 1;
    // The zero check has to come first, because a zero vector can't be normalised. Normalising
    // keeps diagonals at the same pace: with up and right held, each axis gets about 0.707 * 4 =
    // 2.83 units a second.
    if (step != glm::vec3(0)) Owner().SetPosition(Owner().Position() + glm::normalize(step) * 4.0f * Time::DeltaTime());
}

// Makes the sandbox available by name; its world is built when the registered function runs.
void RegisterLevelDropsSandbox() {
    SceneManager::Register("LevelDropsSandbox", [](Scene&) { BuildDropsSandbox(); });
}

}  // namespace content::economy
