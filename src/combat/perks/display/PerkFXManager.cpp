/*
 * Keeps the glow effects and level sparkles in step with the hero's weapon and perks. At start it
 * records each glow's size and subscribes to perk and weapon events; a weapon event runs the full
 * setup, a perk event only the glows. The recorded sizes must exist before the first glow is
 * scaled, as they are the base of each later scaling. Disabling takes the subscriptions off again.
 */
#include "combat/perks/display/PerkFXManager.h"

#include <algorithm>
#include <optional>

#include "combat/perks/PerkManager.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/Item.h"
#include "heroes/items/PlayerItem.h"
#include "heroes/model/ArmorManager.h"
#include "levelruns/GameManager.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Both the size recording and TurnOnPerks go by this list, so a new glowing perk has to be added
// here as well as to FXVisObjects.
constexpr Perks kGlowing[] = {Perks::Burn, Perks::ElectricCharge, Perks::Ice};

/// The sub-type of the item definition with that id; none when no definition has it.
std::optional<Item::SubType> DefinitionSubType(WeaponID id) {
    const auto& items = ProfileManager::ConfigContainer.InventoryList;
    if (!items) return std::nullopt;
    for (const auto& item : *items)
        if (item && item->m_WeaponID == id) return item->m_SubType;
    return std::nullopt;
}

}  // namespace

platform::Ref<platform::Object> PerkFXManager::Effect(Perks kind) const {
    for (const FXInGameVisual& visual : FXVisObjects)
        if (visual.ID == kind) return visual.Item;
    return {};
}

void PerkFXManager::OnStart() {
    for (Perks kind : kGlowing)
        if (auto effect = Effect(kind)) originalScale[kind] = effect->LocalScale();
    // Subscribing comes after the sizes are recorded, so an event finds the original scales and
    // not ones already enlarged.
    GameManager::OnPerkActivated.Add(this, &PerkFXManager::TurnOnPerks);
    if (ArmorManagerRef) armourListener_ = ArmorManagerRef->NewPrimaryWeapon.Add([this] { Setup(); }, this);
    if (auto ui = UIManager::Instance()) refreshListener_ = ui->RefreshEquippedWeapon.Add([this] { Setup(); }, this);
}

// The two weapon events are released by the handles kept from OnStart, the perk event by its
// object and method.
void PerkFXManager::OnDisable() {
    GameManager::OnPerkActivated.Remove(this, &PerkFXManager::TurnOnPerks);
    if (ArmorManagerRef) ArmorManagerRef->NewPrimaryWeapon.Remove(armourListener_);
    if (auto ui = UIManager::Instance()) ui->RefreshEquippedWeapon.Remove(refreshListener_);
}

void PerkFXManager::Setup() {
    SetCorrectPosition();
    CheckIfUsingMaxLevelWeapon();
    TurnOnPerks();
}

void PerkFXManager::SetCorrectPosition() {
    if (!ArmorManagerRef || !FxParent) return;
    auto weapon = ArmorManagerRef->ActivePrimaryWeapon();
    if (!weapon) return;
    FxParent->SetParent(weapon, false);
    // This quaternion is the identity, w being first. With the zero position it puts the effects
    // at the new weapon's origin, whatever offset they had on the last one.
    FxParent->SetLocalRotation(glm::quat(1, 0, 0, 0));
    FxParent->SetLocalPosition({0, 0, 0});
}

void PerkFXManager::CheckIfUsingMaxLevelWeapon() {
    if (!MaxLevelSparkles) return;
    // Hidden first and shown again only on a match, so sparkles from an earlier weapon do not
    // linger. One primary weapon at or above its tier's limit is enough.
    MaxLevelSparkles->SetActive(false);
    auto misc = MiscellaneousConfig::Instance();
    if (!misc) return;
    for (const auto& owned : ProfileManager::ActiveItems()) {
        if (!owned) continue;
        if (DefinitionSubType(owned->m_WeaponID) != Item::SubType::PrimaryWeapon) continue;
        if (static_cast<float>(owned->m_Level) >= misc->MaxLevelPerTier(owned->m_Tier))
            MaxLevelSparkles->SetActive(true);
    }
}

void PerkFXManager::TurnOnPerks() {
    auto perks = PerkManager::Instance();
    if (!perks) return;
    for (Perks held : perks->ActivePerks) {
        if (std::find(std::begin(kGlowing), std::end(kGlowing), held) == std::end(kGlowing)) continue;
        auto effect = Effect(held);
        if (!effect) continue;
        effect->SetActive(true);
        const int stacks = perks->GetOldPerkStack(held);
        const auto recorded = originalScale.find(held);
        const glm::vec3 base = recorded == originalScale.end() ? effect->LocalScale() : recorded->second;
        // The division is on whole numbers: 4 stacks give 8 / 10 = 0 and a factor of 1, while 5
        // give 10 / 10 = 1 and a factor of 2. Starting from the recorded size keeps repeated calls
        // from compounding the growth.
        effect->SetLocalScale(base * static_cast<float>(1 + (2 * stacks) / 10));
    }
}

}  // namespace game
