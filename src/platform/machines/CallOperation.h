#pragma once
// A stock action: calls a registered operation (see Operations) of a component on an object, on entering and, with
// `everyFrame`, each frame; then finishes unless `everyFrame`. Arguments are plain values or machine variables;
// the result goes to `result` when that names a variable of the result's kind. An empty `target` means the owner.
//   state.Do<CallOperation>("Enemy", "TakeDamage", std::vector<Param<MachineValue>>{Var("Damage"), 0});
//   state.Do<CallOperation>("Enemy", "MaxHealth", std::vector<Param<MachineValue>>{}, Var("Max Health"));

#include <string>
#include <vector>

#include "platform/machines/MachineAction.h"
#include "platform/machines/MachineValue.h"

namespace platform {

class CallOperation : public MachineAction {
public:
    std::string component;
    std::string operation;
    std::vector<Param<MachineValue>> arguments;
    Param<MachineValue> result;
    Param<Ref<Object>> target;
    bool everyFrame = false;

    CallOperation(std::string componentType, std::string name, std::vector<Param<MachineValue>> args = {},
                  Param<MachineValue> store = {})
        : component(std::move(componentType)),
          operation(std::move(name)),
          arguments(std::move(args)),
          result(std::move(store)) {}

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Invoke();
};

}  // namespace platform
