#pragma once
// Offers to resume an unfinished story run from the saved-run record: it names the level, shows how far the run got
// and which perks it held, and either reloads the run at its saved arena or abandons it, recording its best
// result. The texts and perk displays are filled once, the first time the screen shows; each button works once in
// the component's life.

#include <utility>
#include <vector>

#include "combat/perks/Perks.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"

namespace game {

class PerkItemDisplay;

class ProgressSavedScreen : public platform::Component {
public:
    /// One display per perk kind at most.
    static constexpr int kPerkDisplays = 36;

    // Wired by content.
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> progressText;
    const platform::Template* PerkItemDisplay = nullptr;
    platform::Ref<platform::Object> PerkDisplayLocation;

    std::vector<platform::Ref<game::PerkItemDisplay>> totalPerkItemDisplays;
    std::vector<std::pair<Perks, platform::Ref<game::PerkItemDisplay>>> perkItemDisplays;
    bool readyToPress = true;

    void OnStart() override;

    /// Reloads the saved run at its saved arena, with its health and perks.
    void ConfirmLoadProgress();
    /// Abandons the saved run: uses one consumable, records the best run and clears the record.
    void Cancel();
};

}  // namespace game
