#pragma once
// The per-hero energy service, kept for the whole app run: one energy view per owned hero, the level-start cost,
// the periodic and offline regain and the refills.
//
// TODO(#7): Init and its wait for the profile and the hero tables, TryStartLevel, SetNewCharacter, the 10-second
// tick and the offline catch-up, the refills, the displays and the full-energy notifications.

#include <memory>
#include <vector>

#include "economy/energy/EnergySystemWrapper.h"
#include "foundation/Singleton.h"

namespace game {

class FatigueSystem : public Singleton::DoNotDestroy<FatigueSystem> {
public:
    /// One view per hero record, in stored order.
    std::vector<std::shared_ptr<EnergySystemWrapper>> energySystemWrappers;

    /// The first view of that hero type; none when there is none.
    std::shared_ptr<EnergySystemWrapper> GetCharacterData(CharacterTypes type) const {
        for (const auto& wrapper : energySystemWrappers)
            if (wrapper && wrapper->characterType() == type) return wrapper;
        return nullptr;
    }
};

}  // namespace game
