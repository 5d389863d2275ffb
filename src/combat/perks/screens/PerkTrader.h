#pragma once
// Trader arenas. A figure opens the screen of its kind: the perk trader offers an upgrade of a held perk and the
// fairy's heal; the devil trader offers one perk for a lasting loss of maximum health; the roulette screen has no
// behaviour of its own. Leaving a trader in a new-flow stage completes its arena.

#include <vector>

#include "combat/perks/screens/PerkScreen.h"
#include "economy/chests/ChestConfig.h"

namespace game {

class Fairy : public platform::Component {
public:
    ChestConfig::FairyType ThisFairyType = ChestConfig::FairyType::Trader;
    /// Opens the screen of the figure's kind; a `Fairy` opens nothing.
    void TriggerFairyScreen();
};

/// What both trader screens share: their cards, the info panel that hides itself after 2 s, and the closing.
class TraderScreenBase : public platform::Component {
public:
    platform::Ref<platform::Object> ItemParent;
    platform::Template PerkPrefab;
    platform::Ref<platform::Object> PerkInfo;
    platform::Ref<platform::Text> PerkInfoText;
    Perks LocalPerk = Perks::TOTAL;
    std::vector<platform::Ref<PerkItemVisual>> perkitems;
    float Timer = 0;
    int AudioStopCounter = 0;

    void OnUpdate() override;
    /// The info panel for a card: its description with the card's own values, those of its tier.
    void ShowInfo(Perks perk, int tier);
    /// Counts a card's stop request; the traders never stop a card's sound.
    void StopSound() { ++AudioStopCounter; }

protected:
    void DestroyCards();
    /// In a new-flow stage, completes the arena (or, for the perk trader in an infinite level, ends the event).
    static void FinishArena(bool endsEventInInfiniteLevels);
};

class PerkTrader : public TraderScreenBase {
public:
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void Refresh();
    /// The trader's own button: gives the fairy offer at one stack, unrecorded, and closes.
    void ActivatePerk();
};

class PerkTraderDevil : public TraderScreenBase {
public:
    platform::Ref<platform::Text> DevilHealthText;

    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void Refresh();
    /// Accept: the perk at its card's tier, recorded unless it is Heal, for a lasting loss of maximum health.
    void ActivatePerk();
    /// Reject: closes without any change.
    void RejectDevil();

private:
    int LocalTier = 1;
    float HealthCost() const;
};

class RouletteSreen : public platform::Component {};

}  // namespace game
