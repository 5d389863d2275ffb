/*
 * Builds the mailbox and its reading page and hands their parts to LiveOpsScreen through its
 * fields. That component sits on the host, which stays active while both dialogs start hidden.
 * Message rows are not made with the screen: it gets a template whose callback, BuildSlot, turns
 * an empty root into one row driven by a LiveOpsMessageUI. Texts that depend on a message are
 * created empty.
 */
#include "meta/liveops/screens/LiveOpsScreen.h"

#include "content/kit/Kit.h"
#include "content/meta/MetaParts.h"
#include "content/meta/MetaScreens.h"
#include "meta/liveops/screens/LiveOpsMessageUI.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Template.h"

namespace content {

using namespace platform;
using namespace content::meta;
using game::LiveOpsMessageUI;
using game::LiveOpsScreen;

namespace {

// One message: a card that opens it, its title and age over the first lines of its body, an unread mark, and a
// grey cover once it is done.
void BuildSlot(Object& root) {
    root.Add<RectTransform>()->SetSize({900, 280});
    auto self = Ref<Object>(&root);
    // The height is given twice, as the rectangle's size and as the minimum and preferred height
    // that a column layout reads, so the two numbers must change together.
    Height(self, 280);
    auto slot = root.Add<LiveOpsMessageUI>();
    auto card = kit::Panel(self, "Card", kit::PanelStyle::Inset);
    kit::Fill(O(*card));
    auto open = root.Add<Button>();
    open->onClick.Add([] { kit::PlayClick(); });
    open->onClick.Add(slot.Get(), &LiveOpsMessageUI::OpenDetails);
    auto letter = kit::Icon(self, "Letter", "Scroll");
    kit::Place(O(*letter), {0, 0.5f}, {110, 110}, {30, 0});
    // Every title in the list at one size, on a line of its own over the first lines of the body and its age.
    slot->titleText = kit::Label(self, "MessageTitle", "", kit::LabelStyle::Heading);
    // Insets run left, bottom, right, top. Within the row's 280 the title takes 200 to 264, the
    // body 58 to 196 and the age 12 to 54, so the three bands do not overlap; a change to one
    // inset has to keep it that way.
    kit::Fill(O(*slot->titleText), {160, 200, 30, 16});
    slot->titleText->SetFontSize(kit::Skin::kBody);
    slot->titleText->SetAlignment(TextAnchor::MiddleLeft);
    slot->titleText->raycastTarget = false;
    slot->ageText = kit::Label(self, "Age", "", kit::LabelStyle::Caption);
    kit::Fill(O(*slot->ageText), {160, 12, 30, 226});
    slot->ageText->SetAlignment(TextAnchor::MiddleRight);
    slot->ageText->SetFontSize(kit::Skin::kSmall);
    slot->ageText->raycastTarget = false;
    slot->descriptionText = kit::Label(self, "Description", "", kit::LabelStyle::Caption);
    kit::Fill(O(*slot->descriptionText), {160, 58, 30, 84});
    slot->descriptionText->SetAlignment(TextAnchor::UpperLeft);
    slot->descriptionText->SetWrap(true);
    slot->descriptionText->SetBestFit(true, kit::Skin::kReadable);
    slot->descriptionText->raycastTarget = false;
    auto mark = kit::Badge(self, "!");
    // Badge returns its text, so the parent is taken in order to show or hide the whole mark and
    // not just the sign inside it.
    slot->notification = mark->Owner().Parent();
    kit::Place(slot->notification, {0, 1}, {56, 56}, {30, -20});
    auto grey = kit::Panel(self, "GreyPlate", kit::PanelStyle::Shade);
    // The cover is added last and spans the whole row, so it must let taps through or it would
    // block the card beneath it.
    grey->raycastTarget = false;
    kit::Fill(O(*grey));
    slot->greyPlate = Hidden(O(*grey));
}

const Template& SlotTemplate() {
    // The static is made on the first call and keeps one address until the program ends, which
    // lets the screen hold a bare pointer to it.
    static const Template t{"MessageSlot", [](Object& root) { BuildSlot(root); }};
    return t;
}

}  // namespace

Ref<Object> BuildLiveOpsScreen(Ref<Object> parent) {
    auto host = kit::Node(parent, "LiveOpsScreen");
    kit::Fill(host);
    auto mailbox = kit::Dialog(host, "Mailbox", Term("META_MAILBOX"), {980, 1560});
    auto screen = host->Add<LiveOpsScreen>();
    screen->uiScreen = mailbox.root;
    screen->exitButton = mailbox.close;
    kit::WithoutFooter(mailbox);
    auto list = kit::ScrollList(mailbox.body, "Messages");
    Height(list.root, 1000, 1);
    screen->uiScrollRect = list.scroll;
    screen->messageContentTransfrom = list.content;
    screen->messageSlotPrefab = &SlotTemplate();

    // The reading page, over the list.
    auto page = kit::Dialog(host, "ReadingPage", "", {980, 1560});
    screen->readingPage = page.root;
    screen->exitDetailsButton = page.close;
    screen->titleText = page.title;
    screen->titleGroup = page.title->Owner().Parent();
    screen->raisedTitleGroup = Hidden(kit::Node(page.window, "RaisedTitle"));
    kit::Place(screen->raisedTitleGroup, {0.5f, 1}, {820, 110}, {0, -190});
    screen->raisedTitleText = kit::Label(screen->raisedTitleGroup, "RaisedTitleText", "", kit::LabelStyle::Heading);
    kit::Fill(O(*screen->raisedTitleText));
    screen->raisedTitleText->SetBestFit(true, kit::Skin::kReadable);
    auto picture = kit::Node(page.body, "Picture");
    Height(picture, 360);
    screen->urlImage = picture->Add<Image>();
    screen->urlImage->preserveAspect = true;
    screen->urlImage->raycastTarget = false;
    screen->subTitleText = kit::Label(page.body, "SubTitle", "", kit::LabelStyle::Heading);
    Height(O(*screen->subTitleText), 80);
    screen->subTitleText->SetBestFit(true, kit::Skin::kReadable);
    screen->ageText = kit::Label(page.body, "Age", "", kit::LabelStyle::Caption);
    Height(O(*screen->ageText), 50);
    screen->mainText = kit::Label(page.body, "MainText", "", kit::LabelStyle::Body);
    // Picture, subtitle, age and rewards ask for 360 + 80 + 50 + 330 = 820. The text asks for at
    // least 300 and alone has a flexible share, so the spare height of the page goes to it.
    Height(O(*screen->mainText), 300, 1);
    screen->mainText->SetWrap(true);
    screen->mainText->SetBestFit(true, kit::Skin::kReadable);
    screen->mainText->SetAlignment(TextAnchor::UpperLeft);
    screen->rewardsParent = kit::Node(page.body, "Rewards");
    Height(screen->rewardsParent, 330);
    // The rewards stand clear over CLAIM.
    screen->itemLayoutGroup = RewardStrip(screen->rewardsParent, "RewardIcons", 0.7f);
    kit::Fill(screen->itemLayoutGroup, {0, kit::Skin::kButtonHeight + 2 * kit::Skin::kGap, 0, 0});
    screen->claimButton = kit::PrimaryButton(screen->rewardsParent, "ClaimButton", Term("META_CLAIM"));
    kit::Place(O(*screen->claimButton), {0.5f, 0}, {360, kit::Skin::kButtonHeight}, {0, 0});
    kit::RectOf(O(*screen->claimButton)).SetPivot({0.5f, 0});
    // The claimed mark has the same anchor, pivot, size and offset as the claim button, so one can
    // replace the other without anything else moving.
    screen->claimedButton = Hidden(kit::Node(screen->rewardsParent, "ClaimedMark"));
    kit::Place(screen->claimedButton, {0.5f, 0}, {360, kit::Skin::kButtonHeight}, {0, 0});
    kit::RectOf(screen->claimedButton).SetPivot({0.5f, 0});
    auto claimed = kit::Label(screen->claimedButton, "Claimed", Term("CLAIMED_BUTTON"), kit::LabelStyle::Heading);
    kit::Fill(O(*claimed));
    page.root->SetActive(false);
    mailbox.root->SetActive(false);
    return host;
}

}  // namespace content
