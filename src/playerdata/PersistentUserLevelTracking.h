#pragma once
// The stored user levels whose level-up reward was claimed (key "UserLevel"), each level once. The level of an
// amount of experience comes from the user-level table; the stored experience is the one given at construction.

#include <memory>
#include <string>

#include "meta/userlevel/LevelUpRewards.h"
#include "playerdata/PersistentInt.h"
#include "playerdata/PersistentObject.h"

namespace game {

class PersistentUserLevelTracking : public PersistentRecord<LevelUpRewardsContainer> {
public:
    PersistentUserLevelTracking(std::string key, const PersistentInt& userExp)
        : PersistentRecord(std::move(key), {}), userExp_(userExp) {}

    /// Lists the level that `exp` reaches as claimed; a listed level logs "trying to claim oldreward" and changes
    /// nothing. Saves when asked and added.
    void PlayerSaveNewLevel(int exp, bool save);
    /// The same for the stored user experience.
    void PlayerSaveNewLevel(bool save) { PlayerSaveNewLevel(userExp_.Value(), save); }
    /// The highest level listed; 0 when there is none.
    int GetLastClaimedLevel() const;

private:
    const PersistentInt& userExp_;
};

}  // namespace game
