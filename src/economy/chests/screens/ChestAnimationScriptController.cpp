/*
 * Switches on the slot animators of whichever screen is set, one per TimeToWait of unscaled time.
 * While idle, each update copies that screen's ItemsCount into MaxDisplay. OpenChest restarts the
 * count from slot 0, and OnUpdate then releases slots until MaxDisplay is reached and goes idle
 * again.
 */
#include "economy/chests/screens/ChestAnimationScriptController.h"

#include "economy/chests/screens/ChestScreenManager.h"
#include "economy/chests/screens/SpecialOfferScreen.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"

namespace game {

namespace {

const std::vector<platform::Ref<platform::Animator>>* ItemsOf(const ChestAnimationScriptController& c) {
    if (c.ChestScreenManager) return &c.ChestScreenManager->Items;
    if (c.SpecialOfferScreen) return &c.SpecialOfferScreen->Items;
    return nullptr;
}

}  // namespace

void ChestAnimationScriptController::OnUpdate() {
    if (!DisplayItems) {
        if (ChestScreenManager)
            MaxDisplay = ChestScreenManager->ItemsCount;
        else if (SpecialOfferScreen)
            MaxDisplay = SpecialOfferScreen->ItemsCount;
        return;
    }
    const auto* items = ItemsOf(*this);
    ElapsedTime += platform::Time::UnscaledDeltaTime();
    // Time left over is carried to the next frame, so a slow frame delays no slot: at a TimeToWait
    // of 0.1, a frame of 0.25 s releases two slots and keeps 0.05 s.
    while (DisplayItems && ElapsedTime >= TimeToWait) {
        ElapsedTime -= TimeToWait;
        if (items && NrDisplayed < static_cast<int>(items->size()) && NrDisplayed < MaxDisplay) {
            const auto& display = (*items)[static_cast<std::size_t>(NrDisplayed)];
            if (display) display->Owner().SetActive(true);
        }
        ++NrDisplayed;
        if (NrDisplayed >= MaxDisplay) {
            NrDisplayed = 0;
            DisplayItems = false;
        }
    }
}

void ChestAnimationScriptController::OpenChest() {
    if (OpenChestParticles) OpenChestParticles->SetActive(true);
    ElapsedTime = 0;
    NrDisplayed = 0;
    // An empty loot leaves the controller idle, so OnUpdate keeps refreshing MaxDisplay.
    DisplayItems = MaxDisplay > 0;
}

void ChestAnimationScriptController::OnDisable() {
    if (OpenChestParticles) OpenChestParticles->SetActive(false);
}

}  // namespace game
