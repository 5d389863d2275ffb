#pragma once
// The chest picture of the reveal and special-offer screens: once the chest socket's animation reaches the opening
// it releases the slot displays one after another, on unscaled time.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace game {

class ChestScreenManager;
class SpecialOfferScreen;

class ChestAnimationScriptController : public platform::Component {
public:
    // Wired by content; exactly one of the two screens is set.
    platform::Ref<platform::Image> ChestImage;
    platform::Ref<platform::Object> OpenChestParticles;
    platform::Ref<game::ChestScreenManager> ChestScreenManager;
    platform::Ref<game::SpecialOfferScreen> SpecialOfferScreen;

    float TimeToWait = 0.1f;
    float ElapsedTime = 0;
    int NrDisplayed = 0;
    int MaxDisplay = 0;
    bool DisplayItems = false;

    void OnUpdate() override;
    void OnDisable() override;
    /// The chest opens: the opening effect shows and the displays start to fly out.
    void OpenChest();
};

/// On the animated chest socket; its animation calls OpenChest at the moment the lid opens.
class ChestSocketController : public platform::Component {
public:
    platform::Ref<ChestAnimationScriptController> Chest;
    void OpenChest() {
        if (Chest) Chest->OpenChest();
    }
};

}  // namespace game
