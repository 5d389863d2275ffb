// Euler angles: roll about Z first, then pitch about X, then yaw about Y, worked out by hand; and the angles read
// back from a rotation give that rotation again.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/scene/Euler.h"

namespace platform {
namespace {

void ExpectNear(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(EulerAngles, RollThenPitchThenYaw) {
    const glm::vec3 forward{0, 0, 1}, up{0, 1, 0};
    ExpectNear(FromEuler({0, 90, 0}) * forward, {1, 0, 0});
    ExpectNear(FromEuler({-90, 0, 0}) * forward, {0, 1, 0});
    ExpectNear(FromEuler({0, 0, 90}) * up, {-1, 0, 0});
    // A roll leaves the facing alone; the pitch tips it down, then the yaw swings it right.
    const glm::quat r = FromEuler({30, 90, 40});
    ExpectNear(r * forward, {std::cos(glm::radians(30.0f)), -0.5f, 0});
    const float s40 = std::sin(glm::radians(40.0f)), c40 = std::cos(glm::radians(40.0f));
    ExpectNear(r * up, {c40 * 0.5f, c40 * std::cos(glm::radians(30.0f)), s40});
}

TEST(EulerAngles, ReadBackGiveTheSameRotation) {
    for (const glm::vec3 angles : {glm::vec3(30, 90, 40), glm::vec3(-40, 250, 15), glm::vec3(0, 0, 0)}) {
        const glm::quat r = FromEuler(angles);
        const glm::quat again = FromEuler(ToEuler(r));
        EXPECT_NEAR(std::abs(glm::dot(r, again)), 1, 1e-5f) << angles.x << ", " << angles.y << ", " << angles.z;
        for (float a : {ToEuler(r).x, ToEuler(r).y, ToEuler(r).z}) {
            EXPECT_GE(a, 0);
            EXPECT_LT(a, 360);
        }
    }
}

}  // namespace
}  // namespace platform
