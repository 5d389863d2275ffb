#pragma once
// Tiny helpers with no better home.

namespace game {

/// Swaps two whole numbers.
class Utils {
public:
    static void Swap(int& item1, int& item2) {
        const int held = item1;
        item1 = item2;
        item2 = held;
    }
};

}  // namespace game
