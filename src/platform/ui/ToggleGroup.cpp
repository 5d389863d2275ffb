/*
 * Keeps the list of toggles that Toggle::SetGroup fills, and turns the rest off when one reports
 * that it went on.
 */
#include "platform/ui/ToggleGroup.h"

namespace platform {

bool ToggleGroup::AnyOn() const {
    for (const Ref<Toggle>& t : toggles_) {
        if (t && t->IsOn()) return true;
    }
    return false;
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> out;
    for (const Ref<Toggle>& t : toggles_) {
        if (t && t->IsOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Works on a copy, since a listener run by SetIsOn may change toggles_ through SetGroup and
    // invalidate the iteration.
    const std::vector<Ref<Toggle>> list = toggles_;
    for (const Ref<Toggle>& t : list) {
        if (t) t->SetIsOn(false, notify);
    }
}

void ToggleGroup::Register(Toggle& t) {
    toggles_.push_back(Ref<Toggle>(&t));
}

void ToggleGroup::Unregister(Toggle& t) {
    std::erase(toggles_, Ref<Toggle>(&t));
}

void ToggleGroup::TurnedOn(Toggle& on) {
    const std::vector<Ref<Toggle>> list = toggles_;
    for (const Ref<Toggle>& t : list) {
        // Cannot recurse: SetIsOn calls TurnedOn only for a toggle going on.
        if (t && t.TryGet() != &on && t->IsOn()) t->SetIsOn(false);
    }
}

}  // namespace platform
