#pragma once
// The table of the 32 physics layers. Every object carries a layer number (Object::Layer()); queries and masks name
// layers through this table. Layer 0 is "Default"; the other names are the game's and can be changed before content
// is built. A layer without a name has the empty name.

#include <string>
#include <string_view>

namespace platform::Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;

/// The layer with that name, or -1 when no layer has it.
int NameToLayer(std::string_view name);
/// The name of a layer; empty for an unnamed layer or a number outside 0..31.
const std::string& LayerToName(int layer);
/// Names a layer; throws std::out_of_range for a number outside 0..31. Layer 0 can be renamed too.
void SetName(int layer, std::string name);
/// Puts back the built-in table: 0 "Default", 1 "Player", 2 "Enemy", 3 "Pickups", 4 "Ground", 5 "UI", 6 "Walls".
void ResetNames();

}  // namespace platform::Layers
