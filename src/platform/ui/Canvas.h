#pragma once
// The top of a tree of canvas objects: the fixed 1080×1920 portrait screen. Its rectangle is the whole canvas; its
// descendants draw in tree order (parents before children, siblings by index) and canvases draw by sort order.

#include "platform/scene/Component.h"

namespace platform {

class Canvas : public Component {
public:
    /// Canvases with a higher order draw later, over the others (and catch pointers first).
    int sortOrder = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
