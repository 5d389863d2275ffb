#pragma once
// The bar over the menu screens: the coin and gem balances, rewritten whenever the profile announces a currency
// change, and the time until the next account energy point.

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace game {

class TopBarUI : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Text> m_CoinsTxt;
    platform::Ref<platform::Text> m_GemsTxt;
    /// The developer panel, shown only in development builds; nothing counts this up.
    platform::Ref<platform::Object> DebugMenu;
    int DebugMenuCount = 0;

    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Writes both balances from the profile's mirrors.
    void UpdateTopMenu();
    /// "mm:ss" until the next account energy point; none while the account energy service is missing.
    std::optional<std::string> TimeTillNextEnergy() const;

    // The developer panel's buttons (TopBarUIDeveloper.cpp): each hands out, takes away or sends something, as its
    // name says, except where noted.
    void Add500Coins();  // 100000 coins
    void Remove10Coins();
    void Add15Gems();
    void Remove15Gems();
    void AddSword();  // a Weapon8
    void AddAxe();
    void AddShield();
    void RemoveSword();
    void AllCharacterUnlocks();
    void AddOneOfEveryItem();
    void AddOneOfEveryTier();
    void AddOneOfEveryConsumable();
    void AddArmor();
    void ResetInventory();
    void AddUpgradeArmor();
    void AddUpgradeWeapon();
    void AddUpgradeCharacter();
    void DebugKillGoblinAndSpider();
    void CompleteLevel();
    void Sendanalytics();
    void TurnOffAuto();
    void EnableDebugMenu() {}

private:
    platform::Routine WriteWhenLoaded();
};

}  // namespace game
