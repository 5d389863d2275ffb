#pragma once
// A harness for local notifications: four channels, a simple notification, three scheduled ones, their updates by
// status, cancelling, and the notification the app was opened from. Its operations are its scene's buttons.

#include "platform/scene/Component.h"
#include "platform/services/Notifications.h"

namespace game {

class PushNotificationsTest : public platform::Component {
public:
    platform::services::NotificationChannel simpleTestChannel, ScheduleTestChannel0, ScheduleTestChannel1,
        ScheduleTestChannel2;
    int simplePushId = 0, schedulePushId0 = 0, schedulePushId1 = 0, schedulePushId2 = 0;

    void OnStart() override;

    void CancelAllNotifications();
    void RemoveDisplayNotifications();
    void SendSimpleNotificaiton();
    void UpdateSimpleNotifications();
    void ScheduleNotification();
    void UpdateNotification();
    void Classic_CancelSendNotifications();
    void GetIntent();
};

}  // namespace game
