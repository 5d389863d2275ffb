#pragma once
// Draws the live particles of the particle system on its object as billboards that face the camera: soft discs, or
// a sprite. Alpha particles blend over the scene back to front (dust, smoke); additive ones add their light
// (sparks, magic). Over its life a particle can shrink or grow to `endSize` times its size and fade out.

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {

class Sprite;

enum class ParticleBlend : std::uint8_t { Alpha, Additive };

class ParticleRenderer : public Component {
public:
    /// Null draws soft discs.
    const Sprite* sprite = nullptr;
    ParticleBlend blend = ParticleBlend::Alpha;
    float endSize = 1;
    bool fadeOut = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
