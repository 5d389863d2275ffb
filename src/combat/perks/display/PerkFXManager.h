#pragma once
// What the hero model shows of its perks and weapon: an elemental glow on the weapon for each held Burn,
// ElectricCharge and Ice (twice the size from five stacks), and sparkles while the equipped main weapon is at its
// tier's highest level. The effects follow whichever weapon the model holds.

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "combat/perks/Perks.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class ArmorManager;

struct FXInGameVisual {
    Perks ID = Perks::TOTAL;
    platform::Ref<platform::Object> Item;
};

class PerkFXManager : public platform::Component {
public:
    std::vector<FXInGameVisual> FXVisObjects;
    platform::Ref<platform::Object> MaxLevelSparkles;
    platform::Ref<platform::Object> FxParent;
    platform::Ref<ArmorManager> ArmorManagerRef;
    std::map<Perks, glm::vec3> originalScale;

    void OnStart() override;
    void OnDisable() override;

    void Setup();
    void TurnOnPerks();
    void SetCorrectPosition();
    void CheckIfUsingMaxLevelWeapon();

    /// The effect object of the kind; none when the model has none.
    platform::Ref<platform::Object> Effect(Perks kind) const;

private:
    int armourListener_ = 0;
    int refreshListener_ = 0;
};

}  // namespace game
