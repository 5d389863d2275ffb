#include "platform/render/Mesh.h"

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
}  // namespace

void Mesh::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    const glm::u8vec4 col = Bytes(color);
    vertices_.push_back({a, n, col});
    vertices_.push_back({b, n, col});
    vertices_.push_back({c, n, col});
}

void Mesh::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, glm::vec4 color) {
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const Vertex& v : other.vertices_) {
        Vertex w = v;
        w.position = glm::vec3(transform * glm::vec4(v.position, 1));
        w.normal = glm::normalize(normals * v.normal);
        w.color = Bytes(glm::vec4(v.color) / 255.0f * color);
        vertices_.push_back(w);
    }
}

glm::vec3 Mesh::Extent() const {
    glm::vec3 e(0);
    for (const Vertex& v : vertices_) e = glm::max(e, glm::abs(v.position));
    return e;
}

std::shared_ptr<Mesh> Mesh::Box(glm::vec3 size, glm::vec4 color) {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                            {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    m->AddQuad(p[4], p[5], p[6], p[7], color);  // +z
    m->AddQuad(p[1], p[0], p[3], p[2], color);  // -z
    m->AddQuad(p[5], p[1], p[2], p[6], color);  // +x
    m->AddQuad(p[0], p[4], p[7], p[3], color);  // -x
    m->AddQuad(p[7], p[6], p[2], p[3], color);  // +y
    m->AddQuad(p[0], p[1], p[5], p[4], color);  // -y
    return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int detail, glm::vec4 color) {
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<glm::vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : v) p = glm::normalize(p);
    std::vector<glm::ivec3> f = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                 {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                 {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (int d = 0; d < std::clamp(detail, 0, 4); ++d) {
        std::map<std::pair<int, int>, int> mid;
        const auto middle = [&](int a, int b) {
            const auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            v.push_back(glm::normalize((v[a] + v[b]) * 0.5f));
            return mid[key] = int(v.size()) - 1;
        };
        std::vector<glm::ivec3> next;
        for (const auto& tri : f) {
            const int a = middle(tri.x, tri.y), b = middle(tri.y, tri.z), c = middle(tri.z, tri.x);
            next.insert(next.end(), {{tri.x, a, c}, {tri.y, b, a}, {tri.z, c, b}, {a, b, c}});
        }
        f = std::move(next);
    }
    auto m = std::make_shared<Mesh>();
    for (const auto& tri : f) m->AddTriangle(v[tri.x] * radius, v[tri.y] * radius, v[tri.z] * radius, color);
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int sides, glm::vec4 color) {
    auto m = std::make_shared<Mesh>();
    sides = std::max(3, sides);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
        const glm::vec3 b0{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        const glm::vec3 b1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        const glm::vec3 up{0, height, 0};
        m->AddQuad(b1, b0, b0 + up, b1 + up, color);
        m->AddTriangle(up, b1 + up, b0 + up, color);
        m->AddTriangle(glm::vec3(0), b0, b1, color);
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int sides, glm::vec4 color) {
    auto m = std::make_shared<Mesh>();
    sides = std::max(3, sides);
    const glm::vec3 tip{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
        const glm::vec3 b0{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        const glm::vec3 b1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        m->AddTriangle(b1, b0, tip, color);
        m->AddTriangle(glm::vec3(0), b0, b1, color);
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Plane(float size, glm::vec4 color) {
    auto m = std::make_shared<Mesh>();
    const float h = size / 2;
    m->AddQuad({-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h}, color);
    return m;
}

unsigned Mesh::VertexArray() const {
    if (generation_ != gpu::Generation()) {
        vao_ = vbo_ = 0;
        uploaded_ = 0;
        generation_ = gpu::Generation();
    }
    if (vao_ && uploaded_ == vertices_.size()) return vao_;
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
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
    if (vao_ && generation_ == gpu::Generation() && Display::IsOpen()) {
        glDeleteBuffers(1, &vbo_);
        glDeleteVertexArrays(1, &vao_);
    }
}

}  // namespace platform
