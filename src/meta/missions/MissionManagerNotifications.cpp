// The mission manager's notification slots: one channel per offer, registered at every start, and at most one
// scheduled notification in each, from launch until the claim.

#include "foundation/logging/HSDebug.h"
#include "meta/missions/MissionManager.h"
#include "platform/core/Format.h"
#include "platform/services/Services.h"

namespace game {

namespace {
// Placeholder for a slot that has nothing scheduled. The pool search goes by IsSecduled and never
// compares against this number.
constexpr int kFreeSlot = -10;
}

// Starts from an empty list, so a repeated call rebuilds the slots instead of doubling them.
// Channel ids come from the index: with maxNumberOfMissions at 5 they run from mission_channel0 to
// mission_channel4.
void MissionManager::CreateNotificationChannels() {
    missionNotifications.clear();
    for (int i = 0; i < maxNumberOfMissions; ++i) {
        NotificationWrapper slot;
        auto& channel = slot.NotificationChannel;
        channel.id = platform::Format("mission_channel{0}", i);
        channel.name = platform::Format("Mission Notification Channel {0}", i);
        channel.description = "Notify player that a mission is Completed.";
        channel.importance = 3;
        channel.lockScreenVisibility = 0;
        platform::services::LocalNotifications().RegisterChannel(channel);
        slot.PushNotificationID = kFreeSlot;
        missionNotifications.push_back(slot);
        if (Debug(DebuggingOptions::NOTIFICATIONS))
            HSDebug::Log(platform::Format("Created Mission Notification Channel {0}, Named {1}", i, channel.id));
    }
}

// Returns the first free slot without reserving it: until the caller sets IsSecduled, the next
// call hands out the same one. The pointer goes into missionNotifications, so rebuilding that list
// invalidates it.
NotificationWrapper* MissionManager::GetNotificationFromPool() {
    for (auto& slot : missionNotifications)
        if (!slot.IsSecduled) return &slot;
    return nullptr;
}

void MissionManager::ScheduleNotification(MissionData& record) {
    NotificationWrapper* slot = GetNotificationFromPool();
    if (!slot) {
        // With every slot taken, the mission goes without a notification and its record is left as
        // it was.
        HSDebug::LogError("No Notification Returned for " + record.MissionBasicInfo.Title);
        return;
    }
    platform::services::LocalNotification notification;
    notification.title = NOTIFICATION_TITLE;
    notification.text = NOTIFICATION_TEXT;
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    notification.fireTime = record.MissionEndDateTime();
    // Two ids are kept: the slot holds the one that cancels the notification, while the record
    // holds the channel id, by which UnScheduleNotification finds the slot again.
    slot->PushNotificationID =
        platform::services::LocalNotifications().SendNotification(notification, slot->NotificationChannel.id);
    record.NotificationID = slot->NotificationChannel.id;
    slot->IsSecduled = true;
    if (Debug(DebuggingOptions::NOTIFICATIONS))
        HSDebug::Log(platform::Format("Scheduled {0} on Channel {1} - Set to Fire on {2}",
                                      record.MissionBasicInfo.Title, slot->NotificationChannel.id,
                                      record.MissionEndDateTime().ToString()));
}

void MissionManager::UnScheduleNotification(MissionData& record) {
    for (auto& slot : missionNotifications) {
        if (record.NotificationID.empty() || slot.NotificationChannel.id != record.NotificationID) continue;
        platform::services::LocalNotifications().CancelNotification(slot.PushNotificationID);
        slot.IsSecduled = false;
        slot.PushNotificationID = kFreeSlot;
        // Once freed, the slot may go to another mission. A record that kept the old id could then
        // cancel that mission's notification.
        record.NotificationID.clear();
        if (Debug(DebuggingOptions::NOTIFICATIONS)) HSDebug::Log("UnScheduled " + record.MissionBasicInfo.Title);
        return;
    }
    HSDebug::LogWarning("No Notification Returned for " + record.MissionBasicInfo.Title + " if From Save its Okay!");
}

// Takes free slots, so the channels must exist before this runs. Finished records are passed over,
// and each scheduled record gets the channel id of its new slot.
void MissionManager::CreatPushNotificationForActiveMissions() {
    for (const auto& record : currentActiveMissions)
        if (record && record->IsActive) ScheduleNotification(*record);
    if (Debug(DebuggingOptions::EVENTS) || Debug(DebuggingOptions::NOTIFICATIONS))
        HSDebug::Log("Crated Push notifications for all Missions in currentActiveMissions List");
}

}  // namespace game
