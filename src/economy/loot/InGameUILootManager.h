#pragma once
// The run screen's loot counters: gold and seven materials count up to the run's running loot, each on a panel
// that its animator's bool "Open" shows, and every new item is presented once in the item slot. A gold change
// opens the panels and closes all of them once its count is done; items show in turn, three seconds each.

#include <array>

#include "heroes/items/WeaponID.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class Animator;
}

namespace game {

class EquipmentIcon;
class NumberCounter;

class InGameUILootManager : public platform::Component {
public:
    struct Counter {
        platform::Ref<NumberCounter> text;
        platform::Ref<platform::Animator> animator;
    };
    /// The material rows in the order they are brought up to date.
    static constexpr std::array<WeaponID, 7> kMaterials = {
        WeaponID::ArmorUpgrade,          WeaponID::CharacterUpgradeMaterial, WeaponID::WeaponUpgrade,
        WeaponID::LegsUpgradeMaterial,   WeaponID::GlovesUpgradeMaterial,    WeaponID::SecondaryWeaponUpgradeMaterial,
        WeaponID::JewelryUpgradeMaterial};

    // Wired by content.
    Counter Gold;
    std::array<Counter, 7> Materials;  // by kMaterials
    platform::Ref<EquipmentIcon> ItemSlot;
    platform::Ref<platform::Animator> ItemAnimator;

    void OnStart() override;
    /// Brings the counters up to date with the run's running loot.
    void UpdateLoot();

private:
    platform::Routine CloseWhenCounted();
    platform::Routine PresentItems();
};

}  // namespace game
