/*
 * Creation and resume share one step that asks the client's state anew each time, so a resume
 * calls Init again while IsInitialized still reports false.
 */
#include "analytics/FaceBookStart.h"

#include "platform/services/FacebookAppEvents.h"

namespace game {

void FaceBookStart::OnCreate() {
    DoNotDestroy::OnCreate();
    Activate();
}

void FaceBookStart::OnApplicationPause(bool paused) {
    if (!paused) Activate();
}

void FaceBookStart::Activate() {
    namespace Facebook = platform::services::FacebookAppEvents;
    if (Facebook::IsInitialized()) {
        Facebook::ActivateApp();
    } else {
        Facebook::Init([] { Facebook::ActivateApp(); });
    }
}

}  // namespace game
