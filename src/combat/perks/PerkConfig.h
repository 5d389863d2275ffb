#pragma once
// The perk table: one record per perk kind, at the kind's own position, read once the profile is loaded and kept
// for the app's lifetime. Reading it builds the perk manager's behaviour objects.

#include <vector>

#include "combat/perks/PerkData.h"
#include "foundation/Singleton.h"

namespace game {

class PerkConfig : public Singleton::DoNotDestroy<PerkConfig> {
public:
    static constexpr const char* kKey = "PerkConfig";

    bool PerkConfigLoaded = false;
    std::vector<PerkData> PerkConfigList;

    void OnStart() override;

    /// The first record of the kind; the all-zero record (kind 0, no texts) when the table has none.
    const PerkData& GetPerkData(Perks perk) const;

private:
    void ReadTable();
};

}  // namespace game
