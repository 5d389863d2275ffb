#pragma once
// A small stored snapshot of health, one perk, arena and level (key "SessionEndSave"). It is read at start-up
// like every key; CreateSave writes only when the text changes.

#include <string>

#include "combat/perks/Perks.h"
#include "playerdata/PersistentObject.h"

namespace game {

struct SessionSaveDto {
    int health = 0;
    Perks perks = Perks::DamageIncrease;
    int arena = 0;
    int level = 0;

    SessionSaveDto() = default;
    SessionSaveDto(int health, Perks perks, int arena, int level)
        : health(health), perks(perks), arena(arena), level(level) {}

    JSON_FIELDS(SessionSaveDto, health, perks, arena, level);
};

class PersistentSessionSave : public PersistentRecord<SessionSaveDto> {
public:
    explicit PersistentSessionSave(std::string key) : PersistentRecord(std::move(key), SessionSaveDto(0, {}, 0, 0)) {}

    void CreateSave(int health, Perks perks, int arena, int level) {
        SetValue(SessionSaveDto(health, perks, arena, level));
    }
    const SessionSaveDto& GetSavedSession() const { return value_; }
};

}  // namespace game
