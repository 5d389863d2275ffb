#include "levelruns/LevelManager.h"

#include "levelruns/levels/LevelConfig.h"

namespace game {

// TODO(#7): every body below but CurrentLevel is a placeholder until the builder is built.
std::shared_ptr<LevelConfigData> LevelManager::CurrentLevel() const {
    auto table = LevelConfig::Instance();
    return table ? table->GetLevelData(ActiveLevel) : nullptr;
}
bool LevelManager::InfiniteMode() const {
    auto level = CurrentLevel();
    return level && level->InfiniteMode;
}
int LevelManager::CurrentStageInLevel() const {
    return 1;
}
std::shared_ptr<StageData> LevelManager::CurrentStage() const {
    auto level = CurrentLevel();
    return level ? level->Stage(CurrentStageInLevel()) : nullptr;
}
std::shared_ptr<ArenaTracker> LevelManager::ActiveTile() const {
    return nullptr;
}
std::vector<EnemyObject>* LevelManager::CurrentEnemyList() {
    return nullptr;
}
void LevelManager::OnCreate() {
    Only::OnCreate();
}
void LevelManager::OnEnable() {}
void LevelManager::OnDisable() {}
void LevelManager::OnStart() {}
platform::Routine LevelManager::LoadSceneAsync(std::string) {
    co_return;
}
void LevelManager::GenerateLevel() {}
void LevelManager::CreateOrcPool() {}
void LevelManager::Getorc() {}
platform::Ref<AssetAddressableBase> LevelManager::GetAssetFromLevelGroupsSO(PresetPropGroups, const StageData&) {
    return {};
}
void LevelManager::HandleArenaData(const ArenaData&, platform::Ref<TileReferences>, int) {}
void LevelManager::HandlePresetData(const ArenaData&, platform::Ref<TileReferences>, int, const StageData*) {}
EnemyObject LevelManager::SpawnArenaEnemy(platform::Ref<EnemyAddressableSO>, platform::Ref<platform::Object>,
                                          platform::Ref<platform::Object>, int, platform::Ref<platform::Object>) {
    return {};
}
void LevelManager::ApplyEnemyToTracker(int, const EnemyObject&, const ArenaData&) {}
void LevelManager::SpawnChest(platform::Ref<platform::Object>, int) {}
platform::Ref<EnemyAddressableSO> LevelManager::GetEnemyObject(EnemyTypes) const {
    return {};
}
const platform::Template* LevelManager::GetChestObject(ChestTypes) const {
    return nullptr;
}
const platform::Template* LevelManager::GetFairyObject(FairyType) const {
    return nullptr;
}
platform::Ref<platform::Object> LevelManager::FindWithTag(platform::Ref<platform::Object>, std::string_view) {
    return {};
}
platform::Ref<platform::Object> LevelManager::FindChildWithTag(platform::Ref<platform::Object>, std::string_view) {
    return {};
}
std::vector<platform::Ref<platform::Object>> LevelManager::GetAllChildren(platform::Ref<platform::Object>) {
    return {};
}
std::vector<int> LevelManager::GenerateRandom(int, int, int) {
    return {};
}
void LevelManager::GetLowerUpperBound(int, int, const std::vector<EnemyTypes>&, int&, int&) {}
std::vector<int> LevelManager::GetRandomNumberArray(int, int, int, int) {
    return {};
}
int LevelManager::RoundOff(int i, int) {
    return i;
}
int LevelManager::PointLevel(EnemyTypes, int) {
    return 1;
}
void LevelManager::SpawnRandomEnemy(platform::Ref<platform::Object>) {}
std::vector<int> LevelManager::getNumbers(int, int, const std::vector<EnemyTypes>&) {
    return {};
}
void LevelManager::ActivateEnemiesFallBack(int) {}
void LevelManager::UpdateArenaProgression() {}
int LevelManager::GetArenasCompleted() const {
    return CountTilesCompleted;
}
int LevelManager::GetArenasCompletedVisual() const {
    return CountTilesCompleted;
}
int LevelManager::GetArenasCompletedVisualEnd() const {
    return CountTilesCompleted;
}
int LevelManager::GetMaxArenasInfinite() const {
    return 0;
}
void LevelManager::CompleteLevelStage() {}
void LevelManager::GetTutorialGates() {}
void LevelManager::CleanUp() {}
platform::Random& LevelManager::random() {
    static platform::Random shared;
    return shared;
}
platform::Task<void> LevelManager::GenerateLevel_Task() {
    co_return;
}
platform::Task<void> LevelManager::WaitForGenrationCompleteTask() {
    co_return;
}
platform::Task<void> LevelManager::GenerateNewLevelFlowAsync() {
    co_return;
}
platform::Routine LevelManager::WaitForDisableScreen() {
    co_return;
}
platform::Routine LevelManager::WaitForPlayerData() {
    co_return;
}
void LevelManager::SetLoadingBar(float value) {
    loadingBar_ = value;
}

}  // namespace game
