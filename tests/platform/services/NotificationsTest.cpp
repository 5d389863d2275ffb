// Local notifications: channels, the schedule across a restart, delivery as a banner, and the one that opened
// the app.

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/core/Clock.h"
#include "platform/services/Notifications.h"

namespace platform::services {
namespace {

// Moves a set clock instead of waiting, and plays the restart by letting one Notifications go and
// opening another on the same file.
TEST(Notifications, TheScheduleSurvivesARestartAndOneThatFallsDueShowsAsABanner) {
    TempFolder folder;
    Clock::Set(DateTime(2031, 3, 7, 9, 0, 0));
    std::string path = folder.File("notifications.json");
    NotificationChannel mission{"mission_channel0", "Mission Notification Channel 0", "Notify player"};
    int first = 0, second = 0, third = 0;
    {
        Notifications n(path);
        // Without a registered channel there is no id, only -1.
        EXPECT_EQ(n.SendNotification({"t", "x", "icon_0", "icon_1", DateTime::Now()}, "unregistered"), -1);
        n.RegisterChannel(mission);
        first =
            n.SendNotification({"Mission Completed!", "Come back", "icon_0", "icon_1", DateTime(2031, 3, 7, 10, 30, 0)},
                               "mission_channel0");
        second =
            n.SendNotification({"Later", "b", "icon_0", "icon_1", DateTime(2031, 3, 8, 9, 0, 0)}, "mission_channel0");
        // Would be due at 9:30, so if the cancelling failed it would add a third entry to the
        // shown ones below.
        third = n.SendNotification({"Gone", "c", "", "", DateTime(2031, 3, 7, 9, 30, 0)}, "mission_channel0");
        EXPECT_TRUE(first > 0 && second > first && third > second);
        n.CancelNotification(third);
        n.CancelNotification(12345);  // unknown: harmless
        EXPECT_EQ(n.CheckScheduledNotificationStatus(third), NotificationStatus::Unknown);
        // Moves it from tomorrow to 9:45 today under the same id, so it falls due while the app is
        // closed.
        EXPECT_EQ(n.UpdateScheduledNotification(second, {"Later, moved", "b", "", "", DateTime(2031, 3, 7, 9, 45, 0)},
                                                "mission_channel0"),
                  second);
    }
    Clock::Advance(TimeSpan::FromMinutes(50));  // 9:50, while the app was closed
    Notifications n(path);
    n.RegisterChannel(mission);
    EXPECT_EQ(n.CheckScheduledNotificationStatus(first), NotificationStatus::Scheduled);
    EXPECT_EQ(n.CheckScheduledNotificationStatus(second), NotificationStatus::Delivered);
    // The one delivered during the closed time is taken as the one that opened the app.
    ASSERT_TRUE(n.LastIntent());
    EXPECT_EQ(n.LastIntent()->notification.title, "Later, moved");
    std::vector<std::string> banners;
    n.SetBanner([&](const LocalNotification& x) { banners.push_back(x.title); });
    n.Update();
    // What was delivered before the restart must not come up again as a banner.
    EXPECT_TRUE(banners.empty());
    // Makes it 10:30, exactly the due time of the first, so being due includes the moment itself.
    Clock::Advance(TimeSpan::FromMinutes(40));
    n.Update();
    EXPECT_EQ(banners, std::vector<std::string>{"Mission Completed!"});
    // The second from the closed time and the first from its banner.
    EXPECT_EQ(n.Shown().size(), 2u);
    int fourth = n.SendNotification({"New", "d", "", "", DateTime(2031, 3, 9, 9, 0, 0)}, "mission_channel0");
    EXPECT_GT(fourth, third) << "ids never repeat";
    n.CancelAllScheduledNotifications();
    EXPECT_TRUE(n.Scheduled().empty());
    EXPECT_EQ(n.Shown().size(), 2u);
    n.CancelAllNotifications();
    // A fresh object on the same file shows that the clearing was saved.
    EXPECT_EQ(Notifications(path).Shown().size(), 0u);
    // The clock is shared by the whole process, so later tests need the real one back.
    Clock::UseSystem();
}

}  // namespace
}  // namespace platform::services
