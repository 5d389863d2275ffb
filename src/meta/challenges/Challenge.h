#pragma once
// The stored progress of one challenge: the definition's id, the amount that completes it, the progress so far
// (always within 0 and `target`) and whether its reward was paid.

#include <string>

#include "platform/json/Fields.h"

namespace game {

struct Challenge {
    std::string id;
    int target = 0;
    int progress = 0;
    bool Claimed = false;

    Challenge() = default;
    Challenge(std::string id, int target) : id(std::move(id)), target(target) {}

    const std::string& Id() const { return id; }
    int Progress() const { return progress; }

    /// Adds `amount` (which may be negative), held within 0..target.
    void AddProgress(int amount);
    /// The same, then marks it claimed when `claimed` is true (never clears the mark).
    void AddProgress(int amount, bool claimed);
    void Claim() { Claimed = true; }
    bool IsCompleted() const { return progress == target; }
    void Reset() { progress = 0; }

    JSON_FIELDS(Challenge, id, target, progress, Claimed);
};

}  // namespace game
