/*
 * Builds the mission list, its expandable slots and the hero chooser. BuildMissionScreen puts
 * MissionUI and SelectHeroUI on a host that stays active, gives each a hidden dialog and a row
 * template, and links the two through heroSelectionPopUp. A slot is a MissionDetailsUI with a
 * header that is always in view and an open part holding two full-size pages, one for information
 * and one for claiming. BuildHeroChoice is shared: it fills both the hero button inside a slot and
 * the entries of the chooser.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaParts.h"
#include "content/meta/MetaScreens.h"
#include "meta/missions/screens/MissionDetailsUI.h"
#include "meta/missions/screens/MissionHeroUI.h"
#include "meta/missions/screens/MissionRewardsUI.h"
#include "meta/missions/screens/MissionUI.h"
#include "meta/missions/screens/SelectHeroUI.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectMask.h"

namespace content {

using namespace platform;
using namespace content::meta;
using game::MissionDetailsUI;
using game::MissionHeroUI;
using game::MissionRewardsUI;
using game::MissionUI;
using game::SelectHeroUI;

namespace {

// Slot heights, closed and open. The header's height, the open part's size and the list's element
// offset are all worked out from these two, while the insets inside the open part are plain
// numbers measured against 730 (900 - 150 - 20) and need redoing by hand if either changes.
constexpr float kClosed = 150;
constexpr float kOpen = 900;

// Makes an empty text that fills its parent less the insets, given as left, bottom, right, top. It
// ignores taps because such lines lie over the header's toggle and the hero button, which would
// otherwise lose taps on their wording.
Ref<Text> Line(Ref<Object> parent, const std::string& name, kit::LabelStyle style, glm::vec4 insets) {
    auto label = kit::Label(parent, name, "", style);
    kit::Fill(O(*label), insets);
    label->SetBestFit(true, kit::Skin::kReadable);
    label->raycastTarget = false;
    return label;
}

// A hero choice: picture, name and bonus (or price), with the mark of why it cannot go.
void BuildHeroChoice(Ref<Object> holder, MissionHeroUI& hero) {
    // The button goes on the holder itself, so the whole area can be tapped. The holder is 128
    // high in a slot and 150 in the chooser, and the picture of 110 fits both.
    auto button = holder->Add<Button>();
    auto face = holder->Add<Image>();
    face->SetGradient(kit::Skin::kHeaderTop, kit::Skin::kHeaderBottom);
    face->radius = kit::Skin::kRadiusSmall;
    hero.heroButton = button;
    button->onClick.Add([] { kit::PlayClick(); });
    hero.heroSprite = kit::Icon(holder, "HeroPicture", "Hero");
    kit::Place(O(*hero.heroSprite), {0, 0.5f}, {110, 110}, {16, 0});
    hero.heroNameText = Line(holder, "HeroName", kit::LabelStyle::OnDark, {140, 60, 20, 10});
    hero.heroNameText->SetAlignment(TextAnchor::MiddleLeft);
    hero.detailsText = Line(holder, "HeroDetails", kit::LabelStyle::OnDark, {140, 10, 20, 70});
    hero.detailsText->SetAlignment(TextAnchor::MiddleLeft);
    hero.heroUsageImageHolder = Hidden(kit::Node(holder, "UsageMark"));
    kit::Place(hero.heroUsageImageHolder, {1, 0.5f}, {80, 80}, {-60, 0});
    hero.heroUsageImage = kit::Icon(hero.heroUsageImageHolder, "Mark", "Lock");
    kit::Fill(O(*hero.heroUsageImage));
}

void BuildSlot(Object& root) {
    auto rect = root.Add<RectTransform>();
    rect->SetSize({900, kClosed});
    auto self = Ref<Object>(&root);
    // The list's layout reads this element height, not just the rectangle, so a slot takes the
    // closed height until the layout element is changed as well.
    Height(self, kClosed);
    auto slot = root.Add<MissionDetailsUI>();
    slot->missionSlotRectTransfrom = rect;
    slot->minimizedSize = kClosed;
    slot->expandedSize = kOpen;
    slot->animationDuration = 0.5f;
    auto card = kit::Panel(self, "Card", kit::PanelStyle::Inset);
    kit::Fill(O(*card));

    // The header opens and closes the slot.
    auto header = kit::Node(self, "MissionHeader");
    kit::RectOf(header).SetAnchors({0, 1}, {1, 1});
    kit::RectOf(header).SetPivot({0.5f, 1});
    kit::RectOf(header).SetSizeDelta({0, kClosed});
    auto catcher = header->Add<Image>();
    // The header node draws nothing itself, so a transparent image gives the toggle a surface that
    // can be tapped.
    catcher->SetColor(Hex(0, 0));
    slot->missionSlotToggle = header->Add<Toggle>();
    slot->missionSlotToggle->onValueChanged.Add([](bool) { kit::PlayClick(); });
    // The title keeps clear of the running mark and the open sign at its right.
    slot->missionTitleText = Line(header, "MissionTitle", kit::LabelStyle::Heading, {30, 20, 240, 20});
    slot->missionTitleText->SetAlignment(TextAnchor::MiddleLeft);
    slot->runningMark = Hidden(kit::Node(header, "RunningMark"));
    kit::Place(slot->runningMark, {1, 0.5f}, {64, 64}, {-160, 0});
    kit::Fill(O(*kit::Icon(slot->runningMark, "Icon", "Clock")));
    // The arrow points down while the slot is closed and turns over to point up while it is open.
    slot->arrowIconParent = kit::Node(header, "Arrow");
    // Centred 105 from the right edge and 70 wide, the arrow covers 70 to 140 from that edge, well
    // inside the 240 the title leaves free.
    kit::Place(slot->arrowIconParent, {1, 0.5f}, {70, 70}, {-105, 0});
    kit::RectOf(slot->arrowIconParent).SetPivot({0.5f, 0.5f});  // it turns about its centre
    kit::Fill(O(*kit::Icon(slot->arrowIconParent, "Icon", "Chevron")));

    // The open part keeps its full size under the header, and the slot shows as much of it as its height allows
    // while it opens and closes.
    root.Add<RectMask>();
    slot->openPart = Hidden(kit::Node(self, "OpenPart"));
    auto& openRect = kit::RectOf(slot->openPart);
    openRect.SetAnchors({0, 1}, {1, 1});
    openRect.SetPivot({0.5f, 1});
    // The open part is 900 - 150 - 20 = 730 high and hangs directly below the header, leaving 20
    // free at the bottom of an open slot. Its height does not follow the slot's, so its contents
    // are uncovered and not squeezed while the slot grows.
    openRect.SetSizeDelta({-48, kOpen - kClosed - 20});
    openRect.SetAnchoredPosition({0, -kClosed});
    auto open = slot->openPart;

    slot->missionInformationMenu = kit::Node(open, "Information");
    kit::Fill(slot->missionInformationMenu);
    auto info = slot->missionInformationMenu;
    slot->missionChanceText = Line(info, "Chance", kit::LabelStyle::Body, {10, 650, 10, 10});
    slot->missionDurationText = Line(info, "Duration", kit::LabelStyle::Caption, {10, 600, 10, 70});
    slot->detailsText = Line(info, "Details", kit::LabelStyle::Caption, {10, 550, 10, 120});
    // What the mission can bring stays in sight while it runs; the slot has no optional text to put away. Success
    // and failure side by side, each with its caption, so the amounts read at full size.
    auto previews = kit::Node(info, "RewardsCaption");
    kit::Fill(previews, {10, 300, 10, 170});
    auto rewards = previews->Add<MissionRewardsUI>();
    slot->missionRewardsUI = rewards;
    // Builds one half of the preview and returns its icon strip, not the half itself. `from` is
    // the left edge as a share of the width: 0 gives 0 to 0.5, and 0.5 gives 0.5 to 1. The strip
    // starts 56 down, under the 50 of the caption.
    auto half = [&previews](const std::string& name, float from, const std::string& caption) {
        auto side = kit::Fill(kit::Node(previews, name));
        kit::RectOf(side).SetAnchors({from, 0}, {from + 0.5f, 1});
        auto label = Line(side, name + "Label", kit::LabelStyle::Caption, {0, 0, 0, 0});
        kit::Place(O(*label), {0.5f, 1}, {400, 50});
        label->SetValue(caption);
        auto strip = RewardStrip(side, name + "Rewards", 0.75f);
        kit::Fill(strip, {0, 0, 0, 56});
        return strip;
    };
    rewards->successRewardSpawnLocation = half("Success", 0, Term("META_ON_SUCCESS"));
    rewards->failRewardSpawnLocation = half("Fail", 0.5f, Term("META_ON_FAILURE"));

    auto heroHolder = kit::Node(info, "HeroButton");
    kit::Fill(heroHolder, {10, 146, 10, 456});
    slot->missionHeroUI = heroHolder->Add<MissionHeroUI>();
    BuildHeroChoice(heroHolder, *slot->missionHeroUI);
    // BuildHeroChoice is what sets heroButton, so this copy has to come after that call or it
    // would be empty.
    slot->heroButton = slot->missionHeroUI->heroButton;
    // The mercenary price and the skip part below share the lower right corner, and both start
    // hidden, so only one may be shown at a time. In a slot 900 wide the open part is 852: the
    // start button covers 10 to 410 and this corner 442 to 842.
    slot->mercenaryLabel = Hidden(kit::Node(info, "MercenaryPrice"));
    kit::Place(slot->mercenaryLabel, {1, 0}, {400, kit::Skin::kButtonHeight}, {-10, 0});
    kit::RectOf(slot->mercenaryLabel).SetPivot({1, 0});
    auto priceCaption = Line(slot->mercenaryLabel, "PriceCaption", kit::LabelStyle::Caption, {0, 70, 0, 0});
    priceCaption->SetValue(Term("META_MERCENARY_PRICE"));
    slot->missionPriceText = Line(slot->mercenaryLabel, "Price", kit::LabelStyle::Number, {0, 0, 0, 66});
    slot->missionPriceText->SetColor(kit::Skin::kInk);

    slot->startMissionButton = kit::PrimaryButton(info, "StartButton", Term("META_START"));
    kit::Place(O(*slot->startMissionButton), {0, 0}, {400, kit::Skin::kButtonHeight}, {10, 0});
    kit::RectOf(O(*slot->startMissionButton)).SetPivot({0, 0});
    slot->startButtonText = ButtonText(slot->startMissionButton);
    slot->skipPart = Hidden(kit::Node(info, "SkipPart"));
    kit::Place(slot->skipPart, {1, 0}, {400, kit::Skin::kButtonHeight}, {-10, 0});
    kit::RectOf(slot->skipPart).SetPivot({1, 0});
    slot->skipMissionGemsButton = kit::SecondaryButton(slot->skipPart, "SkipButton", "");
    kit::Fill(O(*slot->skipMissionGemsButton));
    slot->missionGemsText = ButtonText(slot->skipMissionGemsButton);

    // This page and the information page each fill the open part, so they replace one another and
    // are not meant to show together; a new slot starts on information.
    slot->claimRewardMenu = Hidden(kit::Node(open, "ClaimRewards"));
    kit::Fill(slot->claimRewardMenu);
    slot->missionResult = Line(slot->claimRewardMenu, "Result", kit::LabelStyle::Heading, {10, 600, 10, 40});
    slot->misionRewardsGainedItemHolder = RewardStrip(slot->claimRewardMenu, "RewardsWon", 0.8f);
    kit::Fill(slot->misionRewardsGainedItemHolder, {10, 300, 10, 200});
    slot->claimRewardbutton = kit::PrimaryButton(slot->claimRewardMenu, "ClaimButton", Term("META_CLAIM"));
    kit::Place(O(*slot->claimRewardbutton), {0.5f, 0}, {400, kit::Skin::kButtonHeight}, {0, 0});
    kit::RectOf(O(*slot->claimRewardbutton)).SetPivot({0.5f, 0});
}

const Template& SlotTemplate() {
    static const Template t{"MissionSlot", [](Object& root) { BuildSlot(root); }};
    return t;
}

void BuildHeroEntry(Object& root) {
    root.Add<RectTransform>()->SetSize({760, 150});
    auto self = Ref<Object>(&root);
    Height(self, 150);
    auto hero = root.Add<MissionHeroUI>();
    BuildHeroChoice(self, *hero);
}

const Template& HeroEntryTemplate() {
    static const Template t{"HeroEntry", [](Object& root) { BuildHeroEntry(root); }};
    return t;
}

}  // namespace

Ref<Object> BuildMissionScreen(Ref<Object> parent) {
    // The sprite lookups below need these pictures to be registered first. The call stays here so
    // that the screen does not depend on its caller having made it.
    RegisterMetaAssets();
    auto host = kit::Node(parent, "MissionUI");
    kit::Fill(host);
    auto screen = kit::Dialog(host, "MissionScreen", Term("META_MISSIONS"), {1000, 1620});
    auto ui = host->Add<MissionUI>();
    ui->uiScreen = screen.root;
    ui->exitButton = screen.close;
    ui->missionGroup = screen.root->Add<ToggleGroup>();
    // Lets the open slot be closed by its own header, leaving none open. Without it the group
    // would hold on to the last toggle switched on.
    ui->missionGroup->allowSwitchOff = true;
    kit::WithoutFooter(screen);
    auto list = kit::ScrollList(screen.body, "Missions");
    Height(list.root, 1000, 1);
    ui->uiScrollRect.UIScrollRectObject = list.scroll;
    ui->uiScrollRect.elementOffset = kClosed + kit::Skin::kGap;  // a closed slot and the gap under it
    ui->recenterSpeed = 0.5f;
    ui->missionContentTransfrom = list.content;
    ui->LockIcon = Sprites::Find("LockIcon");
    ui->OnMissionIcon = Sprites::Find("OnMissionIcon");
    ui->EquippedIcon = Sprites::Find("EquippedIcon");
    ui->NotEnoughGoldIcon = Sprites::Find("NotEnoughGoldIcon");
    ui->slotTemplate = &SlotTemplate();

    // The chooser is added to the host after the mission dialog, so it lies over the list. Its
    // component goes on the host, not on the popup, and so stays active while the popup is hidden.
    auto popup = kit::Dialog(host, "SelectHero", Term("META_CHOOSE_HERO"), {900, 1300});
    auto select = host->Add<SelectHeroUI>();
    select->heroSelectPopupUI = popup.root;
    select->closeButton = popup.close;
    select->entryTemplate = &HeroEntryTemplate();
    kit::WithoutFooter(popup);
    auto heroes = kit::ScrollList(popup.body, "Heroes");
    Height(heroes.root, 900, 1);
    select->scrollRectContentTransfrom = heroes.content;
    ui->heroSelectionPopUp = select;
    popup.root->SetActive(false);
    screen.root->SetActive(false);
    return host;
}

}  // namespace content
