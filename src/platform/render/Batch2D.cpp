/*
 * Collects quads on the CPU between Begin and End, then draws them in as few calls as their order
 * allows. Add turns each quad into four vertices and extends the current run, or opens a new one
 * when the texture or the clip differs. End uploads all vertices at once and issues one draw per
 * run, in the order added, so later quads cover earlier ones. All of it shares one State, whose GL
 * objects Ready rebuilds when the context generation changes.
 */
#include "platform/render/Batch2D.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/Atlas.h"
#include "platform/render/Gpu.h"
#include "platform/render/Shader.h"

namespace platform::Batch2D {
namespace {

// One corner as the GPU reads it. Ready hands x/y, u/v, lx/ly, hx/hy and radius/soft to the shader
// as pairs starting at the first of each, so the two must stay next to each other. The last seven
// fields let the fragment shader work out shape and sweep without extra draw calls.
struct Vertex {
    float x, y, u, v;
    glm::u8vec4 color;
    float lx, ly, hx, hy, radius, soft, radial;
};

// Neighbouring quads that share texture and clip. The clip is origin and size, as glScissor takes
// it.
struct Run {
    int first;  // quad index
    int count;
    unsigned texture;
    bool clipped;
    glm::ivec4 clip;
};

struct State {
    unsigned generation = 0;
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint targetLoc = -1;
    int indexQuads = 0;
    std::size_t vboBytes = 0;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    glm::ivec2 target{0};
    bool clipped = false;
    glm::ivec4 clip{0};
    bool open = false;
    Stats last;
};

State& state() {
    static State s;
    return s;
}

// Positions are target pixels with the origin at the bottom left: on an 800×600 target, (400, 150)
// becomes (0, -0.5) in clip space.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec2 aShape;
layout(location = 6) in float aRadial;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vHalf;
out vec2 vShape;
out float vRadial;
void main() {
    gl_Position = vec4(aPos / uTarget * 2.0 - 1.0, 0.0, 1.0);
    vRadial = aRadial;
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vShape = aShape;
}
)";

// The radial part measures the angle clockwise from straight up as a share of a full turn: a point
// due right is at 0.25, due left at 0.75, so a radial of 0.5 keeps the right half. The shape part
// takes the signed distance to a rounded rectangle, with the radius held to the shorter half
// extent, and fades alpha across the edge. With soft 2, alpha is full 1 pixel inside, half on the
// edge and gone 1 pixel outside. With soft 0 this part is skipped, so the radius has no effect.
const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalf;
in vec2 vShape;
in float vRadial;
out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (vRadial < 1.0) {
        float turn = atan(vLocal.x, vLocal.y) / 6.2831853;
        if (turn < 0.0) turn += 1.0;
        if (turn > vRadial) c.a = 0.0;
    }
    if (vShape.y > 0.0) {
        float r = min(vShape.x, min(vHalf.x, vHalf.y));
        vec2 q = abs(vLocal) - vHalf + r;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        c.a *= clamp(0.5 - d / vShape.y, 0.0, 1.0);
    }
    outColor = c;
}
)";

// Does nothing while the context is the same. Otherwise the old GL names mean nothing any more, so
// the state starts afresh; Begin calls this before it sets the target, clip and open flag, which
// the reset would wipe.
void Ready(State& s) {
    if (s.generation == gpu::Generation()) return;
    const std::vector<Vertex> keepV = std::move(s.vertices);
    s = State{};
    s.generation = gpu::Generation();
    s.program = gpu::LinkProgram(kVertex, kFragment, "2D batch");
    s.targetLoc = glGetUniformLocation(s.program, "uTarget");
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glGenBuffers(1, &s.ibo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, lx)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, hx)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, radius)));
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, radial)));
    // The index buffer binding is recorded in the vertex array, so it is bound while that is still
    // current.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
    glBindVertexArray(0);
    gpu::OnRelease([] {
        State& st = state();
        glDeleteProgram(st.program);
        glDeleteBuffers(1, &st.vbo);
        glDeleteBuffers(1, &st.ibo);
        glDeleteVertexArrays(1, &st.vao);
        st.program = st.vao = st.vbo = st.ibo = 0;
    });
    s.vertices = std::move(keepV);
}

// The indices follow a fixed pattern, so they are rebuilt only when a batch outgrows them, at
// least doubling each time. Quad 1 uses 4, 5, 6 and 4, 6, 7.
void EnsureIndices(State& s, int quads) {
    if (quads <= s.indexQuads) return;
    int n = std::max(quads, std::max(1024, s.indexQuads * 2));
    if (n * 4 > 65535) n = std::max(quads, n);
    std::vector<GLuint> indices(std::size_t(n) * 6);
    for (int q = 0; q < n; ++q) {
        const GLuint b = GLuint(q) * 4;
        GLuint* i = &indices[std::size_t(q) * 6];
        i[0] = b;
        i[1] = b + 1;
        i[2] = b + 2;
        i[3] = b;
        i[4] = b + 2;
        i[5] = b + 3;
    }
    // Binding an index buffer alters whichever vertex array is current, hence the batch's own is
    // bound first.
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    s.indexQuads = n;
}

}  // namespace

void Begin(glm::ivec2 target) {
    State& s = state();
    Ready(s);
    s.vertices.clear();
    s.runs.clear();
    s.target = target;
    s.clipped = false;
    s.open = true;
}

// Applies to quads added from here on; null lifts the clip. Edges round outwards so that partly
// covered pixels stay: (10.4, 5, 20.2, 9) becomes origin (10, 5), size 11×4. An inverted rectangle
// gets size 0, and End skips its runs.
void SetClip(const glm::vec4* clip) {
    State& s = state();
    if (!clip) {
        s.clipped = false;
        return;
    }
    s.clipped = true;
    const glm::ivec4 c(int(std::floor(clip->x)), int(std::floor(clip->y)), int(std::ceil(clip->z)),
                       int(std::ceil(clip->w)));
    s.clip = {c.x, c.y, std::max(0, c.z - c.x), std::max(0, c.w - c.y)};
}

void Add(const Quad2D& q) {
    State& s = state();
    if (!s.open) throw std::logic_error("Batch2D::Add outside Begin and End");
    glm::vec4 rect = q.rect;
    glm::vec4 uv = q.uv;
    unsigned texture = q.texture;
    if (texture == 0) {
        const AtlasRegion white = Atlas::White();
        texture = white.texture;
        uv = white.uv;
    }
    // Empty or inverted quads are dropped here, which also keeps the divisions by the half extents
    // below away from zero.
    if (rect.z <= rect.x || rect.w <= rect.y) return;
    const glm::vec2 center{(rect.x + rect.z) / 2, (rect.y + rect.w) / 2};
    const glm::vec2 half{(rect.z - rect.x) / 2, (rect.w - rect.y) / 2};
    // The half extents were taken before growing, so the shader still measures from the true edge.
    // For a quad 10 wide with u from 0 to 0.1 and soft 1, the pad is 2 and u grows by 0.02 on each
    // side. The white region has no extent, so its place does not move.
    if (q.soft > 0) {  // grow the quad so the soft edge has room; stretch the texture places with it
        const float pad = q.soft + 1;
        const float du = (uv.z - uv.x) / (2 * half.x), dv = (uv.w - uv.y) / (2 * half.y);
        rect += glm::vec4(-pad, -pad, pad, pad);
        uv += glm::vec4(-pad * du, -pad * dv, pad * du, pad * dv);
    }
    Run* run = s.runs.empty() ? nullptr : &s.runs.back();
    if (!run || run->texture != texture || run->clipped != s.clipped || (s.clipped && run->clip != s.clip)) {
        s.runs.push_back(Run{int(s.vertices.size() / 4), 0, texture, s.clipped, s.clip});
        run = &s.runs.back();
    }
    ++run->count;
    // Corners go bottom left, bottom right, top right, top left, and q.colors follows the same
    // order. The v values are swapped because uv.y is the image's top row while y points up.
    const float xs[4] = {rect.x, rect.z, rect.z, rect.x};
    const float ys[4] = {rect.y, rect.y, rect.w, rect.w};
    const float us[4] = {uv.x, uv.z, uv.z, uv.x};
    const float vs[4] = {uv.w, uv.w, uv.y, uv.y};
    const float c = std::cos(q.turn), sn = std::sin(q.turn);
    for (int i = 0; i < 4; ++i) {
        float x = xs[i], y = ys[i];
        // The turn is about the target's origin, not the quad's centre, and the shift is added
        // only to turned quads. The local offsets stay unturned, so rounded corners and the radial
        // sweep turn with the quad.
        if (q.turn != 0) {
            x = c * xs[i] - sn * ys[i] + q.shift.x;
            y = sn * xs[i] + c * ys[i] + q.shift.y;
        }
        s.vertices.push_back(Vertex{x, y, us[i], vs[i], q.colors[i], xs[i] - center.x, ys[i] - center.y, half.x, half.y,
                                    q.radius, q.soft, q.radial});
    }
}

void End() {
    State& s = state();
    s.open = false;
    s.last = {};
    if (s.vertices.empty()) return;
    const int quads = int(s.vertices.size() / 4);
    EnsureIndices(s, quads);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const std::size_t bytes = s.vertices.size() * sizeof(Vertex);
    // Grows at least twofold, so that a slowly growing batch does not reallocate every frame; the
    // null data only reserves room for the upload that follows.
    if (bytes > s.vboBytes) {
        s.vboBytes = std::max(bytes, s.vboBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.vboBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), s.vertices.data());
    glUseProgram(s.program);
    glUniform2f(s.targetLoc, float(s.target.x), float(s.target.y));
    glUniform1i(glGetUniformLocation(s.program, "uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up: half-transparent over
    // opaque stays at 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Run& r : s.runs) {
        if (r.clipped) {
            if (r.clip.z <= 0 || r.clip.w <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(r.clip.x, r.clip.y, r.clip.z, r.clip.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, r.texture);
        // Vertices are never rebased per run; the byte offset into the indices picks the run's
        // first quad.
        glDrawElements(GL_TRIANGLES, r.count * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::size_t(r.first) * 6 * sizeof(GLuint)));
        ++s.last.drawCalls;
    }
    s.last.quads = quads;
    // A scissor left on would also limit later glClear calls. Blending stays on, and depth test
    // and culling stay off, after End.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

Stats Last() {
    return state().last;
}

}  // namespace platform::Batch2D
