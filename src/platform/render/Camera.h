#pragma once
// A camera: looks along its object's forward axis and draws the world's renderers whose layer is in its mask. A
// camera draws into the window (behind the canvas, in the canvas's place) or, given a target size, into a texture
// that a raw image shows (the hero view). A texture camera draws only while its picture is on screen, and with no
// enabled camera nothing of the world is drawn at all. Cameras draw by depth, texture cameras first.
//
// Components on a camera's object that are ICameraDrawHandlers hear just before and just after it draws, while
// they are active and enabled.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class RenderTarget;

/// A half line in the world: from `origin` along `direction` (unit length).
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

/// Told around each drawing of the camera on its own object.
class ICameraDrawHandler {
public:
    virtual ~ICameraDrawHandler() = default;
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

class Camera : public Component {
public:
    float fieldOfView = 45;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 300;
    glm::vec4 clearColor{0.55f, 0.75f, 0.95f, 1};
    /// When false only depth is cleared, and the camera draws over what is there.
    bool clearColorBuffer = true;
    int depth = 0;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Pixels of the texture to draw into; zero draws into the window.
    glm::ivec2 targetSize{0, 0};
    /// The part of its picture it draws into, as fractions: x, y (from the bottom left), width, height.
    glm::vec4 viewport{0, 0, 1, 1};
    /// Moves the middle of the picture, in fractions of its size: what the camera looks straight at shows at
    /// (0.5 + x, 0.5 + y) of its viewport, as a lens slid across in front of the film puts it, with no turn of the
    /// view (so a band of the screen that overlays leave free can be centred on what the camera follows).
    glm::vec2 lensShift{0, 0};

    /// The texture it draws into (made on first use; 0 for a window camera or without a display).
    unsigned TargetTexture();
    bool DrawsToTexture() const { return targetSize.x > 0 && targetSize.y > 0; }
    /// Frees the texture it draws into; the next use makes a new one, whose number may differ.
    void ReleaseTargetTexture();
    /// Whether its texture is made.
    bool HoldsTargetTexture() const { return target_ != nullptr; }

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
    /// Width over height of what it draws into (its viewport's part of the canvas or of its texture).
    float Aspect() const;
    /// A world point on the canvas (canvas units, origin bottom left; texture pixels for a texture camera); z is
    /// its distance in front of the camera (negative behind it, where x and y mean nothing).
    glm::vec3 WorldToScreen(glm::vec3 world) const;
    /// The ray from the camera through a point of its picture, in the units of WorldToScreen: it starts on the
    /// near plane and points away from the camera.
    Ray ScreenPointToRay(glm::vec2 screen) const;

    /// The window camera tagged "MainCamera", else the first enabled window camera; null when none.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;
    Camera();
    ~Camera() override;

    /// Engine use.
    RenderTarget* Target();

private:
    std::unique_ptr<RenderTarget> target_;
};

}  // namespace platform
