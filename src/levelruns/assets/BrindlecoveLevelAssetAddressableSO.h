#pragma once
// The downloadable template of one prop-set tile, found by its tile kind.

#include "levelruns/assets/AssetAddressableBase.h"
#include "levelruns/levels/PresetPropGroups.h"

namespace game {

class BrindlecoveLevelAssetAddressableSO : public AssetAddressableBase {
public:
    PresetPropGroups propGroupType = PresetPropGroups::none;

    PresetPropGroups PropGroupType() const { return propGroupType; }
};

}  // namespace game
