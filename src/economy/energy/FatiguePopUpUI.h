#pragma once
// The energy pop-up and the energy system's notifications to the screens that show a hero's energy.
//
// TODO(#9): the pop-up itself and OnCurrentActivePlayerFatigueUpdate; the hero screen's icons register here.

#include <functional>
#include <map>

#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"

namespace game {

class EnergySystemWrapper;

class FatiguePopUpUI : public Singleton::DoNotDestroy<FatiguePopUpUI> {
public:
    /// One callback per hero type, called when that hero's energy changes.
    static inline std::map<CharacterTypes, std::function<void(EnergySystemWrapper&)>> OnCharacterScreenVisualUpdate;
};

}  // namespace game
