#pragma once
// The game's own state-machine actions, used by the hero's and the enemies' machines besides the stock ones:
// bleeding, the break word, perk triggers, the combo reset, a view-cone test, the aim-assist target search and the
// direction to an object. EndProxy forwards animation events to its machines.

#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/perks/Perks.h"
#include "platform/machines/EventProxy.h"
#include "platform/machines/MachineAction.h"

namespace game {

struct EnemyObject;

/// The enemies in play: the infinite waves' list, or the current arena's; none when there is no list.
const std::vector<EnemyObject>* EnemiesInPlay();

/// Starts the bleed of the enemy whose object is `Enemy`, when it is in the current list.
class ActivateBleed : public platform::MachineAction {
public:
    platform::Param<platform::Ref<platform::Object>> Enemy;
    void OnEnter() override;
};

/// Shows the break word over an enemy when `DamageType` is the enumeration's first member.
class ActivateDmgText : public platform::MachineAction {
public:
    platform::Param<int> DamageType;
    platform::Param<platform::Ref<platform::Object>> Enemy;  // an object carrying an Enemy
    void OnEnter() override;
};

/// Runs a held perk's activation.
class ActivatePerk : public platform::MachineAction {
public:
    Perks perkType = Perks::TOTAL;
    explicit ActivatePerk(Perks perk = Perks::TOTAL) : perkType(perk) {}
    void OnEnter() override;
};

/// Sets the run's combo back to 0.
class ComboReset : public platform::MachineAction {
public:
    void OnEnter() override;
};

/// Whether an object with a tag is inside the viewer's cone (`fov` degrees wide, `radius` long).
class SetEnemyFov3dByTag : public platform::MachineAction {
public:
    platform::Param<platform::Ref<platform::Object>> gameObject;  // none: the owner
    float radius = 1;
    int fov = 90;
    glm::vec3 direction{0, 0, 1};
    bool autoRotate = true;
    glm::vec3 rotation{0};
    bool useLateUpdate = false;
    std::string tag;
    platform::Param<bool> insideFov;
    std::string insideEvent;
    std::string outsideEvent;
    bool everyFrame = true;

    void OnPrepare() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// The inside test of one target.
    static bool Inside(glm::vec3 viewer, glm::vec3 target, glm::vec3 direction, float radius, int fov);

private:
    void Check();
    platform::Ref<platform::Object> viewer_;
    glm::vec3 remembered_{0};
};

/// The aim assist: the enemy in play that is nearest and most ahead, scored as squared distance plus
/// 10 x (angle / 60)^2; ties keep the earlier entry.
class FindClosestWithFov : public platform::MachineAction {
public:
    platform::Param<platform::Ref<platform::Object>> gameObject;  // none: the owner
    platform::Param<platform::Ref<platform::Object>> LookatFast;  // whose facing is the view direction
    std::string withTag = "Untagged";
    bool ignoreOwner = true;
    bool mustBeVisible = false;  // not used
    platform::Param<platform::Ref<platform::Object>> storeObject;
    platform::Param<float> storeDistance;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

    struct Candidate {
        platform::Ref<platform::Object> object;
        glm::vec3 position;
    };
    /// The winner's index among `candidates`, or -1.
    static int Best(glm::vec3 searcher, glm::vec3 facing, const std::vector<Candidate>& candidates);

private:
    void Search();
};

/// The vector from the owner (or the chosen object) to another object.
class ObjectDirection : public platform::MachineAction {
public:
    platform::Param<platform::Ref<platform::Object>> gameObject;
    platform::Param<platform::Ref<platform::Object>> toGameObject;
    platform::Param<glm::vec3> storeResult;
    void OnEnter() override;
};

/// Forwards an animation event: the parameter goes into the shared event data's text, then the configured event.
class EndProxy : public platform::EventProxy {
public:
    std::string _;
    bool debug = false;
    void End(const std::string* parameter);
};

}  // namespace game
