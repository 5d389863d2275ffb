#pragma once
// A small run without the app: the run singleton, the level builder, the level and enemy tables filled by the
// test, a stage anchor, tiles and enemy bodies built into the app as templates, and machines that record the
// broadcasts. No profile exists, so the hero's values are the no-profile ones (100 health, 100 damage).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyConfig.h"
#include "combat/enemies/EnemyPoolManager.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/screens/PlayerReferences.h"
#include "levelruns/stage/NewFlowPropSetReferences.h"
#include "levelruns/stage/TileReferences.h"
#include "platform/json/Json.h"
#include "platform/machines/MachineAction.h"
#include "platform/machines/StateMachine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "support/Frames.h"

namespace game::test {

/// A tile template: Geometry and NonGeometry hidden, and `points` melee and ranged spawn points (a chest point
/// for chest tiles).
inline platform::Template TileTemplate(std::string name, int points, bool chest) {
    return {name, [points, chest](platform::Object& root) {
                auto self = platform::Ref<platform::Object>(&root);
                auto tile = root.Add<NewFlowPropSetReferences>();
                tile->Geometry = platform::Object::Create("Geometry", self);
                tile->Geometry->SetActive(false);
                tile->NonGeometry = platform::Object::Create("NonGeometry", self);
                tile->NonGeometry->SetActive(false);
                auto spawns = platform::Object::Create("RandomSpawnsArena", self);
                spawns->SetTag("RandomSpawnsArena");
                for (const char* tag : {"MeleeSpawnPoints", "RangedSpawnPoints"}) {
                    auto holder = platform::Object::Create(tag, spawns);
                    holder->SetTag(tag);
                    for (int i = 0; i < points; ++i)
                        platform::Object::Create("P" + std::to_string(i), holder)->SetLocalPosition({float(i), 0, 3});
                }
                if (chest) platform::Object::Create("ChestSpawns", self)->SetTag("ChestSpawns");
            }};
}

/// An enemy body: the pooled root with its activator and a hidden body with the enemy.
inline platform::Template EnemyTemplate(EnemyTypes kind) {
    return {"Enemy", [kind](platform::Object& root) {
                auto activator = root.Add<EnemyActivator>();
                auto body = platform::Object::Create("Body", platform::Ref<platform::Object>(&root));
                body->SetActive(false);
                auto enemy = body->Add<Enemy>();
                enemy->ThisEnemyType = kind;
                activator->EnemyToActivate = body;
                activator->EnemyScript = enemy;
            }};
}

class RunFixture : public platform::test::EngineTest {
protected:
    RunFixture() {
        holder = platform::Object::Create("Run");
        run = holder->Add<GameManager>();
        levels = holder->Add<LevelManager>();
        tables = holder->Add<LevelConfig>();
        enemies = holder->Add<EnemyConfig>();
        tables->LevelonfigLoaded = true;
        enemies->EnemyConfigStats = std::vector<EnemyStats>{};
        enemies->EnemyConfigLoaded = true;
        ProfileManager::ExpConfig.clear();
        ProfileManager::PlayerPersistence = std::make_shared<PlayFabPlayerPersistence>();
        run->inGameMaxHealth = 100;  // the maximum last computed (the no-profile maximum leaves it as it was)

        // The stage: the tile anchor, and the hero under its references.
        auto anchor = platform::Object::Create("Tiles");
        anchor->SetTag("Tiles");
        auto refs = anchor->Add<TileReferences>();
        refs->PresetSpawnPoint.SpawnPoints = platform::Object::Create("Spawn", anchor);
        refs->PresetSpawnPoint.Waypoint = platform::Object::Create("Waypoint", anchor);
        auto rig = platform::Object::Create("PlayerRig");
        player = rig->Add<PlayerReferences>();
        hero = platform::Object::Create("Player", rig);
        hero->SetTag("Player");

        // A machine that hears every broadcast and writes it down.
        heard.clear();
        listener = platform::Object::Create("Listener")->Add<platform::StateMachine>("Listener");
        listener->State("Idle");
        for (const char* e : {"FadeIn", "FadeOut", "Boss FadeOut", "FadeOutWithoutText", "WaypointChanged",
                              "Reset Player Position", "Slow Mo Stop", "Heal"}) {
            listener->Global(e, e);
            listener->State(e).Do<Record>(e);
            listener->State(e).OnFinished("Idle");
        }
        listener->Start("Idle");
        platform::test::Frame();
    }
    ~RunFixture() override {
        ProfileManager::ExpConfig.clear();
        ProfileManager::PlayerPersistence.reset();
        GameManager::OnGamestart = {};
        GameManager::OnGameEnd = {};
        GameManager::OnArenaEntered = {};
        GameManager::OnStageLoaded = {};
        GameManager::OnPerkActivated = {};
        GameManager::OnTutorialEnd = {};
    }

    /// Adds an enemy kind to the table with its point value and level step.
    void Kind(EnemyTypes kind, int pointValue, int increaseValue, bool boss = false) {
        EnemyStats stats;
        stats.EnemyType = kind;
        stats.PointValue = pointValue;
        stats.IncreaseValue = increaseValue;
        stats.HealthStatBase = 50;
        stats.Boss = boss;
        enemies->EnemyConfigStats->push_back(stats);
        static std::vector<std::unique_ptr<platform::Template>> kept;
        kept.push_back(std::make_unique<platform::Template>(EnemyTemplate(kind)));
        platform::Templates::Register("Enemies/" + std::string(platform::json::EnumName(kind)), *kept.back());
    }

    /// Registers a tile kind as a built-in template and adds it to the biome's content group.
    void Tile(PresetPropGroups kind, int points = 6, bool chest = false) {
        static std::vector<std::unique_ptr<platform::Template>> kept;
        const std::string name(platform::json::EnumName(kind));
        kept.push_back(std::make_unique<platform::Template>(TileTemplate(name, points, chest)));
        platform::Templates::Register("Tiles/" + name, *kept.back());
        if (levels->propScriptableGroupList.empty()) {
            auto group = std::make_shared<LevelGroupSO>();
            group->biomType = Level::Forest;
            levels->propScriptableGroupList.push_back(group);
        }
        auto asset = std::make_shared<BrindlecoveLevelAssetAddressableSO>();
        asset->propGroupType = kind;
        asset->geometryAddressable = {"", "Tiles/" + name};
        levels->propScriptableGroupList.front()->stagesAddressableAssetsList.push_back(asset);
    }

    /// Adds story level `number` read from its stage's tuning text.
    std::shared_ptr<LevelConfigData> AddLevel(int number, const std::string& stageJson) {
        auto level = platform::json::FromTuning<LevelConfigData>(R"({"LevelNumber": )" + std::to_string(number) +
                                                                 R"(, "LevelStagesData": {"1": )" + stageJson + "}}");
        auto shared = std::make_shared<LevelConfigData>(std::move(level));
        tables->LevelConfigs.push_back(shared);
        return shared;
    }

    /// Builds the active level and runs frames until play has opened.
    void Build(int level) {
        levels->ActiveLevel = level;
        levels->GenerateLevel();
        for (int i = 0; i < 120 && !levels->LevelInProgress; ++i) platform::test::Frame();
        ASSERT_TRUE(levels->LevelInProgress) << "play never opened";
    }

    /// Kills every live enemy of the arena now played, each death raising the arena update as an enemy's does.
    void KillArena() {
        auto list = levels->CurrentEnemyList();
        ASSERT_NE(list, nullptr);
        for (auto& entry : *list) {
            ASSERT_TRUE(entry.EnemyScript);
            entry.EnemyScript->Dead = true;
            levels->UpdateArenaUI.Raise();
        }
    }

    /// How often `event` reached the listener.
    static int Heard(const std::string& event) {
        int count = 0;
        for (const auto& e : heard)
            if (e == event) ++count;
        return count;
    }

    class Record : public platform::MachineAction {
    public:
        explicit Record(std::string e) : event(std::move(e)) {}
        std::string event;
        void OnEnter() override {
            heard.push_back(event);
            Finish();
        }
    };
    static inline std::vector<std::string> heard;

    platform::Ref<platform::Object> holder, hero;
    platform::Ref<GameManager> run;
    platform::Ref<LevelManager> levels;
    platform::Ref<LevelConfig> tables;
    platform::Ref<EnemyConfig> enemies;
    platform::Ref<PlayerReferences> player;
    platform::Ref<platform::StateMachine> listener;
};

}  // namespace game::test
