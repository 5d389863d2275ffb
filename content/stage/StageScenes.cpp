#include "content/stage/StageScenes.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "combat/enemies/EnemyConfig.h"
#include "combat/perks/PerkConfig.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/screens/PerkTrader.h"
#include "content/combat/Fighters.h"
#include "content/foundation/Icons.h"
#include "content/kit/Kit.h"
#include "content/perks/PerkScreens.h"
#include "content/perks/PerkTemplates.h"
#include "content/runscreens/RunScreens.h"
#include "content/traps/TrapTemplates.h"
#include "economy/chests/ChestConfig.h"
#include "economy/consumables/ConsumableManager.h"
#include "economy/loot/LootManager.h"
#include "economy/shop/InGameShop.h"
#include "economy/shop/PurchaseConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/BundleBuilder.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/screens/PlayerReferences.h"
#include "levelruns/stage/NewFlowPropSetReferences.h"
#include "levelruns/stage/StageTriggers.h"
#include "levelruns/stage/TileReferences.h"
#include "meta/challenges/ChallengeConfig.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "meta/missions/MissionConfig.h"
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
#include "shell/ErrorScreen.h"
#include "shell/UIManager.h"

namespace content {

using namespace platform;
using game::PresetPropGroups;

namespace {

/// One biome's stage: its bundle, scene, look and tiles.
struct Biome {
    const char* label;
    game::Level level;
    const char* scene;
    std::uint32_t ground, sky;
    std::vector<PresetPropGroups> ordinary;
    PresetPropGroups chest, fairy, boss, infinite;
};

const std::vector<Biome>& Biomes() {
    using P = PresetPropGroups;
    static const std::vector<Biome> biomes = {
        {"Forest",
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
         game::Level::Ramparts,
         "RampartsStage",
         0x56657A,
         0x8FA6C2,
         {P::RampartsBlankTileFloor1, P::Backalley, P::BridgeTile1, P::Castlewall},
         P::RampartsChestPropSet,
         P::none,
         P::Castlewallbosstile,
         P::none},
    };
    return biomes;
}

std::shared_ptr<game::BrindlecoveLevelAssetAddressableSO> TileAsset(const char* label, PresetPropGroups kind) {
    if (kind == PresetPropGroups::none) return nullptr;
    auto asset = std::make_shared<game::BrindlecoveLevelAssetAddressableSO>();
    asset->propGroupType = kind;
    asset->geometryAddressable = {label, std::string(json::EnumName(kind))};
    asset->name = asset->geometryAddressable.ToString();
    return asset;
}

Ref<Object> Part(Ref<Object> parent, const char* name, std::shared_ptr<Mesh> mesh, glm::vec3 at, glm::vec4 color,
                 float shadow = 0) {
    auto o = Object::Create(name, parent);
    o->SetLocalPosition(at);
    auto r = o->Add<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->tint = color;
    r->blobShadow = shadow;
    return o;
}

// ---- the chest stand-in and the trader figures ----

/// A chest on a chest tile: a moment after its tile appears it bursts open, and the tile ends.
// TODO(#9): the chest and its reward screen replace this stand-in; it finishes the tile the way they will.
class StandInChest : public Component {
public:
    Ref<Object> lid;
    float shownAt = -1;
    bool done = false;

    void OnEnable() override { shownAt = Time::GameTime(); }
    void OnUpdate() override {
        auto run = game::GameManager::Instance();
        if (done || !run) return;
        const float age = Time::GameTime() - shownAt;
        if (age < 1.5f) return;
        if (lid) lid->SetLocalEulerAngles({-70, 0, 0});
        if (age < 2.7f) return;
        done = true;
        SpawnRing(Owner().Position(), 2.2f, Hex(0xF2C94C));
        if (auto levels = game::LevelManager::Instance()) levels->PreviousArenaCount += 1;
        run->FinishedArena();
    }
};

/// A trader figure on a trader tile: a moment after its tile appears it glows and opens its screen, once. Leaving
/// that screen completes the arena.
class TraderFigure : public Component {
public:
    float shownAt = -1;
    bool called = false;

    void OnEnable() override { shownAt = Time::GameTime(); }
    void OnUpdate() override {
        if (called || !game::GameManager::Instance() || !game::UIManager::Instance() ||
            Time::GameTime() - shownAt < 1.5f)
            return;
        called = true;
        SpawnRing(Owner().Position(), 2.2f, Hex(0xB58CF2));
        if (auto figure = Owner().Get<game::Fairy>()) figure->TriggerFairyScreen();
    }
};

const Template& ChestTemplate() {
    static const Template t{"Chest", [](Object& root) {
                                auto self = Ref<Object>(&root);
                                Part(self, "Base", Mesh::Box({1.3f, 0.8f, 0.9f}), {0, 0.4f, 0}, Hex(0x9A5B2A), 1.0f);
                                Part(self, "Band", Mesh::Box({1.34f, 0.14f, 0.94f}), {0, 0.55f, 0}, Hex(0xE8C15A));
                                auto hinge = Object::Create("Hinge", self);
                                hinge->SetLocalPosition({0, 0.8f, -0.45f});
                                Part(hinge, "Lid", Mesh::Box({1.3f, 0.3f, 0.9f}), {0, 0.15f, 0.45f}, Hex(0xB06A30));
                                root.Add<StandInChest>()->lid = hinge;
                            }};
    return t;
}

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

/// What a stage scene needs of the app when it is started on its own: the screen manager, the profile, the
/// tables and the run.
void BuildServices() {
    if (game::ProfileManager::Instance()) return;
    auto ui = Object::Create("UIManager");
    auto screens = ui->Add<game::UIManager>();
    auto error = Object::Create("ErrorScreen", ui);
    error->Add<game::ErrorScreen>()->ErrorText = error->Add<Text>();
    error->SetActive(false);
    screens->ErrorScreen = error;
    screens->LoadingScreen = Object::Create("LoadingScreen", ui);
    screens->LoadingScreen->SetActive(false);
    auto profile = Object::Create("ProfileManager")->Add<game::ProfileManager>();
    profile->TestEnvironment = true;
    auto add = [&ui](auto tag) {
        using T = typename decltype(tag)::type;
        Object::Create(TypeNameOf<T>(), ui)->template Add<T>();
    };
    add(std::type_identity<game::AnalyticsManager>{});
    add(std::type_identity<game::MiscellaneousConfig>{});
    add(std::type_identity<game::ChallengeConfig>{});
    add(std::type_identity<game::ChallengeManager>{});
    add(std::type_identity<game::CharacterConfig>{});
    add(std::type_identity<game::TalentConfig>{});
    add(std::type_identity<game::MaxItemLevelRewards>{});
    add(std::type_identity<game::ItemConfig>{});
    add(std::type_identity<game::ChestConfig>{});
    add(std::type_identity<game::EnemyConfig>{});
    add(std::type_identity<game::LevelRewardsConfig>{});
    add(std::type_identity<game::LevelConfig>{});
    add(std::type_identity<game::MissionConfig>{});
    add(std::type_identity<game::PurchaseConfig>{});
    add(std::type_identity<game::InGameShop>{});
    add(std::type_identity<game::ConsumableManager>{});
    add(std::type_identity<game::LevelRewardsConfig>{});
    AddIconConfig(ui);  // the perk cards' and the bar's icons
    AddPerkSystem(ui);  // with the perk table: a second table would take the perk system down with it
    add(std::type_identity<game::GameManager>{});
    add(std::type_identity<game::LootManager>{});
    WireLevelBuilder(*Object::Create("LevelManager", ui)->Add<game::LevelManager>());
    BuildPerkOffers(ui, *screens);
}

/// Starts the level of a stage scene that was opened on its own (not through a level select, whose scene load
/// builds the level itself): once the profile and the tables are in, the first level of the biome is built.
class StageDirector : public Component {
public:
    game::Level biome = game::Level::Forest;

    void OnStart() override { StartRoutine(Run()); }

private:
    Routine Run() {
        auto ready = [] {
            auto levels = game::LevelConfig::Instance();
            auto enemies = game::EnemyConfig::Instance();
            return game::ProfileManager::IsEverythingLoaded() && levels && levels->LevelonfigLoaded && enemies &&
                   enemies->EnemyConfigLoaded;
        };
        co_await Until(ready);
        auto levels = game::LevelManager::Instance();
        auto run = game::GameManager::Instance();
        if (!levels || !run || levels->HasGenerated() || levels->Generating()) co_return;
        if (levels->propScriptableGroupList.empty()) WireLevelBuilder(*levels);
        if (auto profile = game::ProfileManager::Instance(); profile && profile->StartTutorial)
            game::ProfileManager::CompleteTutorial();
        // The first story level of this biome.
        auto table = game::LevelConfig::Instance();
        for (int number = 1; number <= 100; ++number) {
            auto level = table->GetLevelData(number);
            if (!level) break;
            auto stage = level->Stage(1);
            if (stage && game::ExtentionMethods::ReturnReusableLevel(stage->Biome(), false) == biome) {
                levels->ActiveLevel = number;
                break;
            }
        }
        run->CurrentGameMode = game::GameModeType::Long;
        game::GameManager::OnGamestart.Raise();
        run->ResetPersistentStats();
        levels->GenerateLevel();
        // A stage opened on its own has the perk screens but not the playstyle choice: a choice that would hold
        // the time for a screen that is not there is closed at once.
        auto held = [] {
            auto ui = game::UIManager::Instance();
            if (!ui || !ui->FreezeTime() || ui->PlaystyleScreen) return false;
            for (const auto& screen :
                 {ui->PerkScreen, ui->PerkScreenFirst3, ui->PerkTrader, ui->PerkTraderDevil, ui->PerkChoiceScreen})
                if (screen && screen->ActiveSelf()) return false;
            return true;
        };
        for (;;) {
            co_await Until(held);
            if (auto ui = game::UIManager::Instance()) ui->DisablePlaystyleScreen();
        }
    }
};

/// The draw orders of the stage's own canvases: under the interface root (drawn at 0), whose perk offers and
/// run menus open over the fade.
constexpr int kHudLayer = -6;
constexpr int kFadeLayer = -4;

/// The fade cover, told by the level's broadcasts.
void BuildFader() {
    auto screen = Object::Create("Fade");
    screen->Add<Canvas>()->sortOrder = kFadeLayer;
    auto cover = kit::Panel(screen, "Cover", kit::PanelStyle::Shade);
    kit::Fill(cover->Owner());
    cover->raycastTarget = false;
    cover->SetAlpha(0);
    auto m = screen->Add<StateMachine>("Fader");
    m->State("Clear").On("FadeIn", "Covered");
    m->State("Covered").On("FadeOut", "Clear").On("Boss FadeOut", "Boss").On("FadeOutWithoutText", "Clear");
    m->State("Boss").OnFinished("Clear");
    class SetAlpha : public MachineAction {
    public:
        SetAlpha(Ref<Image> img, float a, bool ui) : image(img), alpha(a), showUi(ui) {}
        Ref<Image> image;
        float alpha;
        bool showUi;
        void OnEnter() override {
            if (image) image->SetAlpha(alpha);
            if (showUi)
                if (auto ui = game::UIManager::Instance()) ui->EnableInGameUI();
            Finish();
        }
    };
    m->FindState("Clear")->Do<SetAlpha>(cover, 0.0f, false);
    m->FindState("Covered")->Do<SetAlpha>(cover, 1.0f, false);
    m->FindState("Boss")->Do<SetAlpha>(cover, 0.0f, true);
    m->Start("Clear");
}

/// Slow motion at the last killing blow of an arena, ended on a real-time timer.
void BuildSlowMotion() {
    auto o = Object::Create("SlowMotion");
    auto m = o->Add<StateMachine>("SlowMo");
    class Slow : public MachineAction {
    public:
        void OnEnter() override {
            Time::SetTimeScale(0.3f);
            t_ = 0;
        }
        void OnUpdate() override {
            t_ += Time::UnscaledDeltaTime();
            if (t_ >= 1.0f) Finish();
        }
        void OnExit() override { Time::SetTimeScale(1); }

    private:
        float t_ = 0;
    };
    m->State("Normal").On("Slow Mo Start", "Slow");
    m->State("Slow").Do<Slow>();
    m->State("Slow").OnFinished("Normal").On("Slow Mo Stop", "Normal");
    m->Start("Normal");
}

void BuildStage(const Biome& biome) {
    kit::RegisterAssets();
    RegisterEnemyTemplates();
    BuildServices();
    // A builder that the menu scene kept gets this content's groups, unless it has its own.
    if (auto levels = game::LevelManager::Instance(); levels && levels->propScriptableGroupList.empty())
        WireLevelBuilder(*levels);
    Renderer3D::SetSun({-0.4f, -1, 0.35f}, {1.0f, 0.95f, 0.85f}, {0.45f, 0.47f, 0.58f});

    // The ground the hero stands on, with an invisible ring that keeps the fight on the court.
    auto world = Object::Create("Stage");
    auto ground = Part(world, "Ground", Mesh::Plane(140), {0, -0.03f, 0}, Hex(biome.ground));
    auto floor = Object::Create("Floor", world);
    floor->SetLocalPosition({0, -0.08f, 0});
    floor->SetLayer(4);
    floor->Add<BoxCollider>()->size = {140, 0.1f, 140};
    for (int i = 0; i < 24; ++i) {
        const float a = glm::radians(15.0f * static_cast<float>(i));
        auto wall = Object::Create("Boundary", world);
        wall->SetPosition({std::cos(a) * 14.8f, 1.5f, std::sin(a) * 14.8f});
        wall->SetLocalEulerAngles({0, -glm::degrees(a), 0});
        wall->Add<BoxCollider>()->size = {0.6f, 3, 4.2f};
    }

    // The tile anchor: every tile of the level is made under "Spawn"; "Waypoint" leads the guide arrow.
    auto tiles = Object::Create("Tiles", world);
    tiles->SetTag("Tiles");
    auto anchor = tiles->Add<game::TileReferences>();
    anchor->PresetSpawnPoint.SpawnPoints = Object::Create("Spawn", tiles);
    auto waypoint = Object::Create("Waypoint", tiles);
    waypoint->SetLocalPosition({0, 0, 12});
    anchor->PresetSpawnPoint.Waypoint = waypoint;

    // The hero and the references of its rig.
    auto hero = BuildHero({0, 0.05f, -5});
    auto rig = hero->Parent();
    auto refs = rig->Add<game::PlayerReferences>();
    if (auto heroRig = hero->Get<HeroRig>()) {
        refs->EnemyHealthUI = StateMachine::Find(*heroRig->machines, "Enemy Health UI");
        refs->PerkFSM = StateMachine::Find(*heroRig->machines, "Perks");
        if (heroRig->model) AddPerkAnchors(heroRig->model, heroRig->model->Find("Pose/Sword"), *refs);
    }
    refs->LongRangeCam = Object::Create("LongRangeCam", world);

    // The in-run bars over the world.
    auto hud = Object::Create("InGameCanvas");
    hud->Add<Canvas>()->sortOrder = kHudLayer;
    auto hudArea = kit::Node(hud, "Safe");
    hudArea->Add<SafeArea>();
    runscreens::BuildRunHud(hudArea, *refs);
    // The hero and its references are there: the run connects with them.
    if (auto run = game::GameManager::Instance()) run->FindPlayer();

    auto eye = Object::Create("MainCamera");
    eye->SetTag("MainCamera");
    eye->SetPosition(hero->Position() + glm::vec3(0, 21, -13));
    eye->LookAt(hero->Position());
    auto camera = eye->Add<Camera>();
    camera->fieldOfView = 42;
    camera->clearColor = Hex(biome.sky);
    eye->Add<FollowCamera>()->target = hero;

    BuildFader();
    BuildSlowMotion();
    Object::Create("StageDirector")->Add<StageDirector>()->biome = biome.level;
    (void)ground;
}

}  // namespace

const std::vector<std::shared_ptr<game::LevelGroupSO>>& StageGroups() {
    static const std::vector<std::shared_ptr<game::LevelGroupSO>> groups = [] {
        std::vector<std::shared_ptr<game::LevelGroupSO>> out;
        for (const Biome& biome : Biomes()) {
            auto group = std::make_shared<game::LevelGroupSO>();
            group->name = std::string(biome.label) + "Group";
            group->sceneReference.SetScenePath(std::string("Stages/") + biome.scene + ".scene");
            group->biomType = biome.level;
            for (PresetPropGroups kind : biome.ordinary)
                group->stagesAddressableAssetsList.push_back(TileAsset(biome.label, kind));
            group->chestStage = TileAsset(biome.label, biome.chest);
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

void WireLevelBuilder(game::LevelManager& levels) {
    levels.propScriptableGroupList = StageGroups();
    levels.ChestPrefabs.clear();
    for (game::ChestTypes type : json::EnumValues<game::ChestTypes>())
        levels.ChestPrefabs.push_back({type, &ChestTemplate()});
    levels.FairyPrefabs = {{game::FairyType::Fairy, &TraderTemplate(false)},
                           {game::FairyType::Devil, &TraderTemplate(true)}};
}

void RegisterStages() {
    RegisterTraps();
    game::BundleBuilder::RegisterComponent("NewFlowPropSetReferences", [](Object& object, const json::Value& fields,
                                                                          const game::BundleBuilder::Resolve& resolve) {
        auto tile = object.Add<game::NewFlowPropSetReferences>();
        if (const json::Value* geometry = fields.Find("Geometry")) tile->Geometry = resolve(geometry->AsString());
        if (const json::Value* dressing = fields.Find("NonGeometry")) tile->NonGeometry = resolve(dressing->AsString());
    });
    for (const Biome& biome : Biomes()) {
        const Biome* b = &biome;
        SceneManager::Register(biome.scene, [b](Scene&) { BuildStage(*b); });
    }
}

}  // namespace content
