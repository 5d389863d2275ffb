#pragma once
// The shared event data: one global slot that a sender fills before sending an event and that the receiving
// machine's actions read. Each event carries a copy of the slot as it was when the event was sent (for a broadcast,
// when the broadcast began, whatever a receiver puts in the slot meanwhile); while a machine handles the event the
// slot holds that copy again, so an event that waited in a queue still brings its own data. Nothing clears the
// slot: a value stays until someone sets it again.

#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace platform {

struct EventData {
    std::string text;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
    Ref<Object> object;

    /// The slot itself.
    static EventData& Current();
};

}  // namespace platform
