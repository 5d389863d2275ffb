#pragma once
// A stored whole number (signed 32-bit, written as decimal text) with counting on top of the scalar's set:
// Add and Remove warn about pointless or backward amounts but still apply them, and wrap around at the 32-bit
// limits rather than clamp, as the stored balances always have.

#include "playerdata/PersistentScalar.h"

namespace game {

class PersistentInt : public PersistentScalar<int> {
public:
    using PersistentScalar::PersistentScalar;

    /// Adds `value` (a warning for 0 or a negative amount). With `save` the new number goes through SetValue,
    /// otherwise it is stored silently. Returns the number held afterwards.
    int Add(int value, bool save);
    /// The same with subtraction.
    int Remove(int value, bool save);
    /// Notifies the current number without comparing, so that the key is written again.
    void ForceSave() { OnChange.Raise(value_); }

private:
    int Apply(int value, bool save, bool adding);
};

}  // namespace game
