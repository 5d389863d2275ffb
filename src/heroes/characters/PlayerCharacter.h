#pragma once
// An owned hero: its level, prestige tier, unlock state, whether it is the equipped one, and its energy. The hero
// list of the profile holds these records and hands the same objects out. The energy service moves the energy
// and the regain time and saves the list itself; nothing here saves.

#include <string>

#include "heroes/CharacterTypes.h"
#include "heroes/characters/CharacterConfigData.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/json/Fields.h"

namespace game {

struct PlayerCharacter {
    /// The invariant-culture general date and time of `LastEnergyRegain`.
    static constexpr const char* RegainPattern = "MM/dd/yyyy HH:mm:ss";

    std::string ID;
    bool Active = false;
    int Level = 0;
    CharacterTypes CharacterType = CharacterTypes::Brindlecove;
    bool Unlocked = false;
    int Tier = 0;
    std::string LastEnergyRegain;
    int FatigueStatus = 0;
    /// Raised with the record after energy is added; not stored.
    platform::Event<PlayerCharacter*> OnValueChanged;

    /// What the stored-record reader fills.
    PlayerCharacter() = default;
    /// A new record of the defined hero: full energy regained now, a new id, locked and not equipped; level and
    /// tier stay 0 for the profile to set.
    explicit PlayerCharacter(const CharacterConfigData& definition);

    /// The regain time; an empty text, or a time still to come (left by a clock set back), first becomes the
    /// current local time, so that energy comes back one period later. An unreadable one fails the read, rather
    /// than paying out the energy of every interval since the earliest date: the stored list mends one as it loads.
    platform::DateTime LastEnergyRegainedTime();
    /// Reads a regain time written with `RegainPattern`; throws on any other text.
    static platform::DateTime ParseRegain(const std::string& text);
    void SetLastEnergyRegainedTime(platform::DateTime value) { LastEnergyRegain = value.ToString(RegainPattern); }

    /// Adds energy up to the hero's maximum (from the hero table), then raises OnValueChanged.
    void AddToFatigue(int additionValue);
    /// Removes energy down to 0.
    void RemovePointsFromFatigue(int amountToRemove);

    JSON_FIELDS(PlayerCharacter, ID, Active, Level, CharacterType, Unlocked, Tier, LastEnergyRegain, FatigueStatus);
};

}  // namespace game
