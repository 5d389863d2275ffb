/*
 * Builds the day's levels out of story levels and counts down to the next set.
 * TryGenerateDailyConfig loads the stored set and falls back to the short levels when it is too
 * small. GenerateDailyData draws a random story level as template for each daily level, scales its
 * points from the furthest reached level, fills arenas and rewards, stores everything and starts
 * the countdown. When the countdown finds the set due, it resets itself and generates again. The
 * list being built is shared with DailyLevelConfig, and missing tables or entries stop generation
 * with an exception.
 */
#include "levelruns/daily/DailyLevelGeneratorManager.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "levelruns/LevelManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/daily/DailyLevelConfig.h"
#include "levelruns/levels/LevelConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/json/Json.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

using DO = DailyLevelGeneratorManager::DebugOptions;

// Guards the draws in BiomeSetEnemyGroups: an empty list has no index to draw, so it throws with
// the list's name.
const std::vector<DailyGenerationVariablesConfig::EnemyGroup>& NonEmpty(
    const std::vector<DailyGenerationVariablesConfig::EnemyGroup>& groups, const char* name) {
    if (groups.empty()) throw std::runtime_error(std::string("DailyGenerationVariablesConfig: no ") + name);
    return groups;
}

// Keeps the order and the repeats of the group, one wave entry per listed enemy.
std::vector<game::ArenaEnemies> Wave(const DailyGenerationVariablesConfig::EnemyGroup& group) {
    std::vector<game::ArenaEnemies> wave;
    for (EnemyTypes kind : group.Enemies) wave.push_back(game::ArenaEnemies{kind, 0});
    return wave;
}

// Throws when the tables are absent, so callers use the result without a null check.
const LevelConfig& StoryTables() {
    auto tables = LevelConfig::Instance();
    if (!tables) throw std::runtime_error("DailyLevelGeneratorManager: no level tables");
    return *tables;
}

DailyLevelConfig& DailySet() {
    auto daily = DailyLevelConfig::Instance();
    if (!daily) throw std::runtime_error("DailyLevelGeneratorManager: no DailyLevelConfig");
    return *daily;
}

PersistentDailyLevels& DailyProgress() {
    return ProfileManager::PlayerPersistence->SavedDailyLevels();
}

}  // namespace

// The options are bit flags, and one shared bit is enough: Logs({EVENTS, GENERATION}) is true when
// either is switched on.
bool DailyLevelGeneratorManager::Logs(std::initializer_list<DebugOptions> any) const {
    for (DebugOptions option : any)
        if (debugOptions & static_cast<int>(option)) return true;
    return false;
}

const DailyGenerationVariablesConfig& DailyLevelGeneratorManager::Tuning() const {
    // The pointer cached by TryGenerateDailyConfig comes first; before that has run, the singleton
    // is asked directly.
    if (LevelGenerationVariablesConfig) return *LevelGenerationVariablesConfig;
    auto instance = DailyGenerationVariablesConfig::Instance();
    if (!instance) throw std::runtime_error("DailyLevelGeneratorManager: no DailyGenerationVariablesConfig");
    return *instance;
}

void DailyLevelGeneratorManager::TryGenerateDailyConfig() {
    LevelGenerationVariablesConfig = DailyGenerationVariablesConfig::Instance();
    DailyLevelConfig& daily = DailySet();
    daily.GetDailyLevelConfigData();
    // Taken after the load, because loading replaces the LevelConfigs pointer. From here on both
    // objects share one list.
    tempGeneratedDailyLevelConfig = daily.LevelConfigs;
    if (Logs({DO::EVENTS, DO::GENERATION})) platform::Log::Info("Checking Time Stamp");
    const bool generationLogs = Logs({DO::GENERATION});
    // A usable set has at least 10 levels and a first level that is not null, since its end time
    // is read below. Anything smaller is replaced by the short levels.
    if (tempGeneratedDailyLevelConfig && tempGeneratedDailyLevelConfig->size() > 9 &&
        tempGeneratedDailyLevelConfig->front()) {
        const platform::DateTime now = platform::DateTime::Now();
        const platform::DateTime saved = tempGeneratedDailyLevelConfig->front()->End_TimeStamp;
        if (generationLogs) {
            platform::Log::Info(platform::Format("Current Local Date :{0}", now.Date()));
            platform::Log::Info(platform::Format("Current Local Time Of Day :{0}", now.TimeOfDay()));
            platform::Log::Info(platform::Format("Saved Date :{0}", saved));
        }
        // Only the dates are compared. A set made on the 4th at 15:00 ends on the 5th at 00:00: it
        // is current until the 4th at 23:59, and no longer on the 5th.
        if (saved.Date() > now.Date()) {
            dailyResetDate = saved;
            if (generationLogs) platform::Log::Info("No Generation Needed TEMP");
        } else if (generationLogs) {
            platform::Log::Info("Should Create A New Daily TEMP");
        }
        return;
    }
    const LevelConfig& tables = StoryTables();
    // The list is copied, so clearing or refilling the daily list later does not empty the story
    // tables.
    daily.ReplaceWithNewGeneratedLevelConfig(std::make_shared<Levels>(tables.ShortLevelConfigs));
    std::vector<std::shared_ptr<DailyRewardGroup>> rewards;
    for (const DailyRewardGroup& group : tables.ShortGameModeRewards)
        rewards.push_back(std::make_shared<DailyRewardGroup>(group));
    DailyProgress().SetDailyRewards(std::move(rewards));
    DailyProgress().Reset();
}

// The lookup goes through ReturnLevelGroup, so a night biome gets the boss of its day biome. No
// level manager, no group and no boss tile all end in the same exception.
PresetPropGroups DailyLevelGeneratorManager::BossPropGroup(Level biome) const {
    auto builder = LevelManager::Instance();
    auto group = builder ? LevelGroupSO::ReturnLevelGroup(biome, builder->PropScriptableGroupList(), Logs({DO::PROPS}))
                         : nullptr;
    auto boss = group ? group->GetSpecial(SpecialPropTypes::BOSS) : nullptr;
    if (!boss)
        throw std::runtime_error("DailyLevelGeneratorManager: no boss stage for biome " +
                                 std::string(platform::json::EnumName(biome)));
    return boss->propGroupType;
}

// The result is capped one below the number of story levels. With 50 levels, a stored stage of 12
// gives 12, and 50 or more gives 49.
int DailyLevelGeneratorManager::MaxLevelReached() {
    const int stored = ProfileManager::m_CampaignStage();
    const int levels = static_cast<int>(StoryTables().LevelConfigs.size());
    return stored < levels ? stored : levels - 1;
}

// Nothing is stored until all levels are built, so an exception on the way leaves the stored set
// as it was.
std::shared_ptr<DailyLevelGeneratorManager::Levels> DailyLevelGeneratorManager::GenerateDailyData() {
    DailyProgress().Reset();
    platform::Log::Info("Regenerate Daily Level");
    if (!tempGeneratedDailyLevelConfig) tempGeneratedDailyLevelConfig = std::make_shared<Levels>();
    // This empties the list that DailyLevelConfig may be sharing, so its levels are gone from use
    // until the loop refills it.
    tempGeneratedDailyLevelConfig->clear();
    const bool generationLogs = Logs({DO::GENERATION});
    if (generationLogs) platform::Log::Info("<color=orange>Started Daily Generation.</color>");

    const LevelConfig& tables = StoryTables();
    const auto& tuning = Tuning().GenrationVariablesData;
    // Has to be set before the loop, because LevelReward uses the member as its key.
    maxLevelReached = MaxLevelReached();
    if (maxLevelReached <= 0) throw std::runtime_error("DailyLevelGeneratorManager: no story level reached");
    // The furthest reached level sets points and attack timing for the whole set. For 12 it is the
    // element at index 11.
    const auto& reference = tables.LevelConfigs.at(maxLevelReached - 1);
    auto referenceStage = reference ? reference->Stage(1) : nullptr;
    if (!referenceStage) throw std::runtime_error("DailyLevelGeneratorManager: the reference level has no stage 1");

    std::vector<std::shared_ptr<DailyRewardGroup>> rewards;
    // Computed once, so all levels of the set end at the same moment even if midnight passes
    // during generation.
    const platform::DateTime nextMidnight = GetDateZeroTime(platform::DateTime::Now()).AddDays(1);
    for (int i = 0; i < tuning.NumberOfLevels; ++i) {
        // For 12 this draws an index from 0 to 11, so only levels up to the reference serve as
        // templates. The same one may be drawn more than once.
        const int t = platform::Random::Shared().Range(0, maxLevelReached);
        const auto& template_ = tables.LevelConfigs.at(t);
        auto templateStage = template_ ? template_->Stage(1) : nullptr;
        if (!templateStage) throw std::runtime_error("DailyLevelGeneratorManager: a story level has no stage 1");
        // The arena loop copies the props of the first arena, so there must be one.
        if (templateStage->ArenaDatas.empty())
            throw std::runtime_error("DailyLevelGeneratorManager: a story level's stage 1 has no arena");
        const Level biome = templateStage->Biome();
        // Resolved before the level is built, so a biome without a boss tile fails early.
        const PresetPropGroups bossProps = BossPropGroup(biome);

        if (Logs({DO::GENERATION, DO::LEVELS}))
            platform::Log::Info("<color=orange>Assigning Basic Level Data [LevelConfigData].</color>");
        auto level = std::make_shared<LevelConfigData>();
        level->LevelNumber = i + 1;
        level->End_TimeStamp = nextMidnight;
        dailyResetDate = nextMidnight;

        auto stage = std::make_shared<StageData>();
        // The template gives the look and the random enemies: scene, biome and enemy settings.
        // Points and timing come from the reference stage instead.
        stage->SceneName = templateStage->SceneName;
        stage->RandomEnemyAmount = templateStage->RandomEnemyAmount;
        stage->RandomEnemies = templateStage->RandomEnemies;

        auto group = std::make_shared<DailyRewardGroup>();
        group->LevelReceivedAt = i + 1;
        // Only the final level is flagged as last and gets the boss reward; with 10 levels that is
        // i = 9.
        group->Rewards = LevelReward(i, i == tuning.NumberOfLevels - 1);
        rewards.push_back(group);

        if (Logs({DO::GENERATION, DO::ARENA}))
            platform::Log::Info("<color=orange>Assigning Level Point Values.</color>");
        // The index starts at 0, so the first daily level keeps the reference points unscaled.
        CalculatePointValues(*stage, *referenceStage, i, Logs({DO::ARENA}));
        stage->NewFlowMode = true;
        stage->MeleeTimeBetweenAttacks = referenceStage->MeleeTimeBetweenAttacks;
        stage->RangedimeBetweenAttacks = referenceStage->RangedimeBetweenAttacks;
        stage->GroupRandomDeviationMax = referenceStage->GroupRandomDeviationMax;
        stage->GroupRandomDeviationMin = referenceStage->GroupRandomDeviationMin;
        stage->TimeBetweenPrepAndAttackMelee = referenceStage->TimeBetweenPrepAndAttackMelee;
        stage->TimeBetweenPrepAndAttackRanged = referenceStage->TimeBetweenPrepAndAttackRanged;
        stage->LevelBiome = templateStage->LevelBiome;

        if (Logs({DO::GENERATION, DO::ARENA, DO::LEVELS}))
            platform::Log::Info("<color=orange>Generating Arena Data.</color>");
        for (int a = 1; a <= tuning.NumberOfArenas; ++a) {
            ArenaData arena;
            arena.presetProp = templateStage->ArenaDatas.front().presetProp;
            // With 4 arenas, 1 to 3 are ordinary and 4 is the boss arena. With a single arena,
            // that one is the boss arena.
            if (a < tuning.NumberOfArenas) {
                AllBiomEnemies(arena, biome);
            } else {
                // Replaces the props copied from the template, leaving the boss tile's kind as the
                // sole choice.
                arena.presetProp = {bossProps};
                arena.BossTile = true;
                // The arena number is passed counting from 0, because the callee adds 1 before
                // comparing it with the arena count.
                BiomeSetEnemyGroups(arena, a - 1, i, biome);
            }
            stage->ArenaDatas.push_back(std::move(arena));
            if (Logs({DO::GENERATION, DO::ARENA}))
                platform::Log::Info(platform::Format("<color=orange>Generated Arena Data Number {0}.</color>", a));
        }
        if (Logs({DO::GENERATION, DO::LEVELS}))
            platform::Log::Info(
                platform::Format("<color=orange>Copied Arena Data List To Level [{0}].</color>", i + 1));
        // Each daily level has a single stage, under key 1.
        level->LevelStagesData.insert_or_assign(1, stage);
        tempGeneratedDailyLevelConfig->push_back(level);
    }

    if (generationLogs) platform::Log::Info("<color=orange>Checking Asset Download Status.</color>");
    // Must follow the loop: the text is written from the list as it stands at this call.
    DailySet().ReplaceWithNewGeneratedLevelConfig(tempGeneratedDailyLevelConfig);
    DailyProgress().SetDailyRewards(std::move(rewards));
    DailyProgress().Reset();
    if (generationLogs)
        platform::Log::Info(platform::Format("<color=green>✔ Daily Generation Completed On Date [{0}]</color>",
                                             platform::DateTime::Now()));
    // Does nothing if a countdown is already running; ResetDailyGeneration clears the flag
    // beforehand so that a new one starts.
    StartGetTimeLeftTicking();
    return tempGeneratedDailyLevelConfig;
}

// Growth is linear in the level index, not compounded. At 10 percent and index 3 the factor is
// 1.3, so a base of 25 becomes 32.5 and is rounded up to 33. The per-step increases are copied
// without scaling.
void DailyLevelGeneratorManager::CalculatePointValues(StageData& newStageData, const StageData& originpoints,
                                                      int levelCount, bool debugLogs) const {
    const float percent = Tuning().GenrationVariablesData.PointValueMultiplier;
    const float m = percent / 100.0f * static_cast<float>(levelCount) + 1.0f;
    auto grow = [m](int value) { return static_cast<int>(std::ceil(m * static_cast<float>(value))); };
    newStageData.BasePointValue = grow(originpoints.BasePointValue);
    newStageData.MinIndividualPointBase = grow(originpoints.MinIndividualPointBase);
    newStageData.MaxIndividualPointBase = grow(originpoints.MaxIndividualPointBase);
    newStageData.PointValueIncrease = originpoints.PointValueIncrease;
    newStageData.MinIndividualPointIncrease = originpoints.MinIndividualPointIncrease;
    newStageData.MaxIndividualPointIncrease = originpoints.MaxIndividualPointIncrease;
    if (debugLogs)
        platform::Log::Info(platform::Format("Calculation Result = {0} , {1}, {2}", newStageData.BasePointValue,
                                             percent / 100.0f + 1.0f, percent));
}

// Both counts start at 0. With 4 arenas and 10 levels, arena 3 of level 9 draws from BossEnemies,
// and arena 3 of any earlier level draws from EliteEnemies. Other arenas get all fixed groups of
// the biome.
void DailyLevelGeneratorManager::BiomeSetEnemyGroups(ArenaData& arena, int arenaCount, int levelCount,
                                                     Level ThisBiome) const {
    const auto& tuning = Tuning();
    const auto& entry = tuning.GetLevelData(ThisBiome);
    const bool lastArena = arenaCount + 1 == tuning.GenrationVariablesData.NumberOfArenas;
    const bool lastLevel = levelCount + 1 == tuning.GenrationVariablesData.NumberOfLevels;
    if (lastArena) {
        const auto& candidates =
            lastLevel ? NonEmpty(entry.BossEnemies, "BossEnemies") : NonEmpty(entry.EliteEnemies, "EliteEnemies");
        const auto& drawn = candidates[platform::Random::Shared().Range(0, static_cast<int>(candidates.size()))];
        // The drawn group becomes the arena's one and only wave.
        arena.EnemiesArena = std::vector<std::vector<game::ArenaEnemies>>{Wave(drawn)};
        platform::Log::Info(lastLevel ? "<color=green>✔ Generated Boss Enemies for Stage</color>"
                                      : "<color=green>✔ Generated Elite Enemies for Stage</color>");
        return;
    }
    // Creates the list even when the entry has no groups, so the arena holds an empty list rather
    // than an absent one.
    arena.EnemiesArena.emplace();
    for (const auto& group : entry.BiomeSetEnemyGroups) arena.EnemiesArena->push_back(Wave(group));
    if (Logs({DO::ENEMY})) platform::Log::Info("<color=green>✔ Generated Enemies for Stage</color>");
}

// The entry is keyed by the player's progress number cast to Level, and the biome argument is
// ignored. The tuning therefore needs an entry for each number MaxLevelReached can give, or
// GetLevelData throws.
void DailyLevelGeneratorManager::AllBiomEnemies(ArenaData& arena, Level) const {
    const auto& entry = Tuning().GetLevelData(static_cast<Level>(MaxLevelReached()));
    arena.MinEnemyAmount = entry.MinEnemyAmount;
    arena.MaxEnemyAmount = entry.MaxEnemyAmount;
    arena.MaxDuplicateEnemyTypes = entry.MaxDuplicateAmount;
    arena.ArenaEnemies = entry.AllBiomEnemies.Enemies;
}

// Unlike AllBiomEnemies, this looks up the entry by biome. An index outside the grouping options
// throws.
void DailyLevelGeneratorManager::BiomGroupingOption(ArenaData& arena, int index, Level ThisBiome) const {
    const auto& entry = Tuning().GetLevelData(ThisBiome);
    arena.MinEnemyAmount = entry.MinEnemyAmount;
    arena.MaxEnemyAmount = entry.MaxEnemyAmount;
    arena.MaxDuplicateEnemyTypes = entry.MaxDuplicateAmount;
    arena.ArenaEnemies = entry.BiomeGroupingOption.at(index).Enemies;
}

RewardWrapper DailyLevelGeneratorManager::LevelReward(int levelIndex, bool last) const {
    const auto& tuning = Tuning();
    // Rewards follow progress too: the number stored by GenerateDailyData is read as the key.
    const Level key = static_cast<Level>(maxLevelReached);
    if (last) {
        // Copied from the table, so adding the fuse material does not change the tuning for later
        // draws.
        RewardWrapper reward = tuning.GetLevelRewardsBoss(key).Rewards;
        reward.itemRewards.push_back(tuning.GenerateFuseMatReward());
        return reward;
    }
    const DailyRewardGroup& group = tuning.GetLevelRewardsNormal(key);
    // Only gold and items are taken over from the drawn group; other parts of the reward keep
    // their defaults.
    RewardWrapper reward;
    reward.GoldAmount = group.Rewards.GoldAmount;
    reward.itemRewards = group.Rewards.itemRewards;
    // Until the equip tutorial is done, levels 1 to 4 add fixed items to the drawn ones: index 0
    // adds the mace and the upgrade item, index 3 the gloves. The last level returned above, so it
    // adds none of these.
    if (!ProfileManager::EquipAndUpgradeTutorialCompleted()) {
        switch (levelIndex + 1) {
            case 1:
                reward.itemRewards.push_back({WeaponID::Mace, 0, 1});
                reward.itemRewards.push_back({WeaponID::WeaponUpgrade, 2, 1});
                break;
            case 2: reward.itemRewards.push_back({WeaponID::Tier1UpperBody, 0, 1}); break;
            case 3: reward.itemRewards.push_back({WeaponID::Tier1LowerBody, 0, 1}); break;
            case 4: reward.itemRewards.push_back({WeaponID::Tier1Gloves, 0, 1}); break;
            default: break;
        }
    }
    return reward;
}

void DailyLevelGeneratorManager::StartGetTimeLeftTicking() {
    if (isTicking) return;
    // Set before the routine starts, because Tick tests the flag on entry. The new run number
    // tells this countdown apart from earlier ones.
    isTicking = true;
    StartRoutine(Tick(++tickRun_));
}

platform::Routine DailyLevelGeneratorManager::Tick(int run) {
    while (isTicking && run == tickRun_) {
        GetTimeLeft();
        // GetTimeLeft may have reset the generation and started a new countdown. If run 1 finds
        // the set due, the reset raises tickRun_ to 2 and the restart to 3; isTicking is true
        // again, so only the run number ends the old routine.
        if (!isTicking || run != tickRun_) co_return;
        co_await platform::Seconds(kTickSeconds);
    }
}

void DailyLevelGeneratorManager::GetTimeLeft() {
    const platform::DateTime now = platform::DateTime::Now();
    // When the set is due, the new one is generated and this pass shows no time; the new countdown
    // takes over.
    if (IsDue(now)) {
        ResetDailyGeneration();
        return;
    }
    // The timer is only pushed while the menu scene is active and its manager exists; the
    // countdown itself goes on in other scenes.
    if (platform::SceneManager::ActiveName() == "UIBuildScene")
        if (auto ui = UIManager::Instance()) ui->UpdateDailyTimer(dailyResetDate - now);
}

void DailyLevelGeneratorManager::ResetDailyGeneration() {
    ++tickRun_;  // ends the running countdown
    // Cleared before generating, otherwise StartGetTimeLeftTicking would return at once and no
    // countdown would follow.
    isTicking = false;
    platform::Log::Info("Restting Daily Generation");
    GenerateDailyData();
}

// Writes the generator's own list, not the stored text, and overwrites an earlier export. Without
// a list, an empty one is written.
void DailyLevelGeneratorManager::ConvertToJson() const {
    const auto folder = std::filesystem::path(platform::services::PersistentDataPath()) / "ConfigFiles";
    std::filesystem::create_directories(folder);
    const std::string path = folder.string() + "/DailyLevelConfig.json";
    std::ofstream(path) << platform::json::Write(
        platform::json::ToValue(tempGeneratedDailyLevelConfig ? *tempGeneratedDailyLevelConfig : Levels{},
                                platform::json::Form::Tuning),
        true);
    platform::Log::Info("Converted path = <color=red>" + path + "</color>");
}

// Drops the time of day. For 31 March 18:40 it gives 31 March 00:00, and the day added by
// GenerateDailyData makes that 1 April 00:00.
platform::DateTime DailyLevelGeneratorManager::GetDateZeroTime(platform::DateTime date) {
    return platform::DateTime(date.Year(), date.Month(), date.Day());
}

}  // namespace game
