// The messages' window, which are listed, greyed out or counted as unread, and their age text.

#include <gtest/gtest.h>

#include "meta/liveops/LiveOpsConfig.h"
#include "platform/core/Localisation.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

using platform::DateTime;

// Checks the rules that decide whether a message is listed, whether it counts as unread and which
// age text it shows. Message builds a message with just the fields these rules read, and every
// check passes its own current time, so nothing depends on the real clock. The window comes from
// the two date texts alone, while listing and unread state also depend on what the profile has
// stored as seen or claimed for that id. The age text needs the localised terms loaded first.
LiveOpsMessage Message(int id, std::string start, std::string end, bool reward = false, bool disappear = false) {
    LiveOpsMessage message;
    message.ID = id;
    message.startDate = std::move(start);
    message.endDate = std::move(end);
    message.disappearOnClaim = disappear;
    if (reward) message.rewards = RewardWrapper{.GoldAmount = 100};
    return message;
}

TEST(LiveOpsWindow, TheEndMinuteIsInsideAndABadDateOnlyDropsItsOwnMessage) {
    // The 40 seconds matter: an end of 09:05 parses to 09:05:00, which is already past, yet the
    // first case must still be listed. The end therefore has to cover its whole minute.
    const DateTime now(2024, 2, 1, 9, 5, 40);
    const struct {
        const char* start;
        const char* end;
        bool listed;
    } cases[] = {
        {"1/2/2024 9:5", "01/02/2024 09:05", true},    // ends this very minute
        {"1/2/2024 9:6", "01/02/2024 10:00", false},   // starts a minute ahead
        {"1/2/2024 9:5", "01/02/2024 09:04", false},   // ended a minute ago
        {"01/02/2024 09:05", "1/3/2024 12:00", true},  // two-digit fields fit the start format too
        {"1/1/2024 0:0", "1/2/2024 9:05", false},      // one-digit hour does not fit the end format
        {"31/2/2024 0:0", "1/3/2024 12:00", false},    // no such date
        {"", "1/3/2024 12:00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiveOpsConfig::IsInWindow(Message(1, c.start, c.end), now), c.listed) << c.start << " - " << c.end;
    EXPECT_EQ(LiveOpsConfig::ParseEnd("01/02/2024 09:05"), DateTime(2024, 2, 1, 9, 5, 0));
    EXPECT_EQ(LiveOpsConfig::ParseStart("1/2/2024 9:5"), DateTime(2024, 2, 1, 9, 5, 0));
}

class LiveOpsListing : public ProfileRules {};

TEST_F(LiveOpsListing, ReadingEndsAPlainMessageAndClaimingEndsARewardMessage) {
    const DateTime now(2024, 2, 1, 12, 0, 0);
    const char* start = "1/1/2024 0:0";
    const char* end = "31/12/2024 23:59";
    // The first four values are the message's two options and its stored state, the last two the
    // expected answers. A plain message stops being unread once seen, a reward message only once
    // claimed. Disappearing follows the same events: a disappearing reward message that is seen
    // but unclaimed stays listed.
    const struct {
        bool reward, disappear, seen, claimed;
        bool listed, unread;
    } cases[] = {
        {false, false, false, false, true, true}, {false, false, true, false, true, false},
        {false, true, true, false, false, false}, {true, false, true, false, true, true},
        {true, true, true, false, true, true},    {true, false, true, true, true, false},
        {true, true, false, true, false, false},
    };
    int id = 0;
    auto& stored = persistence->SavedLiveOps();
    for (const auto& c : cases) {
        // Each case gets a new id, because seen and claimed are stored by id and would otherwise
        // carry over to the next case.
        const LiveOpsMessage message = Message(++id, start, end, c.reward, c.disappear);
        if (c.seen) stored.SaveMessageSeen(id);
        if (c.claimed) stored.MessageRewardClaimed(id);
        EXPECT_EQ(LiveOpsConfig::IsListed(message, now), c.listed) << "case " << id;
        EXPECT_EQ(LiveOpsConfig::IsNew(message, now), c.unread) << "case " << id;
    }

    auto config = Object::Create("LiveOpsConfig")->Add<LiveOpsConfig>();
    // Ids 20 and 22 are new, and id 1 belongs to the first case above, which was neither seen nor
    // claimed, so three count as unread. Id 21 has an unreadable start and drops out alone.
    config->messages = {Message(20, start, end), Message(21, "bad", end), Message(22, start, end, true),
                        Message(1, start, end)};
    EXPECT_EQ(config->UnreadCount(now), 3) << "the bad date counts nothing and spoils nothing";
}

TEST(LiveOpsAge, MeasuredFromNowInWholeDaysThenHours) {
    // Singular and plural are separate terms, so an age of one day or one hour picks a different
    // text from larger numbers.
    platform::Localisation::LoadText(
        R"({"DAYS_AGO": "days ago", "DAY_AGO": "day ago", "HOURS_AGO": "hours ago", "HOUR_AGO": "hour ago",
            "JUST_NOW": "just now"})",
        "en");
    // The age is elapsed time, not a difference of calendar dates. From 8/2 9:01 to now is 47
    // hours 59 minutes, so one whole day; a minute more makes 48 hours and two days. Likewise 7:59
    // is 61 minutes ago and gives one hour.
    const DateTime now(2024, 2, 10, 9, 0, 0);
    const struct {
        const char* start;
        const char* text;
    } cases[] = {
        {"9/2/2024 10:0", "23 hours ago"},  // not "just now", though it started before today's midnight
        {"9/2/2024 9:0", "1 day ago"},
        {"8/2/2024 9:1", "1 day ago"},
        {"8/2/2024 9:0", "2 days ago"},
        {"10/2/2024 7:0", "2 hours ago"},
        {"10/2/2024 7:59", "1 hour ago"},
        {"10/2/2024 8:30", "just now"},
        {"10/2/2024 10:0", "just now"},  // not started yet
        {"bad", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LiveOpsConfig::TimeText(c.start, now), c.text) << c.start;

    // Loading an empty table removes the terms, and the text must then be empty instead of showing
    // the key.
    platform::Localisation::LoadText("{}", "en");
    EXPECT_EQ(LiveOpsConfig::TimeText("10/2/2024 8:30", now), "") << "no translation of the just-now term";
}

}  // namespace
}  // namespace game::test
