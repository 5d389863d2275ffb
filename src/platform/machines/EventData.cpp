/*
 * Keeps the one slot in a function-local static, made at the first call.
 */
#include "platform/machines/EventData.h"

namespace platform {

EventData& EventData::Current() {
    static EventData slot;
    return slot;
}

}  // namespace platform
