/*
 * Builds the three views of an event under one parent: a landing page, a milestone list and a
 * token shop. Each view is a page with a card on it; the screen component sits on the page, and
 * the builder fills its fields with the widgets it will write to and binds the buttons to its
 * methods. Milestone rows and shop offers are handed over as templates with a parent to put them
 * under, so none are created here. BuildEventScreens runs the builders, leaves only the landing
 * page switched on inside the hidden parent, and gives the views to the UIManager if there is one
 * above.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaParts.h"
#include "content/meta/MetaScreens.h"
#include "meta/events/screens/EventLandingScreen.h"
#include "meta/events/screens/EventRewardGroup.h"
#include "meta/events/screens/EventsRewardsScreen.h"
#include "meta/events/screens/EventsShopItem.h"
#include "meta/events/screens/EventsShopScreen.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Template.h"
#include "shell/UIManager.h"

namespace content {

using namespace platform;
using namespace content::meta;
using game::EventLandingScreen;
using game::EventRewardGroup;
using game::EventsRewardsScreen;
using game::EventsShopItem;
using game::EventsShopScreen;

namespace {

constexpr float kTopBar = 170;  // room for the top bar, which stays over the event's views

// Makes an empty label for the screen's component to fill. Text too long for its box shrinks, down
// to kReadable, and the label takes no taps, so it can lie over a button without blocking it.
Ref<Text> Line(Ref<Object> parent, const std::string& name, kit::LabelStyle style) {
    auto label = kit::Label(parent, name, "", style);
    label->SetBestFit(true, kit::Skin::kReadable);
    label->raycastTarget = false;
    return label;
}

// A figure in ink beside its icon on a light card: no dark outline to blur it.
void InkFigure(Ref<Text> figure) {
    figure->SetAlignment(platform::TextAnchor::MiddleLeft);
    figure->SetColor(kit::Skin::kInk);
    figure->SetOutline(0, kit::Skin::kOutline);
}

// A card filling the screen above the bottom bar (or all of it).
Ref<Object> Page(Ref<Object> parent, const std::string& name, float bottom) {
    // Returns the card, not the page, since the widgets go on the card. Builders reach the page
    // with `card->Parent()`, add the screen component there and return it, so hiding the page
    // hides the component's object and the card together.
    auto page = kit::Node(parent, name);
    kit::Fill(page);
    auto card = kit::Panel(page, "Card", kit::PanelStyle::Card);
    kit::Fill(O(*card), {30, bottom, 30, kTopBar});
    return O(*card);
}

// One milestone: the waves needed in a badge, its caption over its reward icons, and on the right the claim button
// or the claimed mark.
void BuildMilestone(Object& root, kit::PanelStyle style) {
    root.Add<RectTransform>()->SetSize({860, kMilestoneHeight});
    auto self = Ref<Object>(&root);
    Height(self, kMilestoneHeight);
    // Added early because the claim button below binds its action to this very component, which
    // makes each row claim its own milestone.
    auto group = root.Add<EventRewardGroup>();
    auto card = kit::Panel(self, "Card", style);
    kit::Fill(O(*card));
    auto waves = kit::Node(self, "Waves");
    kit::Place(waves, {0, 0.5f}, {150, 150}, {30, 0});
    auto face = waves->Add<Image>();
    face->SetGradient(kit::Skin::kHeaderTop, kit::Skin::kHeaderBottom);
    // Half of the badge's 150, which rounds the square into a circle. Change the two together.
    face->radius = 75;
    face->raycastTarget = false;
    group->wavesAmountText = kit::Label(waves, "WavesAmount", "", kit::LabelStyle::Number);
    kit::Fill(O(*group->wavesAmountText), {10, 10, 10, 10});
    group->rewardText = MilestoneCaption(self, Term("META_WAVES_NEEDED"));
    group->layoutGroup = MilestoneRewards(self);
    auto claim =
        kit::PrimaryButton(self, "ClaimButton", Term("META_CLAIM"), {group, &EventRewardGroup::ClaimButtonPressed});
    // The claim button and the claimed mark have the same place and size, and both start hidden.
    // Whatever shows one must keep the other hidden, or they lie on top of each other.
    group->claimButton = Hidden(O(*claim));
    kit::Place(group->claimButton, {1, 0.5f}, {240, 112}, {-24, 0});
    group->claimedGroup = Hidden(kit::Node(self, "ClaimedMark"));
    kit::Place(group->claimedGroup, {1, 0.5f}, {240, 112}, {-24, 0});
    auto claimed = kit::Label(group->claimedGroup, "Claimed", Term("CLAIMED_BUTTON"), kit::LabelStyle::Heading);
    kit::Fill(O(*claimed));
    claimed->SetBestFit(true, kit::Skin::kReadable);
}

// MilestoneA and MilestoneB differ only in the style of their card. Each is a static made on first
// use, so the pointers stored in RewardGroupPrefabs stay valid until the program ends.
const Template& MilestoneA() {
    static const Template t{"EventMilestoneA", [](Object& root) { BuildMilestone(root, kit::PanelStyle::Inset); }};
    return t;
}
const Template& MilestoneB() {
    static const Template t{"EventMilestoneB", [](Object& root) { BuildMilestone(root, kit::PanelStyle::Card); }};
    return t;
}

// One shop offer: its reward icons over its price and buy button, "One Time" or the sold-out mark.
void BuildOffer(Object& root) {
    // The size must agree with the cell size given to the "Offers" list in BuildShop, as all the
    // insets below are worked out for 400 by 460.
    root.Add<RectTransform>()->SetSize({400, 460});
    auto self = Ref<Object>(&root);
    auto item = root.Add<EventsShopItem>();
    auto card = kit::Panel(self, "Card", kit::PanelStyle::Inset);
    kit::Fill(O(*card));
    item->itemParent = RewardStrip(self, "RewardIcons", 0.7f);
    // The icons get the band from 225 up to 460 - 65 = 395. The "One Time" line starts at 400,
    // just above it, and the price ends at 460 - 250 = 210, just below.
    kit::Fill(item->itemParent, {10, 225, 10, 65});
    item->extraInfoGroup = Hidden(kit::Node(self, "OneTime"));
    kit::Fill(item->extraInfoGroup, {10, 400, 10, 4});
    item->extraInfoText = Line(item->extraInfoGroup, "OneTimeText", kit::LabelStyle::Caption);
    kit::Fill(O(*item->extraInfoText));
    // The price in event tokens: the token, then the count.
    auto token = kit::Icon(self, "TokenCostIcon", "EventToken");
    kit::Place(O(*token), {0, 0}, {56, 56}, {112, 152});
    item->tokenCost = Line(self, "TokenCost", kit::LabelStyle::Number);
    kit::Fill(O(*item->tokenCost), {180, 150, 20, 250});
    InkFigure(item->tokenCost);
    item->buyButton = kit::PrimaryButton(self, "BuyButton", Term("META_BUY"), {item, &EventsShopItem::BoughtItem});
    // The pivot set next puts the button's lower edge at 20, so it ends at 140, 10 under the price
    // line that starts at 150.
    kit::Place(O(*item->buyButton), {0.5f, 0}, {320, 120}, {0, 20});
    kit::RectOf(O(*item->buyButton)).SetPivot({0.5f, 0});
    // Made after the icons, the price and the button, so it is drawn over them, and before the
    // sold-out mark, which therefore stays bright. It does not catch taps itself, so dimming an
    // offer does not disable its button.
    auto grey = kit::Panel(self, "GreyBlock", kit::PanelStyle::Shade);
    grey->radius = card->radius;  // dims the card to its rounded corners
    grey->raycastTarget = false;
    kit::Fill(O(*grey));
    item->cashOutGreyBlock = Hidden(O(*grey));
    // The sold-out mark takes the buy button's place, clear of the reward icons and the price.
    item->boughtOutGroup = Hidden(kit::Node(self, "SoldOut"));
    kit::Place(item->boughtOutGroup, {0.5f, 0}, {360, 120}, {0, 20});
    kit::RectOf(item->boughtOutGroup).SetPivot({0.5f, 0});
    auto sold = kit::Label(item->boughtOutGroup, "SoldOutText", Term("META_SOLD_OUT"), kit::LabelStyle::Heading);
    kit::Fill(O(*sold));
    sold->SetOutline(4, kit::Skin::kOutline);
    sold->SetColor(kit::Skin::kLight);
}

const Template& OfferTemplate() {
    static const Template t{"EventOffer", [](Object& root) { BuildOffer(root); }};
    return t;
}

// Builds the page shown first. The bottom inset of 240 keeps the card clear of the menu's bottom
// bar; the other two views pass 40 and take that space.
Ref<Object> BuildLanding(Ref<Object> parent) {
    auto card = Page(parent, "EventsLandingScreen", 240);
    auto screen = card->Parent()->Add<EventLandingScreen>();
    // The banner: a dusky band, a glow behind the event's flame, and a crown over the title.
    auto banner = kit::Node(card, "Banner");
    kit::Place(banner, {0.5f, 1}, {900, 300}, {0, -180});
    screen->bannerBackGroundImage = banner->Add<Image>();
    screen->bannerBackGroundImage->SetGradient(kit::Skin::kHeaderTop, kit::Skin::kHeaderBottom);
    screen->bannerBackGroundImage->radius = kit::Skin::kRadiusSmall;
    screen->bannerBackGroundImage->raycastTarget = false;
    // The glow is made before the flame, so the flame is drawn in front of it. Its radius of 140
    // is half its size, which makes it a disc.
    auto glow = kit::Node(banner, "BannerGlow");
    kit::Place(glow, {0.5f, 0.5f}, {280, 280}, {0, 0});
    screen->bannerBackGroundImage2 = glow->Add<Image>();
    screen->bannerBackGroundImage2->SetGradient(kit::Skin::kProgressTop, kit::Skin::kProgressBottom);
    screen->bannerBackGroundImage2->radius = 140;
    screen->bannerBackGroundImage2->raycastTarget = false;
    screen->bannerForeGroundImage = kit::Icon(banner, "BannerFlame", "Fire");
    kit::Place(O(*screen->bannerForeGroundImage), {0.5f, 0.5f}, {220, 220}, {0, 0});
    screen->topAboveTitleImage = kit::Icon(card, "TitleCrown", "Crown");
    kit::Place(O(*screen->topAboveTitleImage), {0.5f, 1}, {70, 70}, {0, -375});
    screen->eventTitle = Line(card, "EventTitle", kit::LabelStyle::Title);
    kit::Place(O(*screen->eventTitle), {0.5f, 1}, {900, 110}, {0, -490});
    screen->eventType = Line(card, "EventType", kit::LabelStyle::Heading);
    kit::Place(O(*screen->eventType), {0.5f, 1}, {900, 80}, {0, -595});
    screen->eventDescription = Line(card, "EventDescription", kit::LabelStyle::Body);
    kit::Place(O(*screen->eventDescription), {0.5f, 1}, {860, 300}, {0, -685});
    // Best fit is already on from Line; wrapping lets the description use the full height of its
    // box over several lines before it has to shrink.
    screen->eventDescription->SetWrap(true);
    // What the event pays: tokens, coins and gems.
    screen->lootItemParent = kit::Row(card, "EventLoot", kit::Skin::kGap);
    kit::Place(screen->lootItemParent, {0.5f, 1}, {360, 100}, {0, -1000});
    // Each string serves as both the object's name and the icon's name. Three icons of 100 in a
    // row 360 wide leave 60 for the two gaps, so a gap above 30 would no longer fit.
    for (const char* loot : {"EventToken", "Coin", "Gem"}) {
        kit::Size(O(*kit::Icon(screen->lootItemParent, loot, loot)), 100, 100);
    }
    // No time line: the screen only ever writes a fixed one, and a page that read "Ends in: 0d 00h" would say the
    // event is over.
    auto enter = kit::PrimaryButton(card, "EnterRewards", Term("META_PLAY_EVENT"),
                                    {screen, &EventLandingScreen::EnterRewardScreen});
    kit::Place(O(*enter), {0.5f, 0}, {520, kit::Skin::kButtonHeight}, {0, 80});
    return card->Parent();
}

// Builds the milestone view. Title, waves line and best-run bar take the top 320 of the card, the
// shop and battle buttons the bottom 200, and the scrolling list whatever lies between.
Ref<Object> BuildRewards(Ref<Object> parent) {
    auto card = Page(parent, "EventsRewardScreen", 40);
    auto screen = card->Parent()->Add<EventsRewardsScreen>();
    screen->eventTitle = Line(card, "EventTitle", kit::LabelStyle::Title);
    kit::Place(O(*screen->eventTitle), {0.5f, 1}, {500, 110}, {0, -80});
    screen->sideImage = kit::Icon(card, "EventPicture", "Fire");
    kit::Place(O(*screen->sideImage), {0, 1}, {80, 80}, {200, -80});
    auto back = kit::IconButton(card, "BackToLanding", "Home", {screen, &EventsRewardsScreen::ReturnToLandingScreen});
    kit::Place(O(*back), {0, 1}, {kit::Skin::kIconButton, kit::Skin::kIconButton}, {80, -80});
    auto tokens = kit::CurrencyChip(card, "EventTokens", "EventToken", "0");
    // CurrencyChip returns the text with the count, which is what the screen updates; the chip
    // with its icon is that text's parent, and that is what gets placed.
    screen->eventTokensAmount = tokens;
    kit::Place(tokens->Owner().Parent(), {1, 1}, {220, 90}, {-30, -90});
    screen->wavesCompleted = Line(card, "WavesCompleted", kit::LabelStyle::Heading);
    kit::Place(O(*screen->wavesCompleted), {0.5f, 1}, {900, 80}, {0, -200});
    screen->sliderPreviousRun = kit::ProgressBar(card, "BestRun", 0);
    // The field holds the fill so that the screen can move it, while the placing is done on the
    // bar around it.
    kit::Place(screen->sliderPreviousRun->Owner().Parent(), {0.5f, 1}, {860, 56}, {0, -270});
    auto list = kit::ScrollList(card, "Milestones");
    kit::Fill(list.root, {20, 200, 20, 320});
    screen->RewardGroupParent = list.content;
    screen->ScrollRect = list.scroll;
    // The two slots hold pointers, not copies. Slot 0 is the inset card and slot 1 the raised one.
    screen->RewardGroupPrefabs[0] = &MilestoneA();
    screen->RewardGroupPrefabs[1] = &MilestoneB();
    auto shop = kit::SecondaryButton(card, "EnterShop", Term("META_EVENT_SHOP"),
                                     {screen, &EventsRewardsScreen::EnterShopScreen});
    kit::Place(O(*shop), {0, 0}, {440, kit::Skin::kButtonHeight}, {40, 40});
    // The two buttons are pinned to opposite lower corners. With 440 each and margins of 40 they
    // need a card at least 960 wide before they stop touching.
    kit::RectOf(O(*shop)).SetPivot({0, 0});
    auto battle =
        kit::PrimaryButton(card, "Battle", Term("META_BATTLE"), {screen, &EventsRewardsScreen::BattleButtonPressed});
    kit::Place(O(*battle), {1, 0}, {440, kit::Skin::kButtonHeight}, {-40, 40});
    kit::RectOf(O(*battle)).SetPivot({1, 0});
    return card->Parent();
}

// Builds the shop view: offers in a scrolling grid, and under it a panel for turning leftover
// tokens into gold.
Ref<Object> BuildShop(Ref<Object> parent) {
    auto card = Page(parent, "EventsShopScreen", 40);
    auto screen = card->Parent()->Add<EventsShopScreen>();
    screen->eventTitle = Line(card, "EventTitle", kit::LabelStyle::Title);
    kit::Place(O(*screen->eventTitle), {0.5f, 1}, {760, 110}, {0, -80});
    auto back = kit::IconButton(card, "ExitShop", "Close", {screen, &EventsShopScreen::ExitShop});
    kit::Place(O(*back), {1, 1}, {kit::Skin::kIconButton, kit::Skin::kIconButton}, {-80, -80});
    screen->eventTokensAmount = Line(card, "TokensLine", kit::LabelStyle::Heading);
    kit::Place(O(*screen->eventTokensAmount), {0.5f, 1}, {800, 80}, {0, -190});
    auto grid = kit::ScrollList(card, "Offers", {400, 460});
    // The cash-out panel reaches from 40 to 40 + 340 = 380 above the card's bottom, so an inset of
    // 420 keeps the grid 40 clear of it. Raise this when the panel grows.
    kit::Fill(grid.root, {20, 420, 20, 250});
    screen->gridLayout = grid.content;
    screen->shopButtonPrefab = &OfferTemplate();

    auto cash = kit::Panel(card, "CashOut", kit::PanelStyle::Inset);
    kit::Fill(O(*cash), {40, 40, 40, 0});
    // These four calls replace the stretch that Fill set. Anchored along the bottom edge, the
    // panel takes the card's width less 80, which is 40 at each side, and a fixed height of 340.
    // With the pivot on its lower edge, the position of 40 is the gap below it.
    kit::RectOf(O(*cash)).SetAnchors({0, 0}, {1, 0});
    kit::RectOf(O(*cash)).SetPivot({0.5f, 0});
    kit::RectOf(O(*cash)).SetSizeDelta({-80, 340});
    kit::RectOf(O(*cash)).SetAnchoredPosition({0, 40});
    auto caption = Line(O(*cash), "CashOutCaption", kit::LabelStyle::Caption);
    // The caption is the one text on this panel set here for good; no field of the screen refers
    // to it.
    caption->SetValue(Term("META_CASH_OUT_CAPTION"));
    kit::Place(O(*caption), {0.5f, 1}, {800, 56}, {0, -34});
    // The amounts stand in a row of their own, clear of the button under them.
    auto tokenIcon = kit::Icon(O(*cash), "TokenIcon", "EventToken");
    kit::Place(O(*tokenIcon), {0, 1}, {80, 80}, {110, -104});
    screen->cashOutTokens = Line(O(*cash), "CashOutTokens", kit::LabelStyle::Number);
    kit::Place(O(*screen->cashOutTokens), {0, 1}, {200, 80}, {210, -104});
    InkFigure(screen->cashOutTokens);
    auto goldIcon = kit::Icon(O(*cash), "GoldIcon", "Coin");
    kit::Place(O(*goldIcon), {0.5f, 1}, {80, 80}, {60, -104});
    screen->cashOutGold = Line(O(*cash), "CashOutGold", kit::LabelStyle::Number);
    kit::Place(O(*screen->cashOutGold), {0.5f, 1}, {260, 80}, {250, -104});
    InkFigure(screen->cashOutGold);
    screen->cashOutButton = kit::PrimaryButton(O(*cash), "CashOutButton", Term("META_CASH_OUT"),
                                               {screen, &EventsShopScreen::CashOutButtonPressed});
    kit::Place(O(*screen->cashOutButton), {0.5f, 0}, {440, 120}, {0, 24});
    kit::RectOf(O(*screen->cashOutButton)).SetPivot({0.5f, 0});
    // Made last, so it dims the caption, the amounts and the button alike. As it takes no taps,
    // showing it does not stop the button: that has to be done through cashOutButton.
    auto grey = kit::Panel(O(*cash), "CashOutGreyBlock", kit::PanelStyle::Shade);
    grey->radius = cash->radius;
    grey->raycastTarget = false;
    kit::Fill(O(*grey));
    screen->cashOutGreyBlock = Hidden(O(*grey));
    return card->Parent();
}

}  // namespace

// Registers the assets before any view asks for an icon, then builds the views as siblings under
// one parent that fills the space given.
EventScreens BuildEventScreens(Ref<Object> parent) {
    RegisterMetaAssets();
    EventScreens s;
    s.parent = kit::Node(parent, "EventsScreensParent");
    kit::Fill(s.parent);
    s.landing = BuildLanding(s.parent);
    // Only the landing page stays active in itself, so switching the parent on brings up that page
    // and not three views at once.
    s.rewards = Hidden(BuildRewards(s.parent));
    s.shop = Hidden(BuildShop(s.parent));
    s.parent->SetActive(false);
    // The screen manager switches between the three views.
    if (auto ui = parent->GetInParent<game::UIManager>()) {
        ui->EventsLandingScreen = s.landing;
        ui->EventsRewardScreen = s.rewards;
        ui->EventsShopScreen = s.shop;
    }
    return s;
}

}  // namespace content
