/*
 * Counts a text towards a new value in whole steps; a new value stops the running count first, so
 * two counts never write the text together.
 */
#include "shell/widgets/NumberCounter.h"

#include <cmath>

#include "platform/core/Format.h"

namespace game {

void NumberCounter::OnCreate() {
    if (!Text) Text = Owner().Get<platform::Text>();
}

int NumberCounter::StepOf(int from, int to) const {
    const double step = static_cast<double>(to - from) / (static_cast<double>(CountFPS) * Duration);
    // From 0 to 70 at 30 steps over one second, 2.33 becomes 3, so small changes still move.
    return static_cast<int>(to >= from ? std::ceil(step) : std::floor(step));
}

void NumberCounter::SetValue(int value) {
    if (count_) StopRoutine(count_);
    CountingDone = false;
    count_ = StartRoutine(CountText(value));
    // Kept at once, so an interrupted count resumes from its target, not from the number shown.
    value_ = value;
}

platform::Routine NumberCounter::CountText(int newValue) {
    const int previous = value_;
    const int step = StepOf(previous, newValue);
    int shown = previous;
    while (step != 0 && shown != newValue) {
        shown += step;
        // Step 24 of that count would show 72 and is cut to 70.
        if ((step > 0 && shown > newValue) || (step < 0 && shown < newValue)) shown = newValue;
        if (Text) Text->SetValue(platform::FormatNumber(static_cast<std::int64_t>(shown), NumberFormat));
        co_await platform::Seconds(1.0f / static_cast<float>(CountFPS));
    }
    co_await platform::Seconds(1);
    CountingDone = true;
}

}  // namespace game
