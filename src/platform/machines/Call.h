#pragma once
// A stock action: calls a function on entering (and each frame with `everyFrame`), then finishes unless
// `everyFrame`. The function may take the action, to reach its machine, owner and variables:
//   state.Do<Call>([] { GameManager::Instance().OnDeath(); });
//   state.Do<Call>([](MachineAction& a) { a.Vars().Set("Speed", 0.0f); });

#include <functional>

#include "platform/machines/MachineAction.h"

namespace platform {

class Call : public MachineAction {
public:
    std::function<void(MachineAction&)> function;
    bool everyFrame = false;

    explicit Call(std::function<void(MachineAction&)> fn, bool each = false)
        : function(std::move(fn)), everyFrame(each) {}
    explicit Call(std::function<void()> fn, bool each = false)
        : function([fn = std::move(fn)](MachineAction&) { fn(); }), everyFrame(each) {}

    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace platform
