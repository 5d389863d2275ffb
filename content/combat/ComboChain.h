#pragma once
// The timing of the hero's four-hit combo. A swing winds up, strikes, then recovers; an attack asked for from the
// strike to the end of the recovery (or within a short grace after it) chains into the next step, and the fourth
// step, a spin, ends the chain. Asked earlier, before the strike, it is kept and used at the strike.

namespace content {

struct ComboTiming {
    float windup;   // seconds from the start to the strike
    float recover;  // seconds from the strike to the end of the swing
};

class ComboChain {
public:
    static constexpr int kSteps = 4;
    static constexpr float kGrace = 0.25f;  // after a swing ends, a press still chains

    static ComboTiming Timing(int step) {
        switch (step) {
            case 1: return {0.07f, 0.24f};
            case 2: return {0.07f, 0.24f};
            case 3: return {0.09f, 0.30f};
            default: return {0.14f, 0.42f};
        }
    }
    /// The step a press at `pressedAt` seconds into swing `step` leads to, or 0 when it starts no new chain step
    /// (the fourth step ends the chain).
    static int NextStep(int step, float pressedAt) {
        if (step >= kSteps) return 0;
        const ComboTiming t = Timing(step);
        if (pressedAt < 0 || pressedAt > t.windup + t.recover + kGrace) return 0;
        return step + 1;
    }
};

}  // namespace content
