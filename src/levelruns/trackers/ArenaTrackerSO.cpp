/*
 * Builds the arena records and moves the level from one to the next. InitArenaList must run first;
 * handlers, info and enemies are then filled in per arena. Both enabling methods check their index
 * and go through ChangeTo, which hides the old arena, updates the index and active arena together,
 * and shows the new one. The two lookups find a handler by object name or prop group.
 */
#include "levelruns/trackers/ArenaTrackerSO.h"

#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "levelruns/stage/AssetHandlerClassBase.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/json/Enum.h"

namespace game {

ArenaTrackerSO::Arena::Arena(int stageNumber) : StageNumber(stageNumber) {
    EnemiesParentHolder = platform::Object::Create(platform::Format("Arena {0}: Enemeies Parent Holder", stageNumber));
    // The holder starts inactive; ChangeTo switches it on when its arena becomes current.
    EnemiesParentHolder->SetActive(false);
}

void ArenaTrackerSO::Arena::UpdateEnemyList(platform::Ref<Enemy> enemy) {
    ListOfEnemies.push_back(enemy);
    NumberOfTotalEnemies += 1;
    // Adding resets the remaining count to the total, so add enemies before subtracting any. After
    // three adds and one subtraction 2 remain; another add makes it 4 of 4.
    NumberOfRemainingEnemies = NumberOfTotalEnemies;
}

void ArenaTrackerSO::Arena::SubtractRemainingEnemies(bool isDebuglogs) {
    NumberOfRemainingEnemies -= 1;
    if (isDebuglogs)
        HSDebug::Log(platform::Format("Arena Number = {0}, Number of Enemies Remain {1}, [{2}]", StageNumber,
                                      NumberOfRemainingEnemies, NumberOfTotalEnemies));
}

void ArenaTrackerSO::Arena::DisableArenaEnemies() {
    if (EnemiesParentHolder) EnemiesParentHolder->SetActive(false);
}

void ArenaTrackerSO::Arena::EnableArenaEnemies() {
    if (EnemiesParentHolder) EnemiesParentHolder->SetActive(true);
}

void ArenaTrackerSO::Arena::SetHandler(std::shared_ptr<AssetHandlerClassBase> assetHandler) {
    // A null handler is refused and the earlier one stays.
    if (!assetHandler) {
        HSDebug::LogError("Value is Null");
        return;
    }
    handler = std::move(assetHandler);
}

void ArenaTrackerSO::Arena::SetInfo(const BrindlecoveLevelAssetAddressableSO& levelAsset) {
    propIndex = levelAsset.PropGroupType();
    arenaName = std::string(platform::json::EnumName(propIndex));
}

void ArenaTrackerSO::Arena::SetTileType(const ArenaData& data) {
    // The BossTile flag overrides whatever tileType says.
    TypeOfTile = data.BossTile ? game::TileType::Boss : data.tileType;
}

std::string ArenaTrackerSO::Arena::ToString() const {
    return "Current Arena:: " +
           platform::Format("{0} Arena PropIndex = {1}", "  ", platform::json::EnumName(propIndex)) + "\n" +
           platform::Format("{0} Arena StageNumber = {1}", "  ", StageNumber) + "\n" +
           platform::Format("{0} Arena TypeOfTile = {1}", "  ", platform::json::EnumName(TypeOfTile));
}

void ArenaTrackerSO::InitArenaList(int count) {
    TotalNumberOfStages = 0;
    currentStageIndex = -1;
    currentActiveArena = nullptr;
    arenas.clear();
    // Stage numbers start at 1 while indexes start at 0: a count of 3 puts stages 1 to 3 at
    // indexes 0 to 2.
    for (int i = 1; i <= count; ++i) arenas.push_back(std::make_shared<Arena>(i));
    TotalNumberOfStages = count;
}

// The arenas list is kept, so ArenaCount still gives the old size until the next InitArenaList.
void ArenaTrackerSO::CleanUp() {
    TotalNumberOfStages = 0;
    currentStageIndex = -1;
    currentActiveArena = nullptr;
}

void ArenaTrackerSO::HidePrevious() {
    // The first change after InitArenaList also ends here, as no arena is active yet; the warning
    // is then expected and the change goes on.
    if (!currentActiveArena) {
        HSDebug::LogWarning("currentActiveArenaEdit or currentActiveArena is null");
        ScreenConsole::LogWarning("currentActiveArenaEdit or currentActiveArena is null");
        return;
    }
    if (currentStageIndex >= 0) {
        currentActiveArena->DisableArenaEnemies();
        if (currentActiveArena->handler) currentActiveArena->handler->DisableGeo(false);
    }
}

void ArenaTrackerSO::ChangeTo(int index) {
    // Raised before anything moves, so listeners still see the old arena as current; OnStageChange
    // listeners see the new one. The index must be valid, which both callers check.
    OnBeforStageChange.Raise();
    if (Events()) platform::Log::Info("<color=orange>ON BEFORE CHANGE STAGE EVENT CALLED</color>");
    HidePrevious();
    currentStageIndex = index;
    currentActiveArena = arenas[index];
    currentActiveArena->EnableArenaEnemies();
    if (currentActiveArena->handler) currentActiveArena->handler->EnableGeo(false);
    platform::Log::Info(currentActiveArena->ToString());
    OnStageChange.Raise();
    if (Events()) platform::Log::Info("<color=orange>ON STAGE CHANGE EVENT CALLED</color>");
}

void ArenaTrackerSO::EnableNextStage() {
    // With 3 arenas, index 2 stops here. From -1 the next index is 0, unless the list is empty,
    // where -1 >= -1 stops too.
    if (currentStageIndex >= ArenaCount() - 1) {
        platform::Log::Info(
            platform::Format("Index {0} ArenaCount {1} <> NO MORE STAGES", currentStageIndex, ArenaCount()));
        return;
    }
    ChangeTo(currentStageIndex + 1);
}

void ArenaTrackerSO::EnableSpecifictStage(int stageNumber) {
    // Despite its name, stageNumber is a list index: 0 enables the arena whose StageNumber is 1.
    // Passing the current index hides and shows that arena again, with both events.
    if (stageNumber < 0 || stageNumber >= ArenaCount()) {
        platform::Log::Info(
            platform::Format("Index {0} ArenaCount {1} <> NO MORE STAGES", currentStageIndex, ArenaCount()));
        return;
    }
    ChangeTo(stageNumber);
}

std::shared_ptr<AssetHandlerClassBase> ArenaTrackerSO::GetHandler(const platform::Object& refrenceGameObject) const {
    for (const auto& arena : arenas)
        if (arena && arena->handler && arena->handler->geoGameObject &&
            arena->handler->geoGameObject->Name() == refrenceGameObject.Name())
            return arena->handler;
    return nullptr;
}

std::shared_ptr<AssetHandlerClassBase> ArenaTrackerSO::GetHandler(PresetPropGroups refrenceType) const {
    for (const auto& arena : arenas)
        if (arena && arena->propIndex == refrenceType) return arena->handler;
    return nullptr;
}

}  // namespace game
