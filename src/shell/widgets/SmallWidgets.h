#pragma once
// Small single-purpose widgets: an image coloured by its fill, a top inset for screen notches, a grid sized by the
// view's width, and an overlay that closes at any input.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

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

class RectTransformExtensions {
public:
    /// Keeps the x of the upper-right offset and puts the top edge `top` units below its anchor.
    static void SetTop(platform::RectTransform& rt, float top);
};

class NotchCorrectionTop : public platform::Component {
public:
    static constexpr float kTopInset = 77;
    void OnEnable() override;
};

class ScaleGrid : public platform::Component {
public:
    float widthPercentage = 0.2f;
    float heightPercentage = 0.2f;
    float lWidthPercentage = 0;
    float lHeightPercentage = 0;
    glm::vec2 viewSize{0};
    /// The width of the development tool's game view; 0 where there is none, and the grid keeps its cell size.
    static inline float GameViewWidth = 0;

    void OnStart() override;
};

class CloseSelfOnAnyInput : public platform::Component {
public:
    void OnUpdate() override;
};

}  // namespace game
