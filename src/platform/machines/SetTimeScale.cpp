/*
 * Applies the scale, rereading a bound variable each time; without `everyFrame`, finishing in
 * OnEnter keeps OnUpdate from being called.
 */
#include "platform/machines/SetTimeScale.h"

#include "platform/core/Time.h"

namespace platform {

void SetTimeScale::OnEnter() {
    Time::SetTimeScale(Get(scale));
    if (!everyFrame) Finish();
}

void SetTimeScale::OnUpdate() {
    Time::SetTimeScale(Get(scale));
}

}  // namespace platform
