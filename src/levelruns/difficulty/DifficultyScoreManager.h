#pragma once
// Grades how hard a level is for the current hero and gear: the hero's combined stats make a player gear score, a
// level's combat arenas and their enemies make a level score, and the two compare into one of six grades. One
// component, kept across scene loads, holding only its divisors, its grade thresholds and the last calculation.

#include <memory>
#include <string>
#include <vector>

#include "levelruns/difficulty/DifficultyTypes.h"
#include "levelruns/levels/ArenaData.h"
#include "levelruns/levels/LevelConfigData.h"
#include "platform/scene/Component.h"

namespace game {

class DifficultyScoreManager : public platform::Component {
public:
    using DifficultyTypes = game::DifficultyTypes;

    struct DifficultyPercentageGradings {
        DifficultyTypes diffuclty = DifficultyTypes::VeryEasy;  // carried; the grade is the entry's position
        int percentageToBeAbove = 0;
    };

    // Wired by content.
    std::vector<DifficultyPercentageGradings> difficultyGradings;
    float divideFinalLevelScoreBy = 200;
    float divideFinalDailyLevelScoreBy = 50;
    float divideFinalPlayerScoreBy = 4;

    std::shared_ptr<LevelConfigData> CurrentLevel;
    int activeLevel = 1;
    int currentStageInLevel = 1;
    float levelScore = 0;
    float playerScore = 0;

    static platform::Ref<DifficultyScoreManager> Instance() { return _instance; }

    void OnCreate() override;
    void OnDestroy() override;

    int CalculatePlayerScore();
    /// Throws std::runtime_error for a level or stage the tables lack.
    int CalculateLevelScore(int level);
    int CalculateDailyLevelScore(int level);
    /// Throws std::runtime_error with fewer than five gradings.
    DifficultyTypes CalculateDifficulty(int playerscore, int levelscore) const;
    DifficultyTypes CalculateDifficulty(int SelectedLevelNumber);
    static std::string DifficultyText(DifficultyTypes difficultyLevel);
    void ArenaScore(const ArenaData& data, int ArenaNumber, const StageData* stageData);

private:
    int ScoreStages(float divisor);

    static inline platform::Ref<DifficultyScoreManager> _instance;
};

}  // namespace game
