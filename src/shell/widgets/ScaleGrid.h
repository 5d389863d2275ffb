#pragma once
// Sizes a grid's cells by shares of the game view's width, once, before its first frame. Where no such view is
// known (on a device) the grid keeps the cell size it was given.

#include "platform/scene/Component.h"

namespace game {

class ScaleGrid : public platform::Component {
public:
    float widthPercentage = 0.2f;
    float heightPercentage = 0.2f;
    float lWidthPercentage = 0;
    float lHeightPercentage = 0;
    glm::vec2 viewSize{0};
    /// The width of the development tool's game view; 0 where there is none.
    static inline float GameViewWidth = 0;

    void OnStart() override;
};

}  // namespace game
