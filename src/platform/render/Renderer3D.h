#pragma once
// Draws the world for every enabled camera: the sun and ambient light, opaque meshes, blob shadows, transparent
// meshes back to front, then sprites, lines and particles. Called once a frame before the canvas.

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"

namespace platform {
class Camera;
}

namespace platform::Renderer3D {

/// The sun: a direction it shines along, its colour, and the ambient light.
void SetSun(glm::vec3 direction, glm::vec3 color, glm::vec3 ambient);

/// Draws texture cameras whose picture was on screen (or that never drew), then the window cameras into `viewportPx`
/// (x0, y0, x1, y1) of the bound window framebuffer.
void RenderCameras(glm::vec4 viewportPx);

/// A texture that was drawn on the canvas this frame (raw images report theirs).
void NoteShown(unsigned texture);

struct Stats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
};
/// What the last RenderCameras drew.
Stats Last();

namespace detail {
const std::vector<Ref<Camera>>& Cameras();
template <class T>
void Register(T* renderer);
template <class T>
void Unregister(T* renderer);
}  // namespace detail

}  // namespace platform::Renderer3D
