#pragma once
// One local-notification slot: the channel it owns, the id of the notification scheduled in it, and whether it
// is taken. The mission pool marks a free slot by the id -10.
//
// TODO(#7): the slot type's own home; missions need only these fields.

#include "platform/services/Notifications.h"

namespace game {

struct NotificationWrapper {
    platform::services::NotificationChannel NotificationChannel;
    int PushNotificationID = 0;
    bool IsSecduled = false;
};

}  // namespace game
