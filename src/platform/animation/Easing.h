#pragma once
// Easing functions: the shape of a tween's progress. Each maps 0 to 0 and 1 to 1; the back and elastic shapes
// overshoot on the way.

#include <cstdint>

namespace platform {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    OutElastic,
    InBack,
    OutBack,
    OutBounce,
};

/// The eased progress for a linear progress `t`, which is clamped to [0, 1].
float ApplyEase(Ease ease, float t);

}  // namespace platform
