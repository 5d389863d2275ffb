#pragma once
// Shared by the machine tests: a recording action and a fixture that ends the engine after each case.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/machines/StateMachine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace platform::testing {

inline std::vector<std::string> calls;

/// Records its calls as "id.Enter", "id.Update", "id.Exit". Finishes on entering (finishAfter 0), after that many
/// updates, or never (-1); `enter` runs inside OnEnter.
class Probe : public MachineAction {
public:
    std::string id;
    int finishAfter;
    std::function<void(Probe&)> enter;
    int updates = 0;

    explicit Probe(std::string name, int finish = -1, std::function<void(Probe&)> onEnter = {})
        : id(std::move(name)), finishAfter(finish), enter(std::move(onEnter)) {}
    void OnEnter() override {
        calls.push_back(id + ".Enter");
        updates = 0;
        if (enter) enter(*this);
        if (finishAfter == 0) Finish();
    }
    void OnUpdate() override {
        calls.push_back(id + ".Update");
        if (finishAfter > 0 && ++updates >= finishAfter) Finish();
    }
    void OnExit() override { calls.push_back(id + ".Exit"); }
};

inline void Frame() {
    Engine::Frame(1.0 / 60);
}

/// A machine on a new root object; it enters its start state at the next frame or event.
inline Ref<StateMachine> MakeMachine(const std::string& object, const std::string& name = "FSM") {
    return Object::Create(object)->Add<StateMachine>(name);
}

class MachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Errors::Reset();
        errors.clear();
        listener = Log::AddListener([this](const LogLine& line) {
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        });
    }
    void TearDown() override {
        Log::RemoveListener(listener);
        Engine::Shutdown();
    }
    std::vector<std::string> errors;  // error lines logged during the case
    int listener = 0;
};

using Calls = std::vector<std::string>;

}  // namespace platform::testing
