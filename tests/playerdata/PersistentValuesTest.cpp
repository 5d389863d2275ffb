/*
 * Checks that adding to a PersistentInt returns the new total.
 */
#include <gtest/gtest.h>

#include "playerdata/PersistentInt.h"

namespace game {
namespace {

TEST(PersistentValues, Placeholder) {
    PersistentInt coins("Coins", 0);
    EXPECT_EQ(coins.Add(5, true), 5);
}

}  // namespace
}  // namespace game
