#pragma once
// A holder of the best-runs feature with no data of its own; the best runs themselves are stored player data.
// No scene registers it.

#include "foundation/Singleton.h"

namespace game {

class BestLevelRunsConfig : public Singleton::Only<BestLevelRunsConfig> {};

}  // namespace game
