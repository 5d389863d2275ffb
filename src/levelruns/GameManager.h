#pragma once
// The run singleton: one component for the whole app that holds everything that belongs to the level run in
// progress.
//
// TODO(#7): the run state, the run events, combat values, run XP, arena progression, health and revive.

#include <cstdint>

#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"
#include "platform/core/Event.h"

namespace game {

// TODO(#7): declared ahead of the run for the shell.
/// The kind of run: a story level, a daily level or a timed-event level.
enum class GameModeType : std::int32_t { Long = 0, Short = 1, Event = 2 };

class GameManager : public Singleton::DoNotDestroy<GameManager> {
public:
    using GameModeType = game::GameModeType;

    // TODO(#7): declared ahead of the run for the shell.
    static inline platform::Event<> OnGamestart;
    static inline platform::Event<> OnGameEnd;
    static inline platform::Event<> OnDisabledLoadingScreen;
    static inline platform::Event<> OnEnabledLoadingScreen;
    static inline platform::Event<> OnStagestart;
    static void Event_DisabledLoadingScreenEvent() { OnDisabledLoadingScreen.Raise(); }
    static void Event_EnabledLoadingScreen() { OnEnabledLoadingScreen.Raise(); }
    /// The kind of the run; set by the level selects before a run starts.
    GameModeType CurrentGameMode = GameModeType::Long;
    /// The run's XP, and the hero's base maximum health and damage.
    float CurrentExp = 0;
    float MaxHealthBase = 0;
    float DamageBase = 0;

    /// The run is the hero try-out level; set by the hero screen, cleared when the menu scene loads.
    bool CharacterTestLevel = false;
    /// The hero type of the try-out level.
    CharacterTypes TestCharacterType = CharacterTypes::Brindlecove;
    /// The hero was hit during the run in progress.
    bool HasTakenDamage = false;
};

}  // namespace game
