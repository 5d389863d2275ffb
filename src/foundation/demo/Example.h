#pragma once
// A wireframe toggle: sits on a camera and has the world's meshes drawn as edges while that camera draws, and
// filled again for every other camera.

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace game {

class Example : public platform::Component, public platform::ICameraDrawHandler {
public:
    void OnPreRender() override;
    void OnPostRender() override;
};

}  // namespace game
