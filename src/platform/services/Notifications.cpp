/*
 * Holds the notification schedule as one list of entries, each either Scheduled or Delivered, and
 * rewrites the JSON file when that list changes. The constructor loads the list and settles what
 * fell due between runs; Update then does the same work each frame, with the banner. Channels live
 * in memory alone, so they must be registered again in every run before anything is sent on them.
 */
#include "platform/services/Notifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/DataFolder.h"

namespace platform::services {
namespace {

using nlohmann::json;

}  // namespace

Notifications::Notifications(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    auto text = DataFolder::Read(path_);
    if (!text) return;
    // Parsing without exceptions gives a discarded value for broken text; that is not an object,
    // so it takes the same path as valid JSON of the wrong shape.
    json doc = json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("The notification schedule in " + path_ + " is damaged; starting with none.");
        return;
    }
    nextId_ = doc.value("nextId", 1);
    for (const auto& e : doc.value("entries", json::array())) {
        NotificationEntry entry;
        entry.id = e.value("id", 0);
        entry.channel = e.value("channel", "");
        entry.notification.title = e.value("title", "");
        entry.notification.text = e.value("text", "");
        entry.notification.smallIcon = e.value("smallIcon", "");
        entry.notification.largeIcon = e.value("largeIcon", "");
        auto when = DateTime::ParseIso(e.value("fireTime", ""), DateKind::Local);
        // An entry without a readable fire time or a positive id is dropped, and the next Save
        // writes the file without it.
        if (!when || entry.id <= 0) continue;
        entry.notification.fireTime = when->WithKind(DateKind::Local);
        entry.status = e.value("delivered", false) ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
        // Keeps new ids above every loaded one: with a stored nextId of 3 and an entry of id 7,
        // the next id is 8.
        nextId_ = std::max(nextId_, entry.id + 1);
        entries_.push_back(std::move(entry));
    }
    // Runs once the whole list is loaded, because it picks the intent by comparing all due
    // entries. No banner can be set yet at this point.
    Deliver(false);
}

void Notifications::Save() const {
    if (path_.empty()) return;
    json entries = json::array();
    for (const auto& e : entries_)
        entries.push_back({{"id", e.id},
                           {"channel", e.channel},
                           {"title", e.notification.title},
                           {"text", e.notification.text},
                           {"smallIcon", e.notification.smallIcon},
                           {"largeIcon", e.notification.largeIcon},
                           {"fireTime", e.notification.fireTime.ToIsoLocal()},
                           {"delivered", e.status == NotificationStatus::Delivered}});
    // nextId is stored beside the entries so that the id of a cancelled notification is not given
    // out again after a restart.
    DataFolder::WriteAtomically(path_, json{{"nextId", nextId_}, {"entries", entries}}.dump(1));
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channel.id; });
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
}

const NotificationChannel* Notifications::Channel(const std::string& id) const {
    for (const auto& c : channels_)
        if (c.id == id) return &c;
    return nullptr;
}

int Notifications::SendNotification(const LocalNotification& notification, const std::string& channel) {
    if (!Channel(channel)) {
        Log::Error("A notification was sent on the channel \"" + channel + "\", which is not registered.");
        return -1;
    }
    // The id is taken after the channel check, so a refused notification uses up no number.
    NotificationEntry e{nextId_++, channel, notification, NotificationStatus::Scheduled};
    e.notification.fireTime = e.notification.fireTime.WithKind(DateKind::Local);
    entries_.push_back(e);
    Save();
    return e.id;
}

int Notifications::UpdateScheduledNotification(int id, const LocalNotification& notification,
                                               const std::string& channel) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.id == id; });
    // The fallback returns a new id, so the caller must go on with the returned id and not the one
    // passed in.
    if (it == entries_.end() || it->status != NotificationStatus::Scheduled)
        return SendNotification(notification, channel);
    if (!Channel(channel)) {
        Log::Error("A notification was moved to the channel \"" + channel + "\", which is not registered.");
        // Returns before the entry is touched: a refused move leaves the old notification
        // scheduled as it was.
        return -1;
    }
    it->channel = channel;
    it->notification = notification;
    it->notification.fireTime = notification.fireTime.WithKind(DateKind::Local);
    Save();
    return id;
}

NotificationStatus Notifications::CheckScheduledNotificationStatus(int id) const {
    for (const auto& e : entries_)
        if (e.id == id) return e.status;
    return NotificationStatus::Unknown;
}

void Notifications::CancelNotification(int id) {
    auto before = entries_.size();
    // A delivered entry with this id stays in the list; the file is rewritten only if something
    // was removed.
    std::erase_if(entries_, [&](auto& e) { return e.id == id && e.status == NotificationStatus::Scheduled; });
    if (entries_.size() != before) Save();
}

void Notifications::CancelAllScheduledNotifications() {
    std::erase_if(entries_, [](auto& e) { return e.status == NotificationStatus::Scheduled; });
    Save();
}

void Notifications::CancelAllDisplayedNotifications() {
    std::erase_if(entries_, [](auto& e) { return e.status == NotificationStatus::Delivered; });
    Save();
}

void Notifications::CancelAllNotifications() {
    entries_.clear();
    Save();
}

std::vector<NotificationEntry> Notifications::Scheduled() const {
    std::vector<NotificationEntry> out;
    for (const auto& e : entries_)
        if (e.status == NotificationStatus::Scheduled) out.push_back(e);
    return out;
}

std::vector<NotificationEntry> Notifications::Shown() const {
    std::vector<NotificationEntry> out;
    for (const auto& e : entries_)
        if (e.status == NotificationStatus::Delivered) out.push_back(e);
    return out;
}

// Marks each scheduled entry whose time has come, including one due exactly now, and returns
// whether there was any. With `running` false no banner is shown, and the entry with the latest
// fire time becomes the intent: of 09:00, 11:00 and 10:00 it is 11:00, and of equal times the
// later one in the list.
bool Notifications::Deliver(bool running) {
    DateTime now = DateTime::Now();
    bool any = false;
    for (auto& e : entries_) {
        if (e.status != NotificationStatus::Scheduled || e.notification.fireTime > now) continue;
        e.status = NotificationStatus::Delivered;
        any = true;
        if (running) {
            // Called while the loop walks entries_, so a banner must not send or cancel
            // notifications from inside this call.
            if (banner_) banner_(e.notification);
        } else if (!intent_ || intent_->notification.fireTime <= e.notification.fireTime) {
            // A copy, so LastIntent still answers after the entry is cancelled.
            intent_ = e;
        }
    }
    if (any) Save();
    return any;
}

void Notifications::Update() {
    Deliver(true);
}

}  // namespace platform::services
