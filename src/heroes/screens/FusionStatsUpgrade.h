#pragma once
// The panel of the fusion animation that lists the fused item's stats before and after the fusion: one line per
// stat of the item at its old tier, then each line's value at the new tier, revealed one by one with a count-up
// before the exit control appears. Values never include the cap bonus.

#include <memory>
#include <vector>

#include "foundation/icons/StatsIdentifiers.h"
#include "heroes/items/PlayerItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"

namespace game {

class FusionStatsUpgrade : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> StatParent;
    const platform::Template* StatObject = nullptr;
    platform::Ref<platform::Object> ExitButton;
    platform::Ref<platform::Text> TierTitle;

    std::shared_ptr<Item> LocalItem;
    std::shared_ptr<PlayerItem> LocalPlayerItem;

    /// Builds the lines at the item's current (old) tier, hidden.
    void SpawnStats();
    /// After the tier is raised: hides the exit and, 0.5 s later, gives each line its new-tier value.
    void GetWeaponNewStats();
    /// Reveals the lines one by one, counting each up, then shows the exit.
    void ShowStats();

    void OnDisable() override;

    /// The stats the definition has, in line order, each with its value for an owned copy at `tier` and `level`;
    /// the second of each pair is whether the table's value at that tier is above 0.
    struct Line {
        StatsIdentifiers stat;
        float value;
        bool present;
    };
    static std::vector<Line> Lines(const Item& definition, int tier, int level);

private:
    platform::Routine Spawn();
    platform::Routine NewStats();
    platform::Routine Reveal();
};

}  // namespace game
