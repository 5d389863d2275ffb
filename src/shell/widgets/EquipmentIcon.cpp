/*
 * Fills one item icon from an owned item, an item definition, a currency amount or a placeholder.
 * The initializers share helpers for tier colours, texts and badges, and skip widgets that are not
 * wired. Only the two that take an owned item store it in LocalItem, which Refresh(), the details
 * pop-up and the forge actions work on; without it those do nothing, though a tap may still
 * advance the menu guide. Pointer presses drive the tooltip from the texts and sprite stored
 * during initialization.
 */
#include "shell/widgets/EquipmentIcon.h"

#include "foundation/icons/IconConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/screens/EquipmentDetailsScreen.h"
#include "heroes/screens/EquipmentScreen.h"
#include "platform/core/Localisation.h"
#include "platform/core/Numbers.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

namespace {

const platform::Sprite* ItemPicture(WeaponID id, int tier) {
    auto icons = IconConfig::Instance();
    return icons ? icons->GetItemIcon(id, tier) : nullptr;
}

template <class G>
void Show(const platform::Ref<G>& g, bool shown) {
    // Switches the whole object the component sits on, not the component alone.
    if (g) g->Owner().SetActive(shown);
}

bool AtCap(const PlayerItem& item) {
    auto misc = MiscellaneousConfig::Instance();
    // Reaching the cap is enough: with a cap of 20, level 19 is false while 20 and 21 are true.
    // Without the config nothing counts as capped.
    return misc && misc->MaxLevelPerTier(item.m_Tier) <= static_cast<float>(item.m_Level);
}

}  // namespace

void EquipmentIcon::TierLook(int tier) {
    auto icons = IconConfig::Instance();
    // Without the icon config the colours stay as they were, so a reused icon keeps its previous
    // look.
    if (!icons) return;
    if (FrameImg) FrameImg->SetColor(icons->GetTierColor(tier));
    if (BackgroundImg) BackgroundImg->SetColor(icons->GetTierBGColor(tier));
    if (GlowImg) GlowImg->SetColor(icons->GetTierBGColor(tier));
}

void EquipmentIcon::DefinitionTooltip(const Item& definition) {
    toolTipName = platform::Term(definition.m_Name);
    toolTipDescription = platform::Term(definition.m_Description);
    // Uses the definition's tier; a caller showing an owned item has to replace the sprite
    // afterwards if the item's tier differs.
    toolTipSprite = ItemPicture(definition.m_WeaponID, definition.m_Tier);
}

void EquipmentIcon::LevelText(const PlayerItem& item) {
    if (!AmountTxtLvl) return;
    AmountTxtLvl->SetValue(platform::Term("LVL_TXT") + " " + platform::ToText(item.m_Level));
    Show(AmountTxtLvl, true);
}

void EquipmentIcon::CapBorder(const PlayerItem& item) {
    if (!maxLevelBorder) return;
    maxLevelBorder->SetSprite(ItemPicture(item.m_WeaponID, item.m_Tier));
    Show(maxLevelBorder, AtCap(item));
}

// The badge needs both the scrolls and the gold for the item's current level: 3 scrolls held
// against a cost of 3 still gives no badge when 100 coins face a price of 120. A material that is
// not held counts as 0, and without prices or persistence the badge is off.
void EquipmentIcon::UpgradeableBadge(const PlayerItem& item) {
    if (!UpgradeableIndicator) return;
    bool can = false;
    auto prices = ItemConfig::Instance();
    if (prices && ProfileManager::PlayerPersistence) {
        auto material = ProfileManager::PlayerPersistence->Inventory().GetItem(item.m_UpgradeMaterial);
        const int held = material ? material->m_Amount : 0;
        try {
            can = held >= prices->GetScrollCost(item.m_Level) &&
                  ProfileManager::PlayerPersistence->Coins().Value() >= prices->GetGoldCost(item.m_Level);
        } catch (const std::out_of_range&) {
            can = false;  // a level past the price table (at the cap) cannot be raised
        }
    }
    UpgradeableIndicator->SetActive(can);
}

void EquipmentIcon::NewBadge(const PlayerItem& item) {
    // Only switches the badge on. For an item already seen it is left as it was, and OpenDetails()
    // is what switches it off.
    if (NewIndicator && !item.Seen) NewIndicator->SetActive(true);
}

void EquipmentIcon::ShowAmount(platform::Ref<platform::Text> text, int amount) {
    if (!text) return;
    text->SetValue(platform::ToText(amount));
    Show(text, true);
}

void EquipmentIcon::Initialize(const std::shared_ptr<PlayerItem>& item) {
    // A null item leaves the icon exactly as it was, including the item remembered before.
    if (!item) return;
    // Ownership is shared with the caller, so Refresh() picks up later changes to the same item
    // without a new initialization.
    LocalItem = publicLocalItem = item;
    TierLook(item->m_Tier);
    if (ItemImg) ItemImg->SetSprite(ItemPicture(item->m_WeaponID, item->m_Tier));
    if (auto definition = ItemConfig::GetConfigItem(item->m_WeaponID)) DefinitionTooltip(*definition);
    // Has to come after DefinitionTooltip(), which stored the picture of the definition's tier;
    // the tooltip should show the tier of the owned item.
    toolTipSprite = ItemPicture(item->m_WeaponID, item->m_Tier);
    LevelText(*item);
    CapBorder(*item);
    if (item->m_Type == ItemType::FuseMaterial || item->m_Type == ItemType::UpgradeMaterial)
        ShowAmount(AmountTxt, item->m_Amount);
}

void EquipmentIcon::InitializeForInventory(const std::shared_ptr<PlayerItem>& item) {
    if (!item) return;
    // While this is false, OpenTooltip() and CloseTooltip() return at once. None of the
    // initializers sets it back to true.
    canShowTooltip = false;
    LocalItem = publicLocalItem = item;
    TierLook(item->m_Tier);
    if (ItemImg) ItemImg->SetSprite(ItemPicture(item->m_WeaponID, item->m_Tier));
    // The item type decides which widgets are filled: stackable kinds show an amount, levelled
    // kinds a level and the cap border. A fuse material gets the border and the amount, but no
    // level text.
    switch (item->m_Type) {
        case ItemType::UpgradeMaterial:
        case ItemType::Keys:
        case ItemType::Consumable:
            ShowAmount(AmountTxt, item->m_Amount);
            NewBadge(*item);
            break;
        case ItemType::FuseMaterial:
            CapBorder(*item);
            ShowAmount(AmountTxt, item->m_Amount);
            NewBadge(*item);
            break;
        case ItemType::Equipment:
        case ItemType::TalentToken:
        case ItemType::CharacterToken:
            LevelText(*item);
            CapBorder(*item);
            // Prices are checked only for an item the active hero has in use; for others the
            // indicator is left untouched.
            if (item->GetActiveForActiveHero()) UpgradeableBadge(*item);
            NewBadge(*item);
            break;
    }
}

void EquipmentIcon::Refresh() {
    if (!LocalItem) return;
    auto definition = ItemConfig::GetConfigItem(LocalItem->m_WeaponID);
    // An item without a definition is not redrawn at all, since the definition's type selects the
    // widgets below.
    if (!definition) return;
    TierLook(LocalItem->m_Tier);
    if (ItemImg) ItemImg->SetSprite(ItemPicture(LocalItem->m_WeaponID, LocalItem->m_Tier));
    DefinitionTooltip(*definition);
    // Level text and cap border read publicLocalItem when it is set, while colours, picture,
    // amount and badges read LocalItem. The initializers point both at the same item, so the two
    // differ only after one has been reassigned.
    const auto& shown = publicLocalItem ? *publicLocalItem : *LocalItem;
    auto border = [&] {
        if (!maxLevelBorder) return;
        // Unlike CapBorder(), this looks the sprite up with the definition's tier and not with the
        // item's own.
        maxLevelBorder->SetSprite(ItemPicture(LocalItem->m_WeaponID, definition->m_Tier));
        Show(maxLevelBorder, AtCap(shown));
    };
    switch (definition->m_Type) {
        case ItemType::UpgradeMaterial:
        case ItemType::Keys:
        case ItemType::Consumable: ShowAmount(AmountTxt, LocalItem->m_Amount); break;
        case ItemType::FuseMaterial:
            border();
            ShowAmount(AmountTxt, LocalItem->m_Amount);
            break;
        case ItemType::Equipment:
        case ItemType::TalentToken:
        case ItemType::CharacterToken:
            LevelText(shown);
            border();
            break;
    }
    if (definition->m_Type != ItemType::UpgradeMaterial && LocalItem->GetActiveForActiveHero())
        UpgradeableBadge(*LocalItem);
    NewBadge(*LocalItem);
}

void EquipmentIcon::InitializeGold(int amount) {
    toolTipName = platform::Term("GOLD_TOOLTIP_NAME");
    toolTipDescription = platform::Term("GOLD_TOOLTIP_DESCRIPTION");
    auto icons = IconConfig::Instance();
    toolTipSprite = icons ? icons->GoldImage : nullptr;
    if (ItemImg) ItemImg->SetSprite(toolTipSprite);
    // A currency has no item tier, so a fixed one picks the colours: 0 for gold, 4 for gems and
    // event tokens. Their amounts go to AmountTxtGold, not to AmountTxt.
    TierLook(0);
    ShowAmount(AmountTxtGold, amount);
}

void EquipmentIcon::InitializeGems(int amount) {
    toolTipName = platform::Term("GEMS_TOOLTIP_NAME");
    toolTipDescription = platform::Term("GEMS_TOOLTIP_DESCRIPTION");
    auto icons = IconConfig::Instance();
    toolTipSprite = icons ? icons->GemImage : nullptr;
    if (ItemImg) ItemImg->SetSprite(toolTipSprite);
    TierLook(4);
    ShowAmount(AmountTxtGold, amount);
}

void EquipmentIcon::InitializeEventTokens(int amount) {
    toolTipName = platform::Term("EVENT_TOKENS_TOOLTIP_NAME");
    toolTipDescription = platform::Term("EVENT_TOKENS_TOOLTIP_DESCRIPTION");
    auto icons = IconConfig::Instance();
    toolTipSprite = icons ? icons->EventTokenImage : nullptr;
    if (ItemImg) ItemImg->SetSprite(toolTipSprite);
    TierLook(4);
    ShowAmount(AmountTxtGold, amount);
}

void EquipmentIcon::Initialize(WeaponID id, int amount) {
    TierLook(0);
    if (ItemImg) ItemImg->SetSprite(ItemPicture(id, 0));
    // The amount is shown for any type here, whereas InitializeConfigItemTypeWithTier() limits it
    // to fuse and upgrade materials.
    ShowAmount(AmountTxt, amount);
    if (auto definition = ItemConfig::GetConfigItem(id)) DefinitionTooltip(*definition);
}

void EquipmentIcon::InitializeConfigItemType(WeaponID id) {
    auto definition = ItemConfig::GetConfigItem(id);
    if (definition && definition->m_Type == ItemType::CharacterToken) {
        // A character token is drawn as a bare picture, without frame, background, glow or back
        // plate.
        Show(FrameImg, false);
        Show(BackgroundImg, false);
        Show(GlowImg, false);
        Show(BackPlate, false);
    } else {
        TierLook(definition ? definition->m_Tier : 0);
    }
    if (ItemImg) ItemImg->SetSprite(ItemPicture(id, 0));
    if (definition) DefinitionTooltip(*definition);
    if (maxLevelBorder) {
        maxLevelBorder->SetSprite(ItemPicture(id, definition ? definition->m_Tier : 0));
        // A definition is no owned item, so it has no level to be capped at.
        Show(maxLevelBorder, false);
    }
}

void EquipmentIcon::InitializeConfigItemTypeWithTier(WeaponID id, int tier, int amount) {
    auto definition = ItemConfig::GetConfigItem(id);
    // Colours and picture depend only on the requested tier and id, so they are set even for an id
    // that has no definition.
    TierLook(tier);
    if (ItemImg) ItemImg->SetSprite(ItemPicture(id, tier));
    if (maxLevelBorder) {
        maxLevelBorder->SetSprite(ItemPicture(id, definition ? definition->m_Tier : 0));
        Show(maxLevelBorder, false);
    }
    // Without a definition the tooltip texts and the amount keep their former values.
    if (!definition) return;
    DefinitionTooltip(*definition);
    if (definition->m_Type == ItemType::FuseMaterial || definition->m_Type == ItemType::UpgradeMaterial)
        ShowAmount(AmountTxt, amount);
}

void EquipmentIcon::InitializeQuestionMarkWithTier(int tier) {
    TierLook(tier);
    auto icons = IconConfig::Instance();
    if (ItemImg) ItemImg->SetSprite(icons ? icons->QuestionMarkImage : nullptr);
    toolTipName = "?";
    toolTipDescription = "?";
}

void EquipmentIcon::SetVisibility(bool visible) {
    Owner().SetActive(visible);
}

namespace {

platform::Ref<EquipmentScreen> TheEquipmentScreen() {
    auto ui = UIManager::Instance();
    // The manager's field is the screen's object, and the component is fetched from it. The result
    // is empty when either is absent, so callers test it.
    return ui && ui->EquipmentScreen ? ui->EquipmentScreen->Get<EquipmentScreen>() : platform::Ref<EquipmentScreen>{};
}

}  // namespace

void EquipmentIcon::OpenDetails() {
    // Comes before the item check, so a tap moves the guide on even from an icon that holds no
    // item.
    if (UITutorialManager::FirstThreeGuidesPending()) UITutorialManager::Advance();
    if (!LocalItem) return;
    // Hides the badge only; this line does not write Seen.
    if (!LocalItem->Seen && NewIndicator) NewIndicator->SetActive(false);
    auto ui = UIManager::Instance();
    // On any other screen the tap ends here, so the same icon can be shown elsewhere without
    // opening the pop-up.
    if (!ui || ui->ActiveScreen != UiScreens::EquipmentScreen) return;
    auto screen = TheEquipmentScreen();
    // While the forge is open a tap toggles the item in or out of it, and the details pop-up stays
    // closed.
    if (screen && screen->inForge) {
        if (itemInForge)
            RemoveFromForge();
        else
            SelectIntoForge();
        return;
    }
    if (!ui->EquipmentDetailPopUp) return;
    ui->EquipmentDetailPopUp->SetActive(true);
    if (auto details = ui->EquipmentDetailPopUp->Get<EquipmentDetailsScreen>()) details->Initialize(LocalItem);
}

void EquipmentIcon::SelectIntoForge() {
    if (auto screen = TheEquipmentScreen()) screen->ItemPlacedInForge(platform::Ref<EquipmentIcon>(this));
}

void EquipmentIcon::RemoveFromForge() {
    if (auto screen = TheEquipmentScreen()) screen->ItemRemovedFromForge(platform::Ref<EquipmentIcon>(this));
}

void EquipmentIcon::ItemDestroyedInForge() {
    if (LocalItem) ProfileManager::RemoveWeaponFromInventory(LocalItem, false, "unkown");
}

void EquipmentIcon::ItemTierUpgradedInForge() {
    if (LocalItem) ProfileManager::UpgradeWeaponTier(LocalItem);
}

void EquipmentIcon::PlayEquipSound() {
    if (AudioSource && EquipSound) AudioSource->PlayOneShot(EquipSound);
}

void EquipmentIcon::PlayChestSound() {
    if (AudioSource && ChestSound) AudioSource->PlayOneShot(ChestSound);
}

void EquipmentIcon::OpenTooltip() {
    if (!canShowTooltip) return;
    // Remembered per icon, so that CloseTooltip() closes only a tooltip this icon has opened.
    isShowingToolTtip = true;
    auto screens = UIManager::Instance();
    if (!screens) return;
    // Without a rectangle the tooltip is placed at the origin.
    glm::vec2 at{0};
    if (auto rect = Owner().Get<platform::RectTransform>()) at = rect->WorldPosition();
    screens->EnableToolTipScreen(at, toolTipName, toolTipDescription, toolTipSprite);
}

void EquipmentIcon::CloseTooltip() {
    // Pointer-up and disabling can both arrive for one press. The second call does nothing, so it
    // cannot close a tooltip that another icon has opened in between.
    if (!isShowingToolTtip || !canShowTooltip) return;
    isShowingToolTtip = false;
    if (auto screens = UIManager::Instance()) screens->DisableToolTipScreen();
}

void EquipmentIcon::OnPointerDown(platform::PointerEventData&) {
    OpenTooltip();
}

void EquipmentIcon::OnPointerUp(platform::PointerEventData&) {
    CloseTooltip();
}

// An icon hidden while it is pressed may get no pointer-up, which would leave its tooltip on
// screen.
void EquipmentIcon::OnDisable() {
    CloseTooltip();
}

}  // namespace game
