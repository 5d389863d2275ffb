#pragma once
// The stage scenes, one per biome and named as the level tables name them ("ForestStage", ...), and the level
// content groups that tell the level builder which bundle holds which tile. A stage scene holds the ground, the
// tile anchor, the hero and the camera; the level builder places the level's tiles on it.

#include <memory>
#include <vector>

namespace game {
class LevelGroupSO;
class LevelManager;
}  // namespace game

namespace content {

/// Registers every stage scene, the bundle components and the chest and trader stand-ins.
void RegisterStages();
/// The level content groups, one per biome, in biome order; made once.
const std::vector<std::shared_ptr<game::LevelGroupSO>>& StageGroups();
/// Gives the level builder its content groups and its chest and trader templates.
void WireLevelBuilder(game::LevelManager& levels);

}  // namespace content
