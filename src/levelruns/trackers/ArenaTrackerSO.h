/*
 * Declares the tracker and its arena records behind three narrow interfaces, so a caller can step
 * through stages, fill in tile data or update enemies without the rest. The tracker owns the
 * records through shared pointers, and the active arena is one of them. Its index, active pointer
 * and list must agree, so stage changes belong in the enabling methods, not in direct writes to
 * the public fields.
 */
#pragma once
// A data asset that keeps the arenas of a level in order and steps through them: moving to an arena hides the
// previous arena's tile and enemies and shows the next ones, with a callback before and after the change. A level
// handler drives it through ILevelHandler; arena records are filled through IEditArenaData and
// IEditArenaEnemyData.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "levelruns/assets/BrindlecoveLevelAssetAddressableSO.h"
#include "levelruns/levels/ArenaData.h"
#include "levelruns/levels/PresetPropGroups.h"
#include "levelruns/levels/TileType.h"
#include "platform/core/Event.h"
#include "platform/scene/Object.h"

namespace game {

// A declaration is enough for the pointers here; code that uses a handler's members must include
// its full definition.
class AssetHandlerClassBase;
class Enemy;

class ILevelHandler {
public:
    // Virtual so that deleting through the interface also destroys the implementing object.
    virtual ~ILevelHandler() = default;
    virtual void InitArenaList(int count) = 0;
    virtual void EnableNextStage() = 0;
    // Takes a zero-based list index, unlike Arena::StageNumber.
    virtual void EnableSpecifictStage(int stageNumber) = 0;
};

class IEditArenaData {
public:
    virtual ~IEditArenaData() = default;
    virtual void SetHandler(std::shared_ptr<AssetHandlerClassBase> assetHandler) = 0;
    virtual void SetInfo(const BrindlecoveLevelAssetAddressableSO& levelAsset) = 0;
    virtual void SetTileType(const ArenaData& data) = 0;
};

class IEditArenaEnemyData {
public:
    virtual ~IEditArenaEnemyData() = default;
    virtual void SubtractRemainingEnemies(bool isDebuglogs) = 0;
    // Call this for every enemy before the first SubtractRemainingEnemies, since it resets the
    // remaining count.
    virtual void UpdateEnemyList(platform::Ref<Enemy> enemy) = 0;
    virtual void DisableArenaEnemies() = 0;
    virtual void EnableArenaEnemies() = 0;
};

class ArenaTrackerSO : public ILevelHandler {
public:
    // Values are bits and can be combined: 3 turns on GENERATION and EVENTS. Here only EVENTS is
    // tested, for the stage change logs.
    enum class DebuggingOptions : std::uint32_t { NONE = 0, GENERATION = 1, EVENTS = 2 };

    class Arena : public IEditArenaEnemyData, public IEditArenaData {
    public:
        explicit Arena(int stageNumber);

        std::shared_ptr<AssetHandlerClassBase> handler;
        // One-based position in the level, equal to the list index plus one when built by
        // InitArenaList.
        int StageNumber = 0;
        std::string arenaName;
        game::TileType TypeOfTile = game::TileType::Combat;
        // Stays none until SetInfo runs, so a lookup for none finds arenas not yet filled in.
        PresetPropGroups propIndex = PresetPropGroups::none;
        platform::Ref<platform::Object> EnemiesParentHolder;
        std::vector<platform::Ref<Enemy>> ListOfEnemies;
        int NumberOfTotalEnemies = 0;
        int NumberOfRemainingEnemies = 0;

        const std::shared_ptr<AssetHandlerClassBase>& Handler() const { return handler; }
        const std::string& ArenaName() const { return arenaName; }
        PresetPropGroups PropIndex() const { return propIndex; }
        // Also true for an arena that never received an enemy, since its count is 0; <= covers a
        // count that fell below zero.
        bool IsAllEnemiesDead() const { return NumberOfRemainingEnemies <= 0; }

        void SubtractRemainingEnemies(bool isDebuglogs) override;
        void UpdateEnemyList(platform::Ref<Enemy> enemy) override;
        void DisableArenaEnemies() override;
        void EnableArenaEnemies() override;
        void SetHandler(std::shared_ptr<AssetHandlerClassBase> assetHandler) override;
        void SetInfo(const BrindlecoveLevelAssetAddressableSO& levelAsset) override;
        void SetTileType(const ArenaData& data) override;
        std::string ToString() const;
    };

    std::uint32_t debuggingOptions = 0;
    std::vector<std::shared_ptr<Arena>> arenas;
    // Shares ownership with the list, so a copy of this pointer keeps its arena alive after the
    // list is cleared.
    std::shared_ptr<Arena> currentActiveArena;
    int TotalNumberOfStages = 0;
    platform::Event<> OnBeforStageChange;
    platform::Event<> OnStageChange;
    // -1 means no stage has been entered; EnableNextStage then moves to index 0.
    int currentStageIndex = -1;

    const std::vector<std::shared_ptr<Arena>>& Arenas() const { return arenas; }
    const std::shared_ptr<Arena>& CurrentActiveArena() const { return currentActiveArena; }
    // Null when no arena is active. The raw pointer does not keep the arena alive, so don't store
    // it across InitArenaList.
    IEditArenaEnemyData* currentActiveArenaEdit() const { return currentActiveArena.get(); }
    int ArenaCount() const { return static_cast<int>(arenas.size()); }
    // Compares a one-based number with the count: of 3 arenas, only StageNumber 3 is last. Without
    // an active arena the answer is false.
    bool IsLastArena() const { return currentActiveArena && currentActiveArena->StageNumber == ArenaCount(); }

    void InitArenaList(int count) override;
    void CleanUp();
    void EnableNextStage() override;
    void EnableSpecifictStage(int stageNumber) override;
    std::shared_ptr<AssetHandlerClassBase> GetHandler(const platform::Object& refrenceGameObject) const;
    std::shared_ptr<AssetHandlerClassBase> GetHandler(PresetPropGroups refrenceType) const;

private:
    bool Events() const { return (debuggingOptions & static_cast<std::uint32_t>(DebuggingOptions::EVENTS)) != 0; }
    // Does no range check of its own; index must be from 0 to ArenaCount() - 1.
    void ChangeTo(int index);
    void HidePrevious();
};

}  // namespace game
