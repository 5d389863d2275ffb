#pragma once
// The item service: finds item definitions by id, sums the stats of what the equipped hero wears (the equipment
// share of the run's damage, health and other combat stats), names the worn weapon whose attack modifiers the
// run uses, and holds the item and talent upgrade prices. Stats always come from the definition, read at the
// owned copy's tier; damage and health also grow with the copy's level and with the bonus of a capped item.

#include <memory>
#include <string_view>

#include "foundation/Singleton.h"
#include "heroes/items/Item.h"
#include "heroes/items/UpgradeCost.h"
#include "platform/core/OrderedMap.h"

namespace game {

class ItemConfig : public Singleton::Only<ItemConfig> {
public:
    platform::OrderedMap<int, UpgradeCost> UpgadeCosts;        // item prices by the level being left
    platform::OrderedMap<int, UpgradeCost> UpgadeTalentCosts;  // talent prices by the hero's total talent level
    bool ItemConfigLoaded = false;

    void OnStart() override;

    /// The first definition with that id in ProfileManager::ConfigContainer; none when absent.
    static std::shared_ptr<Item> GetConfigItem(Item::WeaponID id);
    /// The definition of the worn primary weapon: in the hero try-out level the try-out hero's display weapon,
    /// otherwise the first worn item in the slot; none when there is none.
    static std::shared_ptr<Item> GetWeapon();

    // Prices of raising an item from `level`; a missing level throws.
    int GetGoldCost(int level) const;
    int GetScrollCost(int level) const;

    /// Each worn item adds its tier's damage and its level times the tier's increase; an item at its tier's cap
    /// then multiplies the running total by (1 + the cap bonus), so the owned list's order matters. In the try-out
    /// level: the try-out hero's display weapon at tier 1, level 1, whatever is worn.
    static float GetEquipmentDamage();
    /// As damage, with health and the armour increase, and without the try-out branch.
    static float GetEquipmentHealth();
    // Plain sums of one stat at each worn item's tier.
    static float GetEquipmentArrowDamage();
    static float GetEquipmentDamageReduction();
    static float GetEquipmentProjectileReduction();
    static float GetEquipmentDodgeChance();
    static float GetEquipmentCritChance();
    static float GetEquipmentCritDamage();
    static float GetEquipmentFireDamage();
    static float GetEquipmentLightningDamage();
    static float GetEquipmentExplosionDamage();

private:
    void ReadTables();
    static float SumStat(Item::StatTable Item::*table, std::string_view stat);
    static float SumGrowingStat(Item::StatTable Item::*table, std::string_view stat,
                                float (*increasePerTier)(int tier));
};

}  // namespace game
