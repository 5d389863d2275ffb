#include "content/perks/PerkScreens.h"

#include <memory>
#include <string>

#include "combat/perks/PerkManager.h"
#include "combat/perks/display/PerkIngameUIManager.h"
#include "combat/perks/screens/PerkScreen.h"
#include "combat/perks/screens/PerkScreenChoice.h"
#include "combat/perks/screens/PerkTrader.h"
#include "content/kit/Kit.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/UIManager.h"

namespace content {

using platform::Object;
using platform::Ref;

namespace {

constexpr glm::vec2 kCardSize{300, 780};
/// Over the pop-ups of the menu's interface (30), where the pause menu is.
constexpr int kDetailLayer = 40;

/// The card's entrance: it grows in on "StartAnim" (on real time, as the game is frozen), with its sound, and
/// becomes tappable when it has landed.
std::shared_ptr<const platform::AnimatorController> CardEntrance() {
    static const auto controller = [] {
        using platform::AnimatedProperty;
        using platform::Curve;
        auto grow = std::make_shared<platform::AnimationClip>("CardIn");
        for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
            grow->AddTrack("", axis, Curve({{0, 0.2f}, {0.22f, 1.08f}, {0.32f, 1}}));
        grow->AddEvent(0.0f, [](Object& card) {
            if (auto visual = card.Get<game::PerkItemVisual>()) visual->PlaySound();
        });
        grow->AddEvent(0.32f, [](Object& card) {
            if (auto visual = card.Get<game::PerkItemVisual>()) {
                visual->SetPerkClickable();
                visual->StopSound();
            }
        });
        auto hidden = std::make_shared<platform::AnimationClip>("CardWaiting");
        for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
            hidden->AddTrack("", axis, Curve({{0, 0}}));
        auto c = std::make_shared<platform::AnimatorController>();
        c->name = "PerkCard";
        c->AddParameter("StartAnim", platform::AnimatorParameterType::Trigger);
        c->AddState("Waiting", hidden);
        c->AddState("In", grow);
        c->AddTransition("Waiting", "In").OnTrigger("StartAnim");
        return c;
    }();
    return controller;
}

/// A perk card: tier gem and dashes, the icon, the name, the description, an upgrade mark and an info button.
platform::Template PerkCard() {
    return {"PerkCard", [](Object& root) {
                auto card = Ref<Object>(&root);
                kit::Size(card, kCardSize.x, kCardSize.y);
                auto visual = root.Add<game::PerkItemVisual>();
                auto back = kit::Panel(card, "Back", kit::PanelStyle::Card);
                kit::Fill(back->Owner());
                visual->PerkRim = kit::Panel(card, "Rim", kit::PanelStyle::Inset);
                kit::Place(visual->PerkRim->Owner(), {0.5f, 1}, {kCardSize.x - 40, 16}, {0, -24});
                visual->PerkImage = kit::Icon(card, "Icon", "");
                kit::Place(visual->PerkImage->Owner(), {0.5f, 1}, {100, 100}, {0, -58});
                visual->PerkBG = kit::Icon(card, "TierGem", "");
                kit::Place(visual->PerkBG->Owner(), {0, 1}, {56, 56}, {30, -60});
                visual->PerkDashes = kit::Icon(card, "Dashes", "");
                kit::Place(visual->PerkDashes->Owner(), {1, 1}, {56, 56}, {-30, -60});
                auto upgrade = kit::Label(card, "TierUp", "UPGRADE", kit::LabelStyle::Caption);
                kit::Place(upgrade->Owner(), {0.5f, 1}, {kCardSize.x - 60, 40}, {0, -160});
                upgrade->SetFontSize(kit::Skin::kSmall);
                upgrade->SetColor({0.2f, 0.6f, 0.15f, 1});
                visual->TierUpGroup = upgrade->Owner();
                visual->PerkText = kit::Label(card, "Name", "", kit::LabelStyle::Heading);
                kit::Place(visual->PerkText->Owner(), {0.5f, 1}, {kCardSize.x - 30, 56}, {0, -200});
                visual->PerkText->SetBestFit(true, kit::Skin::kReadable);
                // Room for the longest texts (a turret's shots and their ailment) at a size that reads, clear of the
                // info button under them.
                visual->PerkDescription = kit::Label(card, "Description", "", kit::LabelStyle::Caption);
                kit::Place(visual->PerkDescription->Owner(), {0.5f, 1}, {kCardSize.x - 16, 380}, {0, -262});
                visual->PerkDescription->SetBestFit(true, kit::Skin::kReadable);
                auto button = root.Add<platform::Button>();
                button->onClick.Add([visual] { visual->ActivatePerk(); }, visual.Get());
                auto info = kit::IconButton(card, "Info", "Scroll", kit::Action([visual] { visual->ShowInfo(); }));
                kit::Place(info->Owner(), {0.5f, 0}, {kit::Skin::kIconButton, kit::Skin::kIconButton}, {0, 12});
                visual->PerkAnimator = root.Add<platform::Animator>(CardEntrance());
                visual->PerkAnimator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
            }};
}

/// One health bar of an offer screen: a heart beside a bar that reads "current/maximum".
struct HealthBar {
    Ref<Object> row;
    Ref<platform::Slider> slider;
    Ref<platform::Text> text;
};

HealthBar HealthBarRow(Ref<Object> parent, const char* name) {
    auto row = kit::Row(parent, name);
    kit::Size(row, -1, 72);
    auto heart = kit::Label(row, "Heart", "❤", kit::LabelStyle::Body);
    kit::Size(heart->Owner(), 72, 72);
    auto fill = kit::ProgressBar(row, "HealthBar", 1, "0/0");
    auto bar = fill->Owner().Parent();
    kit::Size(bar, 640, 56);
    auto slider = bar->Add<platform::Slider>();
    slider->fillRect = fill->Owner().Get<platform::RectTransform>();
    slider->SetInteractable(false);
    return {row, slider, bar->Find("Label")->Get<platform::Text>()};
}

/// The health of an offer screen: the bar of the story and daily levels, and its twin that the screen shows in
/// infinite levels instead, so that an event's offer shows the hero's health too.
game::PerkCardText::HealthRow HealthRow(Ref<Object> parent) {
    const HealthBar base = HealthBarRow(parent, "Health");
    const HealthBar infinite = HealthBarRow(parent, "InfiniteHealth");
    infinite.row->SetActive(false);
    game::PerkCardText::HealthRow health;
    health.HealthSliderBase = base.row;
    health.HealthSlider = base.slider;
    health.healtSliderText = base.text;
    health.HEalthSliderInf = infinite.row;
    health.HealthSliderInf = infinite.slider;
    health.healtslidertext2 = infinite.text;
    return health;
}

/// A screen under the offer shade: title, run level line, and the cards' row.
struct OfferScreen {
    kit::DialogParts dialog;
    Ref<Object> cards;
    Ref<platform::Text> levelLine;
};

OfferScreen Offer(Ref<Object> parent, const std::string& name, const std::string& title, glm::vec2 size) {
    OfferScreen screen;
    screen.dialog = kit::Dialog(parent, name, title, size);
    // A little low on the screen, so that the title stands clear of a guide's hint over the top of the fight.
    kit::Place(screen.dialog.window, {0.5f, 0.5f}, size, {0, -50});
    screen.dialog.close->Owner().SetActive(false);  // a pick is the only way out
    screen.levelLine = kit::Label(screen.dialog.body, "RunLevel", "", kit::LabelStyle::Heading);
    screen.cards = kit::Row(screen.dialog.body, "Cards", 20);
    kit::Size(screen.cards, size.x - 60, kCardSize.y + 40);
    return screen;
}

/// Where an offer screen's info panel shows: in the footer of a screen that has no buttons, else in the room kept
/// free between the cards and the buttons.
enum class InfoPlace { Footer, OverFooter };

/// The info panel of an offer screen: a caption that shows for two seconds, over nothing else of the screen.
std::pair<Ref<Object>, Ref<platform::Text>> InfoPanel(Ref<Object> window, InfoPlace place) {
    constexpr float kHeight = 170;
    const float bottom = place == InfoPlace::Footer ? kit::Skin::kPad : kit::Skin::kButtonHeight + 2 * kit::Skin::kPad;
    auto panel = kit::Panel(window, "PerkInfo", kit::PanelStyle::Inset);
    kit::Place(panel->Owner(), {0.5f, 0}, {760, kHeight}, {0, bottom});
    auto text = kit::Label(panel->Owner(), "PerkInfoText", "", kit::LabelStyle::Body);
    kit::Fill(text->Owner(), {24, 12, 24, 12});
    text->SetBestFit(true, kit::Skin::kReadable);
    panel->Owner().SetActive(false);
    return {panel->Owner(), text};
}

void BuildLevelUp(Ref<Object> parent, game::UIManager& ui) {
    auto offer = Offer(parent, "PerkScreen", "LEVEL UP!", {1000, 1400});
    auto screen = offer.dialog.root->Add<game::PerkScreen>();
    screen->ItemParent = offer.cards;
    screen->PerkPrefab = PerkCard();
    screen->LevelText = offer.levelLine;
    screen->Health = HealthRow(offer.dialog.body);
    auto [info, infoText] = InfoPanel(offer.dialog.window, InfoPlace::Footer);
    screen->PerkInfo = info;
    screen->PerkInfoText = infoText;
    auto hint = kit::Label(offer.dialog.body, "Hint", "Pick a perk", kit::LabelStyle::Caption);
    (void)hint;
    offer.dialog.root->SetActive(false);
    ui.PerkScreen = offer.dialog.root;
}

void BuildFirstPerk(Ref<Object> parent, game::UIManager& ui) {
    auto offer = Offer(parent, "PerkScreenFirst3", "A NEW PERK", {760, 1260});
    auto screen = offer.dialog.root->Add<game::PerkScreenFirst3>();
    screen->ItemParent = offer.cards;
    screen->perkitem = platform::Instantiate(PerkCard(), offer.cards)->Get<game::PerkItemVisual>();
    screen->perkitem->SetPerkClickable();
    kit::PrimaryButton(offer.dialog.footer, "Take", "TAKE IT", {screen, &game::PerkScreenFirst3::DiableFirst3});
    offer.dialog.root->SetActive(false);
    ui.PerkScreenFirst3 = offer.dialog.root;
}

void BuildTrader(Ref<Object> parent, game::UIManager& ui) {
    auto offer = Offer(parent, "PerkTrader", "TRADER", {1000, 1400});
    offer.levelLine->SetValue("Upgrade a perk, or rest and heal");
    auto screen = offer.dialog.root->Add<game::PerkTrader>();
    screen->ItemParent = offer.cards;
    screen->PerkPrefab = PerkCard();
    auto [info, infoText] = InfoPanel(offer.dialog.window, InfoPlace::OverFooter);
    screen->PerkInfo = info;
    screen->PerkInfoText = infoText;
    kit::SecondaryButton(offer.dialog.footer, "Heal", "JUST HEAL", {screen, &game::PerkTrader::ActivatePerk});
    offer.dialog.root->SetActive(false);
    ui.PerkTrader = offer.dialog.root;
}

void BuildDevil(Ref<Object> parent, game::UIManager& ui) {
    auto offer = Offer(parent, "PerkTraderDevil", "A DARK BARGAIN", {900, 1400});
    auto screen = offer.dialog.root->Add<game::PerkTraderDevil>();
    screen->ItemParent = offer.cards;
    screen->PerkPrefab = PerkCard();
    screen->DevilHealthText = offer.levelLine;
    auto [info, infoText] = InfoPanel(offer.dialog.window, InfoPlace::OverFooter);
    screen->PerkInfo = info;
    screen->PerkInfoText = infoText;
    kit::StyledButton(offer.dialog.footer, "Accept", "ACCEPT", kit::ButtonStyle::Danger,
                      {screen, &game::PerkTraderDevil::ActivatePerk});
    kit::SecondaryButton(offer.dialog.footer, "Reject", "REFUSE", {screen, &game::PerkTraderDevil::RejectDevil});
    offer.dialog.root->SetActive(false);
    ui.PerkTraderDevil = offer.dialog.root;
}

/// A perk cell of the replace screen: tier colours, the icon and two selection marks.
Ref<game::PerkItemChoice> ChoiceCell(Ref<Object> parent, const std::string& name) {
    auto cell = kit::Node(parent, name);
    kit::Size(cell, 150, 150);
    auto choice = cell->Add<game::PerkItemChoice>();
    choice->PerkRim = kit::Panel(cell, "Rim", kit::PanelStyle::Inset);
    kit::Fill(choice->PerkRim->Owner());
    choice->PerkBG = kit::Panel(cell, "Back", kit::PanelStyle::Card);
    kit::Fill(choice->PerkBG->Owner(), glm::vec4(10));
    choice->PerkImage = kit::Icon(cell, "Icon", "");
    kit::Fill(choice->PerkImage->Owner(), glm::vec4(26));
    choice->PerkDashes = kit::Icon(cell, "Dashes", "");
    kit::Place(choice->PerkDashes->Owner(), {1, 1}, {40, 40}, {-22, -22});
    auto selected = kit::Panel(cell, "Selected", kit::PanelStyle::Shade);
    kit::Fill(selected->Owner());
    selected->SetColor({1, 0.85f, 0.2f, 0.35f});
    selected->Owner().SetActive(false);
    choice->SelectedObject = selected->Owner();
    auto cross = kit::Icon(cell, "Cross", "Close");
    kit::Place(cross->Owner(), {0.5f, 0.5f}, {70, 70});
    cross->Owner().SetActive(false);
    choice->SelectedCrossObject = cross->Owner();
    choice->SelectButton = cell->Add<platform::Button>();
    return choice;
}

void BuildChoice(Ref<Object> parent, game::UIManager& ui) {
    auto dialog = kit::Dialog(parent, "PerkChoiceScreen", "TOO MANY PERKS", {1000, 1360});
    dialog.close->Owner().SetActive(false);
    auto screen = dialog.root->Add<game::PerkScreenChoice>();
    kit::Label(dialog.body, "Hint", "Six perks at most: pick one to discard", kit::LabelStyle::Caption);
    auto held = kit::Grid(dialog.body, "Held", {150, 150}, {24, 24});
    held->Get<platform::GridLayout>()->columns = 3;
    kit::Size(held, 3 * 150 + 2 * 24, 2 * 150 + 24);
    for (int i = 1; i <= 6; ++i)
        screen->EquippedPerkItemChoiceList.push_back(ChoiceCell(held, "Slot" + std::to_string(i)));
    kit::Label(dialog.body, "NewLabel", "NEW", kit::LabelStyle::Heading);
    auto newRow = kit::Row(dialog.body, "NewRow");
    kit::Size(newRow, 150, 150);
    screen->NewPerk = ChoiceCell(newRow, "NewPerk");
    screen->PerkText = kit::Label(dialog.body, "PerkText", "", kit::LabelStyle::Heading);
    screen->PerkDescription = kit::Label(dialog.body, "PerkDescription", "", kit::LabelStyle::Caption);
    kit::Size(screen->PerkDescription->Owner(), 860, 130);
    screen->PerkDescription->SetBestFit(true, kit::Skin::kReadable);
    screen->Health = HealthRow(dialog.body);
    kit::StyledButton(dialog.footer, "Discard", "DISCARD", kit::ButtonStyle::Danger,
                      {screen, &game::PerkScreenChoice::DiscardSelected});
    dialog.root->SetActive(false);
    ui.PerkChoiceScreen = dialog.root;
}

/// A slot of the perk bar: a perk's colours and icon, an empty socket, or a lock.
Ref<game::PerkItemInGame> BarCell(Ref<Object> parent, const std::string& name, float size) {
    auto cell = kit::Node(parent, name);
    kit::Size(cell, size, size);
    auto slot = cell->Add<game::PerkItemInGame>();
    auto empty = kit::Panel(cell, "Empty", kit::PanelStyle::Shade);
    kit::Fill(empty->Owner());
    slot->UninitializedObject = empty->Owner();
    auto lock = kit::Icon(cell, "Locked", "Lock");
    kit::Fill(lock->Owner(), glm::vec4(size * 0.2f));
    slot->LockedObject = lock->Owner();
    auto perk = kit::Node(cell, "Perk");
    kit::Fill(perk);
    slot->PerkRim = kit::Panel(perk, "Rim", kit::PanelStyle::Inset);
    kit::Fill(slot->PerkRim->Owner());
    slot->PerkBG = kit::Panel(perk, "Back", kit::PanelStyle::Card);
    kit::Fill(slot->PerkBG->Owner(), glm::vec4(size * 0.07f));
    slot->PerkImage = kit::Icon(perk, "Icon", "");
    kit::Fill(slot->PerkImage->Owner(), glm::vec4(size * 0.16f));
    slot->PerkObject = perk;
    slot->InitializeUninitialized();
    return slot;
}

/// The detail view opens from the pause menu: it has a layer of its own over the pop-ups.
void BuildDetail(Ref<Object> parent, game::UIManager& ui) {
    auto layer = Object::Create("PerkDetail", parent);
    layer->Add<platform::Canvas>()->sortOrder = kDetailLayer;
    auto safe = kit::Node(layer, "Safe");
    safe->Add<platform::SafeArea>();
    auto dialog = kit::Dialog(safe, "PerkDisplayScreen", "PERK", {820, 820});
    auto screen = dialog.root->Add<game::PerkDisplayScreen>();
    dialog.close->onClick.Add([screen] { screen->CloseScreen(); }, screen.Get());
    // The cell keeps its own square in the middle of the body, which would stretch it across.
    auto cellRow = kit::Row(dialog.body, "PerkRow");
    kit::Size(cellRow, 180, 180);
    screen->displayedPerk = BarCell(cellRow, "Perk", 180);
    screen->name = kit::Label(dialog.body, "Name", "", kit::LabelStyle::Heading);
    kit::Size(screen->name->Owner(), 720, 80);
    screen->description = kit::Label(dialog.body, "Description", "", kit::LabelStyle::Body);
    kit::Size(screen->description->Owner(), 720, 200);
    screen->description->SetBestFit(true, kit::Skin::kReadable);
    screen->titleBorderImage = kit::Panel(dialog.body, "TitleBorder", kit::PanelStyle::Inset);
    kit::Size(screen->titleBorderImage->Owner(), 600, 12);
    dialog.root->SetActive(false);
    ui.PerkItemDisplayScreen = screen;
}

}  // namespace

void BuildPerkScreens(Ref<Object> parent, game::UIManager& ui) {
    BuildLevelUp(parent, ui);
    BuildFirstPerk(parent, ui);
    BuildTrader(parent, ui);
    BuildDevil(parent, ui);
    BuildChoice(parent, ui);
    BuildDetail(parent, ui);
}

void BuildPerkOffers(Ref<Object> parent, game::UIManager& ui) {
    auto offers = Object::Create("PerkScreens", parent);
    offers->Add<platform::Canvas>()->sortOrder = 30;
    auto safe = kit::Node(offers, "Safe");
    safe->Add<platform::SafeArea>();
    BuildPerkScreens(safe, ui);
}

namespace {

constexpr float kBarCell = 96, kBarGap = 10;
constexpr glm::vec2 kBarSize{7 * kBarCell + 6 * kBarGap, kBarCell};

}  // namespace

Ref<Object> BuildPerkRow(Ref<Object> parent, std::function<void(Ref<game::PerkItemInGame>)> onTap) {
    auto bar = kit::Node(parent, "PerkBar");
    auto manager = bar->Add<game::PerkIngameUIManager>();
    // Slots that take a finger are a fingertip wide, in two centred rows; the run's bar is one row of small ones.
    const float cell = onTap ? kit::Skin::kTouch : kBarCell;
    Ref<Object> cells;
    if (onTap) {
        kit::Place(bar, {0.5f, 0.5f}, {4 * cell + 3 * kit::Skin::kGap, 2 * cell + kit::Skin::kGap});
        cells = kit::Grid(bar, "Slots", {cell, cell});
        cells->Get<platform::GridLayout>()->columns = 4;
    } else {
        kit::Place(bar, {0.5f, 0.5f}, kBarSize);
        cells = kit::Row(bar, "Slots", kBarGap);
    }
    kit::Fill(cells);
    for (int i = 1; i <= 7; ++i) {
        auto slot = BarCell(cells, "Slot" + std::to_string(i), cell);
        manager->EquippedPerkItemChoiceList.push_back(slot);
        if (onTap) slot->Owner().Add<platform::Button>()->onClick.Add([onTap, slot] { onTap(slot); }, slot.Get());
    }
    return bar;
}

Ref<Object> BuildPerkBar(Ref<Object> parent) {
    // The bar under the run's top bar, and a new perk's news under the loot that shows beneath the bar: the news
    // covers none of the figures above it while it is read, and its icon then flies up into its slot.
    constexpr float kBarTop = 330, kNewsTop = 736, kIcon = 140, kIconInset = 25, kTitle = 62;
    constexpr glm::vec2 kNews{940, 210};

    auto news = kit::Panel(parent, "PerkNews", kit::PanelStyle::Bar);
    kit::Place(news->Owner(), {0.5f, 1}, kNews, {0, -kNewsTop});
    auto bar = BuildPerkRow(parent);
    kit::Place(bar, {0.5f, 1}, kBarSize, {0, -kBarTop});
    auto manager = bar->Get<game::PerkIngameUIManager>();

    // The flying icon moves in the frame that the row gives its cells (from the bar's top left corner, by their
    // centres), so that it lands on the cell it flies to. It waits at the left end of the news.
    auto flight = kit::Node(bar, "Flight");
    kit::Fill(flight);
    auto flying = kit::Node(flight, "PerkArrival");
    auto& rect = kit::RectOf(flying);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({kIcon, kIcon});
    rect.SetAnchoredPosition({(kBarSize.x - kNews.x) / 2 + kIconInset + kIcon / 2, kBarTop - kNewsTop - kNews.y / 2});
    manager->IconObject = flying;
    manager->IconObjectRectTr = flying->Get<platform::RectTransform>();
    manager->topIcon = BarCell(flying, "Top", kIcon);
    flying->SetActive(false);

    const float textLeft = kIconInset + kIcon + kit::Skin::kGap;
    manager->PerkTextTitle = kit::Label(news->Owner(), "Title", "", kit::LabelStyle::Heading);
    kit::Fill(manager->PerkTextTitle->Owner(), {textLeft, kNews.y - 10 - kTitle, kit::Skin::kGap, 10});
    manager->PerkTextTitle->SetBestFit(true, kit::Skin::kReadable);
    manager->PerkTextDescription = kit::Label(news->Owner(), "Description", "", kit::LabelStyle::OnDark);
    kit::Fill(manager->PerkTextDescription->Owner(), {textLeft, 10, kit::Skin::kGap, 12 + kTitle});
    manager->PerkTextDescription->SetBestFit(true, kit::Skin::kReadable);
    news->Owner().SetActive(false);
    manager->DescObject = news->Owner();
    return bar;
}

}  // namespace content
