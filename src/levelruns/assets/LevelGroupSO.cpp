/*
 * Looks up biome groups and picks tiles from them. A lookup by biome first folds night biomes onto
 * their day biome, while a lookup by scene name compares the name as given; both return the first
 * match. Inside a group, searches by kind run through GetPropBySearch, which draws on the boss
 * tile and on the list built by GetAllProps. Random picks read the ordinary list directly and skip
 * that validation. Nothing here changes a group, and a missing tile comes back as null, so callers
 * check each result.
 */
#include "levelruns/assets/LevelGroupSO.h"

#include <algorithm>

#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/json/Enum.h"

namespace game {

namespace ExtentionMethods {

// The switch has no default, so a value without a case falls out of it to the error path.
// UNDEFINED has its own case and returns quietly.
Level ReturnReusableLevel(Level level, bool debugLogs) {
    switch (level) {
        case Level::UNDEFINED:
        case Level::Forest:
        case Level::Desert:
        case Level::Jungle:
        case Level::Graveyeard:
        case Level::Castle:
        case Level::Ramparts: return level;
        case Level::DesertNight: return Level::Desert;
        case Level::JungleNight: return Level::Jungle;
        case Level::GraveyeardNight: return Level::Graveyeard;
        case Level::CastleNight: return Level::Castle;
    }
    // The number is printed rather than a name, since the value may be one that the enum does not
    // name.
    if (debugLogs) platform::Log::Error(platform::Format("Not Handled {0}", static_cast<int>(level)));
    return Level::UNDEFINED;
}

}  // namespace ExtentionMethods

namespace {

// Both kinds are compared as integers. A null tile matches no kind, so callers may pass an unset
// special tile.
bool SameKind(const LevelGroupSO::Tile& tile, PresetPropGroups kind) {
    return tile && static_cast<int>(tile->PropGroupType()) == static_cast<int>(kind);
}

}  // namespace

// Looks at the ordinary list alone: a group with special tiles but no ordinary ones counts as
// invalid, while a list holding just null entries passes.
bool LevelGroupSO::IsCollectionValid() const {
    if (!stagesAddressableAssetsList.empty()) return true;
    platform::Log::Error("List is Empty " + name);
    return false;
}

bool LevelGroupSO::IsValid() const {
    if (sceneReference.ScenePath().empty()) {
        HSDebug::LogError(platform::Format("Null Scene Reference type:[{0}]", "SceneReference"));
        return false;
    }
    const auto& members = platform::json::EnumValues<Level>();
    // A Level can carry a number cast from elsewhere, so membership in the enum is tested as well
    // as UNDEFINED.
    if (biomType == Level::UNDEFINED || std::find(members.begin(), members.end(), biomType) == members.end()) {
        HSDebug::LogError("Null Or Undefined Enum");
        return false;
    }
    return true;
}

// Ordinary tiles have to be validated to get in, but special tiles just have to be set. The order
// is the list's own, then chest, fairy, boss, and it decides which tile a search by kind meets
// first.
std::vector<LevelGroupSO::Tile> LevelGroupSO::GetAllProps(bool debugLogs) const {
    (void)debugLogs;
    std::vector<Tile> all;
    for (const Tile& tile : stagesAddressableAssetsList)
        if (tile && tile->IsValidated()) all.push_back(tile);
    for (const Tile& special : {chestStage, fairyStage, bossStage})
        if (special) all.push_back(special);
    return all;
}

// Keys come out in order of first appearance, ordinary tiles first and billboards last. Unset
// tiles are passed over by the null check in the helper.
std::vector<std::string> LevelGroupSO::TemplatesIn(const std::string& label) const {
    std::vector<std::string> keys;
    auto add = [&](const AssetAddressableBase* asset) {
        if (!asset) return;
        const AssetReference& reference = asset->GeometryAddressable();
        if (reference.IsSet() && reference.label == label &&
            std::find(keys.begin(), keys.end(), reference.key) == keys.end())
            keys.push_back(reference.key);
    };
    for (const Tile& tile : stagesAddressableAssetsList) add(tile.get());
    for (const Tile& tile : {foreground, midground, background, bossStage, chestStage, fairyStage}) add(tile.get());
    add(billboards.get());
    return keys;
}

LevelGroupSO::Tile LevelGroupSO::GetPropBySearch(PresetPropGroups propType, bool debugLogs) const {
    if (debugLogs)
        platform::Log::Info(platform::Format("Started Prop Search for {0}", platform::json::EnumName(propType)));
    // An empty ordinary list ends the search here, even when the boss tile has the wanted kind.
    if (!IsCollectionValid()) return nullptr;
    Tile candidate;
    // The boss tile is tried first, so it wins over an ordinary tile of the same kind.
    if (SameKind(bossStage, propType)) {
        candidate = bossStage;
    } else {
        for (const Tile& tile : GetAllProps(debugLogs)) {
            if (SameKind(tile, propType)) {
                candidate = tile;
                break;
            }
        }
    }
    // GetAllProps does not validate special tiles and the boss branch bypasses it, so the chosen
    // tile is checked here. A failed check gives null; the search does not go on to a later tile
    // of that kind.
    if (!candidate || !candidate->IsValidated()) return nullptr;
    return candidate;
}

// Gives one slot per distinct kind, in order of first use. Arenas with kinds {A, B} and {B, C}
// give three slots: A, B, C. A kind without a usable tile keeps its slot as null, so the positions
// still follow the kinds.
std::vector<LevelGroupSO::Tile> LevelGroupSO::GetSpawnablePropsSort(const std::vector<ArenaData>& arenaList,
                                                                    bool debugLogs) const {
    std::vector<PresetPropGroups> seen;
    std::vector<Tile> tiles;
    for (const ArenaData& arena : arenaList) {
        for (PresetPropGroups kind : arena.presetProp) {
            if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
            seen.push_back(kind);
            tiles.push_back(GetPropBySearch(kind, debugLogs));
        }
    }
    return tiles;
}

// The caller's list is the memory of kinds already asked for. Null therefore means either a
// repeated kind or a kind with no usable tile.
LevelGroupSO::Tile LevelGroupSO::GetSpawnableProps(std::vector<PresetPropGroups>& list, PresetPropGroups newProp,
                                                   bool debugLogs) const {
    if (std::find(list.begin(), list.end(), newProp) != list.end()) return nullptr;
    // Recorded before the search, so a kind that finds nothing is not searched for again with the
    // same list.
    list.push_back(newProp);
    return GetPropBySearch(newProp, debugLogs);
}

// The drawn entry is returned as it is: it may be null or not validated, and repeated calls can
// give the same tile.
LevelGroupSO::Tile LevelGroupSO::GetRandomProp() const {
    if (stagesAddressableAssetsList.empty()) return nullptr;
    const int count = static_cast<int>(stagesAddressableAssetsList.size());
    return stagesAddressableAssetsList[platform::Random::Shared().Range(0, count)];
}

// With a boss tile set, 5 stages give random tiles in slots 0 to 3 and the boss in slot 4; 1 stage
// gives just the boss. A negative number is raised to 0 and gives an empty list.
std::vector<LevelGroupSO::Tile> LevelGroupSO::GetRandomProps(int numberOfStages, bool debugLogs) const {
    std::vector<Tile> tiles(std::max(0, numberOfStages));
    int toFill = static_cast<int>(tiles.size());
    if (bossStage && toFill >= 1) {
        tiles[toFill - 1] = bossStage;
        --toFill;
    }
    for (int i = 0; i < toFill; ++i) {
        // With no ordinary tiles this stores null, so the result keeps the requested length.
        tiles[i] = GetRandomProp();
        if (debugLogs && tiles[i]) platform::Log::Info(tiles[i]->name);
    }
    return tiles;
}

// A missing boss is logged on request only, whereas the chest and fairy getters log theirs on each
// call.
LevelGroupSO::Tile LevelGroupSO::GetBossProp(bool debugLogs) const {
    if (!bossStage && debugLogs) HSDebug::LogError("Error Boss Prop is Null");
    return bossStage;
}

LevelGroupSO::Tile LevelGroupSO::GetChestProp() const {
    if (!chestStage) HSDebug::LogError("Error Chest Prop is Null");
    return chestStage;
}

LevelGroupSO::Tile LevelGroupSO::GetFairyProp() const {
    if (!fairyStage) HSDebug::LogError("Error Fairy Prop is Null");
    return fairyStage;
}

LevelGroupSO::Tile LevelGroupSO::GetSpecial(SpecialPropTypes kind) const {
    switch (kind) {
        case SpecialPropTypes::CHEST: return GetChestProp();
        case SpecialPropTypes::FAIRY: return GetFairyProp();
        case SpecialPropTypes::BOSS: return GetBossProp(false);
        // DEVIL ends up here, because a group has no tile for it.
        default:
            platform::Log::Warning(platform::Format("Not Handled {0}", platform::json::EnumName(kind)));
            return nullptr;
    }
}

// Walks every enum member that is not skipped. With chest, fairy and boss all set and nothing
// skipped the result is 3, as DEVIL yields null. Counting goes through GetSpecial, so an unset
// chest or fairy also writes an error line.
int LevelGroupSO::AvailableSpecialCount(const std::vector<SpecialPropTypes>& specialPropTypesToSkip) const {
    int count = 0;
    for (SpecialPropTypes kind : platform::json::EnumValues<SpecialPropTypes>()) {
        const std::string kindName(platform::json::EnumName(kind));
        if (std::find(specialPropTypesToSkip.begin(), specialPropTypesToSkip.end(), kind) !=
            specialPropTypesToSkip.end()) {
            HSDebug::Log(platform::Format("Skipping {0}", kindName));
            continue;
        }
        Tile tile = GetSpecial(kind);
        // A tile without a set geometry reference is not counted.
        if (tile && tile->GeometryAddressable().IsSet()) {
            HSDebug::Log(platform::Format("Found {0}", kindName));
            ++count;
        }
    }
    return count;
}

// The ordinary part is the plain list size, null or unvalidated entries included.
int LevelGroupSO::ReturnAllAssetsCount(const std::vector<SpecialPropTypes>& specialPropTypesToSkip) const {
    return defaultAddressableCount() + AvailableSpecialCount(specialPropTypesToSkip);
}

// The list is the same for every group; the count, from 0 to 2, tells how many of the two are
// really available.
std::vector<SpecialPropTypes> LevelGroupSO::GetSpecialPropsSelection(int& specialPropsCount) const {
    specialPropsCount = AvailableSpecialCount({SpecialPropTypes::BOSS});
    return {SpecialPropTypes::CHEST, SpecialPropTypes::FAIRY};
}

std::shared_ptr<LevelGroupSO> LevelGroupSO::ReturnLevelGroup(Level arenaType, const Groups& propScriptableGroups,
                                                             bool debugLogs) {
    if (arenaType == Level::UNDEFINED) {
        HSDebug::Log(platform::Format("UNDEFINED {0}", platform::json::EnumName(arenaType)));
        return nullptr;
    }
    // Groups are matched by the mapped biome, so DesertNight looks for a group keyed Desert. A
    // group keyed by a night biome is not found by this method.
    const Level mapped = ExtentionMethods::ReturnReusableLevel(arenaType, debugLogs);
    if (debugLogs) {
        const std::string line =
            platform::Format("Level Conversion = From {0} to {1}", platform::json::EnumName(arenaType),
                             platform::json::EnumName(mapped));
        HSDebug::Log(line);
        ScreenConsole::Log(line);
    }
    for (const auto& group : propScriptableGroups) {
        if (!group) {
            HSDebug::LogError(
                platform::Format("Error/Null/Not Handled With {0} Group Scriptable", platform::json::EnumName(mapped)));
            // A null entry is reported and passed over, so the groups after it can still match.
            continue;
        }
        if (group->biomType == mapped) {
            if (debugLogs) HSDebug::Log(group->name);
            return group;
        }
    }
    return nullptr;
}

// The match is exact and involves no biome, so a night scene is found only if a group names that
// very scene.
std::shared_ptr<LevelGroupSO> LevelGroupSO::ReturnLevelGroupBySceneName(const std::string& sceneName,
                                                                        const Groups& propScriptableGroups,
                                                                        bool debugLogs) {
    (void)debugLogs;
    if (sceneName.empty()) {
        HSDebug::Log("Level Name Is Null Or Empty Cannot Do that, Returning <color=red>NULL</color>");
        return nullptr;
    }
    for (const auto& group : propScriptableGroups) {
        if (!group) {
            HSDebug::LogError(platform::Format("Error/Null/Not Handled With {0} Group Scriptable", sceneName));
            continue;
        }
        if (group->sceneReference.SceneName() == sceneName) return group;
    }
    return nullptr;
}

}  // namespace game
