#pragma once
// Pays a reward record into the profile and builds its row of reward icons. Missions, timed events, live-ops
// messages, story milestones and daily levels pay through it; challenges, login rewards and level-up rewards pay
// with their own code. It keeps no state: the operations are static and also reachable through the instance.

#include "economy/rewards/RewardWrapper.h"
#include "foundation/Singleton.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace game {

class ItemGivingAndVisualGenerating : public Singleton::Only<ItemGivingAndVisualGenerating> {
public:
    /// Pays the coins and gems (each with its fly-in), the event tokens and the items, then writes the inventory
    /// once. The chest kind and the hidden item are the claimer's to act on.
    static void GiveItemsToPlayer(const RewardWrapper& rewardGroup);
    /// One reward icon per paid part under `layoutParent`: gold, gems, event tokens, then the items. `itemLimit` 0
    /// means no limit; the limit is tested before the gold cell, the gem cell and the item cells. A null template
    /// means the screen manager's default reward icon; the event-token cell always uses the default.
    static void CreateItemVisuals(const RewardWrapper& rewardGroup, platform::Ref<platform::Object> layoutParent,
                                  int itemLimit, const platform::Template* cellTemplate = nullptr);
    /// True when `itemLimit` is 0 or the parent holds fewer children than that.
    static bool CheckItemLimit(int itemLimit, platform::Ref<platform::Object> layoutParent);

    /// Dresses an icon for one item reward by its definition's type (materials, keys, consumables and hero tokens
    /// with their amount, fuse materials at the definition's tier, single items at the reward's tier).
    static void DressItemCell(platform::Ref<platform::Object> cell, const ItemReward& reward);
    /// The screen manager's default reward-icon template; null when none is wired.
    static const platform::Template* DefaultCellTemplate();
    /// A new default reward cell under `parent`; none without a template or a parent.
    static platform::Ref<platform::Object> NewCell(platform::Ref<platform::Object> parent);
    /// Plays a reward cell's "Animate" trigger (its own animator, else its icon's) at `speed`.
    static void AnimateCell(platform::Ref<platform::Object> cell, float speed = 1.0f);
};

}  // namespace game
