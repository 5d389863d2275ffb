// The menu guide's look: a dark panel with a cut-out, a bobbing finger, one instruction card per step and the
// new-armour pop-up. Cards take no input, so only the button in the cut-out can be pressed.

#include <cmath>

#include "content/kit/Kit.h"
#include "content/tutorial/Tutorial.h"
#include "content/widgets/Widgets.h"
#include "heroes/screens/CharacterDetailsScreen.h"
#include "heroes/screens/CharacterScreen.h"
#include "heroes/screens/EquipmentDetailsScreen.h"
#include "heroes/screens/EquipmentScreen.h"
#include "heroes/screens/TalentScreenTree.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/ui/CutoutPanel.h"
#include "shell/BottomMenu.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace content::tutorial {

using namespace platform;
using game::UITutorialManager;

namespace {

/// Bobs the finger's picture away from what it points at and back to its edge, never into it.
class FingerBob : public Component {
public:
    // The sine swings the height between 0 and 16 about once a second (2π / 6 is roughly 1.05).
    // Unscaled time keeps the finger moving while game time is stopped.
    void OnUpdate() override {
        const float t = Time::UnscaledTime();
        kit::RectOf(Ref<Object>(&Owner())).SetAnchoredPosition({0, 8 + 8 * std::sin(t * 6.0f)});
    }
};

// Switches off input on the graphics that exist at the time of the call, hidden ones included.
// Anything added later still takes taps, so call it after the last passive part; the talent card's
// button relies on being added afterwards.
void NoInput(Ref<Object> o) {
    for (const auto& g : o->GetAllInChildren<Graphic>(true)) g->raycastTarget = false;
}

// Top hangs from the screen's upper edge and Bottom stands on its lower edge, while Middle and Low
// are measured from the centre.
enum class Where { Top, Middle, Low, Bottom };

/// One instruction card: an icon and a line of text on a rounded panel, placed where it hides no target.
Ref<Object> Card(Ref<Object> layer, const char* name, const char* sprite, const char* text, Where where = Where::Top) {
    auto root = kit::Node(layer, name);
    // The offset only makes sense with the anchor chosen below, so change the two together. Top
    // lies 300 under the upper edge, Middle 200 above the centre, Low 40 below the centre and
    // Bottom 160 above the lower edge.
    const float y = where == Where::Top      ? -300.0f
                    : where == Where::Middle ? 200.0f
                    : where == Where::Low    ? -40.0f
                                             : 160.0f;
    const glm::vec2 anchor = where == Where::Top      ? glm::vec2(0.5f, 1)
                             : where == Where::Bottom ? glm::vec2(0.5f, 0)
                                                      : glm::vec2(0.5f, 0.5f);
    kit::Place(root, anchor, {920, 230}, {0, y});
    auto panel = kit::Panel(root, "Panel", kit::PanelStyle::Card);
    kit::Fill(panel->Owner());
    auto icon = kit::Icon(root, "Icon", sprite);
    kit::Place(icon->Owner(), {0, 0.5f}, {130, 130}, {100, 0});
    auto label = kit::Label(root, "Text", text, kit::LabelStyle::Body);
    // The left inset of 230 keeps the text out of the icon's column.
    kit::Fill(label->Owner(), {230, 20, 40, 20});
    label->SetWrap(true);
    label->SetBestFit(true, kit::Skin::kReadable);
    NoInput(root);
    // Handed back hidden; whoever shows the step turns it on.
    root->SetActive(false);
    return root;
}

// An empty object gives an empty target, so a screen that lacks a button leaves that field unset
// and the rest of the wiring goes on.
Ref<RectTransform> TargetOf(const Ref<Object>& o) {
    return o ? o->Get<RectTransform>() : Ref<RectTransform>();
}

// Finds a screen's component at or below the given object. Hidden children are searched too, since
// a screen may well be closed while the guide is being built; an empty object gives an empty
// result.
template <class T>
Ref<T> ScreenOf(const Ref<Object>& screen) {
    return screen ? screen->GetInChildren<T>(true) : Ref<T>();
}

}  // namespace

// Works in a strict order: a hidden holder, the guide component, its panel, cards, pop-ups and
// finger, then the targets, and last the holder's activation. A new part must be created and
// assigned before that last step.
void BuildMenuGuide(Ref<Object> layer, game::UIManager& ui) {
    // Added only when no sprite of that name exists, so one registered earlier is kept.
    if (!Sprites::Find("Finger")) Sprites::AddEmoji("Finger", "👇");
    auto holder = kit::Node(layer, "UITutorialManager");
    kit::Fill(holder);
    // Built inactive so that its creation hook finds every part wired.
    holder->SetActive(false);
    auto guide = holder->Add<UITutorialManager>();

    // Made before the cards, pop-ups and finger, which makes it the first of the holder's
    // children; keep it ahead of them in sibling order.
    auto panel = kit::Node(holder, "UnmaskPanel");
    kit::Fill(panel);
    auto cutout = panel->Add<CutoutPanel>();
    cutout->ringColor = kit::Skin::kTabOn;
    guide->UnmaskPanel = panel;
    guide->unMaskTarget = cutout;
    panel->SetActive(false);

    // Equip and upgrade.
    guide->GotoEquipmentOverlay =
        Card(holder, "GotoEquipmentOverlay", "Sword", "You found a Sword! Open your Inventory to look at it.");
    guide->TapEquipmentIcon = Card(holder, "TapEquipmentIcon", "Sword", "Tap the Sword.");
    guide->TapEquipmentUpgrade =
        Card(holder, "TapEquipmentUpgrade", "Sword", "Tap UPGRADE: every swing will hit harder.", Where::Top);
    guide->TapEquipmentEquip =
        Card(holder, "TapEquipmentEquip", "Sword", "Now tap EQUIP to fight with it!", Where::Top);
    guide->TapEquipDetClose = Card(holder, "TapEquipDetClose", "Sword", "Close the details when you are done.");
    // Talents.
    guide->GoToTalent = Card(holder, "GoToTalent", "Book", "You have talent tokens! Open your Talents.");
    guide->SelectOtherTalent = Card(holder, "SelectOtherTalent", "Book", "Tap the Damage talent.");
    guide->CheckTalentDetails = Card(holder, "CheckTalentDetails", "Book", "Tap a talent to read what it does.");
    guide->CloseTalentDetails = Card(holder, "CloseTalentDetails", "Book", "Close the details.");
    guide->GoBackToMainMenu = Card(holder, "GoBackToMainMenu", "Castle", "Go back to the main menu.");
    // Battle.
    guide->GotoBattleMenu = Card(holder, "GotoBattleMenu", "Castle", "Your first battle awaits! Tap BATTLE.");
    guide->GoToBattle = Card(holder, "GoToBattle", "Castle", "Tap BATTLE to fight.");
    // Heroes.
    guide->TypeMenu = Card(holder, "TypeMenu", "Hero", "Tap HEROES to see your heroes.");
    guide->DescriptionMenu =
        Card(holder, "DescriptionMenu", "Hero", "Tap DETAILS, then Upgrade: crystals make your hero stronger.");
    guide->UnlockNewHero = Card(holder, "UnlockNewHero", "Hero", "A new hero can join you! Open your Inventory.");
    guide->SelectMaori = Card(holder, "SelectMaori", "Hero", "Tap the new hero.", Where::Bottom);
    // Over the heroes' row, clear of the unlock button at the card's foot.
    guide->UnlockMaori = Card(holder, "UnlockMaori", "Hero", "You have enough tokens: unlock the hero!", Where::Top);
    // Missions.
    guide->GoToMission =
        Card(holder, "GoToMission", "Scroll", "Heroes can go on missions while you play. Tap Missions.", Where::Low);
    guide->SelectMission = Card(holder, "SelectMission", "Scroll", "Tap a mission to open it.", Where::Low);
    // Below the opened mission, clear of its hero and start buttons.
    guide->OpenHero = Card(holder, "OpenHero", "Scroll", "Choose who goes on the mission.", Where::Bottom);
    guide->SelectHero = Card(holder, "SelectHero", "Scroll", "Send a mercenary: this one is free!", Where::Bottom);
    guide->StartMission = Card(holder, "StartMission", "Scroll", "Start the mission!", Where::Bottom);

    // The talent card stays until the player closes it: a pop-up over a shade that takes every other tap.
    {
        // The guide shows and hides this shade as a whole, and the card and its button follow as
        // its children.
        auto tip = kit::Panel(holder, "UpgardeTalent", kit::PanelStyle::Shade);
        kit::Fill(tip->Owner());
        auto card = Card(tip->Owner(), "Card", "Book",
                         "Talents upgrade at random, and each one makes every hero stronger.", Where::Middle);
        // The card comes back hidden, so it is turned on here; from now on the shade alone decides
        // whether it is seen.
        card->SetActive(true);
        // Replaces the size and place that the card was given at creation: 400 high instead of
        // 230, to make room for a button under the text.
        kit::Place(card, {0.5f, 0.5f}, {920, 400}, {0, 120});
        // Relies on the name that the card builder gives its label.
        auto text = card->Find("Text");
        // The second inset grows from 20 to 150 and keeps the text above the button at the card's
        // foot.
        kit::Fill(text, {210, 150, 40, 20});
        // Added after the card's graphics were cut off from input, so this button still answers
        // taps.
        auto close =
            kit::PrimaryButton(card, "CloseButton", "GOT IT", {guide, &UITutorialManager::CloseTalentInstruction});
        kit::Place(Ref<Object>(&close->Owner()), {0.5f, 0}, {360, kit::Skin::kButtonHeight}, {0, 24});
        // With the pivot at its foot, the offset of 24 is the gap between the button's lower edge
        // and the card's.
        kit::RectOf(Ref<Object>(&close->Owner())).SetPivot({0.5f, 0});
        tip->Owner().SetActive(false);
        guide->UpgardeTalent = Ref<Object>(&tip->Owner());
    }

    // The new-armour pop-up: its message, the piece and a close button.
    {
        auto d = kit::Dialog(holder, "NewEquipmentPopUp", "New armour!", {900, 900});
        const Ref<Object> root = d.root;
        // Shared by the close button and OK. It holds its own reference to the dialog, because it
        // outlives this function, and checks that the dialog still exists before hiding it.
        auto hide = kit::Action([root] {
            if (root) root->SetActive(false);
        });
        d.close->onClick.Add(hide.call);
        auto slot = kit::Node(d.body, "Item");
        kit::Size(slot, -1, 260);
        // A copy of the shared item visual; the guide keeps its icon component, through which the
        // piece shown can be changed.
        auto item = Instantiate(widgets::ItemVisualPrefab(), slot);
        kit::Place(item, {0.5f, 0.5f}, {240, 240});
        guide->ItemParent = item->Get<game::EquipmentIcon>();
        // Starts empty; the guide keeps the label so that the message can be set for each piece.
        auto text = kit::Label(d.body, "Text", "", kit::LabelStyle::Body);
        kit::Size(Ref<Object>(&text->Owner()), -1, 200);
        text->SetWrap(true);
        guide->NewEquipmentPopUpText = text;
        kit::PrimaryButton(d.footer, "OkButton", "OK", hide);
        guide->NewEquipmentPopUp = d.root;
        d.root->SetActive(false);
    }

    // The finger: the guide stands it on the target's edge; the picture bobs at its foot, pointing in.
    auto finger = kit::Node(holder, "FingerObject");
    // The height is the picture's 140 plus the 16 that the bob adds at its highest.
    kit::Place(finger, {0.5f, 0.5f}, {140, 156});  // the picture and its bob
    auto hand = kit::Icon(finger, "Hand", "Finger");
    // Standing on the frame's foot with its pivot at the bottom, the picture's offset of 0 to 16
    // is the gap under its lower edge.
    kit::Place(hand->Owner(), {0.5f, 0}, {140, 140});
    kit::RectOf(Ref<Object>(&hand->Owner())).SetPivot({0.5f, 0});
    // The bob moves the picture and not the frame. It overwrites the position every frame, so on
    // the frame itself it would undo the place the guide gives it.
    hand->Owner().Add<FingerBob>();
    // Without this the finger could swallow the tap meant for the button it points at.
    NoInput(finger);
    finger->SetActive(false);
    guide->FingerObject = finger;

    // The targets, from the screens the manager holds.
    if (auto bar = ui.botMenu) {
        guide->EquipMentButton = TargetOf(bar->EquipmentButton);
        // The target is the object around the talent button, not the button itself, unlike the
        // other two bar entries.
        guide->TalentMentButton = TargetOf(bar->TalentButton ? bar->TalentButton->Parent() : Ref<Object>());
        guide->MainMenuButton = TargetOf(bar->MainMenuButton);
    }
    // Found by its path of object names, so renaming any object along it leaves this target empty.
    if (ui.MenuScene) guide->BattleButton = TargetOf(ui.MenuScene->Find("LandingPage/GameModes/ShortGameModeBtn"));
    // The search starts one level above the menu scene, so it also reaches screens that stand
    // beside it.
    if (auto story = ScreenOf<game::NewLevelSelect>(ui.MenuScene ? ui.MenuScene->Parent() : Ref<Object>()))
        guide->BattleButtonProgressScreen =
            TargetOf(story->mainView ? story->mainView->Find("Buttons/BattleButton") : Ref<Object>());
    if (auto equipment = ScreenOf<game::EquipmentScreen>(ui.EquipmentScreen)) {
        guide->EquipmentScreenRef = equipment;
        guide->HeroButton = TargetOf(equipment->HeroButton);
    }
    // These buttons belong to the item's pop-up, not to the equipment screen wired just before.
    if (auto details = ScreenOf<game::EquipmentDetailsScreen>(ui.EquipmentDetailPopUp)) {
        guide->UpgradeButton = TargetOf(details->UpgradeButton);
        guide->EquipButton = TargetOf(details->EquipButton);
    }
    if (auto talents = ScreenOf<game::TalentScreenTree>(ui.TalentScreen)) {
        guide->TalentScreenRef = talents;
        guide->UpgradeTalentButton = TargetOf(talents->UpgradeButton);
    }
    if (auto heroes = ScreenOf<game::CharacterScreen>(ui.CharacterScreen)) {
        guide->CharacterScreenRef = heroes;
        guide->UpgradeHeroButton = TargetOf(heroes->UpgradeButton);
        guide->UnlockCharacterButton = TargetOf(heroes->UnlockTokenOnlyButton);
    }
    // This is the upgrade button inside the hero's details, separate from the one on the hero
    // screen above.
    if (auto heroDetails = ScreenOf<game::CharacterDetailsScreen>(ui.CharacterDetailScreen))
        guide->UpgradeHeroDetailsButton = TargetOf(heroDetails->UpgradeButton);

    // Runs the guide's creation hook, so each field it reads must be set by now.
    holder->SetActive(true);
}

}  // namespace content::tutorial
