/*
 * Fixes start and span on entering, then polls the real clock until their sum is reached.
 */
#include "platform/machines/WaitRealSeconds.h"

#include "platform/core/Time.h"

namespace platform {

void WaitRealSeconds::OnEnter() {
    start_ = Time::RealTime();
    span_ = Get(seconds);
    // Zero or less finishes at once, without an update.
    if (span_ <= 0) Done();
}

void WaitRealSeconds::OnUpdate() {
    if (Time::Reached(Time::RealTime(), start_ + span_)) Done();
}

void WaitRealSeconds::Done() {
    if (!finishEvent.empty()) Send(finishEvent);
    Finish();
}

}  // namespace platform
