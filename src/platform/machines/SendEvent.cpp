/*
 * Sends the event to the chosen receivers once the action is marked finished.
 */
#include "platform/machines/SendEvent.h"

#include "platform/machines/StateMachine.h"

namespace platform {

void SendEvent::OnEnter() {
    // If this was the last unfinished action, FINISHED is queued here, ahead of an event to its
    // own machine.
    Finish();
    switch (to) {
        case To::Self: Send(event); break;
        case To::All: StateMachine::Broadcast(event); break;
        case To::Object: {
            if (platform::Object* o = OwnerOr(object).TryGet()) StateMachine::SendTo(*o, machine, event);
            break;
        }
    }
}

}  // namespace platform
