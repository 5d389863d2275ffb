#pragma once
// The bell-shaped draw in a range: a normal value around the middle of [min, max], whose ends lie 3.29 standard
// deviations out (the two-sided 99.9 % level), drawn again until it falls inside. Both ends can come out. Its
// randomness is the platform's shared source, so it follows the game's seed.

namespace game {

/// The two-sided 99.9 % quantile of the standard normal distribution, in single precision.
inline constexpr float kNormalQuantile999 = 3.2905266f;

float RandomNormalInRange(float min, float max);

}  // namespace game
