#pragma once
// A rectangular mask: clips everything under its object to its rectangle, for drawing and for pointers alike, so a
// scrolled-away row can neither be seen nor tapped.

#include "platform/scene/Component.h"

namespace platform {

class RectMask : public Component {};

}  // namespace platform
