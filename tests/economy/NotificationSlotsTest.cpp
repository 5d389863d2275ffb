// The missions' notification slots: first free slot first, freed by a claim, and a record without a slot.

#include <gtest/gtest.h>

#include "meta/missions/MissionData.h"
#include "meta/notifications/NotificationSlots.h"
#include "platform/core/Clock.h"
#include "platform/services/Services.h"
#include "playerdata/ProfileBackend.h"

namespace game::test {
namespace {

using platform::DateTime;

// Schedules and withdraws mission notifications through a pool of slots and checks the three
// places that must agree: the mission record's NotificationID, the slot's PushNotificationID and
// the service's list of scheduled notifications. The channels are created first, since their
// number sets how many missions can hold a slot at once.
class MissionSlots : public ProfileBackend {
protected:
    MissionData Mission(const std::string& title, DateTime end) {
        MissionData mission;
        mission.MissionBasicInfo.Title = title;
        mission.SetMissionEndDateTime(end);
        return mission;
    }
    MissionNotifications missions;
};

TEST_F(MissionSlots, LaunchesTakeTheFirstFreeSlotAndAClaimFreesIt) {
    missions.CreateNotificationChannels(5, false);
    ASSERT_EQ(missions.Pool().Slots().size(), 5u);
    // Channels are numbered from 0, so a pool of five ends at 4.
    EXPECT_EQ(missions.Pool().Slots()[4]->NotificationChannel.name, "Mission Notification Channel 4");
    EXPECT_EQ(missions.Pool().Slots()[0]->PushNotificationID, NotificationWrapper::kNone);

    const DateTime end(2031, 3, 7, 11, 30, 0);
    MissionData a = Mission("A", end), b = Mission("B", end), c = Mission("C", end), d = Mission("D", end);
    missions.ScheduleNotification(a, false);
    missions.ScheduleNotification(b, false);
    missions.ScheduleNotification(c, false);
    // Scheduling writes the slot's id into the record itself, and that id is what later links the
    // mission to its slot.
    EXPECT_EQ(a.NotificationID, "mission_channel0");
    EXPECT_EQ(b.NotificationID, "mission_channel1");
    EXPECT_EQ(c.NotificationID, "mission_channel2");
    auto scheduled = platform::services::LocalNotifications().Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].notification.title, "Mission Completed!");
    EXPECT_EQ(scheduled[0].notification.text, "Come back and See the Result of your mission");
    EXPECT_EQ(scheduled[0].notification.fireTime, end);
    EXPECT_EQ(scheduled[0].notification.smallIcon, "icon_0");

    // Withdrawing b has to clear the record, the slot and the service's entry together; a slot
    // left marked would stay taken.
    missions.UnScheduleNotification(b, false);
    EXPECT_EQ(b.NotificationID, "");
    EXPECT_EQ(missions.Pool().Slots()[1]->PushNotificationID, NotificationWrapper::kNone);
    EXPECT_EQ(platform::services::LocalNotifications().Scheduled().size(), 2u);
    missions.ScheduleNotification(d, false);
    // Slots 1, 3 and 4 are free here. The search starts at the front, so d gets 1 and not the 3
    // that follows c.
    EXPECT_EQ(d.NotificationID, "mission_channel1");
}

TEST_F(MissionSlots, AFullPoolOrAnUnlinkedRecordOnlyLogs) {
    missions.CreateNotificationChannels(1, false);
    MissionData a = Mission("A", DateTime(2031, 3, 7)), b = Mission("B", DateTime(2031, 3, 7));
    missions.ScheduleNotification(a, false);
    missions.ScheduleNotification(b, false);
    EXPECT_EQ(b.NotificationID, "");
    // b got no slot, so its id is empty; withdrawing it must log and leave a's notification
    // scheduled.
    missions.UnScheduleNotification(b, false);
    EXPECT_EQ(platform::services::LocalNotifications().Scheduled().size(), 1u);
    // Compares whole lines, so the mission's title has to appear in the message exactly as given.
    auto said = [&](const std::string& text) {
        for (const auto& line : logs)
            if (line.text == text) return true;
        return false;
    };
    EXPECT_TRUE(said("No Notification Returned for B"));
    EXPECT_TRUE(said("No Notification Returned for B if From Save its Okay!"));

    MissionNotifications none;
    none.CreateNotificationChannels(0, false);
    EXPECT_TRUE(none.Pool().Slots().empty());
}

}  // namespace
}  // namespace game::test
