#pragma once
// The stand-in content's entry points for the programs.

#include <string>

namespace content {

/// Registers every scene and template of the content.
void RegisterAll();
/// The scene the game opens in.
std::string FirstScene();

}  // namespace content
