#pragma once
// The bar over the menu screens: the coin and gem balances, rewritten whenever the profile announces a currency
// change, and the time until the next account energy point.

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace game {

class TopBarUI : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Text> m_CoinsTxt;
    platform::Ref<platform::Text> m_GemsTxt;
    /// Taps on the developer-menu button so far.
    int DebugMenuCount = 0;

    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Writes both balances from the profile's mirrors.
    void UpdateTopMenu();
    /// "mm:ss" until the next account energy point; none while the account energy service is missing.
    std::optional<std::string> TimeTillNextEnergy() const;

private:
    platform::Routine WriteWhenLoaded();
};

}  // namespace game
