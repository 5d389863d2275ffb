#include "meta/userlevel/UserExpRewardsConfig.h"

namespace game {

int UserExpRewardsConfig::GetLevelfromExp(int exp) const {
    int level = 0;
    for (const auto& row : UserExpDataList) {
        if (!row || exp < row->ExpRequired) break;
        level = row->Level;
    }
    return level;
}

}  // namespace game
