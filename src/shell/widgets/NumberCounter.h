#pragma once
// A number that counts to each new value in even steps, `CountFPS` steps a second over `Duration` seconds.

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace game {

class NumberCounter : public platform::Component {
public:
    platform::Ref<platform::Text> Text;  // its own, taken at creation
    int CountFPS = 30;
    float Duration = 1;
    std::string NumberFormat = "N0";
    bool CountingDone = true;

    int Value() const { return value_; }
    /// Starts the count from the previous value to `value`, then keeps it.
    void SetValue(int value);

    /// The step of a count from `from` to `to`, rounded away from zero.
    int StepOf(int from, int to) const;

    void OnCreate() override;

private:
    platform::Routine CountText(int newValue);
    int value_ = 0;
    platform::RoutineHandle count_;
};

}  // namespace game
