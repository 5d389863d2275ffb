#pragma once
// The loading screen: it covers the app while start-up loads the profile and the tables, and while a level loads.
// It shows a progress bar with a percentage, a random tip and the player's id; after 10 seconds up it offers a
// button out. UIManager shows and hides it.
//
// The button out: while the profile is not loaded it starts the profile's start-up chain again, but only when
// start-up has ended on this screen (offline, a failed fetch, an unavailable service); while a step of start-up is
// under way it does nothing, so two chains never run. Once the profile is loaded it reloads the menu scene.

#include "foundation/Singleton.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/widgets/SliderFill.h"

namespace game {

class LoadingScreen : public Singleton::DoNotDestroy<LoadingScreen> {
public:
    // Wired by content.
    /// The bar; it glides toward its target on scaled time and writes the percentage on its own text, which the
    /// scene makes LoadingText.
    platform::Ref<SliderFill> LoadingSlider;
    platform::Ref<platform::Text> LoadingText;
    platform::Ref<platform::Object> SomethingWentWrongButton;
    platform::Ref<platform::Text> PlayerIdText;
    platform::Ref<platform::Text> TipText;
    /// Seconds the screen has been up (scaled time).
    float Timer = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Sets the bar's target, 0 to 1.
    void SetLoadingBar(float value);
    /// Bound to the button out.
    void SomethingWentWrong();

private:
    void ResetBar();
};

}  // namespace game
