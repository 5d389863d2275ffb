#pragma once
// The harness scenes: one small scene per outside service or content path, opened with --scene and never reached
// from the game's menus. The harnesses that write a profile run on a data folder of their own unless one is given.

#include <string>

namespace content {

void RegisterHarnessScenes();
/// True for the name of a harness scene.
bool IsHarnessScene(const std::string& scene);

}  // namespace content
