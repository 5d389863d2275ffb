#pragma once
// The base of data assets that content makes to hold configuration values for editing. The running game takes
// its values from remote configuration, not from these.

namespace game {

class ConfigDataAssetBase {
public:
    virtual ~ConfigDataAssetBase() = default;
};

}  // namespace game
