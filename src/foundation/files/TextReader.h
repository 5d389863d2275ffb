#pragma once
// A component that content places to mark a text source; it has no behaviour.

#include "platform/scene/Component.h"

namespace game {

class TextReader : public platform::Component {};

}  // namespace game
