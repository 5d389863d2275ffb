#pragma once
// The one widget that shows an item, a currency amount or a hidden reward as a square icon: a frame, background and
// glow in the tier's colours, the picture, an amount, level or currency text, a border for an item at its tier's
// level cap, new-item and upgradeable badges, a tooltip while it is pressed and, on the equipment screen, a tap that
// opens the item's details or moves it in and out of the forge.
//
// Every list that shows item cells copies the screen manager's item-visual template and fills the copy through one
// of the initialisers. An initialiser changes only what it names, so a fresh copy starts with its texts, border and
// badges hidden. Only the two owned-item initialisers set `LocalItem` and `publicLocalItem`.

#include <memory>
#include <string>

#include "heroes/items/PlayerItem.h"
#include "heroes/items/WeaponID.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace platform {
class Sprite;
}

namespace game {

class EquipmentIcon : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler {
public:
    // Wired by content.
    platform::Ref<platform::Image> FrameImg;
    platform::Ref<platform::Image> BackgroundImg;
    platform::Ref<platform::Image> GlowImg;
    platform::Ref<platform::Image> BackPlate;
    platform::Ref<platform::Image> ItemImg;
    platform::Ref<platform::Text> AmountTxt;      // stack amount
    platform::Ref<platform::Text> AmountTxtGold;  // currency amount
    platform::Ref<platform::Text> AmountTxtLvl;   // item level
    std::shared_ptr<PlayerItem> LocalItem;
    platform::Ref<platform::Image> maxLevelBorder;
    std::shared_ptr<PlayerItem> publicLocalItem;
    platform::Ref<platform::Object> UpgradeableIndicator;
    platform::Ref<platform::Object> NewIndicator;
    platform::Ref<platform::Animator> AnimatorEquipment;
    platform::Ref<platform::AudioSource> AudioSource;
    std::shared_ptr<platform::AudioClip> EquipSound;
    std::shared_ptr<platform::AudioClip> ChestSound;
    platform::Ref<platform::Object> Forge_Overlay;
    bool itemInForge = false;
    bool canShowTooltip = true;
    bool isShowingToolTtip = false;
    std::string toolTipName;
    std::string toolTipDescription;
    const platform::Sprite* toolTipSprite = nullptr;

    /// An owned item with its tooltip, tier look, picture, level text and cap border (and amount for materials).
    void Initialize(const std::shared_ptr<PlayerItem>& item);
    /// An owned item in the equipment screen's lists and slots; no tooltip.
    void InitializeForInventory(const std::shared_ptr<PlayerItem>& item);
    /// Redraws the owned item already held.
    void Refresh();
    void InitializeGold(int amount);
    void InitializeGems(int amount);
    void InitializeEventTokens(int amount);
    /// A definition with an amount, in the tier-0 look.
    void Initialize(WeaponID id, int amount);
    /// A definition in its own tier's look (a hero token without frame, background, glow or plate).
    void InitializeConfigItemType(WeaponID id);
    /// A definition at a given tier; the amount shows for materials.
    void InitializeConfigItemTypeWithTier(WeaponID id, int tier, int amount);
    /// A hidden reward in the tier's colours.
    void InitializeQuestionMarkWithTier(int tier);
    void SetVisibility(bool visible);

    /// The tap on the icon.
    void OpenDetails();
    /// Hand the icon to the equipment screen's forge.
    void SelectIntoForge();
    void RemoveFromForge();
    /// The forge used the item up: it leaves the owned list without dissolve rewards.
    void ItemDestroyedInForge();
    /// The forge raised the item's tier by one.
    void ItemTierUpgradedInForge();
    void PlayEquipSound();
    void PlayChestSound();

    /// Pressing opens the tooltip; releasing, or the icon being hidden, closes it.
    void OpenTooltip();
    void CloseTooltip();
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnDisable() override;

private:
    void TierLook(int tier);
    void DefinitionTooltip(const Item& definition);
    void LevelText(const PlayerItem& item);
    void CapBorder(const PlayerItem& item);
    void UpgradeableBadge(const PlayerItem& item);
    void NewBadge(const PlayerItem& item);
    void ShowAmount(platform::Ref<platform::Text> text, int amount);
};

}  // namespace game
