/*
 * Closes part of the remaining gap each frame: at 0.25 a gap of 8 shrinks to 6.
 */
#include "foundation/demo/Blue_CameraControll.h"

#include <algorithm>

namespace game {

void Blue_CameraControll::OnUpdate() {
    if (!new_Position) return;
    const glm::vec3 goal = new_Position->Position() + offset_Vector;
    Owner().SetPosition(glm::mix(Owner().Position(), goal, std::clamp(smooth_speed, 0.0f, 1.0f)));
}

}  // namespace game
