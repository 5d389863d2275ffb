#pragma once
// Draws the world for every enabled camera, once a frame before the canvas: the light, opaque meshes front to back,
// blob shadows, transparent meshes back to front, lines, then sprites and particles. Renderers that share a mesh
// are drawn in one instanced call each, so a crowd of figures built from the shared primitives costs a handful of
// calls; what lies outside a camera's view or mask is skipped. With no enabled camera nothing is drawn at all, and
// a texture camera draws only while its picture was on screen the frame before.

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"

namespace platform {
class Camera;
}

namespace platform::Renderer3D {

/// The default light, used while no Light component is enabled: the direction it shines along, its colour, and
/// the ambient light.
void SetSun(glm::vec3 direction, glm::vec3 color, glm::vec3 ambient);

/// Draws texture cameras whose picture was on screen (or that never drew), then the window cameras into `viewportPx`
/// (x0, y0, x1, y1) of the bound window framebuffer.
void RenderCameras(glm::vec4 viewportPx);

/// While on, meshes are drawn as the edges of their triangles, in their lit colours, instead of filled; sprites,
/// lines, shadows and particles are unchanged. Off at start.
void SetWireframe(bool on);
bool Wireframe();

/// A texture that was drawn on the canvas this frame (raw images report theirs).
void NoteShown(unsigned texture);

struct Stats {
    int cameras = 0;    // cameras that drew
    int drawCalls = 0;  // all cameras together
    int triangles = 0;
    int meshes = 0;     // mesh renderers drawn
    int culled = 0;     // mesh renderers outside a camera's view
    int wireframe = 0;  // mesh renderers drawn as edges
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
