#pragma once
// A group of toggles of which at most one is on: turning one on turns the others off (each raising its change
// event), and unless the group allows it a tap cannot turn the last one off. Code may still turn them all off.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Toggle.h"

namespace platform {

class ToggleGroup : public Component {
public:
    /// Whether a tap may turn the last one off.
    bool allowSwitchOff = false;

    bool AnyOn() const;
    /// The toggles that are on (at most one).
    std::vector<Ref<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    /// `t` turned on: every other goes off.
    void TurnedOn(Toggle& t);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
