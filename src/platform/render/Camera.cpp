/*
 * Turns a camera's settings into matrices, screen conversions and a lazily made texture. View and
 * Projection feed both WorldToScreen and ScreenPointToRay, so the two conversions stay inverse to
 * each other as long as they share the same size, viewport and lens shift. Enabling and disabling
 * tells Renderer3D about the camera, and Main picks from Renderer3D's list.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Display.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer3D.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasSystem.h"

namespace platform {

// Defined here because the header only forward-declares RenderTarget, and the unique_ptr member
// needs the full type to delete it.
Camera::Camera() = default;
Camera::~Camera() = default;

RenderTarget* Camera::Target() {
    // This returns before target_ is touched, so a camera whose targetSize goes back to zero still
    // holds its old texture until it is released or destroyed.
    if (!DrawsToTexture() || !Display::IsOpen()) return nullptr;
    if (!target_) target_ = std::make_unique<RenderTarget>();
    target_->Resize(targetSize);
    return target_.get();
}

unsigned Camera::TargetTexture() {
    RenderTarget* t = Target();
    return t ? t->Texture() : 0;
}

void Camera::ReleaseTargetTexture() {
    target_.reset();
}

glm::mat4 Camera::View() const {
    const glm::vec3 eye = Owner().Position();
    // The world is left-handed (X right, Y up, Z forward), so the view is too.
    return glm::lookAtLH(eye, eye + Owner().Forward(), Owner().Up());
}

glm::mat4 Camera::Projection(float aspect) const {
    // Normalised coordinates span 2, hence the doubling: a shift of 0.1 moves the centre by 0.2,
    // from 0.5 to 0.6 of the viewport.
    const glm::mat4 shift = glm::translate(glm::mat4(1), glm::vec3(2.0f * lensShift, 0));
    return shift * glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

float Camera::Aspect() const {
    const glm::vec2 size = DrawsToTexture() ? glm::vec2(targetSize) : CanvasSystem::kCanvasSize;
    const float w = size.x * viewport.z, h = size.y * viewport.w;
    return h > 0 && w > 0 ? w / h : 1.0f;
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world) const {
    const glm::vec4 clip = Projection(Aspect()) * View() * glm::vec4(world, 1);
    // Keeps the division finite for points in the camera's own plane; the returned z is still the
    // unclamped clip.w.
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const glm::vec2 size = DrawsToTexture() ? glm::vec2(targetSize) : CanvasSystem::kCanvasSize;
    const glm::vec2 fraction =
        glm::vec2(viewport.x, viewport.y) + (ndc * 0.5f + 0.5f) * glm::vec2(viewport.z, viewport.w);
    return {fraction.x * size.x, fraction.y * size.y, clip.w};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec2 size = DrawsToTexture() ? glm::vec2(targetSize) : CanvasSystem::kCanvasSize;
    const glm::vec2 fraction = screen / glm::max(size, glm::vec2(1e-6f));
    const glm::vec2 within =
        (fraction - glm::vec2(viewport.x, viewport.y)) / glm::max(glm::vec2(viewport.z, viewport.w), glm::vec2(1e-6f));
    const glm::vec2 ndc = within * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(Projection(Aspect()) * View());
    // Depth runs from -1 (near) to 1 (far), matching the _NO projection above.
    const auto unproject = [&](float z) {
        const glm::vec4 p = inverse * glm::vec4(ndc, z, 1);
        return glm::vec3(p) / p.w;
    };
    const glm::vec3 nearPoint = unproject(-1), farPoint = unproject(1);
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : Renderer3D::detail::Cameras()) {
        Camera* c = ref.TryGet();
        if (!c || !c->IsActiveAndEnabled() || c->IsDoomed() || c->DrawsToTexture()) continue;
        // A tagged camera wins at once; otherwise list order decides, not depth.
        if (c->Owner().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() {
    Renderer3D::detail::Register(this);
}

void Camera::OnDisable() {
    Renderer3D::detail::Unregister(this);
}

}  // namespace platform
