#pragma once
// A raw image: shows a texture that something else draws into, such as a camera's picture (the hero view). While it
// is drawn, the camera that feeds it knows someone is looking.

#include "platform/ui/Graphic.h"

namespace platform {

class RawImage : public Graphic {
public:
    unsigned texture = 0;          // GL texture name; nothing is drawn while 0
    glm::vec4 uvRect{0, 1, 1, 0};  // u0, v0 (top), u1, v1: render targets have their first row at the bottom
    float radius = 0;
    void Paint(const Painter& painter) override;
};

}  // namespace platform
