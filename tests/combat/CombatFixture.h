/*
 * Sets up the scene that enemy tests share and gives them helpers to fill it. The constructor
 * creates the table, the run and the level object; a test then makes bodies with Body(), arenas
 * with Level(), and joins the two with Track(). Body() takes its numbers from the table, so a
 * kind's record has to be there first. BroadcastCounter stands apart from the fixture and turns
 * broadcasts into a number by way of a small state machine.
 */
#pragma once
// A running engine with the enemy table, the run, the level builder and a number display: enemy bodies made here
// are real components on objects, as the pools make them.

#include <memory>
#include <vector>

#include "combat/damage/DmgDisplayManager.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyConfig.h"
#include "levelruns/ArenaTracker.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/machines/StateMachine.h"
#include "platform/scene/Object.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "support/Frames.h"

namespace game::test {

class CombatFixture : public platform::test::EngineTest {
protected:
    CombatFixture() {
        ProfileManager::PlayerPersistence = persistence;
        auto tables = platform::Object::Create("Tables");
        enemies = tables->Add<EnemyConfig>();
        enemies->EnemyConfigStats->push_back(Stats(EnemyTypes::Viking, 100, 25, 10, 3));
        // The record above is pushed in directly, without the table's own loading, so the flag is
        // raised by hand.
        enemies->EnemyConfigLoaded = true;
        run = platform::Object::Create("Run")->Add<GameManager>();
        levels = platform::Object::Create("Levels")->Add<LevelManager>();
    }

    ~CombatFixture() override { ProfileManager::PlayerPersistence.reset(); }

    static EnemyStats Stats(EnemyTypes type, int health, int healthStep, int damage, int damageStep) {
        EnemyStats s;
        s.EnemyType = type;
        s.HealthStatBase = health;
        s.HealthStatIncrease = healthStep;
        s.DamageStatBase = damage;
        s.DamageStatIncrease = damageStep;
        s.ExpValue = 5;
        return s;
    }

    /// An active enemy body of the kind at a level.
    platform::Ref<Enemy> Body(EnemyTypes type = EnemyTypes::Viking, int level = 1) {
        auto o = platform::Object::Create("Enemy");
        auto enemy = o->Add<Enemy>();
        enemy->ThisEnemyType = type;
        enemy->SetLevel(level);
        enemy->thisEnemyStats = enemies->GetEnemyStats(type);
        // SetLevel() ran before thisEnemyStats was set, so health is filled again from the final
        // numbers: 100 + 25 * 1 = 125 for the default body.
        enemy->CurrentHealth = enemy->MaxHealth();
        return enemy;
    }

    /// A built level of `count` arenas of the given kind; returns the trackers.
    std::shared_ptr<std::vector<std::shared_ptr<ArenaTracker>>> Level(int count, TileType kind = TileType::Combat) {
        auto trackers = std::make_shared<std::vector<std::shared_ptr<ArenaTracker>>>();
        for (int i = 0; i < count; ++i) {
            trackers->push_back(std::make_shared<ArenaTracker>());
            trackers->back()->TypeOfTile = kind;
            // Gives the arena a list that is present but empty; Track() writes through it without
            // a check.
            trackers->back()->ArenaEnemyTracker.emplace();
        }
        // Replaces the list of an earlier call. The caller gets the same vector, so bodies tracked
        // through the returned pointer belong to the built level.
        levels->ArenaTrackerList() = trackers;
        return trackers;
    }

    static void Track(ArenaTracker& tracker, const platform::Ref<Enemy>& enemy) {
        EnemyObject entry;
        entry.EnemyScript = enemy;
        entry.Type = enemy->ThisEnemyType;
        tracker.ArenaEnemyTracker->push_back(entry);
    }

    std::shared_ptr<PlayFabPlayerPersistence> persistence = std::make_shared<PlayFabPlayerPersistence>();
    platform::Ref<EnemyConfig> enemies;
    platform::Ref<GameManager> run;
    platform::Ref<LevelManager> levels;
};

/// Counts the broadcasts of one event that reach a listening machine.
class BroadcastCounter {
public:
    // The machine rests in Idle, and the event moves it to Heard, where the action adds one and
    // finishes at once, which leads back to Idle, ready for the next broadcast.
    explicit BroadcastCounter(const std::string& event) {
        auto o = platform::Object::Create("Listener");
        machine_ = o->Add<platform::StateMachine>("Listener");
        machine_->State("Idle").On(event, "Heard");
        machine_->State("Heard").OnFinished("Idle");
        machine_->Start("Idle");
        class Count : public platform::MachineAction {
        public:
            explicit Count(int* n) : n_(n) {}
            void OnEnter() override {
                ++*n_;
                Finish();
            }

        private:
            int* n_;
        };
        // The action writes through a pointer to count_, so the counter has to stay alive at the
        // same address while the event can still arrive.
        machine_->FindState("Heard")->Do<Count>(&count_);
    }
    int Count() const { return count_; }

private:
    platform::Ref<platform::StateMachine> machine_;
    int count_ = 0;
};

}  // namespace game::test
