#pragma once
// An on/off switch. In a toggle group (see ToggleGroup) at most one is on. Every change of the value, by a tap, by
// code or by the group turning it off, raises onValueChanged with the new value.

#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    /// Shown while on (a check mark, a highlight); its object is switched with the value.
    Ref<Object> graphic;

    bool IsOn() const { return on_; }
    /// Sets the value; raises onValueChanged when it changes unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    ToggleGroup* Group() const { return group_.TryGet(); }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Show();
    bool on_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace platform
