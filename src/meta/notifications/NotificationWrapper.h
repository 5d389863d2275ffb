#pragma once
// One local-notification slot: the channel it owns and the notification it holds, if any. Pools of slots are kept
// by whoever notifies (missions, hero energy); a slot is taken from the time its notification is scheduled until
// its owner frees it, also after the notification has fired.

#include "platform/services/Notifications.h"

namespace game {

class NotificationWrapper {
public:
    /// The identifier a pool gives a slot that holds nothing.
    static constexpr int kNone = -10;

    platform::services::NotificationChannel NotificationChannel;
    int PushNotificationID = 0;
    bool IsSecduled = false;
};

}  // namespace game
