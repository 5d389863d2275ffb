#pragma once
// Draws a mesh with its object's world matrix, lit by the scene's light. `tint` colours it (its alpha below 1 makes
// it transparent: drawn after the opaque ones, back to front); `emission` adds light of its own, and a flash adds a
// fading glow over that (hits). It can cast a blob shadow: a soft dark disc on the ground (y = 0) under the object,
// smaller and fainter the higher the object is; a renderer without a mesh draws only its shadow (a figure's root
// casts the figure's). Renderers that share a mesh are drawn together in one call.

#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Mesh;

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    glm::vec4 tint{1, 1, 1, 1};
    /// Adds light of this colour.
    glm::vec3 emission{0};
    /// The radius of the blob shadow; 0: none.
    float blobShadow = 0;
    /// Hidden renderers stay registered but draw nothing (cheaper than disabling them for a moment).
    bool visible = true;

    /// Glows `color` at once, fading to nothing over `seconds` of game time; a new flash replaces the last.
    void Flash(glm::vec3 color = {1, 1, 1}, float seconds = 0.15f);
    /// The emission now: its own plus what is left of a flash.
    glm::vec3 Emission() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 flashColor_{0};
    float flashStart_ = 0, flashSeconds_ = 0;
};

/// Flashes every mesh renderer of an object and its descendants (a whole figure).
void FlashAll(Object& root, glm::vec3 color = {1, 1, 1}, float seconds = 0.15f);

}  // namespace platform
