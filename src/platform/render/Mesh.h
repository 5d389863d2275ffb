#pragma once
// A low-poly mesh: triangles with one normal per face (flat shading) and a colour per vertex, made from primitives.
// Meshes are shared (`shared_ptr`) between the renderers that draw them and upload themselves when first drawn.
// The primitives are shared too: asking twice for the same shape with the same measures gives the same mesh, so
// a crowd of figures built from them draws in a few instanced calls. A shared primitive must not be changed; to
// build a body of one's own, Append primitives into a new mesh.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Mesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::u8vec4 color;
    };

    /// Adds a triangle with its face normal, (b - a) × (c - a), which points out of the shape.
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
    void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color);
    /// Adds another mesh's triangles, moved by `transform` and coloured.
    void Append(const Mesh& other, const glm::mat4& transform, glm::vec4 color = {1, 1, 1, 1});

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    int TriangleCount() const { return int(vertices_.size() / 3); }
    /// The radius of a ball about the origin that holds every vertex (for culling).
    float Radius() const;

    // Primitives, centred on the origin (a cylinder or cone stands on y = 0), with outward normals.
    static std::shared_ptr<Mesh> Box(glm::vec3 size, glm::vec4 color = {1, 1, 1, 1});
    /// A sphere of 20 faces, subdivided `detail` times (0 to 4).
    static std::shared_ptr<Mesh> Sphere(float radius, int detail = 1, glm::vec4 color = {1, 1, 1, 1});
    /// A pill along the Y axis, `height` tall in all (at least its width), centred on the origin.
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int sides = 8, glm::vec4 color = {1, 1, 1, 1});
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides = 8, glm::vec4 color = {1, 1, 1, 1});
    static std::shared_ptr<Mesh> Cone(float radius, float height, int sides = 8, glm::vec4 color = {1, 1, 1, 1});
    /// A square on y = 0 facing up.
    static std::shared_ptr<Mesh> Plane(float size, glm::vec4 color = {1, 1, 1, 1});
    /// A rectangle on z = 0 facing -Z (towards a camera that looks along +Z).
    static std::shared_ptr<Mesh> Quad(glm::vec2 size, glm::vec4 color = {1, 1, 1, 1});
    /// A ramp in a box of `size`: full height at -Z, falling to nothing at +Z.
    static std::shared_ptr<Mesh> Wedge(glm::vec3 size, glm::vec4 color = {1, 1, 1, 1});

    /// Engine use: the GL vertex array, made on first use in the current context.
    unsigned VertexArray() const;
    ~Mesh();

private:
    std::vector<Vertex> vertices_;
    mutable unsigned vao_ = 0, vbo_ = 0, generation_ = 0;
    mutable std::size_t uploaded_ = 0;
};

}  // namespace platform
