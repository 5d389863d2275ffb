// The in-run ability button: the equipped hero's ability icon uncovers as hits charge it, a mark shows when it is
// ready, and a lock shows for a hero whose tier has no ability yet.

#include "content/heroes/HeroContent.h"
#include "content/kit/Kit.h"
#include "heroes/characters/CharacterAbilityUIManager.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "playerdata/ProfileManager.h"

namespace content::heroes {

namespace {

using platform::Image;

/// The button's rules read the hero's ability when they are made, so they are made once the profile is in.
class AbilityButtonMaker : public platform::Component {
public:
    Ref<platform::Button> button;
    Ref<Image> base;
    Ref<Image> charge;
    Ref<Object> ready;
    Ref<Object> lock;

    void OnStart() override { StartRoutine(Make()); }

private:
    platform::Routine Make() {
        co_await platform::Until([] { return game::ProfileManager::IsEverythingLoaded(); });
        auto rules = Owner().Add<game::CharacterAbilityUIManager>();
        rules->CharacterAbilityImage = base;
        rules->CooldownSlider = charge;
        rules->AbilityAvailableImage = ready;
        rules->LockedImage = lock;
        button->onClick.Add([rules] { rules->FireAbilty(); });
    }
};

}  // namespace

Ref<Object> BuildAbilityButton(Ref<Object> parent) {
    auto button = kit::IconButton(parent, "AbilityButton", "Fire");
    auto root = Ref<Object>(&button->Owner());
    kit::Place(root, {1, 0}, {170, 170}, {-100, 390});
    // A faint copy of the icon under the one that uncovers with the charge, so an empty button still says what
    // it is.
    auto base = kit::Icon(root, "AbilityIcon", "Fire");
    kit::Fill(Ref<Object>(&base->Owner()), {28, 28, 28, 28});
    base->SetColor({1, 1, 1, 0.3f});
    base->Owner().SetSiblingIndex(0);
    auto charge = root->Find("Icon")->Get<Image>();
    charge->fillMethod = Image::FillMethod::Radial;
    charge->SetFillAmount(0);  // each run starts uncharged
    auto ready = kit::Badge(root, "!");
    auto lock = kit::Icon(root, "Locked", "Lock");
    kit::Fill(Ref<Object>(&lock->Owner()), {40, 40, 40, 40});
    lock->Owner().SetActive(false);
    auto readyMark = ready->Owner().Parent() ? ready->Owner().Parent() : Ref<Object>(&ready->Owner());
    readyMark->SetActive(false);
    auto maker = root->Add<AbilityButtonMaker>();
    maker->button = button;
    maker->base = base;
    maker->charge = charge;
    maker->ready = readyMark;
    maker->lock = Ref<Object>(&lock->Owner());
    return root;
}

}  // namespace content::heroes
