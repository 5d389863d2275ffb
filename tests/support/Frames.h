#pragma once
// Helpers for tests that run the engine: a fixture that frees every scene afterwards and fails on caught errors
// the test did not expect, and a frame at 60 per second.

#include <gtest/gtest.h>

#include "platform/core/ErrorBoundary.h"
#include "platform/scene/Engine.h"

namespace platform::test {

inline void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) Engine::Frame(1.0 / 60);
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { Errors::Reset(); }
    ~EngineTest() override {
        Engine::Shutdown();
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts().front());
    }
};

}  // namespace platform::test
