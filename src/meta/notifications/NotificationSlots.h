#pragma once
// A fixed pool of notification slots, each with a channel of its own that is registered with the device once at
// creation. Scheduling takes the first free slot in pool order, so a notifier may land on another's channel; a
// pool never grows, and a notification with no free slot is simply not sent (the caller logs it).
//
// The mission pool: slot i owns "mission_channel{i}", and a mission record remembers its slot by that channel id.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/notifications/NotificationWrapper.h"
#include "platform/core/DateTime.h"

namespace game {

class MissionData;

class NotificationSlots {
public:
    /// The texts and icons of one notification; the channel comes from the slot.
    struct Message {
        std::string title;
        std::string text;
        platform::DateTime fireTime;
        std::string smallIcon = "icon_0";
        std::string largeIcon = "icon_1";
    };

    /// Registers each channel with the device and makes one free slot for it, in order.
    void Create(const std::vector<platform::services::NotificationChannel>& channels);
    /// The first slot that is not taken; none when all are.
    std::shared_ptr<NotificationWrapper> GetFree() const;
    /// Schedules in the first free slot and marks it taken; none (nothing sent) when no slot is free.
    std::shared_ptr<NotificationWrapper> Schedule(const Message& message);
    /// Cancels the slot's notification at the device and frees it.
    static void Free(NotificationWrapper& slot);
    /// Frees every slot.
    void FreeAll();
    /// The first slot owning that channel; none when there is none.
    std::shared_ptr<NotificationWrapper> WithChannel(const std::string& channelId) const;

    const std::vector<std::shared_ptr<NotificationWrapper>>& Slots() const { return slots_; }

private:
    std::vector<std::shared_ptr<NotificationWrapper>> slots_;
};

/// The missions' pool and the notification of a running mission.
class MissionNotifications {
public:
    static constexpr const char* NOTIFICATION_TITLE = "Mission Completed!";
    static constexpr const char* NOTIFICATION_TEXT = "Come back and See the Result of your mission";

    /// Builds `count` slots (none for 0 or less), channel i being "mission_channel{i}"; logs each with `logs`.
    void CreateNotificationChannels(int count, bool logs);
    std::shared_ptr<NotificationWrapper> GetNotificationFromPool() const { return pool_.GetFree(); }
    /// Schedules the mission's notification at its end time in a free slot and links the record to the slot.
    void ScheduleNotification(MissionData& record, bool logs);
    /// Cancels the record's notification and frees its slot; a record linked to no slot only logs a warning.
    void UnScheduleNotification(MissionData& record, bool logs);

    const NotificationSlots& Pool() const { return pool_; }

private:
    NotificationSlots pool_;
};

}  // namespace game
