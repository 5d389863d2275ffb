/*
 * Builds the biome stage scenes, and the level groups from which the level builder takes its
 * tiles, out of one shared table. Loading a registered scene runs BuildStage, which sets up the
 * services and the level builder, then the court, the hero with its references, the in-run bars
 * and the camera, and last a StageDirector. The director waits for the profile and tables and
 * generates a level unless one is already made or in the making. The table, groups and figure
 * templates are function statics, so the pointers handed to scenes and level builders stay valid.
 */
#include "content/stage/StageScenes.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemyConfig.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/screens/PerkTrader.h"
#include "content/combat/CombatControls.h"
#include "content/combat/Fighters.h"
#include "content/combat/HeroInput.h"
#include "content/combat/RunEffects.h"
#include "content/combat/StandAloneServices.h"
#include "content/economy/LevelDrops.h"
#include "content/infinite/InfiniteContent.h"
#include "content/kit/Kit.h"
#include "content/kit/MeshPart.h"
#include "content/perks/PerkScreens.h"
#include "content/perks/PerkTemplates.h"
#include "content/runscreens/RunScreens.h"
#include "content/traps/TrapTemplates.h"
#include "economy/loot/LootManager.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/BundleBuilder.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/screens/PlayerReferences.h"
#include "levelruns/stage/LevelEventsController.h"
#include "levelruns/stage/NewFlowPropSetReferences.h"
#include "levelruns/stage/StageTriggers.h"
#include "levelruns/stage/TileReferences.h"
#include "platform/core/Time.h"
#include "platform/machines/MachineAction.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer3D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace content {

using namespace platform;
using game::PresetPropGroups;

namespace {

/// One biome's stage: its bundle, the name its download is shown by, its scene, look and tiles.
struct Biome {
    // The label is the first half of every tile address, while lands only names the group. They
    // differ for "Graveyeard" and "Graveyard", so changing the label's spelling changes which
    // assets are asked for.
    const char* label;
    const char* lands;
    game::Level level;
    const char* scene;
    std::uint32_t ground, sky;
    // These kinds go into the group's general tile list; chest, fairy and boss tiles have slots of
    // their own. A kind of none gives no tile at all.
    std::vector<PresetPropGroups> ordinary;
    PresetPropGroups chest, fairy, boss, infinite;
};

// Built on first use and never changed afterwards. RegisterStages keeps pointers to the elements,
// so the vector must stay static and must not grow.
const std::vector<Biome>& Biomes() {
    using P = PresetPropGroups;
    static const std::vector<Biome> biomes = {
        {"Forest",
         "Forest",
         game::Level::Forest,
         "ForestStage",
         0x5E9A45,
         0x9CC7E8,
         {P::ForestPath, P::ForestCrossroad, P::ForestTrees, P::Shrine, P::Farm, P::OpenArenaForest1,
          P::OpenArenaForest2, P::OpenArenaForest3},
         P::ForestChestPropSet,
         P::ForestFairyTile,
         P::ForestBossTile,
         P::ForestInfTile},
        {"Desert",
         "Desert",
         game::Level::Desert,
         "DesertStage",
         0xD9B878,
         0xF2D9A6,
         {P::DesertTile1, P::DesertTile2, P::DesertTile3, P::DesertTile4, P::DesertTile5},
         P::DesertChest,
         P::DesertFairy,
         P::DesertBossTile,
         P::DesertInfTile},
        {"Jungle",
         "Jungle",
         game::Level::Jungle,
         "JungleStage",
         0x437F37,
         0x9ED3B8,
         {P::JungleRuinsTile1, P::JungleRuinsTile2, P::JungleRuinsTile3, P::JungleRuinsTile4, P::JungleRuinsTile5,
          P::JungleRuinsTile6},
         P::JungleChestTile,
         P::JungleFairyTile,
         P::JungleBossTile,
         P::JungleInfTile},
        {"Graveyeard",
         "Graveyard",
         game::Level::Graveyeard,
         "GraveyardStage",
         0x4A5445,
         0x5E6A7A,
         {P::GraveyardTile1, P::GraveyardTile2, P::GraveyardTile3, P::GraveyardTile4, P::GraveyardTile5,
          P::GraveyardTile6},
         P::GraveYardChest,
         P::GraveyardFairy,
         P::GraveyardBossTile,
         P::GraveyardInfTile},
        {"Castle",
         "Castle",
         game::Level::Castle,
         "CastleStage",
         0x66714F,
         0xA9B8C9,
         {P::CastleTile1, P::CastleTile2, P::CastleTile3, P::CastleTile4, P::CastleTile5, P::CastleTile6},
         P::CastleChest,
         P::CastleFairy,
         P::CastleBossTile,
         P::CastleInfTile},
        {"Ramparts",
         "Ramparts",
         game::Level::Ramparts,
         "RampartsStage",
         0x56657A,
         0x8FA6C2,
         {P::RampartsBlankTileFloor1, P::Backalley, P::BridgeTile1, P::Castlewall},
         P::RampartsChestPropSet,
         P::CastleFairy,
         P::Castlewallbosstile,
         P::none},
    };
    return biomes;
}

// The address is made of the biome's label and the enum value's own name, for example "Desert"
// with "DesertTile1". Renaming an enum value therefore changes the address. The kind none returns
// null, which callers store as an empty slot or leave out of the list.
std::shared_ptr<game::BrindlecoveLevelAssetAddressableSO> TileAsset(const char* label, PresetPropGroups kind) {
    if (kind == PresetPropGroups::none) return nullptr;
    auto asset = std::make_shared<game::BrindlecoveLevelAssetAddressableSO>();
    asset->propGroupType = kind;
    asset->geometryAddressable = {label, std::string(json::EnumName(kind))};
    asset->name = asset->geometryAddressable.ToString();
    return asset;
}

// ---- the trader figures ----

/// A trader figure on a trader tile: a moment after its tile appears it glows and opens its screen, once. Leaving
/// that screen completes the arena.
class TraderFigure : public Component {
public:
    // Taken anew on each enable, so a tile that is shown again restarts the wait. The called flag
    // is not reset, so a figure that has opened its screen does not open it twice.
    float shownAt = -1;
    bool called = false;

    void OnEnable() override { shownAt = Time::GameTime(); }
    void OnUpdate() override {
        // Both managers must exist before the screen can open. A figure shown at game time 10 acts
        // on the first update at 11.5 or later, and keeps waiting beyond that if a manager is
        // still absent.
        if (called || !game::GameManager::Instance() || !game::UIManager::Instance() ||
            Time::GameTime() - shownAt < 1.5f)
            return;
        // Set before the screen is triggered, so the next update returns early whatever the
        // trigger does.
        called = true;
        SpawnRing(Owner().Position(), 2.2f, Hex(0xB58CF2));
        if (auto figure = Owner().Get<game::Fairy>()) figure->TriggerFairyScreen();
    }
};

// Returns one of two static templates. WireLevelBuilder stores their addresses in the level
// builder, so they have to outlive every scene.
const Template& TraderTemplate(bool devil) {
    static const Template fairy{
        "Fairy", [](Object& root) {
            auto self = Ref<Object>(&root);
            Part(self, "Glow", Mesh::Sphere(0.45f, 1), {0, 1.6f, 0}, Hex(0xE6D2FF), 0.5f)
                ->Get<MeshRenderer>()
                ->emission = {0.5f, 0.4f, 0.7f};
            Part(self, "WingL", Mesh::Box({0.7f, 0.5f, 0.04f}), {-0.45f, 1.7f, -0.1f}, Hex(0xC9B3F2));
            Part(self, "WingR", Mesh::Box({0.7f, 0.5f, 0.04f}), {0.45f, 1.7f, -0.1f}, Hex(0xC9B3F2));
            root.Add<game::Fairy>()->ThisFairyType = game::FairyType::Trader;
            root.Add<TraderFigure>();
        }};
    static const Template imp{"Devil", [](Object& root) {
                                  auto self = Ref<Object>(&root);
                                  Part(self, "Body", Mesh::Cylinder(0.4f, 1.1f, 7), {0, 0, 0}, Hex(0x8E2B2B), 0.6f);
                                  Part(self, "Head", Mesh::Sphere(0.35f, 1), {0, 1.35f, 0}, Hex(0xB23B3B));
                                  Part(self, "HornL", Mesh::Cone(0.08f, 0.35f, 5), {-0.18f, 1.65f, 0}, Hex(0x2A2A2A));
                                  Part(self, "HornR", Mesh::Cone(0.08f, 0.35f, 5), {0.18f, 1.65f, 0}, Hex(0x2A2A2A));
                                  root.Add<game::Fairy>()->ThisFairyType = game::FairyType::Devil;
                                  root.Add<TraderFigure>();
                              }};
    return devil ? imp : fairy;
}

// ---- the scene ----

/// Starts the level of a stage scene that was opened on its own (not through a level select, whose scene load
/// builds the level itself): once the profile and the tables are in, the first level of the biome is built.
class StageDirector : public Component {
public:
    // BuildStage overwrites this right after adding the component; OnStart's routine reads it
    // later, once the tables are loaded.
    game::Level biome = game::Level::Forest;

    void OnStart() override { StartRoutine(Run()); }

private:
    Routine Run() {
        // A missing table object counts as not ready, so the routine also waits for LevelConfig
        // and EnemyConfig to be created, not just filled.
        auto ready = [] {
            auto levels = game::LevelConfig::Instance();
            auto enemies = game::EnemyConfig::Instance();
            return game::ProfileManager::IsEverythingLoaded() && levels && levels->LevelonfigLoaded && enemies &&
                   enemies->EnemyConfigLoaded;
        };
        co_await Until(ready);
        auto levels = game::LevelManager::Instance();
        auto run = game::GameManager::Instance();
        // Checked only after the wait, because a level select may have begun its level in the
        // meantime. Leaving here also skips the playstyle loop at the end of the routine.
        if (!levels || !run || levels->HasGenerated() || levels->Generating()) co_return;
        if (levels->propScriptableGroupList.empty()) WireLevelBuilder(*levels);
        if (auto profile = game::ProfileManager::Instance(); profile && profile->StartTutorial)
            game::ProfileManager::CompleteTutorial();
        // The first story level of this biome.
        auto table = game::LevelConfig::Instance();
        // Only a level's first stage decides its biome. If levels 1 to 4 open in the forest and
        // level 5 in the desert, a Desert stage picks 5. The search ends at the first number
        // without data, and without a match ActiveLevel keeps its earlier value.
        for (int number = 1; number <= 100; ++number) {
            auto level = table->GetLevelData(number);
            if (!level) break;
            auto stage = level->Stage(1);
            if (stage && game::ExtentionMethods::ReturnReusableLevel(stage->Biome(), false) == biome) {
                levels->ActiveLevel = number;
                break;
            }
        }
        // The mode is set before the start event is raised, so listeners already see Long. The
        // active level and the cleared stats must likewise be in place before GenerateLevel.
        run->CurrentGameMode = game::GameModeType::Long;
        game::GameManager::OnGamestart.Raise();
        run->ResetPersistentStats();
        levels->GenerateLevel();
        // A stage opened on its own has the perk screens but not the playstyle choice: a choice that would hold
        // the time for a screen that is not there is closed at once.
        auto held = [] {
            // True only when time is frozen, no playstyle screen exists and none of the five perk
            // screens is open. An open perk screen has its own reason to hold time, so it must not
            // be cut short.
            auto ui = game::UIManager::Instance();
            if (!ui || !ui->FreezeTime() || ui->PlaystyleScreen) return false;
            for (const auto& screen :
                 {ui->PerkScreen, ui->PerkScreenFirst3, ui->PerkTrader, ui->PerkTraderDevil, ui->PerkChoiceScreen})
                if (screen && screen->ActiveSelf()) return false;
            return true;
        };
        // Runs for the rest of the routine's life, since a later playstyle choice in the same run
        // can freeze time again.
        for (;;) {
            co_await Until(held);
            if (auto ui = game::UIManager::Instance()) ui->DisablePlaystyleScreen();
        }
    }
};

/// The draw orders of the stage's own canvases: under the interface root (drawn at 0), whose perk offers and
/// run menus open over the fade.
constexpr int kHudLayer = -6;
// Higher than kHudLayer, so the fade covers the in-run bars as well as the world.
constexpr int kFadeLayer = -4;

// The order matters: services come before the objects that use them, the hero before its
// references, and the references before the bars and the run's search for the player.
void BuildStage(const Biome& biome) {
    kit::RegisterAssets();
    RegisterEnemyTemplates();
    if (auto screens = BuildStandAloneServices()) {
        // The level's own tables and builders, kept with the rest.
        auto kept = Ref<Object>(&screens->Owner());
        // These sit under the same object as the stand-alone services. When
        // BuildStandAloneServices returns null the block is skipped, and a LevelManager that
        // already exists is handled just below.
        Object::Create("LevelConfig", kept)->Add<game::LevelConfig>();
        Object::Create("LootManager", kept)->Add<game::LootManager>();
        WireLevelBuilder(*Object::Create("LevelManager", kept)->Add<game::LevelManager>());
        BuildPerkOffers(kept, *screens);
    }
    // A builder that the menu scene kept gets this content's groups, unless it has its own.
    if (auto levels = game::LevelManager::Instance(); levels && levels->propScriptableGroupList.empty())
        WireLevelBuilder(*levels);
    Renderer3D::SetSun({-0.4f, -1, 0.35f}, {1.0f, 0.95f, 0.85f}, {0.45f, 0.47f, 0.58f});

    // The ground the hero stands on, with an invisible ring that keeps the fight on the court.
    auto world = Object::Create("Stage");
    // Only the visible surface. The floor's box is centred at -0.08 and 0.1 high, so its top lies
    // at -0.03, level with this plane; move one and the other must follow.
    auto ground = Part(world, "Ground", Mesh::Plane(140), {0, -0.03f, 0}, Hex(biome.ground));
    auto floor = Object::Create("Floor", world);
    floor->SetLocalPosition({0, -0.08f, 0});
    floor->SetLayer(4);
    floor->Add<BoxCollider>()->size = {140, 0.1f, 140};
    // 24 walls at 15 degree steps close the full circle. At radius 14.8 neighbouring centres are
    // about 3.86 apart and each wall is 4.2 long, so the ends overlap and leave no gap.
    for (int i = 0; i < 24; ++i) {
        const float a = glm::radians(15.0f * static_cast<float>(i));
        auto wall = Object::Create("Boundary", world);
        wall->SetPosition({std::cos(a) * 14.8f, 1.5f, std::sin(a) * 14.8f});
        // The negative yaw points the wall's thin x side outwards. At 90 degrees the wall stands
        // at z 14.8 and its x axis turns to +z, which puts the inner face at 14.5.
        wall->SetLocalEulerAngles({0, -glm::degrees(a), 0});
        wall->Add<BoxCollider>()->size = {0.6f, 3, 4.2f};
    }

    // The tile anchor: every tile of the level is made under "Spawn"; "Waypoint" leads the guide arrow.
    auto tiles = Object::Create("Tiles", world);
    tiles->SetTag("Tiles");
    auto anchor = tiles->Add<game::TileReferences>();
    anchor->PresetSpawnPoint.SpawnPoints = Object::Create("Spawn", tiles);
    auto waypoint = Object::Create("Waypoint", tiles);
    // Straight ahead of the hero, who starts at z -5, and still inside the ring of walls.
    waypoint->SetLocalPosition({0, 0, 12});
    anchor->PresetSpawnPoint.Waypoint = waypoint;

    // The hero and the references of its rig.
    auto hero = BuildHero({0, 0.05f, -5});
    auto rig = hero->Parent();
    // The references go on the rig, the hero's parent, and not on the hero object itself.
    auto refs = rig->Add<game::PlayerReferences>();
    if (auto heroRig = hero->Get<HeroRig>()) {
        // Both machines are looked up by name among the rig's machines, so these strings must
        // match the names given there.
        refs->EnemyHealthUI = StateMachine::Find(*heroRig->machines, "Enemy Health UI");
        refs->PerkFSM = StateMachine::Find(*heroRig->machines, "Perks");
        if (heroRig->model) AddPerkAnchors(heroRig->model, heroRig->model->Find("Pose/Sword"), *refs);
    }
    // Placed under the stage and not under the rig, so it does not move along with the hero.
    refs->LongRangeCam = Object::Create("LongRangeCam", world);
    // Pots on the hero's way in: a hit or a touch breaks one for a few coins.
    for (glm::vec3 at : {glm::vec3(0, 0, -2.6f), glm::vec3(3.2f, 0, -1.5f), glm::vec3(-3.4f, 0, 0.5f)})
        Instantiate(economy::PotTemplate(), at, glm::quat(1, 0, 0, 0), world);

    // The in-run bars over the world.
    auto hud = Object::Create("InGameCanvas");
    hud->Add<Canvas>()->sortOrder = kHudLayer;
    auto hudArea = kit::Node(hud, "Safe");
    hudArea->Add<SafeArea>();
    BuildDamageNumbers(hudArea);
    // Must come before the combo counter and the fight controls: it wires the bars into refs, and
    // those two calls take their parents, InGameUI and InGameInputOverlay, from there.
    runscreens::BuildRunHud(hudArea, *refs);
    BuildComboCounter(refs->InGameUI);
    BuildFightControls(refs->InGameInputOverlay, hero->Get<HeroInput>());
    // The hero and its references are there: the run connects with them.
    if (auto run = game::GameManager::Instance()) run->FindPlayer();

    BuildFollowCamera(hero, hud, Hex(biome.sky));

    BuildFader(kFadeLayer);
    BuildSlowMotion();
    Object::Create("StageDirector")->Add<StageDirector>()->biome = biome.level;
    (void)ground;
}

}  // namespace

// Every call returns the same shared groups, so a change made to one through a level builder shows
// in all the others.
const std::vector<std::shared_ptr<game::LevelGroupSO>>& StageGroups() {
    static const std::vector<std::shared_ptr<game::LevelGroupSO>> groups = [] {
        std::vector<std::shared_ptr<game::LevelGroupSO>> out;
        for (const Biome& biome : Biomes()) {
            auto group = std::make_shared<game::LevelGroupSO>();
            group->name = biome.lands;
            // Gives "Stages/DesertStage.scene" for the desert, while RegisterStages registers
            // plain "DesertStage". Both come from the same field, so a rename keeps them in step.
            group->sceneReference.SetScenePath(std::string("Stages/") + biome.scene + ".scene");
            group->biomType = biome.level;
            // Forest ends up with nine entries, eight ordinary tiles and the infinite one.
            // Ramparts has four, because its infinite kind is none.
            for (PresetPropGroups kind : biome.ordinary)
                group->stagesAddressableAssetsList.push_back(TileAsset(biome.label, kind));
            group->chestStage = TileAsset(biome.label, biome.chest);
            // Ramparts uses the kind CastleFairy here, but the address still carries the Ramparts
            // label, so the tile is asked for under that label and not under Castle.
            group->fairyStage = TileAsset(biome.label, biome.fairy);
            group->bossStage = TileAsset(biome.label, biome.boss);
            // The infinite tile is an ordinary tile of its group: it is searched by kind like the others.
            if (auto infinite = TileAsset(biome.label, biome.infinite))
                group->stagesAddressableAssetsList.push_back(infinite);
            out.push_back(group);
        }
        return out;
    }();
    return groups;
}

// Replaces the groups and both prefab lists, so calling it again leaves no duplicates. The prefab
// entries hold plain pointers to templates, which the level builder does not own.
void WireLevelBuilder(game::LevelManager& levels) {
    levels.propScriptableGroupList = StageGroups();
    levels.ChestPrefabs.clear();
    // Walks the whole enum, so a new chest type gets an entry without a change here, but
    // LevelChestTemplate must be able to answer for it.
    for (game::ChestTypes type : json::EnumValues<game::ChestTypes>())
        levels.ChestPrefabs.push_back({type, &economy::LevelChestTemplate(type)});
    levels.FairyPrefabs = {{game::FairyType::Fairy, &TraderTemplate(false)},
                           {game::FairyType::Devil, &TraderTemplate(true)}};
}

// Registers the component builders and the scenes but builds no stage; that happens when a scene
// loads.
void RegisterStages() {
    infinite::RegisterWaveTileComponents();
    RegisterTraps();
    // Turns a tile's JSON fields into object references through resolve. A field that is absent
    // leaves its member at the default, so a tile may list only what it has.
    game::BundleBuilder::RegisterComponent("NewFlowPropSetReferences", [](Object& object, const json::Value& fields,
                                                                          const game::BundleBuilder::Resolve& resolve) {
        auto tile = object.Add<game::NewFlowPropSetReferences>();
        if (const json::Value* geometry = fields.Find("Geometry")) tile->Geometry = resolve(geometry->AsString());
        if (const json::Value* dressing = fields.Find("NonGeometry")) tile->NonGeometry = resolve(dressing->AsString());
        // The field names an object, and the controller is then fetched from it. A name that
        // resolves to nothing leaves the member unset.
        if (const json::Value* events = fields.Find("LevelEventsController"))
            if (auto holder = resolve(events->AsString()))
                tile->LevelEventsController = holder->Get<game::LevelEventsController>();
        // Adds one entry for each listed point, in the order of the data.
        if (const json::Value* points = fields.Find("LongRangeCamPoints"))
            for (const json::Value& point : points->Items())
                tile->LongRangeCamPoints.push_back(resolve(point.AsString()));
    });
    for (const Biome& biome : Biomes()) {
        // The scene callback outlives this loop, so it captures a pointer into the static table
        // instead of a reference to the loop variable.
        const Biome* b = &biome;
        SceneManager::Register(biome.scene, [b](Scene&) { BuildStage(*b); });
    }
}

}  // namespace content
