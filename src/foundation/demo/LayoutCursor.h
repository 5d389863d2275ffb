#pragma once
// A sprite sheet viewer: before its first frame it lays its sprites out in a grid of 12 columns by 4 rows under its
// own object, column by column from the bottom left, 1.2 units apart across and 1.7 up, each on a new object named
// after its sprite. It logs the running sprite index at every one of the 48 cells, so a short list still writes 48
// lines, the index stopping once the sprites run out; sprites past the 48th are not placed.

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace game {

class LayoutCursor : public platform::Component {
public:
    // Wired by content.
    std::vector<const platform::Sprite*> sprites;

    void OnStart() override;
};

}  // namespace game
