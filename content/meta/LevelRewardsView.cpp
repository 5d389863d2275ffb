/*
 * Builds the milestone view of the level select, and the button, badge and reward preview that
 * lead to it from the main view. Unlike the other milestone screens, it adds no screen component
 * of its own: the widgets are stored in the NewLevelSelect passed in, which also receives the
 * button presses. BuildStoryMilestones adds the entry points and then calls BuildLevelRewardsView.
 * Rows are not created here; the select gets three templates and the list's content object as
 * their parent. The view starts hidden.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaParts.h"
#include "content/meta/MetaScreens.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "meta/milestones/screens/RewardGroupUI.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Template.h"
#include "platform/ui/Bounds.h"

namespace content {

using namespace platform;
using namespace content::meta;
using game::NewLevelSelect;
using game::RewardGroupUI;

namespace {

// One milestone: the arenas it needs (or the boss), its caption over its reward icons, and on the right the claim
// button or the claimed mark. As made it is out of reach: dimmed, with its caption.
void BuildMilestone(Object& root, kit::PanelStyle style, bool boss) {
    root.Add<RectTransform>()->SetSize({880, kMilestoneHeight});
    auto self = Ref<Object>(&root);
    Height(self, kMilestoneHeight);
    auto row = root.Add<RewardGroupUI>();
    row->rectTransform = root.Get<RectTransform>();
    auto card = kit::Panel(self, "Card", style);
    kit::Fill(O(*card));
    // The flag decides which field is filled: a boss row has bossImage and no arenasAmountText,
    // any other row the reverse. Code that writes to a row must check which one is set.
    auto badge = kit::Node(self, boss ? "Boss" : "Arenas");
    kit::Place(badge, {0, 0.5f}, {150, 150}, {30, 0});
    auto face = badge->Add<Image>();
    face->SetGradient(kit::Skin::kHeaderTop, kit::Skin::kHeaderBottom);
    face->radius = 75;
    face->raycastTarget = false;
    if (boss) {
        row->bossImage = kit::Icon(badge, "BossImage", "Skull");
        kit::Fill(O(*row->bossImage), {20, 20, 20, 20});
    } else {
        row->arenasAmountText = kit::Label(badge, "ArenasAmount", "", kit::LabelStyle::Number);
        kit::Fill(O(*row->arenasAmountText), {10, 10, 10, 10});
    }
    row->rewardText = MilestoneCaption(self, Term(boss ? "META_CLEAR_THE_LEVEL" : "META_REACH_THE_ARENAS"));
    row->layoutGroup = MilestoneRewards(self);
    // Both names mean the same object, so hiding or clearing one does it to the other too.
    row->gemGroup = row->layoutGroup;
    row->particleGroup = Hidden(O(*kit::Icon(self, "Sparkle", "Star")));
    kit::Place(row->particleGroup, {0, 1}, {70, 70}, {150, -10});
    // Unlike the parts around it, the shade is left visible, which is what makes a new row look
    // out of reach. It is made after the caption and the rewards, so it covers them, and before
    // the claim button and the claimed mark, which stay bright.
    auto shade = kit::Panel(self, "BackDrop", kit::PanelStyle::Shade);
    shade->radius = card->radius;  // dims the card to its rounded corners
    shade->raycastTarget = false;
    kit::Fill(O(*shade));
    row->backDrop = O(*shade);
    auto claim = kit::PrimaryButton(self, "ClaimButton", Term("META_CLAIM"), {row, &RewardGroupUI::ClaimButtonPressed});
    row->claimButton = Hidden(O(*claim));
    // Same place and size as the claimed mark below, so at most one of the two may be shown.
    kit::Place(row->claimButton, {1, 0.5f}, {240, 112}, {-24, 0});
    row->claimedGroup = Hidden(kit::Node(self, "ClaimedMark"));
    kit::Place(row->claimedGroup, {1, 0.5f}, {240, 112}, {-24, 0});
    auto claimed = kit::Label(row->claimedGroup, "Claimed", Term("CLAIMED_BUTTON"), kit::LabelStyle::Heading);
    kit::Fill(O(*claimed));
    claimed->SetColor(kit::Skin::kLight);
    claimed->SetOutline(4, kit::Skin::kOutline);
}

const Template& BossRow() {
    static const Template t{"BossMilestone", [](Object& r) { BuildMilestone(r, kit::PanelStyle::Card, true); }};
    return t;
}
const Template& RowA() {
    static const Template t{"StoryMilestoneA", [](Object& r) { BuildMilestone(r, kit::PanelStyle::Inset, false); }};
    return t;
}
const Template& RowB() {
    static const Template t{"StoryMilestoneB", [](Object& r) { BuildMilestone(r, kit::PanelStyle::Card, false); }};
    return t;
}

// Returns the fill, not the frame, so callers go through `Owner().Parent()` to lay the bar out.
Ref<Image> Bar(Ref<Object> parent, const std::string& name, glm::vec4 colour) {
    auto fill = kit::ProgressBar(parent, name, 0);
    fill->SetColor(colour);
    return fill;
}

}  // namespace

// `select` must be a live component: its fields are written without a test, and its two slider
// colours are read while the bars are built.
Ref<Object> BuildLevelRewardsView(Ref<Object> parent, Ref<NewLevelSelect> select) {
    RegisterMetaAssets();
    auto view = kit::Node(parent, "LevelRewardsView");
    kit::Fill(view);
    // The view stands in for the menu while it is open: nothing of the menu shows or takes a tap through it.
    view->Add<Image>()->SetGradient(kit::Skin::kBackdropTop, kit::Skin::kBackdropBottom);
    view->Add<Bounds>();
    auto card = O(*kit::Panel(view, "Card", kit::PanelStyle::Card));
    kit::Fill(card, {30, 40, 30, 170});
    select->levelRewardsView = view;
    // The order matters to whoever picks by index: slot 0 is the boss row, slots 1 and 2 the plain
    // rows in their two card styles.
    select->RewardGroupPrefabs[0] = &BossRow();
    select->RewardGroupPrefabs[1] = &RowA();
    select->RewardGroupPrefabs[2] = &RowB();

    auto title = kit::Label(card, "Title", Term("META_MILESTONES"), kit::LabelStyle::Title);
    kit::Place(O(*title), {0.5f, 1}, {600, 110}, {0, -80});
    select->BestRunsText = kit::Label(card, "BestRuns", "", kit::LabelStyle::Heading);
    kit::Place(O(*select->BestRunsText), {0.5f, 1}, {860, 80}, {0, -190});
    auto bars = kit::Node(card, "Bars");
    kit::Place(bars, {0.5f, 1}, {860, 56}, {0, -260});
    select->sliderPreviousRun = Bar(bars, "BestRunBar", select->sliderOrange);
    kit::Fill(select->sliderPreviousRun->Owner().Parent());
    // Both bars fill the same 860 by 56 box, and this one is made second, so the current run is
    // drawn over the best run.
    select->slider = Bar(bars, "ThisRunBar", select->sliderGreen);
    kit::Fill(select->slider->Owner().Parent());
    select->sliderSparkles = Hidden(O(*kit::Icon(bars, "Sparkles", "Star")));
    kit::Place(select->sliderSparkles, {1, 0.5f}, {70, 70}, {0, 0});
    auto border = kit::Node(card, "BottomBorder");
    kit::Place(border, {0.5f, 1}, {860, 8}, {0, -300});
    select->BottomBorderHorizontalBar = border->Add<Image>();
    select->BottomBorderHorizontalBar->raycastTarget = false;

    auto list = kit::ScrollList(card, "Milestones");
    kit::Fill(list.root, {20, 200, 20, 320});
    select->RewardGroupParent = list.content;
    select->ScrollRect = list.scroll;

    // The entering and exiting groups share one spot, and only the first starts visible. Their
    // buttons call the same method, which gets no hint from the call as to which was pressed.
    select->EnteringGroupParent = kit::Node(card, "Entering");
    kit::Place(select->EnteringGroupParent, {0.5f, 0}, {500, kit::Skin::kButtonHeight}, {0, 40});
    auto back = kit::SecondaryButton(select->EnteringGroupParent, "BackFromRewards", Term("META_BACK"),
                                     {select, &NewLevelSelect::BackFromRewardsButtonPressed});
    kit::Fill(O(*back));
    select->ExitingLevelGroup = Hidden(kit::Node(card, "Exiting"));
    kit::Place(select->ExitingLevelGroup, {0.5f, 0}, {500, kit::Skin::kButtonHeight}, {0, 40});
    auto onward = kit::PrimaryButton(select->ExitingLevelGroup, "ContinueFromRewards", Term("META_CONTINUE"),
                                     {select, &NewLevelSelect::BackFromRewardsButtonPressed});
    kit::Fill(O(*onward));
    // Made last, so it lies over the whole view. The image has no visible colour but still catches
    // taps, so while it is shown nothing beneath can be pressed.
    auto blocker = kit::Node(view, "ClickBlocker");
    kit::Fill(blocker);
    blocker->Add<Image>()->SetColor(Hex(0, 0));
    select->ClickBlocker = Hidden(blocker);
    view->SetActive(false);
    return view;
}

// `root` takes the full view and `mainView` the button and preview, so the main view can be hidden
// without hiding the milestones along with it.
void BuildStoryMilestones(Ref<Object> root, Ref<Object> mainView, Ref<NewLevelSelect> select) {
    // On the main view: the way to the milestones, marked while one is ready, and up to three of its rewards.
    auto open = kit::IconButton(mainView, "RewardsButton", "Crown", {select, &NewLevelSelect::RewardsButtonPressed});
    kit::Place(O(*open), {1, 0.55f}, {kit::Skin::kTouch + 20, kit::Skin::kTouch + 20}, {-110, 0});
    auto mark = kit::Badge(O(*open), "!");
    // Takes the badge's plate when the text has a parent and falls back to the text's own object,
    // so the field is set in both cases.
    select->claimableRewardsNotification = mark->Owner().Parent() ? mark->Owner().Parent() : O(*mark);
    select->claimableRewardsNotification->SetActive(false);
    auto preview = kit::Grid(mainView, "ClaimableRewards", {kit::Skin::kTouch, kit::Skin::kTouch},
                             {kit::Skin::kGap, kit::Skin::kGap});
    // The width is exactly three cells and the two gaps between them, and the height one cell, so
    // a fourth reward would not fit on the line.
    kit::Place(preview, {0.5f, 1}, {3 * kit::Skin::kTouch + 2 * kit::Skin::kGap, kit::Skin::kTouch}, {0, -350});
    select->claimableRewardsLayoutGroup = preview;
    BuildLevelRewardsView(root, select);
}

}  // namespace content
