// The contents of one arena: its tile, its spawn points, which enemies it holds at which level and where (from
// preset line-ups or from a point budget), or its chest or trader. Enemies are only planned here; they leave the
// pools when the arena is entered.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyConfig.h"
#include "economy/chests/Chest.h"
#include "foundation/logging/HSDebug.h"
#include "foundation/random/RandomNormalInRange.h"
#include "foundation/random/WeightedRandomizer.h"
#include "foundation/utilities/MathHelpers.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/EnemyAddressableSO.h"
#include "levelruns/stage/NewFlowPropSetReferences.h"
#include "levelruns/stage/TileReferences.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace game {

namespace {

// Plans arenas one at a time, with HandlePresetData as the hub: it settles the point limits, draws
// a tile from the tile pool, records it in the arena's tracker and then fills it by tile type. On
// a combat tile it first refreshes the shared spawn-point lists, then one of two planners picks
// kinds, levels and slots, and every enemy passes through PlanEnemy and ApplyEnemyToTracker. The
// tile pool and the tracker list must exist before that. SpawnRandomEnemy stands apart: it creates
// a live enemy, possibly some frames later, and bypasses the trackers.
const EnemyStats& Stats(EnemyTypes kind) {
    auto table = EnemyConfig::Instance();
    return table ? table->GetEnemyStats(kind) : EnemyConfig::Empty();
}

// An empty holder gives an empty list, so callers need no check of their own.
std::vector<platform::Ref<platform::Object>> ChildrenOf(platform::Ref<platform::Object> holder) {
    return holder ? holder->Children() : std::vector<platform::Ref<platform::Object>>{};
}

// Bounds-checked access whose exception names what was being looked up; a plain index past the end
// would be undefined behaviour.
template <class T>
const T& At(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range(platform::Format("{0} {1} of {2}", what, index, list.size()));
    return list[index];
}

}  // namespace

void LevelManager::HandleArenaData(const ArenaData& data, platform::Ref<TileReferences> SpawnParent, int ArenaNumber) {
    if (Debugging(DebuggingOptions::LOADING_PROCESS)) HSDebug::Log("Started Handle Arena Data Task");
    HandlePresetData(data, SpawnParent, ArenaNumber, nullptr);
}

// Neither tileRef nor stageData has an effect: the tile is drawn from the arena's own list and the
// stage is the level's current one. Missing content (no stage, no tile, no spawn holders) throws
// instead of leaving an arena half described.
void LevelManager::HandlePresetData(const ArenaData& data, platform::Ref<TileReferences> tileRef, int ArenaNumber,
                                    const StageData* stageData) {
    (void)tileRef;
    (void)stageData;
    auto stage = CurrentStage();
    if (!stage) throw std::runtime_error("no current stage to plan an arena in");
    // Zero in the arena record means "not set" for all three limits, and each falls back to the
    // stage's value for this arena number on its own. An arena with PointTotal 0 and
    // MaxIndividualPointValue 40 thus takes the total from the stage but keeps 40.
    const int pointTotal = data.PointTotal != 0 ? data.PointTotal : stage->PointBudget(ArenaNumber);
    const int minValue =
        data.MinIndividualPointValue != 0 ? data.MinIndividualPointValue : stage->MinIndividualPoints(ArenaNumber);
    const int maxValue =
        data.MaxIndividualPointValue != 0 ? data.MaxIndividualPointValue : stage->MaxIndividualPoints(ArenaNumber);

    if (data.presetProp.empty()) throw std::runtime_error(platform::Format("arena {0} lists no tile", ArenaNumber));
    const int drawn = random().Range(0, static_cast<int>(data.presetProp.size()));
    const PresetPropGroups kind = data.presetProp[drawn];
    // find is used rather than the index operator, which would insert an empty entry for a missing
    // kind. The pool holds one object per kind, so two arenas that draw the same kind share one
    // tile.
    auto pooled = TilePool.find(kind);
    if (pooled == TilePool.end() || !pooled->second)
        throw std::runtime_error(platform::Format("tile {0} is not in the tile pool", platform::json::EnumName(kind)));
    const platform::Ref<NewFlowPropSetReferences> tile = pooled->second;
    // The list pointer is null before a build and after the clean-up, so this may run only while a
    // build's trackers exist. An arena number outside the list throws.
    auto& tracker = At(*arenaTrackerList, ArenaNumber, "arena");
    tracker->ArenaNumber = ArenaNumber;
    tracker->ArenaPropsetTracker = tile;
    tracker->TypeOfTile = data.tileType;
    tracker->BossTile = data.BossTile;
    if (Debugging(DebuggingOptions::PROPS))
        HSDebug::Log(platform::Format("<color=green>Prop [{0}] Added To List</color>", tile->Owner().Name()));

    auto root = platform::Ref<platform::Object>(&tile->Owner());
    switch (data.tileType) {
        case TileType::Combat: {
            // The break leaves only the switch, so the call after it still runs for this arena.
            if (data.presetPrefab) break;  // a preset list, even an empty one: no enemies from the tile
            auto spawnRoot = FindChildWithTag(root, "RandomSpawnsArena");
            if (!spawnRoot) throw std::runtime_error("tile " + root->Name() + " has no RandomSpawnsArena");
            // Both holders are required even if the arena ends up with one sort of enemy, because
            // the planners reserve a melee and a ranged slot for every enemy.
            auto ranged = FindChildWithTag(spawnRoot, "RangedSpawnPoints");
            auto melee = FindChildWithTag(spawnRoot, "MeleeSpawnPoints");
            if (!ranged || !melee) throw std::runtime_error("tile " + root->Name() + " lacks its spawn points");
            // These lists are members shared by all arenas and are overwritten here. They must be
            // filled before either planner runs, since the planners index them and PlanEnemy draws
            // from them in infinite mode.
            RangedSpawnPointList = ChildrenOf(ranged);
            MelleeSpawnPointList = ChildrenOf(melee);
            std::vector<platform::Ref<platform::Object>> bossPoints;
            if (auto boss = FindChildWithTag(spawnRoot, "BossSpawnPoints")) bossPoints = ChildrenOf(boss);
            // What counts is whether line-ups are set, not whether there are any: a set but empty
            // list takes the preset path and plans no enemies, rather than falling back to the
            // budget.
            if (data.EnemiesArena)
                PlanFromPresets(data, ArenaNumber, pointTotal, minValue, maxValue, bossPoints);
            else
                PlanFromBudget(data, ArenaNumber, pointTotal, minValue, maxValue, bossPoints);
            break;
        }
        case TileType::Chest:
            // FindWithTag sees only active objects, so the tile must be active while it is
            // planned; on a hidden tile no point is found and the arena gets no chest. The combat
            // branch uses FindChildWithTag, which ignores the active state.
            if (auto point = FindWithTag(root, "ChestSpawns")) SpawnChest(point, ArenaNumber);
            break;
        case TileType::Devil:
        case TileType::Fairy:
            if (auto point = FindWithTag(root, "ChestSpawns")) {
                const platform::Template* trader =
                    GetFairyObject(data.tileType == TileType::Devil ? FairyType::Devil : FairyType::Fairy);
                if (trader) platform::Instantiate(*trader, point);
                if (tile->NonGeometry) tile->NonGeometry->SetActive(false);
            }
            break;
        default: break;
    }
    if (auto run = GameManager::Instance()) run->LiftPlayerUp();
}

// Each call draws independently, so two enemies can be given the same boss point, unlike the
// distinct slots from GenerateRandom. With no points it returns none, and PlanEnemy keeps the
// position it already had.
platform::Ref<platform::Object> LevelManager::DrawBossPoint(
    const std::vector<platform::Ref<platform::Object>>& points) {
    if (points.empty()) return {};
    return points[random().Range(0, static_cast<int>(points.size()))];
}

// Plays one randomly chosen line-up in its written order. Entry j gets slot j of both shuffled
// slot lists, and its kind decides in PlanEnemy which of the two is used.
void LevelManager::PlanFromPresets(const ArenaData& data, int ArenaNumber, int pointTotal, int minValue, int maxValue,
                                   const std::vector<platform::Ref<platform::Object>>& bossPoints) {
    const auto& lineUps = *data.EnemiesArena;
    if (lineUps.empty()) return;
    const auto& lineUp = lineUps[random().Range(0, static_cast<int>(lineUps.size()))];
    const int n = static_cast<int>(lineUp.size());
    // GenerateRandom throws when there are fewer points than enemies, so both spawn lists need at
    // least n points, whatever the mix of kinds.
    const std::vector<int> meleeSlots = GenerateRandom(n, 0, static_cast<int>(MelleeSpawnPointList.size()));
    const std::vector<int> rangedSlots = GenerateRandom(n, 0, static_cast<int>(RangedSpawnPointList.size()));
    std::vector<int> levels(n, 0);
    // The first entry decides for the whole line-up: level 0 there means that all levels are
    // worked out from points, anything else that every entry's own level is used. The n > 0 test
    // guards the access to that first entry.
    if (n > 0 && lineUp[0].Level == 0) {
        std::vector<EnemyTypes> kinds;
        for (const auto& entry : lineUp) kinds.push_back(entry.EnemyType);
        int lower = 0, upper = 0;
        GetLowerUpperBound(minValue, maxValue, kinds, lower, upper);
        // The upper bound is treated as exclusive, hence the minus 1: bounds 20 and 30 give values
        // from 20 to 29. The values come back ascending, so later entries of the line-up get the
        // higher ones.
        const std::vector<int> values = GetRandomNumberArray(pointTotal, n, lower, upper - 1);
        for (int j = 0; j < n; ++j) levels[j] = ActiveLevel < 2 ? 1 : PointLevel(lineUp[j].EnemyType, values[j]);
    } else {
        for (int j = 0; j < n; ++j) levels[j] = lineUp[j].Level;
    }
    for (int j = 0; j < n; ++j) {
        auto plan = PlanEnemy(lineUp[j].EnemyType, RangedSpawnPointList[rangedSlots[j]],
                              MelleeSpawnPointList[meleeSlots[j]], levels[j], DrawBossPoint(bossPoints));
        if (Debugging(DebuggingOptions::ENEMY_SPAWN)) HSDebug::Log("Completed enemyObjectTask");
        ApplyEnemyToTracker(ArenaNumber, plan, data);
    }
}

// Shares the point total out as one value per enemy, then finds for each value a kind it can pay
// for, and turns the value into that kind's level.
void LevelManager::PlanFromBudget(const ArenaData& data, int ArenaNumber, int pointTotal, int minValue, int maxValue,
                                  const std::vector<platform::Ref<platform::Object>>& bossPoints) {
    const std::vector<EnemyTypes> kinds = data.ArenaEnemies.value_or(std::vector<EnemyTypes>{});
    // The upper end is excluded, as in the index draws elsewhere, so amounts 3 and 6 give 3, 4 or
    // 5 enemies.
    const int count = platform::Random::Shared().Range(data.MinEnemyAmount, data.MaxEnemyAmount);
    const std::vector<int> meleeSlots = GenerateRandom(count, 0, static_cast<int>(MelleeSpawnPointList.size()));
    const std::vector<int> rangedSlots = GenerateRandom(count, 0, static_cast<int>(RangedSpawnPointList.size()));
    int lower = 0, upper = 0;
    GetLowerUpperBound(minValue, maxValue, kinds, lower, upper);
    // Zero means no limit was set; 100 copies of a kind then stand in for one.
    const int cap = data.MaxDuplicateEnemyTypes == 0 ? 100 : data.MaxDuplicateEnemyTypes;
    if (Debugging(DebuggingOptions::POINT_VALUES))
        platform::Log::Info(platform::Format(
            "Random Distribution called with Pointtotal: {0} count: {1} lowerbound: {2} upperBound: {3}", pointTotal,
            count, lower, upper - 1));
    const std::vector<int> values = GetRandomNumberArray(pointTotal, count, lower, upper - 1);
    std::vector<EnemyTypes> taken;
    for (int g = 0; g < count; ++g) {
        const int v = values[g];
        int rejected = 0;
        EnemyTypes pick = EnemyTypes::Bear;
        int pickLevel = 1;
        for (;;) {
            std::vector<std::pair<EnemyTypes, int>> candidates;
            // Only kinds whose base cost the value covers are offered, which also keeps the level
            // from PointLevel at 1 or more.
            for (EnemyTypes kind : kinds)
                if (Stats(kind).PointValue <= v) candidates.emplace_back(kind, PointLevel(kind, v));
            if (Debugging(DebuggingOptions::POINT_VALUES))
                platform::Log::Info(platform::Format("PossibleEnemyList: {0} Numberused: {1}", candidates.size(), v));
            // The emptiness check on kinds has to come first, because min_element on an empty list
            // returns the end iterator, which must not be dereferenced.
            if (candidates.empty()) {
                // A value below every kind's cost: the cheapest kind at level 1.
                if (kinds.empty())
                    throw std::runtime_error(platform::Format("arena {0} lists no enemy kinds", ArenaNumber));
                auto cheapest = std::min_element(kinds.begin(), kinds.end(), [](EnemyTypes a, EnemyTypes b) {
                    return Stats(a).PointValue < Stats(b).PointValue;
                });
                candidates.emplace_back(*cheapest, 1);
            }
            std::pair<EnemyTypes, int> chosen;
            // The values are sorted, so the last enemy holds the largest one. Its kind is drawn
            // with weights that favour costly kinds: cost 10 with increase 5 weighs 30, cost 40
            // with increase 10 weighs 100. All earlier enemies are drawn evenly.
            if (g == count - 1) {
                platform::OrderedMap<int, int> weights;
                // The weights are keyed by position in the candidate list, so a kind listed twice
                // keeps two separate chances.
                for (int c = 0; c < static_cast<int>(candidates.size()); ++c) {
                    const EnemyStats& stats = Stats(candidates[c].first);
                    weights[c] = 2 * (stats.PointValue + stats.IncreaseValue);
                }
                chosen = candidates[WeightedRandomizer<>::From(weights).TakeOne()];
            } else {
                chosen = candidates[platform::Random::Shared().Range(0, static_cast<int>(candidates.size()))];
            }
            const int copies = 1 + static_cast<int>(std::count(taken.begin(), taken.end(), chosen.first));
            // Two kinds with a cap of 2 can fill 4 places, so a count of 5 throws. The test
            // already runs for the first enemy, before any plan has reached the tracker.
            if (static_cast<int>(kinds.size()) * cap < count)
                throw std::logic_error("Not Enough types of enemies to support no duplicates");
            // Ends a search that could otherwise run forever. With kinds costing 10 and 50, a cap
            // of 1 and values 12 and 15, the second enemy can only be the first kind again; after
            // 100 rejections the next draw is accepted over the cap and an error is logged.
            if (rejected >= 100) {
                platform::Log::Error("POints and enemies need to allow more duplicate enemies");
                pick = chosen.first;
                pickLevel = chosen.second;
                break;
            }
            if (copies <= cap) {
                pick = chosen.first;
                pickLevel = chosen.second;
                break;
            }
            ++rejected;
        }
        taken.push_back(pick);
        auto plan = PlanEnemy(pick, RangedSpawnPointList[rangedSlots[g]], MelleeSpawnPointList[meleeSlots[g]],
                              pickLevel, DrawBossPoint(bossPoints));
        if (Debugging(DebuggingOptions::ENEMY_SPAWN)) HSDebug::Log("Completed enemyObjectTask");
        ApplyEnemyToTracker(ArenaNumber, plan, data);
    }
}

EnemyObject LevelManager::SpawnArenaEnemy(std::shared_ptr<EnemyAddressableSO> EnemyToSpawn,
                                          platform::Ref<platform::Object> SpawnPosRanged,
                                          platform::Ref<platform::Object> SpawnPosMelee, int level,
                                          platform::Ref<platform::Object> BossSpawnPoss) {
    if (!EnemyToSpawn) throw std::invalid_argument("no enemy template to plan");
    return PlanEnemy(EnemyToSpawn->EnemyType, SpawnPosRanged, SpawnPosMelee, level, BossSpawnPoss);
}

// Fills in only kind, level and position; no body is created or taken from a pool here. A position
// stays at its default when no usable point exists.
EnemyObject LevelManager::PlanEnemy(EnemyTypes kind, platform::Ref<platform::Object> SpawnPosRanged,
                                    platform::Ref<platform::Object> SpawnPosMelee, int level,
                                    platform::Ref<platform::Object> BossSpawnPoss) {
    EnemyObject plan;
    plan.Type = kind;
    const EnemyStats& stats = Stats(plan.Type);
    plan.Level = level;
    // A level fixed by the stage for this kind overrides whatever the line-up or the point values
    // produced.
    if (auto stage = CurrentStage(); stage && stage->HardcodeEnemyLevels) {
        auto it = stage->HardcodeEnemyLevels->find(plan.Type);
        if (it != stage->HardcodeEnemyLevels->end()) plan.Level = it->second;
    }
    if (stats.Boss || !InfiniteMode()) {
        auto point = stats.Ranged ? SpawnPosRanged : SpawnPosMelee;
        if (point) plan.position = point->Position();
    } else {
        const auto& list = stats.Ranged ? RangedSpawnPointList : MelleeSpawnPointList;
        auto run = GameManager::Instance();
        // Infinite mode ignores the reserved slots and tries up to 15 random points until one lies
        // at least 40 units from the hero. If none does, the last point drawn stays, so a cramped
        // tile still gets its enemy. Empty entries use up a try, and without a hero the first real
        // point is taken.
        for (int attempt = 0; attempt < 15 && !list.empty(); ++attempt) {
            const auto& point = list[random().Range(0, static_cast<int>(list.size()))];
            if (!point) continue;
            plan.position = point->Position();
            if (!run || !run->PlayerObject || glm::distance(plan.position, run->PlayerObject->Position()) >= 40) break;
        }
    }
    // Comes last so that a boss point replaces the ordinary slot, which remains the fallback on
    // tiles without boss points.
    if (stats.Boss && BossSpawnPoss) plan.position = BossSpawnPoss->Position();
    return plan;
}

void LevelManager::ApplyEnemyToTracker(int ArenaNumber, const EnemyObject& SpawnedEnemy, const ArenaData& data) {
    if (Debugging(DebuggingOptions::ENEMY_SPAWN))
        HSDebug::Log(platform::Format("IS ENEMY OBJECT VALID {0}", SpawnedEnemy.IsValid(true)));
    auto& tracker = At(*arenaTrackerList, ArenaNumber, "arena");
    // The list is created with the first plan, so an arena for which nothing is planned keeps no
    // list here, which differs from having an empty one.
    if (!tracker->ArenaEnemyTracker) {
        tracker->ArenaEnemyTracker.emplace();
        tracker->ArenaNumber = ArenaNumber;
    }
    tracker->ArenaEnemyTracker->push_back(SpawnedEnemy);
    tracker->TypeOfTile = data.tileType;
}

// Needs both the script and the activator; a missing waypoint is only a warning and does not
// change the result. PlanEnemy sets none of the three, so a plan is not expected to pass before it
// has a body.
bool EnemyObject::IsValid(bool debugLogs) const {
    if (debugLogs) {
        if (!EnemyScript) platform::Log::Error("Enemy is Null");
        if (!EnemyActivate) platform::Log::Error("EnemyActivator is Null");
        if (!WayPoint) platform::Log::Warning("WayPoint is Null");
    }
    return EnemyScript && EnemyActivate;
}

void LevelManager::SpawnChest(platform::Ref<platform::Object> SpawnPos, int arenaNumber) {
    auto stage = CurrentStage();
    if (!stage || stage->ChestWeights.empty() || !SpawnPos) return;
    // The draw works on a copy, so the stage's weights stay the same for later arenas.
    auto weights = stage->ChestWeights;
    const ChestTypes type = WeightedRandomizer<>::From(weights).TakeOne();
    const platform::Template* chestTemplate = GetChestObject(type);
    if (!chestTemplate) return;
    auto chest = platform::Instantiate(*chestTemplate, SpawnPos->Position(), SpawnPos->Rotation(), SpawnPos);
    // Registered under the arena number so that the chest can be found again when its arena comes
    // up; it stays hidden until then.
    ArenaWithChestList[arenaNumber] = chest->Get<Chest>();
    chest->SetActive(false);
}

// The first matching asset wins. On null, SpawnRandomEnemy spawns nothing, while the arena
// planners never ask for the asset.
std::shared_ptr<EnemyAddressableSO> LevelManager::GetEnemyObject(EnemyTypes type) const {
    for (const auto& asset : enemyAssetArray)
        if (asset && asset->EnemyType == type) return asset;
    // Kinds whose bodies ship with the app have no downloadable asset; the plan still carries the kind.
    return nullptr;
}

// The first entry of that type decides, even if its template is empty, so callers must check for
// null in either case.
const platform::Template* LevelManager::GetChestObject(ChestTypes type) const {
    for (const ChestPrefab& prefab : ChestPrefabs)
        if (prefab.ChestType == type) return prefab.ChestObject;
    return nullptr;
}

const platform::Template* LevelManager::GetFairyObject(FairyType value) const {
    for (const FairyPrefab& prefab : FairyPrefabs)
        if (prefab.ChestType == value) return prefab.ChestObject;
    return nullptr;
}

platform::Ref<platform::Object> LevelManager::FindWithTag(platform::Ref<platform::Object> root, std::string_view tag) {
    // An inactive object ends the search for its whole branch, so tagged objects beneath it are
    // not found.
    if (!root || !root->ActiveInHierarchy()) return {};
    if (root->CompareTag(tag)) return root;
    for (const auto& child : root->Children()) {
        if (auto found = FindWithTag(child, tag)) return found;
    }
    return {};
}

// Looks one level deep and accepts inactive children, so it also works on a tile that is hidden.
platform::Ref<platform::Object> LevelManager::FindChildWithTag(platform::Ref<platform::Object> parent,
                                                               std::string_view tag) {
    if (!parent) return {};
    for (const auto& child : parent->Children())
        if (child && child->CompareTag(tag)) return child;
    return {};
}

std::vector<platform::Ref<platform::Object>> LevelManager::GetAllChildren(platform::Ref<platform::Object> SpawnParent) {
    return ChildrenOf(SpawnParent);
}

std::vector<int> LevelManager::GenerateRandom(int count, int min, int max) {
    // The span is computed in 64 bits because max - min can overflow an int. An empty range throws
    // even for a count of 0, so a tile without spawn points fails here.
    if (max <= min || count < 0 || static_cast<long long>(count) > static_cast<long long>(max) - min) {
        throw std::out_of_range("Range " + std::to_string(min) + " to " + std::to_string(max) + " (" +
                                std::to_string(static_cast<long long>(max) - min) + " values), or count " +
                                std::to_string(count) + " is illegal");
    }
    std::vector<int> result;
    // Gives distinct numbers without redrawing. Each step draws from min to i, and if that number
    // is taken it uses i itself, which no earlier step could reach. For 3 numbers from 0 to 4, i
    // runs 2, 3, 4: draws of 1, 1 and 3 give 1, 3 and 4.
    for (int i = max - count; i < max; ++i) {
        const int x = static_cast<int>(RandomNormalInRange(static_cast<float>(min), static_cast<float>(i + 1)));
        result.push_back(std::find(result.begin(), result.end(), x) == result.end() ? x : i);
    }
    // The loop above tends to put large numbers late, so the order is shuffled as well; otherwise
    // the later enemies would lean towards the last spawn points.
    for (int k = static_cast<int>(result.size()); k >= 2; --k) std::swap(result[random().Range(0, k)], result[k - 1]);
    return result;
}

void LevelManager::GetLowerUpperBound(int minIndividual, int maxIndividual, const std::vector<EnemyTypes>& kinds,
                                      int& lowerBound, int& upperBound) {
    int lowest = minIndividual;
    for (EnemyTypes kind : kinds) lowest = std::min(lowest, Stats(kind).PointValue);
    lowerBound = lowest;
    // A minimum that is set acts as a floor: with minimum 5 and a kind costing 3, the bound drops
    // to 3 above and is lifted back to 5 here.
    if (minIndividual != 0 && lowerBound < minIndividual) lowerBound = minIndividual;
    upperBound = maxIndividual;
    // Keeps the range usable when the data leaves it empty: bounds 20 and 20 become 20 and 30, and
    // an error is logged.
    if (lowerBound >= upperBound) {
        upperBound = lowerBound + 10;
        platform::Log::Error("Data is not set correctly, Maxpointvalue smaller then minpointvalue");
    }
}

std::vector<int> LevelManager::GetRandomNumberArray(int pointTotal, int count, int lower, int upper) {
    std::vector<int> values = MathHelpers::GetRandomDistribution(pointTotal, count, lower, upper);
    // The distribution may give up on a number; without padding the arena would plan fewer enemies than slots.
    while (static_cast<int>(values.size()) < count) values.push_back(lower);
    // PlanFromBudget relies on this order for its weighted last draw. It also puts padding in
    // place: 30 and 20 padded to four with a lower bound of 10 become 10, 10, 20, 30.
    std::sort(values.begin(), values.end());
    return values;
}

// Rounds to the nearest multiple of increaseValue. A step of 0 is answered first, since the
// division would have no usable result.
int LevelManager::RoundOff(int i, int increaseValue) {
    if (increaseValue == 0) return 0;
    const double ratio = static_cast<double>(i) / increaseValue;
    // In the default rounding mode nearbyint sends halves to the even neighbour, so with a step of
    // 10, 25 becomes 20 but 35 becomes 40.
    return increaseValue * static_cast<int>(std::nearbyint(ratio));
}

// Level 1 costs PointValue and each further level IncreaseValue. With cost 20 and increase 10, a
// value of 47 rounds to 50 and gives (50 - 20) / 10 + 1 = 4. A kind without an increase is always
// level 1. The value is expected to cover the base cost.
int LevelManager::PointLevel(EnemyTypes kind, int value) {
    const EnemyStats& stats = Stats(kind);
    if (stats.IncreaseValue == 0) return 1;
    return (RoundOff(value, stats.IncreaseValue) - stats.PointValue) / stats.IncreaseValue + 1;
}

void LevelManager::SpawnRandomEnemy(platform::Ref<platform::Object> SpawnPos) {
    auto stage = CurrentStage();
    if (!stage || stage->RandomEnemies.empty() || !SpawnPos) return;
    const EnemyTypes kind =
        stage->RandomEnemies[platform::Random::Shared().Range(0, static_cast<int>(stage->RandomEnemies.size()))];
    auto asset = GetEnemyObject(kind);
    if (!asset) return;
    // Read before loading starts, so the enemy gets the level of the stage that was current at the
    // call.
    const int level = stage->RandomEnemiesLevel;
    auto creating = asset->GetAsset_TASK(SpawnPos);
    // The copy arrives on a later frame when its bundle must be read first.
    auto self = platform::Ref<LevelManager>(this);
    // The lambda captures nothing and takes everything as by-value parameters, because those are
    // copied into the coroutine's frame. Captures would live in the temporary lambda, which is
    // gone by the time the routine resumes.
    platform::StartGlobalRoutine([](platform::Task<platform::Ref<platform::Object>> task,
                                    platform::Ref<LevelManager> owner, int enemyLevel) -> platform::Routine {
        platform::Ref<platform::Object> created = co_await task;
        // The manager can disappear during the wait, so its reference is tested again before use.
        if (!created || !owner) co_return;
        auto enemy = created->GetInChildren<Enemy>(true);
        owner->EnemyList().push_back(enemy);
        if (enemy) {
            enemy->SetLevel(enemyLevel);
            owner->RandomlyDispersedEnemyList.push_back(enemy);
        }
    }(creating, self, level));
}

// Splits total into count numbers that add up to it exactly, none below the cheapest kind's cost.
// That cost is capped at 100, which is also used when no kinds are given.
std::vector<int> LevelManager::getNumbers(int count, int total, const std::vector<EnemyTypes>& possibleEnemies) {
    int lowest = 100;
    for (EnemyTypes kind : possibleEnemies) lowest = std::min(lowest, Stats(kind).PointValue);
    if (total < lowest || total < lowest * count)
        throw std::invalid_argument("Not possible. count:" + std::to_string(count) +
                                    "  Total:" + std::to_string(total));
    platform::Random fresh;
    std::vector<int> numbers;
    int rest = total;
    for (int i = 0; i < count; ++i) {
        const int slotsLeft = count - i - 1;
        // Each number leaves enough for the remaining slots. With total 60, count 3 and lowest 10,
        // the first lies in 10 to 40; after 25 the second lies in 10 to 25; after 10 the last must
        // take the remaining 25, since low and high meet there.
        const int low = std::max(lowest, rest - total * slotsLeft);
        const int high = std::min(total, rest - lowest * slotsLeft);
        const int value = high <= low ? low : fresh.Range(low, high + 1);
        numbers.push_back(value);
        rest -= value;
    }
    // The first number had the widest range, so random swaps remove the link between position and
    // size. A swap of a place with itself changes nothing.
    const int swaps = fresh.Range(5 * count, 10 * count);
    for (int s = 0; s < swaps && count > 1; ++s)
        std::swap(numbers[fresh.Range(0, count)], numbers[fresh.Range(0, count)]);
    return numbers;
}

}  // namespace game
