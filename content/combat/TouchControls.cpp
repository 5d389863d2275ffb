/*
 * Lays out the on-screen stick, four action buttons and a key hint under one parent. The stick and
 * three of the buttons pass their input straight to HeroInput, while the ability button goes
 * through CharacterAbilityUIManager, which can be added only after the profile has loaded.
 * AbilityButtonSetUp bridges that gap: it holds the button's images until then and connects the
 * click last.
 */
#include "content/combat/TouchControls.h"

#include "content/combat/HeroInput.h"
#include "content/kit/Kit.h"
#include "heroes/characters/CharacterAbilityUIManager.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/ProfileManager.h"

namespace content {

using namespace platform;

namespace {

/// Gives the ability button its manager once the profile is in: the manager reads the equipped hero's ability when
/// it is made.
class AbilityButtonSetUp : public Component {
public:
    // These three are filled in by BuildTouchControls right after the component is added, and are
    // only read once the wait in SetUp is over.
    Ref<Image> charge;
    Ref<Object> ready;
    Ref<Object> lock;

    void OnStart() override { StartRoutine(SetUp()); }

private:
    Routine SetUp() {
        // Until this holds, the button is visible but has no click handler from here.
        co_await Until([] { return game::ProfileManager::IsEverythingLoaded(); });
        auto ability = Owner().Add<game::CharacterAbilityUIManager>();
        ability->CooldownSlider = charge;
        ability->AbilityAvailableImage = ready;
        ability->LockedImage = lock;
        Owner().Get<Button>()->onClick.Add([ability] { ability->FireAbilty(); }, ability.Get());
    }
};

}  // namespace

// The button handlers keep their own copy of `input` and use it without a null check, so it must
// be set and outlive the buttons.
void BuildTouchControls(Ref<Object> parent, Ref<HeroInput> input) {
    auto pad = kit::Panel(parent, "Stick", kit::PanelStyle::Shade);
    kit::Place(pad->Owner(), {0, 0}, {380, 380}, {60, 80});
    // Half of the 380 side, which turns the square panel into a circle; the knob does the same
    // with 80 of 160.
    pad->radius = 190;
    auto knob = kit::Panel(pad->Owner(), "Knob", kit::PanelStyle::Card);
    kit::Place(knob->Owner(), {0.5f, 0.5f}, {160, 160});
    knob->radius = 80;
    // Touches pass through the knob to the pad beneath, which carries the TouchStick.
    knob->raycastTarget = false;
    auto stick = pad->Owner().Add<TouchStick>();
    stick->knob = knob->Owner();
    stick->input = input;

    auto attack = kit::IconButton(parent, "AttackButton", "Sword", kit::Action([input] { input->PressAttack(); }));
    kit::Place(attack->Owner(), {1, 0}, {230, 230}, {-70, 110});
    auto dash = kit::IconButton(parent, "DashButton", "Boots", kit::Action([input] { input->PressDash(); }));
    // Offsets run inward from the bottom right corner: the attack button covers 70 to 300 from the
    // right edge, so the dash button at 330 clears it by 30.
    kit::Place(dash->Owner(), {1, 0}, {150, 150}, {-330, 90});
    auto secondary =
        kit::IconButton(parent, "SecondaryButton", "Bow", kit::Action([input] { input->PressSecondary(); }));
    kit::Place(secondary->Owner(), {1, 0}, {150, 150}, {-300, 300});

    // No action is given here, unlike the other buttons, because AbilityButtonSetUp adds it later.
    auto ability = kit::IconButton(parent, "AbilityButton", "Fire");
    kit::Place(ability->Owner(), {1, 0}, {170, 170}, {-100, 390});
    auto setUp = ability->Owner().Add<AbilityButtonSetUp>();
    // The icon uncovers as the charge fills.
    setUp->charge = ability->Owner().Find("Icon")->Get<Image>();
    setUp->charge->fillMethod = Image::FillMethod::Radial;
    auto ready = kit::Badge(ability->Owner(), "!");
    ready->Owner().SetActive(false);
    setUp->ready = ready->Owner().Parent() ? ready->Owner().Parent() : Ref<Object>(&ready->Owner());
    auto lock = kit::Icon(ability->Owner(), "Locked", "Lock");
    // An inset of 40 on each side leaves the lock 90 across on the 170 button.
    kit::Fill(lock->Owner(), {40, 40, 40, 40});
    lock->Owner().SetActive(false);
    setUp->lock = lock->Owner();

    auto keys = kit::Label(parent, "Keys", Term("COMBAT_KEYS"), kit::LabelStyle::Caption);
    kit::Place(keys->Owner(), {0.5f, 0}, {1000, 60}, {0, 20});
    keys->SetAlignment(TextAnchor::MiddleCenter);
}

}  // namespace content
