/*
 * Loads the live-ops messages and decides which are listed, done or new at a given moment.
 * ReadTable fills the table and passes it to the messages screen if one exists. The listing rules
 * build on one another: IsInWindow judges the dates, IsDone the stored player data, and IsListed
 * and IsNew combine the two. They take the time as an argument, so one caller can judge a whole
 * list at the same instant.
 */
#include "meta/liveops/LiveOpsConfig.h"

#include "foundation/config/Configuration.h"
#include "foundation/logging/HSDebug.h"
#include "meta/PictureDownload.h"
#include "meta/liveops/screens/LiveOpsScreen.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

using platform::DateTime;

void LiveOpsConfig::OnStart() {
    StartRoutine(WaitForPlayerData());
}

platform::Routine LiveOpsConfig::WaitForPlayerData() {
    return Configuration::LoadAfterProfile(this, &LiveOpsConfig::ReadTable, &LiveOpsConfig::LiveOpsConfigLoaded);
}

void LiveOpsConfig::ReadTable() {
    // A missing key reads as no messages.
    messages = ProfileManager::LoadConfigFileRemoteConfig<std::vector<LiveOpsMessage>>("LiveOpsConfig")
                   .value_or(std::vector<LiveOpsMessage>{});
    // A screen that does not exist yet gets nothing here and has to read messages itself.
    if (auto screen = LiveOpsScreen::Instance()) screen->GenerateMail(messages);
}

void LiveOpsConfig::DownloadImage(std::string MediaUrl, platform::Ref<platform::Image> image) {
    StartRoutine(DownloadPicture(std::move(MediaUrl), image));
}

std::optional<DateTime> LiveOpsConfig::ParseStart(std::string_view text) {
    // Start and end use different patterns, H:m against HH:mm, so the two parsers are not
    // interchangeable.
    return DateTime::ParseExact(text, StartDatePattern);
}

std::optional<DateTime> LiveOpsConfig::ParseEnd(std::string_view text) {
    return DateTime::ParseExact(text, EndDatePattern);
}

bool LiveOpsConfig::IsInWindow(const LiveOpsMessage& message, DateTime now) {
    const auto start = ParseStart(message.startDate);
    const auto end = ParseEnd(message.endDate);
    // One bad date is enough to reject the message. The warning repeats at each call, as no result
    // is remembered.
    if (!start || !end) {
        HSDebug::LogWarning("Live-ops message " + std::to_string(message.ID) + " has a date that does not parse: \"" +
                            message.startDate + "\" to \"" + message.endDate + "\"");
        return false;
    }
    // The end names a minute, which lasts until its last second.
    const DateTime minute(now.Ticks() - now.Ticks() % platform::TimeSpan::TicksPerMinute);
    return *start <= now && *end >= minute;
}

bool LiveOpsConfig::IsDone(const LiveOpsMessage& message) {
    // Without player data nothing counts as done, so messages in their window stay listed and new.
    if (!ProfileManager::PlayerPersistence) return false;
    auto& stored = ProfileManager::PlayerPersistence->SavedLiveOps();
    if (stored.IsMessageClaimed(message.ID)) return true;
    // A message with a reward is not done by being read; it has to be claimed.
    return !message.rewards && stored.IsMessageSeen(message.ID);
}

bool LiveOpsConfig::IsListed(const LiveOpsMessage& message, DateTime now) {
    if (!IsInWindow(message, now)) return false;
    // A done message is dropped only when disappearOnClaim is set; otherwise it stays listed until
    // its window ends.
    return !(message.disappearOnClaim && IsDone(message));
}

bool LiveOpsConfig::IsNew(const LiveOpsMessage& message, DateTime now) {
    // Ignores disappearOnClaim: a done message leaves the badge count even while it is still
    // listed.
    return IsInWindow(message, now) && !IsDone(message);
}

int LiveOpsConfig::UnreadCount(DateTime now) const {
    int count = 0;
    for (const auto& message : messages)
        if (IsNew(message, now)) ++count;
    return count;
}

std::string LiveOpsConfig::TimeText(std::string_view startDate, DateTime now) {
    const auto start = ParseStart(startDate);
    if (!start) return {};
    // Measured from now, so that a message of 23 hours reads as 23 hours old.
    const platform::TimeSpan age = now - *start;
    // The largest unit wins and the rest is dropped: 47 hours read as 1 day, 90 minutes as 1 hour.
    // The singular cases have terms of their own. A start still in the future passes every test
    // and ends at the just-now text.
    const int days = age.Days();
    const int hours = age.Hours();
    if (days >= 2) return platform::Format("{0} {1}", days, platform::Term("DAYS_AGO"));
    if (days == 1) return "1 " + platform::Term("DAY_AGO");
    if (hours >= 2) return platform::Format("{0} {1}", hours, platform::Term("HOURS_AGO"));
    if (hours == 1) return "1 " + platform::Term("HOUR_AGO");
    return platform::Localisation::TryTerm("JUST_NOW").value_or("");
}

}  // namespace game
