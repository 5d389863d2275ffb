#pragma once
// A column: children one under another, top to bottom (see LinearLayout).

#include "platform/ui/LinearLayout.h"

namespace platform {

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

}  // namespace platform
