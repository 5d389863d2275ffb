#pragma once
// An owned hero: its level, prestige tier, unlock state, whether it is the equipped one, and its energy. The
// hero list of the profile holds these records and hands the same objects out. The energy operations change the
// record only; the energy service saves the list.

#include <string>

#include "heroes/CharacterTypes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/json/Fields.h"

namespace game {

struct CharacterConfigData;

struct PlayerCharacter {
    std::string ID;
    bool Active = false;
    int Level = 0;
    CharacterTypes CharacterType = CharacterTypes::Brindlecove;
    bool Unlocked = false;
    int Tier = 0;
    std::string LastEnergyRegain;  // invariant-culture date and time text
    int FatigueStatus = 0;
    /// Raised with the record after energy is added; never stored.
    platform::Event<PlayerCharacter&> OnValueChanged;

    /// The empty record the stored-record reader fills.
    PlayerCharacter() = default;
    /// A new, locked, unequipped record of the definition's hero type with full energy regained now, at level and
    /// tier 0 (start-up sets both to 1).
    explicit PlayerCharacter(const CharacterConfigData& definition);

    /// The time of the last energy gain. An empty text first becomes the current local time.
    platform::DateTime LastEnergyRegainedTime();
    void SetLastEnergyRegainedTime(const platform::DateTime& time);

    /// Adds energy up to the maximum of the hero's energy view, then raises OnValueChanged.
    void AddToFatigue(int additionValue);
    /// Removes energy down to 0; raises nothing.
    void RemovePointsFromFatigue(int amountToRemove);

    JSON_FIELDS(PlayerCharacter, ID, Active, Level, CharacterType, Unlocked, Tier, LastEnergyRegain, FatigueStatus);
};

}  // namespace game
