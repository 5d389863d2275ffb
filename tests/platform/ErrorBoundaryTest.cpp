/*
 * Checks that one pump of MainQueue runs the callbacks already waiting, records a throw in Errors
 * and carries on, and leaves whatever is posted meanwhile to the next pump.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/ErrorBoundary.h"
#include "platform/core/MainQueue.h"

namespace platform {

TEST(MainQueue, CallbacksRunOnTheNextPumpInOrderAndAThrowEndsOnlyItself) {
    // The error list is shared, so it is emptied for the exact count below.
    Errors::Reset();
    std::vector<int> seen;
    MainQueue::Post([&] { seen.push_back(1); });
    MainQueue::Post([&] {
        MainQueue::Post([&] { seen.push_back(4); });
        throw std::runtime_error("boom");
    });
    MainQueue::Post([&] { seen.push_back(3); });
    EXPECT_TRUE(seen.empty());
    MainQueue::RunPosted();
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    ASSERT_EQ(Errors::Count(), 1);
    EXPECT_NE(Errors::Texts()[0].find("boom"), std::string::npos);
    MainQueue::RunPosted();
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4}));
}

}  // namespace platform
