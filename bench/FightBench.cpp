// A fight's frame without drawing: the hero and N enemies of the arena's kinds chasing, warning and striking, with
// the level's enemy list, the run and the enemy table in place.

#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyConfig.h"
#include "combat/enemies/EnemyObjectPool.h"
#include "content/combat/Fighters.h"
#include "levelruns/ArenaTracker.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace {

using namespace platform;

// The benchmark's argument is the number of enemies, 10 or 100. The tables a level would load are
// filled in by hand before a fighter is made.
void FrameFight(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    game::ProfileManager::PlayerPersistence = std::make_shared<game::PlayFabPlayerPersistence>();
    content::RegisterEnemyTemplates();
    auto tables = Object::Create("Tables");
    auto enemies = tables->Add<game::EnemyConfig>();
    for (game::EnemyTypes kind :
         {game::EnemyTypes::Viking, game::EnemyTypes::Wolf, game::EnemyTypes::Archer, game::EnemyTypes::Shaman}) {
        game::EnemyStats stats;
        stats.EnemyType = kind;
        // Health this high keeps the enemies alive, so the count stays the same from the first
        // timed frame to the last.
        stats.HealthStatBase = 1000000;
        stats.DamageStatBase = 5;
        enemies->EnemyConfigStats->push_back(stats);
    }
    // Set by hand because the table was filled by hand; code that waits for the enemy table looks
    // at this flag, as the arena's director does.
    enemies->EnemyConfigLoaded = true;
    Object::Create("Run")->Add<game::GameManager>();
    auto levels = Object::Create("Levels")->Add<game::LevelManager>();
    auto trackers = std::make_shared<std::vector<std::shared_ptr<game::ArenaTracker>>>();
    trackers->push_back(std::make_shared<game::ArenaTracker>());
    // The enemy list is optional and must exist before the loop below adds to it.
    trackers->front()->ArenaEnemyTracker.emplace();
    levels->ArenaTrackerList() = trackers;

    auto hero = content::BuildHero({0, 0.05f, 0});
    hero->Get<content::HeroRig>()->invulnerableUntil = 1e9f;  // the hero stands; the enemies fight on
    const game::EnemyTypes kinds[] = {game::EnemyTypes::Viking, game::EnemyTypes::Wolf, game::EnemyTypes::Archer,
                                      game::EnemyTypes::Shaman};
    for (int i = 0; i < count; ++i) {
        // The four kinds take turns, so 10 enemies are three Vikings, three Wolves, two Archers
        // and two Shamans.
        const auto kind = kinds[i % 4];
        auto copy = Instantiate(*Templates::Find(game::EnemyObjectPool::TemplatePath(kind)));
        // Spreads the enemies evenly on a circle of radius 8 around the origin. With 10 of them
        // the step is 36 degrees, and enemy 5 stands at about (-8, 0, 0), opposite enemy 0.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        copy->SetPosition({std::cos(a) * 8, 0, std::sin(a) * 8});
        auto activator = copy->Get<game::EnemyActivator>();
        activator->ActivateEnemy();
        game::EnemyObject entry;
        entry.EnemyScript = activator->EnemyScript;
        entry.EnemyActivate = activator;
        entry.Type = kind;
        trackers->front()->ArenaEnemyTracker->push_back(entry);
    }
    // Two seconds of game time at 60 frames a second, for the enemies to close in before the
    // timing starts.
    for (int i = 0; i < 120; ++i) Engine::Frame(1.0 / 60);  // into the thick of it
    for (auto _ : state) Engine::Frame(1.0 / 60);
    Engine::Shutdown();
    // The profile is static, so it would otherwise stay on for the next benchmark.
    game::ProfileManager::PlayerPersistence.reset();
}
BENCHMARK(FrameFight)->Name("Frame/Fight")->Arg(10)->Arg(100);

}  // namespace
