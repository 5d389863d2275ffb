#pragma once
// One biome's level content: its stage scene, its ordinary tiles and its boss, chest and fairy tiles. The level
// builder and the daily generator pick tiles from a group by kind; the level selects find a group by biome (a night
// biome uses its day biome's group) or by scene name.

#include <memory>
#include <string>
#include <vector>

#include "foundation/utilities/SceneReference.h"
#include "levelruns/assets/BrindlecoveLevelAssetAddressableSO.h"
#include "levelruns/download/AssetDownloadStatus.h"
#include "levelruns/levels/ArenaData.h"
#include "levelruns/levels/Level.h"
#include "platform/json/Enum.h"

namespace game {

/// The special tiles of a group (`LevelGroupSO::SpecialPropTypes`).
enum class SpecialPropTypes { CHEST = 0, DEVIL = 1, FAIRY = 2, BOSS = 3 };
JSON_ENUM(SpecialPropTypes, CHEST, DEVIL, FAIRY, BOSS);

class LevelGroupSO {
public:
    using SpecialPropTypes = game::SpecialPropTypes;
    using Tile = std::shared_ptr<BrindlecoveLevelAssetAddressableSO>;

    /// The data asset's own name (for messages).
    std::string name;
    SceneReference sceneReference;
    Level biomType = Level::UNDEFINED;
    AssetDownloadStatus assetStatus;
    Tile foreground, midground, background;
    std::vector<Tile> stagesAddressableAssetsList;
    Tile bossStage, chestStage, fairyStage;
    std::shared_ptr<AssetAddressableBase> billboards;
    bool BiomEnabeled = true;

    Level BiomType() const { return biomType; }
    int defaultAddressableCount() const { return static_cast<int>(stagesAddressableAssetsList.size()); }

    Tile GetPropBySearch(PresetPropGroups propType, bool debugLogs) const;
    std::vector<Tile> GetAllProps(bool debugLogs) const;
    /// The keys of the templates that the group's tiles name in the bundle `label`, each once.
    std::vector<std::string> TemplatesIn(const std::string& label) const;
    std::vector<Tile> GetSpawnablePropsSort(const std::vector<ArenaData>& arenaList, bool debugLogs) const;
    Tile GetSpawnableProps(std::vector<PresetPropGroups>& list, PresetPropGroups newProp, bool debugLogs) const;
    Tile GetRandomProp() const;
    std::vector<Tile> GetRandomProps(int numberOfStages, bool debugLogs) const;
    Tile GetBossProp(bool debugLogs) const;
    Tile GetChestProp() const;
    Tile GetFairyProp() const;
    Tile GetSpecial(SpecialPropTypes kind) const;
    int AvailableSpecialCount(const std::vector<SpecialPropTypes>& specialPropTypesToSkip) const;
    int ReturnAllAssetsCount(const std::vector<SpecialPropTypes>& specialPropTypesToSkip) const;
    std::vector<SpecialPropTypes> GetSpecialPropsSelection(int& specialPropsCount) const;
    bool IsCollectionValid() const;
    bool IsValid() const;

    using Groups = std::vector<std::shared_ptr<LevelGroupSO>>;
    static std::shared_ptr<LevelGroupSO> ReturnLevelGroup(Level arenaType, const Groups& propScriptableGroups,
                                                          bool debugLogs);
    static std::shared_ptr<LevelGroupSO> ReturnLevelGroupBySceneName(const std::string& sceneName,
                                                                     const Groups& propScriptableGroups,
                                                                     bool debugLogs);
};

}  // namespace game

namespace game::ExtentionMethods {

/// The biome whose content serves a level's biome: a night biome maps to its day biome; an unknown number to
/// UNDEFINED (with an error line when `debugLogs`).
Level ReturnReusableLevel(Level level, bool debugLogs);

}  // namespace game::ExtentionMethods
