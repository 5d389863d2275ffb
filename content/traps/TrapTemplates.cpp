/*
 * Builds two traps entirely in code, a plate of spikes and an aiming cannon, and registers their
 * builders with the bundle builder under fixed type names. Each builder hangs its visible parts
 * and helper objects under the object it is given, then adds the trap component and hands it
 * references to them. Damage takes a different path in each: the spikes' trigger zone asks the
 * running game for the amount, while the cannon's projectile carries its own. The builders ignore
 * the bundle's JSON value and resolver, so each trap of a kind starts with the same sizes and
 * settings.
 */
#include "content/traps/TrapTemplates.h"

#include <memory>

#include "combat/traps/Traps.h"
#include "content/combat/Fighters.h"
#include "levelruns/GameManager.h"
#include "levelruns/HeroDamageType.h"
#include "levelruns/assets/BundleBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Colors.h"

namespace content {

using platform::Hex;
using platform::Mesh;
using platform::Object;
using platform::Ref;

namespace {

// The position is local to the parent, so a part moves and turns with whatever it hangs from.
Ref<Object> Part(Ref<Object> parent, const char* name, std::shared_ptr<Mesh> mesh, glm::vec3 at, glm::vec4 colour) {
    auto o = Object::Create(name, parent);
    o->SetLocalPosition(at);
    auto r = o->Add<platform::MeshRenderer>();
    r->mesh = std::move(mesh);
    r->tint = colour;
    return o;
}

/// The spikes' reach: while shown, the hero that steps in (or stands there as they rise) takes the trap's share
/// of its maximum health.
class TrapHitZone : public platform::Component {
public:
    void OnTriggerEnter(platform::Collider& other) override {
        // The tag is read on the object that owns the collider, not on its parents, so a hero
        // collider on an untagged object does not count.
        if (!other.Owner().CompareTag("Player")) return;
        // The amount is read at the moment of the hit; with no running game the hit does nothing.
        if (auto run = game::GameManager::Instance()) EnemyHitsHero(run->TrapDamage(), game::HeroDamageType::Normal);
    }
};

/// Hides the shot's blast a moment after it shows.
class BlastFade : public platform::Component {
public:
    void OnEnable() override {
        // The pointer is passed as a parameter because a coroutine copies its parameters into its
        // frame, whereas captures would die with the temporary lambda before the wait ends.
        StartRoutine([](BlastFade* self) -> platform::Routine {
            co_await platform::Seconds(0.4f);
            self->Owner().SetActive(false);
        }(this));
    }
};

void BuildFloorTrap(Object& object) {
    auto self = Ref<Object>(&object);
    Part(self, "Plate", Mesh::Box({1.8f, 0.08f, 1.8f}), {0, 0.04f, 0}, Hex(0x5A5048));
    auto spikes = Object::Create("Spikes", self);
    // Nine spikes in a grid at -0.5, 0 and 0.5 on both axes, standing at the plate's thickness of
    // 0.08.
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z)
            Part(spikes, "Spike", Mesh::Cone(0.12f, 0.6f, 5), {0.5f * x, 0.08f, 0.5f * z}, Hex(0xD8D8E0));
    auto hit = Object::Create("HitTrigger", self);
    hit->SetLocalPosition({0, 0.5f, 0});
    auto zone = hit->Add<platform::BoxCollider>();
    zone->size = {1.8f, 1, 1.8f};
    zone->isTrigger = true;
    hit->Add<TrapHitZone>();
    auto trap = object.Add<game::Trap>();
    trap->hitTrigger = hit;
    trap->redHitDisplay = spikes;
    trap->trapType = game::Trap::TrapType::LoopWithPauses;
}

void BuildTurretTrap(Object& object) {
    auto self = Ref<Object>(&object);
    Part(self, "Base", Mesh::Cylinder(0.55f, 0.6f, 8), {0, 0, 0}, Hex(0x4A4E57));
    // The pivot that turns towards the player: dome, barrel and muzzle are its children, so they
    // swing together.
    auto head = Object::Create("Head", self);
    head->SetLocalPosition({0, 0.9f, 0});
    Part(head, "Dome", Mesh::Sphere(0.45f, 1), {0, 0, 0}, Hex(0x6B717D));
    Part(head, "Barrel", Mesh::Box({0.2f, 0.2f, 0.9f}), {0, 0, 0.5f}, Hex(0x2E3138));
    auto muzzle = Object::Create("Muzzle", head);
    // The barrel is 0.9 long around z 0.5 and so ends at 0.95; the muzzle sits just past its tip.
    muzzle->SetLocalPosition({0, 0, 1.0f});

    auto turret = object.Add<game::TurretTrap>();
    turret->ModelToPointAtPlayer = head;
    turret->lineStart = muzzle;
    turret->aimTime = 1.5f;
    turret->aimRange = 14;
    turret->aimLayerMask = platform::LayerMask::GetMask({"Walls"});
    auto line = self->Add<platform::LineRenderer>();
    line->width = 0.08f;
    turret->straightLineRenderer = line;
    auto marker = Part(self, "FloorMarker", Mesh::Cylinder(0.6f, 0.02f, 12), {0, 0.02f, 0}, Hex(0xE8442E, 0.5f));
    // Detached from the turret, so that moving or turning the turret no longer moves the marker.
    marker->SetParent(Ref<Object>());
    marker->SetActive(false);
    turret->floorSymbol = marker;
    turret->overHeadSymbol = Part(self, "Warning", Mesh::Sphere(0.15f, 1), {0, 1.7f, 0}, Hex(0xF2C94C));

    auto shot = Object::Create("Shot", self);
    auto flight = Part(shot, "Ball", Mesh::Sphere(0.22f, 1), {0, 0, 0}, Hex(0x222222));
    flight->SetActive(false);  // until it is fired
    auto blast = Part(shot, "Blast", Mesh::Sphere(0.8f, 1), {0, 0, 0}, Hex(0xFF8A3D, 0.5f));
    blast->Add<BlastFade>();
    blast->SetActive(false);
    auto projectile = shot->Add<game::TrapProjectile>();
    projectile->projectileInFlight = flight;
    projectile->projectileExplosion = blast;
    projectile->speed = 12;
    projectile->radius = 0.6f;
    projectile->maxFlightTime = 3;
    projectile->damageAmount = 1.5f;  // a cannon ball hits harder than the spikes
    projectile->layerMask = platform::LayerMask::GetMask({"Player"});
    projectile->playerOnlyLayerMask = projectile->layerMask;
    turret->projectileScript = projectile;
}

}  // namespace

void RegisterTraps() {
    using game::BundleBuilder;
    BundleBuilder::RegisterComponent("FloorTrap", [](Object& object, const platform::json::Value&,
                                                     const BundleBuilder::Resolve&) { BuildFloorTrap(object); });
    BundleBuilder::RegisterComponent("TurretTrap", [](Object& object, const platform::json::Value&,
                                                      const BundleBuilder::Resolve&) { BuildTurretTrap(object); });
}

}  // namespace content
