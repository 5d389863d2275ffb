/*
 * Manages a fixed set of notification slots and ties running missions to them.
 * CreateNotificationChannels must fill the pool before anything can be scheduled.
 * ScheduleNotification takes a free slot and writes its channel id into the mission record;
 * UnScheduleNotification uses that id to find the slot again, cancel the notification and free it.
 * Slots are shared pointers, so a slot handed out is the pool's own object and a change to it
 * shows in the pool.
 */
#include "meta/notifications/NotificationSlots.h"

#include "meta/missions/MissionData.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace game {

using platform::services::LocalNotifications;

void NotificationSlots::Create(const std::vector<platform::services::NotificationChannel>& channels) {
    for (const auto& channel : channels) {
        LocalNotifications().RegisterChannel(channel);
        auto slot = std::make_shared<NotificationWrapper>();
        slot->NotificationChannel = channel;
        slot->PushNotificationID = NotificationWrapper::kNone;
        // Slots are appended, so a further call extends the pool instead of replacing it.
        slots_.push_back(std::move(slot));
    }
}

std::shared_ptr<NotificationWrapper> NotificationSlots::GetFree() const {
    // The slot is only looked up, not reserved: until it is marked taken, a second call returns
    // the same one.
    for (const auto& slot : slots_)
        if (!slot->IsSecduled) return slot;
    return nullptr;
}

std::shared_ptr<NotificationWrapper> NotificationSlots::Schedule(const Message& message) {
    auto slot = GetFree();
    if (!slot) return nullptr;
    platform::services::LocalNotification notification;
    notification.title = message.title;
    notification.text = message.text;
    notification.smallIcon = message.smallIcon;
    notification.largeIcon = message.largeIcon;
    notification.fireTime = message.fireTime;
    // The returned id is kept because Free needs it to cancel this notification; the channel is
    // the slot's own, whatever the message is about.
    slot->PushNotificationID = LocalNotifications().SendNotification(notification, slot->NotificationChannel.id);
    slot->IsSecduled = true;
    return slot;
}

void NotificationSlots::Free(NotificationWrapper& slot) {
    // The cancel has to come before the reset, which overwrites the id it uses.
    LocalNotifications().CancelNotification(slot.PushNotificationID);
    slot.IsSecduled = false;
    slot.PushNotificationID = NotificationWrapper::kNone;
}

void NotificationSlots::FreeAll() {
    // Slots that are already free go through Free too, with kNone as their id. The slots
    // themselves stay in the pool for reuse.
    for (const auto& slot : slots_) Free(*slot);
}

std::shared_ptr<NotificationWrapper> NotificationSlots::WithChannel(const std::string& channelId) const {
    // Matches free slots as well as taken ones, since a slot keeps its channel for life.
    for (const auto& slot : slots_)
        if (slot->NotificationChannel.id == channelId) return slot;
    return nullptr;
}

void MissionNotifications::CreateNotificationChannels(int count, bool logs) {
    std::vector<platform::services::NotificationChannel> channels;
    for (int i = 0; i < count; ++i) {
        platform::services::NotificationChannel channel;
        // The index makes each id unique within one call: a count of 2 gives mission_channel0 and
        // mission_channel1. A second call would repeat these ids, and WithChannel would then
        // return only the earlier slots.
        channel.id = platform::Format("mission_channel{0}", i);
        channel.name = platform::Format("Mission Notification Channel {0}", i);
        channel.description = "Notify player that a mission is Completed.";
        channel.importance = 3;
        channel.lockScreenVisibility = 0;
        channels.push_back(channel);
        if (logs)
            platform::Log::Info(platform::Format("Created Mission Notification Channel {0}, Named {1}", i, channel.id));
    }
    pool_.Create(channels);
}

void MissionNotifications::ScheduleNotification(MissionData& record, bool logs) {
    const std::string& title = record.MissionBasicInfo.Title;
    NotificationSlots::Message message{NOTIFICATION_TITLE, NOTIFICATION_TEXT, record.MissionEndDateTime()};
    auto slot = pool_.Schedule(message);
    // With all slots taken the mission simply runs without a notification, and the record's
    // NotificationID is left unchanged.
    if (!slot) {
        platform::Log::Error("No Notification Returned for " + title);
        return;
    }
    // The record keeps the channel id, not the id of the sent notification, which stays in the
    // slot.
    record.NotificationID = slot->NotificationChannel.id;
    if (logs) {
        platform::Log::Info(platform::Format("Scheduled {0} on Channel {1} - Set to Fire on {2}", title,
                                             slot->NotificationChannel.id, record.MissionEndDateTime()));
    }
}

void MissionNotifications::UnScheduleNotification(MissionData& record, bool logs) {
    const std::string& title = record.MissionBasicInfo.Title;
    // An empty id skips the search; an id that no slot owns ends in the same warning, with the
    // record untouched.
    auto slot = record.NotificationID.empty() ? nullptr : pool_.WithChannel(record.NotificationID);
    if (!slot) {
        platform::Log::Warning("No Notification Returned for " + title + " if From Save its Okay!");
        return;
    }
    NotificationSlots::Free(*slot);
    // Clearing the link stops a second call from cancelling a notification that the freed slot may
    // by then hold for another mission.
    record.NotificationID.clear();
    if (logs) platform::Log::Info("UnScheduled " + title);
}

}  // namespace game
