#pragma once
// A camera switcher: of its four objects, C shows only `Assasin`, V only `Warrior`, B only `Mage` and Escape only
// `MainC`, deactivating the other three. Keys pressed in the same frame are taken in that order, so the last wins.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class SwapCam : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> Assasin;
    platform::Ref<platform::Object> Warrior;
    platform::Ref<platform::Object> Mage;
    platform::Ref<platform::Object> MainC;

    void OnUpdate() override;

private:
    /// Activates `shown` and deactivates the others; objects that are not wired are skipped.
    void ShowOnly(const platform::Ref<platform::Object>& shown);
};

}  // namespace game
