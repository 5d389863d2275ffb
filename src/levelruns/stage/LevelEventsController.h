#pragma once
// Plays and reverses a tile's level events: groups of scenery animations that an event wave starts and ends.

#include <vector>

#include "levelruns/levels/LevelEvents.h"
#include "platform/scene/Component.h"
#include "shell/widgets/ParentGroupAnimator.h"

namespace game {

/// One event of a tile and the animation group it plays.
struct LevelEvent {
    LevelEvents EventType = LevelEvents{};
    platform::Ref<ParentGroupAnimator> GroupAnimator;
};

class LevelEventsController : public platform::Component {
public:
    std::vector<LevelEvent> EventsGroupAnimator;

    /// Starts the group of the first entry of that event; nothing when none lists it.
    void StartEvent(LevelEvents levelEvent);
    /// Reverses the group of the first entry of that event.
    void ReverseEvent(LevelEvents levelEvent);

private:
    LevelEvent* First(LevelEvents levelEvent);
};

}  // namespace game
