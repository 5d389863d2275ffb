/*
 * Reads `seconds` once on entering, then polls the game clock against that fixed end.
 */
#include "platform/machines/WaitSeconds.h"

#include "platform/core/Time.h"

namespace platform {

void WaitSeconds::OnEnter() {
    start_ = Time::GameClock();
    span_ = Get(seconds);
    if (span_ <= 0) Done();
}

void WaitSeconds::OnUpdate() {
    if (Time::Reached(Time::GameClock(), start_ + span_)) Done();
}

void WaitSeconds::Done() {
    // Sent before Finish, so it queues ahead of a FINISHED that Finish may raise.
    if (!finishEvent.empty()) Send(finishEvent);
    Finish();
}

}  // namespace platform
