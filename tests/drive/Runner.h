#pragma once
// Runs a play script against a host, one step at a time. A failed step, or a caught error the script did not
// allow, stops the run: the report names the line and shows the screen.

#include <functional>
#include <map>
#include <string>

#include "drive/Host.h"
#include "drive/Script.h"

namespace drive {

struct RunResult {
    bool passed = true;
    std::string report;  // on failure: "file:line: step\n  reason\n<screen>"
};

class Runner {
public:
    explicit Runner(Host& host) : host_(host) {}
    RunResult Run(const Script& script);

private:
    void Do(const Step& step);
    void Frames(int count);
    bool Holds(const Condition& condition);
    double Resolve(const Operand& operand) const;
    double Read(const Value& value);
    void CheckErrors();

    Host& host_;
    std::map<std::string, double> kept_;
    std::vector<std::string> allowed_;
};

/// Frames in a number of seconds at 60 a second, at least one for any positive time.
int FramesIn(double seconds);

}  // namespace drive
