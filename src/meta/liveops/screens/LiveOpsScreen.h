#pragma once
// The mailbox: the live-ops messages in their window as slots, new ones marked unread and done ones greyed out
// (or gone, for those that disappear on claim), and a reading page with the message's texts, its picture and
// its reward. It keeps the unread count for the main menu's badge. A picture that arrives after its message was
// closed, or another opened, is dropped.

#include <vector>

#include "foundation/Singleton.h"
#include "meta/liveops/LiveOpsMessage.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

class LiveOpsMessageUI;

class LiveOpsScreen : public Singleton::DoNotDestroy<LiveOpsScreen> {
public:
    // Wired by content.
    platform::Ref<platform::Object> uiScreen;  // shown while open
    platform::Ref<platform::ScrollRect> uiScrollRect;
    platform::Ref<platform::Button> exitButton;
    platform::Ref<platform::Button> exitDetailsButton;
    platform::Ref<platform::Button> claimButton;
    platform::Ref<platform::Object> claimedButton;
    const platform::Template* messageSlotPrefab = nullptr;
    platform::Ref<platform::Object> messageContentTransfrom;
    platform::Ref<platform::Object> readingPage;
    platform::Ref<platform::Object> rewardsParent;
    platform::Ref<platform::Object> itemLayoutGroup;
    platform::Ref<platform::Object> titleGroup;
    platform::Ref<platform::Object> raisedTitleGroup;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> raisedTitleText;
    platform::Ref<platform::Text> subTitleText;
    platform::Ref<platform::Text> ageText;
    platform::Ref<platform::Text> mainText;
    platform::Ref<platform::Image> urlImage;

    LiveOpsMessage currentMessage;
    int amountOfNotifications = 0;
    platform::Ref<LiveOpsMessageUI> currentMessageClass;

    void OnCreate() override;
    void OnDestroy() override;

    void ShowMissionScreen();
    void HideMissionScreen();
    void GenerateMail(const std::vector<LiveOpsMessage>& messagesList);
    void OpenDetails(const LiveOpsMessage& message, LiveOpsMessageUI& slot);
    void GenerateRewards(const LiveOpsMessage& message);
    void ClaimRewards();
    void CloseDetails();

    /// Whether the reading page shows that message now.
    bool IsOpen(int messageId) const;

private:
    bool pageOpen_ = false;
    int openCount_ = 0;  // one more at each opening, so a late picture knows its page
    void UpdateBadge() const;
};

}  // namespace game
