/*
 * Shows one owned item and passes the player's choices on to ProfileManager. Initialize stores the
 * item together with its config definition, and Refresh repaints the pop-up from that pair; the
 * same Refresh runs on item updates while the pop-up is enabled. An upgrade is requested in
 * UpgradeItem, and its feedback plays in ItemUpgradeConfirmed once the profile raises its event.
 * Equip, unequip and dissolve end in Close; unequip and dissolve also take the item's icon off the
 * EquipmentScreen, which does not notice such a removal by itself.
 */
#include "heroes/screens/EquipmentDetailsScreen.h"

#include "foundation/icons/IconConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/screens/EquipmentScreen.h"
#include "heroes/screens/ItemStatLines.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/currency/CurrencyAnimationManager.h"
#include "shell/tutorial/UITutorialManager.h"
#include "shell/widgets/StatField.h"

namespace game {

namespace {

using platform::Term;

// An unset reference is skipped, so a layout may leave parts unwired. The text and image overloads
// switch the owning object, which hides whatever else sits on it too.
void SetShown(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
void SetShown(const platform::Ref<platform::Text>& t, bool on) {
    if (t) t->Owner().SetActive(on);
}
void SetShown(const platform::Ref<platform::Image>& i, bool on) {
    if (i) i->Owner().SetActive(on);
}
void Tint(const platform::Ref<platform::Image>& i, glm::vec4 colour) {
    if (i) i->SetColor(colour);
}
void Write(const platform::Ref<platform::Text>& t, std::string text) {
    if (t) t->SetValue(std::move(text));
}

// Gives an empty reference when there is no UIManager or no equipment screen yet, so callers test
// the result before using it.
platform::Ref<EquipmentScreen> TheEquipmentScreen() {
    auto ui = UIManager::Instance();
    return ui && ui->EquipmentScreen ? ui->EquipmentScreen->Get<EquipmentScreen>() : platform::Ref<EquipmentScreen>{};
}

// Without the config the cap is 0, which makes the "level >= cap" test in Refresh true for levels
// from 0 up.
float Cap(int tier) {
    auto misc = MiscellaneousConfig::Instance();
    return misc ? misc->MaxLevelPerTier(tier) : 0;
}

}  // namespace

// The item type decides first; the sub type counts only for types the first switch lets through,
// and the weapon class only for primary weapons. A Consumable therefore gives CONSUMABLE_TYPE
// whatever its sub type. The result is a key that Refresh still has to translate with Term.
std::string EquipmentDetailsScreen::GetTypeText(const Item& d) {
    switch (d.m_Type) {
        case ItemType::UpgradeMaterial: return "UPGRADE_MAT_TYPE";
        case ItemType::Keys: return "KEY_TYPE";
        case ItemType::FuseMaterial: return "FUSE_MAT_TYPE";
        case ItemType::Consumable: return "CONSUMABLE_TYPE";
        default: break;
    }
    switch (d.m_SubType) {
        case ItemSubType::PrimaryWeapon:
            switch (d.m_Attribute) {
                case ItemClass::Sword: return "ONE_H_SWORD_TYPE";
                case ItemClass::Spear: return "ONE_H_SPEAR_TYPE";
                case ItemClass::Sword2h: return "TWO_H_SWORD_TYPE";
                case ItemClass::Axe2h: return "TWO_H_AXE_TYPE";
                case ItemClass::DualBlade: return "DUAL_BLADE_TYPE";
                case ItemClass::Katana: return "ONE_H_KATANA_TYPE";
                case ItemClass::None: return "Not a weapon";
            }
            return "Soemthing went Wrong";
        case ItemSubType::SecondaryWeapon: return "SHIELD_TYPE";
        case ItemSubType::Glove: return "GLOVES_TYPE";
        case ItemSubType::Helmet: return "HELMET_TYPE";
        case ItemSubType::UpperBody: return "BODY_TYPE";
        case ItemSubType::LowerBody: return "LEGS_TYPE";
        case ItemSubType::Shoes: return "SHOES_TYPE";
        case ItemSubType::Ring: return "RING_TYPE";
        default: return "Something went wrong";
    }
}

// Shared by Refresh and the level pulse in ItemUpgradeConfirmed, so the pulse carries the same
// text that is already on screen.
std::string EquipmentDetailsScreen::LevelLine(const PlayerItem& item) {
    return Term("LEVEL_TXT") + platform::Format(": {0}/{1}", item.m_Level, Cap(item.m_Tier));
}

// Both item events lead to the same Refresh. Each Add here needs its matching Remove in OnDisable;
// a hidden pop-up would otherwise keep repainting.
void EquipmentDetailsScreen::OnEnable() {
    ProfileManager::OnItemUpdate.Add(this, &EquipmentDetailsScreen::Refresh);
    UIManager::OnItemUpdate.Add(this, &EquipmentDetailsScreen::Refresh);
    ProfileManager::OnUpgradeConfirmed.Add(this, &EquipmentDetailsScreen::ItemUpgradeConfirmed);
    subscribed_ = true;
    UISoundManager::PlaySound(UISound::ArmourSound2);
}

void EquipmentDetailsScreen::OnDisable() {
    // Handlers are removed only if OnEnable has added them, so a disable without an enable before
    // it leaves the events alone.
    if (subscribed_) {
        ProfileManager::OnItemUpdate.Remove(this, &EquipmentDetailsScreen::Refresh);
        UIManager::OnItemUpdate.Remove(this, &EquipmentDetailsScreen::Refresh);
        ProfileManager::OnUpgradeConfirmed.Remove(this, &EquipmentDetailsScreen::ItemUpgradeConfirmed);
    }
    subscribed_ = false;
    // Hiding ends the dissolve's closing routine; without this the guard would stay set until a restart.
    sellClicked = false;
    SetShown(SellObject, false);
}

// A null item clears both fields, and the calls below then do nothing with it: Refresh returns at
// its first line and the seen mark is skipped.
void EquipmentDetailsScreen::Initialize(std::shared_ptr<PlayerItem> item) {
    LocalPlayerItem = std::move(item);
    LocalItem = LocalPlayerItem ? ItemConfig::GetConfigItem(LocalPlayerItem->m_WeaponID) : nullptr;
    Refresh();
    // For an item with a definition, Refresh has just emptied dopamineJumps, so an empty list is
    // handed over here and no pulse of the item shown before is carried along.
    if (auto ui = UIManager::Instance()) ui->DopamineJumpMethod(dopamineJumps);
    if (LocalPlayerItem && !LocalPlayerItem->Seen && ProfileManager::PlayerPersistence)
        ProfileManager::PlayerPersistence->Inventory().MarkSeen(LocalPlayerItem, true);
}

// Paints the upgrade price cell as well as the reward cell of the dissolve panel. Materials are
// drawn in the look of tier 0, whatever the tier of the item on display.
void EquipmentDetailsScreen::PaintMaterialCell(const Img& frame, const Img& picture, const Img& background,
                                               const Img& glow, WeaponID material) {
    auto icons = IconConfig::Instance();
    if (!icons) return;
    Tint(frame, icons->GetTierColor(0));
    if (picture) picture->SetSprite(icons->GetItemIcon(material, 0));
    Tint(background, icons->GetTierBGColor(0));
    Tint(glow, icons->GetTierBGColor(0));
}

// Repaints from the stored item and keeps no painted state of its own, so it can run at any time.
// It also undoes the feedback of an upgrade: buttons work again, the effect is hidden and the
// pulses are dropped.
void EquipmentDetailsScreen::Refresh() {
    if (!LocalPlayerItem || !LocalItem) return;
    const auto& o = *LocalPlayerItem;
    const auto& d = *LocalItem;
    for (const auto& b : buttons)
        if (b) b->SetInteractable(true);
    auto levels = UserExpRewardsConfig::Instance();
    // Checked on each repaint: if the stored experience is worth level 6 while level 5 was the
    // last one claimed, the level-up screen opens.
    if (auto ui = UIManager::Instance(); ui && levels && ProfileManager::PlayerPersistence) {
        auto& stored = *ProfileManager::PlayerPersistence;
        if (levels->GetLevelfromExp(stored.UserExp().Value()) > stored.UserLevel().GetLastClaimedLevel())
            ui->LevelUpScreenOpen();
    }
    SetShown(Fx_LevelUp, false);
    auto icons = IconConfig::Instance();
    if (icons) {
        Tint(FrameImg, icons->GetTierColor(o.m_Tier));
        if (ItemImg) ItemImg->SetSprite(icons->GetItemIcon(d.m_WeaponID, o.m_Tier));
        Tint(BackgroundImg, icons->GetTierBGColor(o.m_Tier));
        Tint(GlowImg, icons->GetTierBGColor(o.m_Tier));
    }
    Write(ItemName, Term(d.m_Name));
    Write(ItemRank, Term(IconConfig::GetTierName(o.m_Tier)));
    Write(TypeText, Term(GetTypeText(d)));
    Write(ItemLevel, LevelLine(o));
    // These jumps can point at texts inside the stat rows, which are destroyed further down, so
    // the list must not outlive them.
    dopamineJumps.clear();
    // Modifiers are stored as fractions and shown as percentages: 1.5 is written as 150. The order
    // of the arguments is fixed by the placeholders in the translated description.
    Write(ItemDesciption, platform::Format(Term(d.m_Description), d.Attack1Modifier * 100, d.Attack2Modifier * 100,
                                           d.Attack3Modifier * 100, d.Attack4Modifier * 100,
                                           d.EffectDamageModifier * 100, d.PierceDamageModifier * 100));
    auto items = ItemConfig::Instance();
    if (d.m_Type == ItemType::Equipment && items) {
        PaintMaterialCell(UpgradeMatererialFrameImg, UpgradeMatererialItemImg, UpgradeMatererialBGImg,
                          UpgradeMatererialItemGlowImg, d.m_UpgradeMaterial);
        // UpgradeItem asks for the scroll and gold costs with the same level, so the price shown
        // here is the price it passes on. Change both places together.
        int price = items->GetScrollCost(o.m_Level);
        auto material = ItemConfig::GetConfigItem(d.m_UpgradeMaterial);
        std::string name = material ? Term(material->m_Description) : std::string();
        // A material never held reads red even when the price is 0.
        auto owned = ProfileManager::PlayerPersistence
                         ? ProfileManager::PlayerPersistence->Inventory().GetItem(d.m_UpgradeMaterial)
                         : nullptr;
        const int held = owned ? owned->m_Amount : 0;
        // Holding 3 of 5 writes the name and a red 3/5; holding exactly 5 stays in the normal
        // colour.
        Write(UpgradeMaterialText, name + (!owned || held < price ? ": <color=#CD0000>" : ": ") + std::to_string(held) +
                                       "/" + std::to_string(price));
        int gold = items->GetGoldCost(o.m_Level);
        // Having exactly the cost is enough: 100 coins against a cost of 100 is not marked red.
        Write(UpgradeCost, (ProfileManager::m_Coins() < gold ? "<color=#CD0000>" : "") + std::to_string(gold));
    }
    // The rows are built anew on each repaint; without this the new lines would be added below the
    // old ones.
    if (StatParent)
        for (const auto& child : StatParent->Children()) platform::Destroy(child);
    bool wornHere = o.GetActiveForActiveHero();
    switch (d.m_Type) {
        case ItemType::UpgradeMaterial:
        case ItemType::Keys:
        case ItemType::FuseMaterial:
        case ItemType::Consumable:
            // These types have no level, upgrade or dissolve, so the whole action area goes.
            // Consumables get their equip or unequip button back after the switch, which is why
            // that block has to stay below it.
            SetShown(MaxLevelBorder, false);
            for (const auto& x : {UpgradeButton, EquipButton, UnequipButton, UpgradeMaterialSection, SellButton,
                                  UnsellableButton, RarityPlate})
                SetShown(x, false);
            SetShown(ItemLevel, false);
            SetShown(StatTitle, false);
            if (icons) {
                // Fuse materials take the background colour of tier 0. The others take the frame
                // colour of the definition's tier, not of the player's copy.
                auto colour =
                    d.m_Type == ItemType::FuseMaterial ? icons->GetTierBGColor(0) : icons->GetTierColor(d.m_Tier);
                Tint(ColoredTierPlateTop, colour);
                Tint(ColoredTierPlateBot, colour);
            }
            break;
        default: {
            if (icons && MaxLevelBorder) MaxLevelBorder->SetSprite(icons->GetItemIcon(d.m_WeaponID, o.m_Tier));
            // The border appears as soon as the cap is reached: with a cap of 20, level 19 hides
            // it and level 20 shows it.
            SetShown(MaxLevelBorder, static_cast<float>(o.m_Level) >= Cap(o.m_Tier));
            if (icons) {
                Tint(ColoredTierPlateTop, icons->GetTierColor(o.m_Tier));
                Tint(ColoredTierPlateBot, icons->GetTierColor(o.m_Tier));
            }
            for (const auto& x : {UpgradeButton, UpgradeMaterialSection, RarityPlate}) SetShown(x, true);
            SetShown(ItemLevel, true);
            SetShown(StatTitle, true);
            // The Club cannot be dissolved from here: its marker takes the place of the sell
            // button in the branches below.
            bool club = d.m_WeaponID == WeaponID::Club;
            SetShown(UnsellableButton, club);
            if (wornHere && o.m_SubType == ItemSubType::PrimaryWeapon) {
                // A worn primary weapon can be neither taken off nor dissolved, since the hero
                // would be left without one. UnequipItem and OpenSell refuse the same case.
                for (const auto& x : {SellButton, EquipButton, UnequipButton}) SetShown(x, false);
            } else if (wornHere) {
                SetShown(EquipButton, false);
                SetShown(UnequipButton, true);
                SetShown(SellButton, !club);
            } else {
                // Equip is offered only for what the hero can put on; the rest would only be refused.
                SetShown(UnequipButton, false);
                SetShown(EquipButton, !ProfileManager::EquipRefusal(o));
                SetShown(SellButton, !club);
            }
        }
    }
    // Adds one stat row below those already there, so the order of the calls is the order on
    // screen. Without a template or a parent the line is dropped.
    auto addLine = [&](StatsIdentifiers stat, float value, bool present) {
        if (!StatObject || !StatParent) return;
        auto row = platform::Instantiate(*StatObject, StatParent);
        if (auto field = row->Get<StatField>())
            field->InitialiseWeaponStats(stat, value, LocalPlayerItem, present, false);
    };
    // Tested before the plain consumable case, because a Special one must show neither button even
    // though its type is also Consumable.
    if (d.m_ConsumableType == ItemConsumableType::Special) {
        SetShown(EquipButton, false);
        SetShown(UnequipButton, false);
    } else if (d.m_Type == ItemType::Consumable) {
        SetShown(UnequipButton, wornHere);
        SetShown(EquipButton, !wornHere);
        addLine(StatsIdentifiers::ConsumableModidifer, d.ConsumableModifier, true);
    }
    // Worked out for the tier and level of the player's copy, not the base definition, so an
    // upgrade changes these values on the next repaint.
    for (const auto& line : ItemStatLines(d, o.m_Tier, o.m_Level, true)) addLine(line.stat, line.value, line.present);
}

// Only sends the request. The repaint and the effects belong to ItemUpgradeConfirmed, so nothing
// is celebrated here before the profile confirms.
void EquipmentDetailsScreen::UpgradeItem() {
    auto items = ItemConfig::Instance();
    if (!LocalPlayerItem || !items) return;
    if (!ProfileManager::EquipAndUpgradeTutorialCompleted() && !UITutorialManager::FirstRunTutorialRunning())
        UITutorialManager::Advance();
    // Both costs are read from the level before the upgrade: going from 4 to 5 is charged at the
    // costs of level 4.
    ProfileManager::UpgradeWeaponInInventory(LocalPlayerItem, items->GetScrollCost(LocalPlayerItem->m_Level),
                                             items->GetGoldCost(LocalPlayerItem->m_Level));
}

// Refresh has to come first: it clears the jumps, hides the effect, enables the buttons and
// replaces the stat rows, so anything set before it would be lost or point at old rows.
void EquipmentDetailsScreen::ItemUpgradeConfirmed() {
    if (!LocalPlayerItem) return;
    // The upgrade is paid and stored: the pop-up reads the new level, stats, material and price at once, and the
    // pulses play over the new values instead of holding the old ones until they end.
    Refresh();
    // The buttons stay locked until the next Refresh turns them on again.
    for (const auto& b : buttons)
        if (b) b->SetInteractable(false);
    auto levelParent = ItemLevel ? ItemLevel->Owner().Parent() : platform::Ref<platform::Object>{};
    if (levelParent) levelParent->SetLocalScale({1, 1, 1});
    // Equality makes this fire on the step that reaches the cap: with a cap of 20, the upgrade
    // from 19 to 20 plays it and earlier ones do not.
    if (static_cast<float>(LocalPlayerItem->m_Level) == Cap(LocalPlayerItem->m_Tier))
        CurrencyAnimationManager::Play(20, levelParent, CurrencyType::XP);
    SetShown(Fx_LevelUp, true);
    if (ItemLevel)
        dopamineJumps.push_back(std::make_shared<DopamineJump>(platform::Ref<platform::Object>(&ItemLevel->Owner()),
                                                               LevelLine(*LocalPlayerItem), false, true,
                                                               upgradedColor));
    if (StatParent) {
        for (const auto& row : StatParent->Children()) {
            auto field = row->Get<StatField>();
            // Rows whose value does not depend on the level stay still. For the others the name
            // pulses in white and the value in upgradedColor.
            if (!field || !field->isAffectedByLevel) continue;
            if (field->StatName)
                dopamineJumps.push_back(std::make_shared<DopamineJump>(
                    platform::Ref<platform::Object>(&field->StatName->Owner()), "", true, false, glm::vec4(1)));
            if (field->StatValue)
                dopamineJumps.push_back(std::make_shared<DopamineJump>(
                    platform::Ref<platform::Object>(&field->StatValue->Owner()), "", false, false, upgradedColor));
        }
    }
    if (auto ui = UIManager::Instance()) ui->DopamineJumpMethod(dopamineJumps);
    // The cell or slot icon behind the pop-up shows this item too, so it is repainted with the new
    // level.
    if (auto screen = TheEquipmentScreen()) screen->Refresh();
}

void EquipmentDetailsScreen::EquipItem() {
    // The tutorial moves on while either of the two is unfinished, but not while the first-run
    // tutorial is in progress.
    if ((!ProfileManager::EquipAndUpgradeTutorialCompleted() || !ProfileManager::PlaystyleTutorialCompleted()) &&
        !UITutorialManager::FirstRunTutorialRunning())
        UITutorialManager::Advance();
    if (LocalPlayerItem) ProfileManager::EquipWeaponInInventory(LocalPlayerItem, false);
    Close();
}

void EquipmentDetailsScreen::UnequipItem() {
    if (!LocalPlayerItem || LocalPlayerItem->m_SubType == ItemSubType::PrimaryWeapon) return;
    // EquipmentScreen::Refresh fills slots but does not empty the slot of an item that is no
    // longer worn, so its icon has to be removed here.
    if (auto screen = TheEquipmentScreen()) screen->RemoveItemFromEquipped(*LocalPlayerItem);
    ProfileManager::UnequipWeaponInInventory(LocalPlayerItem, false);
    Close();
}

// Deactivating the owner also leads to OnDisable, which drops the subscriptions and resets the
// dissolve state.
void EquipmentDetailsScreen::Close() {
    if (auto ui = UIManager::Instance()) ui->RefreshBotMenu();
    Owner().SetActive(false);
}

void EquipmentDetailsScreen::OpenSell() {
    if (!LocalPlayerItem || !LocalItem) return;
    // Other worn items may be dissolved; Sell then clears their slot.
    if (LocalPlayerItem->m_SubType == ItemSubType::PrimaryWeapon && LocalPlayerItem->GetActiveForActiveHero()) return;
    SetShown(SellObject, true);
    PaintMaterialCell(SellUpgradeMatererialFrameImg, SellUpgradeMatererialItemImg, SellUpgradeMatererialBGImg,
                      SellUpgradeMatererialItemGlowImg, LocalItem->m_UpgradeMaterial);
    auto misc = MiscellaneousConfig::Instance();
    // The rewards depend on the tier alone, so two copies of the same tier show the same amounts
    // whatever their levels.
    auto rewards = misc ? misc->GetDissolveRewards(LocalPlayerItem->m_Tier) : DissolveRewards{};
    Write(SellUpgradeMaterialText, std::to_string(rewards.UpgradeAmount));
    Write(SellGoldText, std::to_string(rewards.GoldAmount));
}

void EquipmentDetailsScreen::CloseSell() {
    SetShown(SellObject, false);
}

void EquipmentDetailsScreen::Sell() {
    if (sellClicked || !LocalPlayerItem) return;
    sellClicked = true;
    // Slot or list is chosen while the item is still in the profile, because the worn state
    // decides which icon goes. The screen's Refresh visits owned items only and would leave the
    // icon of a dissolved one standing.
    if (auto screen = TheEquipmentScreen()) {
        if (LocalPlayerItem->GetActiveForActiveHero())
            screen->RemoveItemFromEquipped(*LocalPlayerItem);
        else
            screen->RemoveItemFromInventory(*LocalPlayerItem);
    }
    auto misc = MiscellaneousConfig::Instance();
    // This amount feeds the coin animation in SellRoutine and nothing else; it is not what pays
    // the player.
    int gold = misc ? misc->GetDissolveRewards(LocalPlayerItem->m_Tier).GoldAmount : 0;
    ProfileManager::RemoveWeaponFromInventory(LocalPlayerItem, true, "unkown");
    StartRoutine(SellRoutine(gold));
}

// Runs after the item has left the inventory, so it covers presentation only: the coins start, the
// panel stays for 0.4 seconds, then the guard is released and the pop-up closes.
platform::Routine EquipmentDetailsScreen::SellRoutine(int gold) {
    CurrencyAnimationManager::Play(
        gold,
        SellGoldText ? platform::Ref<platform::Object>(&SellGoldText->Owner()) : platform::Ref<platform::Object>{},
        CurrencyType::GOLD);
    co_await platform::RealSeconds(0.4f);
    SetShown(SellObject, false);
    sellClicked = false;
    Close();
}

void EquipmentDetailsScreen::OpenWeaponForgeButton() {
    // The screen behind switches to the forge before the pop-up goes, so the normal inventory is
    // not left open in between.
    if (auto screen = TheEquipmentScreen()) screen->ForgeOpenedFromInventory();
    Close();
}

void EquipmentDetailsScreen::TypeTutorialButton() {
    UITutorialManager::Advance();
}

}  // namespace game
