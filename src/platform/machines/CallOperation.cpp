/*
 * Gathers the argument values anew at each call, runs the named operation on the target or owner,
 * and stores what comes back.
 */
#include "platform/machines/CallOperation.h"

#include "platform/machines/Operations.h"

namespace platform {

void CallOperation::OnEnter() {
    if (!everyFrame) Finish();  // a call that throws does not hold the state
    Invoke();
}

void CallOperation::OnUpdate() {
    if (everyFrame) Invoke();
}

void CallOperation::Invoke() {
    std::vector<MachineValue> values;
    values.reserve(arguments.size());
    for (const Param<MachineValue>& a : arguments) values.push_back(Get(a));
    MachineValue out = Operations::Call(*OwnerOr(target), component, operation, values);
    // With no result set, the returned value is dropped.
    if (!result.IsNone()) Set(result, std::move(out));
}

}  // namespace platform
