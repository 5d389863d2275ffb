#pragma once
// Local notifications on channels, kept in `notifications.json` in the data folder so that the schedule survives
// a restart. A notification falls due when the local clock reaches its fire time: it then counts as delivered and
// shows as a banner (through the banner seam; the content layer draws it). One that fell due while the app was
// not running counts as the one that opened the app. Ids are whole numbers that never repeat on a device.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace platform::services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // none 0, low 2, default 3, high 4
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<long> vibrationPattern;
    int lockScreenVisibility = 0;  // secret -1, private 0, public 1
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // local time
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

struct NotificationEntry {
    int id = 0;
    std::string channel;
    LocalNotification notification;
    NotificationStatus status = NotificationStatus::Scheduled;
};

class Notifications {
public:
    /// Loads the kept schedule from `path`; an empty path keeps nothing on disk.
    explicit Notifications(std::string path);

    /// Shows a banner for a notification that falls due while the app runs.
    void SetBanner(std::function<void(const LocalNotification&)> banner) { banner_ = std::move(banner); }

    void RegisterChannel(const NotificationChannel& channel);
    const NotificationChannel* Channel(const std::string& id) const;

    /// Schedules on a registered channel and returns the id; -1 (logged) for an unknown channel.
    int SendNotification(const LocalNotification& notification, const std::string& channel);
    /// Replaces a scheduled notification, keeping its id; a delivered or unknown one is sent anew.
    int UpdateScheduledNotification(int id, const LocalNotification& notification, const std::string& channel);
    NotificationStatus CheckScheduledNotificationStatus(int id) const;
    /// Cancels a scheduled one; an unknown id is harmless.
    void CancelNotification(int id);
    void CancelAllScheduledNotifications();
    void CancelAllDisplayedNotifications();
    void CancelAllNotifications();

    std::vector<NotificationEntry> Scheduled() const;
    std::vector<NotificationEntry> Shown() const;
    /// The notification that opened the app, if one did.
    const std::optional<NotificationEntry>& LastIntent() const { return intent_; }

    /// Once per frame: delivers what has fallen due.
    void Update();

private:
    bool Deliver(bool running);
    void Save() const;

    std::string path_;
    std::vector<NotificationChannel> channels_;
    std::vector<NotificationEntry> entries_;
    std::optional<NotificationEntry> intent_;
    std::function<void(const LocalNotification&)> banner_;
    int nextId_ = 1;
};

}  // namespace platform::services
