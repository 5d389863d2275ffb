/*
 * Builds flat-shaded triangle lists and uploads them to GL on demand. The primitives go through
 * Shared, which looks up a live mesh by its exact measures and colour and otherwise fills a new
 * one with AddTriangle, AddQuad and Band. Corners are passed in an order that makes the computed
 * face normal point outwards. VertexArray compares the context generation and the vertex count
 * with those of its last upload to decide whether to create or refill the buffers, so it needs a
 * current context.
 */
#include "platform/render/Mesh.h"

#include <array>
#include <cmath>
#include <map>

#include <GLES3/gl3.h>

#include "platform/render/Display.h"
#include "platform/render/Gpu.h"

namespace platform {
namespace {
glm::u8vec4 Bytes(glm::vec4 c) {
    return glm::u8vec4(glm::round(glm::clamp(c, glm::vec4(0), glm::vec4(1)) * 255.0f));
}
constexpr float kPi = 3.14159265358979f;

/// Primitives by shape and measures, while anything still holds them.
enum class Shape { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad, Wedge };
using Key = std::array<float, 9>;

std::map<Key, std::weak_ptr<Mesh>>& shared() {
    static std::map<Key, std::weak_ptr<Mesh>> meshes;
    return meshes;
}

/// The shared mesh for a shape, measures and colour, made by `make` when nothing holds one.
template <class Make>
std::shared_ptr<Mesh> Shared(Shape shape, glm::vec4 measures, glm::vec4 color, Make make) {
    // Floats are compared exactly, so the slightest difference in a measure or colour makes
    // another mesh. Callers limit their arguments first, so that equal shapes get equal keys.
    const Key key{float(shape), measures.x, measures.y, measures.z, measures.w, color.x, color.y, color.z, color.w};
    auto& all = shared();
    if (auto it = all.find(key); it != all.end()) {
        if (auto mesh = it->second.lock()) return mesh;
    }
    auto mesh = std::make_shared<Mesh>();
    make(*mesh);
    // The map holds weak pointers and keeps no mesh alive, but its dead entries stay behind. They
    // are swept out only when a new mesh is made and the map has grown past 256.
    if (all.size() > 256) std::erase_if(all, [](const auto& entry) { return entry.second.expired(); });
    all[key] = mesh;
    return mesh;
}

/// Joins two rings of points (upper above lower, both counter-clockwise seen from above) with outward faces.
void Band(Mesh& m, const std::vector<glm::vec3>& upper, const std::vector<glm::vec3>& lower, glm::vec4 color) {
    const std::size_t n = upper.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        // A ring shrunk to a point gives a triangle instead of a quad with a zero-length side. The
        // test allows a small distance because the cosine of a quarter turn in floats is about
        // 4e-8, not zero.
        const bool apex = glm::distance(upper[i], upper[j]) < 1e-6f;
        const bool foot = glm::distance(lower[i], lower[j]) < 1e-6f;
        if (apex && foot) continue;
        if (apex) {
            m.AddTriangle(lower[j], lower[i], upper[i], color);
        } else if (foot) {
            m.AddTriangle(lower[i], upper[i], upper[j], color);
        } else {
            m.AddQuad(lower[j], lower[i], upper[i], upper[j], color);
        }
    }
}

std::vector<glm::vec3> Ring(float y, float radius, int sides) {
    std::vector<glm::vec3> ring(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * kPi * float(i) / float(sides);
        ring[std::size_t(i)] = {std::cos(a) * radius, y, std::sin(a) * radius};
    }
    return ring;
}

}  // namespace

void Mesh::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // The cross product's length is twice the triangle's area. A triangle with almost none gets an
    // upward normal, which avoids dividing by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    const glm::u8vec4 col = Bytes(color);
    // Corners are not shared between triangles, since each face has its own normal. The vertex
    // count therefore stays a multiple of three, which TriangleCount and Append rely on.
    vertices_.push_back({a, n, col});
    vertices_.push_back({b, n, col});
    vertices_.push_back({c, n, col});
}

void Mesh::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
    // Split along the diagonal a-c, so the corners must go round the edge in order. Each half
    // computes its own normal, so a quad that is not flat shows a crease.
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, glm::vec4 color) {
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. The
    // transform must have an inverse, so no axis may be scaled to zero.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    // `other` must not be this mesh: the loop walks its vertices while this mesh's vector grows.
    for (const Vertex& v : other.vertices_) {
        Vertex w = v;
        w.position = glm::vec3(transform * glm::vec4(v.position, 1));
        w.normal = glm::normalize(normals * v.normal);
        w.color = Bytes(glm::vec4(v.color) / 255.0f * color);
        vertices_.push_back(w);
    }
    if (glm::determinant(glm::mat3(transform)) < 0) {  // a mirror turns faces inside out: turn them back
        // Starts at the first vertex just added and swaps two corners of each triangle. The
        // normals already point outwards, so only the winding has to change.
        for (std::size_t i = vertices_.size() - other.vertices_.size(); i + 2 < vertices_.size(); i += 3) {
            std::swap(vertices_[i + 1], vertices_[i + 2]);
        }
    }
}

float Mesh::Radius() const {
    float r = 0;
    // Compares squared lengths and takes a single root at the end; an empty mesh gives 0. The
    // distance is from the origin, not the shape's middle: a cylinder of radius 3 and height 4
    // gives 5.
    for (const Vertex& v : vertices_) r = std::max(r, glm::dot(v.position, v.position));
    return std::sqrt(r);
}

std::shared_ptr<Mesh> Mesh::Box(glm::vec3 size, glm::vec4 color) {
    return Shared(Shape::Box, glm::vec4(size, 0), color, [&](Mesh& m) {
        const glm::vec3 h = size * 0.5f;
        // Corners 0 to 3 go round the -z face, and corner i + 4 is corner i moved to the +z face.
        const glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                                {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
        m.AddQuad(p[4], p[5], p[6], p[7], color);  // +z
        m.AddQuad(p[1], p[0], p[3], p[2], color);  // -z
        m.AddQuad(p[5], p[1], p[2], p[6], color);  // +x
        m.AddQuad(p[0], p[4], p[7], p[3], color);  // -x
        m.AddQuad(p[7], p[6], p[2], p[3], color);  // +y
        m.AddQuad(p[0], p[1], p[5], p[4], color);  // -y
    });
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int detail, glm::vec4 color) {
    // Limited before the key is made, so a detail of 9 shares the mesh of detail 4. Each step
    // makes four times the faces: 20, 80, 320, 1280, 5120.
    detail = std::clamp(detail, 0, 4);
    return Shared(Shape::Sphere, {radius, float(detail), 0, 0}, color, [&](Mesh& m) {
        const float t = (1 + std::sqrt(5.0f)) / 2;
        std::vector<glm::vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                    {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
        for (auto& p : v) p = glm::normalize(p);
        std::vector<glm::ivec3> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                     {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                     {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                     {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
        for (int d = 0; d < detail; ++d) {
            // Two triangles meet at each edge, so the middle of an edge is remembered under its
            // sorted corner pair and found again from the other side. The map lasts one round, as
            // the next round has new edges.
            std::map<std::pair<int, int>, int> mid;
            const auto middle = [&](int a, int b) {
                const auto key = std::minmax(a, b);
                auto it = mid.find(key);
                if (it != mid.end()) return it->second;
                // Normalising pushes the middle out to the unit sphere; without it the subdivided
                // faces would stay flat.
                v.push_back(glm::normalize((v[std::size_t(a)] + v[std::size_t(b)]) * 0.5f));
                return mid[key] = int(v.size()) - 1;
            };
            std::vector<glm::ivec3> next;
            for (const auto& tri : f) {
                const int a = middle(tri.x, tri.y), b = middle(tri.y, tri.z), c = middle(tri.z, tri.x);
                // Three corner triangles and the one between the middles, all wound like the
                // triangle they replace.
                next.insert(next.end(), {{tri.x, a, c}, {tri.y, b, a}, {tri.z, c, b}, {a, b, c}});
            }
            f = std::move(next);
        }
        for (const auto& tri : f) {
            m.AddTriangle(v[std::size_t(tri.x)] * radius, v[std::size_t(tri.y)] * radius,
                          v[std::size_t(tri.z)] * radius, color);
        }
    });
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int sides, glm::vec4 color) {
    sides = std::max(3, sides);
    // A smaller height would make `straight` negative and the caps overlap. Radius 0.5 with height
    // 0.6 is built, and shared, as height 1: a ball.
    height = std::max(height, 2 * radius);
    return Shared(Shape::Capsule, {radius, height, float(sides), 0}, color, [&](Mesh& m) {
        // With 8 sides this is 2 steps, so each cap has 3 rings, at 90, 45 and 0 degrees from the
        // equator.
        const int steps = std::max(2, sides / 4);  // rings per cap, pole to equator
        const float straight = height / 2 - radius;
        std::vector<std::vector<glm::vec3>> rings;
        for (int i = 0; i <= steps; ++i) {  // the top cap, from its pole down
            const float a = kPi / 2 * (1 - float(i) / float(steps));
            rings.push_back(Ring(straight + std::sin(a) * radius, std::cos(a) * radius, sides));
        }
        for (int i = 0; i <= steps; ++i) {  // the bottom cap, from its equator down
            const float a = -kPi / 2 * float(i) / float(steps);
            rings.push_back(Ring(-straight + std::sin(a) * radius, std::cos(a) * radius, sides));
        }
        for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
            // Band number `steps` joins the two equators and forms the straight part; with no
            // length it would be a row of quads without area.
            if (straight <= 0 && i == std::size_t(steps)) continue;  // the two equators meet
            Band(m, rings[i], rings[i + 1], color);
        }
    });
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int sides, glm::vec4 color) {
    sides = std::max(3, sides);
    return Shared(Shape::Cylinder, {radius, height, float(sides), 0}, color, [&](Mesh& m) {
        const auto top = Ring(height, radius, sides), bottom = Ring(0, radius, sides);
        Band(m, top, bottom, color);
        for (int i = 0; i < sides; ++i) {
            const std::size_t a = std::size_t(i), b = std::size_t((i + 1) % sides);
            m.AddTriangle({0, height, 0}, top[b], top[a], color);
            m.AddTriangle(glm::vec3(0), bottom[a], bottom[b], color);
        }
    });
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int sides, glm::vec4 color) {
    sides = std::max(3, sides);
    return Shared(Shape::Cone, {radius, height, float(sides), 0}, color, [&](Mesh& m) {
        const auto bottom = Ring(0, radius, sides);
        // The upper ring has radius 0, so Band makes one triangle per side.
        Band(m, Ring(height, 0, sides), bottom, color);
        for (int i = 0; i < sides; ++i) {
            m.AddTriangle(glm::vec3(0), bottom[std::size_t(i)], bottom[std::size_t((i + 1) % sides)], color);
        }
    });
}

std::shared_ptr<Mesh> Mesh::Plane(float size, glm::vec4 color) {
    return Shared(Shape::Plane, {size, 0, 0, 0}, color, [&](Mesh& m) {
        const float h = size / 2;
        m.AddQuad({-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h}, color);
    });
}

std::shared_ptr<Mesh> Mesh::Quad(glm::vec2 size, glm::vec4 color) {
    return Shared(Shape::Quad, {size, 0, 0}, color, [&](Mesh& m) {
        const glm::vec2 h = size * 0.5f;
        m.AddQuad({h.x, -h.y, 0}, {-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, color);
    });
}

std::shared_ptr<Mesh> Mesh::Wedge(glm::vec3 size, glm::vec4 color) {
    return Shared(Shape::Wedge, glm::vec4(size, 0), color, [&](Mesh& m) {
        const glm::vec3 h = size * 0.5f;
        const glm::vec3 b0{-h.x, -h.y, -h.z}, b1{h.x, -h.y, -h.z}, b2{h.x, -h.y, h.z}, b3{-h.x, -h.y, h.z};
        const glm::vec3 t0{-h.x, h.y, -h.z}, t1{h.x, h.y, -h.z};
        m.AddQuad(b0, b1, b2, b3, color);  // bottom
        m.AddQuad(b1, b0, t0, t1, color);  // back
        m.AddQuad(b3, b2, t1, t0, color);  // slope
        m.AddTriangle(b1, t1, b2, color);  // +x
        m.AddTriangle(b0, b3, t0, color);  // -x
    });
}

unsigned Mesh::VertexArray() const {
    // Names from an earlier context went with it, so they are forgotten, not deleted. The count
    // starts at 1 and `generation_` at 0, so a new mesh also passes through here.
    if (generation_ != gpu::Generation()) {
        vao_ = vbo_ = 0;
        uploaded_ = 0;
        generation_ = gpu::Generation();
    }
    // The count is enough to notice a change because the mesh's methods only add vertices.
    // Altering vertices in place would not cause a new upload.
    if (vao_ && uploaded_ == vertices_.size()) return vao_;
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        // The vertex array remembers the buffer bound at this call, so later uploads refill that
        // same buffer and need not set the attributes again.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        // Normalised: the shader receives bytes 0 to 255 as 0 to 1.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STATIC_DRAW);
    uploaded_ = vertices_.size();
    glBindVertexArray(0);
    return vao_;
}

Mesh::~Mesh() {
    // A name from another generation may by now belong to some other object, and without an open
    // display there is no context to delete in.
    if (vao_ && generation_ == gpu::Generation() && Display::IsOpen()) {
        glDeleteBuffers(1, &vbo_);
        glDeleteVertexArrays(1, &vao_);
    }
}

}  // namespace platform
