/*
 * Assembles the objects behind the perks from primitive meshes and combat components. A template
 * pairs a name with a lambda that dresses the root object it is given, so the lambdas capture
 * their perk and element by value. One colour table ties the look of an effect to its
 * StatusAilment. AddPerkSystem registers the templates by name on a single object, while
 * AddStatusEffects and AddPerkAnchors work on bodies that already exist and wire the new parts
 * into Enemy and PlayerReferences. Hit flashes, explosions and ailment glows are created hidden
 * and handed to whatever holds them.
 */
#include "content/perks/PerkTemplates.h"

#include <memory>
#include <string>

#include "combat/enemies/Enemy.h"
#include "combat/motion/ArcProjectile.h"
#include "combat/perks/CirclingPerk.h"
#include "combat/perks/DashPerks.h"
#include "combat/perks/PerkConfig.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/SkullPerks.h"
#include "combat/perks/StatusEffect.h"
#include "combat/perks/TurretPerks.h"
#include "combat/perks/WavePerks.h"
#include "combat/perks/display/PerkFXManager.h"
#include "content/kit/MeshPart.h"
#include "levelruns/screens/PlayerReferences.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Layers.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Colors.h"

namespace content {

using game::Perks;
using game::StatusAilment;
using platform::Hex;
using platform::Mesh;
using platform::Object;
using platform::Ref;

namespace {

/// Hides its object a while after each showing: hit flashes and explosions.
class HideAfter : public platform::Component {
public:
    // Read inside the routine rather than when the component is added, so Flash can set it right
    // after Add and the next showing uses it.
    float seconds = 0.4f;
    void OnEnable() override {
        // The lambda captures nothing and takes the component as a parameter: a coroutine copies
        // its parameters into its frame, whereas captures would die with this temporary lambda at
        // the first suspension.
        StartRoutine([](HideAfter* self) -> platform::Routine {
            co_await platform::Seconds(self->seconds);
            self->Owner().SetActive(false);
        }(this));
    }
};

/// The colour of each element's effects.
glm::vec4 ElementColour(StatusAilment element) {
    // NONE takes the default off-white, which gives the plain knife and the plain turret their
    // look. Callers that want a see-through effect keep only the rgb part and add their own alpha,
    // as Wave does with 0.55.
    switch (element) {
        case StatusAilment::BURN: return Hex(0xFF7A1A);
        case StatusAilment::LIGHTNING: return Hex(0x5FD4FF);
        case StatusAilment::POISON: return Hex(0x7CD834);
        case StatusAilment::EXPLOSION: return Hex(0xE8442E);
        default: return Hex(0xE8E8F0);
    }
}

/// A flash that shows once and hides itself.
Ref<Object> Flash(Ref<Object> parent, const char* name, float radius, glm::vec4 colour, float seconds = 0.4f) {
    // The alpha of `colour` is dropped for a fixed 0.6, so solid and translucent colours flash
    // alike.
    auto o = Part(parent, name, Mesh::Sphere(radius, 1), {0, 0, 0}, glm::vec4(glm::vec3(colour), 0.6f));
    o->Add<HideAfter>()->seconds = seconds;
    // Hidden from the start: whoever holds the flash activates it, and HideAfter switches it off
    // again, ready for the next hit.
    o->SetActive(false);
    return o;
}

// A flat disc near the ground, purely visual: the root gets no component here.
platform::Template BoostGlow() {
    return {"BoostFX", [](Object& root) {
                Part(Ref<Object>(&root), "Glow", Mesh::Cylinder(0.9f, 0.05f, 20), {0, 0.05f, 0}, Hex(0xFF3B3B, 0.45f));
            }};
}

// One body for all the circling knives; only the collision component differs. Any type used as
// `Collision` must offer Collider, ChildMesh and ParticleSystem, or the template does not compile.
template <class Collision>
platform::Template Blade(const char* name, StatusAilment element) {
    return {name, [element](Object& root) {
                auto self = Ref<Object>(&root);
                auto collider = root.Add<platform::BoxCollider>();
                collider->size = {0.35f, 0.3f, 0.5f};
                collider->isTrigger = true;
                auto mesh = Part(self, "Mesh", Mesh::Box({0.12f, 0.08f, 0.8f}), {0, 0.9f, 0}, ElementColour(element));
                // Hung on the blade's mesh, not on the root, so it turns with the blade under
                // RotationKnifes while the trigger on the root stays out of that spin.
                Part(mesh, "Guard", Mesh::Box({0.35f, 0.1f, 0.1f}), {0, 0, -0.3f}, Hex(0x6B5B4B));
                mesh->Add<game::RotationKnifes>()->RotationSpeed = 540;
                auto knife = root.Add<Collision>();
                knife->Collider = collider;
                knife->ChildMesh = mesh;
                knife->ParticleSystem = Flash(self, "Hit", 0.5f, ElementColour(element));
            }};
}

platform::Template Missile() {
    return {"DashProjectile", [](Object& root) {
                auto self = Ref<Object>(&root);
                auto collider = root.Add<platform::BoxCollider>();
                collider->size = {0.4f, 0.4f, 1.2f};
                collider->isTrigger = true;
                auto missile = root.Add<game::DashProjectile>();
                missile->boxCollider = collider;
                missile->Child = Part(self, "Flight", Mesh::Capsule(0.15f, 0.9f, 8), {0, 0.8f, 0}, Hex(0xFFE066));
                // A quarter turn about X carries the capsule's Y axis onto Z, the long side (1.2)
                // of the collider above.
                missile->Child->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
                missile->ParticleSystem = Flash(self, "Hit", 0.6f, Hex(0xFFE066));
            }};
}

platform::Template Bomb(const char* name, Perks perk) {
    return {name, [perk](Object& root) {
                auto self = Ref<Object>(&root);
                auto bomb = root.Add<game::BombLogic>();
                // Despite its name, this field receives the perk itself, not a number; it is what
                // tells a DashTrail bomb from a DeathBomb.
                bomb->_DmgPercentage = perk;
                bomb->_StartWaitTime = 0.8f;
                // A sphere of radius 0.35 raised by 0.35 rests exactly on the root's ground level;
                // change both together.
                bomb->_RollBomb = Part(self, "Body", Mesh::Sphere(0.35f, 1), {0, 0.35f, 0}, Hex(0x2B2B33));
                bomb->_BombFuse = Part(self, "Fuse", Mesh::Cylinder(0.05f, 0.25f, 6), {0, 0.75f, 0}, Hex(0xFF9B2E));
                auto blast = Part(self, "Explosion", Mesh::Sphere(5, 2), {0, 0.3f, 0}, Hex(0xFF6A1F, 0.35f));
                // Has no HideAfter, unlike the flashes: once shown, it stays until something else
                // hides it.
                blast->SetActive(false);
                bomb->_ExplosionFireBall = blast;
            }};
}

platform::Template TurretShot(StatusAilment element) {
    return {
        "TurretShot", [element](Object& root) {
            auto self = Ref<Object>(&root);
            auto shot = root.Add<game::TurretProjectile>();
            // Takes the ailment, not a colour; the same value picks the tints of the flight and
            // explosion meshes.
            shot->damageColor = element;
            // Layers are looked up by name, so renaming either one in the project must be matched
            // here.
            shot->layerMask = platform::LayerMask::GetMask({"Enemy", "Walls"});
            shot->projectileInFlight = Part(self, "Flight", Mesh::Sphere(0.2f, 1), {0, 0, 0}, ElementColour(element));
            auto blast = Part(self, "Explosion", Mesh::Sphere(0.7f, 1), {0, 0, 0}, ElementColour(element));
            blast->SetActive(false);
            shot->projectileExplosion = blast;
        }};
}

platform::Template Turret(const char* name, Perks perk, StatusAilment element) {
    return {name, [perk, element](Object& root) {
                auto self = Ref<Object>(&root);
                Part(self, "Base", Mesh::Cylinder(0.45f, 0.5f, 8), {0, 0.25f, 0}, Hex(0x6E6A64));
                auto head = Part(self, "Head", Mesh::Box({0.5f, 0.4f, 0.5f}), {0, 0.75f, 0}, ElementColour(element));
                // A child of the head, so it follows each turn of `lookGroup` while the base stays
                // put.
                Part(head, "Barrel", Mesh::Cylinder(0.09f, 0.6f, 6), {0, 0, 0.4f}, Hex(0x3A3836))
                    ->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
                auto turret = root.Add<game::PlayerTurret>();
                turret->perkVariant = perk;
                turret->lookGroup = head;
                // A template nested in a template: shots are reached through the turret, which is
                // why "TurretShot" has no entry of its own in AddPerkSystem.
                turret->projectile = TurretShot(element);
            }};
}

platform::Template Wave(const char* name, StatusAilment element) {
    return {name, [element](Object& root) {
                auto self = Ref<Object>(&root);
                auto body = Part(self, "Body", Mesh::Box({3.2f, 0.15f, 6.0f}), {0, 0.1f, 3.2f},
                                 glm::vec4(glm::vec3(ElementColour(element)), 0.55f));
                auto wave = root.Add<game::WaveProjectileCollision>();
                wave->damageType = element;
                // The points hang on the root beside the body, so resizing the mesh does not move
                // them. From the start at 1.5 the normal end at 4.0 is 2.5 away, and the far end
                // at 6.5 is 5.0 away, twice the stretch.
                wave->startPoint = Object::Create("Start", self);
                wave->startPoint->SetLocalPosition({0, 0, 1.5f});
                wave->endPoint = Object::Create("End", self);
                wave->endPoint->SetLocalPosition({0, 0, 4.0f});
                wave->tier5EndPoint = Object::Create("FarEnd", self);
                wave->tier5EndPoint->SetLocalPosition({0, 0, 6.5f});
                (void)body;
            }};
}

platform::Template SkullBolt() {
    return {"RandomProjectile", [](Object& root) {
                // Pooled copies wait inactive: a bolt looks for its target when it is fired, not when the pool is
                // filled while the menu loads, before any level is known.
                root.SetActive(false);
                auto self = Ref<Object>(&root);
                // Added after the root is switched off, so the controller joins an object that is
                // already inactive.
                auto bolt = root.Add<game::RandomProjectileController>();
                bolt->Child = Part(self, "Bolt", Mesh::Sphere(0.18f, 1), {0, 0, 0}, Hex(0xB06BFF));
                bolt->ParticleSystem = Flash(self, "Hit", 0.5f, Hex(0xB06BFF));
                // Slow the outward flight quickly, so the bolts turn on their targets within the arena.
                bolt->SpeedDifference = 40;
            }};
}

}  // namespace

void AddPerkSystem(Ref<Object> kept) {
    auto perks = Object::Create("Perks", kept);
    auto extras = perks->Add<game::PerkExtrasManager>();
    // Each key equals the name given to its template, and both are plain strings that the compiler
    // does not compare: rename them together.
    extras->perkPrefabs = {
        {"BoostFX", BoostGlow()},
        {"CirclingKnife", Blade<game::CirclingKnifesCollision>("CirclingKnife", StatusAilment::NONE)},
        {"CirclingKnifeElectric",
         Blade<game::CirclingCollisionElectricVariant>("CirclingKnifeElectric", StatusAilment::LIGHTNING)},
        {"CirclingKnifeExplosive",
         Blade<game::CirclingCollisionExplosiveVariant>("CirclingKnifeExplosive", StatusAilment::EXPLOSION)},
        {"CirclingKnifeFire", Blade<game::CirclingCollisionFireVariant>("CirclingKnifeFire", StatusAilment::BURN)},
        {"CirclingKnifePosion",
         Blade<game::CirclingCollisionPosionVariant>("CirclingKnifePosion", StatusAilment::POISON)},
        {"DashProjectile", Missile()},
        {"DashTrail", Bomb("DashTrail", Perks::DashTrail)},
        {"DeathBomb", Bomb("DeathBomb", Perks::DeathBomb)},
        {"ElectricTurret", Turret("ElectricTurret", Perks::ElectricTurret, StatusAilment::LIGHTNING)},
        {"ElectricWave", Wave("ElectricWave", StatusAilment::LIGHTNING)},
        {"ExplosiveTurret", Turret("ExplosiveTurret", Perks::ExplosiveTurret, StatusAilment::EXPLOSION)},
        {"ExplosiveWave", Wave("ExplosiveWave", StatusAilment::EXPLOSION)},
        {"FireTurret", Turret("FireTurret", Perks::FireTurret, StatusAilment::BURN)},
        {"FireWave", Wave("FireWave", StatusAilment::BURN)},
        {"PoisonTurret", Turret("PoisonTurret", Perks::PoisonTurret, StatusAilment::POISON)},
        {"PoisonWave", Wave("PoisonWave", StatusAilment::POISON)},
        {"RandomProjectile", SkullBolt()},
        {"Turret", Turret("Turret", Perks::Turret, StatusAilment::NONE)},
    };
    // At most six different perks are held; a seventh goes through the replace screen.
    perks->Add<game::PerkManager>()->LimitedPerkMode = true;
    perks->Add<game::PerkConfig>();
}

// Both `body` and `enemy` must be valid, as they are dereferenced. Call it once per body: a second
// call would add another set of components and point the enemy at the newer one.
void AddStatusEffects(Ref<Object> body, Ref<game::Enemy> enemy) {
    // The glows share one size and place, and differ only in name and colour. Capturing `body` by
    // reference is fine because the lambda never outlives this call.
    auto glow = [&body](const char* name, glm::vec4 colour) {
        auto visual = Part(body, name, Mesh::Sphere(0.75f, 1), {0, 0.9f, 0}, glm::vec4(glm::vec3(colour), 0.35f));
        visual->SetActive(false);
        return visual;
    };
    auto effects = body->Add<game::StatusEffect>();
    effects->_BurnEffect = body->Add<game::BurnEffect>();
    effects->_BurnEffect->Visual = glow("BurnVFX", ElementColour(StatusAilment::BURN));
    effects->_Poisoneffect = body->Add<game::PoisonEffect>();
    effects->_Poisoneffect->Visual = glow("PoisonVFX", ElementColour(StatusAilment::POISON));
    effects->_BleedEffect = body->Add<game::BleedEffect>();
    // Bleeding has no entry in ElementColour, hence a colour of its own.
    effects->_BleedEffect->Visual = glow("BleedVFX", Hex(0xB01E2A));
    effects->_ElectroEffect = body->Add<game::ElectrocuteEffect>();
    // This effect keeps its glow in `_ElectricVFX`, not in `Visual` as the other three do.
    effects->_ElectroEffect->_ElectricVFX = glow("ElectricVFX", ElementColour(StatusAilment::LIGHTNING));
    // The casts give the braced list a single element type, which it needs to be deduced from
    // three different classes. The electric effect is set separately below.
    for (game::DamageOverTimeEffect* effect : {static_cast<game::DamageOverTimeEffect*>(effects->_BurnEffect.Get()),
                                               static_cast<game::DamageOverTimeEffect*>(effects->_Poisoneffect.Get()),
                                               static_cast<game::DamageOverTimeEffect*>(effects->_BleedEffect.Get())})
        effect->_Enemy = enemy;
    effects->_ElectroEffect->_Enemy = enemy;
    enemy->StatusEffect = effects;
}

void AddPerkAnchors(Ref<Object> model, Ref<Object> weapon, game::PlayerReferences& references) {
    references.DashPlosionPoint = Object::Create("DashPlosionPoint", model);
    references.DashPlosionPoint->SetLocalPosition({0, 0.4f, 0.6f});
    // Given an empty parent, unlike the anchors around it: as a child of the model it would be
    // dragged along with each move and turn.
    auto blast = Part(Ref<Object>(), "DashPlosionFX", Mesh::Sphere(5, 2), {0, 0.3f, 0}, Hex(0xFF6A1F, 0.3f));
    blast->SetActive(false);
    references.DashPlosionFX = blast;
    references.FirePoint = Object::Create("FirePoint", model);
    references.FirePoint->SetLocalPosition({0, 1, 0.8f});

    // Only the skull's root goes into the references, so the sockets have to be reached from it
    // and their nesting matters. With the offsets added up, ProjectileSocket sits 2.4 above the
    // model's origin and 0.25 in front of it.
    auto skull = Object::Create("DragonSkull", model);
    skull->SetLocalPosition({0, 2.3f, -0.2f});
    auto full = Object::Create("FullSocket", skull);
    Part(full, "Jaw", Mesh::Box({0.5f, 0.15f, 0.55f}), {0, 0, 0.1f}, Hex(0xE9E2D0));
    auto upper = Object::Create("UpperSocket", full);
    Part(upper, "Crown", Mesh::Sphere(0.32f, 1), {0, 0.22f, 0}, Hex(0xF4EEDD));
    auto socket = Object::Create("ProjectileSocket", full);
    socket->SetLocalPosition({0, 0.1f, 0.45f});
    // Switching off the root hides the whole skull, so the parts below keep their own active
    // state.
    skull->SetActive(false);
    references.DragonSkull = skull;

    auto glows = model->Add<game::PerkFXManager>();
    // The manager sits on the model but its glows hang on the weapon, so they follow the weapon's
    // motion.
    glows->FxParent = Object::Create("PerkGlows", weapon);
    // The first entry spells out std::pair so that the list's type can be deduced; the others
    // convert to it.
    for (const auto& [perk, element] : {std::pair{Perks::Burn, StatusAilment::BURN},
                                        {Perks::ElectricCharge, StatusAilment::LIGHTNING},
                                        {Perks::Ice, StatusAilment::NONE}}) {
        // Ice has no element here, and NONE would give the off-white default, so it brings its own
        // pale blue.
        const glm::vec4 colour =
            perk == Perks::Ice ? Hex(0x9FE8FF, 0.5f) : glm::vec4(glm::vec3(ElementColour(element)), 0.5f);
        auto glow = Part(glows->FxParent, "Glow", Mesh::Box({0.2f, 0.2f, 1.25f}), {0, 0, 0}, colour);
        glow->SetActive(false);
        // All three glows are called "Glow" and overlap exactly; the perk stored beside each is
        // what tells them apart.
        glows->FXVisObjects.push_back({perk, glow});
    }
}

}  // namespace content
