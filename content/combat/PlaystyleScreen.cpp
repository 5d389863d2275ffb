/*
 * Builds a dialog with two pages in the same space: a grid of attack cards and a confirmation of
 * the one picked. The code here only makes the widgets and hands their references to
 * SecondaryAbilityScreen, which gets the card template as well. A click on a card goes to its own
 * SecondaryAbilityItem, and the confirm button goes to the screen's CloseMenu. The whole dialog is
 * returned switched off, so the caller has to show it.
 */
#include "content/combat/PlaystyleScreen.h"

#include "content/kit/Kit.h"
#include "heroes/characters/SecondaryAbilityConfig.h"
#include "heroes/characters/SecondaryAbilityScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

using platform::Object;
using platform::Ref;

namespace {

/// A choice card: the attack's picture, name and line, with a lock that names the level that opens it.
const platform::Template& AbilityCard() {
    // Static because the screen keeps a plain pointer to this template, which must stay valid long
    // after the builder returns.
    static const platform::Template card{
        "AbilityCard", [](Object& root) {
            auto self = Ref<Object>(&root);
            kit::Size(self, 260, 420);
            auto item = root.Add<game::SecondaryAbilityItem>();
            kit::Fill(Ref<Object>(&kit::Panel(self, "Back")->Owner()));
            item->AbilityImage = kit::Icon(self, "Icon", "Bow");
            // The offsets step down from the top edge: the picture takes 24 to 164, the name 172
            // to 228 and the description 232 to 352 of the card's 420. Change one height and the
            // offsets below it must move too.
            kit::Place(Ref<Object>(&item->AbilityImage->Owner()), {0.5f, 1}, {140, 140}, {0, -24});
            item->Name = kit::Label(self, "Name", "", kit::LabelStyle::Heading);
            kit::Place(Ref<Object>(&item->Name->Owner()), {0.5f, 1}, {240, 56}, {0, -172});
            item->Name->SetBestFit(true, kit::Skin::kReadable);
            item->Description = kit::Label(self, "Description", "", kit::LabelStyle::Caption);
            kit::Place(Ref<Object>(&item->Description->Owner()), {0.5f, 1}, {236, 120}, {0, -232});
            item->Description->SetBestFit(true, kit::Skin::kReadable);
            auto lock = kit::Panel(self, "Locked", kit::PanelStyle::Shade);
            kit::Fill(Ref<Object>(&lock->Owner()));
            item->LockOverlay = Ref<Object>(&lock->Owner());
            // A child of the overlay, so the level text shows and hides with the lock.
            item->LevelText = kit::Label(item->LockOverlay, "Level", "", kit::LabelStyle::OnDark);
            kit::Place(Ref<Object>(&item->LevelText->Owner()), {0.5f, 0}, {240, 56}, {0, 12});
            item->LockOverlay->SetActive(false);
            // The item is captured by value, since the click comes long after this lambda's locals
            // are gone.
            root.Add<platform::Button>()->onClick.Add([item] { item->ActivateSecondaryAbility(); }, item.Get());
        }};
    return card;
}

}  // namespace

Ref<Object> BuildPlaystyleScreen(Ref<Object> parent) {
    Object::Create("SecondaryAbilityConfig", parent)->Add<game::SecondaryAbilityConfig>();
    auto dialog = kit::Dialog(parent, "PlaystyleScreen", "CHOOSE YOUR STYLE", {1000, 1100});
    dialog.close->Owner().SetActive(false);  // a choice is the only way on
    auto screen = dialog.root->Add<game::SecondaryAbilityScreen>();
    auto choose = kit::Node(dialog.body, "Phase1");
    kit::Size(choose, 940, 880);
    screen->Phase1 = choose;
    // The cell size repeats the card's own 260 by 420, so change both together. Three cards take
    // 780 of the 940 width; a fourth would need 1040.
    auto cards = kit::Grid(choose, "Cards", {260, 420});
    kit::Fill(cards);
    screen->AbilityParent = cards;
    screen->SecondaryAbilityPrefab = &AbilityCard();

    auto confirm = kit::Node(dialog.body, "Phase2");
    kit::Size(confirm, 940, 880);
    screen->Phase2 = confirm;
    auto column = kit::Column(confirm, "Choice");
    kit::Fill(column);
    screen->AbilityImage = kit::Icon(column, "Icon", "Bow");
    kit::Size(Ref<Object>(&screen->AbilityImage->Owner()), 220, 220);
    screen->Name = kit::Label(column, "Name", "", kit::LabelStyle::Title);
    screen->Description = kit::Label(column, "Description", "", kit::LabelStyle::Body);
    kit::Size(Ref<Object>(&screen->Description->Owner()), 880, 260);
    screen->Description->SetBestFit(true, kit::Skin::kReadable);
    kit::PrimaryButton(column, "Confirm", "FIGHT", {screen, &game::SecondaryAbilityScreen::CloseMenu});
    // Only the first page is left on, so the dialog opens on the cards.
    confirm->SetActive(false);
    dialog.root->SetActive(false);
    return dialog.root;
}

}  // namespace content
