#pragma once
// An overlay that hides itself as soon as any key, button or touch is held.

#include "platform/scene/Component.h"

namespace game {

class CloseSelfOnAnyInput : public platform::Component {
public:
    void OnUpdate() override;
};

}  // namespace game
