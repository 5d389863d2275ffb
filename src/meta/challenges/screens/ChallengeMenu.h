#pragma once
// The challenge screen: the daily or the endless challenges as rows, those ready to claim first, with a badge of
// the endless challenges ready to claim. It always opens on the daily tab; an empty daily list is drawn anew.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"

namespace game {

class ChallengeMenu : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> ChallengesParent;
    platform::Ref<platform::Object> EndlesSelectedButtons;
    platform::Ref<platform::Object> DailySelectedButtons;
    const platform::Template* rowTemplate = nullptr;
    platform::Ref<platform::Object> challengesNotification;
    platform::Ref<platform::Text> challengesNotificationText;

    std::vector<platform::Ref<platform::Object>> ChallengeObjects;

    void OnEnable() override;
    void OnDisable() override;

    void ActivateDaily();
    void ActivateEndless();
    void RefreshDaily();
    void Refresh();
    void ChallengeNotificationRefresh();
    void CloseChallengeMenu();

private:
    void ClearRows();
};

}  // namespace game
