#pragma once
// The run singleton: one component for the whole app that holds everything that belongs to the level run in
// progress.
//
// TODO(#7): the run state, the run events, combat values, run XP, arena progression, health and revive.

#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"

namespace game {

class GameManager : public Singleton::DoNotDestroy<GameManager> {
public:
    /// The run is the hero try-out level; set by the hero screen, cleared when the menu scene loads.
    bool CharacterTestLevel = false;
    /// The hero type of the try-out level.
    CharacterTypes TestCharacterType = CharacterTypes::Brindlecove;
    /// The hero was hit during the run in progress.
    bool HasTakenDamage = false;
};

}  // namespace game
