#pragma once
// The actors of a fight: the hero's rig, an enemy's brain, shots, bursts and the follow camera. They move and
// animate bodies; every rule (damage, health, death, loot, charge) is the game's, reached through the calls of the
// hit contract below.
//
// A hero's hit on an enemy: the "Perks" machine's "Hit Enemy" is set to the enemy, the run's damage is read once
// and scaled by the combo step's modifier, the enemy takes it at once, its health machine hears "Hit", the
// enemy-health machine hears "Enemy Health Update", the run counts the hit, and the on-hit perks are triggered.
// An enemy's hit on the hero: "Damage" to the hero's machine, with the amount as the event data's float and the
// kind of damage as its whole number.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/enemies/EnemyTypes.h"
#include "content/combat/EnemyKinds.h"
#include "levelruns/HeroDamageType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class CharacterController;
class LineRenderer;
class MeshRenderer;
class StateMachine;
}  // namespace platform

namespace game {
class Enemy;
}

namespace content {

class HeroInput;

/// The hero's parts and running state, read by the hero's machine actions.
class HeroRig : public platform::Component {
public:
    platform::Ref<platform::Object> model;     // turned to face; its "Pose" child is animated
    platform::Ref<platform::Object> machines;  // carries "Enemy Health UI" and "Perks"
    platform::Ref<platform::Object> swordTrail;
    platform::Ref<platform::LineRenderer> aimRing;
    glm::vec3 startPoint{0, 0, 0};
    float speed = 6.5f;
    float invulnerableUntil = 0;
    float secondaryReadyAt = 0;
    float verticalSpeed = 0;
    bool dead = false;
    int lastSwingStep = 0;  // the combo step that ended last, while a press may still chain from it
    float lastSwingEnded = -10;

    platform::Ref<platform::CharacterController> Controller() const;
    platform::Ref<HeroInput> Input() const;
    platform::Ref<platform::StateMachine> Machine() const;
    glm::vec3 Facing() const;
    void Face(glm::vec3 direction, float turnRate = 1);
    /// Moves with gravity; `planar` is the wanted ground velocity.
    void Walk(glm::vec3 planar, float dt);
    bool Invulnerable() const;
    void Flash(glm::vec3 color, float seconds = 0.12f);
    /// The model's pose for the walk, swing and fall animations.
    platform::Ref<platform::Object> Pose() const;

    static platform::Ref<HeroRig> Find();
};

/// One hit of the hero on an enemy, by the contract above. `modifierStep` 1..4 picks the attack modifier; 0 uses
/// none (secondary attacks and the ability). Returns the damage dealt, 0 when the enemy could not be hit.
float HeroHitsEnemy(HeroRig& hero, game::Enemy& enemy, int modifierStep, game::HeroDamageType type, float scale = 1);
/// The live enemies of the fight: those in play, or every active enemy when no list is kept.
std::vector<platform::Ref<game::Enemy>> LiveEnemies();
/// Calls `f(game::Enemy&)` for each live enemy in play, making no list; for the per-frame steering.
void ForEachLiveEnemy(const std::function<void(game::Enemy&)>& f);
/// An enemy's hit on the hero.
void EnemyHitsHero(float amount, game::HeroDamageType type);
/// A short shake of the follow camera.
void ShakeCamera(float strength);

/// An enemy body's fighting state, read by its machine actions.
/// How far a kill's stun reaches around the fallen enemy.
inline constexpr float kStunReach = 4;

class EnemyBrain : public platform::Component {
public:
    game::EnemyTypes kind = game::EnemyTypes::Viking;
    platform::Ref<platform::Object> pose;
    platform::Ref<platform::LineRenderer> marker;  // the warning on the ground
    glm::vec3 aim{0, 0, 1};                        // locked at the warning
    glm::vec3 aimPoint{0};
    float cooldown = 0;  // seconds until it may warn again
    int attacks = 0;
    float radius = 0.55f;

    const EnemyKind& Kind() const { return KindOf(kind); }
    platform::Ref<game::Enemy> Body() const;
    platform::Ref<platform::StateMachine> Behaviour() const;
    void Face(glm::vec3 direction, float turnRate);
    /// Steps toward a ground point, keeping apart from the other enemies and inside the arena.
    void StepToward(glm::vec3 target, float speed, float dt, bool away = false);
    void Flash(glm::vec3 color, float seconds = 0.12f);
    void HideMarker();
    /// Holds it still, its attack broken off and frosted over, for `seconds` (a freeze or a stun); a longer hold
    /// already on stays.
    void Freeze(float seconds);
    float frozenUntil = 0;  // game time

    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The brains of the enemies on the field (their objects active), which the crowd asks about every frame.
    static const std::vector<platform::Ref<EnemyBrain>>& OnField();

private:
    // found once each
    mutable platform::Ref<game::Enemy> body_;
    mutable platform::Ref<platform::StateMachine> behaviour_;
};

/// The way-finder at the hero's feet: an arrow on the ground that points at where the player is to go next (the
/// nearest foe, else a chest still closed, else a trader that a wave raised, else the level's next waypoint) while
/// that is out of reach.
class GuideArrow : public platform::Component {
public:
    platform::Ref<platform::Object> arrow;  // lies flat and points along its +z
    float ringRadius = 1.7f;                // how far out from the hero it lies
    float showBeyond = 4.5f;                // a goal nearer than this needs no pointing

    void OnLateUpdate() override;
    /// Where the way leads from `from` now; none when there is nowhere to go.
    static std::optional<glm::vec3> Goal(glm::vec3 from);
};

/// A flying shot: an enemy's arrow or bomb, or the hero's arrow or dagger.
class Shot : public platform::Component {
public:
    enum class Kind { EnemyArrow, EnemyBomb, HeroArrow };
    Kind kind = Kind::EnemyArrow;
    glm::vec3 velocity{0};
    glm::vec3 from{0}, to{0};
    float flightTime = 1;
    float damage = 10;
    float radius = 0.6f;
    float life = 2.5f;
    platform::Ref<platform::Object> landingMarker;
    std::vector<const game::Enemy*> struck;  // a hero's piercing shot hits each enemy once
    bool pierce = false;

    void OnUpdate() override;

private:
    float age_ = 0;
};

/// A ring or puff that grows and fades, then goes.
class Burst : public platform::Component {
public:
    float life = 0.4f;
    float grow = 3;
    void OnUpdate() override;

private:
    float age_ = 0;
};

/// Spawns a burst: a ground ring of `radius` in `color`.
void SpawnRing(glm::vec3 at, float radius, glm::vec4 color, float life = 0.35f);

/// What the follow camera keeps in view while the hero is within its reach: a goal to walk to (a circle on the
/// ground, a chest to open, a trader). It counts while its object is active.
class InView : public platform::Component {
public:
    /// How far it reaches out from its place on the ground, and how high it stands, in metres.
    float radius = 1;
    float height = 1.5f;
    void OnEnable() override;
    void OnDisable() override;
    /// The goals that count now.
    static const std::vector<InView*>& All();
};

/// The three-quarter camera over the hero. It always looks the same way, so the screen's axes stay put on the
/// ground while he runs, and it frames the fight in the band of the screen that the head-up display leaves free
/// (between the bars at the top and the controls at the bottom, read from the display's own widgets as they are laid
/// out). It stands back as far as it must to show the hero and a foe at the edge of his `reach` straight up or down
/// the screen in that band (at least its offset's length, at most `farthest` times that), and keeps that distance, so
/// the fight never swells or shrinks under the player's eyes: alone, the hero stands in the band's middle; foes and
/// goals within reach are framed with him, the camera sliding toward their middle and leaving out the farthest
/// while they cannot all be shown. The canvas is the same portrait in every window, so the framing is too.
class FollowCamera : public platform::Component {
public:
    platform::Ref<platform::Object> target;
    /// The head-up display's root: its widgets that reach into the top or the bottom of the screen hide the world (a
    /// notice or the combo count in the middle comes and goes, and damage numbers float over the fight).
    platform::Ref<platform::Object> hud;
    /// From the hero's feet to the camera at its nearest, looking at a point a little over them: the way it looks,
    /// and how far.
    glm::vec3 offset{0, 21, -13};
    float reach = 10;
    float farthest = 1.6f;
    float smoothing = 6;
    float shake = 0;
    void OnLateUpdate() override;

private:
    /// The way from what it looks at back to the camera.
    glm::vec3 Back() const;
    /// Whether the camera standing at `eye`, looking along the offset, shows every point in the free band.
    bool Shows(glm::vec3 eye, const std::vector<glm::vec3>& points) const;
    /// Reads the free band of the screen off the display, bottom and top in canvas units; when it changes, centres
    /// the lens on it and sets the framing distance for it.
    void ReadBand(float elapsed);
    float FramingDistance() const;

    glm::vec2 band_{0, 1920};
    float widening_ = 0;
    float distance_ = 0;
    float bandAge_ = 0;  // the display is first read once it has been laid out
};

/// The main camera of a fight: a follow camera on the hero, framing the fight in what `hud` leaves free.
platform::Ref<platform::Object> BuildFollowCamera(platform::Ref<platform::Object> hero,
                                                  platform::Ref<platform::Object> hud, glm::vec4 sky);

/// The enemy templates, one per kind, registered as "Enemies/<Kind>".
void RegisterEnemyTemplates();
/// The hero, standing at `at`.
platform::Ref<platform::Object> BuildHero(glm::vec3 at);

}  // namespace content
