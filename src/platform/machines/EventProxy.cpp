#include "platform/machines/EventProxy.h"

namespace platform {

void EventProxy::SendConfigured() {
    const std::vector<Ref<StateMachine>> targets = machines;  // a receiver may rewire the proxy
    const std::string event = eventName;
    const EventData data = EventData::Current();
    for (const Ref<StateMachine>& ref : targets) {
        if (StateMachine* m = ref.TryGet()) m->Send(event, data);
    }
}

}  // namespace platform
