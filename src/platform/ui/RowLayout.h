#pragma once
// A row: children side by side, left to right (see LinearLayout).

#include "platform/ui/LinearLayout.h"

namespace platform {

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

}  // namespace platform
