/*
 * Reduces the hero's combat stats and a level's combat arenas to two whole numbers and grades a
 * level by the percentage between them. The level scorers share state: each sets CurrentLevel and
 * zeroes levelScore, then ScoreStages passes the arenas of the stage numbered currentStageInLevel
 * to ArenaScore, which adds to levelScore. Missing tables, levels, stages or enemy kinds end the
 * calculation with an exception, so a caller sees either a full score or none.
 */
#include "levelruns/difficulty/DifficultyScoreManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/enemies/EnemyConfig.h"
#include "heroes/items/ItemConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/daily/DailyLevelConfig.h"
#include "levelruns/levels/LevelConfig.h"
#include "platform/core/Localisation.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

/// The whole number nearest to x, a half going to the even neighbour.
int Near(float x) {
    return static_cast<int>(std::nearbyint(x));
}

// Searches from the front, so the first entry wins when a kind is listed twice. The reference
// points into the table's own list and must not be kept beyond the calculation.
const EnemyStats& StatsOf(EnemyTypes kind) {
    auto table = EnemyConfig::Instance();
    if (!table || !table->EnemyConfigStats) throw std::runtime_error("no enemy table to score with");
    for (const EnemyStats& stats : *table->EnemyConfigStats)
        if (stats.EnemyType == kind) return stats;
    throw std::runtime_error("the enemy table has no " + std::string(platform::json::EnumName(kind)));
}

}  // namespace

void DifficultyScoreManager::OnCreate() {
    platform::SceneManager::KeepOnLoad(&Owner());
    // The first component to be created stays; a later one destroys its own owner and leaves
    // _instance as it was.
    if (_instance) {
        platform::Destroy(platform::Ref<platform::Object>(&Owner()));
        return;
    }
    _instance = this;
}

void DifficultyScoreManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the component that stays.
    if (_instance.TryGet() == this) _instance = {};
}

// Offence and defence are rounded separately, added and divided; playerScore keeps the fraction
// and the caller gets the rounded value. With D 100, CD 2, CC 0.5, X, F and L 0, offence is 4 *
// (100 + 4 * 50) = 1200; with H 1000 and R 0.5, defence is 1500; divided by 4 that gives 675.
int DifficultyScoreManager::CalculatePlayerScore() {
    auto run = GameManager::Instance();
    if (!run) throw std::runtime_error("no run to score the hero with");
    const float D = run->DamageBase(), CD = run->CritDamage(), CC = run->CritChance();
    const float H = run->MaxHealthBase(), R = run->DamageReduction();
    const float X = ItemConfig::GetEquipmentExplosionDamage(), F = ItemConfig::GetEquipmentFireDamage(),
                L = ItemConfig::GetEquipmentLightningDamage();
    const float offence = 4 * (D + 4 * ((D * CD - D) * CC + (D * (X + F + L + 1) - D)));
    const float defence = H * (R + 1);
    playerScore = static_cast<float>(Near(offence) + Near(defence)) / divideFinalPlayerScoreBy;
    return Near(playerScore);
}

// Scores one stage, not the whole level. The caller must have zeroed levelScore, because the
// arenas add to it and the division then happens in place.
int DifficultyScoreManager::ScoreStages(float divisor) {
    if (!CurrentLevel) throw std::runtime_error("no level to score");
    auto stage = CurrentLevel->Stage(currentStageInLevel);
    if (!stage) throw std::runtime_error("the level to score has no stage " + std::to_string(currentStageInLevel));
    for (int i = 0; i < static_cast<int>(stage->ArenaDatas.size()); ++i)
        ArenaScore(stage->ArenaDatas[i], i, stage.get());
    levelScore = levelScore / divisor;
    return Near(levelScore);
}

int DifficultyScoreManager::CalculateLevelScore(int level) {
    auto table = LevelConfig::Instance();
    CurrentLevel = table ? table->GetLevelData(level) : nullptr;
    levelScore = 0;
    if (!CurrentLevel) throw std::runtime_error("no story level " + std::to_string(level) + " to score");
    // A positive fixed score wins and the arenas are not looked at, so levelScore stays 0 here.
    if (CurrentLevel->GearScoreHardCoded > 0) return CurrentLevel->GearScoreHardCoded;
    return ScoreStages(divideFinalLevelScoreBy);
}

// The level is a 0-based position in the daily list; one outside it leaves CurrentLevel null and
// throws. With the default divisors an arena total of 10000 scores 200 here and 50 as a story
// level.
int DifficultyScoreManager::CalculateDailyLevelScore(int level) {
    auto daily = DailyLevelConfig::Instance();
    CurrentLevel = nullptr;
    if (daily && daily->LevelConfigs && level >= 0 && level < static_cast<int>(daily->LevelConfigs->size()))
        CurrentLevel = (*daily->LevelConfigs)[level];
    levelScore = 0;
    if (!CurrentLevel) throw std::runtime_error("no daily level at " + std::to_string(level) + " to score");
    return ScoreStages(divideFinalDailyLevelScoreBy);
}

DifficultyTypes DifficultyScoreManager::CalculateDifficulty(int playerscore, int levelscore) const {
    if (difficultyGradings.size() < 5) throw std::runtime_error("fewer than five difficulty gradings");
    // Whole-number division drops the fraction: player 100 against level 300 gives -66. A level
    // score of 0 counts as 0 percent, which avoids dividing by zero.
    const int percent = levelscore == 0 ? 0 : (playerscore - levelscore) * 100 / levelscore;
    // The first threshold strictly below the percentage decides, so the five entries need to run
    // from high to low. With thresholds 60 and 40 first, 50 percent gives Easy.
    for (int i = 0; i < 5; ++i)
        if (difficultyGradings[i].percentageToBeAbove < percent) return static_cast<DifficultyTypes>(i);
    return DifficultyTypes::Extreme;
}

DifficultyTypes DifficultyScoreManager::CalculateDifficulty(int SelectedLevelNumber) {
    const int player = CalculatePlayerScore();
    return CalculateDifficulty(player, CalculateLevelScore(SelectedLevelNumber));
}

std::string DifficultyScoreManager::DifficultyText(DifficultyTypes difficultyLevel) {
    switch (difficultyLevel) {
        case DifficultyTypes::VeryEasy: return platform::Localisation::Term("DIFFICULTY_SCORE_VERYEASY");
        case DifficultyTypes::Easy: return platform::Localisation::Term("DIFFICULTY_SCORE_EASY");
        case DifficultyTypes::Normal: return platform::Localisation::Term("DIFFICULTY_SCORE_NORMAL");
        case DifficultyTypes::Hard: return platform::Localisation::Term("DIFFICULTY_SCORE_HARD");
        case DifficultyTypes::VeryHard: return platform::Localisation::Term("DIFFICULTY_SCORE_VERYHARD");
        default: return platform::Localisation::Term("DIFFICULTY_SCORE_EXTREME");
    }
}

// CurrentLevel must be set before the call, since the stage is taken from there.
void DifficultyScoreManager::ArenaScore(const ArenaData& data, int ArenaNumber, const StageData* stageData) {
    (void)stageData;
    if (data.tileType != TileType::Combat) return;
    auto stage = CurrentLevel ? CurrentLevel->Stage(currentStageInLevel) : nullptr;
    if (!stage) throw std::runtime_error("no stage to score an arena in");
    float health = 0, damage = 0;
    const bool presets = data.EnemiesArena.has_value(), budget = data.ArenaEnemies.has_value();
    if (presets && !budget) {
        if (data.EnemiesArena->empty()) return;
        // Only the first preset group is scored, each enemy at its own level: base 100 with 10 per
        // level gives 130 at level 3.
        for (const auto& entry : data.EnemiesArena->front()) {
            const EnemyStats& stats = StatsOf(entry.EnemyType);
            health += static_cast<float>(stats.HealthStatBase + entry.Level * stats.HealthStatIncrease);
            damage += static_cast<float>(stats.DamageStatBase + entry.Level * stats.DamageStatIncrease);
        }
    } else if (budget && !presets) {
        const auto& kinds = *data.ArenaEnemies;
        if (kinds.empty()) return;  // no kinds, no averages: the arena adds nothing
        int low =
            data.MinIndividualPointValue != 0 ? data.MinIndividualPointValue : stage->MinIndividualPoints(ArenaNumber);
        if (low == 0) {
            int lowest = 0;
            for (EnemyTypes kind : kinds) lowest = std::min(lowest, StatsOf(kind).PointValue);
            low = lowest;
        }
        int high =
            data.MaxIndividualPointValue != 0 ? data.MaxIndividualPointValue : stage->MaxIndividualPoints(ArenaNumber);
        if (high < 0) high = 0;
        // An upper bound below the lower one is replaced: 30 and 0 become 30 and 35, with a target
        // of 32.
        if (low > high) high = low + 5;
        const int target = (low + high) / 2;
        float h0 = 0, d0 = 0, hi = 0, di = 0, p = 0, q = 0;
        for (EnemyTypes kind : kinds) {
            const EnemyStats& stats = StatsOf(kind);
            h0 += static_cast<float>(stats.HealthStatBase);
            d0 += static_cast<float>(stats.DamageStatBase);
            hi += static_cast<float>(stats.HealthStatIncrease);
            di += static_cast<float>(stats.DamageStatIncrease);
            p += static_cast<float>(stats.PointValue);
            q += static_cast<float>(stats.IncreaseValue);
        }
        const float n = static_cast<float>(kinds.size());
        h0 /= n, d0 /= n, hi /= n, di /= n, p /= n, q /= n;
        // The points left after paying for an average enemy buy further level steps. With target
        // 32, p 10 and q 5, t is 22: four whole steps, then 2/5 of one, on top of the step already
        // counted.
        float t = static_cast<float>(target) - p;
        health = h0 + hi;
        damage = d0 + di;
        // Kinds that gain nothing per level step get the one-level estimate only.
        if (q > 0) {
            while (t > q) {
                t -= q;
                if (t > 0) {
                    health += hi;
                    damage += di;
                }
            }
            if (t > 0) {
                health += hi * t / q;
                damage += di * t / q;
            }
        }
        const int typical = (data.MinEnemyAmount + data.MaxEnemyAmount) / 2;
        health *= static_cast<float>(typical);
        damage *= static_cast<float>(typical);
    } else {
        // Reached when an arena has both enemy forms or neither; it then adds nothing.
        platform::Log::Error("No enemiesArena or arenaEnemies, ???");
        return;
    }
    levelScore += health + 5 * damage;
}

}  // namespace game
