#pragma once
// A fixed payout that a rewarded advert may carry besides its requester's action.

#include <vector>

#include "combat/perks/Perks.h"
#include "heroes/items/WeaponID.h"

namespace game {

struct AdItemReward {
    WeaponID id = WeaponID{};
    int tier = 0;
};

class AdReward {
public:
    int coinAmount = 0;
    int energyAmount = 0;  // account energy
    std::vector<AdItemReward> itemRewards;
    bool triggerRevive = false;
    bool triggerPerk = false;
    Perks perkToTrigger = Perks::TOTAL;
};

}  // namespace game
