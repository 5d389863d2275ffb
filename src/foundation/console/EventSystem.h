#pragma once
// The input dispatcher of a scene. The canvas hands pointer events to whatever lies under the finger whether or not
// one exists; a template that may be the only interface of its scene carries one, inactive, and switches it on when
// the scene holds no other active one, so that code looking for a dispatcher finds one.

#include "platform/scene/Component.h"

namespace game {

class EventSystem : public platform::Component {};

}  // namespace game
