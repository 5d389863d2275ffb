#pragma once
// The simple chest screen shown over a running level: it names the chest to open, rolls its loot when the open
// button is pressed and lists the loot as item icons that pop in one by one on real time (game time is frozen
// under it). Closing it ends the chest arena in levels of the new arena flow.

#include "economy/chests/ChestTypes.h"
#include "economy/loot/Loot.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace game {

class ChestScreen : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> ItemParent;
    ChestTypes ChestToOpen = ChestTypes::RareChest;
    platform::Ref<platform::Object> OpenButton;
    platform::Ref<platform::Object> CloseButton;
    platform::Ref<platform::Animator> ChestAnimator;
    platform::Ref<platform::Image> ChestImage;  // dressed as the chest to open
    platform::Ref<platform::AudioSource> Audio;

    void OnDisable() override;

    /// Shows the open button for a chest of `type`.
    void Initialise(ChestTypes type);
    /// Bound to the open button: rolls and pays the chest, then lists what it gave.
    void OpenChest();
    /// A developer button: shows the loot of a level-1 Viking (paid like any enemy's).
    void KillEnemy();
    platform::Routine ShowcaseLoot(Loot loot);
    platform::Routine WaitForRealSeconds(float seconds);

private:
    void ClearIcons();
    platform::Ref<platform::Object> NewIcon();
};

}  // namespace game
