#pragma once
// An orbiting follow camera. It keeps an offset from its target, `offsetHeight` up and `offsetDistance` behind
// along Z, which Q and E swing about the world vertical by `rotateSpeed` degrees a frame; each frame it eases from
// where it stood at the end of the last frame toward the target plus the offset by the fraction `smoothing` × frame
// time, and looks at the target. F stops and resumes the following: stopped, it holds still but keeps aiming.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class CameraController : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> cameraTarget;
    float rotateSpeed = 0;
    float offsetDistance = 0;
    float offsetHeight = 0;
    float smoothing = 0;

    /// Does nothing (here and each frame) without a target.
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool Following() const { return following; }
    glm::vec3 Offset() const { return offset; }

private:
    float rotate = 0;
    glm::vec3 offset{0};
    bool following = true;
    glm::vec3 lastPosition{0};
};

}  // namespace game
