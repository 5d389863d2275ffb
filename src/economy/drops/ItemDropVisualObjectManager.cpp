/*
 * Dresses a floor visual and plays its spawn animation. The three ChangeItem overloads pick an
 * icon and tier and pass them to Dress, which colours the parts and may store a later starting
 * moment. OnStart reads that moment, so dressing has to come before it; Poof ends the visual's
 * life.
 */
#include "economy/drops/ItemDropVisualObjectManager.h"

#include "foundation/icons/IconConfig.h"
#include "heroes/items/PlayerItem.h"
#include "platform/scene/Object.h"

namespace game {

namespace {

// Takes colour down to 60 percent and keeps the alpha.
glm::vec4 Dim(glm::vec4 c) {
    return {c.x * 0.6f, c.y * 0.6f, c.z * 0.6f, c.w};
}

}  // namespace

void ItemDropVisualObjectManager::Dress(const platform::Sprite* icon, int tier, bool quick) {
    auto icons = IconConfig::Instance();
    if (ItemImage) {
        ItemImage->sprite = icon;
        const glm::vec4 c = ItemImage->color;
        ItemImage->color = {c.x * 0.6f, c.y * 0.6f, c.z * 0.6f, 1};
    }
    // Without the icon configuration the frame gets the grey that dimmed white would give, and the
    // background keeps its colour.
    const glm::vec4 frame = icons ? Dim(icons->GetTierColor(tier)) : glm::vec4(0.6f, 0.6f, 0.6f, 1);
    if (ItemBackground && icons) ItemBackground->color = Dim(icons->GetTierBGColor(tier));
    if (ItemFrame) ItemFrame->color = frame;
    // Glow and particles take the frame's colour but keep their own alpha, so their authored
    // transparency survives.
    if (ItemGlow) ItemGlow->color = {frame.x, frame.y, frame.z, ItemGlow->color.w};
    if (particleSystem) {
        const glm::vec4 start = particleSystem->startColour.min;
        particleSystem->startColour = platform::MinMaxColour(glm::vec4(frame.x, frame.y, frame.z, start.w));
    }
    if (quick) animationTimeStamp = kQuickSpawnTime;
}

void ItemDropVisualObjectManager::ChangeItem(const std::shared_ptr<PlayerItem>& item, bool goToQuickSpawn) {
    auto icons = IconConfig::Instance();
    Dress(icons && item ? icons->GetItemIcon(item->m_WeaponID, item->m_Tier) : nullptr, item ? item->m_Tier : 0,
          goToQuickSpawn);
}

// Materials have no tier of their own here and use the look of tier 0.
void ItemDropVisualObjectManager::ChangeItem(std::pair<WeaponID, int> upgrade, bool goToQuickSpawn) {
    auto icons = IconConfig::Instance();
    Dress(icons ? icons->GetItemIcon(upgrade.first, 0) : nullptr, 0, goToQuickSpawn);
}

// The amount is left unnamed because any sum of gold gets the same picture.
void ItemDropVisualObjectManager::ChangeItem(float, bool goToQuickSpawn) {
    auto icons = IconConfig::Instance();
    Dress(icons ? icons->GoldImage : nullptr, 0, goToQuickSpawn);
}

void ItemDropVisualObjectManager::OnStart() {
    // A quick spawn enters at 3/11, about 0.27; at 0 the animator is left to start by itself.
    if (animationTimeStamp > 0 && animator) animator->Play("Scroll animation", animationTimeStamp);
}

void ItemDropVisualObjectManager::Poof() {
    // Listeners are told before the object is given up for destruction.
    EndAnimation.Raise();
    platform::Destroy(platform::Ref<platform::Object>(&Owner()));
}

}  // namespace game
