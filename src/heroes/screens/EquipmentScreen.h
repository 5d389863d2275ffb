#pragma once
// The equipment screen: the equipped hero's nine slots, its health, damage and gear score, and the four lists of
// owned items (equipment, upgrade materials, fuse materials, potions). The same screen turns into the forge, where
// three items of one id and tier (or fuse materials of that tier) are fused into one copy of the next tier.
//
// Every cell is an item icon; the screen keeps its cells between openings and redraws them on each item change.
// It changes nothing itself: equipping, deleting and raising tiers go through the profile's operations.
//
// The copy a fusion keeps is the highest-level item that is not a fuse material, the earliest on ties; a forge of
// materials alone fuses nothing. A fusion empties the forge and hides its button, so it cannot be repeated.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "heroes/items/Item.h"
#include "heroes/items/PlayerItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace platform {
class RectTransform;
}

namespace game {

class EquipmentIcon;
class FatigueStatsUI;
class FusionStatsUpgrade;

class EquipmentScreen : public platform::Component {
public:
    using ItemRef = std::shared_ptr<PlayerItem>;
    using Icon = platform::Ref<EquipmentIcon>;
    using Obj = platform::Ref<platform::Object>;

    // Wired by content.
    const platform::Template* ItemVisualPrefab = nullptr;
    Obj EquipmentContentParent, UpgradeMatContentParent, FuseMatContentParent, ConsumableContentParent;
    Obj UpgradeMatNoneHeader, FuseMatNoneHeader, ConsumableNoneHeader;
    Obj UpgradeMatTitleHeader, FuseMatTitleHeader, ConsumableTitleHeader;
    Obj HelmetSlot, UpperBodySlot, LowerBodySlot, GloveSlot, RingSlot, ShoeSlot, PrimaryWeaponSlot, SecondaryWeaponSlot,
        ConsumableSlot;
    platform::Ref<platform::Text> DamageText, HealthText, TabName, GearScoreText;
    /// The forge's line of help; it says how many are missing when the first pick has too few to fuse with.
    platform::Ref<platform::Text> ForgeHint;
    platform::Ref<platform::Image> TabPlate;
    platform::Ref<FatigueStatsUI> currentActivefatigueStatsUI;
    Obj Group_Left, ForgeBackground, HealthPanel, DamagePanel, CancelWeaponForgeButton, WeaponForgePlate,
        ForgeUpgradedWeaponButton, OpenForgeFromInventoryButton, CombineGroup, HeroButton;
    std::vector<Icon> forgeWeaponSlots;    // the three forge slots
    std::vector<Icon> FuseAnimationSlots;  // three inputs and the result
    Obj FuseAnimationBackground;
    platform::Ref<platform::Image> ColoredPlate, ColoredExplosion, ColoredDazzle;
    platform::Ref<game::FusionStatsUpgrade> FusionStatsUpgrade;
    platform::Ref<platform::ScrollRect> ContenHolder;
    /// The bottom bar, hidden while the forge is open.
    Obj BottomBar;

    std::map<ItemSubType, WeaponID> EquipedSlotHolders;
    std::map<ItemSubType, Icon> EquippedIcons;
    bool IsLoaded = false;
    std::vector<Icon> equipmentIcons;
    std::vector<Icon> equipmentIconsInForge;
    bool inForge = false;
    std::optional<std::string> forgeHintDefault_;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Rebuilds the lists and slots from the owned items.
    void Refresh();
    void RefreshPlayerStats();
    /// Destroys and forgets the list cell of the item with the same ID; nothing when there is none.
    void RemoveItemFromInventory(const PlayerItem& item);
    /// Destroys and forgets the icon in the slot of the item's subtype, whatever item it shows.
    void RemoveItemFromEquipped(const PlayerItem& item);
    /// The same, only when the slot's icon shows an item with the same ID.
    void RemoveItemFromEquippedIfExists(const PlayerItem& item);
    /// The rectangle of the first list cell that shows a Sword; none without one.
    platform::Ref<platform::RectTransform> GetMaceRectTranform() const;

    void ForgeOpenedFromInventory();
    void ItemPlacedInForge(Icon icon);
    void ItemRemovedFromForge(Icon icon);
    /// Takes the forge item at position 0, 1 or 2 out; nothing for an empty position.
    void ForgeRemoveItemButton(int position);
    void ForgeWeapon();
    void CancelWeaponForge();
    void UpdateForgeIcons();
    void ShowForgeableItems();
    /// The forge's help for what is in it: how many more of the first pick's kind (copies or fuse materials of its
    /// tier) a fusion needs when fewer are owned, else the layout's own line.
    void UpdateForgeHint();
    void FuseAnimation(const ItemRef& kept);

    /// Which of the forge's items a fusion keeps: the highest-level one that is not a fuse material, the earliest
    /// on ties; -1 when every item is a material.
    static int KeptForgeItem(const std::vector<ItemRef>& forge);

private:
    Obj SlotParent(ItemSubType slot) const;
    Obj ListParent(ItemType type) const;
    Icon MakeCell(Obj parent);
    Icon CellOf(const PlayerItem& item) const;
    void ForgetCell(const Icon& icon);
    ItemRef ItemOf(const Icon& icon) const;
    bool subscribed_ = false;
};

}  // namespace game
