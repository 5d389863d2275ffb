#pragma once
// An image coloured by how full it is: its colour follows a gradient over its fill amount, every frame.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace game {

/// A colour gradient over [0, 1]: keys of (position, colour), evaluated linearly between them.
struct ColourGradient {
    struct Key {
        float time = 0;
        glm::vec4 colour{1};
    };
    std::vector<Key> keys;
    glm::vec4 Evaluate(float t) const;
};

class ImageFillGradient : public platform::Component {
public:
    ColourGradient _gradient;
    platform::Ref<platform::Image> _image;

    void OnCreate() override { _image = Owner().Get<platform::Image>(); }
    void OnUpdate() override;
};

}  // namespace game
