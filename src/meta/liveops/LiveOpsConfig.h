#pragma once
// The live-ops message table, read once from "LiveOpsConfig" after the profile has loaded, and the rules that the
// messages screen lists by: a message is listed while now lies in its window (its end minute included), greyed
// out once done (claimed, or read when it carries no reward), or dropped then when it disappears on claim.
// A message whose start or end text does not fit its format is never listed and spoils nothing else.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "meta/liveops/LiveOpsMessage.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

namespace game {

class LiveOpsConfig : public Singleton::Only<LiveOpsConfig> {
public:
    static constexpr const char* StartDatePattern = "d/M/yyyy H:m";
    static constexpr const char* EndDatePattern = "d/M/yyyy HH:mm";

    bool LiveOpsConfigLoaded = false;
    std::vector<LiveOpsMessage> messages;

    void OnStart() override;
    /// The loading routine: the usual wait for the profile, then the table.
    platform::Routine WaitForPlayerData();

    static std::optional<platform::DateTime> ParseStart(std::string_view text);
    static std::optional<platform::DateTime> ParseEnd(std::string_view text);

    /// Whether `now` lies between the parsed start and end; the minute of the end is still inside.
    static bool IsInWindow(const LiveOpsMessage& message, platform::DateTime now);
    /// Claimed, or seen when it carries no reward (needs the stored player data).
    static bool IsDone(const LiveOpsMessage& message);
    /// Whether the list shows it at all at `now`.
    static bool IsListed(const LiveOpsMessage& message, platform::DateTime now);
    /// Listed and not done: what the message badge counts.
    static bool IsNew(const LiveOpsMessage& message, platform::DateTime now);
    /// The messages of the table that count toward the badge at `now`.
    int UnreadCount(platform::DateTime now) const;

    /// The age of a message from its start until now: "3 days ago", "1 day ago", "5 hours ago", "1 hour ago" or
    /// the just-now text (empty when that term has no translation). Empty for a start that does not parse.
    static std::string TimeText(std::string_view startDate, platform::DateTime now = platform::DateTime::Now());

    /// Fetches the picture at the address into the image and shows it; a failure only logs and leaves it hidden.
    void DownloadImage(std::string MediaUrl, platform::Ref<platform::Image> image);

private:
    void ReadTable();
};

}  // namespace game
