#pragma once
// Fades a text out over its display time, from full opacity each time it is shown.

#include "platform/scene/Component.h"

namespace platform {
class Text;
}

namespace game {

class TextParticleSystemController : public platform::Component {
public:
    platform::Ref<platform::Text> text;
    float displayTime = 0.375f;
    float currentTime = 0;

    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace game
