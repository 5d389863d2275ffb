/*
 * Holds per-frame and trigger reactions of stage objects. ClearSight swaps wall tints and keeps
 * the originals from frame to frame. AutomaticDoors scans enemies at intervals but moves its
 * hinges every frame. LightFlicker draws a random target now and then and drifts toward it, while
 * the fall trigger reports the level and broadcasts a reset.
 */
#include "levelruns/stage/StageTriggers.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "analytics/AnalyticsManager.h"
#include "combat/enemies/Enemy.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace game {

void ClearSight::OnUpdate() {
    if (!CamFollow) return;
    // 8192 is 1 << 13, so the ray tests layer 13 alone.
    auto hits = platform::Physics::RaycastAll(CamFollow->Position(), Owner().Forward(), DistanceToPlayer,
                                              platform::LayerMask(8192));
    // Nearest first is required: the loop stops at the player, so walls farther away keep their
    // normal look.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const auto& hit : hits) {
        if (!hit.collider) continue;
        platform::Object& object = hit.collider->Owner();
        if (object.CompareTag("Player")) break;
        if (!object.CompareTag("Wall Tag")) continue;
        auto renderer = object.Get<platform::MeshRenderer>();
        if (!renderer) continue;
        auto known = std::find_if(ObjectsChangedMaterial.begin(), ObjectsChangedMaterial.end(),
                                  [&](const auto& entry) { return entry->RenderOfObject == renderer; });
        // Reusing the entry keeps the tint saved on first contact. A fresh one would save the
        // see-through tint as the original, and the wall could never be restored.
        if (known != ObjectsChangedMaterial.end()) {
            ObjectsInRaycast.push_back(*known);
        } else {
            auto entry = std::make_shared<ObjectOldMaterial>(renderer, renderer->tint);
            renderer->tint = TransparentMaterial;
            ObjectsInRaycast.push_back(entry);
        }
    }
    // Walls changed earlier but not hit this frame get their saved tint back. Comparing pointers
    // works because a wall that is still hit reuses its entry.
    for (const auto& entry : ObjectsChangedMaterial) {
        if (std::find(ObjectsInRaycast.begin(), ObjectsInRaycast.end(), entry) != ObjectsInRaycast.end()) continue;
        if (entry->RenderOfObject) entry->RenderOfObject->tint = entry->OldMaterial;
    }
    ObjectsChangedMaterial = ObjectsInRaycast;
    ObjectsInRaycast.clear();
}

namespace {

/// The difference from `from` to `to` brought into (-180, 180].
float ShortestAngle(float from, float to) {
    // fmod keeps the sign, so d lies between -360 and 360 and one correction is enough. From 350
    // to 10 gives -340, then 20; from 10 to 350 gives 340, then -20.
    float d = std::fmod(to - from, 360.0f);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

}  // namespace

void AutomaticDoors::OnUpdate() {
    const float dt = platform::Time::DeltaTime();
    timer += dt;
    // The enemy scan runs about every LoopTimer rather than every frame; between scans the doors
    // follow the last ShouldOpen.
    if (timer > LoopTimer) {
        timer = 0;
        auto levels = LevelManager::Instance();
        const std::vector<EnemyObject>* enemies = levels ? levels->CurrentEnemyList() : nullptr;
        if (enemies && CenterPoint) {
            // One near enemy settles the answer and ends the scan. If the list has no live enemy,
            // ShouldOpen keeps its value.
            for (const EnemyObject& entry : *enemies) {
                if (!entry.EnemyScript) continue;  // an entry without a live enemy tells nothing
                const float distance = glm::distance(entry.EnemyScript->Owner().Position(), CenterPoint->Position());
                if (distance < DistanceToCheckEnemiesInGate) {
                    ShouldOpen = true;
                    break;
                }
                ShouldOpen = false;
            }
        }
    }
    // Each frame covers this share of the remaining angle, so the swing slows near its end: dt
    // 0.02 gives 0.006. The clamp prevents overshoot.
    const float f = std::clamp(dt * 0.3f, 0.0f, 1.0f);
    if (LeftDoorHing) {
        const glm::vec3 now = LeftDoorHing->LocalEulerAngles();
        const glm::vec3 target = ShouldOpen ? OpenLeftHingeRot : BaseLeftHingeRot;
        LeftDoorHing->SetLocalEulerAngles(now + (target - now) * f);
    }
    if (RightDoorHinge) {
        glm::vec3 now = RightDoorHinge->LocalEulerAngles();
        const float target = ShouldOpen ? OpenRightHingeRot.y : BaseRightHingeRot.y;
        // Only y turns, by the shorter way round; x and z keep their current values.
        now.y += ShortestAngle(now.y, target) * f;
        RightDoorHinge->SetLocalEulerAngles(now);
    }
}

void CallTriggerFallThrough::OnTriggerEnter(platform::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    auto levels = LevelManager::Instance();
    auto level = levels ? levels->CurrentLevel() : nullptr;
    // Level number 0 is reported when no manager or current level exists.
    AnalyticsManager::FellThroughMap(level ? level->LevelNumber : 0);
    platform::StateMachine::Broadcast("Reset Player Position");
}

void LightFlicker::OnCreate() {
    if (auto light = LightSource()) baseIntensity = light->intensity;
    timeOfLastFlicker = platform::Time::GameTime();
}

void LightFlicker::OnUpdate() {
    const float now = platform::Time::GameTime();
    // flickerFrequency is a waiting time, not a rate, and is redrawn with each target. At its
    // default of 0 the first later update draws at once.
    if (now > timeOfLastFlicker + flickerFrequency) {
        timeOfLastFlicker = now;
        nextIntensity = platform::Random::Shared().Range(minIntensity, maxIntensity);
        flickerFrequency = platform::Random::Shared().Range(minFlickerFrequency, maxFlickerFrequency);
    }
    Flicker();
}

void LightFlicker::Flicker() {
    auto light = LightSource();
    if (!light) return;
    // With strength 5 and a delta of 0.02 the light covers a tenth of the gap; from 0.2 upward it
    // lands on the target.
    const float t = std::clamp(strength * platform::Time::DeltaTime(), 0.0f, 1.0f);
    light->intensity = light->intensity + (nextIntensity - light->intensity) * t;
}

void LightFlicker::OnValidate() {
    // The maximum wins: a minimum of 200 with a maximum of 150 becomes 150.
    if (maxIntensity < minIntensity) minIntensity = maxIntensity;
    if (maxFlickerFrequency < minFlickerFrequency) minFlickerFrequency = maxFlickerFrequency;
}

void LightFlicker::Reset() {
    if (auto light = LightSource()) light->intensity = baseIntensity;
}

}  // namespace game
