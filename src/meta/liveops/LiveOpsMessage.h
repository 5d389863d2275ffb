#pragma once
// One live-ops message of the "LiveOpsConfig" table: its window of local dates, its texts and picture, and the
// reward it may carry (none for a plain message).

#include <optional>
#include <string>

#include "economy/rewards/RewardWrapper.h"
#include "platform/json/Fields.h"

namespace game {

struct LiveOpsMessage {
    int ID = 0;
    std::string startDate;  // "d/M/yyyy H:m"
    std::string endDate;    // "d/M/yyyy HH:mm"
    bool disappearOnClaim = false;
    std::string titleKey;
    std::string messageKey;
    std::string subTitleKey;
    std::string imageURL;  // empty for no picture
    std::optional<RewardWrapper> rewards;

    JSON_FIELDS(LiveOpsMessage, ID, startDate, endDate, disappearOnClaim, titleKey, messageKey, subTitleKey, imageURL,
                rewards);
};

}  // namespace game
