#pragma once
// The level of a console entry, which picks its colour. The console's own: the platform log's levels are another
// type.

namespace game {

enum class LogType { Log = 0, Warning = 1, Error = 2 };

}  // namespace game
