#pragma once
// A gate of a tile and its two triggers. Entering the gate either removes its invisible wall (when the arena before
// it is done) or opens its arena; the exit trigger closes nothing.

#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class Gate : public platform::Component {
public:
    // Wired by content.
    int ArenaNumber = 0;
    bool DoorUsed = false;
    platform::Ref<platform::Object> InvisibleWall;

    void OpenDoor();
    void CloseDoor() {}
};

class EnterGateTrigger : public platform::Component {
public:
    platform::Ref<game::Gate> GateToTrigger;

    /// Every physics step a collider tagged "Player" stays inside: opens the gate.
    void OnTriggerStay(platform::Collider& other) override;
};

class ExitGateTrigger : public platform::Component {
public:
    platform::Ref<game::Gate> GateToTrigger;

    /// A collider tagged "Player" enters: closes the gate.
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
