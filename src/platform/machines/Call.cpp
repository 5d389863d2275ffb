#include "platform/machines/Call.h"

namespace platform {

void Call::OnEnter() {
    if (!everyFrame) Finish();  // finished first, so a function that throws cannot hold the state
    if (function) function(*this);
}

void Call::OnUpdate() {
    if (everyFrame && function) function(*this);
}

}  // namespace platform
