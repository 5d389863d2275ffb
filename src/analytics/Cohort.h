#pragma once
// The player cohort that analytics tags events with. The value sent is the member's name, spelled as listed.

#include "platform/json/Enum.h"

namespace game {

enum class Cohort {
    NewPLayer = 0,             // the backend created the account in this app run
    TutorialCompleted = 1,     // first-run tutorial done, no real-money purchase logged
    PurchasedIAP = 2,          // first-run tutorial done and a real-money purchase logged
    TutorialNotCompleted = 3,  // any other case
};
JSON_ENUM(Cohort, NewPLayer, TutorialCompleted, PurchasedIAP, TutorialNotCompleted);

}  // namespace game
