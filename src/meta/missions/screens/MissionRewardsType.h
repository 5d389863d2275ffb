#pragma once
// Which of a mission's two rewards a row of reward icons shows.

namespace game {

enum class MissionRewardsType { UNDEFINED = 0, Success = 1, Fail = 2 };

}  // namespace game
