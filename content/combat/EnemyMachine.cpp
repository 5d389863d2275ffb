// The enemies: one template per kind, built from its body plan, and the machines that make it appear, chase, warn,
// strike, flinch and die. Every attack is warned on the ground (a sector, a lane, a line or a circle that fills)
// before it lands, so a player who watches can step or dash out of it.

#include <algorithm>
#include <cmath>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyObjectPool.h"
#include "combat/perks/PerkManager.h"
#include "content/combat/Fighters.h"
#include "content/kit/MeshPart.h"
#include "content/perks/PerkTemplates.h"
#include "levelruns/EnemyObject.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/json/Enum.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Colors.h"

namespace content {

using namespace platform;

namespace {

// One colour for the ground warnings, the ring around a bomb's landing spot and the rings of melee
// strikes, so danger reads the same throughout.
constexpr glm::vec4 kWarning{1, 0.22f, 0.15f, 0.85f};

// Drops the height, so distances and angles are measured along the ground and a raised or sunken
// body does not change them.
glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0, v.z};
}

// Dereferences without a check: an action that calls this must sit on an object that carries an
// EnemyBrain. BuildEnemy puts the brain and the machines on the same body.
EnemyBrain& BrainOf(const MachineAction& a) {
    return *a.Owner().Get<EnemyBrain>();
}

// Gives an empty reference while there is no hero, so callers test it before use.
Ref<Object> HeroObject() {
    auto hero = HeroRig::Find();
    return hero ? Ref<Object>(&hero->Owner()) : Ref<Object>();
}

/// How an enemy paces its attacks: the wind-up from its warning to its strike, and the time from one strike to the
/// next. The running stage gives both, melee and ranged kinds apart (a kind is ranged by the enemy table), and adds
/// its group's random deviation to each wait, so enemies that came together do not strike together.
struct AttackPacing {
    float windUp;
    float between;
};

AttackPacing PacingOf(const EnemyBrain& brain) {
    const EnemyKind& kind = brain.Kind();
    auto run = game::GameManager::Instance();
    // Without a run the kind's own row paces the attack: a chaser warns for 0.55 s and strikes
    // every 0.55 + 0.7 = 1.25 s.
    if (!run) return {kind.warning, kind.warning + kind.recover};
    auto body = brain.Body();
    // An enemy without a body counts as melee.
    const bool ranged = body && body->Ranged();
    // The max guards the range: should the stage give a maximum below its minimum, both ends
    // become the minimum and the deviation is simply that value.
    const float deviation = Random::Shared().Range(
        run->GetActiveGroupRandomDeviationMin(),
        std::max(run->GetActiveGroupRandomDeviationMin(), run->GetActiveGroupRandomDeviationMax()));
    // The deviation lengthens only the wait between strikes. The wind-up stays the stage's exact
    // value, so the warning a player learns to read keeps its length.
    if (ranged) return {run->TimeBetweenPrepAndAttackRanged(), run->GetActiveRangedTimeBetweenAttacks() + deviation};
    return {run->TimeBetweenPrepAndAttackMelee(), run->GetActiveMeleeTimeBetweenAttacks() + deviation};
}

glm::vec4 Darker(glm::vec4 c, float k = 0.7f) {
    return {c.x * k, c.y * k, c.z * k, c.w};
}

/// Rises out of the ground.
class EnemyAppear : public MachineAction {
public:
    // Sets back what EnemyDie changes on a body (tag, collider, tilt), so one that enters this
    // state again can be targeted and hit once more.
    void OnEnter() override {
        EnemyBrain& brain = BrainOf(*this);
        t_ = 0;
        brain.HideMarker();
        // Spreads out the first attack by the number of strikes made so far: 0 gives 0.6 s, 3
        // gives 0.9 s, and 5 is back at 0.6 s.
        brain.cooldown = 0.6f + 0.1f * static_cast<float>(brain.attacks % 5);
        Owner().SetTag("Enemy");
        if (auto c = Owner().Get<Collider>()) c->SetEnabled(true);
        if (auto body = brain.Body()) {
            if (body->CoinFX) body->CoinFX->SetActive(false);
            if (body->NoGoldEffect) body->NoGoldEffect->SetActive(false);
        }
        if (brain.pose) brain.pose->SetLocalEulerAngles({0, 0, 0});
    }
    void OnUpdate() override {
        EnemyBrain& brain = BrainOf(*this);
        t_ += Time::DeltaTime();
        // The rise takes 0.45 s. Halfway, at 0.225 s, k is 0.5 and the pose sits 0.6 below the
        // ground.
        const float k = std::min(1.0f, t_ / 0.45f);
        if (brain.pose) brain.pose->SetLocalPosition({0, -1.2f * (1 - k), 0});
        if (k >= 1) Finish();
    }

private:
    float t_ = 0;
};

/// Closes in (or, for shooters, keeps its distance) until the hero is within reach and it may attack.
class EnemyChase : public MachineAction {
public:
    void OnUpdate() override {
        EnemyBrain& brain = BrainOf(*this);
        const EnemyKind& kind = brain.Kind();
        auto hero = HeroObject();
        // A Still kind stays in this state until it dies, as nothing here finishes it.
        if (!hero || kind.behaviour == Behaviour::Still) return;
        auto rig = HeroRig::Find();
        const float dt = Time::DeltaTime();
        const glm::vec3 to = Flat(hero->Position() - Owner().Position());
        const float d = glm::length(to);
        brain.Face(to, 8 * dt);
        const bool shooter = kind.behaviour == Behaviour::Archer || kind.behaviour == Behaviour::Lobber;
        // Shooters hold a band: an archer with reach 9 backs off below 4.95, closes in beyond 7.65
        // and stands in between. The gap stops it from stepping back and forth around a single
        // distance. A chaser with reach 1.9 closes in to 1.52.
        if (shooter && d < kind.reach * 0.55f)
            brain.StepToward(hero->Position(), kind.speed, dt, true);
        else if (d > kind.reach * (shooter ? 0.85f : 0.8f))
            brain.StepToward(hero->Position(), kind.speed, dt);
        if (brain.pose) {
            // The absolute sine makes hops of up to 0.1 that do not dip below the ground. Adding
            // the radius shifts the phase, so enemies of different sizes hop out of step.
            const float bob = std::abs(std::sin(Time::GameTime() * 10 + brain.radius * 7)) * 0.1f;
            brain.pose->SetLocalPosition({0, bob, 0});
        }
        // Reach is larger than the distance at which it stops walking, so it can attack while
        // still closing in. If two others are already attacking it stays in this state and asks
        // again next frame.
        if (d <= kind.reach && brain.cooldown <= 0 && rig && !rig->dead && AttackersBesides(brain) < 2) Finish();
    }

private:
    /// How many other enemies are warning or striking: at most two come at the hero at once.
    static int AttackersBesides(const EnemyBrain& self) {
        int n = 0;
        for (const Ref<EnemyBrain>& ref : EnemyBrain::OnField()) {
            const EnemyBrain* brain = ref.TryGet();
            if (!brain || brain == &self) continue;
            // A body struck down mid-swing keeps its state through its fall: it no longer counts.
            if (auto body = brain->Body(); !body || body->DeadBeforAnim) continue;
            auto m = brain->Behaviour();
            // The names must match the states made in BuildEnemy. Recover does not count, so an
            // enemy frees its place as soon as its strike is over.
            if (m && (m->ActiveStateName() == "Warn" || m->ActiveStateName() == "Strike")) ++n;
        }
        return n;
    }
};

/// The warning: the attack's ground shape fills up over the stage's wind-up; the aim is locked at its start.
class EnemyWarn : public MachineAction {
public:
    void OnEnter() override {
        EnemyBrain& brain = BrainOf(*this);
        const EnemyKind& kind = brain.Kind();
        t_ = 0;
        // Drawn once on entry, because it holds a random part: the fill in OnUpdate and the
        // cooldown at the end must work from the same numbers.
        pacing_ = PacingOf(brain);
        auto hero = HeroObject();
        const glm::vec3 me = Flat(Owner().Position());
        // With no hero, or a hero on the very same spot, the aim falls back to +z; normalising a
        // zero vector would give NaN and spoil every point drawn from it.
        brain.aimPoint = hero ? Flat(hero->Position()) : me + glm::vec3(0, 0, 1);
        brain.aim = glm::length(brain.aimPoint - me) > 1e-3f ? glm::normalize(brain.aimPoint - me) : glm::vec3(0, 0, 1);
        brain.Face(brain.aim, 1);
        if (!brain.marker) return Finish();
        auto& line = *brain.marker;
        // The points are in world space, so the shape stays on the ground where it was aimed.
        line.local = false;
        line.facing = LineRenderer::Facing::Ground;
        line.color = kWarning;
        line.fill = 0;
        line.loop = false;
        // The line is reused for each of this enemy's attacks and the sector and circle below
        // append to it, so old points would pile up without this.
        line.points.clear();
        // Lifts the shape just off the floor so that the ground does not swallow it.
        const glm::vec3 lift{0, 0.05f, 0};
        switch (kind.behaviour) {
            case Behaviour::Chaser: {
                line.width = 0.16f;
                // Lies flat and square to the aim, with length 1 because the aim is flat and
                // normalised; the two together span the sector.
                const glm::vec3 right = glm::cross(brain.aim, glm::vec3(0, 1, 0));
                line.points.push_back(me + lift);
                // Nine points from -60 to 60 degrees in steps of 15, with the enemy's own position
                // before and after them to close the sector. EnemyStrike tests the hit with its
                // own numbers, reach + 0.5 and 65 degrees, so change the two together.
                for (int i = 0; i <= 8; ++i) {
                    const float a = glm::radians(-60.0f + 15.0f * static_cast<float>(i));
                    line.points.push_back(me + lift +
                                          (brain.aim * std::cos(a) + right * std::sin(a)) * (kind.reach + 0.4f));
                }
                line.points.push_back(me + lift);
                break;
            }
            case Behaviour::Charger:
                // The lane widens with the body, at 1.92 times its radius: a bear with radius 0.69
                // gets about 1.32.
                line.width = 1.2f * brain.radius * 1.6f;
                // The same length as the rush in EnemyStrike, reach + 2.5; if one changes, so must
                // the other.
                line.points = {me + lift, me + lift + brain.aim * (kind.reach + 2.5f)};
                break;
            case Behaviour::Archer:
                line.width = 0.12f;
                // OnUpdate moves the second of these two points while the archer tracks the hero.
                line.points = {me + lift, me + lift + brain.aim * (kind.reach + 4)};
                break;
            case Behaviour::Lobber:
            case Behaviour::Summoner: {
                // A lobber's circle lies where the hero stood when the warning began, a boss's
                // around itself. The 1.7 also appears in Lob, as the landing ring and the bomb's
                // radius, and must stay equal there.
                const glm::vec3 c = kind.behaviour == Behaviour::Lobber ? brain.aimPoint : me;
                const float r = kind.behaviour == Behaviour::Lobber ? 1.7f : kind.reach;
                line.width = 0.2f;
                line.loop = true;
                // The first point is not repeated at the end, as loop joins the last one back to
                // it.
                for (int i = 0; i < 32; ++i) {
                    const float a = glm::radians(360.0f * static_cast<float>(i) / 32);
                    line.points.push_back(c + lift + glm::vec3(std::cos(a), 0, std::sin(a)) * r);
                }
                break;
            }
            case Behaviour::Still: return Finish();
        }
        // Shown only now that the points are complete.
        line.Owner().SetActive(true);
    }
    void OnUpdate() override {
        EnemyBrain& brain = BrainOf(*this);
        const EnemyKind& kind = brain.Kind();
        t_ += Time::DeltaTime();
        // The fill is the share of the wind-up gone by: 0.45 s into a wind-up of 0.9 s the shape
        // is half full.
        const float k = std::min(1.0f, t_ / pacing_.windUp);
        if (brain.marker) brain.marker->fill = k;
        // The body winds up: it leans back and glows hotter.
        if (brain.pose) brain.pose->SetLocalEulerAngles({-18 * k, 0, 0});
        // Glows on the first frame, then in every third tenth of a second: 0 to 0.1, 0.3 to 0.4,
        // 0.6 to 0.7 and so on. The first test covers a frame so long that it skips the opening
        // tenth.
        if (t_ < Time::DeltaTime() * 1.5f || static_cast<int>(t_ * 10) % 3 == 0) brain.Flash({0.9f, 0.2f, 0.1f}, 0.08f);
        if (kind.behaviour == Behaviour::Archer) {
            // The archer keeps tracking until the last third, then holds still.
            if (k < 0.66f) {
                if (auto hero = HeroObject()) {
                    const glm::vec3 me = Flat(Owner().Position());
                    const glm::vec3 to = Flat(hero->Position()) - me;
                    if (glm::length(to) > 1e-3f) brain.aim = glm::normalize(to);
                    brain.Face(brain.aim, 1);
                    // Only a line of two points can be re-aimed; the start stays and the end
                    // swings to the new aim.
                    if (brain.marker && brain.marker->points.size() == 2)
                        brain.marker->points[1] = brain.marker->points[0] + brain.aim * (kind.reach + 4);
                }
            }
        }
        // With 3.5 s between strikes and a wind-up of 0.9 s the cooldown is 2.6 s. If the stage
        // asks for 1.5 s, only 0.6 s would be left, so an archer's recovery of 1.1 s is used
        // instead.
        if (k >= 1) {
            // The next strike comes the stage's time after this one, of which this wind-up was a part.
            brain.cooldown = std::max(pacing_.between - pacing_.windUp, kind.recover);
            Finish();
        }
    }

private:
    float t_ = 0;
    AttackPacing pacing_{};
};

/// The strike itself, by behaviour.
class EnemyStrike : public MachineAction {
public:
    // Chaser, archer, lobber and boss do all their work here and finish on entry. Only a charger
    // needs time, and its rush runs in OnUpdate.
    void OnEnter() override {
        EnemyBrain& brain = BrainOf(*this);
        t_ = 0;
        hit_ = false;
        brain.HideMarker();
        // Raised before the switch, so a boss's first strike already counts as 1 in the test for
        // Summon.
        ++brain.attacks;
        auto body = brain.Body();
        const float damage = body ? body->Damage() : 10;
        const EnemyKind& kind = brain.Kind();
        const glm::vec3 me = Flat(Owner().Position());
        auto hero = HeroObject();
        switch (kind.behaviour) {
            case Behaviour::Chaser: {
                if (hero) {
                    const glm::vec3 to = Flat(hero->Position()) - me;
                    const float d = glm::length(to);
                    // Rounding can push the dot product of two unit vectors slightly past 1, where
                    // acos gives NaN; the clamp prevents that. A hero on the same spot has no
                    // direction and counts as dead ahead.
                    const float angle =
                        d > 1e-3f ? glm::degrees(std::acos(std::clamp(glm::dot(to / d, brain.aim), -1.0f, 1.0f))) : 0;
                    // Measured against the aim locked at the warning but the hero's position now,
                    // so a hero who has stepped out of the sector is missed.
                    if (d <= kind.reach + 0.5f && angle <= 65) EnemyHitsHero(damage, game::HeroDamageType::Normal);
                }
                SpawnRing(me + brain.aim * 1.2f, 1.3f, kWarning, 0.2f);
                return Finish();
            }
            case Behaviour::Archer: Shoot(brain, damage); return Finish();
            case Behaviour::Lobber: Lob(brain, damage); return Finish();
            case Behaviour::Summoner: {
                if (hero && glm::distance(Flat(hero->Position()), me) <= kind.reach)
                    EnemyHitsHero(body ? body->SecondAttackDamage() : damage, game::HeroDamageType::Normal);
                SpawnRing(me, kind.reach, kWarning, 0.4f);
                ShakeCamera(0.3f);
                // Strikes 1, 3, 5 and 7 call Summon; even strikes do not, nor does any from the
                // eighth on.
                if (brain.attacks % 2 == 1 && brain.attacks < 8) Summon(brain);  // three calls a fight
                return Finish();
            }
            case Behaviour::Charger:
            case Behaviour::Still: break;
        }
    }
    void OnUpdate() override {
        EnemyBrain& brain = BrainOf(*this);
        const EnemyKind& kind = brain.Kind();
        const float dt = Time::DeltaTime();
        t_ += dt;
        // The time to cover the warned lane at 15 units per second: for a reach of 7 that is 9.5 /
        // 15, about 0.63 s.
        const float duration = (kind.reach + 2.5f) / 15.0f;
        if (kind.behaviour != Behaviour::Charger) return Finish();
        // The target moves along, five units ahead each frame, so the charger does not arrive
        // before its time is up. The direction stays the one locked at the warning.
        brain.StepToward(Owner().Position() + brain.aim * 5.0f, 15.0f, dt);
        if (brain.pose) brain.pose->SetLocalEulerAngles({20, 0, 0});
        auto hero = HeroObject();
        // The flag allows one hit per rush; without it the hero would be hurt on each frame of
        // contact. A hit does not end the rush, only the time does.
        if (!hit_ && hero && glm::distance(Flat(hero->Position()), Flat(Owner().Position())) < brain.radius + 0.6f) {
            hit_ = true;
            auto body = brain.Body();
            EnemyHitsHero(body ? body->Damage() : 10, game::HeroDamageType::Normal);
        }
        if (t_ >= duration) Finish();
    }

private:
    void Shoot(EnemyBrain& brain, float damage) {
        // The arrow is made outside the enemy's own tree, so it can fly on after the archer is
        // switched off.
        auto o = Object::Create("EnemyArrow");
        o->SetPosition(Owner().Position() + glm::vec3(0, 1.0f, 0) + brain.aim * 0.7f);
        o->SetForward(brain.aim);
        auto shaft = Part(o, "Shaft", Mesh::Box({0.1f, 0.1f, 0.8f}), {0, 0, 0}, Hex(0xFF5030));
        shaft->Get<MeshRenderer>()->emission = {0.8f, 0.2f, 0.1f};
        auto shot = o->Add<Shot>();
        shot->kind = Shot::Kind::EnemyArrow;
        shot->velocity = brain.aim * 13.0f;
        shot->damage = damage;
        shot->radius = 0.6f;
    }
    void Lob(EnemyBrain& brain, float damage) {
        auto o = Object::Create("EnemyBomb");
        const glm::vec3 from = Owner().Position() + glm::vec3(0, 1.2f, 0);
        o->SetPosition(from);
        auto ball = Part(o, "Ball", Mesh::Sphere(0.3f, 1), {0, 0, 0}, Hex(0x2A2A2A));
        ball->Get<MeshRenderer>()->emission = {0.6f, 0.25f, 0.05f};
        // EnemyStrike has already hidden the warning when the bomb leaves the hand, so this ring
        // keeps the spot marked during the 0.9 s of flight.
        auto landing = Object::Create("Landing");
        landing->SetPosition(brain.aimPoint + glm::vec3(0, 0.05f, 0));
        auto ring = landing->Add<LineRenderer>();
        // Local points here: the circle lies around the landing object's own position.
        ring->local = true;
        ring->facing = LineRenderer::Facing::Ground;
        ring->width = 0.2f;
        ring->color = kWarning;
        ring->SetCircle(1.7f, 32);
        auto shot = o->Add<Shot>();
        shot->kind = Shot::Kind::EnemyBomb;
        shot->from = from;
        shot->to = brain.aimPoint;
        shot->flightTime = 0.9f;
        shot->damage = damage;
        shot->radius = 1.7f;
        shot->landingMarker = landing;
    }
    // Tops the minions up to two and does not add two each time: with one still alive, the loop
    // starts at 1 and makes a single copy.
    void Summon(EnemyBrain& brain) {
        const auto* minion = Templates::Find(game::EnemyObjectPool::TemplatePath(game::EnemyTypes::Hatchling));
        if (!minion) return;
        int alive = 0;
        // Counts the whole scene, so minions of another boss count as well; those already falling
        // do not.
        for (auto& enemy : FindObjectsOfType<game::Enemy>())
            if (enemy->SpawnedByBoss && !enemy->DeadBeforAnim) ++alive;
        for (int i = alive; i < 2; ++i) {
            // Places the two 120 degrees apart and turns the pair by 60 degrees per strike: the
            // first strike uses 60 and 180 degrees, the third 180 and 300.
            const float a = glm::radians(120.0f * static_cast<float>(i) + 60.0f * static_cast<float>(brain.attacks));
            const glm::vec3 at = Flat(Owner().Position()) + glm::vec3(std::cos(a), 0, std::sin(a)) * 2.5f;
            // The owner is the boss's body, so the copies go under the boss's root, beside the
            // body and not inside it. Switching off the fallen body therefore does not switch them
            // off.
            auto copy = Instantiate(*minion, at, glm::quat(1, 0, 0, 0), Owner().Parent());
            auto activator = copy->Get<game::EnemyActivator>();
            if (!activator || !activator->EnemyScript) continue;
            // Flag and level go in before the activation, so that whatever runs on it finds them
            // set.
            activator->EnemyScript->SpawnedByBoss = true;
            activator->EnemyScript->SetLevel(brain.Body() ? brain.Body()->Level() : 1);
            activator->ActivateEnemy();
            SpawnRing(at, 1.2f, {0.7f, 0.4f, 1, 1}, 0.4f);
        }
    }

    float t_ = 0;
    bool hit_ = false;
};

/// After a strike: a short, open pause, the moment to punish it.
class EnemyRecover : public MachineAction {
public:
    void OnEnter() override { t_ = 0; }
    void OnUpdate() override {
        EnemyBrain& brain = BrainOf(*this);
        t_ += Time::DeltaTime();
        // Still kinds have a recovery of 0 but do not get this far, so there is no division by
        // zero.
        const float k = std::min(1.0f, t_ / brain.Kind().recover);
        if (brain.pose) brain.pose->SetLocalEulerAngles({12 * (1 - k), 0, 0});
        if (k >= 1) Finish();
    }

private:
    float t_ = 0;
};

/// A hit staggers it (bosses do not flinch).
class EnemyFlinch : public MachineAction {
public:
    void OnEnter() override {
        EnemyBrain& brain = BrainOf(*this);
        t_ = 0;
        // A hit can cut a warning short, and EnemyWarn does not clean up on leaving, so the shape
        // would stay on the ground without this. Frozen and Dead hide it for the same reason.
        brain.HideMarker();
    }
    void OnUpdate() override {
        EnemyBrain& brain = BrainOf(*this);
        t_ += Time::DeltaTime();
        if (brain.pose) brain.pose->SetLocalEulerAngles({-14 * (1 - t_ / 0.2f), 0, 0});
        if (t_ >= 0.2f) {
            // A warning cut short has set no new cooldown, so without this floor the enemy could
            // start warning again at once. A longer cooldown already running is kept.
            brain.cooldown = std::max(brain.cooldown, 0.25f);
            Finish();
        }
    }

private:
    float t_ = 0;
};

/// Frozen or stunned: it stands still, no attack on, until its hold ends.
class EnemyFrozen : public MachineAction {
public:
    void OnEnter() override { BrainOf(*this).HideMarker(); }
    void OnUpdate() override {
        // The end time is read anew each frame, so moving frozenUntil during the hold takes effect
        // without entering the state again.
        if (Time::GameTime() >= BrainOf(*this).frozenUntil) Finish();
    }
};

/// A kill's stun: every other enemy on the field within reach of the fallen one is held still for the perk's time.
void StunAround(const EnemyBrain& fallen) {
    auto run = game::GameManager::Instance();
    auto perks = game::PerkManager::Instance();
    if (!run || !perks || !run->ApplyDeathStun()) return;
    const float seconds = perks->GetActivePerk(game::Perks::DeathStun)->GetCurrentPerkDataDuration();
    for (const auto& brain : EnemyBrain::OnField()) {
        // The fallen one is skipped by address, as it may still be listed among those on the
        // field.
        if (!brain || brain.TryGet() == &fallen) continue;
        auto body = brain->Body();
        // Bodies already in their fall are left out, so the stun does not reach for an enemy that
        // is dying.
        if (!body || body->DeadBeforAnim) continue;
        if (glm::distance(Flat(brain->Owner().Position()), Flat(fallen.Owner().Position())) <= kStunReach)
            brain->Freeze(seconds);
    }
}

/// Death: stage one at once (loot, kill count), the body is no longer a target; it tips over and sinks, then
/// stage two and three, and the pooled body goes back.
class EnemyDie : public MachineAction {
public:
    // Tag and collider go first, so the body stops being a target before the loot and the kill
    // count run and stays out of the fight for the whole fall.
    void OnEnter() override {
        EnemyBrain& brain = BrainOf(*this);
        t_ = 0;
        staged_ = false;
        brain.HideMarker();
        auto body = brain.Body();
        Owner().SetTag("Untagged");
        if (auto c = Owner().Get<Collider>()) c->SetEnabled(false);
        if (body) body->IDiedBeforeAnim();
        StunAround(brain);
        SpawnRing(Owner().Position(), 1.5f, {1, 0.85f, 0.3f, 1}, 0.4f);
    }
    void OnUpdate() override {
        EnemyBrain& brain = BrainOf(*this);
        t_ += Time::DeltaTime();
        if (brain.pose) {
            // It tips onto its back within 0.45 s, lies still until 0.8 s, then sinks at 0.8 units
            // per second, so it is 0.64 down when the state ends at 1.6 s.
            brain.pose->SetLocalEulerAngles({-90 * std::min(1.0f, t_ / 0.45f), 0, 0});
            brain.pose->SetLocalPosition({0, -0.8f * std::max(0.0f, t_ - 0.8f), 0});
        }
        auto body = brain.Body();
        // The time stays past 0.5 s on all later frames, so the flag is what keeps IDied to a
        // single call.
        if (!staged_ && t_ >= 0.5f) {
            staged_ = true;
            if (body) body->IDied();
        }
        if (t_ >= 1.6f) {
            if (body) body->DeadAfterAnim();
            Finish();
            // The fallen body only leaves the field: the level gives a pooled copy back itself, when the next
            // arena opens or as a wave's dead are cleared, and a second return here would be refused.
            auto activator = Owner().GetInParent<game::EnemyActivator>();
            // For enemies built here both branches switch off the same object, since
            // EnemyToActivate is the body that owns this machine. Without an activator above it,
            // nothing is switched off.
            if (activator && activator->EnemyToActivate && body && body->Pool)
                activator->EnemyToActivate->SetActive(false);
            else if (activator)
                Owner().SetActive(false);
        }
    }

private:
    float t_ = 0;
    bool staged_ = false;
};

/// The health machine's check after any damage: at no health the body dies (once); a flinching hit staggers it.
class EnemyHealthCheck : public MachineAction {
public:
    // The "Flinch Check" state passes true and "Check" passes false, so one action serves damage
    // that staggers and damage that does not.
    explicit EnemyHealthCheck(bool flinch) : flinch_(flinch) {}
    void OnEnter() override {
        auto body = Owner().Get<game::Enemy>();
        auto brain = Owner().Get<EnemyBrain>();
        auto behaviour = brain ? brain->Behaviour() : Ref<StateMachine>();
        if (body && behaviour) {
            if (body->CurrentHealth <= 0) {
                behaviour->Send("Die");
                // Must come before Finish: finishing first would return the machine to Alive,
                // which does not listen for "Dead". Once in Gone it hears no more damage, and so
                // the enemy dies once.
                Send("Dead");
                return Finish();
            }
            // Goes by the Boss flag in the enemy's stats, not by its body plan or behaviour.
            if (flinch_ && !body->thisEnemyStats.Boss) behaviour->Send("Flinch");
        }
        Finish();
    }

private:
    bool flinch_;
};

// ---- bodies ----

void BuildPose(Object& pose, const EnemyKind& k) {
    // Parts sit in the pose's own space, with the feet near y = 0 and the face towards +z. Sizes
    // are for scale 1; the body above applies the kind's scale.
    auto at = Ref<Object>(&pose);
    const glm::vec4 dark = Darker(k.body);
    switch (k.plan) {
        case BodyPlan::Biped:
            Part(at, "Legs", Mesh::Cylinder(0.3f, 0.6f, 6), {0, 0, 0}, dark);
            Part(at, "Body", Mesh::Cylinder(0.4f, 0.75f, 7), {0, 0.55f, 0}, k.body);
            Part(at, "Head", Mesh::Sphere(0.32f, 1), {0, 1.5f, 0}, k.accent);
            Part(at, "Eyes", Mesh::Box({0.36f, 0.08f, 0.1f}), {0, 1.55f, 0.28f}, Hex(0x201010));
            Part(at, "Weapon", Mesh::Box({0.12f, 0.12f, 0.9f}), {0.5f, 0.85f, 0.45f}, k.accent);
            break;
        case BodyPlan::Beast:
            Part(at, "Body", Mesh::Box({0.8f, 0.7f, 1.4f}), {0, 0.75f, 0}, k.body);
            Part(at, "Head", Mesh::Box({0.6f, 0.55f, 0.55f}), {0, 1.05f, 0.85f}, k.accent);
            Part(at, "Snout", Mesh::Box({0.3f, 0.25f, 0.3f}), {0, 0.95f, 1.2f}, dark);
            // The parity of i picks the side and i < 2 the front pair: leg 0 is at x -0.28, z 0.5
            // and leg 3 at x 0.28, z -0.5.
            for (int i = 0; i < 4; ++i)
                Part(at, "Leg", Mesh::Box({0.2f, 0.5f, 0.2f}), {i % 2 ? 0.28f : -0.28f, 0.2f, i < 2 ? 0.5f : -0.5f},
                     dark);
            break;
        case BodyPlan::Squat:
            Part(at, "Body", Mesh::Sphere(0.62f, 1), {0, 0.6f, 0}, k.body);
            Part(at, "Belly", Mesh::Sphere(0.42f, 1), {0, 0.5f, 0.3f}, k.accent);
            Part(at, "Eyes", Mesh::Box({0.42f, 0.12f, 0.1f}), {0, 0.9f, 0.55f}, Hex(0x201010));
            break;
        case BodyPlan::Giant:
            Part(at, "Legs", Mesh::Box({0.8f, 0.7f, 0.5f}), {0, 0.35f, 0}, dark);
            Part(at, "Body", Mesh::Box({1.2f, 1.0f, 0.8f}), {0, 1.2f, 0}, k.body);
            Part(at, "Head", Mesh::Sphere(0.42f, 1), {0, 2.0f, 0.05f}, k.body);
            Part(at, "Crown", Mesh::Cone(0.35f, 0.4f, 5), {0, 2.45f, 0}, k.accent);
            Part(at, "Fist", Mesh::Box({0.45f, 0.45f, 0.45f}), {0.85f, 1.0f, 0.3f}, k.accent);
            Part(at, "Fist", Mesh::Box({0.45f, 0.45f, 0.45f}), {-0.85f, 1.0f, 0.3f}, k.accent);
            break;
        case BodyPlan::Pot:
            Part(at, "Pot", Mesh::Cylinder(0.45f, 0.8f, 8), {0, 0, 0}, k.body);
            Part(at, "Lip", Mesh::Cylinder(0.32f, 0.15f, 8), {0, 0.8f, 0}, k.accent);
            break;
    }
}

// The root holds the activator and stays apart from the body, which carries the enemy, its brain,
// both machines and the collider. Body and warning hang side by side under the root, so each can
// be switched on or off alone.
void BuildEnemy(Object& root, game::EnemyTypes type) {
    const EnemyKind& k = KindOf(type);
    auto activator = root.Add<game::EnemyActivator>();
    auto body = Object::Create("Body", Ref<Object>(&root));
    body->SetActive(false);  // the pool shows it
    body->SetTag("Enemy");
    body->SetLayer(2);
    body->SetLocalScale(glm::vec3(k.scale));
    auto shadow = body->Add<MeshRenderer>();
    shadow->blobShadow = 0.7f;
    auto collider = body->Add<CapsuleCollider>();
    collider->radius = 0.5f;
    collider->height = 1.8f;
    collider->center = {0, 0.9f, 0};
    collider->isTrigger = true;

    auto enemy = body->Add<game::Enemy>();
    enemy->ThisEnemyType = type;
    AddStatusEffects(body, enemy);
    auto brain = body->Add<EnemyBrain>();
    brain->kind = type;
    // Compared with world distances, as in the charger's contact test, so the scale is multiplied
    // in by hand: a bear gets 0.55 * 1.25, about 0.69.
    brain->radius = 0.55f * k.scale;
    // The looks hang on a node of their own, so bobbing, leaning and sinking move only the picture
    // while the body keeps its position for distance tests.
    auto pose = Object::Create("Pose", body);
    BuildPose(*pose, k);
    brain->pose = pose;

    auto coins = Object::Create("CoinFX", body);
    Part(coins, "Coin", Mesh::Cylinder(0.18f, 0.05f, 8), {0, 1.6f, 0}, Hex(0xFFD040))->Get<MeshRenderer>()->emission = {
        0.7f, 0.55f, 0.1f};
    coins->SetActive(false);
    enemy->CoinFX = coins;

    auto warning = Object::Create("Warning");
    // Under the root and not the body, so the body's scale and turning do not touch it. It also
    // outlasts the body being switched off, which is why the states hide it themselves.
    warning->SetParent(Ref<Object>(&root));
    warning->Add<LineRenderer>();
    warning->SetActive(false);
    brain->marker = warning->Get<LineRenderer>();

    // The behaviour machine.
    auto m = body->Add<StateMachine>("Behaviour");
    // Appear listens for neither Flinch nor Freeze, so a rising enemy cannot be staggered or held;
    // only Die reaches it.
    m->State("Appear").Do<EnemyAppear>();
    m->State("Appear").OnFinished("Chase");
    m->State("Chase").Do<EnemyChase>();
    m->State("Chase").OnFinished("Warn").On("Flinch", "Flinch").On("Freeze", "Frozen");
    m->State("Warn").Do<EnemyWarn>();
    m->State("Warn").OnFinished("Strike").On("Flinch", "Flinch").On("Freeze", "Frozen");
    m->State("Strike").Do<EnemyStrike>();
    // No Flinch here: once a strike has begun, a hit does not stop it, though a freeze does.
    m->State("Strike").OnFinished("Recover").On("Freeze", "Frozen");
    m->State("Recover").Do<EnemyRecover>();
    m->State("Recover").OnFinished("Chase").On("Flinch", "Flinch").On("Freeze", "Frozen");
    m->State("Flinch").Do<EnemyFlinch>();
    // It does not listen for Flinch itself, so quick hits cannot restart the stagger and pin an
    // enemy down.
    m->State("Flinch").OnFinished("Chase").On("Freeze", "Frozen");
    m->State("Frozen").Do<EnemyFrozen>();
    m->State("Frozen").OnFinished("Chase");
    m->State("Dead").Do<EnemyDie>();
    // Reaches Dead from any state, so the other states need no transition of their own for it.
    m->Global("Die", "Dead");
    m->Start("Appear");

    // The health machine hears every damage.
    auto health = body->Add<StateMachine>("Health");
    // "Hit" and "Perk Damage React" can stagger the enemy, while "Perk Damage" only checks whether
    // it has died. Running beside the behaviour machine, this one can hear damage whatever the
    // enemy is doing.
    health->State("Alive").On("Hit", "Flinch Check").On("Perk Damage React", "Flinch Check").On("Perk Damage", "Check");
    health->State("Check").Do<EnemyHealthCheck>(false);
    health->State("Check").OnFinished("Alive").On("Dead", "Gone");
    health->State("Flinch Check").Do<EnemyHealthCheck>(true);
    health->State("Flinch Check").OnFinished("Alive").On("Dead", "Gone");
    // Has no way out, so damage to a fallen body is ignored.
    health->State("Gone");
    health->Start("Alive");
    enemy->_health = health;

    activator->EnemyToActivate = body;
    activator->EnemyScript = enemy;
}

}  // namespace

void RegisterEnemyTemplates() {
    for (int i = 0; i < static_cast<int>(game::EnemyTypes::none); ++i) {
        const auto type = static_cast<game::EnemyTypes>(i);
        const std::string path = game::EnemyObjectPool::TemplatePath(type);
        // A path already taken keeps its template, so calling this twice does no harm and a
        // template registered earlier under that path wins.
        if (Templates::Find(path)) continue;
        // The lambda copies the type because it runs later, when a copy is built, long after the
        // loop variable is gone.
        Templates::Register(path,
                            {std::string(json::EnumName(type)), [type](Object& root) { BuildEnemy(root, type); }});
    }
}

}  // namespace content
