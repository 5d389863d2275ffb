#pragma once
// The timed events.

#include "platform/json/Enum.h"

namespace game {

enum class EventId { Event_One = 0, Event_Two = 1, Event_Three = 2 };
JSON_ENUM(EventId, Event_One, Event_Two, Event_Three);

}  // namespace game
