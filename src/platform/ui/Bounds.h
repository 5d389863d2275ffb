#pragma once
// Marks that say how a widget sits among its neighbours, for the screen check of the test driver; they change
// nothing that is drawn. A `Bounds` marks a panel: whatever is drawn under it belongs to it and stays inside its
// rectangle. An `Overhang` marks a widget that a design lays over its neighbours or past its panel's edge (a badge
// on a button's corner, a shade that dims a sold-out offer), and says why.

#include <string>

#include "platform/scene/Component.h"

namespace platform {

class Bounds : public Component {};

class Overhang : public Component {
public:
    std::string reason;
    /// Whether what is under the widget lies over others too (a badge's count), or the widget alone (a shade whose
    /// children stand on it).
    bool subtree = true;
};

}  // namespace platform
