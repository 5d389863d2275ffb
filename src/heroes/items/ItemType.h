#pragma once
// The kind of an item (`Item::Type`).

#include "platform/json/Enum.h"

namespace game {

enum class ItemType {
    Equipment = 0,
    UpgradeMaterial = 1,
    TalentToken = 2,
    Keys = 3,
    FuseMaterial = 4,
    Consumable = 5,
    CharacterToken = 6,
};
JSON_ENUM(ItemType, Equipment, UpgradeMaterial, TalentToken, Keys, FuseMaterial, Consumable, CharacterToken);

}  // namespace game
