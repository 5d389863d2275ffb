/*
 * Runs the fight in the arena: how the hero and enemies move, how damage passes between them, and
 * how arrow guide, shots, rings and camera follow along. A hero's blow goes through HeroHitsEnemy,
 * which hurts the enemy and then tells the machines, counters and perks, while a blow against the
 * hero goes through EnemyHitsHero, which only sends an event to his state machine. Shots test
 * distances on the ground and call these two functions. Enemy steering, the guide arrow, hero
 * arrows and the camera all draw on the same listing of live enemies, and blows and blasts reach
 * the camera through its shake value.
 */
#include "content/combat/Fighters.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "combat/actions/CombatActions.h"
#include "combat/enemies/Enemy.h"
#include "combat/perks/PerkManager.h"
#include "content/combat/HeroInput.h"
#include "economy/chests/Chest.h"
#include "levelruns/EnemyObject.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/machines/EventData.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/CanvasSystem.h"

namespace content {

using namespace platform;
using game::GameManager;

namespace {
// Measured on the ground from the world's origin, so the arena must be centred there.
// HeroRig::Walk and EnemyBrain::StepToward both hold their figures inside it.
constexpr float kArenaRadius = 13.5f;

// Drops the height, so that distances and directions are measured on the ground and a raised shot
// or model does not count as farther away.
glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0, v.z};
}

void FlashParts(Object& root, glm::vec3 color, float seconds) {
    for (auto& r : root.GetAllInChildren<MeshRenderer>()) r->Flash(color, seconds);
}
}  // namespace

// ---- hero ----

Ref<CharacterController> HeroRig::Controller() const {
    return Owner().Get<CharacterController>();
}
Ref<HeroInput> HeroRig::Input() const {
    return Owner().Get<HeroInput>();
}
Ref<StateMachine> HeroRig::Machine() const {
    return StateMachine::Find(Owner(), "Player");
}
Ref<Object> HeroRig::Pose() const {
    return model ? model->Find("Pose") : Ref<Object>();
}
glm::vec3 HeroRig::Facing() const {
    return model ? Flat(model->Forward()) : glm::vec3(0, 0, 1);
}
// Turns by a share of the remaining angle on each call, not by a speed: 1 snaps round, 0.25 covers
// a quarter of what is left. A direction with almost no length on the ground is ignored, since it
// cannot be normalized.
void HeroRig::Face(glm::vec3 direction, float turnRate) {
    direction = Flat(direction);
    if (!model || glm::length(direction) < 1e-4f) return;
    // In GLM's default right-handed form quatLookAt points the local -Z axis along its argument,
    // so the negated direction makes +Z face the way wanted.
    const glm::quat want = glm::quatLookAt(-glm::normalize(direction), glm::vec3(0, 1, 0));
    model->SetRotation(glm::slerp(model->Rotation(), want, std::clamp(turnRate, 0.0f, 1.0f)));
}
void HeroRig::Walk(glm::vec3 planar, float dt) {
    auto body = Controller();
    if (!body) return;
    // On the ground a small downward speed stays on, pressing the body to the floor. In the air
    // the speed builds up by 25 a second: 0.2 seconds after leaving the ground it has gone from -2
    // to -7.
    verticalSpeed = body->IsGrounded() ? -2.0f : verticalSpeed - 25 * dt;
    body->Move((Flat(planar) + glm::vec3(0, verticalSpeed, 0)) * dt);
    // The arena's edge holds the hero in.
    glm::vec3 p = Owner().Position();
    const glm::vec3 flat = Flat(p);
    // Runs after the move, so it corrects where the body really ended up. Height is kept: a hero
    // at x 0, z 15 is put back to z 13.5 at the same y.
    if (glm::length(flat) > kArenaRadius) {
        const glm::vec3 back = glm::normalize(flat) * kArenaRadius;
        Owner().SetPosition({back.x, p.y, back.z});
    }
}
bool HeroRig::Invulnerable() const {
    // A dead hero counts as invulnerable, so blows that land after his death send no further
    // Damage event.
    return dead || Time::GameTime() < invulnerableUntil;
}
void HeroRig::Flash(glm::vec3 color, float seconds) {
    if (model) FlashParts(*model, color, seconds);
}
Ref<HeroRig> HeroRig::Find() {
    // Every enemy asks every frame: keep the answer while the hero lives.
    static Ref<HeroRig> hero;
    // Looks again when the kept hero is gone or inactive. While there is no hero, each call
    // searches the scene.
    if (!hero || !hero->Owner().ActiveInHierarchy()) hero = FindObjectOfType<HeroRig>();
    return hero;
}

// Returns its own list of references, so a caller can hurt or remove enemies while walking it, as
// a hero arrow does.
std::vector<Ref<game::Enemy>> LiveEnemies() {
    std::vector<Ref<game::Enemy>> out;
    // When the game keeps a list it is the whole answer, even if empty. The search through the
    // scene is only for when there is none.
    if (const auto* list = game::EnemiesInPlay()) {
        for (const auto& entry : *list)
            if (entry.EnemyScript && entry.EnemyScript->Owner().ActiveInHierarchy() &&
                !entry.EnemyScript->DeadBeforAnim)
                out.push_back(entry.EnemyScript);
        return out;
    }
    for (auto& enemy : FindObjectsOfType<game::Enemy>())
        if (!enemy->DeadBeforAnim) out.push_back(enemy);
    return out;
}

// Does the work of LiveEnemies without building a list when the game keeps one. The function runs
// in the middle of the walk over the game's own lists, so it must not add or remove entries.
void ForEachLiveEnemy(const std::function<void(game::Enemy&)>& f) {
    auto walk = [&f](const std::vector<game::EnemyObject>& list) {
        for (const auto& entry : list) {
            game::Enemy* enemy = entry.EnemyScript.TryGet();
            if (enemy && !enemy->DeadBeforAnim && enemy->Owner().ActiveInHierarchy()) f(*enemy);
        }
    };
    const auto* list = game::EnemiesInPlay();
    if (!list) {
        for (auto& enemy : LiveEnemies()) f(*enemy);
        return;
    }
    walk(*list);
    auto levels = game::LevelManager::Instance();
    // The level's tracker is walked as well, unless it is the very list just walked, which would
    // visit each of its enemies twice.
    if (levels && list != &levels->ActiveEnemyTracker) walk(levels->ActiveEnemyTracker);
}

// Returns the damage handed to the enemy, or 0 when there is no run or the enemy is already dead
// or inactive. The order of the numbered steps matters: listeners and perks find the struck enemy
// already named, and the health display is told after the damage is dealt.
float HeroHitsEnemy(HeroRig& hero, game::Enemy& enemy, int modifierStep, game::HeroDamageType type, float scale) {
    auto run = GameManager::Instance();
    if (!run || enemy.DeadBeforAnim || !enemy.Owner().ActiveInHierarchy()) return 0;
    using game::Perks;
    auto self = enemy.Owner().Get<game::Enemy>();
    // 1. The perks hear which enemy is hit.
    if (hero.machines) {
        if (auto perks = StateMachine::Find(*hero.machines, "Perks"))
            perks->Vars().Set<Ref<Object>>("Hit Enemy", Ref<Object>(&enemy.Owner()));
    }
    // 2. One read of the damage, scaled by the combo step.
    float d = 0;
    // Projectiles add charge and use the arrow damage, and the combo step has no effect on them.
    // Other hits use the run's damage: 20 at scale 1, in step 3 with a modifier of 1.5, gives 30.
    // A step outside 1 to 4 leaves the damage as it is.
    if (type == game::HeroDamageType::Projectile) {
        run->ProvideChargeAmount(1);
        d = run->ArrowDamage() * scale;
    } else {
        d = run->Damage() * scale;
        switch (modifierStep) {
            case 1: d *= run->Attack1Modifier(); break;
            case 2: d *= run->Attack2Modifier(); break;
            case 3: d *= run->Attack3Modifier(); break;
            case 4: d *= run->Attack4Modifier(); break;
            default: break;
        }
    }
    // 3. At once.
    enemy.TakeDamage(d, type);
    // 4. The enemy's health machine, the health display and the run's counters.
    if (enemy._health) enemy._health->Send("Hit");
    if (hero.machines) StateMachine::SendTo(*hero.machines, "Enemy Health UI", "Enemy Health Update");
    run->SuccesfulHit();
    run->DPSManager(d);
    // 5. and 6. The on-hit perks.
    if (auto perks = game::PerkManager::Instance()) {
        if (run->ApplyBurn()) perks->ActivatingPerk(Perks::Burn);
        if (run->ApplyElectricCharge()) perks->ActivatingPerk(Perks::ElectricCharge);
        // Poison is rolled afresh on each hit, unlike the perks listed below it, which are asked
        // for on every hit without a roll here.
        if (Random::Shared().Value() < run->GetPerkChance(Perks::Poison)) perks->ActivatingPerk(Perks::Poison);
        for (Perks p : {Perks::FireWave, Perks::ElectricWave, Perks::ExplosiveWave, Perks::PoisonWave, Perks::Turret,
                        Perks::FireTurret, Perks::ElectricTurret, Perks::ExplosiveTurret, Perks::PoisonTurret,
                        Perks::RandomProjectileSpawner})
            perks->ActivatingPerk(p);
        // The blow dealt above may have killed the enemy, so its death is tested again before it
        // is frozen.
        if (run->ApplyIce() && !enemy.DeadBeforAnim)
            if (auto brain = enemy.Owner().Get<EnemyBrain>())
                brain->Freeze(perks->GetActivePerk(Perks::Ice)->GetCurrentPerkDataDuration());
    }
    // How it feels: a white flash, a push away from the hero.
    if (auto brain = enemy.Owner().Get<EnemyBrain>()) {
        brain->Flash({1, 1, 1}, 0.1f);
        const glm::vec3 away = Flat(enemy.Owner().Position() - hero.Owner().Position());
        if (glm::length(away) > 1e-3f && brain->Kind().behaviour != Behaviour::Still) {
            // The push is a distance. StepToward multiplies speed by time, so dividing by 0.016
            // and passing 0.016 cancel out: about 0.35 units, or 0.1 for a boss, whatever the
            // frame rate. Going through StepToward also keeps the pushed enemy inside the arena.
            const float push = enemy.thisEnemyStats.Boss ? 0.1f : 0.35f;
            brain->StepToward(enemy.Owner().Position() + glm::normalize(away), push / 0.016f, 0.016f);
        }
    }
    (void)self;
    ShakeCamera(0.08f);
    return d;
}

// Takes no health itself: the amount and the damage type travel in the event, and the hero's
// Player machine has to act on it. Without a hero or that machine the blow is dropped.
void EnemyHitsHero(float amount, game::HeroDamageType type) {
    auto hero = HeroRig::Find();
    if (!hero || hero->Invulnerable()) return;
    auto machine = hero->Machine();
    if (!machine) return;
    // Starts from a copy of the current event data, so the fields not set here go along as they
    // were.
    EventData data = EventData::Current();
    data.floatValue = amount;
    data.intValue = static_cast<int>(type);
    machine->Send("Damage", data);
}

void ShakeCamera(float strength) {
    // The stronger shake wins and they do not add up, so many hits in one frame shake no harder
    // than the strongest: 0.08 during a shake of 0.1 changes nothing.
    if (auto camera = FindObjectOfType<FollowCamera>()) camera->shake = std::max(camera->shake, strength);
}

// ---- enemies ----

Ref<game::Enemy> EnemyBrain::Body() const {
    // Looked up on first use and kept. A failed lookup is not kept, so the next call tries again.
    if (!body_) body_ = Owner().Get<game::Enemy>();
    return body_;
}
Ref<StateMachine> EnemyBrain::Behaviour() const {
    if (!behaviour_) behaviour_ = StateMachine::Find(Owner(), "Behaviour");
    return behaviour_;
}
void EnemyBrain::Face(glm::vec3 direction, float turnRate) {
    direction = Flat(direction);
    if (glm::length(direction) < 1e-4f) return;
    const glm::quat want = glm::quatLookAt(-glm::normalize(direction), glm::vec3(0, 1, 0));
    Owner().SetRotation(glm::slerp(Owner().Rotation(), want, std::clamp(turnRate, 0.0f, 1.0f)));
}
// Moves one step along the ground without turning the enemy. The wish to reach or leave the target
// is a direction of length 1, to which the neighbours add their share before the step is taken.
void EnemyBrain::StepToward(glm::vec3 target, float speed, float dt, bool away) {
    glm::vec3 p = Owner().Position();
    glm::vec3 want = Flat(target - p);
    if (away) want = -want;
    if (glm::length(want) > 1e-3f) want = glm::normalize(want);
    // Keep apart from the others by steering, not by collision.
    const float spacing = 1.4f * Owner().LocalScale().x + 0.4f;
    ForEachLiveEnemy([&](game::Enemy& other) {
        if (&other.Owner() == &Owner()) return;
        const glm::vec3 off = Flat(p - other.Owner().Position());
        const float d = glm::length(off);
        if (d > 1e-3f && d < spacing) want += off / d * (1.4f - d) * 1.5f;
    });
    // Only a sum longer than 1 is cut back, so neighbours can slow or divert an enemy but never
    // make it faster than the given speed.
    if (glm::length(want) > 1) want = glm::normalize(want);
    p += want * speed * dt;
    const glm::vec3 flat = Flat(p);
    if (glm::length(flat) > kArenaRadius) p = glm::normalize(flat) * kArenaRadius;
    p.y = 0;
    Owner().SetPosition(p);
}
void EnemyBrain::Flash(glm::vec3 color, float seconds) {
    FlashParts(Owner(), color, seconds);
}
void EnemyBrain::HideMarker() {
    if (marker) marker->Owner().SetActive(false);
}
void EnemyBrain::Freeze(float seconds) {
    const float until = Time::GameTime() + seconds;
    if (seconds <= 0 || until <= frozenUntil) return;
    frozenUntil = until;
    Flash({0.55f, 0.85f, 1}, seconds);
    // Sent after the new end time is stored, so a state that reads frozenUntil on this event finds
    // the right value.
    if (auto machine = Behaviour()) machine->Send("Freeze");
}
void EnemyBrain::OnUpdate() {
    // Runs on below zero, so readiness has to be tested as zero or less, not as exactly zero.
    cooldown -= Time::DeltaTime();
}
namespace {
// Held by reference, so a brain that goes without its hooks (a world torn down at once) only drops out.
std::vector<Ref<EnemyBrain>>& Field() {
    static std::vector<Ref<EnemyBrain>> brains;
    return brains;
}
}  // namespace
void EnemyBrain::OnEnable() {
    // Enabling also clears out references whose brain has gone, so leftovers do not pile up.
    std::erase_if(Field(), [](const Ref<EnemyBrain>& brain) { return !brain; });
    Field().emplace_back(this);
}
void EnemyBrain::OnDisable() {
    std::erase_if(Field(), [this](const Ref<EnemyBrain>& brain) { return !brain || brain.TryGet() == this; });
}
// Between one enabling or disabling and the next the list may hold empty references, so readers
// must test each entry.
const std::vector<Ref<EnemyBrain>>& EnemyBrain::OnField() {
    return Field();
}

// ---- the way-finder ----

std::optional<glm::vec3> GuideArrow::Goal(glm::vec3 from) {
    std::optional<glm::vec3> best;
    float nearest = 0;
    const auto consider = [&](glm::vec3 at) {
        const float d = glm::length(Flat(at - from));
        if (!best || d < nearest) {
            best = at;
            nearest = d;
        }
    };
    for (const auto& enemy : LiveEnemies()) consider(enemy->Owner().Position());
    if (best) return best;
    for (const auto& chest : FindObjectsOfType<game::Chest>())
        if (auto opener = chest->Owner().Find("OpenTrigger"); opener && opener->ActiveSelf())
            consider(chest->Owner().Position());
    if (best) return best;
    // What a wave event raised for the hero to walk up to, a trader standing on the court, until the wave sinks it.
    for (const auto& raised : FindAllWithTag("Visit"))
        if (raised->ActiveInHierarchy() && !raised->GetInChildren<game::Chest>()) consider(raised->Position());
    if (best) return best;
    // The next waypoint, while the guide can still reach it (it never moves on to the last one).
    auto levels = game::LevelManager::Instance();
    auto run = game::GameManager::Instance();
    if (!levels || !run) return std::nullopt;
    const auto& waypoints = levels->WaypointList();
    const int next = run->WayPointCount;
    // With five waypoints only 1 to 3 are pointed at: index 0 is the start of the list and at 4
    // the sum reaches the size.
    if (next < 1 || next + 1 >= static_cast<int>(waypoints.size()) || !waypoints[next]) return std::nullopt;
    return waypoints[next]->Position();
}

void GuideArrow::OnLateUpdate() {
    if (!arrow) return;
    auto hero = Owner().Get<HeroRig>();
    const glm::vec3 at = Owner().Position();
    const auto goal = hero && !hero->dead ? Goal(at) : std::nullopt;
    const glm::vec3 way = goal ? Flat(*goal - at) : glm::vec3(0);
    const float distance = glm::length(way);
    // Without a goal the way is zero and nothing is shown. The division by distance further down
    // counts on this test, and so on showBeyond not being negative.
    const bool show = goal && distance > showBeyond;
    if (arrow->ActiveSelf() != show) arrow->SetActive(show);
    if (!show) return;
    const glm::vec3 direction = way / distance;
    arrow->SetPosition(at + direction * ringRadius + glm::vec3(0, 0.06f, 0));
    arrow->SetRotation(glm::quatLookAt(-direction, glm::vec3(0, 1, 0)));
    // The arrow pulses between 0.88 and 1.12 of its size, roughly once a second of game time.
    arrow->SetLocalScale(glm::vec3(1 + 0.12f * std::sin(Time::GameTime() * 6)));
}

// ---- shots and bursts ----

void Shot::OnUpdate() {
    const float dt = Time::DeltaTime();
    age_ += dt;
    auto hero = HeroRig::Find();
    switch (kind) {
        case Kind::EnemyArrow: {
            Owner().SetPosition(Owner().Position() + velocity * dt);
            if (hero && glm::distance(Flat(hero->Owner().Position()), Flat(Owner().Position())) < radius) {
                // The arrow is used up even when the hero is invulnerable and the blow is ignored.
                EnemyHitsHero(damage, game::HeroDamageType::Projectile);
                Destroy(Ref<Object>(&Owner()));
                return;
            }
            break;
        }
        case Kind::EnemyBomb: {
            const float t = std::min(age_ / flightTime, 1.0f);
            glm::vec3 p = glm::mix(from, to, t);
            // Adds an arc to the straight line between the ends: 4t(1 - t) is 0 at both ends and 1
            // halfway, so the bomb peaks 4.5 above the line and is 3.375 above it at a quarter of
            // the flight.
            p.y += 4 * t * (1 - t) * 4.5f;
            Owner().SetPosition(p);
            if (landingMarker)
                if (auto ring = landingMarker->Get<LineRenderer>()) ring->fill = t;
            if (t >= 1) {
                // The hit is decided once, on landing, so a hero who has left the marked circle by
                // then is spared.
                if (hero && glm::distance(Flat(hero->Owner().Position()), Flat(to)) < radius)
                    EnemyHitsHero(damage, game::HeroDamageType::Projectile);
                SpawnRing(to, radius, {1, 0.5f, 0.15f, 1});
                ShakeCamera(0.12f);
                if (landingMarker) Destroy(landingMarker);
                Destroy(Ref<Object>(&Owner()));
                return;
            }
            break;
        }
        case Kind::HeroArrow: {
            Owner().SetPosition(Owner().Position() + velocity * dt);
            for (auto& enemy : LiveEnemies()) {
                // A piercing arrow overlaps the same enemy for several frames, and this list lets
                // it hit each enemy once.
                if (std::find(struck.begin(), struck.end(), enemy.TryGet()) != struck.end()) continue;
                const float reach =
                    radius + (enemy->Owner().Get<EnemyBrain>() ? enemy->Owner().Get<EnemyBrain>()->radius : 0.5f);
                if (glm::distance(Flat(enemy->Owner().Position()), Flat(Owner().Position())) > reach) continue;
                // For a hero's arrow the damage field is a factor on the run's arrow damage, not
                // an amount: 0.5 with an arrow damage of 40 deals 20. For the enemy kinds it is
                // the amount itself.
                if (hero) HeroHitsEnemy(*hero, *enemy, 0, game::HeroDamageType::Projectile, damage);
                struck.push_back(enemy.TryGet());
                if (!pierce) {
                    Destroy(Ref<Object>(&Owner()));
                    return;
                }
            }
            break;
        }
    }
    if (age_ > life) Destroy(Ref<Object>(&Owner()));
}

void Burst::OnUpdate() {
    age_ += Time::DeltaTime();
    const float s = 1 + grow * age_ / life;
    Owner().SetLocalScale({s, 1, s});
    // Fades from 1 to 0 over the life, whatever alpha the colour was given.
    if (auto ring = Owner().Get<LineRenderer>()) ring->color.w = std::max(0.0f, 1 - age_ / life);
    if (age_ >= life) Destroy(Ref<Object>(&Owner()));
}

void SpawnRing(glm::vec3 at, float radius, glm::vec4 color, float life) {
    auto o = Object::Create("Burst");
    o->SetPosition({at.x, 0.06f, at.z});
    auto ring = o->Add<LineRenderer>();
    ring->local = true;
    ring->facing = LineRenderer::Facing::Ground;
    ring->width = 0.22f;
    ring->color = color;
    // The ring starts at radius / 1.6 and the burst's growth of 0.6 scales it to 1.6 by its end,
    // so it finishes at the radius asked for: 2 starts as 1.25. The two numbers must change
    // together.
    ring->SetCircle(radius / 1.6f, 40);
    auto b = o->Add<Burst>();
    b->life = life;
    b->grow = 0.6f;
}

// ---- the follow camera ----

namespace {
constexpr float kLook = 0.8f;             // the camera looks at this height over the ground
constexpr glm::vec2 kFigure{0.6f, 1.9f};  // how far a standing figure reaches out, and how high
constexpr float kMargin = 40;             // canvas units between what is framed and the edges of the free band

// Plain pointers that the camera follows without a test, so the list relies on OnEnable and
// OnDisable running in pairs.
std::vector<InView*>& Goals() {
    static std::vector<InView*> goals;
    return goals;
}

/// Whether a widget of the display hides the world: under its root, and not one that floats over the fight with
/// all that is under it (a damage number); a shade that dims the world under it hides it too.
bool HidesWorld(const Object& widget, const Object& root) {
    for (const Object* o = &widget; o; o = o->Parent().TryGet()) {
        // Tested before the root, so a mark on the root itself also counts. A widget whose parents
        // never lead to the root does not hide the world.
        if (auto mark = o->Get<Overhang>(); mark && mark->subtree) return false;
        if (o == &root) return true;
    }
    return false;
}
}  // namespace

void InView::OnEnable() {
    Goals().push_back(this);
}
void InView::OnDisable() {
    std::erase(Goals(), this);
}
const std::vector<InView*>& InView::All() {
    return Goals();
}

/// Adds the corners of the box that a figure or goal stands in: `radius` out from its place, `height` up.
void AddBox(std::vector<glm::vec3>& points, glm::vec3 at, float radius, float height) {
    // Always adds eight points. The camera's update relies on that number when it drops one box at
    // a time from the end.
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)})
        for (const float y : {0.0f, height}) points.push_back(at + glm::vec3(corner.x * radius, y, corner.y * radius));
}

/// The point on the ground's level of sight that the camera looks at to frame points: their middle.
glm::vec3 Middle(const std::vector<glm::vec3>& points) {
    // The middle of the surrounding rectangle, not the average, so a crowd on one side does not
    // pull the view: x values 0, 10, 10, 10 give 5. There must be at least one point.
    glm::vec2 lo{points[0].x, points[0].z}, hi = lo;
    for (const glm::vec3 p : points) {
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
    }
    return {(lo.x + hi.x) / 2, kLook, (lo.y + hi.y) / 2};
}

// Finds the strip of the canvas left free between the display's lower and upper widgets, with y
// growing upward. On a canvas 1000 high, a bar from 20 to 120 and one from 900 to 980 leave 120 to
// 900. Nearly transparent widgets and those taller than half the canvas are passed over.
void FollowCamera::ReadBand(float elapsed) {
    const glm::vec2 canvas = CanvasSystem::kCanvasSize;
    glm::vec2 band{0, canvas.y};
    if (hud) {
        for (const auto& g : CanvasSystem::VisibleGraphics()) {
            const Object* o = g.object.TryGet();
            if (!o || g.alpha < 0.05f || g.shown.w - g.shown.y > canvas.y / 2 || !HidesWorld(*o, *hud)) continue;
            if (g.shown.y < canvas.y * 0.3f) band.x = std::max(band.x, g.shown.w);
            if (g.shown.w > canvas.y * 0.7f) band.y = std::min(band.y, g.shown.y);
        }
    }
    // A band that narrows is taken at once; one that widens (the bars hidden while a perk is picked) only once it
    // has stayed wider for a second.
    if (band == band_) {
        widening_ = 0;
        return;
    }
    // Only a band no narrower at either edge has to wait. One that narrows at one edge while
    // widening at the other is taken at once.
    if (band.x <= band_.x && band.y >= band_.y && (widening_ += elapsed) < 1) return;
    widening_ = 0;
    band_ = band;
    // Moves the picture's centre to the band's middle, as a share of the canvas height: for a band
    // of 120 to 900 on 1000 that is 0.01.
    if (auto camera = Owner().Get<Camera>()) camera->lensShift = {0, ((band.x + band.y) / 2 - canvas.y / 2) / canvas.y};
    // Comes last because the search tests points against both the new band and the camera's
    // projection.
    distance_ = FramingDistance();
}

float FollowCamera::FramingDistance() const {
    // The hero and a foe at the edge of his reach, straight toward the bottom of the screen or the top: the
    // nearest distance that shows both, looking at their middle.
    const glm::vec3 back = Back(), toBottom = glm::normalize(glm::vec3(offset.x, 0, offset.z));
    const float nearest = glm::length(offset - glm::vec3(0, kLook, 0)), farthestAway = nearest * farthest;
    float need = nearest;
    for (const float side : {1.0f, -1.0f}) {
        std::vector<glm::vec3> points;
        AddBox(points, {0, 0, 0}, kFigure.x, kFigure.y);
        AddBox(points, toBottom * reach * side, kFigure.x, kFigure.y);
        const glm::vec3 focus = Middle(points);
        // The second side starts from the distance the first one needed, so the result suits both.
        float lo = need, hi = farthestAway;
        if (Shows(focus + back * lo, points)) continue;
        if (!Shows(focus + back * hi, points)) return farthestAway;
        // The upper end always shows the points and the lower never does. Twelve halvings shrink
        // the span to 1/4096, so 10 units become about 0.0024, and the upper end is taken.
        for (int i = 0; i < 12; ++i) {
            const float mid = (lo + hi) / 2;
            (Shows(focus + back * mid, points) ? hi : lo) = mid;
        }
        need = hi;
    }
    return need;
}

glm::vec3 FollowCamera::Back() const {
    return glm::normalize(offset - glm::vec3(0, kLook, 0));
}

bool FollowCamera::Shows(glm::vec3 eye, const std::vector<glm::vec3>& points) const {
    auto camera = Owner().Get<Camera>();
    if (!camera) return true;
    // Builds the view for the eye being tried, so positions can be tested without moving the real
    // camera.
    const glm::mat4 m = camera->Projection(camera->Aspect()) * glm::lookAtLH(eye, eye - Back(), glm::vec3(0, 1, 0));
    const glm::vec2 canvas = CanvasSystem::kCanvasSize;
    for (const glm::vec3 p : points) {
        const glm::vec4 clip = m * glm::vec4(p, 1);
        // Points at or behind the near plane are rejected before the division by w, which would
        // give them a false place on the canvas.
        if (clip.w <= camera->nearClip) return false;
        const glm::vec2 at = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * canvas;
        if (at.x < kMargin || at.x > canvas.x - kMargin || at.y < band_.x + kMargin || at.y > band_.y - kMargin)
            return false;
    }
    return true;
}

void FollowCamera::OnLateUpdate() {
    if (!target) return;
    // Real time, so the camera keeps following and its shake keeps fading while game time is
    // slowed or stopped.
    const float dt = Time::UnscaledDeltaTime();
    bandAge_ += dt;
    if (bandAge_ > 0.25f) {
        ReadBand(bandAge_);
        bandAge_ = 0;
    }
    // Zero or less means not worked out yet, which covers the frames before the first reading of
    // the display.
    if (distance_ <= 0) distance_ = FramingDistance();
    // The hero, then the foes and goals within reach, nearest first.
    const glm::vec3 hero = Flat(target->Position());
    struct Framed {
        float distance;
        glm::vec3 at;
        float radius, height;
    };
    std::vector<Framed> near;
    const auto consider = [&](glm::vec3 at, float radius, float height) {
        const float distance = glm::length(Flat(at) - hero);
        if (distance <= reach) near.push_back({distance, Flat(at), radius, height});
    };
    for (const auto& enemy : LiveEnemies()) {
        const float scale = enemy->Owner().LocalScale().y;
        consider(enemy->Owner().Position(), kFigure.x * scale, kFigure.y * scale);
    }
    for (const InView* goal : InView::All()) consider(goal->Owner().Position(), goal->radius, goal->height);
    std::sort(near.begin(), near.end(), [](const Framed& a, const Framed& b) { return a.distance < b.distance; });
    std::vector<glm::vec3> points;
    // The hero's box goes in first and the others follow by distance, so cutting from the end
    // drops the farthest and never the hero.
    AddBox(points, hero, kFigure.x, kFigure.y);
    for (const Framed& f : near) AddBox(points, f.at, f.radius, f.height);
    // From its framing distance it slides toward the middle of what it frames, leaving out the farthest while
    // they cannot all be shown; the hero alone stands in the band's middle.
    const glm::vec3 back = Back();
    glm::vec3 want = Middle(points) + back * distance_;
    // Each box dropped moves the middle, so the wanted place is worked out again before the next
    // test. At eight points only the hero is left and the loop ends even if he does not fit.
    while (points.size() > 8 && !Shows(want, points)) {
        points.resize(points.size() - 8);
        want = Middle(points) + back * distance_;
    }
    // Covers a share of the way each frame: a smoothing of 5 at 0.02 seconds gives a tenth. The
    // clamp keeps a long frame from overshooting.
    const glm::vec3 p = glm::mix(Owner().Position(), want, std::clamp(smoothing * dt, 0.0f, 1.0f));
    glm::vec3 jitter{0};
    if (shake > 0) {
        auto& r = Random::Shared();
        jitter = glm::vec3(r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), 0) * shake;
        // Fades by 0.8 a second, so a shake of 0.08 lasts about a tenth of a second.
        shake = std::max(0.0f, shake - dt * 0.8f);
    }
    Owner().SetPosition(p + jitter);
    // Looks along a fixed direction, not at the hero, so sliding and shaking shift the picture
    // without turning it.
    Owner().LookAt(Owner().Position() - Back());
}

// The hero must exist, as his position is read here. The display may be empty, and the whole
// canvas then counts as free.
Ref<Object> BuildFollowCamera(Ref<Object> hero, Ref<Object> hud, glm::vec4 sky) {
    auto eye = Object::Create("MainCamera");
    eye->SetTag("MainCamera");
    auto camera = eye->Add<Camera>();
    camera->fieldOfView = 42;
    camera->clearColor = sky;
    auto follow = eye->Add<FollowCamera>();
    follow->target = hero;
    follow->hud = hud;
    // Starts at its offset from the hero, so the first frames do not slide in from the origin.
    eye->SetPosition(Flat(hero->Position()) + follow->offset);
    eye->LookAt(Flat(hero->Position()) + glm::vec3(0, kLook, 0));
    return eye;
}

}  // namespace content
