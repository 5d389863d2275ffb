/*
 * Exercises local notifications by hand: OnStart registers four channels, and the other methods
 * send, update, cancel or inspect notifications on them. Sending stores the returned id in a
 * member, and the update methods use that id to ask the service for the notification's status
 * before acting. Sends name a channel by its id, so OnStart has to run first. Each method except
 * OnStart begins by logging "Called", which shows that the trigger arrived even if nothing else
 * happens.
 */
#include "foundation/harness/NotificationsHarness.h"

#include "foundation/logging/HSDebug.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/TimeSpan.h"
#include "platform/services/Services.h"

namespace game {

namespace {

using platform::services::LocalNotification;
using platform::services::NotificationStatus;

platform::services::Notifications& Service() {
    return platform::services::LocalNotifications();
}

// Channels made here differ only in id and name; description and importance are shared.
platform::services::NotificationChannel Channel(const char* id, const char* name) {
    platform::services::NotificationChannel channel;
    channel.id = id;
    channel.name = name;
    channel.description = "Generic notifications";
    channel.importance = 3;
    return channel;
}

LocalNotification Note(const char* title, const char* text, int minutesFromNow) {
    LocalNotification note;
    note.title = title;
    note.text = text;
    note.smallIcon = "icon_0";
    note.largeIcon = "icon_1";
    // The delay becomes an absolute time when the note is built, so a note should be sent soon
    // after it is made. With 5 minutes, a note built at 12:00 is due at 12:05.
    note.fireTime = platform::DateTime::Now() + platform::TimeSpan::FromMinutes(minutesFromNow);
    return note;
}

/// By the notification's status: unknown sends `update` anew, delivered cancels it, scheduled replaces it.
void UpdateByStatus(int& id, const LocalNotification& update, const std::string& channel, bool keepNewId) {
    // A delivered notification is only cancelled here and nothing is sent in its place. The id
    // changes only in the unknown case, and then only when keepNewId is true.
    switch (Service().CheckScheduledNotificationStatus(id)) {
        case NotificationStatus::Unknown: {
            const int sent = Service().SendNotification(update, channel);
            if (keepNewId) id = sent;
            break;
        }
        case NotificationStatus::Delivered: Service().CancelNotification(id); break;
        case NotificationStatus::Scheduled: Service().UpdateScheduledNotification(id, update, channel); break;
    }
}

}  // namespace

void PushNotificationsTest::OnStart() {
    simpleTestChannel = Channel("testChannelSimple", "Default Channel");
    ScheduleTestChannel0 = Channel("ScheduleTestChannel0", "S0 Channel");
    ScheduleTestChannel1 = Channel("ScheduleTestChannel1", "S1 Channel");
    ScheduleTestChannel2 = Channel("ScheduleTestChannel2", "S2 Channel");
    // The list holds pointers, so the loop registers the member channels themselves without
    // copying them.
    for (const auto* channel :
         {&simpleTestChannel, &ScheduleTestChannel0, &ScheduleTestChannel1, &ScheduleTestChannel2})
        Service().RegisterChannel(*channel);
}

void PushNotificationsTest::CancelAllNotifications() {
    HSDebug::Log("Called");
    Service().CancelAllNotifications();
}

// Clears only notifications already on display, whereas CancelAllNotifications makes the service's
// wider cancel call.
void PushNotificationsTest::RemoveDisplayNotifications() {
    HSDebug::Log("Called");
    Service().CancelAllDisplayedNotifications();
}

void PushNotificationsTest::SendSimpleNotificaiton() {
    HSDebug::Log("Called");
    simplePushId = Service().SendNotification(Note("Simple", "Simple Test 1 Min", 0), simpleTestChannel.id);
}

void PushNotificationsTest::UpdateSimpleNotifications() {
    HSDebug::Log("Called");
    UpdateByStatus(simplePushId, Note("Simple Updated", "Simple Test 2 Min", 2), simpleTestChannel.id, false);
}

void PushNotificationsTest::ScheduleNotification() {
    HSDebug::Log("Called");
    // Each id is kept in its own member for UpdateNotification. Calling this again overwrites all
    // three, and later updates then act on the newest set.
    schedulePushId0 =
        Service().SendNotification(Note("ScheduleTestChannel0", "Test 1 Min", 1), ScheduleTestChannel0.id);
    schedulePushId1 =
        Service().SendNotification(Note("ScheduleTestChannel1", "Test 4 Min", 4), ScheduleTestChannel1.id);
    schedulePushId2 =
        Service().SendNotification(Note("ScheduleTestChannel2", "Test 8 Min", 8), ScheduleTestChannel2.id);
}

void PushNotificationsTest::UpdateNotification() {
    HSDebug::Log("Called");
    UpdateByStatus(schedulePushId0, Note("Schedule 0 Updated", "Test 2 Min", 2), ScheduleTestChannel0.id, false);
    UpdateByStatus(schedulePushId1, Note("Schedule 1 Updated", "Test 4 Min", 5), ScheduleTestChannel1.id, false);
    // A fallback, used when the third notification is not in the service's scheduled list. If it
    // is there, its own title, text and icons are kept and only its time changes.
    LocalNotification later = Note("ScheduleTestChannel2", "Test 8 Min", 5);
    for (const auto& entry : Service().Scheduled())
        if (entry.id == schedulePushId2) later = entry.notification;
    // Has to follow the loop, because a copied entry brings its old fire time with it. Either way
    // the new time is five minutes from now.
    later.fireTime = platform::DateTime::Now() + platform::TimeSpan::FromMinutes(5);
    UpdateByStatus(schedulePushId2, later, ScheduleTestChannel2.id, false);
}

void PushNotificationsTest::Classic_CancelSendNotifications() {
    HSDebug::Log("Called");
    // Cancelling comes first; the other way round it would also remove the three notifications
    // just scheduled.
    Service().CancelAllNotifications();
    ScheduleNotification();
}

void PushNotificationsTest::GetIntent() {
    HSDebug::Log("Called");
    // Without a last intent, only "Called" is logged.
    if (const auto& intent = Service().LastIntent())
        HSDebug::Log(
            platform::Format("{0} FireTime {1}", intent->notification.title, intent->notification.fireTime.ToString()));
}

}  // namespace game
