/*
 * Builds the story level select, the energy pop-up and the screens of a run out of kit widgets. A
 * builder makes the widgets under a given parent, adds the game component that runs the screen,
 * and stores the widgets in that component's fields; presses then go from the buttons to the
 * component's methods. The level select, pause, revive and end screens are returned inactive,
 * while the run HUD and the host of the energy pop-up stay active. Energy figures travel by event:
 * the pop-up's component raises it, and the bars in the pop-up and in the main menu listen.
 * RegisterRunScreens puts the HUD and three of the dialogs into one scene to look at them.
 */
#include "content/runscreens/RunScreens.h"

#include <functional>
#include <memory>
#include <string>

#include "combat/perks/PerkManager.h"
#include "combat/perks/display/PerkIngameUIManager.h"
#include "content/economy/RunLoot.h"
#include "content/foundation/Development.h"
#include "content/foundation/Icons.h"
#include "content/meta/MetaScreens.h"
#include "content/perks/PerkScreens.h"
#include "content/widgets/SliderBar.h"
#include "economy/consumables/ConsumableManager.h"
#include "economy/energy/FatigueSystem.h"
#include "economy/energy/screens/FatiguePopUpUI.h"
#include "economy/energy/screens/FatigueStatsUI.h"
#include "levelruns/GameManager.h"
#include "levelruns/screens/EndOfLevelScreen.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "levelruns/screens/PlayerReferences.h"
#include "levelruns/screens/RunMenus.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Localisation.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "shell/UIManager.h"
#include "shell/widgets/SliderFill.h"

namespace content::runscreens {

using namespace platform;
namespace Skin = kit::Skin;

namespace {

/// The room between the menu's top and bottom bars, where full screens go.
constexpr glm::vec4 kBetweenBars = {Skin::kGap, 210 + Skin::kGap, Skin::kGap, 150};

// Goes from a widget to the object it sits on, because the kit's layout helpers and many of the
// component fields take objects. The argument is a reference, so a Ref has to be dereferenced at
// the call and must not be empty.
Ref<Object> OwnerOf(Component& c) {
    return Ref<Object>(&c.Owner());
}

void Shown(Ref<Object> o, bool on) {
    o->SetActive(on);
}

/// The level pages' titles: they shrink a little while a finger drags the pages and spring back when it lets go;
/// on a page change the old title shrinks away as the new one pops in.
std::shared_ptr<const AnimatorController> TitlesController() {
    // The graph is built on the first call and the same const instance is handed out after that,
    // so an edit here reaches every Animator that was given it.
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("State", AnimatorParameterType::Int);
        c->AddState("Idle");
        // Puts one curve on both axes of both current titles, so they keep their proportions and
        // move together. The tracks find their targets by name: "LevelTitle" and "LevelArenas"
        // have to match the labels that BuildStoryLevelSelectScreen creates, and renaming one side
        // alone stops the animation.
        auto scaled = [](const char* name, Curve curve) {
            auto clip = std::make_shared<AnimationClip>(name);
            for (const char* title : {"LevelTitle", "LevelArenas"}) {
                clip->AddTrack(title, AnimatedProperty::ScaleX, curve);
                clip->AddTrack(title, AnimatedProperty::ScaleY, curve);
            }
            return clip;
        };
        c->AddState("Dragging", scaled("Dragging", Curve({{0, 1}, {0.1f, 0.9f}})));
        // Starts at 0.9, the scale where the "Dragging" clip ends, so there is no jump when the
        // finger lets go. It overshoots to 1.04 at 0.12 and rests at 1 from 0.2 on. If one of the
        // two clips changes its 0.9, the other has to follow.
        c->AddState("Settled", scaled("Settled", Curve({{0, 0.9f}, {0.12f, 1.04f}, {0.2f, 1}})));
        auto bump = scaled("ButtonBump", Curve({{0, 0.6f}, {0.15f, 1.08f}, {0.25f, 1}}));
        for (const char* previous : {"PreviousTitle", "PreviousArenas"}) {
            // The old title is flattened to height 0 at 0.2 and switched off only at 0.21, so it
            // is already invisible when it goes. The key at 0 switches it on, which is needed
            // because both previous labels are created inactive.
            bump->AddTrack(previous, AnimatedProperty::Active, Curve({{0, 1}, {0.2f, 1}, {0.21f, 0}}));
            bump->AddTrack(previous, AnimatedProperty::ScaleY, Curve({{0, 1}, {0.2f, 0}}));
        }
        // No transition leads into this state, so setting "State" can't reach it: it has to be
        // played by its name.
        c->AddState("ButtonBump", bump);
        // A new drag may interrupt the settling or the bump as well as start from rest. "State" is
        // 1 while dragging and 2 after letting go. Only "Dragging" reacts to 2, so the parameter
        // can stay at 2 without the settle playing again: Dragging goes to Settled, then to Idle,
        // and waits there for the next 1.
        for (const char* from : {"Idle", "Settled", "ButtonBump"})
            c->AddTransition(from, "Dragging").When("State", ConditionMode::Equals, 1);
        c->AddTransition("Dragging", "Settled").When("State", ConditionMode::Equals, 2);
        // The exit time is a share of the clip, so 1 means once it has played to its end: 0.2 for
        // "Settled" and 0.25 for "ButtonBump".
        c->AddTransition("Settled", "Idle").AtExitTime(1);
        c->AddTransition("ButtonBump", "Idle").AtExitTime(1);
        return c;
    }();
    return controller;
}

/// The island pictures by biome; entry 6 is the "Coming Soon" page's. The night biomes come after it.
void RegisterIslands() {
    const std::pair<const char*, const char*> islands[] = {
        {"Island/Woods", "🌳"},   {"Island/Dunes", "🏜"},    {"Island/Canopy", "🌴"}, {"Island/Barrows", "🪦"},
        {"Island/Keep", "🏰"},    {"Island/Ramparts", "🧱"}, {"Island/Soon", "❔"},   {"Island/NightDunes", "🌙"},
        {"Island/Thicket", "🍄"}, {"Island/Crypts", "🕯"},   {"Island/Siege", "⚔"},  {"EnergyIcon", "⚡"},
        {"Boss/Woods", "🐺"},     {"Boss/Dunes", "🦂"},      {"Boss/Canopy", "🐍"},   {"Boss/Barrows", "💀"},
        {"Boss/Keep", "🐉"},      {"ArrowLeft", "◀"},          {"ArrowRight", "▶"},
    };
    // A name that already has a sprite is left alone, so art registered earlier wins over the
    // emoji. It also makes a second call harmless, which matters because both the level select and
    // the energy pop-up call this.
    for (const auto& [name, emoji] : islands)
        if (!Sprites::Find(name)) Sprites::AddEmoji(name, emoji);
}

// Pairs an island picture and a boss picture with a biome. The biome number is not the row's
// index: the row at index 5 is biome 12 and the one at index 7 is biome 6, so a level's row has to
// be found by its type. Several biomes share a boss picture, such as 2 and 6 with "Boss/Dunes". A
// name used here needs its entry in RegisterIslands.
std::vector<game::NewLevelSelect::LevelIslandImage> IslandTable() {
    using T = game::LevelIslandImageTypes;
    // The cast accepts any number without a check, so a wrong one still compiles and simply gives
    // a row that matches no named biome.
    auto biome = [](int n) { return static_cast<T>(n); };
    return {
        {"Island/Woods", "Boss/Woods", biome(1)},      {"Island/Dunes", "Boss/Dunes", biome(2)},
        {"Island/Canopy", "Boss/Canopy", biome(3)},    {"Island/Barrows", "Boss/Barrows", biome(4)},
        {"Island/Keep", "Boss/Keep", biome(5)},        {"Island/Ramparts", "Boss/Keep", biome(12)},
        {"Island/Soon", "Island/Soon", T::ComingSoon}, {"Island/NightDunes", "Boss/Dunes", biome(6)},
        {"Island/Thicket", "Boss/Canopy", biome(7)},   {"Island/Crypts", "Boss/Barrows", biome(8)},
        {"Island/Siege", "Boss/Keep", biome(9)},
    };
}

// What the level select copies is built from templates: the swipe panel (exactly one screen wide) and the
// island, whose second child holds its picture.
const Template& SwipePanelTemplate() {
    // Anchors and pivot all sit at the middle of the left edge, so the panel's x position is the
    // place of its left side. Panels can then be laid out in whole screen widths: the page at
    // index 2 belongs at twice kCanvasSize.x. As the two anchors coincide, the size delta is the
    // panel's actual size.
    static const Template t{"SwipePanel", [](Object& o) {
                                auto& rect = *o.Add<RectTransform>();
                                rect.SetAnchors({0, 0.5f}, {0, 0.5f});
                                rect.SetPivot({0, 0.5f});
                                rect.SetSizeDelta({CanvasSystem::kCanvasSize.x, 900});
                            }};
    return t;
}

const Template& IslandTemplate() {
    static const Template t{"LevelIcon", [](Object& o) {
                                Ref<Object> self(&o);
                                auto& rect = *o.Add<RectTransform>();
                                rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                                rect.SetSizeDelta({640, 640});
                                // The glow has to be made before the island. That draws it behind
                                // the picture and leaves the picture as the second child, where
                                // the level select looks for it; another child put in front would
                                // shift that index.
                                auto glow = kit::Panel(self, "Glow", kit::PanelStyle::Inset);
                                kit::Place(OwnerOf(*glow), {0.5f, 0.5f}, {600, 600});
                                // Half of the 600 side, which turns the square panel into a
                                // circle. Change the two together.
                                glow->radius = 300;
                                auto island = kit::Icon(self, "Island", "Island/Soon");
                                kit::Place(OwnerOf(*island), {0.5f, 0.5f}, {420, 420});
                            }};
    return t;
}

/// A bar of the kit that a slider drives, so the run's animated bars can fill it; they write "value/max" on their
/// own label when they have one.
constexpr auto Bar = widgets::SliderBar<game::SliderFill2>;

}  // namespace

// ---- the story level select ------------------------------------------------------------------------------------

Ref<Object> BuildStoryLevelSelectScreen(Ref<Object> parent) {
    // Goes first, so that the sprite names are known when the icons below ask for them.
    RegisterIslands();
    // The page is part of the main menu's view: whatever hides the menu (another tab, a run) hides the page too,
    // and the menu comes back with the page as it was left.
    auto menu = parent->Find("MenuScene");
    auto root = kit::Node(menu ? menu : parent, "StoryLevelSelect");
    // Without a menu the page hangs on `parent` and has to keep clear of the top and bottom bars
    // itself, hence kBetweenBars. Inside the menu's view a plain gap is enough.
    kit::Fill(root, menu ? glm::vec4(Skin::kGap, Skin::kGap, Skin::kGap, 0) : kBetweenBars);
    auto select = root->Add<game::NewLevelSelect>();
    // The table goes to the component as a whole; the island and the chosen level's image below
    // only carry a starting picture until the component sets another.
    select->levelImages = IslandTable();
    using S = game::NewLevelSelect;

    // The main view: the chosen level and the battle button.
    auto main = kit::Panel(root, "MainView", kit::PanelStyle::Card);
    kit::Fill(OwnerOf(*main));
    select->mainView = OwnerOf(*main);
    auto view = select->mainView;
    select->selectedLevelTitle = kit::Label(view, "SelectedLevelTitle", "", kit::LabelStyle::Title);
    kit::Place(OwnerOf(*select->selectedLevelTitle), {0.5f, 1}, {900, 110}, {0, -150});
    select->selectedLevelArenas = kit::Label(view, "SelectedLevelArenas", "", kit::LabelStyle::Caption);
    kit::Place(OwnerOf(*select->selectedLevelArenas), {0.5f, 1}, {900, 100}, {0, -250});
    select->selectedLevelArenas->SetWrap(true);
    select->ChosenLevelImage = kit::Icon(view, "ChosenLevelImage", "Island/Woods");
    kit::Place(OwnerOf(*select->ChosenLevelImage), {0.5f, 0.55f}, {460, 460});
    select->gearScoreText = kit::Label(view, "GearScore", "", kit::LabelStyle::Body);
    kit::Place(OwnerOf(*select->gearScoreText), {0.5f, 0}, {900, 70}, {0, 420});
    // What the two numbers of the gear score are.
    auto gearHint = kit::Label(view, "GearScoreHint", Term("GEAR_SCORE_HINT"), kit::LabelStyle::Caption);
    kit::Place(OwnerOf(*gearHint), {0.5f, 0}, {900, 46}, {0, 372});
    gearHint->SetFontSize(Skin::kSmall);
    select->difficultyTitleText = kit::Label(view, "DifficultyTitle", "", kit::LabelStyle::Heading);
    kit::Place(OwnerOf(*select->difficultyTitleText), {0.5f, 0}, {900, 70}, {0, 490});
    select->difficultySpikes = kit::Node(view, "DifficultySpikes");
    auto buttons = kit::Row(view, "Buttons");
    kit::Place(buttons, {0.5f, 0}, {900, Skin::kButtonHeight}, {0, 230});
    // The callbacks are pairs of the component and one of its methods, so the view holds no logic
    // of its own. Going from this view to the level pages and into a battle is decided in
    // NewLevelSelect.
    auto levels =
        kit::SecondaryButton(buttons, "LevelsButton", Term("LEVELS"), {select, &S::LevelSelectViewButtonPressed});
    kit::Size(OwnerOf(*levels), 380, Skin::kButtonHeight);
    auto battle = kit::PrimaryButton(buttons, "BattleButton", Term("BATTLE"), {select, &S::BattleButtonPressed});
    kit::Size(OwnerOf(*battle), 480, Skin::kButtonHeight);
    auto back = kit::SecondaryButton(view, "BackButton", Term("BACK"), {select, &S::StoryModeDeselected});
    kit::Place(OwnerOf(*back), {0.5f, 0}, {420, Skin::kButtonHeight}, {0, 60});
    BuildStoryMilestones(root, view, select);

    // The level pages: one island per level and a last "Coming Soon" page, swiped sideways.
    auto pages = kit::Panel(root, "ChooseLevelView", kit::PanelStyle::Card);
    kit::Fill(OwnerOf(*pages));
    select->chooseLevelView = OwnerOf(*pages);
    auto chooser = select->chooseLevelView;
    auto strip = kit::Node(chooser, "Pages");
    // The negative margins cancel the side margins that the root was given above, so the strip is
    // as wide as the root's parent and not as the card. In both layouts the root's side margins
    // are Skin::kGap, the same as kBetweenBars.x and .z; if one of them changes, the strip no
    // longer lines up with the pages, which are one canvas wide.
    kit::Fill(strip, {-kBetweenBars.x, 0, -kBetweenBars.z, 0});
    // The pages lie side by side and reach beyond the strip, so the mask cuts off the neighbours
    // of the one in view.
    strip->Add<RectMask>();
    select->newLevelSelectParent = strip;
    select->swipePanel = Instantiate(SwipePanelTemplate(), strip);
    auto hit = select->swipePanel->Add<Image>();  // the whole strip takes the finger
    // Alpha is zero as well, so the image can't be seen. It exists only to give the panel a
    // surface that a touch can hit.
    hit->SetColor(glm::vec4(0));
    // This instance is the pattern for the islands on the pages. It hangs on the root instead of
    // the strip so that it isn't counted or swiped as a page, and it is inactive so that it
    // doesn't show up itself.
    select->levelIcon = Instantiate(IslandTemplate(), root);
    select->levelIcon->SetActive(false);
    select->levelTitle = kit::Label(chooser, "LevelTitle", "", kit::LabelStyle::Title);
    kit::Place(OwnerOf(*select->levelTitle), {0.5f, 1}, {900, 110}, {0, -150});
    select->levelArenas = kit::Label(chooser, "LevelArenas", "", kit::LabelStyle::Caption);
    kit::Place(OwnerOf(*select->levelArenas), {0.5f, 1}, {900, 100}, {0, -250});
    select->levelArenas->SetWrap(true);
    select->previousTitle = kit::Label(chooser, "PreviousTitle", "", kit::LabelStyle::Title);
    kit::Place(OwnerOf(*select->previousTitle), {0.5f, 1}, {900, 110}, {0, -150});
    // Stays off until a page change: the "ButtonBump" clip switches this label on at its start and
    // off again at its end.
    OwnerOf(*select->previousTitle)->SetActive(false);
    // The page left behind, shown in the same places while the new one bumps in.
    select->previousArenas = kit::Label(chooser, "PreviousArenas", "", kit::LabelStyle::Caption);
    kit::Place(OwnerOf(*select->previousArenas), {0.5f, 1}, {900, 100}, {0, -250});
    select->previousArenas->SetWrap(true);
    OwnerOf(*select->previousArenas)->SetActive(false);
    select->levelSelectGearScoreText = kit::Label(chooser, "RecommendedGear", "", kit::LabelStyle::Body);
    kit::Place(OwnerOf(*select->levelSelectGearScoreText), {0.5f, 0}, {900, 70}, {0, 420});
    select->levelSelectDifficultyTitleText = kit::Label(chooser, "LevelDifficulty", "", kit::LabelStyle::Heading);
    // Between the description and the island, where the island's circle leaves it room.
    kit::Place(OwnerOf(*select->levelSelectDifficultyTitleText), {0.5f, 1}, {900, 70}, {0, -355});
    select->levelSelectDifficultySpikes = kit::Node(chooser, "LevelDifficultySpikes");
    select->PerksParent = kit::Node(chooser, "PerksParent");
    auto left = kit::IconButton(chooser, "LeftButton", "ArrowLeft", {select, &S::LeftButton});
    kit::Place(OwnerOf(*left), {0, 0.5f}, {Skin::kIconButton, Skin::kIconButton}, {90, 0});
    select->leftButton = OwnerOf(*left);
    auto right = kit::IconButton(chooser, "RightButton", "ArrowRight", {select, &S::RightButton});
    kit::Place(OwnerOf(*right), {1, 0.5f}, {Skin::kIconButton, Skin::kIconButton}, {-90, 0});
    select->rightButton = OwnerOf(*right);
    auto enter = kit::PrimaryButton(chooser, "EnterButton", Term("ENTER"), {select, &S::EnterButtonPressed});
    kit::Place(OwnerOf(*enter), {0.5f, 0}, {560, Skin::kButtonHeight}, {0, 230});
    select->EnterButton = OwnerOf(*enter);
    auto locked = kit::Panel(chooser, "LockedButton", kit::PanelStyle::Inset);
    // Covers the spot of the Enter button, so the two are meant to be shown one at a time. Both
    // are handed to the component as objects so that it can switch them.
    kit::Place(OwnerOf(*locked), {0.5f, 0}, {900, 180}, {0, 210});
    select->LockedButton = OwnerOf(*locked);
    select->lockedButtonText = kit::Label(select->LockedButton, "LockedText", "", kit::LabelStyle::Body);
    kit::Fill(OwnerOf(*select->lockedButtonText), {Skin::kPad, 10, Skin::kPad, 10});
    select->lockedButtonText->SetWrap(true);
    // The reason for a lock can be long: the text wraps first and may then shrink, but not below
    // Skin::kSmall.
    select->lockedButtonText->SetBestFit(true, Skin::kSmall);
    auto pagesBack = kit::SecondaryButton(chooser, "PagesBackButton", Term("BACK"), {select, &S::BackButtonPressed});
    kit::Place(OwnerOf(*pagesBack), {0.5f, 0}, {420, Skin::kButtonHeight}, {0, 60});
    // The animator has to sit on the chooser because the clips name the four labels directly below
    // it. Moving a label into another container would change its path and break its tracks.
    select->titlesAnimatior = chooser->Add<Animator>(TitlesController());
    // Only the pages are hidden and the main view is left on, so the screen opens on the chosen
    // level. The root itself is switched off last, once everything is wired, and stays hidden
    // until something activates it.
    Shown(chooser, false);

    root->SetActive(false);
    return root;
}

// ---- the energy pop-up -----------------------------------------------------------------------------------------

/// The main menu's energy bar, anywhere in the interface that `parent` belongs to; none without a menu.
Ref<Object> MenuEnergyBar(Ref<Object> parent) {
    // Climbs to the topmost object first, because the menu may sit in a different branch from
    // `parent`. `parent` itself must not be null.
    auto top = parent;
    while (top->Parent()) top = top->Parent();
    Ref<Object> bar;
    // A depth-first search; it is a std::function so that the lambda can pass itself on to the
    // children. Once a bar is found, the remaining visits return at their first line, so the first
    // match wins. A "MenuScene" without "UserUI/PlayerEnergy" leaves `bar` empty and the search
    // goes on.
    std::function<void(Object&)> search = [&](Object& o) {
        if (bar) return;
        if (o.Name() == "MenuScene") bar = o.Find("UserUI/PlayerEnergy");
        o.ForEachChild(search);
    };
    search(*top);
    return bar;
}

// Makes the energy services, the pop-up with its purchase confirmation, and the link to the main
// menu's bar. The returned host stays active because it carries the component; the two dialogs
// below it are switched off separately, so showing one means activating popUp->popUp or
// popUp->confirmPurchaseUi, not the host.
Ref<Object> BuildEnergyPopUpScreen(Ref<Object> parent) {
    RegisterIslands();
    // The energy service and the potions live on the surviving root too; duplicates remove themselves.
    auto services = kit::Node(parent, "EnergyServices");
    auto energy = Object::Create("FatigueSystem", services)->Add<game::FatigueSystem>();
    energy->heroScriptableObject = HeroEnergyBadges();
    Object::Create("ConsumableManager", services)->Add<game::ConsumableManager>();

    auto host = kit::Node(parent, "FatiguePopUpUI");
    kit::Fill(host);
    auto popUp = host->Add<game::FatiguePopUpUI>();
    // No keyboard shortcut in any build, development included: S also walks the hero, and the pop-up opens only when
    // a start fails for lack of energy.
    popUp->showPopUpKey.clear();
    popUp->hidePopUpKey.clear();
    auto d = kit::Dialog(host, "EnergyPopUp", Term("ENERGY_POPUP_TITLE"), {900, 900});
    popUp->popUp = d.root;
    popUp->closeButton = d.close;
    auto line = kit::Label(d.body, "Caption", Term("ENERGY_POPUP_TXT"), kit::LabelStyle::Caption);
    line->SetWrap(true);
    kit::Size(OwnerOf(*line), -1, 110);

    // The equipped hero's bar.
    auto barRow = kit::Row(d.body, "HeroEnergy");
    kit::Size(barRow, -1, 120);
    auto heroIcon = kit::Icon(barRow, "HeroIcon", "Hero");
    kit::Size(OwnerOf(*heroIcon), 110, 110);
    // The kit returns the bar's fill and not the bar, so the size and the Slider go to the fill's
    // parent, while the fill's own rectangle becomes the part that the slider stretches.
    auto fill = kit::ProgressBar(barRow, "EnergyBar", 1, "");
    kit::Size(OwnerOf(*fill)->Parent(), 520, 56);
    auto barRoot = OwnerOf(*fill)->Parent();
    auto slider = barRoot->Add<Slider>();
    slider->fillRect = fill->Owner().Get<RectTransform>();
    // The slider only displays a value. Without this a finger could drag the energy bar.
    slider->SetInteractable(false);
    auto count = kit::Label(barRow, "EnergyCount", "", kit::LabelStyle::Number);
    kit::Size(OwnerOf(*count), 160, 100);
    auto bar = barRow->Add<game::FatigueStatsUI>();
    bar->slider = slider;
    bar->heroIcon = heroIcon;
    bar->statsText = count;
    bar->grayableObjects = {heroIcon, fill};
    // Keeps the pop-up's bar in step with the equipped hero. For example, a FatigueStatus of 12
    // with a MaxFatigue of 20 reads "12/20". The text is set after the slider update, so it has
    // the last word on the label. The callback does nothing when the bar is gone or no wrapper is
    // given; a wrapper that does arrive must have its playerCharacter.
    popUp->OnCurrentActivePlayerFatigueUpdate.Add(
        [bar](std::shared_ptr<game::EnergySystemWrapper> wrapper) {
            if (!bar || !wrapper) return;
            bar->UpdateFatigueStatsSlider(wrapper);
            bar->SetBarText(std::to_string(wrapper->playerCharacter->FatigueStatus) + "/" +
                            std::to_string(wrapper->MaxFatigue()));
        },
        bar.TryGet());

    // The advert.
    auto ad = kit::PrimaryButton(d.body, "WatchAdButton", Term("ENERGY_WATCH_AD"));
    kit::Size(OwnerOf(*ad), -1, Skin::kButtonHeight);
    popUp->watchAdButton = ad;
    popUp->adsRemainingText = kit::Label(d.body, "AdsRemaining", "", kit::LabelStyle::Caption);
    kit::Size(OwnerOf(*popUp->adsRemainingText), -1, 60);

    // The potion, or the same refill for gems.
    auto potion = kit::SecondaryButton(d.body, "UsePotionButton", "");
    kit::Size(OwnerOf(*potion), -1, Skin::kButtonHeight);
    popUp->usePotionButton = potion;
    auto face = OwnerOf(*potion);
    // The button's own label is switched off because the two groups below bring their own. Each
    // group fills the whole face, so with both visible their texts would lie on top of each other;
    // the component gets them separately to show the one that fits the number of potions.
    if (auto label = face->Find("Label")) label->SetActive(false);
    popUp->hasConsumablesGroup = kit::Node(face, "HasPotions");
    kit::Fill(popUp->hasConsumablesGroup);
    auto use = kit::Label(popUp->hasConsumablesGroup, "UsePotion", Term("ENERGY_USE_POTION"), kit::LabelStyle::OnDark);
    kit::Fill(OwnerOf(*use), {Skin::kPad, 0, 200, 0});
    popUp->consumableAmountText = kit::Label(popUp->hasConsumablesGroup, "PotionCount", "", kit::LabelStyle::Number);
    kit::Place(OwnerOf(*popUp->consumableAmountText), {1, 0.5f}, {160, 80}, {-100, 0});
    popUp->noConsumablesGroup = kit::Node(face, "NoPotions");
    kit::Fill(popUp->noConsumablesGroup);
    auto buy = kit::Label(popUp->noConsumablesGroup, "BuyRefill", Term("ENERGY_BUY_REFILL"), kit::LabelStyle::OnDark);
    kit::Fill(OwnerOf(*buy), {Skin::kPad, 0, 220, 0});
    popUp->gemPriceGroup = kit::Node(popUp->noConsumablesGroup, "GemPrice");
    kit::Place(popUp->gemPriceGroup, {1, 0.5f}, {200, 80}, {-120, 0});
    popUp->gemPriceText = kit::Label(popUp->gemPriceGroup, "GemPriceText", "", kit::LabelStyle::Number);
    kit::Fill(OwnerOf(*popUp->gemPriceText));

    // The confirmation of a gem purchase.
    auto confirm = kit::Dialog(host, "ConfirmPurchase", Term("ENERGY_CONFIRM_TITLE"), {820, 640});
    popUp->confirmPurchaseUi = confirm.root;
    popUp->confirmPurchaseText = kit::Label(confirm.body, "Question", "", kit::LabelStyle::Body);
    popUp->confirmPurchaseText->SetWrap(true);
    kit::Size(OwnerOf(*popUp->confirmPurchaseText), -1, 160);
    popUp->cancelButton = kit::SecondaryButton(confirm.footer, "CancelButton", Term("CANCEL"));
    popUp->confirmButton = kit::PrimaryButton(confirm.footer, "ConfirmButton", Term("CONFIRM"));
    // The cross goes through CancelPurchase instead of just hiding the dialog, so the component
    // learns that the purchase is off. The listener has no owner that would remove it, which is
    // why it checks its captured Ref before the call.
    confirm.close->onClick.Add([p = popUp] {
        if (p) p->CancelPurchase();
    });
    confirm.root->SetActive(false);
    d.root->SetActive(false);

    // The main menu's energy bar, when the menu has one, shows the equipped hero's energy too.
    if (auto menuBar = MenuEnergyBar(parent)) {
        auto menuSlider = menuBar->Add<Slider>();
        // The bar belongs to the menu, so its parts are looked up by name and may be missing.
        // Without "Fill" the slider has nothing to stretch, and without "Label" there is no text,
        // but the rest is still wired.
        if (auto menuFill = menuBar->Find("Fill")) menuSlider->fillRect = menuFill->Get<RectTransform>();
        menuSlider->SetInteractable(false);
        auto stats = menuBar->Add<game::FatigueStatsUI>();
        stats->slider = menuSlider;
        if (auto label = menuBar->Find("Label")) stats->statsText = label->Get<Text>();
        // A second listener on the same event, tied to the menu's bar and not to the pop-up's.
        // Each bar can disappear without silencing the other.
        popUp->OnCurrentActivePlayerFatigueUpdate.Add(
            [stats](std::shared_ptr<game::EnergySystemWrapper> wrapper) {
                if (!stats || !wrapper) return;
                stats->UpdateFatigueStatsSlider(wrapper);
                stats->SetBarText(std::to_string(wrapper->playerCharacter->FatigueStatus) + "/" +
                                  std::to_string(wrapper->MaxFatigue()));
            },
            stats.TryGet());
    }
    return host;
}

// ---- the in-run screens ----------------------------------------------------------------------------------------

namespace {

/// A development build's readout of the damage per second and the run clock, on a strip in the overlay's look.
/// Other builds wire neither text, so the run writes neither.
void BuildDeveloperReadout(Ref<Object> ui, game::PlayerReferences& hud) {
    auto strip = kit::Panel(ui, "DeveloperReadout", kit::PanelStyle::Bar);
    strip->SetColor(Skin::kDeveloperBar);
    strip->radius = 28;
    strip->outlineWidth = 3;
    strip->outlineColor = Skin::kDeveloperEdge;
    // Under the perk bar and the developer menu's button, above where a new perk's news is told.
    kit::Place(OwnerOf(*strip), {0, 1}, {400, 100}, {Skin::kGap + 20, -540});
    auto texts = kit::Row(OwnerOf(*strip), "Texts", 16);
    kit::Fill(texts, {24, 4, 24, 4});
    // Captures the row by value and makes one text in it. Both readouts come from here, so they
    // keep the same look and size.
    auto readout = [texts](const char* name) {
        auto text = kit::Label(texts, name, "", kit::LabelStyle::OnDark);
        text->SetFontSize(Skin::kSmall);
        text->SetColor(Skin::kDeveloperInk);
        text->SetAlignment(TextAnchor::MiddleLeft);
        // Two texts fill the strip exactly: 168 + 16 + 168 is 352, the strip's 400 less 24 on
        // either side, and 92 is its height of 100 less 4 above and below. A third text needs a
        // wider strip or narrower cells.
        kit::Size(OwnerOf(*text), 168, 92);
        return text;
    };
    hud.DPS = readout("DPS");
    hud.Timer = readout("Timer");
}

}  // namespace

// For a caller that has no PlayerReferences yet: the component is put on the rig itself, so it can
// be fetched from the returned object.
Ref<Object> BuildRunHud(Ref<Object> parent) {
    auto rig = kit::Node(parent, "PlayerReferences");
    kit::Fill(rig);
    BuildRunHud(rig, *rig->Add<game::PlayerReferences>());
    return rig;
}

// Builds the HUD under `rig` and writes its parts into `references`, which may belong to another
// object. The pause button, the input overlay and the perk bar are siblings of InGameUI, so
// switching InGameUI off leaves them in place.
void BuildRunHud(Ref<Object> rig, game::PlayerReferences& references) {
    auto hud = Ref<game::PlayerReferences>(&references);
    auto ui = kit::Node(rig, "InGameUI");
    kit::Fill(ui);
    hud->InGameUI = ui;
    auto top = kit::Panel(ui, "TopBar", kit::PanelStyle::Bar);
    kit::Place(OwnerOf(*top), {0.5f, 1}, {1040, 300}, {0, -Skin::kGap});
    auto column = kit::Column(OwnerOf(*top), "Bars", 12);
    kit::Fill(column, {Skin::kPad, 20, 200, 20});
    // This block and InfiniteModeUI fill the same area of the bar with the same margins, so only
    // one should be active. The ordinary one is the default; InfiniteModeUI is switched off at the
    // end of its setup.
    hud->OldHealtUI = column;
    hud->HealthSlider = Bar(column, "HealthBar", " ", 4);  // the bar writes "health/maximum" on itself
    auto xpRow = kit::Row(column, "XpRow");
    kit::Size(xpRow, -1, 64);
    auto level = kit::Label(xpRow, "LevelText", "0", kit::LabelStyle::Number);
    kit::Size(OwnerOf(*level), 80, 64);
    hud->LevelText = level;
    hud->LoadingSlider = Bar(xpRow, "ExpBar", "", 2);
    kit::Size(OwnerOf(*hud->LoadingSlider), 560, 48);
    hud->LevelUpIncoming = kit::Node(xpRow, "LevelUpIncoming");
    kit::Size(hud->LevelUpIncoming, 120, 64);
    hud->LevelUpTxt = kit::Label(hud->LevelUpIncoming, "LevelUpTxt", "", kit::LabelStyle::Number);
    kit::Fill(OwnerOf(*hud->LevelUpTxt));
    hud->LevelUpIncoming->SetActive(false);
    hud->ArenaSlider = Bar(column, "ArenaBar", "", 2);
    hud->NextArenaText = kit::Label(column, "NextArenaText", "", kit::LabelStyle::OnDark);
    kit::Size(OwnerOf(*hud->NextArenaText), -1, 50);
    // An infinite level's block stands in for the bars above: its hero has health to watch as well as waves.
    hud->InfiniteModeUI = kit::Column(OwnerOf(*top), "InfiniteModeUI", 12);
    kit::Fill(hud->InfiniteModeUI, {Skin::kPad, 20, 200, 20});
    // Bars of its own, held in separate fields, because the ordinary block hides its bars along
    // with itself. The child names "HealthBar", "ExpBar" and "LevelText" occur in both blocks, so
    // a search by name has to start from the right block.
    hud->HealthSlider2 = Bar(hud->InfiniteModeUI, "HealthBar", " ", 4);
    auto waveRow = kit::Row(hud->InfiniteModeUI, "WaveRow");
    kit::Size(waveRow, -1, 64);
    hud->LevelText2 = kit::Label(waveRow, "LevelText", "0", kit::LabelStyle::Number);
    kit::Size(OwnerOf(*hud->LevelText2), 80, 64);
    hud->ExpSlider = Bar(waveRow, "ExpBar", "", 2);
    kit::Size(OwnerOf(*hud->ExpSlider), 560, 48);
    // The waves held, as a counter of two lines ("Wave:" over the number) on a chip in the bar's free top corner.
    auto waveChip = kit::Panel(hud->InfiniteModeUI, "WaveChip", kit::PanelStyle::Bar);
    // The chip is a child of the column, which would otherwise stack it as one more row and
    // override its placement. Left out of the layout, it can be shifted 190 past the column's
    // corner into the margin of 200 that the column leaves free, where its width of 170 fits.
    OwnerOf(*waveChip)->Add<platform::LayoutElement>()->ignoreLayout = true;
    waveChip->SetColor(Skin::kChip);
    waveChip->radius = Skin::kRadiusSmall;
    kit::Place(OwnerOf(*waveChip), {1, 1}, {170, 150}, {190, 0});
    hud->WaveTxt = kit::Label(OwnerOf(*waveChip), "WaveTxt", "", kit::LabelStyle::Number);
    kit::Fill(OwnerOf(*hud->WaveTxt), {8, 8, 8, 8});
    hud->InfiniteModeUI->SetActive(false);
    hud->inGameUILootManager = economy::BuildRunLoot(ui, OwnerOf(*top));
    // The manager is looked up at the press and not while building, so the HUD can be built before
    // a UIManager exists. With none present, a press does nothing.
    auto pause = kit::IconButton(rig, "PauseButton", "Settings", kit::Action([] {
                                     if (auto ui = game::UIManager::Instance()) ui->EnablePauseMenu();
                                 }));
    kit::Place(OwnerOf(*pause), {1, 1}, {Skin::kIconButton, Skin::kIconButton}, {-80, -450});
    OwnerOf(*pause)->Add<game::PauseButton>();
    hud->PauseButton = OwnerOf(*pause);
    hud->InGameInputOverlay = kit::Node(rig, "InGameInputOverlay");
    kit::Fill(hud->InGameInputOverlay, {0, 0, 0, 400});
    if (IsDevelopmentBuild()) BuildDeveloperReadout(ui, *hud);
    // Beside the bars rather than under them: the bars hide while a perk is picked, and the pick flies in then.
    auto perks = kit::Node(rig, "Perks");
    kit::Fill(perks);
    hud->PerkUiManager = BuildPerkBar(perks)->Get<game::PerkIngameUIManager>();
}

// Builds the pause dialog around a PauseMenu. Volume changes, taps on perks and both ways out go
// to that component.
Ref<Object> BuildPauseMenuScreen(Ref<Object> parent) {
    auto d = kit::Dialog(parent, "PauseMenu", Term("PAUSED"), {920, 1200});
    auto menu = d.root->Add<game::PauseMenu>();
    using P = game::PauseMenu;
    menu->VolumeSlider = kit::SliderRow(d.body, "MusicVolume", Term("MUSIC"), 0);
    menu->VolumeSlider->SetMinValue(-80);
    menu->VolumeSlider->SetMaxValue(0);
    // The listener is added after the range is set, so changing the limits can't reach
    // ChangeVolume. The starting value 0 is the upper end of the range from -80 to 0, so it needs
    // no correction. The effects slider below follows the same order.
    menu->VolumeSlider->onValueChanged.Add(menu.Get(), &P::ChangeVolume);
    menu->SFXSlider = kit::SliderRow(d.body, "SFXVolume", Term("SOUND_EFFECTS"), 0);
    menu->SFXSlider->SetMinValue(-80);
    menu->SFXSlider->SetMaxValue(0);
    menu->SFXSlider->onValueChanged.Add(menu.Get(), &P::ChangeSFXVolume);
    auto perks = kit::Node(d.body, "Perks");
    kit::Size(perks, -1, 2 * Skin::kTouch + Skin::kGap + 16);
    // A tapped slot is passed on to ViewPerk, which is what sets this row apart from the HUD's
    // perk bar: that one is built without a callback.
    menu->perkIngameUIManager = BuildPerkRow(perks, [menu](Ref<game::PerkItemInGame> slot) {
                                    menu->ViewPerk(slot);
                                })->Get<game::PerkIngameUIManager>();
    menu->PlayerIdText = kit::Label(d.body, "PlayerIdText", "", kit::LabelStyle::Caption);
    kit::Size(OwnerOf(*menu->PlayerIdText), -1, 60);
    // Leaving ends the run at once, with nothing to confirm: the button says so and wears the warning colour.
    kit::StyledButton(d.footer, "ReturnToMenu", Term("PAUSE_LEAVE_RUN"), kit::ButtonStyle::Danger,
                      {menu, &P::ReturnToMenu});
    kit::PrimaryButton(d.footer, "Continue", Term("CONTINUE"), {menu, &P::ContinueGame});
    // The cross does the same as the Continue button, so the dialog can't be closed without
    // telling the component to go on with the game.
    d.close->onClick.Add(menu.Get(), &P::ContinueGame);
    // The menu registers itself when it is first activated, so whoever builds it has to activate
    // it once, as RegisterRunScreens does at its end.
    d.root->SetActive(false);
    return d.root;
}

Ref<Object> BuildReviveScreen(Ref<Object> parent) {
    auto d = kit::Dialog(parent, "ReviveMenu", Term("REVIVE_TITLE"), {900, 980});
    auto revive = d.root->Add<game::ReviveScreen>();
    using R = game::ReviveScreen;
    auto line = kit::Label(d.body, "Caption", Term("REVIVE_TXT"), kit::LabelStyle::Body);
    line->SetWrap(true);
    kit::Size(OwnerOf(*line), -1, 130);
    auto ad = kit::PrimaryButton(d.body, "WatchAd", Term("REVIVE_AD"), {revive, &R::WatchAd});
    kit::Size(OwnerOf(*ad), -1, Skin::kButtonHeight);
    revive->adButton = OwnerOf(*ad);
    auto potion = kit::PrimaryButton(d.body, "UseConsumable", Term("REVIVE_POTION"), {revive, &R::UseConsumable});
    kit::Size(OwnerOf(*potion), -1, Skin::kButtonHeight);
    revive->reviveWithConsumableButton = OwnerOf(*potion);
    // The count sits on the potion button itself, so it appears and disappears with it. The 0 is
    // only a starting text.
    revive->consumablesAmountTxt = kit::Badge(OwnerOf(*potion), "0");
    auto none = kit::Label(d.body, "NoConsumables", Term("REVIVE_NO_POTION"), kit::LabelStyle::Caption);
    kit::Size(OwnerOf(*none), -1, 80);
    // Despite the field's name this is a plain label with no callback, so pressing it does
    // nothing.
    revive->noConsumablesButton = OwnerOf(*none);
    kit::SecondaryButton(d.footer, "Close", Term("GIVE_UP"), {revive, &R::Close});
    // The cross counts as giving up: it calls the same Close as the button in the footer.
    d.close->onClick.Add(revive.Get(), &R::Close);
    d.root->SetActive(false);
    return d.root;
}

// Serves both outcomes. The victory and defeat titles are both built and handed over as objects,
// so the component can show the one that applies.
Ref<Object> BuildEndOfLevelScreen(Ref<Object> parent) {
    auto d = kit::Dialog(parent, "EndOfGameScreen", Term("RUN_OVER"), {940, 1300});
    auto screen = d.root->Add<game::EndOfLevelScreen>();
    OwnerOf(*d.close)->SetActive(false);  // the run ends through the button
    auto victory = kit::Label(d.body, "Victory", Term("VICTORY"), kit::LabelStyle::Title);
    kit::Size(OwnerOf(*victory), -1, 120);
    screen->Victory = OwnerOf(*victory);
    auto defeat = kit::Label(d.body, "Defeat", Term("DEFEAT"), kit::LabelStyle::Title);
    kit::Size(OwnerOf(*defeat), -1, 120);
    screen->Defeat = OwnerOf(*defeat);
    screen->ReachedText = kit::Label(d.body, "ReachedText", "", kit::LabelStyle::Heading);
    kit::Size(OwnerOf(*screen->ReachedText), -1, 90);
    screen->ReachedText->SetBestFit(true, Skin::kCaption);
    auto loot = kit::Grid(d.body, "LootParent", {170, 170}, {2 * Skin::kGap, 2 * Skin::kGap});
    kit::Size(loot, -1, 560);
    screen->LootParent = loot;
    auto next = kit::SecondaryButton(d.footer, "NextStageButton", Term("NEXT_STAGE"),
                                     {screen, &game::EndOfLevelScreen::GoToNextStage});
    screen->NextStageButton = OwnerOf(*next);
    // Hidden until the component offers a next stage. With the cross switched off too, the menu
    // button is the one way out by default.
    OwnerOf(*next)->SetActive(false);
    auto menu = kit::PrimaryButton(d.footer, "ReturnToMenuButton", Term("MENU"),
                                   {screen, &game::EndOfLevelScreen::ReturnToMenu});
    screen->ReturnToMenuButton = OwnerOf(*menu);
    d.root->SetActive(false);
    return d.root;
}

// ---- a look at the in-run screens ------------------------------------------------------------------------------

void RegisterRunScreens() {
    // Only registers the scene; the body runs when "RunScreens" is loaded, and builds everything
    // anew each time.
    SceneManager::Register("RunScreens", [](Scene&) {
        auto safe = kit::Screen("RunScreens");
        Object::Create("PerkManager")->Add<game::PerkManager>();  // the pause menu's perk bar reads it
        auto hud = BuildRunHud(safe);
        auto game = hud->Get<game::PlayerReferences>();
        auto buttons = kit::Column(safe, "Open");
        // The screens are built after the buttons, so that they are drawn over them.
        auto pause = std::make_shared<Ref<Object>>(), revive = std::make_shared<Ref<Object>>(),
             end = std::make_shared<Ref<Object>>();
        // The height is three buttons and the two gaps between them. A fourth button needs one
        // more of each.
        kit::Place(buttons, {0.5f, 0.4f}, {600, 3 * Skin::kButtonHeight + 2 * Skin::kGap});
        // The button is made before the screen it opens, so it captures the shared box and not the
        // Ref inside, which is still empty. The box is filled further down, before anyone can
        // press; a captured copy of the Ref would stay empty for good.
        kit::SecondaryButton(buttons, "OpenPause", Term("PAUSED"), kit::Action([pause] { (*pause)->SetActive(true); }));
        // The screen is activated before Initialize is called on it, so the component is already
        // awake when it receives its values. The defeat button keeps the same order.
        kit::SecondaryButton(buttons, "OpenRevive", Term("REVIVE_TITLE"), kit::Action([revive] {
                                 (*revive)->SetActive(true);
                                 (*revive)->Get<game::ReviveScreen>()->Initialize(false, 2);
                             }));
        kit::SecondaryButton(buttons, "OpenDefeat", Term("DEFEAT"), kit::Action([end] {
                                 (*end)->SetActive(true);
                                 (*end)->Get<game::EndOfLevelScreen>()->InitializeDeathEndScreen();
                             }));
        *pause = BuildPauseMenuScreen(safe);
        *revive = BuildReviveScreen(safe);
        *end = BuildEndOfLevelScreen(safe);
        // The bars take their values once they exist.
        SceneManager::SceneLoaded().Add(
            [game](const std::string&) {
                // The event is not limited to this scene and the name it passes is ignored, so a
                // later load could call this after the HUD is gone.
                if (!game) return;
                game->SetHealthBar(70, 100);
                game->SetExpBar(30, 0, 100);
                game->UpdateArenaBar_TEMP(2, 5);
            },
            game.TryGet());
        (*pause)->SetActive(true);  // registers the one pause menu, which hides itself
    });
}

}  // namespace content::runscreens
