/*
 * Draws the scene for the live cameras once per RenderCameras call: cameras that feed a texture
 * first, then those that draw to the window. The scene parts put themselves in per-type lists
 * through Register, and the one State object holds those lists, the GL names and the scratch
 * arrays. For each camera, Render culls and sorts the meshes, uploads their instances, then
 * gathers shadows, lines and cards into one vertex array that is drawn in stages. Ready has to run
 * before any drawing, because it makes the programs and buffers again when the GPU generation
 * changes. Item order, instance order and run order must agree, since the draws find their data by
 * index.
 */
#include "platform/render/Renderer3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/animation/ParticleSystem.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/render/Atlas.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Gpu.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldRenderers.h"
#include "platform/scene/Object.h"

namespace platform {
namespace Renderer3D {
namespace {

// Faces are flat, so lighting a vertex lights its face: the work is done per vertex and the colour is not
// interpolated. Only the fog, which depends on distance, is per pixel.
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec3 aNormal0;
layout(location = 8) in vec3 aNormal1;
layout(location = 9) in vec3 aNormal2;
layout(location = 10) in vec4 aTint;
layout(location = 11) in vec3 aEmission;
uniform mat4 uViewProj;
uniform vec3 uSunDir;
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uGround;
flat out vec4 vColor;
out float vDepth;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
    float lambert = max(dot(n, -uSunDir), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec4 base = aColor * aTint;
    vColor = vec4(base.rgb * (ambient + uSun * lambert) + aEmission, base.a);
    vDepth = gl_Position.w;
}
)";

const char* kMeshFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uFog;
uniform vec2 uFogRange;
flat in vec4 vColor;
in float vDepth;
out vec4 outColor;
void main() {
    float fog = clamp((vDepth - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    outColor = vec4(mix(vColor.rgb, uFog, fog * 0.6), vColor.a);
}
)";

// Positions arrive in world space, already turned towards the eye or laid flat on the CPU, so
// there is no model matrix here.
const char* kBillboardVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSoft;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out float vSoft;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vUv = aUv;
    vColor = aColor;
    vSoft = aSoft;
}
)";

// A positive softness draws a disc whose edge fades over that fraction of its radius; zero samples the texture.
const char* kBillboardFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in float vSoft;
out vec4 outColor;
void main() {
    if (vSoft > 0.0) {
        float d = length(vUv * 2.0 - 1.0);
        outColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(1.0 - vSoft, 1.0, d)));
    } else {
        outColor = texture(uTexture, vUv) * vColor;
    }
}
)";

// Per-instance data for attributes 3 to 11 of the mesh shader. DrawInstances takes the offsets
// from this layout, so a change here needs the same change there and in the shader.
struct Instance {
    glm::mat4 model;
    glm::vec3 normal[3];
    glm::vec4 tint;
    glm::vec3 emission;
};
// 16 floats of model, 9 of normal matrix, 4 of tint and 3 of emission make 32, or 128 bytes.
// Padding would show up here as a failed build.
static_assert(sizeof(Instance) == 32 * sizeof(float));

// One corner of a billboard, matching the attributes that Ready sets up. The colour is four bytes
// that GL scales back to 0..1.
struct BillboardVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
    float soft;
};

/// A mesh renderer that a camera is about to draw.
struct Item {
    // Borrowed pointers, which have to stay valid only while one camera is drawn; Gather fills the
    // lists afresh for the next one.
    MeshRenderer* renderer;
    // Null for entries in shadowOnly, which never reach DrawItems.
    const Mesh* mesh;
    glm::mat4 model;
    float depth;  // along the camera's view
    // Index into groupMeshes, set for opaque items only; the other lists leave it at 0.
    int group;
    bool mirrored;  // a negative scale turns its faces the other way on screen
};

/// Consecutive billboard vertices drawn in one call.
struct Run {
    // Counted in vertices, six to a quad, from the start of the billboard buffer.
    int first, count;
    unsigned texture;
    bool additive;
};

/// A billboard waiting to be sorted back to front.
struct Card {
    // right and up are half-axes, as Quad takes them.
    glm::vec3 centre, right, up;
    glm::vec4 uv, color;
    float soft, depth;
    unsigned texture;
};

// Everything the renderer keeps between calls. GL names belong to one GPU generation and are
// zeroed on release, while the registered lists and settings outlive it.
struct State {
    unsigned generation = 0;
    GLuint meshProgram = 0, billboardProgram = 0, vao = 0, vbo = 0, instanceVbo = 0;
    GLint viewProj = -1, sunDir = -1, sun = -1, sky = -1, ground = -1, fog = -1, fogRange = -1;
    GLint billboardViewProj = -1, billboardTexture = -1;
    // Allocated sizes of the two streaming buffers, not the bytes in use.
    std::size_t vboBytes = 0, instanceBytes = 0;
    glm::vec3 sunDirection =
        glm::normalize(glm::vec3(-0.4f, -1.0f, 0.5f));  // lights the faces a camera behind looks at
    glm::vec3 sunColor{0.62f, 0.6f, 0.55f}, ambient{0.5f, 0.52f, 0.6f};
    // Registration order matters here: it breaks ties between cameras of equal depth and decides
    // which light is used.
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Ref<LineRenderer>> lines;
    std::vector<Ref<ParticleRenderer>> particles;
    std::vector<Ref<Light>> lights;
    // Texture names passed to NoteShown since the last RenderCameras call, and those of the span
    // before it.
    std::vector<unsigned> shown, shownLast;
    // Texture cameras that have drawn their target at least once in this GPU generation.
    std::vector<Ref<Camera>> drawnOnce;
    // Scratch, kept between frames so that a frame like the last allocates nothing.
    std::vector<Item> opaque, transparent, shadowOnly;
    // Distinct mesh and mirrored pairs of the current camera; the position of a pair is its group
    // number.
    std::vector<std::pair<const Mesh*, bool>> groupMeshes;
    std::vector<Instance> instances;
    std::vector<BillboardVertex> billboards;
    std::vector<Run> runs;
    std::vector<Card> cards;
    std::vector<glm::vec3> points;
    // Set by Seal so that the next Mark can't extend a run of the stage before.
    bool sealed = false;
    bool wireframe = false;
    GLuint edgeIndices = 0;        // vertex pairs along every triangle's edges, shared by all meshes
    std::size_t edgeVertices = 0;  // how many vertices the edge indices cover
    Stats last;
};

// Built on first use, so renderers may register before anything has been drawn.
State& state() {
    static State s;
    return s;
}

// Declared without a body, so a type that has no specialisation below fails to link instead of
// getting a list nobody draws.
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
std::vector<Ref<ParticleRenderer>>& ListOf() {
    return state().particles;
}
template <>
std::vector<Ref<Light>>& ListOf() {
    return state().lights;
}

// Makes the GL objects once per GPU generation and costs one comparison otherwise. Uniform
// locations belong to a linked program, so they are looked up again together with it.
void Ready(State& s) {
    if (s.generation == gpu::Generation()) return;
    s.generation = gpu::Generation();
    s.meshProgram = gpu::LinkProgram(kMeshVertex, kMeshFragment, "lit mesh");
    s.billboardProgram = gpu::LinkProgram(kBillboardVertex, kBillboardFragment, "billboard");
    const GLuint p = s.meshProgram;
    s.viewProj = glGetUniformLocation(p, "uViewProj");
    s.sunDir = glGetUniformLocation(p, "uSunDir");
    s.sun = glGetUniformLocation(p, "uSun");
    s.sky = glGetUniformLocation(p, "uSky");
    s.ground = glGetUniformLocation(p, "uGround");
    s.fog = glGetUniformLocation(p, "uFog");
    s.fogRange = glGetUniformLocation(p, "uFogRange");
    s.billboardViewProj = glGetUniformLocation(s.billboardProgram, "uViewProj");
    s.billboardTexture = glGetUniformLocation(s.billboardProgram, "uTexture");
    glGenBuffers(1, &s.instanceVbo);
    // The new buffer has no storage yet; a capacity of 0 forces the first upload to allocate some.
    s.instanceBytes = 0;
    glGenBuffers(1, &s.edgeIndices);
    // Likewise makes the first wireframe draw fill the index buffer.
    s.edgeVertices = 0;
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    s.vboBytes = 0;
    // The vertex array remembers which buffer each attribute reads, so it stays valid when
    // UploadBillboards later gives the same buffer name bigger storage.
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const GLsizei stride = sizeof(BillboardVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BillboardVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(BillboardVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardVertex, soft)));
    glBindVertexArray(0);
    // Runs when the GPU objects are given up. Clearing drawnOnce makes each texture camera draw
    // again at least once afterwards, even if nothing showed its picture.
    gpu::OnRelease([] {
        State& st = state();
        glDeleteProgram(st.meshProgram);
        glDeleteProgram(st.billboardProgram);
        glDeleteBuffers(1, &st.vbo);
        glDeleteBuffers(1, &st.instanceVbo);
        glDeleteBuffers(1, &st.edgeIndices);
        glDeleteVertexArrays(1, &st.vao);
        st.meshProgram = st.billboardProgram = st.vao = st.vbo = st.instanceVbo = st.edgeIndices = 0;
        st.edgeVertices = 0;
        st.drawnOnce.clear();
    });
}

// True when the renderer still exists, is enabled, isn't about to be destroyed and sits on a layer
// the mask includes. The & 31 keeps the shift within the 32 bits: layer 3 tests bit 3, and layer
// 33 tests bit 1.
template <class T>
bool Draws(const Ref<T>& r, std::uint32_t mask) {
    const T* t = r.TryGet();
    return t && t->IsActiveAndEnabled() && !t->IsDoomed() && (mask >> (t->Owner().Layer() & 31) & 1u);
}

// Clamps before converting, because a float beyond 255 doesn't fit a byte. 0.5 becomes 127.5 and
// rounds to 128; 1.2 becomes 255.
glm::u8vec4 Bytes(glm::vec4 c) {
    return glm::u8vec4(glm::round(glm::clamp(c, glm::vec4(0), glm::vec4(1)) * 255.0f));
}

/// A quad about `centre` spanned by half-axes `right` and `up`, as two triangles; `uv` is u0, v0 (top), u1, v1.
void Quad(std::vector<BillboardVertex>& out, glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec4 uv,
          glm::vec4 color, float soft) {
    const glm::u8vec4 c = Bytes(color);
    // Corners run bottom left, bottom right, top right, top left. The bottom ones take uv.w, since
    // v grows downwards in the region.
    const BillboardVertex v[4] = {{centre - right - up, {uv.x, uv.w}, c, soft},
                                  {centre + right - up, {uv.z, uv.w}, c, soft},
                                  {centre + right + up, {uv.z, uv.y}, c, soft},
                                  {centre - right + up, {uv.x, uv.y}, c, soft}};
    // The draw uses no indices, so the two corners on the diagonal are repeated. Winding doesn't
    // matter, as Render turns face culling off for billboards.
    out.insert(out.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

/// Closes the billboard vertices added since the last mark into a run of `texture`: the last run grows when it
/// has the same texture and blending and no stage ended since.
void Mark(State& s, unsigned texture, bool additive) {
    // With one run {0, 6} and 12 vertices gathered, the new part starts at 6: the same texture and
    // blending stretch the run to 12, anything else pushes {6, 6}.
    const int end = int(s.billboards.size());
    const int first = s.runs.empty() ? 0 : s.runs.back().first + s.runs.back().count;
    // A stage that added nothing leaves the seal in place for the next one that does.
    if (end == first) return;
    Run* last = s.runs.empty() ? nullptr : &s.runs.back();
    if (last && !s.sealed && last->texture == texture && last->additive == additive) {
        last->count = end - last->first;
    } else {
        s.runs.push_back({first, end - first, texture, additive});
    }
    s.sealed = false;
}

/// Ends a stage: what follows starts a run of its own.
std::size_t Seal(State& s) {
    // The returned run count is where this stage ends and the next begins. Without the seal, lines
    // using the same white texture as the shadows would grow the last shadow run and be drawn too
    // early.
    s.sealed = true;
    return s.runs.size();
}

/// Uploads the gathered billboards and draws runs [from, to).
void DrawRuns(State& s, std::size_t from, std::size_t to, const glm::mat4& viewProj) {
    if (from >= to) return;
    glUseProgram(s.billboardProgram);
    glUniformMatrix4fv(s.billboardViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(s.billboardTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.vao);
    // Runs are drawn in the order they were gathered, which is what keeps the back-to-front order
    // of the cards.
    for (std::size_t i = from; i < to; ++i) {
        const Run& r = s.runs[i];
        if (r.additive) {
            // Adds light scaled by alpha and takes nothing away from what is behind, so the order
            // among additive quads doesn't change the picture.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            // Alpha has factors of its own so that the target's coverage builds up: 0.5 over 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        glBindTexture(GL_TEXTURE_2D, r.texture);
        glDrawArrays(GL_TRIANGLES, r.first, r.count);
        ++s.last.drawCalls;
        s.last.triangles += r.count / 3;
    }
    // An additive run may have come last, so normal blending is put back for whatever draws next.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
}

// Sends the vertices of all stages at once, so it has to come after the last Mark and before the
// first DrawRuns. With nothing gathered there are no runs either, and the buffer isn't touched.
void UploadBillboards(State& s) {
    if (s.billboards.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const std::size_t bytes = s.billboards.size() * sizeof(BillboardVertex);
    if (bytes > s.vboBytes) {
        // At least doubling keeps reallocations rare: with room for 1000 bytes and 1100 needed, it
        // takes 2000. The old contents are dropped, which is fine because the whole array is
        // written next.
        s.vboBytes = std::max(bytes, s.vboBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.vboBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), s.billboards.data());
}

// Grows like the billboard buffer. It holds the opaque items followed by the transparent ones of a
// single camera, and the next camera overwrites it.
void UploadInstances(State& s) {
    if (s.instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
    const std::size_t bytes = s.instances.size() * sizeof(Instance);
    if (bytes > s.instanceBytes) {
        s.instanceBytes = std::max(bytes, s.instanceBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.instanceBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), s.instances.data());
}

/// Draws `count` instances of a mesh, starting at instance `first` of the uploaded instance buffer.
void DrawInstances(State& s, const Mesh& mesh, int first, int count) {
    glBindVertexArray(mesh.VertexArray());
    // glVertexAttribPointer records the buffer bound at that moment, so the instance buffer has to
    // be bound before the pointers are set.
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
    const auto at = [&](std::size_t offset) {
        // GL ES 3.0 has no base instance for its draw calls, so the first instance goes into the
        // pointers: instance 3 starts at 3 * 128 = 384 bytes. That is why the pointers are set
        // again for each call.
        return reinterpret_cast<void*>(std::size_t(first) * sizeof(Instance) + offset);
    };
    const GLsizei stride = sizeof(Instance);
    // A matrix takes one attribute location per column, so the model fills 3 to 6 and the normal
    // matrix 7 to 9.
    for (int c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(GLuint(3 + c));
        glVertexAttribPointer(GLuint(3 + c), 4, GL_FLOAT, GL_FALSE, stride, at(sizeof(glm::vec4) * std::size_t(c)));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(GLuint(3 + c), 1);
    }
    for (int c = 0; c < 3; ++c) {
        glEnableVertexAttribArray(GLuint(7 + c));
        glVertexAttribPointer(GLuint(7 + c), 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, normal) + sizeof(glm::vec3) * std::size_t(c)));
        glVertexAttribDivisor(GLuint(7 + c), 1);
    }
    glEnableVertexAttribArray(10);
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, tint)));
    glVertexAttribDivisor(10, 1);
    glEnableVertexAttribArray(11);
    glVertexAttribPointer(11, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, emission)));
    glVertexAttribDivisor(11, 1);
    const std::size_t vertices = mesh.Vertices().size();
    if (s.wireframe) {
        // GL ES has no polygon mode: each triangle's three edges become lines over the same vertices.
        if (vertices > s.edgeVertices) {
            // The pairs depend only on vertex numbers, so one index buffer serves all meshes and
            // is rebuilt only for a mesh larger than any before.
            s.edgeVertices = std::max(vertices, s.edgeVertices * 2);
            std::vector<GLuint> pairs;
            pairs.reserve(s.edgeVertices * 2);
            // The first triangle gives 0-1, 1-2, 2-0, the next 3-4, 4-5, 5-3. An incomplete
            // triangle at the end is left out.
            for (GLuint t = 0; t + 2 < GLuint(s.edgeVertices); t += 3) {
                pairs.insert(pairs.end(), {t, t + 1, t + 1, t + 2, t + 2, t});
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.edgeIndices);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(pairs.size() * sizeof(GLuint)), pairs.data(),
                         GL_STATIC_DRAW);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.edgeIndices);  // part of the mesh's vertex array from now on
        // Six indices per triangle: 36 vertices are 12 triangles and 72 indices.
        glDrawElementsInstanced(GL_LINES, GLsizei(vertices / 3 * 6), GL_UNSIGNED_INT, nullptr, count);
        s.last.wireframe += count;
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, 0, GLsizei(vertices), count);
        s.last.triangles += mesh.TriangleCount() * count;
    }
    glBindVertexArray(0);
    ++s.last.drawCalls;
    s.last.meshes += count;
}

// The caller has to add items in the order they will be drawn, because DrawItems finds an instance
// by its item's index alone.
void AddInstance(State& s, const Item& item) {
    Instance in;
    in.model = item.model;
    // The inverse transpose keeps normals at right angles to their faces under uneven scale: a
    // scale of 2 along x turns into 0.5 for the normal's x. The shader brings the length back to
    // 1.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    in.normal[0] = normal[0];
    in.normal[1] = normal[1];
    in.normal[2] = normal[2];
    in.tint = item.renderer->tint;
    in.emission = item.renderer->Emission();
    s.instances.push_back(in);
}

/// The six planes of a view (inward normals in xyz, distance in w).
std::array<glm::vec4, 6> Frustum(const glm::mat4& m) {
    // The rows of the matrix; glm indexes by column first. A point is in view when -w <= x <= w,
    // and the same for y and z, so each plane is the w row plus or minus another row.
    const glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]}, r1{m[0][1], m[1][1], m[2][1], m[3][1]},
        r2{m[0][2], m[1][2], m[2][2], m[3][2]}, r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    std::array<glm::vec4, 6> planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // Unit normals turn the dot product in Outside into a true distance, which can be compared
    // with a radius. The lower bound prevents a division by zero.
    for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
    return planes;
}

// Tests a sphere against the planes one by one. At -1.5 from a plane a radius of 1 is outside, at
// -0.5 it is kept. A sphere beyond a corner of the view may still pass, which only costs a
// needless draw.
bool Outside(const std::array<glm::vec4, 6>& planes, glm::vec3 centre, float radius) {
    for (const glm::vec4& p : planes) {
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return true;
    }
    return false;
}

// direction is the way the light travels; the shader negates it to face the sun.
struct Lighting {
    glm::vec3 direction, color, sky, ground;
};

// The first usable light in registration order wins and further ones have no effect. The values
// from SetSun count only when there is no such light, with the ground at 70% of the ambient
// colour.
Lighting SceneLight(State& s) {
    for (const Ref<Light>& ref : s.lights) {
        const Light* l = ref.TryGet();
        if (!l || !l->IsActiveAndEnabled() || l->IsDoomed()) continue;
        return {glm::normalize(l->Owner().Forward()), l->color * l->intensity, l->skyAmbient, l->groundAmbient};
    }
    return {s.sunDirection, s.sunColor, s.ambient, s.ambient * 0.7f};
}

/// Gathers the mesh renderers that `cam` sees into the opaque and transparent lists.
void Gather(State& s, const Camera& cam, const glm::mat4& viewProj, glm::vec3 eye, glm::vec3 forward) {
    const auto planes = Frustum(viewProj);
    s.opaque.clear();
    s.transparent.clear();
    s.shadowOnly.clear();
    for (const Ref<MeshRenderer>& ref : s.meshes) {
        if (!Draws(ref, cam.cullingMask)) continue;
        MeshRenderer& r = *ref;
        if (!r.visible) continue;
        if (r.tint.w <= 0) continue;
        // A renderer without a mesh can still cast a blob shadow, so it is tested by its spot on
        // the ground instead of by a mesh radius.
        if (!r.mesh || r.mesh->Vertices().empty()) {
            if (r.blobShadow <= 0) continue;
            glm::vec3 ground = r.Owner().Position();
            ground.y = 0;
            // 1.6 is the most AddShadows can enlarge a blob: 1 + 4 * 0.15. The two must change
            // together, or shadows vanish at the edge of the view.
            if (!Outside(planes, ground, r.blobShadow * 1.6f)) {
                s.shadowOnly.push_back({&r, nullptr, glm::translate(glm::mat4(1), r.Owner().Position()), 0, 0, false});
            }
            continue;
        }
        const glm::mat4 model = r.Owner().WorldMatrix();
        const glm::vec3 centre(model[3]);
        // The longest axis scales the sphere, so that it still encloses a mesh stretched unevenly.
        const float scale = std::max(
            {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
        if (Outside(planes, centre, r.mesh->Radius() * scale)) {
            ++s.last.culled;
            continue;
        }
        // Depth is measured along the view direction, not as the distance to the eye. A negative
        // determinant means an odd number of mirrored axes; two cancel out.
        const Item item{
            &r, r.mesh.get(), model, glm::dot(centre - eye, forward), 0, glm::determinant(glm::mat3(model)) < 0};
        (r.tint.w < 0.999f ? s.transparent : s.opaque).push_back(item);
    }
    // Opaque: front to back, then gathered by mesh (in the order the meshes first appear), front to back within.
    std::sort(s.opaque.begin(), s.opaque.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    // Depths of 1, 2 and 3 on meshes A, B and A give groups 0, 1 and 0, so the draw order becomes
    // A, A, B: two calls instead of three.
    s.groupMeshes.clear();
    for (Item& item : s.opaque) {
        const std::pair<const Mesh*, bool> key{item.mesh, item.mirrored};
        auto it = std::find(s.groupMeshes.begin(), s.groupMeshes.end(), key);
        item.group = int(it - s.groupMeshes.begin());
        if (it == s.groupMeshes.end()) s.groupMeshes.push_back(key);
    }
    // It has to be a stable sort, or the front-to-back order within a group would be lost.
    std::stable_sort(s.opaque.begin(), s.opaque.end(), [](const Item& a, const Item& b) { return a.group < b.group; });
    // Blending needs the farthest first, so transparent items are not grouped by mesh; only
    // neighbours that happen to share one go into a single call.
    std::sort(s.transparent.begin(), s.transparent.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

/// Draws the items in order, one call per stretch of the same mesh; their instances start at `base`.
void DrawItems(State& s, const std::vector<Item>& items, int base) {
    // Items A, A, B with a base of 5 become two calls: two instances from 5, then one from 7.
    std::size_t i = 0;
    while (i < items.size()) {
        std::size_t j = i + 1;
        while (j < items.size() && items[j].mesh == items[i].mesh && items[j].mirrored == items[i].mirrored) ++j;
        glFrontFace(items[i].mirrored ? GL_CCW : GL_CW);  // outward faces turn clockwise in a left-handed view
        DrawInstances(s, *items[i].mesh, base + int(i), int(j - i));
        i = j;
    }
    glFrontFace(GL_CW);
}

// Lays a soft dark disc on the ground under each gathered item. Needs the lists that Gather filled
// for this camera.
void AddShadows(State& s) {
    const AtlasRegion white = Atlas::White();
    const auto shadow = [&](const Item& item) {
        const float size = item.renderer->blobShadow;
        if (size <= 0) return;
        glm::vec3 at(item.model[3]);
        // Height makes the blob wider and fainter, up to 4 units. At a height of 2 a size of 1
        // gives a radius of 1.3 and an alpha of 0.42 / 2 = 0.21.
        const float lift = std::clamp(at.y, 0.0f, 4.0f);
        at.y = 0.02f;
        const float radius = size * (1 + lift * 0.15f);
        // A fading mesh takes its shadow along: an alpha of 0.5 leaves 75% of it, and from two
        // thirds up it is whole.
        const float fade = item.mesh ? std::min(item.renderer->tint.w * 1.5f, 1.0f) : 1.0f;
        const float alpha = 0.42f / (1 + lift * 0.5f) * fade;
        // The axes lie along x and z, so the quad is flat. A softness of 0.7 keeps the inner 30%
        // of the radius solid.
        Quad(s.billboards, at, {radius, 0, 0}, {0, 0, -radius}, {0, 0, 1, 1}, {0.05f, 0.04f, 0.08f, alpha}, 0.7f);
    };
    for (const Item& item : s.opaque) shadow(item);
    for (const Item& item : s.transparent) shadow(item);
    for (const Item& item : s.shadowOnly) shadow(item);
    Mark(s, white.texture, false);
}

void AddLines(State& s, const Camera& cam, glm::vec3 eye) {
    const AtlasRegion white = Atlas::White();
    for (const Ref<LineRenderer>& ref : s.lines) {
        if (!Draws(ref, cam.cullingMask)) continue;
        const LineRenderer& l = *ref;
        std::vector<glm::vec3>& points = s.points;
        // Works on a copy, so the conversion to world space leaves the renderer's own points
        // alone.
        points.assign(l.points.begin(), l.points.end());
        if (l.local) {
            const glm::mat4 m = l.Owner().WorldMatrix();
            for (glm::vec3& p : points) p = glm::vec3(m * glm::vec4(p, 1));
        }
        const std::size_t n = points.size();
        if (n < 2 || l.fill <= 0 || l.color.w <= 0) continue;
        // A loop adds the segment from the last point back to the first; with two points that
        // would only retrace the line.
        const std::size_t segments = l.loop && n > 2 ? n : n - 1;
        float total = 0;
        for (std::size_t i = 0; i < segments; ++i) total += glm::distance(points[i], points[(i + 1) % n]);
        // fill is a share of the whole length. Segments of 4 and 6 at a fill of 0.5 give a budget
        // of 5: the first is drawn whole, the second is cut to 1.
        float budget = total * std::min(l.fill, 1.0f);
        for (std::size_t i = 0; i < segments && budget > 1e-6f; ++i) {
            const glm::vec3 a = points[i];
            glm::vec3 b = points[(i + 1) % n];
            const float length = glm::distance(a, b);
            if (length < 1e-6f) continue;
            // The cut uses the budget before this segment is taken off it. After a cut the budget
            // is no longer positive, which ends the loop.
            if (length > budget) b = a + (b - a) * (budget / length);
            budget -= length;
            const glm::vec3 along = b - a;
            // Ground lines lie flat; others use the ray from the eye to the middle of the segment,
            // so the ribbon shows its full width.
            const glm::vec3 normal =
                l.facing == LineRenderer::Facing::Ground ? glm::vec3(0, 1, 0) : (a + b) * 0.5f - eye;
            glm::vec3 side = glm::cross(along, normal);
            // A segment parallel to the normal has no sideways direction, and normalising a zero
            // vector would give NaN corners.
            if (glm::length(side) < 1e-9f) continue;
            side = glm::normalize(side) * (l.width * 0.5f);
            // Each segment runs half a width past its ends, so that corners close.
            const glm::vec3 overhang = glm::normalize(along) * (l.width * 0.25f);
            // With a width of 0.4 the half-axis across is 0.2 and each end gains 0.1.
            Quad(s.billboards, (a + b) * 0.5f, along * 0.5f + overhang, side, white.uv, l.color, 0);
        }
    }
    Mark(s, white.texture, false);
}

/// Sprites and particles: alpha ones sorted back to front, then the additive ones.
void AddCards(State& s, const Camera& cam, glm::vec3 eye, glm::vec3 forward, glm::vec3 right, glm::vec3 up) {
    const AtlasRegion white = Atlas::White();
    s.cards.clear();
    for (const Ref<SpriteRenderer>& ref : s.sprites) {
        if (!Draws(ref, cam.cullingMask) || !ref->sprite) continue;
        const SpriteRenderer& r = *ref;
        const AtlasRegion& region = r.sprite->Region();
        if (!region.texture || r.color.w <= 0) continue;
        const glm::vec3 halfRight = right * (r.size.x * 0.5f), halfUp = up * (r.size.y * 0.5f);
        // Moves the quad so that the pivot lands on the object: (0.5, 0.5) centres it, while (0.5,
        // 0) raises it by half its height to stand on that point.
        const glm::vec3 centre = r.Owner().Position() + halfRight * (1 - 2 * r.pivot.x) + halfUp * (1 - 2 * r.pivot.y);
        s.cards.push_back(
            {centre, halfRight, halfUp, region.uv, r.color, 0, glm::dot(centre - eye, forward), region.texture});
    }
    // Called twice, once per blend mode, so that the alpha cards can be sorted before additive
    // ones join the same list.
    const auto particles = [&](bool additive) {
        for (const Ref<ParticleRenderer>& ref : s.particles) {
            if (!Draws(ref, cam.cullingMask)) continue;
            const ParticleRenderer& r = *ref;
            if ((r.blend == ParticleBlend::Additive) != additive) continue;
            const Ref<ParticleSystem> system = r.Owner().Get<ParticleSystem>();
            if (!system) continue;
            const AtlasRegion* region = r.sprite ? &r.sprite->Region() : nullptr;
            const bool disc = !region || !region->texture;
            for (const Particle& p : system->Particles()) {
                // Goes from 0 at birth to 1 at the end of life; the lower bound covers a lifetime
                // of zero.
                const float t = std::clamp(p.age / std::max(p.lifetime, 1e-3f), 0.0f, 1.0f);
                // Size 2 with an endSize of 0.5 is 1.5 across halfway through life, so half is
                // 0.75.
                const float half = p.size * glm::mix(1.0f, r.endSize, t) * 0.5f;
                glm::vec4 color = p.colour;
                if (r.fadeOut) color.w *= 1 - t;
                if (half <= 0 || color.w <= 0.002f) continue;
                const glm::vec3 at = system->WorldPosition(p);
                // Without a texture the particle becomes a disc that fades from the centre to the
                // rim. The shader doesn't sample then, but sharing the white texture lets such
                // cards merge into one run.
                s.cards.push_back({at, right * half, up * half, disc ? glm::vec4(0, 0, 1, 1) : region->uv, color,
                                   disc ? 1.0f : 0.0f, glm::dot(at - eye, forward),
                                   disc ? white.texture : region->texture});
            }
        }
    };
    particles(false);
    std::sort(s.cards.begin(), s.cards.end(), [](const Card& a, const Card& b) { return a.depth > b.depth; });
    const auto emit = [&](std::size_t from, bool additive) {
        for (std::size_t i = from; i < s.cards.size(); ++i) {
            const Card& c = s.cards[i];
            Quad(s.billboards, c.centre, c.right, c.up, c.uv, c.color, c.soft);
            // Marking after each quad cuts a new run wherever the sorted order changes texture.
            Mark(s, c.texture, additive);
        }
    };
    emit(0, false);
    const std::size_t additiveFrom = s.cards.size();
    particles(true);
    emit(additiveFrom, true);
}

/// Tells the camera's draw handlers that it is about to draw (`before`) or has drawn.
void TellHandlers(Camera& cam, bool before) {
    Object& o = cam.Owner();
    for (const auto& c : o.Components()) {
        auto* handler = dynamic_cast<ICameraDrawHandler*>(c.get());
        if (!handler || !c->IsActiveAndEnabled() || c->IsDoomed()) continue;
        // Goes through Guard, with the object's path and the handler's name as the label.
        Guard([&] { return o.Path() + " " + (before ? "OnPreRender" : "OnPostRender"); },
              [&] { before ? handler->OnPreRender() : handler->OnPostRender(); });
    }
}

void Render(State& s, Camera& cam, glm::vec4 viewport) {
    // Runs before the camera's pose and projection are read, so what a handler changes on the
    // camera counts in this very picture.
    TellHandlers(cam, true);
    ++s.last.cameras;
    // The bounds keep the aspect positive and finite when the viewport has no width or height.
    const float aspect = std::max(1e-3f, (viewport.z - viewport.x) / std::max(1.0f, viewport.w - viewport.y));
    const glm::mat4 viewProj = cam.Projection(aspect) * cam.View();
    const Object& eyeObject = cam.Owner();
    const glm::vec3 eye = eyeObject.Position(), forward = eyeObject.Forward();
    const glm::vec3 right = eyeObject.Right(), up = eyeObject.Up();
    const GLint x = GLint(std::floor(viewport.x)), y = GLint(std::floor(viewport.y));
    const GLsizei w = GLsizei(std::lround(viewport.z - viewport.x)), h = GLsizei(std::lround(viewport.w - viewport.y));
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so this is what keeps one camera from
    // wiping the part of another.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glClearColor(cam.clearColor.x, cam.clearColor.y, cam.clearColor.z, cam.clearColor.w);
    // A depth clear does nothing while depth writes are off.
    glDepthMask(GL_TRUE);
    // A camera that keeps the colour buffer draws over the earlier picture, but still starts with
    // a fresh depth buffer.
    glClear(GL_DEPTH_BUFFER_BIT | (cam.clearColorBuffer ? GL_COLOR_BUFFER_BIT : 0));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // outward faces turn clockwise on screen in a left-handed view
    glDisable(GL_BLEND);

    Gather(s, cam, viewProj, eye, forward);
    // Opaque first, then transparent: the transparent DrawItems call below relies on its instances
    // starting at opaque.size().
    s.instances.clear();
    for (const Item& item : s.opaque) AddInstance(s, item);
    for (const Item& item : s.transparent) AddInstance(s, item);
    UploadInstances(s);

    const Lighting light = SceneLight(s);
    glUseProgram(s.meshProgram);
    glUniformMatrix4fv(s.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(s.sunDir, 1, glm::value_ptr(light.direction));
    glUniform3fv(s.sun, 1, glm::value_ptr(light.color));
    glUniform3fv(s.sky, 1, glm::value_ptr(light.sky));
    glUniform3fv(s.ground, 1, glm::value_ptr(light.ground));
    // Fog takes the background colour, so far meshes fade towards what is behind them, from 35% of
    // the far distance on.
    glUniform3fv(s.fog, 1, glm::value_ptr(glm::vec3(cam.clearColor)));
    glUniform2f(s.fogRange, cam.farClip * 0.35f, cam.farClip);
    DrawItems(s, s.opaque, 0);

    // Everything after the opaque meshes blends and leaves the depth buffer alone.
    s.billboards.clear();
    // Has to be emptied along with the billboards, because Mark works out where a new run starts
    // from the last one.
    s.runs.clear();
    s.sealed = false;
    AddShadows(s);
    const std::size_t shadowRuns = Seal(s);
    AddLines(s, cam, eye);
    const std::size_t lineRuns = Seal(s);
    AddCards(s, cam, eye, forward, right, up);
    UploadBillboards(s);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Pulls the shadows slightly towards the eye in depth, so that they don't flicker against
    // ground at nearly the same height.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    DrawRuns(s, 0, shadowRuns, viewProj);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glEnable(GL_CULL_FACE);
    // DrawRuns has switched to the billboard program. The mesh uniforms set earlier are kept by
    // their program and needn't be sent again.
    glUseProgram(s.meshProgram);
    DrawItems(s, s.transparent, int(s.opaque.size()));
    glDisable(GL_CULL_FACE);

    // Lines and cards follow the transparent meshes and so blend over them; since those write no
    // depth, they can't hide either.
    DrawRuns(s, shadowRuns, lineRuns, viewProj);
    DrawRuns(s, lineRuns, s.runs.size(), viewProj);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    // Back to GL's default winding for drawing that comes after.
    glFrontFace(GL_CCW);
    TellHandlers(cam, false);
}

/// The part of `area` (x0, y0, x1, y1) that a camera's fractional viewport covers.
glm::vec4 Part(glm::vec4 area, glm::vec4 fraction) {
    // fraction is x, y, width, height: (0.5, 0, 0.5, 1) of an 800 by 600 area gives (400, 0, 800,
    // 600).
    const glm::vec2 size{area.z - area.x, area.w - area.y};
    const glm::vec2 lo = glm::vec2(area.x, area.y) + size * glm::vec2(fraction.x, fraction.y);
    return {lo, lo + size * glm::vec2(fraction.z, fraction.w)};
}

bool Live(const Ref<Camera>& c) {
    const Camera* cam = c.TryGet();
    return cam && cam->IsActiveAndEnabled() && !cam->IsDoomed();
}

}  // namespace

// Sets the light used while no Light component is active. A direction of almost no length is
// ignored and the old one stays, but the colours are still taken.
void SetSun(glm::vec3 direction, glm::vec3 color, glm::vec3 ambient) {
    State& s = state();
    if (glm::length(direction) > 1e-6f) s.sunDirection = glm::normalize(direction);
    s.sunColor = color;
    s.ambient = ambient;
}

void SetWireframe(bool on) {
    state().wireframe = on;
}

bool Wireframe() {
    return state().wireframe;
}

// Has to be called again for each frame that shows the texture, since RenderCameras starts a new
// list every time. Repeats are dropped.
void NoteShown(unsigned texture) {
    auto& shown = state().shown;
    if (std::find(shown.begin(), shown.end(), texture) == shown.end()) shown.push_back(texture);
}

void RenderCameras(glm::vec4 viewportPx) {
    State& s = state();
    s.last = {};
    // Happens before the early return, so the lists move on even in a frame where nothing is
    // drawn.
    std::swap(s.shown, s.shownLast);
    s.shown.clear();
    auto& cams = s.cameras;
    // Dead references go first, because the sort below reads the depth of each camera left.
    std::erase_if(cams, [](const Ref<Camera>& c) { return !c; });
    std::erase_if(s.drawnOnce, [](const Ref<Camera>& c) { return !c; });
    if (std::none_of(cams.begin(), cams.end(), Live) || !Display::IsOpen()) return;  // nobody looks
    Ready(s);
    // Lower depth is drawn first and so ends up underneath; cameras of equal depth keep their
    // order.
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    GLint windowFramebuffer = 0;
    // Remembers what the caller had bound, which need not be framebuffer 0, so that the window
    // cameras draw there.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer);
    for (const Ref<Camera>& ref : cams) {  // texture cameras first
        if (!Live(ref) || !ref->DrawsToTexture()) continue;
        Camera& cam = *ref;
        RenderTarget* target = cam.Target();
        if (!target) continue;
        const bool seen = std::find(s.shownLast.begin(), s.shownLast.end(), target->Texture()) != s.shownLast.end();
        const bool never = std::find(s.drawnOnce.begin(), s.drawnOnce.end(), ref) == s.drawnOnce.end();
        // A target nobody showed since the last call keeps its old picture. A camera that has
        // never drawn goes ahead anyway, so its texture has content the first time it is shown.
        if (!seen && !never) continue;
        if (never) s.drawnOnce.push_back(ref);
        target->Bind();
        Render(s, cam, Part({0, 0, float(target->Size().x), float(target->Size().y)}, cam.viewport));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(windowFramebuffer));
    for (const Ref<Camera>& ref : cams) {
        if (!Live(ref) || ref->DrawsToTexture()) continue;
        Render(s, *ref, Part(viewportPx, ref->viewport));
    }
    // Render leaves the viewport on the last camera's part, so the whole window is set again.
    const glm::ivec2 size = Display::PixelSize();
    glViewport(0, 0, size.x, size.y);
}

Stats Last() {
    return state().last;
}

namespace detail {
// Registering twice has no effect, so a renderer isn't drawn twice; removing one that isn't listed
// does nothing.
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
// The template bodies are in this source file, so other sources can link only to the types
// instantiated here. A new type needs a pair of lines here and a ListOf specialisation.
template void Register<Camera>(Camera*);
template void Unregister<Camera>(Camera*);
template void Register<MeshRenderer>(MeshRenderer*);
template void Unregister<MeshRenderer>(MeshRenderer*);
template void Register<SpriteRenderer>(SpriteRenderer*);
template void Unregister<SpriteRenderer>(SpriteRenderer*);
template void Register<LineRenderer>(LineRenderer*);
template void Unregister<LineRenderer>(LineRenderer*);
template void Register<ParticleRenderer>(ParticleRenderer*);
template void Unregister<ParticleRenderer>(ParticleRenderer*);
template void Register<Light>(Light*);
template void Unregister<Light>(Light*);
}  // namespace detail

}  // namespace Renderer3D
}  // namespace platform
