#pragma once
// Runs a play script against a host, one step at a time. A failed step, or a caught error the script did not
// allow, stops the run: the report names the line and shows the screen.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drive/Host.h"
#include "drive/Script.h"

namespace drive {

struct RunResult {
    bool passed = true;
    std::string report;  // on failure: "file:line: step\n  reason\n<screen>"
};

/// What a run carries over a restart into the next process: the kept numbers, the allowed errors and where to go on.
struct Carried {
    std::map<std::string, double> kept;
    std::vector<std::string> allowed;
    std::size_t next = 0;  // the index of the step to run next
};

class Runner {
public:
    explicit Runner(Host& host) : host_(host) {}
    /// Every `monkey` count is multiplied by this: the long form of the same scripts (BRINDLECOVE_LONG).
    void SetMonkeyScale(int scale) { monkeyScale_ = std::max(1, scale); }
    /// Checks the screen after every step that plays frames, as `check` does (--check-screens).
    void SetCheckScreens(bool on) { checkScreens_ = on; }
    /// Runs the steps from `from.next` on, with the kept numbers and allowed errors of `from`.
    RunResult Run(const Script& script, const Carried& from = {});
    /// During a step: what the steps after it start from.
    Carried Carry() const;

private:
    void Do(const Step& step);
    void Frames(int count);
    bool Holds(const Condition& condition);
    double Resolve(const Operand& operand) const;
    /// The kept values that a comparison names, for its failure (" (a is 3, b is 5)"); empty for other conditions.
    /// What a failed condition found: the kept values it compared, or what covers what was to be seen clear.
    std::string Found(const Condition& condition);
    double Read(const Value& value);
    void CheckErrors();
    void CheckScreen(bool atRest);

    Host& host_;
    std::size_t next_ = 0;
    std::map<std::string, double> kept_;
    std::vector<std::string> allowed_;
    int monkeyScale_ = 1;
    bool checkScreens_ = false;
};

/// Frames in a number of seconds at the driver's frame rate, at least one for any positive time.
int FramesIn(double seconds);
/// The frames a second that the driver plays and `FramesIn` counts by (60 unless set).
int FrameRate();
void SetFrameRate(int framesPerSecond);

}  // namespace drive
