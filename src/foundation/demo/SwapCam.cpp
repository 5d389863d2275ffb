/*
 * Maps four keys to one exclusive switch over the wired objects.
 */
#include "foundation/demo/SwapCam.h"

#include "platform/ui/Input.h"

namespace game {

void SwapCam::OnUpdate() {
    using platform::Input::KeyPressed;
    if (KeyPressed("C")) ShowOnly(Assasin);
    if (KeyPressed("V")) ShowOnly(Warrior);
    if (KeyPressed("B")) ShowOnly(Mage);
    if (KeyPressed("Escape")) ShowOnly(MainC);
}

void SwapCam::ShowOnly(const platform::Ref<platform::Object>& shown) {
    for (const platform::Ref<platform::Object>* each : {&Assasin, &Warrior, &Mage, &MainC}) {
        // Compares objects, not fields: one wired to two fields is shown by either key.
        if (*each) (*each)->SetActive(*each == shown);
    }
}

}  // namespace game
