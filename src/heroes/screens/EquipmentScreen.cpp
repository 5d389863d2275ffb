/*
 * Keeps the icons of the hero's items in step with the stored inventory and runs the forge, which
 * fuses three items into one of the next tier. Refresh compares the owned items with two sets of
 * icons: equipmentIcons for the lists and EquippedIcons for the active hero's slots. The forge
 * reuses the list cells: opening it adds cells for worn items, up to three picks collect in
 * equipmentIconsInForge, ForgeWeapon changes the profile, and CancelWeaponForge restores the
 * normal view and ends in Refresh. Refresh visits owned items only, so code that removes an item
 * must also drop its icon.
 */
#include "heroes/screens/EquipmentScreen.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "economy/energy/FatigueSystem.h"
#include "economy/energy/screens/FatiguePopUpUI.h"
#include "economy/energy/screens/FatigueStatsUI.h"
#include "foundation/icons/IconConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/screens/FusionStatsUpgrade.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/difficulty/DifficultyScoreManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/ui/AspectFitter.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/tutorial/UITutorialManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

namespace {

// The sub types with a place on the hero. Each one needs a case in SlotParent; a worn item of
// another sub type is shown in the equipment list instead.
constexpr ItemSubType kSlots[] = {
    ItemSubType::PrimaryWeapon, ItemSubType::SecondaryWeapon, ItemSubType::Glove, ItemSubType::Helmet,
    ItemSubType::UpperBody,     ItemSubType::LowerBody,       ItemSubType::Shoes, ItemSubType::Ring,
    ItemSubType::Consumable};

bool IsSlot(ItemSubType type) {
    return std::find(std::begin(kSlots), std::end(kSlots), type) != std::end(kSlots);
}

std::vector<std::shared_ptr<PlayerItem>> OwnedItems() {
    if (!ProfileManager::PlayerPersistence) return {};
    return ProfileManager::PlayerPersistence->Inventory().AllItems();
}

// Gives the order of the lists. Neither pointer may be null. Copies of the same weapon compare as
// equal, and the stable sorts that use this keep them in their previous order.
bool BySubTypeThenId(const std::shared_ptr<PlayerItem>& a, const std::shared_ptr<PlayerItem>& b) {
    if (a->m_SubType != b->m_SubType) return a->m_SubType < b->m_SubType;
    return a->m_WeaponID < b->m_WeaponID;
}

void SetShown(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

void Play(UISound sound) {
    UISoundManager::PlaySound(sound);
}

void SetLevelText(EquipmentIcon& to, const std::string& text) {
    if (!to.AmountTxtLvl) return;
    to.AmountTxtLvl->SetValue(text);
    // The label may be hidden on a slot that showed nothing before, so writing the text also turns
    // it on.
    to.AmountTxtLvl->Owner().SetActive(true);
}

/// A forge or animation slot takes the look of a forge cell: its level, colours and picture.
void CopyLook(EquipmentIcon& to, const EquipmentIcon& from, const std::string& levelText) {
    SetLevelText(to, levelText);
    auto copy = [](const platform::Ref<platform::Image>& a, const platform::Ref<platform::Image>& b) {
        if (a && b) a->SetColor(b->Color());
    };
    copy(to.FrameImg, from.FrameImg);
    copy(to.BackgroundImg, from.BackgroundImg);
    copy(to.GlowImg, from.GlowImg);
    if (to.ItemImg && from.ItemImg) to.ItemImg->SetSprite(from.ItemImg->GetSprite());
    // A forge cell's glow colour also serves the back plate of the slot, so the plate matches the
    // tier without asking the icon config.
    if (to.BackPlate && from.GlowImg) to.BackPlate->SetColor(from.GlowImg->Color());
}

/// The result slot of the fusion animation: the kept item in the look of its next tier.
void ShowResult(EquipmentIcon& to, WeaponID id, int tier, const std::string& levelText) {
    SetLevelText(to, levelText);
    auto icons = IconConfig::Instance();
    // The level text is already written at this point; without the icon config only the colours
    // and the picture stay as they were.
    if (!icons) return;
    if (to.FrameImg) to.FrameImg->SetColor(icons->GetTierColor(tier));
    if (to.BackgroundImg) to.BackgroundImg->SetColor(icons->GetTierBGColor(tier));
    if (to.GlowImg) to.GlowImg->SetColor(icons->GetTierBGColor(tier));
    if (to.ItemImg) to.ItemImg->SetSprite(icons->GetItemIcon(id, tier));
}

}  // namespace

// Picks the item that survives a fusion: the highest level wins and the first one wins a tie.
// Levels 4, 7, 7 give index 1. Fuse materials and empty entries are passed over, so a material
// followed by levels 3 and 5 gives index 2, and three materials give -1.
int EquipmentScreen::KeptForgeItem(const std::vector<ItemRef>& forge) {
    int kept = -1;
    for (int i = 0; i < static_cast<int>(forge.size()); ++i) {
        if (!forge[i] || forge[i]->m_Type == ItemType::FuseMaterial) continue;
        if (kept < 0 || forge[i]->m_Level > forge[kept]->m_Level) kept = i;
    }
    return kept;
}

EquipmentScreen::Obj EquipmentScreen::SlotParent(ItemSubType slot) const {
    switch (slot) {
        case ItemSubType::PrimaryWeapon: return PrimaryWeaponSlot;
        case ItemSubType::SecondaryWeapon: return SecondaryWeaponSlot;
        case ItemSubType::Glove: return GloveSlot;
        case ItemSubType::Helmet: return HelmetSlot;
        case ItemSubType::UpperBody: return UpperBodySlot;
        case ItemSubType::LowerBody: return LowerBodySlot;
        case ItemSubType::Shoes: return ShoeSlot;
        case ItemSubType::Ring: return RingSlot;
        case ItemSubType::Consumable: return ConsumableSlot;
        default: return {};
    }
}

// Equipment and every type without a list of its own end up in the equipment list.
EquipmentScreen::Obj EquipmentScreen::ListParent(ItemType type) const {
    switch (type) {
        case ItemType::UpgradeMaterial: return UpgradeMatContentParent;
        case ItemType::FuseMaterial: return FuseMatContentParent;
        case ItemType::Consumable: return ConsumableContentParent;
        default: return EquipmentContentParent;
    }
}

// The new cell belongs to no list yet: the caller has to store it in equipmentIcons or
// EquippedIcons, or later refreshes will not find it and will make another.
EquipmentScreen::Icon EquipmentScreen::MakeCell(Obj parent) {
    if (!ItemVisualPrefab) return {};
    auto cell = platform::Instantiate(*ItemVisualPrefab, parent);
    return cell->Get<EquipmentIcon>();
}

EquipmentScreen::ItemRef EquipmentScreen::ItemOf(const Icon& icon) const {
    return icon ? icon->LocalItem : nullptr;
}

// Searches the list cells, not the slots. Matching goes by ID because several copies can share one
// m_WeaponID, as the three in a fusion do.
EquipmentScreen::Icon EquipmentScreen::CellOf(const PlayerItem& item) const {
    for (const auto& icon : equipmentIcons)
        if (icon && icon->LocalItem && icon->LocalItem->ID == item.ID) return icon;
    return {};
}

// The cell leaves both lists before its object is destroyed, so neither keeps a reference to a
// dead cell. Pass a reference of your own, not an element of one of these lists: erasing shifts
// the elements while the argument is still being read.
void EquipmentScreen::ForgetCell(const Icon& icon) {
    std::erase(equipmentIcons, icon);
    std::erase(equipmentIconsInForge, icon);
    if (icon) platform::Destroy(platform::Ref<platform::Object>(&icon->Owner()));
}

void EquipmentScreen::OnStart() {
    // The energy bar follows the equipped hero's energy while the screen lives.
    auto popUp = FatiguePopUpUI::Instance();
    // Added at start rather than on enable, so showing the screen again does not add a second
    // handler.
    if (popUp && currentActivefatigueStatsUI)
        popUp->OnCurrentActivePlayerFatigueUpdate.Add(
            [bar = currentActivefatigueStatsUI](std::shared_ptr<EnergySystemWrapper> wrapper) {
                if (bar) bar->UpdateFatigueStatsSlider(std::move(wrapper));
            },
            this);
}

void EquipmentScreen::OnEnable() {
    // Done on the first enable only. Later the remembered ids stay, so Refresh does not replay the
    // equip animation for items that were already in their slots.
    if (!EquipedSlotHolders.contains(ItemSubType::PrimaryWeapon))
        for (auto slot : kSlots) EquipedSlotHolders[slot] = WeaponID::None;
    if (auto energy = FatigueSystem::Instance(); energy && currentActivefatigueStatsUI)
        currentActivefatigueStatsUI->UpdateFatigueStatsSlider(energy->CurrentActiveWrapper());
    // The cells must exist before the tutorial starts, since it may need to point at one of them.
    Refresh();
    if (auto guide = UITutorialManager::Instance()) guide->StartFromEquipmentScreen();
    ProfileManager::OnItemUpdate.Add(this, &EquipmentScreen::Refresh);
    subscribed_ = true;
    IsLoaded = true;
}

void EquipmentScreen::OnDisable() {
    // Updates are not followed while the screen is hidden; the Refresh in OnEnable catches up with
    // them.
    if (subscribed_) ProfileManager::OnItemUpdate.Remove(this, &EquipmentScreen::Refresh);
    subscribed_ = false;
    IsLoaded = false;
}

// Brings the icons in line with the inventory. Each owned item takes one of these paths: skipped,
// shown in a slot, shown nowhere because another hero wears it, or shown as a list cell, which is
// reused if there is one.
void EquipmentScreen::Refresh() {
    auto items = OwnedItems();
    std::stable_sort(items.begin(), items.end(), BySubTypeThenId);
    if (auto scores = DifficultyScoreManager::Instance(); scores && GearScoreText)
        GearScoreText->SetValue(
            platform::Format("{0}: {1}", platform::Term("GEAR_SCORE"), scores->CalculatePlayerScore()));
    for (const auto& item : items) {
        // For stacks the amount decides: with 0 left the item is passed over and gets no new cell.
        // Keys and tokens have no place on this screen at all.
        bool stack = item->m_Type == ItemType::UpgradeMaterial || item->m_Type == ItemType::FuseMaterial ||
                     item->m_Type == ItemType::Consumable;
        if (item->m_Type == ItemType::Keys || item->m_Type == ItemType::CharacterToken ||
            item->m_SubType == ItemSubType::TalentToken || (stack && item->m_Amount < 1))
            continue;
        if (item->GetActiveForActiveHero()) {
            // An item just put on still has its list cell from before, and would otherwise appear
            // twice.
            if (auto cell = CellOf(*item)) ForgetCell(cell);
            if (IsSlot(item->m_SubType)) {
                // A slot's icon is made once and then reused: changing helmets puts the new item
                // into the same icon. RemoveItemFromEquipped erases the entry, and the next worn
                // item gets a new icon.
                auto& icon = EquippedIcons[item->m_SubType];
                if (!icon) {
                    icon = MakeCell(SlotParent(item->m_SubType));
                    if (icon) {
                        icon->Owner().SetLocalPosition({0, 0, 0});
                        icon->Owner().SetLocalScale({1, 1, 1});
                        // The fitter makes the list cell fill the slot it has been put into,
                        // whatever the size of the prefab.
                        auto fitter = icon->Owner().Get<platform::AspectFitter>();
                        if (!fitter) fitter = icon->Owner().Add<platform::AspectFitter>();
                        fitter->mode = platform::AspectFitter::Mode::FitInParent;
                    }
                }
                auto& held = EquipedSlotHolders[item->m_SubType];
                // The trigger fires when the weapon id in the slot changes, not on each repaint.
                // Swapping one copy for another with the same id does not animate.
                if (held == WeaponID::None || held != item->m_WeaponID) {
                    if (icon && icon->AnimatorEquipment) icon->AnimatorEquipment->SetTrigger("Animate");
                    held = item->m_WeaponID;
                }
                if (icon) icon->InitializeForInventory(item);
            } else if (auto icon = MakeCell(EquipmentContentParent)) {
                // Worn, but with no slot to go to. Its previous cell was dropped above, so it is
                // replaced on each Refresh and not doubled.
                icon->InitializeForInventory(item);
                equipmentIcons.push_back(icon);
            }
        } else if (item->GetActiveForAnyOtherHeroThenEquipped()) {
            // Worn by another hero, the item must not be offered here. The slot is cleared only if
            // it still shows this very item, because another one may have taken its place.
            if (auto cell = CellOf(*item)) ForgetCell(cell);
            RemoveItemFromEquippedIfExists(*item);
        } else if (auto cell = CellOf(*item)) {
            cell->Refresh();
        } else if (auto icon = MakeCell(ListParent(item->m_Type))) {
            equipmentIcons.push_back(icon);
            icon->InitializeForInventory(item);
        }
    }
    // The comparison reads LocalItem unchecked, so every entry in equipmentIcons must be a living
    // cell that has been initialised with an item.
    std::stable_sort(equipmentIcons.begin(), equipmentIcons.end(),
                     [](const Icon& a, const Icon& b) { return BySubTypeThenId(a->LocalItem, b->LocalItem); });
    // One running number covers the cells of all the lists, so within a list they follow the
    // sorted order.
    for (int i = 0; i < static_cast<int>(equipmentIcons.size()); ++i) equipmentIcons[i]->Owner().SetSiblingIndex(i);
    RefreshPlayerStats();
    // Each Refresh puts the scroll position back to 1, also when it was caused by an item update
    // while the player was scrolling.
    if (ContenHolder) ContenHolder->SetVerticalNormalizedPosition(1);
    // Has to run after the cells are made, since the child count decides whether the header for an
    // empty list appears.
    auto showWhenEmpty = [](const Obj& header, const Obj& list) {
        if (header && list) header->SetActive(list->ChildCount() == 0);
    };
    showWhenEmpty(UpgradeMatNoneHeader, UpgradeMatContentParent);
    showWhenEmpty(FuseMatNoneHeader, FuseMatContentParent);
    showWhenEmpty(ConsumableNoneHeader, ConsumableContentParent);
}

// The talent boosts multiply the equipment's share only; talent and hero values are added
// unboosted. Equipment health 200 with a boost of 0.1, 30 from talents and 100 from the hero gives
// 220 + 30 + 100 = 350. A missing config counts as 0, and the shown number is cut, not rounded:
// 350.9 reads 350.
void EquipmentScreen::RefreshPlayerStats() {
    auto talents = TalentConfig::Instance();
    auto heroes = CharacterConfig::Instance();
    float enhance = talents ? talents->GetEnhanceEquipmentBoost() : 0;
    float weapon = talents ? talents->GetEnhanceWeaponBoost() : 0;
    float health = ItemConfig::GetEquipmentHealth() * (1 + enhance) + (talents ? talents->GetTalentHealth() : 0) +
                   (heroes ? heroes->GetCharacterHealth() : 0);
    float damage = ItemConfig::GetEquipmentDamage() * (1 + weapon) + (talents ? talents->GetTalentDamage() : 0) +
                   (heroes ? heroes->GetCharacterDamage() : 0);
    if (HealthText) HealthText->SetValue(std::to_string(static_cast<int>(health)));
    if (DamageText) DamageText->SetValue(std::to_string(static_cast<int>(damage)));
}

// Takes away the list cell only; the profile still has to be changed by the caller.
void EquipmentScreen::RemoveItemFromInventory(const PlayerItem& item) {
    if (auto cell = CellOf(item)) ForgetCell(cell);
}

// Clears the slot by sub type without comparing the ID, so the caller must know that this item is
// the one in it; use RemoveItemFromEquippedIfExists when in doubt. EquipedSlotHolders keeps the
// old id, so putting the same weapon back does not animate.
void EquipmentScreen::RemoveItemFromEquipped(const PlayerItem& item) {
    auto found = EquippedIcons.find(item.m_SubType);
    if (found == EquippedIcons.end()) return;
    if (found->second) platform::Destroy(platform::Ref<platform::Object>(&found->second->Owner()));
    EquippedIcons.erase(found);
}

void EquipmentScreen::RemoveItemFromEquippedIfExists(const PlayerItem& item) {
    auto found = EquippedIcons.find(item.m_SubType);
    if (found == EquippedIcons.end() || !found->second || !found->second->LocalItem) return;
    if (found->second->LocalItem->ID == item.ID) RemoveItemFromEquipped(item);
}

// Finds the first list cell that holds WeaponID::Sword. Slots are not searched, so the result is
// empty when no list cell has one, and the caller must allow for that.
platform::Ref<platform::RectTransform> EquipmentScreen::GetMaceRectTranform() const {
    for (const auto& icon : equipmentIcons)
        if (icon && icon->LocalItem && icon->LocalItem->m_WeaponID == WeaponID::Sword)
            return icon->Owner().Get<platform::RectTransform>();
    return {};
}

// Leaves the equipment and fuse material lists on screen and hides the rest of the normal view.
// What is switched here has its counterpart in CancelWeaponForge, so change the two together.
void EquipmentScreen::ForgeOpenedFromInventory() {
    for (const auto& o : {UpgradeMatContentParent, ConsumableContentParent, UpgradeMatTitleHeader, UpgradeMatNoneHeader,
                          ConsumableTitleHeader, ConsumableNoneHeader, FuseMatNoneHeader, HeroButton, Group_Left,
                          DamagePanel, HealthPanel, OpenForgeFromInventoryButton, FuseAnimationBackground})
        SetShown(o, false);
    if (TabName) TabName->Owner().SetActive(false);
    if (TabPlate) TabPlate->Owner().SetActive(false);
    if (auto ui = UIManager::Instance()) ui->DisableBottomMenu();
    for (const auto& o : {CombineGroup, ForgeBackground, CancelWeaponForgeButton, WeaponForgePlate}) SetShown(o, true);
    inForge = true;
    // Worn items normally live in their slots, which are out of use in the forge. They get list
    // cells for the time being so that they can be picked too; CancelWeaponForge removes these
    // again.
    for (const auto& item : OwnedItems()) {
        if (!item->GetActiveForActiveHero()) continue;
        if (auto icon = MakeCell(EquipmentContentParent)) {
            equipmentIcons.push_back(icon);
            icon->InitializeForInventory(item);
        }
    }
    // Runs last so that the cells just added go through the filter as well.
    ShowForgeableItems();
}

void EquipmentScreen::ShowForgeableItems() {
    for (const auto& icon : equipmentIcons) {
        auto item = ItemOf(icon);
        if (!item) continue;
        // Equipment of tier 4 can still be picked, tier 5 is hidden. Fuse materials show at any
        // tier until the first pick narrows them down.
        bool shown =
            item->m_Type == ItemType::FuseMaterial || (item->m_Type == ItemType::Equipment && item->m_Tier < 5);
        icon->Owner().SetActive(shown);
    }
}

void EquipmentScreen::ItemPlacedInForge(Icon icon) {
    auto item = ItemOf(icon);
    if (!item) return;
    if (equipmentIconsInForge.empty()) {
        // The first pick sets the filter for the rest: a tier 2 sword leaves the tier 2 copies of
        // that sword and the tier 2 fuse materials. Later picks come from what is left, which is
        // why the three picks share one tier.
        for (const auto& cell : equipmentIcons) {
            auto other = ItemOf(cell);
            if (!other) continue;
            bool same = other->m_WeaponID == item->m_WeaponID && other->m_Tier == item->m_Tier;
            bool material = other->m_Type == ItemType::FuseMaterial && other->m_Tier == item->m_Tier;
            cell->Owner().SetActive(same || material);
        }
    }
    // A fourth pick is ignored before anything has been marked, so its cell stays as it was.
    if (equipmentIconsInForge.size() >= 3) return;
    equipmentIconsInForge.push_back(icon);
    if (equipmentIconsInForge.size() == 3) SetShown(ForgeUpgradedWeaponButton, true);
    icon->itemInForge = true;
    SetShown(icon->Forge_Overlay, true);
    Play(UISound::ArmourSound1);
    UpdateForgeIcons();
    UpdateForgeHint();
}

void EquipmentScreen::UpdateForgeHint() {
    if (!ForgeHint) return;
    // The hint's own text is saved before the first overwrite; read later, it could already be the
    // message about missing items.
    if (!forgeHintDefault_) forgeHintDefault_ = ForgeHint->Value();
    int owned = 0;  // what the first pick can fuse with, itself included
    if (!equipmentIconsInForge.empty())
        if (auto first = ItemOf(equipmentIconsInForge.front()))
            for (const auto& cell : equipmentIcons)
                if (auto other = ItemOf(cell))
                    owned += (other->m_WeaponID == first->m_WeaponID || other->m_Type == ItemType::FuseMaterial) &&
                             other->m_Tier == first->m_Tier;
    // A first pick with one more match makes owned 2, so the hint says that 1 is missing. With
    // three or more, or with an empty forge, the default text returns.
    const bool lacking = !equipmentIconsInForge.empty() && owned < 3;
    ForgeHint->SetValue(lacking ? platform::Format(platform::Term("FORGE_LACKING"), 3 - owned) : *forgeHintDefault_);
}

// The icon is taken by value on purpose: ForgeRemoveItemButton passes an element of
// equipmentIconsInForge, and a reference to it would change during the erase below.
void EquipmentScreen::ItemRemovedFromForge(Icon icon) {
    if (!icon) return;
    icon->itemInForge = false;
    SetShown(icon->Forge_Overlay, false);
    std::erase(equipmentIconsInForge, icon);
    SetShown(ForgeUpgradedWeaponButton, false);
    Play(UISound::ArmourSound2);
    // With the last pick gone its filter ends too. While picks remain, the list stays narrowed to
    // what the first one allowed.
    if (equipmentIconsInForge.empty()) ShowForgeableItems();
    UpdateForgeIcons();
    UpdateForgeHint();
}

// The position counts the picks in the order the slots show them. A tap on an empty slot lies
// outside the range and does nothing.
void EquipmentScreen::ForgeRemoveItemButton(int position) {
    if (position < 0 || position >= static_cast<int>(equipmentIconsInForge.size())) return;
    ItemRemovedFromForge(equipmentIconsInForge[position]);
}

// Redraws all slots from the picks. Removing the first of three moves the other two up into slots
// 0 and 1 and leaves the third slot hidden.
void EquipmentScreen::UpdateForgeIcons() {
    for (const auto& slot : forgeWeaponSlots)
        if (slot) slot->Owner().SetActive(false);
    for (int p = 0; p < static_cast<int>(equipmentIconsInForge.size()) && p < static_cast<int>(forgeWeaponSlots.size());
         ++p) {
        auto& slot = forgeWeaponSlots[p];
        auto& cell = equipmentIconsInForge[p];
        if (!slot || !cell) continue;
        slot->Owner().SetActive(true);
        CopyLook(*slot, *cell, "Lvl " + std::to_string(cell->LocalItem->m_Level));
    }
}

// The order matters: the animation reads the old tier and the picked cells, then the two
// ingredients go, then the kept item rises a tier, and last it is put on if a worn ingredient was
// used up.
void EquipmentScreen::ForgeWeapon() {
    if (equipmentIconsInForge.size() != 3) return;
    std::vector<ItemRef> forge;
    for (const auto& icon : equipmentIconsInForge) forge.push_back(ItemOf(icon));
    int keptIndex = KeptForgeItem(forge);
    // Three fuse materials leave nothing to upgrade, so this stops before anything is spent.
    if (keptIndex < 0) return;
    Play(UISound::ButtonClick1);
    Play(UISound::ForgeAnimation);
    auto kept = forge[keptIndex];
    FuseAnimation(kept);
    // The loop runs over a copy because RemoveItemFromInventory erases cells from
    // equipmentIconsInForge; counting the live list would end the loop early and spare an
    // ingredient.
    auto icons = equipmentIconsInForge;
    bool reequip = false;
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        if (i == keptIndex) continue;
        auto item = forge[i];
        if (item->m_Type == ItemType::FuseMaterial) {
            int materialTier = item->m_Tier;
            // Materials are stacks, so one unit is spent and the item itself stays, unlike a
            // weapon, which is removed as a whole.
            ProfileManager::SpendMaterialWithoutRewards(item, 1);
            AnalyticsManager::FuseWithReplacementMaterial(std::string(platform::json::EnumName(kept->m_WeaponID)),
                                                          materialTier, ProfileManager::m_CampaignStage());
            continue;
        }
        // If the worn copy has level 3 and the kept one level 7, the worn one is consumed. The
        // kept item then takes its place, so the slot does not end up empty.
        if (item->GetActiveForActiveHero()) {
            RemoveItemFromEquipped(*item);
            reequip = true;
        }
        RemoveItemFromInventory(*item);
        ProfileManager::RemoveWeaponFromInventory(item, false, "unkown");
    }
    ProfileManager::UpgradeWeaponTier(kept);
    // SpawnStats ran in FuseAnimation before the tier changed; this call has to come after the
    // change to pick up the new values.
    if (FusionStatsUpgrade) FusionStatsUpgrade->GetWeaponNewStats();
    if (reequip) ProfileManager::EquipWeaponInInventory(kept, false);
    // The fusion is done: the forge is emptied so the same three cannot be fused again.
    for (const auto& icon : equipmentIconsInForge) {
        // The cells of consumed weapons have already left this list. Those that remain, the kept
        // item and the materials, go on being used and must lose their forge mark.
        if (!icon) continue;
        icon->itemInForge = false;
        SetShown(icon->Forge_Overlay, false);
    }
    equipmentIconsInForge.clear();
    SetShown(ForgeUpgradedWeaponButton, false);
    UpdateForgeIcons();
    UpdateForgeHint();
}

// Must be called before the tier upgrade and while the picks are still in the forge, since it
// copies their look. Slots 0 to 2 show the ingredients and slot 3 the result.
void EquipmentScreen::FuseAnimation(const ItemRef& kept) {
    for (int i = 0;
         i < 3 && i < static_cast<int>(FuseAnimationSlots.size()) && i < static_cast<int>(equipmentIconsInForge.size());
         ++i)
        if (FuseAnimationSlots[i] && equipmentIconsInForge[i])
            CopyLook(*FuseAnimationSlots[i], *equipmentIconsInForge[i],
                     "Lvl " + std::to_string(equipmentIconsInForge[i]->LocalItem->m_Level));
    // The kept item still has its old tier here, so one is added: a tier 2 item appears as tier 3.
    // Its level is shown unchanged.
    if (FuseAnimationSlots.size() > 3 && FuseAnimationSlots[3])
        ShowResult(*FuseAnimationSlots[3], kept->m_WeaponID, kept->m_Tier + 1,
                   "Level " + std::to_string(kept->m_Level));
    SetShown(CombineGroup, false);
    if (auto icons = IconConfig::Instance(); icons && !equipmentIconsInForge.empty()) {
        // The first pick can stand for all three, because the filter in ItemPlacedInForge lets
        // only its own tier through.
        auto colour = icons->GetTierBGColor(equipmentIconsInForge.front()->LocalItem->m_Tier + 1);
        for (const auto& image : {ColoredPlate, ColoredExplosion, ColoredDazzle})
            if (image) image->SetColor(colour);
    }
    SetShown(FuseAnimationBackground, true);
    static const char* kShakes[] = {"Shake1", "Shake2", "Shake3"};
    for (int i = 0; i < 3 && i < static_cast<int>(FuseAnimationSlots.size()); ++i) {
        if (!FuseAnimationSlots[i]) continue;
        // The shake plays on the parent of the slot, one named animation per ingredient; a slot
        // whose parent has no animator just stays still.
        auto parent = FuseAnimationSlots[i]->Owner().Parent();
        if (auto animator = parent ? parent->Get<platform::Animator>() : platform::Ref<platform::Animator>{})
            animator->Play(kShakes[i]);
    }
    if (FusionStatsUpgrade) {
        FusionStatsUpgrade->LocalPlayerItem = kept;
        FusionStatsUpgrade->SpawnStats();
    }
}

// Also the way out after a finished fusion, so it hides the animation background too and works
// with an empty forge.
void EquipmentScreen::CancelWeaponForge() {
    if (auto ui = UIManager::Instance()) ui->EnableBottomMenu();
    for (const auto& o : {Group_Left, DamagePanel, HealthPanel, OpenForgeFromInventoryButton, HeroButton})
        SetShown(o, true);
    if (TabName) TabName->Owner().SetActive(true);
    if (TabPlate) TabPlate->Owner().SetActive(true);
    for (const auto& o : {ForgeBackground, CancelWeaponForgeButton, WeaponForgePlate, ForgeUpgradedWeaponButton,
                          FuseAnimationBackground})
        SetShown(o, false);
    inForge = false;
    equipmentIconsInForge.clear();
    UpdateForgeIcons();
    for (const auto& icon : equipmentIcons) {
        if (!icon) continue;
        // Filtering in the forge only hid cells, so showing them again is enough to bring the full
        // lists back.
        icon->Owner().SetActive(true);
        if (icon->itemInForge) {
            icon->itemInForge = false;
            SetShown(icon->Forge_Overlay, false);
        }
    }
    for (const auto& o :
         {UpgradeMatContentParent, ConsumableContentParent, UpgradeMatTitleHeader, ConsumableTitleHeader})
        SetShown(o, true);
    // Cells that entering the forge made for worn items go again: worn items live in their slots.
    std::vector<Icon> worn;
    // Collected first and removed afterwards, because ForgetCell erases from equipmentIcons and
    // would disturb a loop over it.
    for (const auto& icon : equipmentIcons)
        if (icon && icon->LocalItem && icon->LocalItem->GetActiveForActiveHero()) worn.push_back(icon);
    for (const auto& icon : worn) ForgetCell(icon);
    // Comes last to sort what is left, repaint the slots and decide again which of the headers for
    // empty lists are shown; entering the forge had hidden them.
    Refresh();
}

}  // namespace game
