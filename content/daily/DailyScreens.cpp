/*
 * Builds the daily page as a tree of interface objects and gives its parts to a `DailyLevelSelect`
 * through that component's fields. The page goes under the main menu's object when one is found,
 * and under the given parent otherwise. The path's list is still empty when the builder returns:
 * its islands come from three node templates, which the select holds by address and which run
 * `BuildNode`. Countdown texts are made empty and, with a menu present, added to the menu's lists
 * so that its countdown can fill them. Under one parent later children draw over earlier ones, so
 * the order of creation counts.
 */
#include "content/daily/DailyScreens.h"

#include <functional>
#include <string>

#include "levelruns/screens/DailyLevelGroup.h"
#include "levelruns/screens/DailyLevelSelect.h"
#include "platform/core/Localisation.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ColumnLayout.h"
#include "platform/ui/RowLayout.h"
#include "shell/MainMenuScreen.h"

namespace content::daily {

using namespace platform;
namespace Skin = kit::Skin;

namespace {

/// The room between the menu's top and bottom bars, where full screens go.
constexpr glm::vec4 kBetweenBars = {Skin::kGap, 210 + Skin::kGap, Skin::kGap, 150};
// The boss node needs the extra height for its reward row. That row is 200 high and centred 226
// below the middle, so it ends at -326, just inside the lower edge at -330.
constexpr float kNodeHeight = 300, kBossNodeHeight = 660;
/// The path's window inside the card (left, bottom, right, top): over the reward panel and the buttons, under the
/// title and right under the countdown.
constexpr glm::vec4 kPathInsets = {12, 490, 12, 150};
constexpr glm::vec4 kLine = Hex(0xFFFFFF, 0.85f);
constexpr glm::vec4 kBossLine = Hex(0xFFC83D);

// Kit builders return components while placing and sizing take objects; this bridges the two. It
// takes a reference, so the `Ref` a caller dereferences must not be null.
Ref<Object> OwnerOf(Component& c) {
    return Ref<Object>(&c.Owner());
}

void RegisterPictures() {
    const std::pair<const char*, const char*> pictures[] = {
        {"Daily/Flag", "🚩"},
        {"Daily/Tick", "✅"},
        {"Daily/Sparkles", "✨"},
        {"Daily/Cloud", "☁"},
    };
    // A name that is already registered keeps its picture, so building the page again adds nothing
    // twice.
    for (const auto& [name, emoji] : pictures)
        if (!Sprites::Find(name)) Sprites::AddEmoji(name, emoji);
}

/// A rounded bar of the path, from behind the island up to the next node.
Ref<Image> PathLine(Ref<Object> node, std::string name, glm::vec4 colour, float width, float x, float height) {
    auto line = Object::Create(std::move(name), node);
    auto& rect = kit::RectOf(line);
    // Anchor and pivot are both the top centre, so the bar hangs down from the node's top edge. In
    // a normal node 150 units reach the middle, and the island, whose top is 30 below the edge,
    // hides the rest.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({x, 0});
    auto image = line->Add<Image>();
    image->SetColor(colour);
    // Half the width as radius gives fully round ends: 9 for the 18 wide line.
    image->radius = width / 2;
    image->raycastTarget = false;
    return image;
}

/// One node of the path. `side` is -1 for an island on the left, +1 on the right, 0 for a boss in the middle.
void BuildNode(Object& o, int side) {
    // Fills an object a template has just made. Positions are offsets from the node's centre, and
    // most derive from the island's centre `x`, `y` and its size, so moving the island carries its
    // chip, flag, sparkles and tick along.
    Ref<Object> self(&o);
    const bool boss = side == 0;
    const float height = boss ? kBossNodeHeight : kNodeHeight;
    auto& rect = *o.Add<RectTransform>();
    rect.SetSizeDelta({1000, height});
    kit::Size(self, -1, height);
    auto node = o.Add<game::DailyLevelGroup>();
    const float x = boss ? 0 : 220.0f * side;
    const float y = boss ? 100 : 10;  // a boss node keeps its reward row under the island
    const float islandSize = boss ? 300 : 220;

    // The line leans toward the next node, which sits on the other side (the boss node's in the middle).
    node->normalDottedLines = PathLine(self, "NormalLine", kLine, 18, x * 0.5f, 150);
    // Made before the island so that the island covers its lower end, and after the white line so
    // that on a boss node the wider gold bar covers that one.
    node->bossDottedLines = PathLine(self, "BossLine", kBossLine, 30, x * 0.5f, 150);
    node->bossDottedLines->Owner().SetActive(boss);

    auto glow = kit::Panel(self, "Glow", kit::PanelStyle::Inset);
    kit::Place(OwnerOf(*glow), {0.5f, 0.5f}, {islandSize + 40, islandSize + 40}, {x, y});
    // A radius of half the side turns the square panel into a circle: 130 for a normal island's
    // 260, 170 for a boss's 340.
    glow->radius = (islandSize + 40) / 2;
    node->islandImage = kit::Icon(self, "Island", "Island/Woods");
    kit::Place(OwnerOf(*node->islandImage), {0.5f, 0.5f}, {islandSize, islandSize}, {x, y});
    node->BossImage = kit::Icon(self, "Boss", "Island/Soon");
    kit::Place(OwnerOf(*node->BossImage), {0.5f, 0.5f}, {150, 150}, {x + 20, y + 60});
    node->BossImage->Owner().SetActive(false);

    auto chip = kit::Panel(self, "NumberChip", kit::PanelStyle::Bar);
    // The chip's centre lies 20 below the island's lower edge, so its top 22 units overlap the
    // island. On a boss node that is 100 - 150 - 20 = -70; the chip ends at -112, and the reward
    // row starts at -126.
    kit::Place(OwnerOf(*chip), {0.5f, 0.5f}, {120, 84}, {x, y - islandSize / 2 - 20});
    chip->radius = 42;
    node->numberText = kit::Label(OwnerOf(*chip), "Number", "", kit::LabelStyle::Number);
    kit::Fill(OwnerOf(*node->numberText));

    auto flag = kit::Icon(self, "Flag", "Daily/Flag");
    kit::Place(OwnerOf(*flag), {0.5f, 0.5f}, {110, 110}, {x + islandSize / 2 - 20, y + islandSize / 2 - 20});
    node->flag = OwnerOf(*flag);
    node->flagCanvasGroup = node->flag->Add<CanvasGroup>();
    node->flag->SetActive(false);
    // An empty node that serves as a position mark: 80 to the right of the flag's resting place
    // and 90 above it.
    node->flagAnimationStartPosition = kit::Node(self, "FlagStart");
    kit::Place(node->flagAnimationStartPosition, {0.5f, 0.5f}, {10, 10},
               {x + islandSize / 2 + 60, y + islandSize / 2 + 70});
    auto sparkles = kit::Icon(self, "CompleteParticles", "Daily/Sparkles");
    kit::Place(OwnerOf(*sparkles), {0.5f, 0.5f}, {islandSize, islandSize}, {x, y});
    node->completeParticles = OwnerOf(*sparkles);
    node->completeParticles->SetActive(false);

    // The reward: tiny cells beside a normal island, full cells under the boss.
    auto loot = kit::Row(self, boss ? "BossLoot" : "SmallLoot");
    if (auto row = loot->Get<RowLayout>()) {
        // The layout centres the cells but neither stretches nor resizes them, so each cell keeps
        // the size it was made with.
        row->childAlignment = TextAnchor::MiddleCenter;
        row->expandCross = false;
        row->controlCrossSize = false;
        row->controlMainSize = false;
    }
    if (boss) {
        // Under the island's number chip, clear of it.
        kit::Place(loot, {0.5f, 0.5f}, {900, 200}, {0, -226});
        // Each node gets one of the two loot groups: this one on a boss, `smallLootContentGroup`
        // on the others. The hero picture too exists on boss nodes alone, so code that reads these
        // fields has to know which kind of node it has.
        node->bossLootContentGroup = loot;
        node->HeroImage = kit::Icon(self, "Hero", "Hero");
        kit::Place(OwnerOf(*node->HeroImage), {0.5f, 0.5f}, {170, 170}, {-300, y});
        node->HeroImage->Owner().SetActive(false);
    } else {
        // The reward takes the half the island leaves free. With `side` -1 the island is centred
        // at -220 and the row at +230, spanning 0 to 460.
        kit::Place(loot, {0.5f, 0.5f}, {460, 150}, {-230.0f * side, y});
        node->smallLootContentGroup = loot;
    }
    auto tick = kit::Icon(self, "CompleteTick", "Daily/Tick");
    // The tick sits at the island's upper left and the flag at its upper right, so both can show
    // at once.
    kit::Place(OwnerOf(*tick), {0.5f, 0.5f}, {90, 90}, {x - islandSize / 2 + 20, y + islandSize / 2 - 20});
    node->completeLootTick = OwnerOf(*tick);
    node->completeLootTick->SetActive(false);
}

const Template& LeftNode() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // address given to the select stays valid however often the page is rebuilt.
    static const Template t{"DailyNodeLeft", [](Object& o) { BuildNode(o, -1); }};
    return t;
}
const Template& RightNode() {
    static const Template t{"DailyNodeRight", [](Object& o) { BuildNode(o, 1); }};
    return t;
}
const Template& BossNode() {
    static const Template t{"DailyBossNode", [](Object& o) { BuildNode(o, 0); }};
    return t;
}

/// The main menu's screen component, anywhere in the interface that `parent` belongs to.
Ref<game::MainMenuScreen> FindMainMenu(Ref<Object> parent) {
    // Climbs to the topmost ancestor first, since the menu may be in another branch than `parent`,
    // which must not be null. The result is a null `Ref` when no menu exists, and the caller
    // handles that.
    auto top = parent;
    while (top->Parent()) top = top->Parent();
    Ref<game::MainMenuScreen> menu;
    // A `std::function` because the lambda has to call itself by name. The search is depth first,
    // and once a menu is found the remaining calls return at once, so the first match wins.
    std::function<void(Object&)> search = [&](Object& o) {
        if (menu) return;
        if (auto found = o.Get<game::MainMenuScreen>()) menu = found;
        o.ForEachChild(search);
    };
    search(*top);
    return menu;
}

/// A countdown line, which the main menu's countdown fills.
Ref<Text> Countdown(Ref<Object> parent, std::string name, kit::LabelStyle style) {
    // Returns the text and not the row around it; callers that place the line have to move the
    // text's parent.
    auto row = kit::Row(parent, std::move(name), 12);
    if (auto layout = row->Get<RowLayout>()) layout->childAlignment = TextAnchor::MiddleCenter;
    auto text = kit::Label(row, "Text", "", style);
    text->SetFontSize(Skin::kCaption);
    kit::Size(OwnerOf(*text), 520, 64);
    return text;
}

}  // namespace

Ref<Object> BuildDailyLevelSelectScreen(Ref<Object> parent) {
    RegisterPictures();
    // The page is part of the main menu: whatever hides the menu (another tab, a run) hides the page too.
    auto menu = FindMainMenu(parent);
    // The two insets differ because the menu's own rectangle needs a gap at three sides, while a
    // bare parent also has to leave room for the top and bottom bars.
    auto root = kit::Node(menu ? Ref<Object>(&menu->Owner()) : parent, "DailyLevelSelect");
    kit::Fill(root, menu ? glm::vec4(Skin::kGap, Skin::kGap, Skin::kGap, 0) : kBetweenBars);
    auto select = root->Add<game::DailyLevelSelect>();
    using S = game::DailyLevelSelect;
    select->dailyLevelGroups = {&LeftNode(), &RightNode(), &BossNode()};

    auto view = kit::Panel(root, "LevelsView", kit::PanelStyle::Card);
    kit::Fill(OwnerOf(*view));
    select->levelsView = OwnerOf(*view);
    auto card = select->levelsView;

    // The sky behind the path moves slower than the path.
    auto sky = kit::ScrollList(card, "Parallax");
    // The same insets as the path's list, so both windows cover the same area.
    kit::Fill(sky.root, kPathInsets);
    if (auto column = sky.content->Get<ColumnLayout>()) {
        column->spacing = 0;
        column->padding = {0, 0, 0, 0};
    }
    sky.scroll->vertical = true;
    // The sky is not for dragging: its background, bands and clouds all let the pointer through.
    if (auto catcher = sky.root->Get<Image>()) catcher->raycastTarget = false;
    for (int i = 0; i < 8; ++i) {
        auto band = kit::Node(sky.content, "Sky" + std::to_string(i));
        kit::Size(band, -1, 420);
        auto image = band->Add<Image>();
        // Odd bands swap the two colours, so neighbouring bands meet in the same colour and no
        // seam shows. This also needs the zero spacing and padding set above.
        image->SetGradient(i % 2 ? Skin::kHeaderBottom : Skin::kHeaderTop,
                           i % 2 ? Skin::kHeaderTop : Skin::kHeaderBottom);
        image->raycastTarget = false;
        auto cloud = kit::Icon(band, "Cloud", "Daily/Cloud");
        kit::Place(OwnerOf(*cloud), {i % 2 ? 0.8f : 0.2f, 0.5f}, {200, 200});
        cloud->raycastTarget = false;
    }
    select->parralaxScrollRect = sky.scroll;

    auto path = kit::ScrollList(card, "Path");
    kit::Fill(path.root, kPathInsets);
    select->scrollRect = path.scroll;
    select->dailyLevelGroupsParent = path.content;

    auto title = kit::Label(card, "Title", Term("DAILY_LEVELS_TITLE"), kit::LabelStyle::Title);
    kit::Place(OwnerOf(*title), {0.5f, 1}, {900, 110}, {0, -10});
    kit::RectOf(OwnerOf(*title)).SetPivot({0.5f, 1});

    // Over the path once every level is done.
    auto grey = kit::Panel(card, "GreyOverlay", kit::PanelStyle::Shade);
    // Covers just the path's window; the title, the reward panel and the buttons stay uncovered.
    kit::Fill(OwnerOf(*grey), kPathInsets);
    select->greyOverlay = OwnerOf(*grey);
    auto done = kit::Label(select->greyOverlay, "AllDone", Term("DAILY_ALL_DONE"), kit::LabelStyle::OnDark);
    kit::Place(OwnerOf(*done), {0.5f, 0.5f}, {900, 100}, {0, 60});
    select->greyOverlay->SetActive(false);
    auto refresh = Countdown(select->greyOverlay, "RefreshTime", kit::LabelStyle::OnDark);
    kit::Place(OwnerOf(*refresh)->Parent(), {0.5f, 0.5f}, {900, 80}, {0, -40});

    // The time left while levels remain.
    auto left = kit::Node(card, "NotCompletedTimeGroup");
    kit::Place(left, {0.5f, 1}, {900, 60}, {0, -120});
    auto leftText = Countdown(left, "TimeLeft", kit::LabelStyle::Caption);
    kit::Fill(OwnerOf(*leftText)->Parent());
    // The select gets the group around the countdown, so switching it hides row and text together.
    select->notCompletedTimeGroup = left;

    // The next reward, the gear score and the buttons.
    auto bottom = kit::Panel(card, "NextReward", kit::PanelStyle::Inset);
    kit::Place(OwnerOf(*bottom), {0.5f, 0}, {1000, 340}, {0, 130});
    auto panel = OwnerOf(*bottom);
    auto nextText = kit::Label(panel, "NextRewardsText", Term("DAILY_NEXT_REWARD"), kit::LabelStyle::Heading);
    kit::Place(OwnerOf(*nextText), {0.5f, 0.5f}, {560, 70}, {-200, 120});
    select->nextRewardsText = OwnerOf(*nextText);
    auto cells = kit::Row(panel, "NextRewardContentGroup");
    if (auto row = cells->Get<RowLayout>()) {
        row->childAlignment = TextAnchor::MiddleCenter;
        row->controlMainSize = false;
        row->controlCrossSize = false;
        row->expandCross = false;
    }
    kit::Place(cells, {0.5f, 0.5f}, {600, 210}, {-190, -40});
    select->nextRewardContentGroup = cells;
    select->gearScoreText = kit::Label(panel, "GearScore", "", kit::LabelStyle::Body);
    kit::Place(OwnerOf(*select->gearScoreText), {0.5f, 0.5f}, {360, 220}, {300, 0});
    select->gearScoreText->SetWrap(true);
    auto claimed = kit::Label(panel, "ClaimedText", Term("DAILY_CLAIMED"), kit::LabelStyle::Heading);
    // Same centre as the gear score, 300 to the right, so the two would overlap if both were
    // shown. This one starts hidden.
    kit::Place(OwnerOf(*claimed), {0.5f, 0.5f}, {360, 100}, {300, 0});
    select->claimedText = OwnerOf(*claimed);
    select->claimedText->SetActive(false);

    auto buttons = kit::Row(card, "Buttons");
    kit::Place(buttons, {0.5f, 0}, {1000, Skin::kButtonHeight}, {0, 0});
    kit::RectOf(buttons).SetPivot({0.5f, 0});
    auto back = kit::SecondaryButton(buttons, "BackButton", Term("BACK"), {select, &S::DailyModeDeselected});
    kit::Size(OwnerOf(*back), 380, Skin::kButtonHeight);
    select->backButton = OwnerOf(*back);
    auto fight = kit::PrimaryButton(buttons, "FightButton", Term("DAILY_FIGHT"), {select, &S::FightButtonPressed});
    kit::Size(OwnerOf(*fight), 560, Skin::kButtonHeight);
    select->fightButton = OwnerOf(*fight);
    auto claim = kit::StyledButton(buttons, "ClaimButton", Term("DAILY_CLAIM"), kit::ButtonStyle::Danger,
                                   {select, &S::ClaimButton});
    // As wide as the fight button, so either fits beside the back button: 380 + 560 = 940 of the
    // row's 1000. All three together would need 1500, and the claim button starts hidden.
    kit::Size(OwnerOf(*claim), 560, Skin::kButtonHeight);
    select->claimButton = OwnerOf(*claim);
    select->claimButton->SetActive(false);
    auto greyButtons = kit::Panel(card, "GreyButtonOverlay", kit::PanelStyle::Shade);
    // Matches the button row's anchor, size and offset, and is made after it, so it lies exactly
    // over the buttons. Change the two together.
    kit::Place(OwnerOf(*greyButtons), {0.5f, 0}, {1000, Skin::kButtonHeight}, {0, 0});
    kit::RectOf(OwnerOf(*greyButtons)).SetPivot({0.5f, 0});
    select->greyButtonOverlay = OwnerOf(*greyButtons);
    select->greyButtonOverlay->SetActive(false);

    // The landing page shows the same two looks under its daily button.
    if (menu) {
        menu->timeToRefreshTexts.push_back(refresh);
        menu->timeRemainingTexts.push_back(leftText);
        if (auto modes = menu->Owner().Find("LandingPage/GameModes")) {
            // The landing page's own timer serves as the time-left look, and a new label is added
            // for the refresh look. If a lookup by name finds nothing, the matching field is left
            // unset.
            if (auto timer = modes->Find("DailyTimer")) select->timeLeftLandingGroup = timer;
            auto landingRefresh = kit::Label(modes, "DailyRefreshTimer", "", kit::LabelStyle::OnDark);
            landingRefresh->SetFontSize(Skin::kCaption);
            kit::Size(OwnerOf(*landingRefresh), -1, 60);
            menu->timeToRefreshTexts.push_back(landingRefresh);
            select->timeToRefreshLandingGroup = OwnerOf(*landingRefresh);
            // The landing page starts with the time-left look, as the page does with its grey
            // overlay hidden.
            select->timeToRefreshLandingGroup->SetActive(false);
        }
    }

    // The select stays alive with the menu; it shows and hides its view itself.
    select->levelsView->SetActive(false);
    return root;
}

}  // namespace content::daily
