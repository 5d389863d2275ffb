#pragma once
// Small components that stage scenes carry: the see-through walls between camera and hero, the gate doors that
// swing open for nearby enemies, the fall-through volume under the level, a flickering light and the entrance
// tile's trigger.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

/// A wall's renderer and the look it had before it turned see-through.
class ObjectOldMaterial {
public:
    ObjectOldMaterial(platform::Ref<platform::MeshRenderer> renderer, glm::vec4 oldMaterial)
        : RenderOfObject(renderer), OldMaterial(oldMaterial) {}

    platform::Ref<platform::MeshRenderer> RenderOfObject;
    glm::vec4 OldMaterial;
};

/// On the camera: walls (layer 13, tag "Wall Tag") between the camera's follow point and the hero turn see-through.
class ClearSight : public platform::Component {
public:
    float DistanceToPlayer = 5;
    /// The see-through look (a material is a renderer's tint here).
    glm::vec4 TransparentMaterial{1, 1, 1, 0.3f};
    float FadeInTimeout = 0.6f, FadeOutTimeout = 0.2f, TargetTransparency = 0.3f;  // carried; no reader
    platform::Ref<platform::Object> CamFollow;
    std::vector<std::shared_ptr<ObjectOldMaterial>> ObjectsInRaycast;
    std::vector<std::shared_ptr<ObjectOldMaterial>> ObjectsChangedMaterial;

    void OnUpdate() override;
};

/// On an arena gate: two leaves swing open while an enemy of the current arena is near.
class AutomaticDoors : public platform::Component {
public:
    platform::Ref<platform::Object> CenterPoint;
    platform::Ref<platform::Object> LeftDoorHing;
    platform::Ref<platform::Object> RightDoorHinge;
    glm::vec3 BaseLeftHingeRot{0}, OpenLeftHingeRot{0}, OpenRightHingeRot{0}, BaseRightHingeRot{0};
    float LoopTimer = 0.3f;
    float DistanceToCheckEnemiesInGate = 13;
    bool ShouldOpen = false;
    float timer = 0;
    glm::vec3 temp{0};

    void OnUpdate() override;
};

/// Below the level: a hero that falls in is reported and put back.
class CallTriggerFallThrough : public platform::Component {
public:
    void OnTriggerEnter(platform::Collider& other) override;
};

/// Makes the light on the same object flicker.
class LightFlicker : public platform::Component {
public:
    float maxIntensity = 150;
    float minIntensity = 50;
    float maxFlickerFrequency = 1;
    float minFlickerFrequency = 0.1f;
    float strength = 5;
    float baseIntensity = 0;
    float nextIntensity = 0;
    float flickerFrequency = 0;
    float timeOfLastFlicker = 0;

    platform::Ref<platform::Light> LightSource() const { return Owner().Get<platform::Light>(); }
    void OnCreate() override;
    void OnUpdate() override;
    /// One approach step toward the target.
    void Flicker();
    /// Keeps each minimum at or below its maximum (after content edits values).
    void OnValidate();
    /// Puts the light back to its intensity at wake-up.
    void Reset();
};

/// The entrance tile's trigger; reacts to nothing.
class LeaveEntranceTile : public platform::Component {
public:
    void OnTriggerEnter(platform::Collider& other) override { (void)other; }
};

}  // namespace game
