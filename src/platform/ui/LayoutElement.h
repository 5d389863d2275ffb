#pragma once
// What a child asks of the row, column or grid that places it. A negative value means "not set": the row then uses
// the child's text, its own layout or its current size.

#include "platform/scene/Component.h"

namespace platform {

class LayoutElement : public Component {
public:
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    /// Share of the spare room (0: none).
    float flexibleWidth = -1, flexibleHeight = -1;
    /// Left alone by layouts.
    bool ignoreLayout = false;
};

}  // namespace platform
