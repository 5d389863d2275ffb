#include "platform/render/Renderer3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Time.h"
#include "platform/render/Atlas.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Gpu.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasSystem.h"

namespace platform {
namespace Renderer3D {
namespace {

const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormal;
out vec3 vNormal;
out vec4 vColor;
out float vDepth;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    vNormal = uNormal * aNormal;
    vColor = aColor;
    vDepth = gl_Position.w;
}
)";

const char* kMeshFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uTint;
uniform vec3 uSunDir;
uniform vec3 uSun;
uniform vec3 uAmbient;
uniform vec3 uEmission;
uniform vec3 uFog;
uniform vec2 uFogRange;
in vec3 vNormal;
in vec4 vColor;
in float vDepth;
out vec4 outColor;
void main() {
    vec3 n = normalize(vNormal);
    float lambert = max(dot(n, -uSunDir), 0.0);
    vec4 base = vColor * uTint;
    vec3 lit = base.rgb * (uAmbient + uSun * lambert) + uEmission;
    float fog = clamp((vDepth - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    outColor = vec4(mix(lit, uFog, fog * 0.6), base.a);
}
)";

const char* kBillboardVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aDisc;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out float vDisc;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vUv = aUv;
    vColor = aColor;
    vDisc = aDisc;
}
)";

const char* kBillboardFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in float vDisc;
out vec4 outColor;
void main() {
    if (vDisc > 0.5) {
        float d = length(vUv * 2.0 - 1.0);
        outColor = vec4(vColor.rgb, vColor.a * clamp(1.0 - d, 0.0, 1.0) * 1.6);
    } else {
        outColor = texture(uTexture, vUv) * vColor;
    }
}
)";

struct BillboardVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
    float disc;
};

/// Camera-facing quads, in runs of one texture each.
struct Billboards {
    std::vector<BillboardVertex> vertices;
    std::vector<std::pair<unsigned, int>> runs;  // texture, first vertex
    void Clear() {
        vertices.clear();
        runs.clear();
    }
};

struct State {
    unsigned generation = 0;
    GLuint meshProgram = 0, billboardProgram = 0, vao = 0, vbo = 0;
    std::size_t vboBytes = 0;
    glm::vec3 sunDir = glm::normalize(glm::vec3(-0.4f, -1.0f, -0.5f));
    glm::vec3 sun{0.85f, 0.82f, 0.75f}, ambient{0.42f, 0.45f, 0.55f};
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Ref<LineRenderer>> lines;
    std::vector<Ref<ParticleSystem>> particles;
    std::vector<unsigned> shown, shownLast;
    Billboards billboards, shadows;
    struct Transparent {
        MeshRenderer* renderer;
        float distance;
    };
    std::vector<Transparent> transparent;
    std::vector<const Camera*> drawnOnce;
    Stats last;
};

State& state() {
    static State s;
    return s;
}

template <class T>
std::vector<Ref<T>>& ListOf();
template <>
std::vector<Ref<Camera>>& ListOf() {
    return state().cameras;
}
template <>
std::vector<Ref<MeshRenderer>>& ListOf() {
    return state().meshes;
}
template <>
std::vector<Ref<SpriteRenderer>>& ListOf() {
    return state().sprites;
}
template <>
std::vector<Ref<LineRenderer>>& ListOf() {
    return state().lines;
}
template <>
std::vector<Ref<ParticleSystem>>& ListOf() {
    return state().particles;
}

void Ready(State& s) {
    if (s.generation == gpu::Generation()) return;
    s.generation = gpu::Generation();
    s.meshProgram = gpu::LinkProgram(kMeshVertex, kMeshFragment, "lit mesh");
    s.billboardProgram = gpu::LinkProgram(kBillboardVertex, kBillboardFragment, "billboard");
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    s.vboBytes = 0;
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const GLsizei stride = sizeof(BillboardVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BillboardVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(BillboardVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardVertex, disc)));
    glBindVertexArray(0);
    gpu::OnRelease([] {
        State& st = state();
        glDeleteProgram(st.meshProgram);
        glDeleteProgram(st.billboardProgram);
        glDeleteBuffers(1, &st.vbo);
        glDeleteVertexArrays(1, &st.vao);
        st.meshProgram = st.billboardProgram = st.vao = st.vbo = 0;
        st.drawnOnce.clear();
    });
}

template <class T>
bool Draws(const Ref<T>& r, std::uint32_t mask) {
    const T* t = r.TryGet();
    return t && t->IsActiveAndEnabled() && !t->Owner().IsDoomed() && (mask >> (t->Owner().Layer() & 31) & 1u);
}

glm::u8vec4 Bytes(glm::vec4 c) {
    return glm::u8vec4(glm::round(glm::clamp(c, glm::vec4(0), glm::vec4(1)) * 255.0f));
}

/// A quad of two triangles; `texture` 0 is the atlas page of the white block.
void Quad(Billboards& out, glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec4 uv, glm::vec4 color, bool disc,
          unsigned texture = 0) {
    if (texture == 0) texture = Atlas::White().texture;
    if (out.runs.empty() || out.runs.back().first != texture) out.runs.emplace_back(texture, int(out.vertices.size()));
    const glm::u8vec4 c = Bytes(color);
    const float d = disc ? 1.0f : 0.0f;
    const BillboardVertex v[4] = {{centre - right - up, {uv.x, uv.w}, c, d},
                                  {centre + right - up, {uv.z, uv.w}, c, d},
                                  {centre + right + up, {uv.z, uv.y}, c, d},
                                  {centre - right + up, {uv.x, uv.y}, c, d}};
    out.vertices.insert(out.vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void DrawBillboards(State& s, const Billboards& b, const glm::mat4& viewProj) {
    if (b.vertices.empty()) return;
    glUseProgram(s.billboardProgram);
    glUniformMatrix4fv(glGetUniformLocation(s.billboardProgram, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(glGetUniformLocation(s.billboardProgram, "uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const std::size_t bytes = b.vertices.size() * sizeof(BillboardVertex);
    if (bytes > s.vboBytes) {
        s.vboBytes = std::max(bytes, s.vboBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.vboBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), b.vertices.data());
    for (std::size_t i = 0; i < b.runs.size(); ++i) {
        const int first = b.runs[i].second;
        const int end = i + 1 < b.runs.size() ? b.runs[i + 1].second : int(b.vertices.size());
        glBindTexture(GL_TEXTURE_2D, b.runs[i].first);
        glDrawArrays(GL_TRIANGLES, first, end - first);
        ++s.last.drawCalls;
    }
    glBindVertexArray(0);
}

void DrawMesh(State& s, MeshRenderer& r, const glm::mat4& viewProj) {
    const Mesh& mesh = *r.mesh;
    if (mesh.Vertices().empty()) return;
    const glm::mat4 model = r.Owner().WorldMatrix();
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    const GLuint p = s.meshProgram;
    glUniformMatrix4fv(glGetUniformLocation(p, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(glGetUniformLocation(p, "uModel"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(glGetUniformLocation(p, "uNormal"), 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4fv(glGetUniformLocation(p, "uTint"), 1, glm::value_ptr(r.tint));
    glUniform3fv(glGetUniformLocation(p, "uEmission"), 1, glm::value_ptr(r.emission));
    glBindVertexArray(mesh.VertexArray());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(mesh.Vertices().size()));
    ++s.last.drawCalls;
    s.last.triangles += mesh.TriangleCount();
}

void Render(State& s, Camera& cam, glm::vec4 viewport) {
    ++s.last.cameras;
    const float aspect = std::max(1e-3f, (viewport.z - viewport.x) / std::max(1.0f, viewport.w - viewport.y));
    const glm::mat4 viewProj = cam.Projection(aspect) * cam.View();
    const glm::vec3 eye = cam.Owner().Position();
    const glm::vec3 right = cam.Owner().Right(), up = cam.Owner().Up();
    glViewport(GLint(viewport.x), GLint(viewport.y), GLsizei(viewport.z - viewport.x),
               GLsizei(viewport.w - viewport.y));
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(viewport.x), GLint(viewport.y), GLsizei(viewport.z - viewport.x), GLsizei(viewport.w - viewport.y));
    glClearColor(cam.clearColor.x, cam.clearColor.y, cam.clearColor.z, cam.clearColor.w);
    glClear(GL_DEPTH_BUFFER_BIT | (cam.clearColorBuffer ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // meshes wind counter-clockwise in a right-handed sense; the left-handed view mirrors them
    glDisable(GL_BLEND);

    glUseProgram(s.meshProgram);
    glUniform3fv(glGetUniformLocation(s.meshProgram, "uSunDir"), 1, glm::value_ptr(s.sunDir));
    glUniform3fv(glGetUniformLocation(s.meshProgram, "uSun"), 1, glm::value_ptr(s.sun));
    glUniform3fv(glGetUniformLocation(s.meshProgram, "uAmbient"), 1, glm::value_ptr(s.ambient));
    glUniform3fv(glGetUniformLocation(s.meshProgram, "uFog"), 1, glm::value_ptr(glm::vec3(cam.clearColor)));
    glUniform2f(glGetUniformLocation(s.meshProgram, "uFogRange"), cam.farClip * 0.35f, cam.farClip);
    s.transparent.clear();
    s.shadows.Clear();
    for (const Ref<MeshRenderer>& ref : s.meshes) {
        if (!Draws(ref, cam.cullingMask) || !ref->mesh) continue;
        MeshRenderer& r = *ref;
        if (r.blobShadow > 0) {
            glm::vec3 at = r.Owner().Position();
            const float lift = std::clamp(at.y, 0.0f, 4.0f);
            at.y = 0.02f;
            const float radius = r.blobShadow * (1 + lift * 0.15f);
            Quad(s.shadows, at, {radius, 0, 0}, {0, 0, -radius}, {0, 0, 1, 1}, {0, 0, 0, 0.45f / (1 + lift * 0.5f)},
                 true);
        }
        if (r.tint.w < 0.999f) {
            s.transparent.push_back({&r, glm::length(r.Owner().Position() - eye)});
            continue;
        }
        DrawMesh(s, r, viewProj);
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    DrawBillboards(s, s.shadows, viewProj);
    std::sort(s.transparent.begin(), s.transparent.end(),
              [](const State::Transparent& a, const State::Transparent& b) { return a.distance > b.distance; });
    glUseProgram(s.meshProgram);
    for (const auto& t : s.transparent) DrawMesh(s, *t.renderer, viewProj);

    s.billboards.Clear();
    for (const Ref<SpriteRenderer>& ref : s.sprites) {
        if (!Draws(ref, cam.cullingMask) || !ref->sprite) continue;
        const AtlasRegion& region = ref->sprite->Region();
        if (!region.texture) continue;
        Quad(s.billboards, ref->Owner().Position(), right * ref->size.x * 0.5f, up * ref->size.y * 0.5f, region.uv,
             ref->color, false, region.texture);
    }
    for (const Ref<LineRenderer>& ref : s.lines) {
        if (!Draws(ref, cam.cullingMask)) continue;
        const LineRenderer& l = *ref;
        const std::size_t n = l.points.size();
        for (std::size_t i = 0; i + 1 < n + (l.loop && n > 2 ? 1 : 0); ++i) {
            const glm::vec3 a = l.points[i], b = l.points[(i + 1) % n];
            const glm::vec3 along = b - a;
            glm::vec3 side =
                glm::cross(along, l.faceCamera ? glm::normalize((a + b) * 0.5f - eye) : glm::vec3(0, 1, 0));
            if (glm::length(side) < 1e-6f) continue;
            side = glm::normalize(side) * (l.width * 0.5f);
            Quad(s.billboards, (a + b) * 0.5f, along * 0.5f, side, Atlas::White().uv, l.color, false);
        }
    }
    for (const Ref<ParticleSystem>& ref : s.particles) {
        if (!Draws(ref, cam.cullingMask)) continue;
        const ParticleSystem& ps = *ref;
        const AtlasRegion* region = ps.sprite ? &ps.sprite->Region() : nullptr;
        for (const auto& p : ps.Particles()) {
            const float t = std::clamp(p.age / std::max(p.life, 1e-3f), 0.0f, 1.0f);
            const float size = glm::mix(ps.startSize, ps.endSize, t) * 0.5f;
            const glm::vec4 color = glm::mix(ps.startColor, ps.endColor, t);
            const bool disc = !region || !region->texture;
            Quad(s.billboards, p.position, right * size, up * size, disc ? glm::vec4(0, 0, 1, 1) : region->uv, color,
                 disc, disc ? 0u : region->texture);
        }
    }
    DrawBillboards(s, s.billboards, viewProj);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
}

}  // namespace

void SetSun(glm::vec3 direction, glm::vec3 color, glm::vec3 ambient) {
    State& s = state();
    if (glm::length(direction) > 1e-6f) s.sunDir = glm::normalize(direction);
    s.sun = color;
    s.ambient = ambient;
}

void NoteShown(unsigned texture) {
    auto& shown = state().shown;
    if (std::find(shown.begin(), shown.end(), texture) == shown.end()) shown.push_back(texture);
}

void RenderCameras(glm::vec4 viewportPx) {
    State& s = state();
    s.last = {};
    std::swap(s.shown, s.shownLast);
    s.shown.clear();
    auto& cams = s.cameras;
    std::erase_if(cams, [](const Ref<Camera>& c) { return !c; });
    bool any = false;
    for (const Ref<Camera>& c : cams) any = any || (c->IsActiveAndEnabled() && !c->Owner().IsDoomed());
    if (!any || !Display::IsOpen()) return;  // nobody looks: nothing is drawn
    Ready(s);
    for (std::size_t i = 1; i < cams.size(); ++i) {
        for (std::size_t j = i; j > 0 && cams[j - 1]->depth > cams[j]->depth; --j) std::swap(cams[j - 1], cams[j]);
    }
    GLint windowFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer);
    for (const Ref<Camera>& ref : cams) {  // texture cameras first
        Camera& cam = *ref;
        if (!cam.IsActiveAndEnabled() || cam.Owner().IsDoomed() || !cam.DrawsToTexture()) continue;
        RenderTarget* target = cam.Target();
        const bool seen = std::find(s.shownLast.begin(), s.shownLast.end(), target->Texture()) != s.shownLast.end();
        const bool never = std::find(s.drawnOnce.begin(), s.drawnOnce.end(), &cam) == s.drawnOnce.end();
        if (!seen && !never) continue;
        if (never) s.drawnOnce.push_back(&cam);
        target->Bind();
        Render(s, cam, {0, 0, float(target->Size().x), float(target->Size().y)});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(windowFramebuffer));
    for (const Ref<Camera>& ref : cams) {
        Camera& cam = *ref;
        if (!cam.IsActiveAndEnabled() || cam.Owner().IsDoomed() || cam.DrawsToTexture()) continue;
        Render(s, cam, viewportPx);
    }
    const glm::ivec2 size = Display::PixelSize();
    glViewport(0, 0, size.x, size.y);
}

Stats Last() {
    return state().last;
}

namespace detail {
template <class T>
void Register(T* renderer) {
    auto& list = ListOf<T>();
    const Ref<T> ref(renderer);
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}
template <class T>
void Unregister(T* renderer) {
    std::erase(ListOf<T>(), Ref<T>(renderer));
}
const std::vector<Ref<Camera>>& Cameras() {
    return state().cameras;
}
template void Register<Camera>(Camera*);
template void Unregister<Camera>(Camera*);
template void Register<MeshRenderer>(MeshRenderer*);
template void Unregister<MeshRenderer>(MeshRenderer*);
template void Register<SpriteRenderer>(SpriteRenderer*);
template void Unregister<SpriteRenderer>(SpriteRenderer*);
template void Register<LineRenderer>(LineRenderer*);
template void Unregister<LineRenderer>(LineRenderer*);
template void Register<ParticleSystem>(ParticleSystem*);
template void Unregister<ParticleSystem>(ParticleSystem*);
}  // namespace detail

}  // namespace Renderer3D

}  // namespace platform
