// The level content: bundles built into objects with their components, the content groups found by biome or
// scene, the arena tracker asset, and the shipped bundles checked against the level tables.

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "content/stage/StageScenes.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/BundleBuilder.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/levels/LevelConfigData.h"
#include "levelruns/stage/NewFlowPropSetReferences.h"
#include "levelruns/trackers/ArenaTrackerSO.h"
#include "meta/events/TimedEvent.h"
#include "platform/json/Json.h"
#include "platform/render/MeshRenderer.h"
#include "support/Frames.h"

namespace game {
namespace {

using platform::Object;
using platform::Ref;

class LevelContent : public platform::test::EngineTest {};

// A file that cannot be opened gives an empty string and no error here, so a wrong path shows up
// later, in the code that uses the text.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LevelContent, ABundleBuildsItsTemplateWithPartsRepeatsAndWiredComponents) {
    // Components are created by their type string, so the type must be registered before a
    // template that names it is built. The resolve callback turns the name of an object in the
    // template into the built object, which is how the tile gets its reference to a child.
    BundleBuilder::RegisterComponent("NewFlowPropSetReferences", [](Object& o, const platform::json::Value& f,
                                                                    const BundleBuilder::Resolve& resolve) {
        auto tile = o.Add<NewFlowPropSetReferences>();
        tile->Geometry = resolve(f.Find("Geometry")->AsString());
    });
    // Court has one child, Geometry, which starts inactive. Its own children are a Rock part
    // repeated three times and a Floor, four objects in all.
    auto bundle = BundleBuilder::Parse(R"({
        "parts": {"Rock": {"name": "Rock", "mesh": "sphere", "radius": 0.5, "color": "#808080", "tag": "Wall Tag"}},
        "templates": {"Court": {"components": [{"type": "NewFlowPropSetReferences", "Geometry": "Geometry"}],
            "children": [{"name": "Geometry", "active": false, "children": [
                {"use": "Rock", "at": [1, 0, 2], "repeat": {"count": 3, "step": [0, 0, 2]}},
                {"name": "Floor", "mesh": "box", "size": [4, 0.1, 4], "color": "#FF0000", "collider": {"size": [4, 0.1, 4]}}
            ]}]}}})");
    auto parent = Object::Create("Parent");
    auto court = BundleBuilder::Build(*bundle, "Court", parent);
    ASSERT_TRUE(court);
    EXPECT_EQ(court->Name(), "Court");
    EXPECT_EQ(court->Parent().TryGet(), parent.TryGet());
    auto tile = court->Get<NewFlowPropSetReferences>();
    ASSERT_TRUE(tile);
    ASSERT_TRUE(tile->Geometry);
    EXPECT_EQ(tile->Geometry->Name(), "Geometry");
    EXPECT_FALSE(tile->Geometry->ActiveSelf());
    ASSERT_EQ(tile->Geometry->ChildCount(), 4);
    // Repeats are offset from the node's own position by index times step: the third rock is at z
    // = 2 + 2 * 2 = 6.
    EXPECT_EQ(tile->Geometry->Child(2)->LocalPosition(), glm::vec3(1, 0, 6));
    // The tag is set on the shared part, not on the node that uses it, so this shows that a part's
    // properties reach its copies.
    EXPECT_EQ(tile->Geometry->Child(0)->Tag(), "Wall Tag");
    EXPECT_FLOAT_EQ(tile->Geometry->Child(3)->Get<platform::MeshRenderer>()->tint.x, 1);
    EXPECT_EQ(parent->ChildCount(), 1) << "nothing of the building is left behind";

    EXPECT_THROW(BundleBuilder::Build(*bundle, "Missing", parent), std::invalid_argument);
    // Both templates parse without complaint. The unknown part in A and the unregistered component
    // type in B are found when the template is built.
    auto broken =
        BundleBuilder::Parse(R"({"templates": {"A": {"use": "Nothing"}, "B": {"components": [{"type": "X"}]}}})");
    EXPECT_THROW(BundleBuilder::Build(*broken, "A", parent), std::invalid_argument);
    EXPECT_THROW(BundleBuilder::Build(*broken, "B", parent), std::invalid_argument);
    // A bundle without a templates key is refused earlier, by Parse itself, and with the JSON
    // error type.
    EXPECT_THROW(BundleBuilder::Parse(R"({"parts": {}})"), platform::json::Error);
}

// Sizes come from data, so they are checked against limits, and a refusal halfway through must
// also take away what was already built.
TEST_F(LevelContent, CountsThatSizeABuildAreBoundedAndEveryRefusalNamesItsTemplateAndLeavesNothing) {
    auto parent = Object::Create("Parent");
    struct Case {
        const char* node;
        const char* says;
    };
    // Single values are tried above and below their ranges. In the nested case both counts of 200
    // are within the limit of 256, but together they ask for 200 * 200 = 40000 boxes, which just
    // the limit on the total can catch.
    const Case cases[] = {
        {R"({"mesh": "box", "repeat": {"count": 1000000000}})", "template T: count must be from 0 to 256"},
        {R"({"mesh": "box", "repeat": {"count": 1000000}})", "template T: count must be from 0 to 256"},
        {R"({"mesh": "cylinder", "sides": 1000000000})", "template T: sides must be from 3 to 64"},
        {R"({"mesh": "sphere", "detail": 40})", "template T: detail must be from 0 to 4"},
        {R"({"mesh": "cone", "sides": -5})", "template T: sides must be from 3 to 64"},
        {R"({"children": [{"repeat": {"count": 200}, "children": [{"mesh": "box", "repeat": {"count": 200}}]}]})",
         "template T: it makes more than 5000 objects"},
        {R"({"mesh": "teapot"})", "template T: unknown mesh teapot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        auto bundle = BundleBuilder::Parse(std::string(R"({"templates": {"T": )") + c.node + "}}");
        // Stays empty if nothing is thrown, so a build that is wrongly accepted fails the
        // comparison below as well.
        std::string error;
        try {
            BundleBuilder::Build(*bundle, "T", parent);
        } catch (const std::invalid_argument& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.says);
        // A frame passes before the children are counted, so that removals which complete with the
        // frame are done.
        platform::test::Frame();
        EXPECT_EQ(parent->ChildCount(), 0) << "a refused build leaves nothing behind";
    }
    // 64 sides and 256 repeats are the limits themselves and must still be accepted; 256 objects
    // also stay under the total of 5000.
    auto fits =
        BundleBuilder::Parse(R"({"templates": {"T": {"mesh": "cylinder", "sides": 64, "repeat": {"count": 256}}}})");
    EXPECT_TRUE(BundleBuilder::Build(*fits, "T", parent));
}

// Makes a tile entry whose key is the name of its kind. Two entries of one kind have equal
// contents, so the tests below tell them apart by pointer.
std::shared_ptr<BrindlecoveLevelAssetAddressableSO> Asset(PresetPropGroups kind) {
    auto asset = std::make_shared<BrindlecoveLevelAssetAddressableSO>();
    asset->propGroupType = kind;
    asset->geometryAddressable = {"Forest", std::string(platform::json::EnumName(kind))};
    return asset;
}

TEST_F(LevelContent, GroupsAreFoundByTheirDayBiomeOrSceneAndTilesByKind) {
    auto castle = std::make_shared<LevelGroupSO>();
    castle->biomType = Level::Castle;
    castle->sceneReference.SetScenePath("Stages/CastleStage.scene");
    auto first = std::make_shared<LevelGroupSO>();
    first->biomType = Level::Forest;
    first->sceneReference.SetScenePath("Stages/ForestStage.scene");
    auto second = std::make_shared<LevelGroupSO>();
    second->biomType = Level::Forest;
    // The null entry comes first on purpose: every search over this list has to step over it
    // before it reaches a match.
    const LevelGroupSO::Groups groups{nullptr, castle, first, second};

    // Groups are stored under the day biome, so the night variant has to be turned into Castle
    // before the comparison.
    EXPECT_EQ(LevelGroupSO::ReturnLevelGroup(Level::CastleNight, groups, false), castle);
    EXPECT_EQ(LevelGroupSO::ReturnLevelGroup(Level::Forest, groups, false), first) << "the first of a biome wins";
    EXPECT_EQ(LevelGroupSO::ReturnLevelGroup(Level::UNDEFINED, groups, false), nullptr);
    // The stage is found by the bare scene name, although the reference holds a path with folder
    // and extension.
    EXPECT_EQ(LevelGroupSO::ReturnLevelGroupBySceneName("ForestStage", groups, false), first);
    // The second group was given no scene path, so an empty name must be refused and not matched
    // with it.
    EXPECT_EQ(LevelGroupSO::ReturnLevelGroupBySceneName("", groups, false), nullptr);
    // A number cast to the enum without being one of its values ends as UNDEFINED, for which no
    // group is found.
    EXPECT_EQ(ExtentionMethods::ReturnReusableLevel(static_cast<Level>(42), false), Level::UNDEFINED);
    EXPECT_EQ(ExtentionMethods::ReturnReusableLevel(Level::JungleNight, false), Level::Jungle);

    // The boss tile answers its own kind at once; an ordinary tile of the chest's kind comes before the chest.
    auto ordinaryChest = Asset(PresetPropGroups::ForestChestPropSet);
    first->stagesAddressableAssetsList = {Asset(PresetPropGroups::ForestPath), ordinaryChest};
    first->chestStage = Asset(PresetPropGroups::ForestChestPropSet);
    first->bossStage = Asset(PresetPropGroups::ForestBossTile);
    EXPECT_EQ(first->GetPropBySearch(PresetPropGroups::ForestBossTile, false), first->bossStage);
    EXPECT_EQ(first->GetPropBySearch(PresetPropGroups::ForestChestPropSet, false), ordinaryChest);
    EXPECT_EQ(first->GetPropBySearch(PresetPropGroups::DesertTile1, false), nullptr);
    EXPECT_EQ(second->GetPropBySearch(PresetPropGroups::ForestPath, false), nullptr) << "an empty group finds nothing";
    // The group has just two ordinary tiles, yet a run of four is filled, and its last place goes
    // to the boss tile.
    auto level = first->GetRandomProps(4, false);
    ASSERT_EQ(level.size(), 4u);
    EXPECT_EQ(level[3], first->bossStage);
    EXPECT_TRUE(first->GetRandomProps(0, false).empty());
    EXPECT_EQ(first->GetSpecial(SpecialPropTypes::DEVIL), nullptr);
    EXPECT_EQ(first->AvailableSpecialCount({}), 2);
}

TEST_F(LevelContent, TheArenaTrackerAssetStepsThroughItsArenasAndStopsAtTheLast) {
    ArenaTrackerSO tracker;
    tracker.InitArenaList(3);
    int before = 0, after = 0;
    // The two counters show that each real change of stage raises both events once, and that a
    // refused change raises neither.
    tracker.OnBeforStageChange.Add([&before] { ++before; });
    tracker.OnStageChange.Add([&after] { ++after; });
    for (int i = 1; i <= 3; ++i) {
        tracker.EnableNextStage();
        // StageNumber counts from 1 while currentStageIndex counts from 0, so the last of three
        // arenas has number 3 and index 2. The first call to EnableNextStage opens the first
        // arena.
        EXPECT_EQ(tracker.CurrentActiveArena()->StageNumber, i);
        EXPECT_TRUE(tracker.CurrentActiveArena()->EnemiesParentHolder->ActiveSelf());
    }
    // Moving on switches off the enemy holder of the arena that was left.
    EXPECT_FALSE(tracker.Arenas()[1]->EnemiesParentHolder->ActiveSelf());
    EXPECT_TRUE(tracker.IsLastArena());
    // Already at the last arena, neither call may move the index or raise an event: the index
    // stays 2 and both counters stay 3.
    tracker.EnableNextStage();
    tracker.EnableSpecifictStage(3);
    EXPECT_EQ(tracker.currentStageIndex, 2);
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 3);

    auto& arena = *tracker.Arenas()[0];
    arena.UpdateEnemyList({});
    arena.UpdateEnemyList({});
    arena.SubtractRemainingEnemies(false);
    arena.SubtractRemainingEnemies(false);
    EXPECT_TRUE(arena.IsAllEnemiesDead());
    arena.UpdateEnemyList({});
    // Three enemies were added and two subtracted, and the number is 3, not 1: it follows the
    // additions and is not lowered by the subtractions.
    EXPECT_EQ(arena.NumberOfRemainingEnemies, 3);
    ArenaData chest;
    chest.tileType = TileType::Chest;
    // The boss flag outranks the tile type: an arena marked as both Chest and boss becomes Boss.
    chest.BossTile = true;
    arena.SetTileType(chest);
    EXPECT_EQ(arena.TypeOfTile, TileType::Boss);
}

// Follows the path a level takes at run time: the stage's biome picks a group, the group's label
// picks a bundle file, and each tile kind picks an asset whose key is a template in that bundle.
TEST_F(LevelContent, EveryTileThatTheStoryLevelsNameIsInItsBiomesBundleWithRoomForTheArenasEnemies) {
    content::RegisterStages();
    const auto levels = platform::json::FromTuning<std::vector<LevelConfigData>>(
        Read(std::string(BRINDLECOVE_CONTENT_DIR) + "/data/tuning/LevelConfig.json"));
    // Without this an empty table would run none of the loops and the test would pass having
    // checked nothing.
    ASSERT_FALSE(levels.empty());
    for (const LevelConfigData& level : levels) {
        for (const auto& [key, stage] : level.LevelStagesData) {
            auto group = LevelGroupSO::ReturnLevelGroup(stage->Biome(), content::StageGroups(), false);
            ASSERT_TRUE(group) << level.LevelNumber;
            // The label of the first tile stands for the whole group, so all tiles of a group must
            // be in one bundle and the tile list must not be empty.
            const std::string label = group->stagesAddressableAssetsList.front()->geometryAddressable.label;
            // The first biome ships in the build, the others are fetched from the download folder.
            const std::string folder = label == "Forest" ? "/data/bundles/" : "/download/bundles/";
            auto bundle = BundleBuilder::Parse(Read(std::string(BRINDLECOVE_CONTENT_DIR) + folder + label + ".json"));
            // A tile kind is one object for the whole level, and a chest or trader is put on its tile when the
            // level is planned: on a tile that another arena shows too, it would meet the hero there and never
            // open in its own arena. (An infinite level raises its pieces on its one tile by events.)
            std::map<PresetPropGroups, int> arenasOn;
            // The uses are counted over the whole stage before any arena is judged, since a clash
            // may come from a later arena.
            for (const ArenaData& arena : stage->ArenaDatas)
                for (PresetPropGroups kind : arena.presetProp) ++arenasOn[kind];
            for (const ArenaData& arena : stage->ArenaDatas) {
                if (!level.InfiniteMode && arena.tileType != TileType::Combat && arena.tileType != TileType::Boss) {
                    for (PresetPropGroups kind : arena.presetProp)
                        EXPECT_EQ(arenasOn[kind], 1) << level.LevelNumber << ": the " << platform::json::EnumName(kind)
                                                     << " tile of a chest or trader serves other arenas too";
                }
                // The most enemies the arena can have: amounts of 3 and 6 give at most 5. Taking
                // the larger of the two covers equal amounts, where 4 and 4 must give 4 and not 3.
                // A longer fixed line-up raises the number further.
                int enemies = std::max(arena.MinEnemyAmount, arena.MaxEnemyAmount - 1);  // the top is exclusive
                if (arena.EnemiesArena)
                    for (const auto& lineUp : *arena.EnemiesArena)
                        enemies = std::max(enemies, static_cast<int>(lineUp.size()));
                for (PresetPropGroups kind : arena.presetProp) {
                    SCOPED_TRACE(std::to_string(level.LevelNumber) + " " + std::string(platform::json::EnumName(kind)));
                    auto asset = group->GetPropBySearch(kind, false);
                    ASSERT_TRUE(asset);
                    // The tile is built without a parent, so nothing else removes it; it is
                    // destroyed at the end of each pass.
                    auto tile = BundleBuilder::Build(*bundle, asset->geometryAddressable.key, {});
                    auto refs = tile->Get<NewFlowPropSetReferences>();
                    ASSERT_TRUE(refs);
                    ASSERT_TRUE(refs->Geometry);
                    EXPECT_FALSE(refs->Geometry->ActiveSelf()) << "tiles start hidden";
                    if (arena.tileType == TileType::Combat) {
                        auto spawns = tile->Find("RandomSpawnsArena");
                        ASSERT_TRUE(spawns);
                        // Each holder must have a point for every enemy by itself, so that a
                        // line-up made up wholly of melee or wholly of ranged enemies still fits.
                        for (const char* holder : {"MeleeSpawnPoints", "RangedSpawnPoints"}) {
                            auto points = spawns->Find(holder);
                            ASSERT_TRUE(points) << holder;
                            // The tag must equal the name, so renaming a holder in a bundle means
                            // changing both.
                            EXPECT_EQ(points->Tag(), holder);
                            EXPECT_GE(points->ChildCount(), enemies) << holder;
                        }
                    } else if (arena.tileType != TileType::Boss) {
                        // Boss tiles are left out of this check and of the spawn point check
                        // above; for them just the build, the references and the hidden geometry
                        // are tested.
                        EXPECT_TRUE(LevelManager::FindWithTag(tile, "ChestSpawns"))
                            << "chest and trader tiles have their point among the shown objects";
                    }
                    platform::Destroy(tile);
                }
            }
        }
    }
}

// The stand-in levels draw each enemy's points between the arena's lowest and highest individual value (the highest
// exclusive): bounds that leave nothing between them are a tuning fault, logged at every start of such a level.
TEST_F(LevelContent, EveryArenaThatDrawsPointsLeavesRoomBetweenItsLowestAndHighestValue) {
    const std::string tuning = std::string(BRINDLECOVE_CONTENT_DIR) + "/data/tuning/";
    // Gathers levels from three places: the story table, the short table, and the events that
    // carry a level of their own.
    std::vector<LevelConfigData> levels;
    for (const char* table : {"LevelConfig", "ShortLevelConfig"})
        for (auto& level : platform::json::FromTuning<std::vector<LevelConfigData>>(Read(tuning + table + ".json")))
            levels.push_back(std::move(level));
    for (const auto& event : platform::json::FromTuning<std::vector<TimedEvent>>(Read(tuning + "EventsConfig.json")))
        if (event.levelConfig) levels.push_back(*event.levelConfig);
    ASSERT_GT(levels.size(), 10u);
    int checked = 0;
    for (const LevelConfigData& level : levels)
        for (const auto& [key, stage] : level.LevelStagesData)
            for (const ArenaData& arena : stage->ArenaDatas) {
                // The first enemy of the first line-up decides for the whole arena: a level other
                // than 0 means that levels are given and no points are drawn. The order of the
                // conditions matters, since front() on an empty list is undefined.
                const bool fixedLevels = arena.EnemiesArena && !arena.EnemiesArena->empty() &&
                                         !arena.EnemiesArena->front().empty() &&
                                         arena.EnemiesArena->front().front().Level != 0;
                // An arena with a presetPrefab list is skipped even if the list is empty, because
                // the test is for presence and not for content.
                if (arena.tileType != TileType::Combat || arena.presetPrefab || fixedLevels) continue;
                const int n = arena.ArenaNumber;
                // An arena's own value wins and 0 means not set, in which case the stage's formula
                // is used. With a base of 2 and an increase of 1, arena 3 gets 2 + 3 * 1 = 5.
                const int lowest =
                    arena.MinIndividualPointValue != 0 ? arena.MinIndividualPointValue : stage->MinIndividualPoints(n);
                const int highest =
                    arena.MaxIndividualPointValue != 0 ? arena.MaxIndividualPointValue : stage->MaxIndividualPoints(n);
                int lower = 0, upper = 0;
                LevelManager::GetLowerUpperBound(lowest, highest,
                                                 arena.ArenaEnemies.value_or(std::vector<EnemyTypes>{}), lower, upper);
                // An upper bound that comes back unchanged is the sign that the pair was usable;
                // the message gives both values so that the table entry can be found.
                EXPECT_EQ(upper, highest)
                    << "level " << level.LevelNumber << " arena " << n << ": " << lowest << " to " << highest;
                ++checked;
            }
    // Many arenas are skipped above, so this makes sure that enough of them were really compared.
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace game
