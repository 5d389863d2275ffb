// The hero: its body of primitives and the machine that moves it, swings the four-hit combo with aim assist and
// auto-attack, dashes, fires the playstyle's secondary attack and the ability, takes hits, dies and revives.

#include <algorithm>
#include <cmath>

#include "combat/actions/CombatActions.h"
#include "combat/enemies/Enemy.h"
#include "content/combat/ComboChain.h"
#include "content/combat/Fighters.h"
#include "content/combat/HeroInput.h"
#include "content/kit/MeshPart.h"
#include "heroes/characters/CharacterAbilityUIManager.h"
#include "levelruns/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/machines/EventData.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Colors.h"

namespace content {

using namespace platform;
using game::GameManager;

namespace {

// Drops the height, so that reach and direction are measured along the ground and a difference in
// height does not change who is hit.
glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0, v.z};
}

// An action that calls this needs its machine on the same object as the HeroRig, which is how
// BuildHero puts them together.
HeroRig& RigOf(const MachineAction& a) {
    return *a.Owner().Get<HeroRig>();
}

/// The ground direction of the stick or keys.
glm::vec3 WantedMove(HeroRig& rig) {
    // Without an input component the wish is zero: Move stands still and a dash falls back on the
    // facing.
    auto input = rig.Input();
    if (!input) return {0, 0, 0};
    return ScreenAxes::OfMainCamera().ToGround(input->Move());
}

// Asks the game's ability manager to fire, and does nothing when the scene has none. The machine's
// own Ability state is entered by the "Power Trigger" event, not from here.
void PressAbilityButton() {
    if (auto button = FindObjectOfType<game::CharacterAbilityUIManager>()) button->FireAbilty();
}

// ---- actions ----

/// Walks, and turns presses into the next state: attack (also automatically near an enemy), dash, secondary,
/// ability.
class HeroLocomotion : public MachineAction {
public:
    // Counts the time since Move was entered. It restarts after every swing or dash, which is what
    // spaces out the automatic attacks below.
    void OnEnter() override { t_ = 0; }
    void OnUpdate() override {
        HeroRig& rig = RigOf(*this);
        auto input = rig.Input();
        const float dt = Time::DeltaTime();
        t_ += dt;
        const glm::vec3 move = WantedMove(rig);
        // Runs even with a zero move and before the check for a missing input, because Walk also
        // applies gravity; a hero who is not steered must still fall.
        rig.Walk(move * rig.speed, dt);
        if (glm::length(move) > 0.1f) rig.Face(move, 14 * dt);
        if (auto pose = rig.Pose()) {
            // The absolute sine makes a hop of up to 0.12 for each half wave while walking.
            // Writing both position and angles every frame also clears whatever spin or tilt
            // another state left on the pose.
            const float bob = glm::length(move) > 0.1f ? std::abs(std::sin(Time::GameTime() * 12)) * 0.12f : 0;
            pose->SetLocalPosition({0, bob, 0});
            pose->SetLocalEulerAngles({0, 0, 0});
        }
        if (!input) return;
        // This does not return, since it sends no event to this machine; a dash pressed in the
        // same frame is still handled on the next line.
        if (input->TakeAbility()) PressAbilityButton();
        // Dash comes before secondary and attack. Returning here leaves their presses latched in
        // HeroInput, so an attack tapped together with a dash is taken when the hero is back in
        // Move.
        if (input->TakeDash()) return Send("Dash");
        // The press is taken before the cooldown is looked at, so one made too early is dropped
        // instead of firing when the cooldown ends.
        if (input->TakeSecondary() && Time::GameTime() >= rig.secondaryReadyAt) return Send("Secondary");
        // True while the pause since the last finished swing is within the grace time, so the
        // combo can go on although the machine has already returned to Move.
        const bool chained = rig.lastSwingStep > 0 && Time::GameTime() - rig.lastSwingEnded <= ComboChain::kGrace;
        if (input->TakeAttack()) {
            // After step 2 a press goes on with step 3; the modulo brings the last step back to 1.
            // Too late a press, or none to chain from, also starts at 1.
            const int step = chained ? rig.lastSwingStep % ComboChain::kSteps + 1 : 1;
            // Uses up the remembered step, so one finished swing can be continued once; the new
            // swing records its own step when it ends.
            rig.lastSwingStep = 0;
            return Send("Attack" + std::to_string(step));
        }
        auto run = GameManager::Instance();
        // The first 0.2 seconds in Move are left to the player, so that steering, dashing and
        // pressed attacks come before the next automatic swing. Automatic attacks always open with
        // the first step.
        if (run && run->AutoAttackOn() && t_ > 0.2f) {
            for (const auto& enemy : LiveEnemies()) {
                if (glm::distance(Flat(enemy->Owner().Position()), Flat(rig.Owner().Position())) < 2.3f)
                    return Send("Attack1");
            }
        }
    }

private:
    float t_ = 0;
};

/// One swing of the combo. The aim assist (the state's FindClosestWithFov) has stored the target in "Target";
/// the hero turns to it and lunges when it is near, strikes once at the end of the windup, and chains when asked.
class HeroSwing : public MachineAction {
public:
    // The step, 1 to 4, is fixed for each Attack state when the machine is built. It selects the
    // timing, reach, arc, animation and damage modifier.
    explicit HeroSwing(int s) : step(s) {}
    int step;

    void OnEnter() override {
        HeroRig& rig = RigOf(*this);
        t_ = 0;
        struck_ = false;
        // A negative time means that no follow-up has been asked for yet.
        chainAt_ = -1;
        // Throws away a press left from before the swing, so a tap must come during the swing to
        // chain. A held button still counts, because TakeAttack reports it at each look.
        if (auto input = rig.Input()) input->TakeAttack();
        target_ = Vars().Get<Ref<Object>>("Target");
        lunge_ = {0, 0, 0};
        if (target_) {
            const glm::vec3 to = Flat(target_->Position() - rig.Owner().Position());
            const float d = glm::length(to);
            // Beyond 5.5 the hero neither turns nor lunges. The lower bound keeps normalize from
            // dividing by zero when hero and target stand on the same spot.
            if (d < 5.5f && d > 1e-3f) {
                rig.Face(to, 1);
                // Aims to stop 1.3 short of the target, moving at most 2.6 and never backwards. A
                // target 3 away gives a lunge of 1.7; one 5 away would need 3.7, is held to 2.6
                // and leaves a gap of 2.4.
                lunge_ = glm::normalize(to) * std::clamp(d - 1.3f, 0.0f, 2.6f);
            }
            if (auto run = GameManager::Instance()) run->TargetedEnemy = target_;
        } else {
            // With nothing to aim at, the swing goes where the player steers, and without steering
            // it keeps the present facing.
            const glm::vec3 move = WantedMove(rig);
            if (glm::length(move) > 0.1f) rig.Face(move, 1);
        }
    }

    void OnUpdate() override {
        HeroRig& rig = RigOf(*this);
        const float dt = Time::DeltaTime();
        const ComboTiming timing = ComboChain::Timing(step);
        t_ += dt;
        auto input = rig.Input();
        // Keeps the time of the first press, which NextStep judges. The test of chainAt_ comes
        // first, so later taps are not taken here: they stay latched for Move, or are cleared when
        // the next swing begins.
        if (input && chainAt_ < 0 && input->TakeAttack()) chainAt_ = t_;
        // A dash breaks off the swing at any moment; before the windup has ended this also means
        // that no blow lands.
        if (input && input->TakeDash()) return Send("Dash");
        // Lunge during the windup.
        if (t_ <= timing.windup) rig.Walk(lunge_ / timing.windup, dt);
        Animate(rig, timing);
        // The strike is tested before the end of the swing, so one long frame that jumps past both
        // times still lands the blow, and the flag keeps it to a single strike.
        if (!struck_ && t_ >= timing.windup) {
            struck_ = true;
            Strike(rig);
        }
        if (t_ >= timing.windup + timing.recover) {
            // Zero means that the combo does not go on from here, either because nothing was
            // pressed or because NextStep turned the press down.
            const int next = chainAt_ >= 0 ? ComboChain::NextStep(step, chainAt_) : 0;
            // Recorded for Move, which may continue from this step within the grace time. When the
            // swing chains directly, the step is cleared again below, as the next swing follows
            // without passing through Move.
            rig.lastSwingStep = step;
            rig.lastSwingEnded = Time::GameTime();
            if (next) {
                rig.lastSwingStep = 0;
                return Send("Next");
            }
            Finish();
        }
    }

private:
    void Animate(HeroRig& rig, const ComboTiming& timing) {
        auto pose = rig.Pose();
        if (!pose) return;
        // Progress over the whole swing, windup and recovery together, held to 0..1 so that a late
        // frame does not turn the pose too far.
        const float k = std::clamp(t_ / (timing.windup + timing.recover), 0.0f, 1.0f);
        if (step == 4) {
            pose->SetLocalEulerAngles({0, k * 360, 0});
        } else {
            // The second cut is mirrored, so successive swings come from alternating sides.
            const float side = step == 2 ? -1.0f : 1.0f;
            // Draws back to -40 degrees during the windup, then heads for 80. The factor 2
            // completes the cut by half of the swing's total time (k = 0.5), and the pose holds
            // there for the rest.
            const float swing = t_ < timing.windup ? -40 * (t_ / timing.windup) : -40 + 120 * std::min(1.0f, k * 2);
            pose->SetLocalEulerAngles({step == 3 ? swing * 0.3f : 0, side * swing, 0});
        }
        if (rig.swordTrail) rig.swordTrail->SetActive(t_ >= timing.windup && t_ < timing.windup + 0.12f);
    }

    void Strike(HeroRig& rig) {
        // The finisher reaches further and strikes all round. The arc is measured to either side
        // of the facing, so 75 covers a wedge of 150 degrees and 180 the full circle.
        const float reach = step == 4 ? 3.0f : 2.3f;
        const float arc = step == 4 ? 180.0f : 75.0f;
        const glm::vec3 me = Flat(rig.Owner().Position());
        const glm::vec3 facing = rig.Facing();
        int hits = 0;
        // LiveEnemies returns its own list, so an enemy that falls to a hit does not disturb the
        // loop.
        for (const auto& enemy : LiveEnemies()) {
            auto brain = enemy->Owner().Get<EnemyBrain>();
            const glm::vec3 to = Flat(enemy->Owner().Position()) - me;
            const float d = glm::length(to);
            const float r = brain ? brain->radius : 0.5f;
            // Measures to the edge of the body, not its middle: with a radius of 0.55, an ordinary
            // swing reaches an enemy whose centre is up to 2.85 away.
            if (d > reach + r) continue;
            // At 0.3 or closer the angle is skipped, since the direction means little when bodies
            // overlap and the division would fail at zero. The clamp keeps rounding from pushing
            // the cosine outside the range of acos.
            if (d > 0.3f && glm::degrees(std::acos(std::clamp(glm::dot(to / d, facing), -1.0f, 1.0f))) > arc) continue;
            HeroHitsEnemy(rig, *enemy, step, game::HeroDamageType::Normal);
            ++hits;
        }
        SpawnRing(me + facing * (step == 4 ? 0.0f : 1.2f), step == 4 ? 3.0f : 1.4f, {1, 1, 0.85f, 0.9f}, 0.18f);
        if (hits && step == 4) ShakeCamera(0.18f);
    }

    float t_ = 0, chainAt_ = -1;
    bool struck_ = false;
    glm::vec3 lunge_{0};
    Ref<Object> target_;
};

/// A quick burst of speed; the hero cannot be hurt while it lasts.
class HeroDash : public MachineAction {
public:
    void OnEnter() override {
        HeroRig& rig = RigOf(*this);
        t_ = 0;
        dir_ = WantedMove(rig);
        // Without a clear wish the hero dashes the way he faces, which also gives the normalize
        // below a usable length.
        if (glm::length(dir_) < 0.1f) dir_ = rig.Facing();
        dir_ = glm::normalize(dir_);
        rig.Face(dir_, 1);
        // Lasts 0.1 seconds longer than the dash itself, 0.28 in all, so the hero is still covered
        // as he comes out of it.
        rig.invulnerableUntil = Time::GameTime() + kTime + 0.1f;
        rig.Flash({0.3f, 0.7f, 1}, kTime);
        SpawnRing(rig.Owner().Position(), 1.0f, {0.5f, 0.8f, 1, 0.9f}, 0.25f);
    }
    void OnUpdate() override {
        HeroRig& rig = RigOf(*this);
        const float dt = Time::DeltaTime();
        t_ += dt;
        // At this speed, 0.18 seconds carry him about 3.4 over open ground.
        rig.Walk(dir_ * 19.0f, dt);
        if (auto pose = rig.Pose()) pose->SetLocalEulerAngles({25, 0, 0});
        if (t_ >= kTime) Finish();
    }

private:
    static constexpr float kTime = 0.18f;
    float t_ = 0;
    glm::vec3 dir_{0, 0, 1};
};

/// The playstyle's secondary attack, by the run's choice.
class HeroSecondary : public MachineAction {
public:
    void OnEnter() override {
        HeroRig& rig = RigOf(*this);
        t_ = 0;
        done_ = false;
        // The cooldown of 1.6 seconds starts on entry, so a secondary broken off by a hit costs as
        // much as a finished one. Move checks it before sending "Secondary".
        rig.secondaryReadyAt = Time::GameTime() + 1.6f;
        auto run = GameManager::Instance();
        kind_ = run ? run->ActiveWeaponSecondary() : game::ItemSecondaryAbility::Bow;
        auto target = Vars().Get<Ref<Object>>("Target");
        if (target) rig.Face(Flat(target->Position() - rig.Owner().Position()), 1);
    }
    void OnUpdate() override {
        HeroRig& rig = RigOf(*this);
        const float dt = Time::DeltaTime();
        t_ += dt;
        using S = game::ItemSecondaryAbility;
        auto pose = rig.Pose();
        if (kind_ == S::Spin) {
            // Four turns a second, or a little under two turns in the 0.45 seconds that the spin
            // lasts.
            if (pose) pose->SetLocalEulerAngles({0, t_ * 1440, 0});
            if (!done_ && t_ > 0.1f) {
                done_ = true;
                for (const auto& enemy : LiveEnemies())
                    if (glm::distance(Flat(enemy->Owner().Position()), Flat(rig.Owner().Position())) < 3.2f)
                        HeroHitsEnemy(rig, *enemy, 0, game::HeroDamageType::Normal, 0.8f);
                SpawnRing(rig.Owner().Position(), 3.2f, {0.9f, 0.9f, 1, 1}, 0.3f);
            }
            if (t_ > 0.45f) Finish();
            return;
        }
        if (kind_ == S::Pierce) {
            // A rush of 0.2 seconds at 22 covers 4.4, the same length that the hit test below
            // uses; change speed or time and that length must follow.
            if (t_ < 0.2f) rig.Walk(rig.Facing() * 22.0f, dt);
            if (!done_ && t_ > 0.2f) {
                done_ = true;
                const glm::vec3 end = Flat(rig.Owner().Position());
                const glm::vec3 start = end - rig.Facing() * 4.4f;
                for (const auto& enemy : LiveEnemies()) {
                    const glm::vec3 p = Flat(enemy->Owner().Position());
                    // Finds the point of the rushed line nearest to the enemy, held between its
                    // two ends. An enemy 2 along and 1 aside is 1 from the line and is hit; one 2
                    // beyond the end is measured from the end and is missed.
                    const float along = glm::clamp(glm::dot(p - start, rig.Facing()), 0.0f, 4.4f);
                    if (glm::distance(start + rig.Facing() * along, p) < 1.4f)
                        HeroHitsEnemy(rig, *enemy, 0, game::HeroDamageType::Normal, 1.2f);
                }
            }
            if (t_ > 0.35f) Finish();
            return;
        }
        // Bow, crossbow and daggers shoot.
        if (pose) pose->SetLocalEulerAngles({-10, 0, 0});
        if (!done_ && t_ > 0.12f) {
            done_ = true;
            const int shots = kind_ == S::Daggers ? 3 : 1;
            for (int i = 0; i < shots; ++i) {
                // Centres the fan on the facing: three daggers fly at -15, 0 and 15 degrees, and a
                // lone shot at 0.
                const float spread = (i - (shots - 1) / 2.0f) * 15.0f;
                const glm::vec3 dir = glm::angleAxis(glm::radians(spread), glm::vec3(0, 1, 0)) * rig.Facing();
                Fire(rig, dir, kind_ == S::CrossBow);
            }
        }
        if (t_ > 0.3f) Finish();
    }

private:
    static void Fire(HeroRig& rig, glm::vec3 dir, bool pierce) {
        auto o = Object::Create("HeroArrow");
        // Starts at chest height and a little ahead, so the shot does not begin inside the hero.
        o->SetPosition(rig.Owner().Position() + glm::vec3(0, 1.0f, 0) + dir * 0.6f);
        o->SetForward(dir);
        Part(o, "Shaft", Mesh::Box({0.08f, 0.08f, 0.9f}), {0, 0, 0}, Hex(0xF2E3B0))->Get<MeshRenderer>()->emission = {
            0.6f, 0.5f, 0.2f};
        auto shot = o->Add<Shot>();
        shot->kind = Shot::Kind::HeroArrow;
        shot->velocity = dir * 24.0f;
        shot->radius = 0.5f;
        // At a speed of 24, one second of life limits the range to about 24.
        shot->life = 1.0f;
        shot->pierce = pierce;
        shot->damage = 1;
    }
    float t_ = 0;
    bool done_ = false;
    game::ItemSecondaryAbility kind_ = game::ItemSecondaryAbility::Bow;
};

/// "Power Trigger": the ability, by its type. Every type blasts the enemies around the hero; the defensive ones
/// also make it untouchable for the ability's duration.
class HeroAbility : public MachineAction {
public:
    void OnEnter() override {
        HeroRig& rig = RigOf(*this);
        t_ = 0;
        done_ = false;
        auto run = GameManager::Instance();
        // Without a run the type is 0, which grants no protection; the damage read later is then 0
        // as well.
        type_ = run ? run->GetAbilityType() : 0;
        if (type_ == 2 || type_ == 3) rig.invulnerableUntil = Time::GameTime() + (run ? run->AbilityDuration() : 3);
    }
    void OnUpdate() override {
        HeroRig& rig = RigOf(*this);
        t_ += Time::DeltaTime();
        // Half a sine wave: the hero rises by 1 at 0.15 seconds and is back down at 0.3, just as
        // the blast goes off.
        if (auto pose = rig.Pose()) pose->SetLocalPosition({0, std::sin(std::min(t_ / 0.3f, 1.0f) * 3.14159f), 0});
        if (!done_ && t_ >= 0.3f) {
            done_ = true;
            auto run = GameManager::Instance();
            const float damage = run ? run->AbilityDamage() : 0;
            // An ability without damage (invincibility, rage) only shows its rings: no hit, no "0" over the foes.
            for (const auto& enemy : damage > 0 ? LiveEnemies() : std::vector<Ref<game::Enemy>>{}) {
                // The same 5.5 as the outer ring drawn below, so the ring shows the true reach;
                // change them together.
                if (glm::distance(Flat(enemy->Owner().Position()), Flat(rig.Owner().Position())) > 5.5f) continue;
                auto body = enemy;
                if (rig.machines)
                    if (auto perks = StateMachine::Find(*rig.machines, "Perks"))
                        perks->Vars().Set<Ref<Object>>("Hit Enemy", Ref<Object>(&body->Owner()));
                // Set before TakeDamage because it concerns the damage that comes next. The blast
                // does not go through HeroHitsEnemy, as it deals the ability's damage and not the
                // run's attack damage.
                body->SetNextStatusDMG(type_ == 6 || type_ == 7 ? game::StatusAilment::LIGHTNING
                                                                : game::StatusAilment::EXPLOSION);
                body->TakeDamage(damage, game::HeroDamageType::Normal);
                // The health machine and the display are told after the damage has been taken, in
                // the order of the hit contract.
                if (body->_health) body->_health->Send("Hit");
                if (rig.machines) StateMachine::SendTo(*rig.machines, "Enemy Health UI", "Enemy Health Update");
            }
            const glm::vec4 color = type_ == 6 || type_ == 7   ? glm::vec4(0.5f, 0.85f, 1, 1)
                                    : type_ == 8 || type_ == 9 ? glm::vec4(1, 0.3f, 0.2f, 1)
                                                               : glm::vec4(1, 0.75f, 0.2f, 1);
            SpawnRing(rig.Owner().Position(), 5.5f, color, 0.5f);
            SpawnRing(rig.Owner().Position(), 3.0f, color, 0.35f);
            rig.Flash({color.x, color.y, color.z}, 0.4f);
            ShakeCamera(0.35f);
        }
        if (t_ >= 0.5f) Finish();
    }

private:
    float t_ = 0;
    bool done_ = false;
    int type_ = 0;
};

/// "Damage": the hero rolls its dodge, then takes the hit; at no health it dies.
class HeroHurt : public MachineAction {
public:
    void OnEnter() override {
        HeroRig& rig = RigOf(*this);
        t_ = 0;
        auto run = GameManager::Instance();
        const EventData& data = EventData::Current();
        // Leaves before the amount is read, so a hit during a dash, a defensive ability or the
        // time after a revive costs nothing.
        if (!run || rig.Invulnerable()) return Finish();
        // The strict comparison means that a chance of 0 never dodges. A dodge grants no
        // untouchable time, so the next hit rolls again.
        if (Random::Shared().Value() < run->DodgeChance()) {
            SpawnRing(rig.Owner().Position(), 1.2f, {0.8f, 0.8f, 1, 1}, 0.25f);
            return Finish();
        }
        run->TakeDamage(data.floatValue, static_cast<game::HeroDamageType>(data.intValue));
        rig.Flash({1, 0.15f, 0.1f}, 0.25f);
        // Longer than the 0.2 seconds of the stagger, so the hero has about a quarter of a second
        // in Move before he can be hurt again. This keeps a crowd from landing its blows all at
        // once.
        rig.invulnerableUntil = Time::GameTime() + 0.45f;
        ShakeCamera(0.25f);
        // Asked after TakeDamage, so it is this very hit that can bring him down.
        if (run->HeroDown()) Send("Die");
    }
    void OnUpdate() override {
        HeroRig& rig = RigOf(*this);
        t_ += Time::DeltaTime();
        if (auto pose = rig.Pose()) pose->SetLocalEulerAngles({-15 * (1 - t_ / 0.2f), 0, 0});
        // The push back fades evenly from 3 to nothing over 0.2 seconds, about 0.3 in total,
        // together with the backward lean above.
        rig.Walk(-rig.Facing() * 3.0f * (1 - t_ / 0.2f), Time::DeltaTime());
        if (t_ >= 0.2f) Finish();
    }

private:
    float t_ = 0;
};

/// Health ran out: the death is reported, the hero falls, and the end of the fall is reported; it stays down
/// until "Revive".
class HeroDeath : public MachineAction {
public:
    void OnEnter() override {
        HeroRig& rig = RigOf(*this);
        t_ = 0;
        reported_ = false;
        rig.dead = true;
        // The first of two reports: this one comes as the fall begins, OnDeath once it is over.
        if (auto run = GameManager::Instance()) run->PreDeathAnimDeath();
    }
    void OnUpdate() override {
        HeroRig& rig = RigOf(*this);
        // Unscaled time lets the fall and its report go on even if the game's time is slowed or
        // stopped.
        t_ += Time::UnscaledDeltaTime();
        if (auto pose = rig.Pose()) pose->SetLocalEulerAngles({-90 * std::min(1.0f, t_ / 0.6f), 0, 0});
        // The body is down at 0.6 seconds and lies for another 0.3 before the report; the flag
        // makes sure that the run hears of it once.
        if (!reported_ && t_ >= 0.9f) {
            reported_ = true;
            if (auto run = GameManager::Instance()) run->OnDeath();
            // The Dead state names no follower for finishing, so the hero stays in it until
            // "Revive" arrives.
            Finish();
        }
    }

private:
    float t_ = 0;
    bool reported_ = false;
};

/// "Revive": the hero stands up, untouchable for a moment.
class HeroRevive : public MachineAction {
public:
    void OnEnter() override {
        HeroRig& rig = RigOf(*this);
        t_ = 0;
        rig.dead = false;
        // Standing up takes 0.5 seconds of this, which leaves about 2 seconds of protection once
        // the player has control again.
        rig.invulnerableUntil = Time::GameTime() + 2.5f;
        SpawnRing(rig.Owner().Position(), 3, {1, 0.95f, 0.5f, 1}, 0.6f);
    }
    void OnUpdate() override {
        HeroRig& rig = RigOf(*this);
        t_ += Time::DeltaTime();
        if (auto pose = rig.Pose()) pose->SetLocalEulerAngles({-90 * std::max(0.0f, 1 - t_ / 0.5f), 0, 0});
        if (t_ >= 0.5f) Finish();
    }

private:
    float t_ = 0;
};

/// "Reset Player Position": back to the start point.
class HeroTeleport : public MachineAction {
public:
    void OnEnter() override {
        HeroRig& rig = RigOf(*this);
        rig.Owner().SetPosition(rig.startPoint);
        // Otherwise the speed of a fall would carry on from the start point.
        rig.verticalSpeed = 0;
        Finish();
    }
};

/// The aim assist: "Target" becomes the pick among the enemies in play, as seen from the model's facing.
void AimAssist(MachineState& state, Ref<Object> model) {
    // The two variable names must match those that BuildHero declares; HeroSwing and HeroSecondary
    // read "Target" when they start.
    auto& aim = state.Do<game::FindClosestWithFov>();
    aim.LookatFast = model;
    aim.withTag = "Enemy";
    aim.storeObject = Var("Target");
    aim.storeDistance = Var("TargetDistance");
}

}  // namespace

Ref<Object> BuildHero(glm::vec3 at) {
    // The root holds the hero and the way-finder side by side, so the arrow does not inherit the
    // hero's movement. The hero, not this root, is what the function returns.
    auto root = Object::Create("PlayerRig");
    auto hero = Object::Create("Player", root);
    hero->SetTag("Player");
    hero->SetLayer(1);
    hero->SetPosition(at);
    auto body = hero->Add<CharacterController>();
    body->height = 1.8f;
    body->radius = 0.4f;
    // Half the height, which puts the capsule's foot at the object's origin, so positions given
    // for the hero are those of his feet.
    body->center = {0, 0.9f, 0};
    hero->Add<MeshRenderer>()->blobShadow = 0.6f;

    // The model first: its facing aims the waves and places the turrets.
    auto model = Object::Create("Model", hero);
    auto pose = Object::Create("Pose", model);
    Part(pose, "Body", Mesh::Cylinder(0.38f, 0.95f, 7), {0, 0.15f, 0}, Hex(0x3D7BE0));
    Part(pose, "Belt", Mesh::Cylinder(0.4f, 0.12f, 7), {0, 0.6f, 0}, Hex(0x6B4226));
    Part(pose, "Head", Mesh::Sphere(0.33f, 1), {0, 1.38f, 0}, Hex(0xF2C9A0));
    Part(pose, "Hair", Mesh::Sphere(0.34f, 1), {0, 1.5f, -0.06f}, Hex(0xC9782E));
    Part(pose, "Cape", Mesh::Box({0.7f, 0.85f, 0.07f}), {0, 0.65f, -0.42f}, Hex(0xD23B3B));
    Part(pose, "Shield", Mesh::Cylinder(0.32f, 0.08f, 8), {-0.5f, 0.7f, 0.1f}, Hex(0xB5AAA0))
        ->SetLocalEulerAngles({0, 0, 90});
    auto sword = Part(pose, "Sword", Mesh::Box({0.1f, 0.1f, 1.15f}), {0.55f, 0.8f, 0.55f}, Hex(0xE8E8F0));
    sword->Get<MeshRenderer>()->emission = {0.25f, 0.25f, 0.3f};
    auto trail = Part(pose, "SwordTrail", Mesh::Box({1.9f, 0.05f, 0.5f}), {0, 0.85f, 1.0f}, Hex(0xFFFFFF));
    trail->Get<MeshRenderer>()->emission = {0.9f, 0.9f, 0.8f};
    // Hidden until HeroSwing shows it for a moment after the windup.
    trail->SetActive(false);

    // The machines the perks and the enemy health display listen on; they move and turn with the hero.
    auto machines = Object::Create("HeroMachines", model);
    machines->Add<StateMachine>("Enemy Health UI")->State("Idle");
    auto perks = machines->Add<StateMachine>("Perks");
    // HeroAbility writes the enemy here before it deals damage.
    perks->Vars().Declare<Ref<Object>>("Hit Enemy");
    perks->State("Idle");

    // The way-finder: a flat golden arrowhead on the ground beside the hero.
    auto guide = Object::Create("GuideArrow", root);
    auto head = Part(guide, "Head", Mesh::Cone(0.42f, 0.8f, 3), {0, 0, 0.2f}, Hex(0xFFD43B));
    // A quarter turn about x lays the cone down so that its tip points along +z, the direction the
    // way-finder expects. The cone's own z then stands upright, so scaling it to a quarter
    // flattens the arrow.
    head->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    head->SetLocalScale({1, 1, 0.25f});
    head->Get<MeshRenderer>()->emission = {0.5f, 0.4f, 0.1f};
    guide->SetActive(false);
    // The component sits on the hero and not on the arrow, so it can keep working while the arrow
    // is switched off.
    hero->Add<GuideArrow>()->arrow = guide;

    auto rig = hero->Add<HeroRig>();
    rig->model = model;
    rig->machines = machines;
    rig->swordTrail = trail;
    rig->startPoint = at;
    hero->Add<HeroInput>();

    auto m = hero->Add<StateMachine>("Player");
    m->Vars().Declare<Ref<Object>>("Target");
    m->Vars().Declare<float>("TargetDistance");
    auto& move = m->State("Move");
    move.Do<HeroLocomotion>();
    move.On("Dash", "Dash").On("Secondary", "Secondary");
    // These names must match the "Attack" plus number that HeroLocomotion sends.
    for (int i = 1; i <= 4; ++i) move.On("Attack" + std::to_string(i), "Attack" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) {
        auto& swing = m->State("Attack" + std::to_string(i));
        // Comes before the swing's action, which reads "Target" as it starts; the other way round
        // it would aim at the target of an earlier attack.
        AimAssist(swing, model);
        swing.Do<HeroSwing>(i);
        swing.OnFinished("Move").On("Dash", "Dash");
        // The last swing has no direct follower: the way from it back to the first leads through
        // Move.
        if (i < 4) swing.On("Next", "Attack" + std::to_string(i + 1));
    }
    m->State("Dash").Do<HeroDash>();
    m->State("Dash").OnFinished("Move");
    {
        auto& dash = m->State("Dash");
        // The dash perks, once each; the target is what the hero dashes at.
        dash.Do<game::ActivatePerk>(game::Perks::DashPlosion);
        dash.Do<game::ActivatePerk>(game::Perks::DashTrail);
        dash.Do<game::ActivatePerk>(game::Perks::DashProjectile);
    }
    auto& secondary = m->State("Secondary");
    AimAssist(secondary, model);
    secondary.Do<HeroSecondary>();
    secondary.OnFinished("Move");
    m->State("Ability").Do<HeroAbility>();
    m->State("Ability").OnFinished("Move");
    m->State("Hurt").Do<HeroHurt>();
    m->State("Hurt").OnFinished("Move").On("Die", "Dead");
    m->State("Dead").Do<HeroDeath>();
    m->State("Dead").On("Revive", "Revive");
    m->State("Revive").Do<HeroRevive>();
    m->State("Revive").OnFinished("Move");
    m->State("Teleport").Do<HeroTeleport>();
    m->State("Teleport").OnFinished("Move");
    // Dead is left out on purpose of the shared events: a fallen hero takes no damage, fires no
    // ability and is not moved to the start point until he is revived.
    for (const char* s : {"Move", "Attack1", "Attack2", "Attack3", "Attack4", "Dash", "Secondary", "Ability", "Hurt",
                          "Revive", "Teleport"}) {
        auto& state = *m->FindState(s);
        // Hurt does not restart itself on a second hit, and a hit does not break off a dash.
        if (std::string(s) != "Hurt" && std::string(s) != "Dash") state.On("Damage", "Hurt");
        state.On("Power Trigger", "Ability").On("Reset Player Position", "Teleport");
    }
    // Started last, when all states and their transitions are in place.
    m->Start("Move");
    return hero;
}

}  // namespace content
