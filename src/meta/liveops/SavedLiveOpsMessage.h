#pragma once
// The seen and claimed state of one live-ops message, and the stored list of them (absent until the first).

#include <memory>
#include <optional>
#include <vector>

#include "platform/json/Fields.h"

namespace game {

struct SavedLiveOpsMessage {
    int messageID = 0;
    bool seen = false;
    bool claimed = false;

    JSON_FIELDS(SavedLiveOpsMessage, messageID, seen, claimed);
};

struct SavedLiveOpsMessages {
    std::optional<std::vector<std::shared_ptr<SavedLiveOpsMessage>>> messages;

    JSON_FIELDS(SavedLiveOpsMessages, messages);
};

}  // namespace game
