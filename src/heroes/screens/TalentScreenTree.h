#pragma once
// The talent screen's tree of talent icons and its upgrade effect.
//
// TODO(#10): the tree itself; PlayUpgradeParticle plays RewardSound3 and shows the upgrade particle.

#include "foundation/Singleton.h"

namespace game {

class TalentScreenTree : public Singleton::Only<TalentScreenTree> {
public:
    void PlayUpgradeParticle() {}  // TODO(#10)
};

}  // namespace game
