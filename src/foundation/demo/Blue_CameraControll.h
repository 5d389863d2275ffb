#pragma once
// A follow camera: each frame its object closes the fraction `smooth_speed` (held to 0..1) of the way to the
// followed object's position plus `offset_Vector`. Without a followed object it stays put.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class Blue_CameraControll : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> new_Position;
    glm::vec3 offset_Vector{0};
    float smooth_speed = 0;

    void OnUpdate() override;
};

}  // namespace game
