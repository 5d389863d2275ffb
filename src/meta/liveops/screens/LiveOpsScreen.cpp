/*
 * Builds the mailbox slots from a list of messages, runs the reading page and pays a message's
 * reward once. A slot's tap reaches OpenDetails, which remembers the message and its slot;
 * ClaimRewards and CloseDetails then work on that remembered pair. The unread count is rebuilt by
 * GenerateMail, lowered by a first reading or a claim, and sent to the main menu when the mail is
 * generated or a page closes. Seen and claimed states live in the stored player data, not here.
 */
#include "meta/liveops/screens/LiveOpsScreen.h"

#include "meta/MetaRewards.h"
#include "meta/PictureDownload.h"
#include "meta/liveops/LiveOpsConfig.h"
#include "meta/liveops/screens/LiveOpsMessageUI.h"
#include "platform/core/DateTime.h"
#include "platform/core/Localisation.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {
void Show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(const platform::Ref<platform::Text>& t, const std::string& value) {
    if (t) t->SetValue(value);
}
}  // namespace

void LiveOpsScreen::OnCreate() {
    Singleton::DoNotDestroy<LiveOpsScreen>::OnCreate();
    Show(uiScreen, false);
    Show(readingPage, false);
    if (exitButton) exitButton->onClick.Add(this, &LiveOpsScreen::HideMissionScreen);
    if (exitDetailsButton) exitDetailsButton->onClick.Add(this, &LiveOpsScreen::CloseDetails);
    if (claimButton) claimButton->onClick.Add(this, &LiveOpsScreen::ClaimRewards);
}

// Takes off the same three handlers that OnCreate added, before the base teardown, so that no
// button can call into a destroyed screen. A handler added there needs its removal here.
void LiveOpsScreen::OnDestroy() {
    if (exitButton) exitButton->onClick.Remove(this, &LiveOpsScreen::HideMissionScreen);
    if (exitDetailsButton) exitDetailsButton->onClick.Remove(this, &LiveOpsScreen::CloseDetails);
    if (claimButton) claimButton->onClick.Remove(this, &LiveOpsScreen::ClaimRewards);
    Singleton::DoNotDestroy<LiveOpsScreen>::OnDestroy();
}

void LiveOpsScreen::ShowMissionScreen() {
    Show(uiScreen, true);
    if (uiScrollRect) uiScrollRect->SetVerticalNormalizedPosition(1);
}

void LiveOpsScreen::HideMissionScreen() {
    // Leaving straight from the reading page still has to go through CloseDetails, which updates
    // the slot, clears the reward visuals and refreshes the badge.
    if (pageOpen_) CloseDetails();
    Show(uiScreen, false);
}

void LiveOpsScreen::GenerateMail(const std::vector<LiveOpsMessage>& messagesList) {
    // Counted afresh from zero. With five listed messages, two of them done, the badge gets 3.
    amountOfNotifications = 0;
    const auto now = platform::DateTime::Now();
    for (const auto& message : messagesList) {
        // A message with a date that does not parse is skipped alone.
        if (!LiveOpsConfig::IsListed(message, now) || !messageSlotPrefab) continue;
        const bool done = LiveOpsConfig::IsDone(message);
        auto slotObject = platform::Instantiate(*messageSlotPrefab, messageContentTransfrom);
        if (auto slot = slotObject->GetInChildren<LiveOpsMessageUI>(true)) slot->Initialize(message, done);
        if (!done) ++amountOfNotifications;
    }
    UpdateBadge();
}

bool LiveOpsScreen::IsOpen(int messageId) const {
    // currentMessage keeps its value after the page closes, so the ID alone would still match;
    // pageOpen_ rules that out.
    return pageOpen_ && currentMessage.ID == messageId;
}

void LiveOpsScreen::OpenDetails(const LiveOpsMessage& message, LiveOpsMessageUI& slot) {
    Show(readingPage, true);
    pageOpen_ = true;
    ++openCount_;
    currentMessage = message;
    currentMessageClass = platform::Ref<LiveOpsMessageUI>(&slot);
    SetText(titleText, platform::Term(message.titleKey));
    SetText(raisedTitleText, platform::Term(message.titleKey));
    SetText(subTitleText, platform::Term(message.subTitleKey));
    SetText(mainText, platform::Term(message.messageKey));
    SetText(ageText, LiveOpsConfig::TimeText(message.startDate));
    // Hidden at each opening, so that the picture of the message read before does not stay beside
    // the new texts.
    if (urlImage) urlImage->Owner().SetActive(false);
    if (!message.imageURL.empty()) {
        // The picture lands only on the page that asked for it.
        const int opening = openCount_;
        const int id = message.ID;
        // The ID alone is not enough: if message 7 is opened as opening 4, closed and opened again
        // as opening 5, the first download still matches the ID but fails on the count.
        StartRoutine(DownloadPicture(message.imageURL, urlImage,
                                     [this, opening, id] { return pageOpen_ && openCount_ == opening && IsOpen(id); }));
        Show(raisedTitleGroup, true);
        Show(titleGroup, false);
    } else {
        Show(raisedTitleGroup, false);
        Show(titleGroup, true);
    }
    auto& stored = ProfileManager::PlayerPersistence->SavedLiveOps();
    if (message.rewards) {
        Show(rewardsParent, true);
        GenerateRewards(message);
        const bool claimed = stored.IsMessageClaimed(message.ID);
        if (claimButton) claimButton->Owner().SetActive(!claimed);
        Show(claimedButton, claimed);
    } else {
        // A plain message leaves the unread count at its first reading, while one with a reward
        // leaves it in ClaimRewards. The seen state must be read before SaveMessageSeen below
        // records this opening.
        if (!stored.IsMessageSeen(message.ID)) --amountOfNotifications;
        Show(rewardsParent, false);
    }
    stored.SaveMessageSeen(message.ID);
}

void LiveOpsScreen::GenerateRewards(const LiveOpsMessage& message) {
    if (message.rewards) CreateRewardVisuals(itemLayoutGroup, *message.rewards);
}

void LiveOpsScreen::ClaimRewards() {
    if (!pageOpen_ || !currentMessage.rewards) return;
    auto& stored = ProfileManager::PlayerPersistence->SavedLiveOps();
    // One payment per message, whatever taps or restarts come between.
    if (stored.IsMessageClaimed(currentMessage.ID)) return;
    const RewardWrapper reward = *currentMessage.rewards;
    // Recorded before paying, so that another call made while the reward is being paid stops at
    // the claimed check.
    stored.MessageRewardClaimed(currentMessage.ID);
    PayReward(reward);
    if (claimButton) claimButton->Owner().SetActive(false);
    Show(claimedButton, true);
    ShowClaimedReward(reward);
    --amountOfNotifications;
    // Closing comes last: it asks IsDone what becomes of the slot, and it sends the lowered count
    // to the badge.
    CloseDetails();
}

void LiveOpsScreen::CloseDetails() {
    if (currentMessageClass && LiveOpsConfig::IsDone(currentMessage)) {
        if (currentMessage.disappearOnClaim)
            platform::Destroy(platform::Ref<platform::Object>(&currentMessageClass->Owner()));
        else
            currentMessageClass->GreyOut();
    }
    // GenerateRewards adds visuals at each opening; left here, they would stand among those of the
    // next message.
    if (itemLayoutGroup)
        for (auto child : itemLayoutGroup->Children()) platform::Destroy(child);
    Show(readingPage, false);
    pageOpen_ = false;
    currentMessageClass = {};
    UpdateBadge();
}

void LiveOpsScreen::UpdateBadge() const {
    if (auto ui = UIManager::Instance()) ui->UpdateMessageNotification(amountOfNotifications);
}

}  // namespace game
