/*
 * Restarts a linear fade at each enable and advances it every update.
 */
#include "combat/damage/TextParticleSystemController.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace game {

void TextParticleSystemController::OnEnable() {
    currentTime = 0;
    if (text) text->SetAlpha(1);
}

void TextParticleSystemController::OnUpdate() {
    currentTime += platform::Time::DeltaTime();
    if (!text) return;
    // Testing the end first keeps a zero displayTime from dividing; 0.15 of 0.375 seconds gives
    // 0.6.
    text->SetAlpha(currentTime >= displayTime ? 0.0f : 1 - currentTime / displayTime);
}

}  // namespace game
