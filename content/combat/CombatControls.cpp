/*
 * Builds the overlay widgets of a fight and ties them to the components that drive them
 * afterwards. Each Build function makes nodes under the parent it is given, places them, then
 * hands its labels, images or buttons to a display, a stick or the hero's input. Presses on
 * attack, dash and the secondary button go straight to that HeroInput. Two small components finish
 * what can't be settled at build time: one follows the run's current secondary attack, the other
 * waits for the profile before it wires up the ability button.
 */
#include "content/combat/CombatControls.h"

#include <optional>

#include "combat/damage/ComboHitDisplay.h"
#include "combat/damage/DmgDisplayLogic.h"
#include "combat/damage/DmgDisplayManager.h"
#include "content/combat/HeroInput.h"
#include "content/kit/Kit.h"
#include "foundation/icons/IconConfig.h"
#include "heroes/characters/CharacterAbilityUIManager.h"
#include "levelruns/GameManager.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Bounds.h"
#include "playerdata/ProfileManager.h"

namespace content {

using namespace platform;

namespace {

/// A floating damage number: a label the display manager moves, scales and fades.
const Template& NumberTemplate() {
    // Static because BuildDamageNumbers hands its address to the display manager; a template local
    // to one call would leave that pointer dangling.
    static const Template t{"DamageNumber", [](Object& root) {
                                kit::RectOf(Ref<Object>(&root)).SetSize({360, 110});
                                kit::RectOf(Ref<Object>(&root)).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                                auto label = kit::Label(Ref<Object>(&root), "Number", "0", kit::LabelStyle::Number);
                                kit::Fill(label->Owner());
                                label->SetAlignment(TextAnchor::MiddleCenter);
                                // Keeps a floating number from catching a touch as it drifts
                                // across the screen.
                                label->raycastTarget = false;
                                auto logic = root.Add<game::DmgDisplayLogic>();
                                logic->_Text = label;
                                logic->_MinFontSize = 44;
                                logic->_MaxFontSize = 76;
                            }};
    return t;
}

/// Shows the run's playstyle on the secondary-attack button; it changes when the playstyle screen records a choice.
class SecondaryButtonLook : public Component {
public:
    Ref<Image> icon;

    void OnUpdate() override {
        auto run = game::GameManager::Instance();
        auto icons = game::IconConfig::Instance();
        // Run and icon table may not exist yet. Nothing is recorded in that case, so the look is
        // tried again on the next frame.
        if (!icon || !run || !icons) return;
        const game::ItemSecondaryAbility kind = run->ActiveWeaponSecondary();
        if (shown_ == kind) return;
        // A kind without a sprite keeps the icon shown before, yet is still recorded below, so the
        // lookup is not repeated until the kind changes.
        if (auto sprite = icons->GetSecondaryAbilityIcon(kind)) icon->SetSprite(sprite);
        shown_ = kind;
    }

private:
    // Empty until the first look, so the first kind counts as a change whatever its value.
    std::optional<game::ItemSecondaryAbility> shown_;
};

/// Gives the ability button its reader of the hero's ability once the profile and the tables are in.
class AbilityButtonSetUp : public Component {
public:
    Ref<Button> button;
    Ref<Image> faint;
    Ref<Image> charge;
    Ref<Object> ready;
    Ref<Object> lock;

    void OnStart() override { StartRoutine(SetUp()); }

private:
    Routine SetUp() {
        co_await Until([] { return game::ProfileManager::IsEverythingLoaded(); });
        // The button may have gone during the wait. The second test keeps one reader per object:
        // another would add a second click handler, and one press would then call the ability
        // twice.
        if (!button || Owner().Get<game::CharacterAbilityUIManager>()) co_return;
        auto ability = Owner().Add<game::CharacterAbilityUIManager>();
        ability->CharacterAbilityImage = faint;
        ability->CooldownSlider = charge;
        ability->AbilityAvailableImage = ready;
        ability->LockedImage = lock;
        // Added only after the wait, so a press before the profile is in does nothing.
        button->onClick.Add([ability] { ability->FireAbilty(); });
    }
};

}  // namespace

void BuildDamageNumbers(Ref<Object> parent) {
    auto numbers = kit::Node(parent, "DamageNumbers");
    kit::Fill(numbers);
    numbers->Add<Overhang>()->reason = "numbers float over the fight for under a second, the head-up display included";
    auto display = numbers->Add<game::DmgDisplayManager>();
    display->_NumberObjectToPool = &NumberTemplate();
    display->_Canvas = numbers;
    display->_AmountToPool = 40;
    display->_CritText = "CRIT";
    display->_CritColor = kit::Skin::kTabOn;
}

void BuildComboCounter(Ref<Object> parent) {
    auto combo = kit::Node(parent, "Combo");
    // The count and the word each swell to half again their size when they change: far enough apart not to touch.
    kit::Place(combo, {1, 0.6f}, {420, 280}, {-40, 0});
    auto glow = kit::Panel(combo, "Glow", kit::PanelStyle::Shade);
    kit::Place(glow->Owner(), {0.5f, 0.25f}, {300, 90});
    glow->Owner().SetActive(false);
    auto count = kit::Label(combo, "ComboCount", "", kit::LabelStyle::Title);
    kit::Place(count->Owner(), {0.5f, 0.78f}, {420, 110});
    count->SetAlignment(TextAnchor::MiddleCenter);
    auto word = kit::Label(combo, "ComboWord", "", kit::LabelStyle::Heading);
    // The anchors at 0.25 and 0.78 of a box 280 high lie about 148 units apart; keep that room if
    // either label grows.
    kit::Place(word->Owner(), {0.5f, 0.25f}, {420, 80});
    word->SetAlignment(TextAnchor::MiddleCenter);
    auto display = combo->Add<game::ComboHitDisplay>();
    display->_DisplayNumber = count;
    display->_DisplayText = word;
    display->_TextGlow = glow;
    display->_StartColor = kit::Skin::kLight;
    // Each row pairs a combo count with a colour and a localisation term, in rising order of
    // count.
    display->_Milestones = {{5, kit::Skin::kProgressTop, Term("COMBAT_COMBO_1")},
                            {10, kit::Skin::kTabOnBottom, Term("COMBAT_COMBO_2")},
                            {20, kit::Skin::kDangerTop, Term("COMBAT_COMBO_3")},
                            {40, kit::Skin::kHeaderTop, Term("COMBAT_COMBO_4")}};
}

void BuildTouchStick(Ref<Object> parent, Ref<HeroInput> input) {
    auto pad = kit::Panel(parent, "Stick", kit::PanelStyle::Shade);
    kit::Place(pad->Owner(), {0, 0}, {380, 380}, {60, 80});
    // Half of the 380 side, which rounds the square panel into a circle; change the two together.
    // The knob does the same with 80 and 160.
    pad->radius = 190;
    auto knob = kit::Panel(pad->Owner(), "Knob", kit::PanelStyle::Card);
    kit::Place(knob->Owner(), {0.5f, 0.5f}, {160, 160});
    knob->radius = 80;
    // A touch that lands on the knob must reach the pad beneath, since the pad carries the
    // TouchStick.
    knob->raycastTarget = false;
    auto stick = pad->Owner().Add<TouchStick>();
    stick->knob = knob->Owner();
    stick->input = input;
}

void BuildFightControls(Ref<Object> parent, Ref<HeroInput> input) {
    BuildTouchStick(parent, input);

    // The buttons, bottom right.
    auto attack = kit::IconButton(parent, "AttackButton", "Sword", kit::Action([input] { input->PressAttack(); }));
    kit::Place(attack->Owner(), {1, 0}, {230, 230}, {-70, 110});
    input->attackButton = attack;
    auto dash = kit::IconButton(parent, "DashButton", "Boots", kit::Action([input] { input->PressDash(); }));
    kit::Place(dash->Owner(), {1, 0}, {150, 150}, {-330, 90});
    auto secondary =
        kit::IconButton(parent, "SecondaryButton", "Bow", kit::Action([input] { input->PressSecondary(); }));
    kit::Place(secondary->Owner(), {1, 0}, {150, 150}, {-300, 300});
    // Depends on kit::IconButton naming its picture "Icon"; the charge image below is found by the
    // same name.
    secondary->Owner().Add<SecondaryButtonLook>()->icon = secondary->Owner().Find("Icon")->Get<Image>();
    // Made without an action: AbilityButtonSetUp adds the click once the ability's reader exists.
    auto ability = kit::IconButton(parent, "AbilityButton", "Fire");
    kit::Place(ability->Owner(), {1, 0}, {170, 170}, {-100, 390});
    // The icon uncovers as the charge fills, over a faint copy of itself.
    auto faint = kit::Icon(ability->Owner(), "Uncharged", "Fire");
    kit::Fill(faint->Owner(), {28, 28, 28, 28});
    faint->SetAlpha(0.3f);
    faint->raycastTarget = false;
    // Moved behind its siblings so that the button's own icon draws over this copy as it fills.
    faint->Owner().SetAsFirstSibling();
    auto charge = ability->Owner().Find("Icon")->Get<Image>();
    charge->fillMethod = Image::FillMethod::Radial;
    charge->SetFillAmount(0);  // each run starts uncharged
    auto ready = kit::Badge(ability->Owner(), "!");
    // The mark is switched through the parent of what Badge returns, so the node around it hides
    // too; the returned node itself serves only when it has no parent.
    auto readyMark = ready->Owner().Parent() ? ready->Owner().Parent() : Ref<Object>(&ready->Owner());
    readyMark->SetActive(false);
    auto lock = kit::Icon(ability->Owner(), "Locked", "Lock");
    kit::Fill(lock->Owner(), {40, 40, 40, 40});
    lock->Owner().SetActive(false);
    auto setUp = ability->Owner().Add<AbilityButtonSetUp>();
    // SetUp reads these fields when its wait ends, so all of them must be filled in by then.
    setUp->button = ability;
    setUp->faint = faint;
    setUp->charge = charge;
    setUp->ready = readyMark;
    setUp->lock = lock->Owner();
}

}  // namespace content
