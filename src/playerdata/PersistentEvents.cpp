/*
 * Searches the list before appending, so completing an event a second time adds no duplicate but
 * still writes the record.
 */
#include "playerdata/PersistentEvents.h"

#include <algorithm>

namespace game {

void PersistentEvents::CompleteEvent(EventId id) {
    if (!EventCompleted(id)) value_.completedEvents.push_back(id);
    Save();
}

bool PersistentEvents::EventCompleted(EventId id) const {
    return std::find(value_.completedEvents.begin(), value_.completedEvents.end(), id) != value_.completedEvents.end();
}

}  // namespace game
