/*
 * Draws small 3D scenes offscreen and checks them by reading back pixels and the renderer's
 * counters. The usual path is to place meshes with Thing and a camera with Eye, call Shoot to fill
 * the shared picture, and read colours from it through At or Seen, while Renderer3D::Last gives
 * the cameras, meshes and draw calls of the latest drawing. A change to the scene shows only after
 * another Shoot, but Seen projects with the camera as it stands at that moment, so a camera must
 * not be changed between the two. The last test opens no display and checks the geometry of the
 * mesh primitives alone.
 */
#include <map>

#include <gtest/gtest.h>

#include "platform/animation/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer3D.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldRenderers.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "support/OffscreenDisplay.h"

namespace platform {
namespace {

// Each test gets a freshly opened display. A failed assertion in SetUp skips the test body, but
// gtest still calls TearDown, so both closing calls also run when the display did not open.
class World : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
    }
    void TearDown() override {
        Engine::Shutdown();
        Display::Close();
    }
    // The bytes are RGBA, row after row from the top, so y counts downwards here, unlike canvas
    // points. Nothing checks the range: x and y must lie inside the picture.
    static glm::u8vec4 Pixel(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
        const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Only the mesh and the tint are set. A test that needs a shadow, a layer or a scale sets it
    // on the returned object before it draws.
    static Ref<Object> Thing(const std::string& name, std::shared_ptr<Mesh> mesh, glm::vec3 at, glm::vec4 tint) {
        auto o = Object::Create(name);
        o->SetPosition(at);
        auto r = o->Add<MeshRenderer>();
        r->mesh = std::move(mesh);
        r->tint = tint;
        return o;
    }
    /// A window camera at `at` looking at `target`, clearing to dark grey.
    static Ref<Camera> Eye(glm::vec3 at, glm::vec3 target) {
        auto o = Object::Create("Eye");
        o->SetPosition(at);
        o->LookAt(target);
        auto cam = o->Add<Camera>();
        cam->clearColor = {0.2f, 0.2f, 0.2f, 1};
        return cam;
    }

    // A sixth of the 1080 x 1920 canvas each way, so one pixel covers 6 x 6 canvas units and
    // probes need to stay further than that from an edge.
    static constexpr glm::ivec2 kSize{180, 320};
    std::vector<std::uint8_t> shot;
    void Shoot() { shot = CanvasSystem::DrawToPixels(kSize); }
    /// The shot's pixel at a canvas point.
    glm::u8vec4 At(glm::vec2 canvas) const {
        // Canvas y grows upwards and picture rows grow downwards, so y is flipped: the canvas
        // point (540, 960) reads column 90, row 160. The clamp keeps the borders readable, as y =
        // 0 gives row 320, which becomes 319. It also means that a point off the canvas reads the
        // nearest edge pixel instead of failing.
        const int x = std::clamp(int(canvas.x / CanvasSystem::kCanvasSize.x * kSize.x), 0, kSize.x - 1);
        const int y = std::clamp(int((1 - canvas.y / CanvasSystem::kCanvasSize.y) * kSize.y), 0, kSize.y - 1);
        return Pixel(shot, kSize.x, x, y);
    }
    /// The shot's pixel where a camera sees a world point.
    glm::u8vec4 Seen(const Camera& cam, glm::vec3 world) const { return At(glm::vec2(cam.WorldToScreen(world))); }
    // Tells whether a pixel still has Eye's clear colour: 0.2 of 255 is 51, give or take one for
    // rounding. The three channels must also be equal, so a faint tint counts as something drawn.
    static bool Grey(glm::u8vec4 c) { return c.x == c.y && c.y == c.z && std::abs(int(c.x) - 51) <= 1; }
};

/// A figure of three parts from the shared primitives, with its shadow on the root.
Ref<Object> Figure(glm::vec3 at, glm::vec4 tint) {
    auto root = Object::Create("Figure");
    root->SetPosition(at);
    // The root's renderer gets no mesh and is there for the shadow alone, so a figure adds three
    // to the mesh counter, not four.
    root->Add<MeshRenderer>()->blobShadow = 0.5f;
    const auto part = [&](std::shared_ptr<Mesh> mesh, glm::vec3 offset) {
        auto o = Object::Create("Part", root);
        o->SetLocalPosition(offset);
        auto r = o->Add<MeshRenderer>();
        r->mesh = std::move(mesh);
        r->tint = tint;
    };
    // The arguments are the same for every figure, which lets all figures use the same three
    // meshes. Only the tint differs.
    part(Mesh::Capsule(0.3f, 1.0f), {0, 0.5f, 0});
    part(Mesh::Sphere(0.25f), {0, 1.25f, 0});
    part(Mesh::Box({0.08f, 0.8f, 0.08f}), {0.4f, 0.8f, 0.2f});
    return root;
}

TEST_F(World, NothingIsDrawnWithoutACameraAndACameraDrawsLitMeshesAndProjectsPoints) {
    // With a mesh in the scene but no camera, both counters must stay at zero.
    Thing("Box", Mesh::Box({2, 2, 2}), {0, 1, 0}, {1, 0, 0, 1});
    Renderer3D::RenderCameras({0, 0, 90, 160});
    EXPECT_EQ(Renderer3D::Last().cameras, 0);
    EXPECT_EQ(Renderer3D::Last().drawCalls, 0);

    Thing("Ground", Mesh::Plane(40), {0, 0, 0}, {0.3f, 0.7f, 0.3f, 1});
    Thing("Ball", Mesh::Sphere(0.8f), {3, 0.8f, 0}, {0.2f, 0.4f, 1, 1})->Get<MeshRenderer>()->blobShadow = 1;
    auto eye = Object::Create("Eye");
    eye->SetPosition({0, 6, -10});
    eye->LookAt({0, 1, 0});
    auto cam = eye->Add<Camera>();
    cam->clearColor = {0, 0, 1, 1};
    // A camera puts the point it looks at in the middle of the canvas. The z of the result is the
    // depth in front of the camera, and its sign is the only sign here that a point lies behind.
    const glm::vec3 centre = cam->WorldToScreen({0, 1, 0});
    EXPECT_NEAR(centre.x, 540, 0.5f);
    EXPECT_NEAR(centre.y, 960, 0.5f);
    EXPECT_GT(centre.z, 0);
    EXPECT_LT(cam->WorldToScreen({0, 1, -20}).z, 0) << "behind the camera";

    const std::vector<std::uint8_t> px = CanvasSystem::DrawToPixels({90, 160});
    EXPECT_EQ(Renderer3D::Last().cameras, 1);
    EXPECT_GE(Renderer3D::Last().drawCalls, 3);
    // Near the top edge, in the middle, and near the bottom left corner, counted from the top.
    // Shading changes the brightness of the meshes, so the checks use loose bounds and compare
    // channels instead of expecting the exact tints.
    const glm::u8vec4 sky = Pixel(px, 90, 45, 2), box = Pixel(px, 90, 45, 80), ground = Pixel(px, 90, 5, 150);
    EXPECT_GT(sky.z, 200);
    EXPECT_LT(sky.x, 60);
    EXPECT_GT(box.x, 100) << "the red box is in the middle";
    EXPECT_LT(box.z, 60);
    EXPECT_GT(ground.y, ground.x) << "green ground below";
    std::string error;
    EXPECT_TRUE(Display::SavePng(::testing::TempDir() + "world.png", px, {90, 160}, error)) << error;
}

TEST_F(World, ATextureCameraDrawsOnlyWhileItsPictureIsOnScreen) {
    Thing("Box", Mesh::Box({1, 1, 1}), {0, 0, 0}, {1, 1, 1, 1});
    auto eye = Object::Create("HeroEye");
    eye->SetPosition({0, 0, -4});
    auto cam = eye->Add<Camera>();
    // The size is set before TargetTexture is asked for. This is the only camera in the scene, so
    // the camera counter speaks for it alone.
    cam->targetSize = {64, 64};
    auto canvas = Object::Create("Canvas");
    canvas->Add<Canvas>();
    auto view = Object::Create("HeroView", canvas);
    view->Add<RectTransform>()->Place({0.5f, 0.5f}, {300, 300});
    auto raw = view->Add<RawImage>();
    raw->texture = cam->TargetTexture();
    ASSERT_NE(raw->texture, 0u);
    // Hidden before anything is drawn, so the camera counted after the first draw cannot be there
    // because its picture was on screen.
    view->SetActive(false);
    CanvasSystem::DrawToPixels({90, 160});
    EXPECT_EQ(Renderer3D::Last().cameras, 1) << "a first picture is always drawn";
    CanvasSystem::DrawToPixels({90, 160});
    EXPECT_EQ(Renderer3D::Last().cameras, 0) << "nobody looks";
    view->SetActive(true);
    CanvasSystem::DrawToPixels({90, 160});  // shown this frame: drawn from the next
    CanvasSystem::DrawToPixels({90, 160});
    EXPECT_EQ(Renderer3D::Last().cameras, 1);
}

TEST_F(World, AHundredFiguresOfSharedPartsCostAHandfulOfDrawCalls) {
    Eye({0, 40, -30}, {0, 0, 0});
    for (int i = 0; i < 100; ++i) {
        // Ten by ten figures, 1.6 apart and centred on the origin: nine steps make 14.4, so both
        // axes run from -7.2 to 7.2. The ten columns have different tints, which must not cost
        // extra draw calls.
        Figure({float(i % 10) * 1.6f - 7.2f, 0, float(i / 10) * 1.6f - 7.2f}, {0.1f * float(i % 10), 0.5f, 1, 1});
    }
    Shoot();
    Renderer3D::Stats drawn = Renderer3D::Last();
    EXPECT_EQ(drawn.meshes, 300);
    EXPECT_EQ(drawn.culled, 0);
    EXPECT_LE(drawn.drawCalls, 4) << "one call per shared mesh, and the shadows together";

    // Figures behind the camera are skipped before drawing.
    Figure({0, 0, -40}, {1, 0, 0, 1});
    // The new figure lies outside the view. Its three parts are counted as culled and its root,
    // having no mesh, is not, while the other 300 meshes are drawn as before.
    Shoot();
    EXPECT_EQ(Renderer3D::Last().meshes, 300);
    EXPECT_EQ(Renderer3D::Last().culled, 3);
    EXPECT_LE(Renderer3D::Last().drawCalls, 4);
}

TEST_F(World, WhatACameraDrawsIsWhereWorldToScreenSaysInAnyViewport) {
    // +X is on the right, as the scene's poses have it.
    Thing("Red", Mesh::Box({1.2f, 1.2f, 1.2f}), {1, 0.5f, 0}, {1, 0, 0, 1});
    Thing("Blue", Mesh::Box({1.2f, 1.2f, 1.2f}), {-1, -0.5f, 0}, {0, 0, 1, 1});
    auto cam = Eye({0, 0, -20}, {0, 0, 0});
    // Left, bottom, width and height as fractions of the canvas, with y upwards. The middle of
    // {0.5, 0, 0.5, 1} is (0.75, 0.5) of the canvas, or the point (810, 960).
    const glm::vec4 viewports[] = {{0, 0, 1, 1}, {0.5f, 0, 0.5f, 1}, {0, 0.5f, 1, 0.5f}, {0.1f, 0.2f, 0.6f, 0.3f}};
    for (const glm::vec4 viewport : viewports) {
        SCOPED_TRACE(::testing::Message()
                     << "viewport " << viewport.x << " " << viewport.y << " " << viewport.z << " " << viewport.w);
        cam->viewport = viewport;
        const glm::vec3 red = cam->WorldToScreen({1, 0.5f, 0}), blue = cam->WorldToScreen({-1, -0.5f, 0});
        const glm::vec2 middle =
            glm::vec2(viewport.x + viewport.z / 2, viewport.y + viewport.w / 2) * CanvasSystem::kCanvasSize;
        EXPECT_GT(red.x, middle.x);
        EXPECT_LT(blue.x, middle.x);
        EXPECT_GT(red.y, blue.y);
        // Depth is measured along the view, not as the distance to the point, which would be about
        // 20.03 and fail this tolerance.
        EXPECT_NEAR(red.z, 20, 0.01f);
        Shoot();
        const glm::u8vec4 r = At(red), b = At(blue);
        EXPECT_GT(r.x, 120);
        EXPECT_LT(r.z, 40);
        EXPECT_GT(b.z, 120);
        EXPECT_LT(b.x, 40);
        EXPECT_TRUE(Grey(At(middle))) << "the camera's own clear colour";
        // Outside the viewport the camera leaves the picture alone.
        const glm::vec2 corner = glm::vec2(viewport.x, viewport.y) * CanvasSystem::kCanvasSize - glm::vec2(10);
        // Only the last viewport leaves room both to its left and below it: its corner (108, 384)
        // gives the point (98, 374). For the other three a coordinate is negative and the check is
        // skipped.
        if (corner.x > 0 && corner.y > 0) {
            EXPECT_EQ(At(corner), glm::u8vec4(0, 0, 0, 255));
        }
    }
    // A mirrored one-sided quad still shows its face.
    cam->viewport = {0, 0, 1, 1};
    // A scale of -1 on one axis reverses the winding of the triangles, so a renderer that ignored
    // this would drop the quad as seen from behind.
    Thing("Mirrored", Mesh::Quad({2, 2}), {0, -3, 0}, {0, 1, 0, 1})->SetLocalScale({-1, 1, 1});
    Shoot();
    EXPECT_GT(Seen(*cam, {0, -3, 0}).y, 120);
}

TEST_F(World, AShiftedLensMovesThePictureWithoutTurningIt) {
    Thing("Red", Mesh::Box({1.2f, 1.2f, 1.2f}), {0, 0, 0}, {1, 0, 0, 1});
    auto cam = Eye({0, 0, -20}, {0, 0, 0});
    // Taken before the shift, to show later that the distance on screen between two points has not
    // changed.
    const glm::vec3 right = cam->WorldToScreen({2, 0, 0});
    cam->lensShift = {0.1f, -0.25f};
    // What it looks straight at moves by the shift, and the rest moves with it.
    const glm::vec3 centre = cam->WorldToScreen({0, 0, 0});
    // The shift is a fraction of the canvas, added to the middle: 0.5 + 0.1 gives 0.6 across and
    // 0.5 - 0.25 gives 0.25 up, the point (648, 480).
    EXPECT_NEAR(centre.x, 0.6f * CanvasSystem::kCanvasSize.x, 0.5f);
    EXPECT_NEAR(centre.y, 0.25f * CanvasSystem::kCanvasSize.y, 0.5f);
    EXPECT_NEAR(cam->WorldToScreen({2, 0, 0}).x - centre.x, right.x - CanvasSystem::kCanvasSize.x / 2, 0.5f);
    // The way back from the screen must undo the shift too. The shifted centre still gives a ray
    // straight along +Z from the camera's axis.
    const Ray ray = cam->ScreenPointToRay(glm::vec2(centre));
    EXPECT_NEAR(ray.direction.z, 1, 1e-4f) << "the view is not turned";
    EXPECT_NEAR(ray.origin.x, 0, 0.01f);
    EXPECT_NEAR(ray.origin.y, 0, 0.01f);
    Shoot();
    EXPECT_GT(At(glm::vec2(centre)).x, 120) << "drawn where it is said to be";
    EXPECT_TRUE(Grey(At(CanvasSystem::kCanvasSize / 2.0f)));
}

TEST_F(World, CamerasDrawByDepthAndOneThatKeepsTheColourDrawsOverTheOther) {
    Thing("Red", Mesh::Box({2, 2, 2}), {0, 2, 0}, {1, 0, 0, 1});
    auto blue = Thing("Blue", Mesh::Box({2, 2, 2}), {0, -2, 0}, {0, 0, 1, 1});
    blue->SetLayer(3);
    // Made first, drawn last: it keeps what the other drew and adds only layer 3.
    auto overlay = Eye({0, 0, -12}, {0, 0, 0});
    overlay->depth = 1;
    overlay->clearColorBuffer = false;
    // The masks are complements: this camera sees layer 3 and nothing else, the other sees
    // everything but layer 3. Each box is therefore drawn by exactly one camera.
    overlay->cullingMask = 1u << 3;
    auto main = Eye({0, 0, -12}, {0, 0, 0});
    main->cullingMask = ~(1u << 3);
    Shoot();
    EXPECT_EQ(Renderer3D::Last().cameras, 2);
    // Both cameras stand in the same place, so projecting with main is right for what either of
    // them drew. The probes at z = -1 lie on the front faces of the boxes.
    EXPECT_GT(Seen(*main, {0, 2, -1}).x, 120) << "the first camera's picture is kept";
    EXPECT_GT(Seen(*main, {0, -2, -1}).z, 120) << "the second draws over it";
    EXPECT_TRUE(Grey(Seen(*main, {3, 0, 0})));
    overlay->clearColorBuffer = true;
    overlay->clearColor = {0, 0, 0, 1};
    Shoot();
    EXPECT_LT(Seen(*main, {0, 2, -1}).x, 10) << "a clearing camera hides what was drawn before it";
}

TEST_F(World, TransparentMeshesBlendBackToFrontOverOpaqueOnes) {
    // Registered near first: drawing in that order would put the far blue over the near red.
    Thing("Near", Mesh::Quad({3, 3}), {0, 0, -2}, {1, 0, 0, 0.6f});
    Thing("Far", Mesh::Quad({3, 3}), {0, 0, 0}, {0, 0, 1, 0.6f});
    Thing("Wall", Mesh::Box({8, 8, 0.5f}), {0, 0, 3}, {0, 1, 0, 1});
    auto cam = Eye({0, 0, -12}, {0, 0, 0});
    Shoot();
    const glm::u8vec4 overlap = Seen(*cam, {0, 0, -2});
    // Before shading, red last gives 0.6 red over 0.4 x 0.6 = 0.24 blue. The wrong order would
    // swap the two numbers, which is why a margin is asked for and not just any red.
    EXPECT_GT(overlap.x, overlap.z + 40) << "the near red quad is drawn last";
    EXPECT_GT(overlap.y, 5) << "the green wall shows through both";
    // Seen from z = -12, this point crosses the near quad's plane at about 2.3 and the far quad's
    // at 2.8. Both quads end at 1.5, so neither covers the wall here.
    EXPECT_GT(Seen(*cam, {3.5f, 3.5f, 3}).y, 100) << "the wall alone";
}

TEST_F(World, HiddenMaskedDisabledAndDoomedRenderersAreNotDrawn) {
    struct Case {
        const char* what;
        std::function<void(Ref<Object>, Ref<Camera>)> hide;
    };
    const Case cases[] = {
        {"not visible", [](Ref<Object> o, Ref<Camera>) { o->Get<MeshRenderer>()->visible = false; }},
        {"disabled", [](Ref<Object> o, Ref<Camera>) { o->Get<MeshRenderer>()->SetEnabled(false); }},
        {"inactive", [](Ref<Object> o, Ref<Camera>) { o->SetActive(false); }},
        {"destroyed this frame", [](Ref<Object> o, Ref<Camera>) { Destroy(o); }},
        {"on a masked layer",
         [](Ref<Object> o, Ref<Camera> c) {
             o->SetLayer(5);
             c->cullingMask = ~(1u << 5);
         }},
        {"fully transparent", [](Ref<Object> o, Ref<Camera>) { o->Get<MeshRenderer>()->tint.w = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = Thing("Box", Mesh::Box({2, 2, 2}), {0, 0, 0}, {1, 1, 0, 1});
        // With a full shadow on the box, the check for the clear colour also covers a shadow that
        // stays behind when its mesh is hidden.
        box->Get<MeshRenderer>()->blobShadow = 1;
        auto cam = Eye({0, 1, -8}, {0, 0, 0});
        Shoot();
        // Proves that the box was drawn before it was hidden, so that the zero below is the work
        // of the case and not of a bad setup.
        EXPECT_EQ(Renderer3D::Last().meshes, 1);
        c.hide(box, cam);
        Shoot();
        EXPECT_EQ(Renderer3D::Last().meshes, 0);
        EXPECT_TRUE(Grey(Seen(*cam, {0, 0, 0})));
        // Empties the scene for the next case while the display stays open. After the last case it
        // also removes the loop's cameras, which the final count of zero relies on.
        Engine::Shutdown();
    }
    auto cam = Eye({0, 1, -8}, {0, 0, 0});
    cam->SetEnabled(false);
    Shoot();
    EXPECT_EQ(Renderer3D::Last().cameras, 0) << "no camera, no world";
}

TEST_F(World, TheLightShadesFacesAndAFlashFadesInGameTime) {
    auto box = Thing("Box", Mesh::Box({2, 2, 2}), {0, 0, 0}, {0.6f, 0.3f, 0.2f, 1});
    auto cam = Eye({0, 0, -8}, {0, 0, 0});
    auto sun = Object::Create("Sun");
    auto light = sun->Add<Light>();
    // The light shines along its object's forward direction. The camera looks along +Z and sees
    // the face at z = -1, so a light going the same way strikes that face.
    sun->SetForward({0, 0, 1});  // onto the face the camera sees
    Shoot();
    const glm::u8vec4 lit = Seen(*cam, {0, 0, -1});
    sun->SetForward({0, 0, -1});  // onto its back
    Shoot();
    const glm::u8vec4 shaded = Seen(*cam, {0, 0, -1});
    EXPECT_GT(int(lit.x), int(shaded.x) + 60);
    light->SetEnabled(false);  // the default sun instead
    Shoot();
    EXPECT_NE(Seen(*cam, {0, 0, -1}), shaded);

    Engine::Frame(1.0 / 60);
    box->Get<MeshRenderer>()->Flash({1, 1, 1}, 0.5f);
    Shoot();
    const glm::u8vec4 flashed = Seen(*cam, {0, 0, -1});
    // The box's own blue is only 0.2, so a value this high in that channel can come only from the
    // flash.
    EXPECT_GT(flashed.z, 240) << "white at once";
    // Fifteen frames of 1/60 s are 0.25 s, half of the flash. The twenty that follow bring it to
    // about 0.58 s, past its 0.5 s.
    for (int i = 0; i < 15; ++i) Engine::Frame(1.0 / 60);
    Shoot();
    const glm::u8vec4 fading = Seen(*cam, {0, 0, -1});
    EXPECT_LT(fading.z, flashed.z);
    for (int i = 0; i < 20; ++i) Engine::Frame(1.0 / 60);
    // The light is put back as it was for the shaded shot, so the two pixels can be compared for
    // exact equality.
    light->SetEnabled(true);
    sun->SetForward({0, 0, -1});
    Shoot();
    EXPECT_EQ(Seen(*cam, {0, 0, -1}), shaded) << "gone after its time";
}

TEST_F(World, GroundLinesFillSpritesShowTheirPictureAndParticlesDrawOnlyWithARenderer) {
    auto top = Object::Create("Top");
    top->SetPosition({0, 24, 0});
    top->SetEulerAngles({90, 0, 0});  // looking down: +X to the right, +Z up the screen
    auto cam = top->Add<Camera>();
    cam->clearColor = {0.2f, 0.2f, 0.2f, 1};

    auto ring = Object::Create("Ring")->Add<LineRenderer>();
    // With radius 3 and width 0.6 the line covers radii from 2.7 to 3.3. The probe at +Z is a
    // quarter of the way round, inside the filled half, and the one at -Z is three quarters round.
    ring->SetCircle(3, 48);
    ring->facing = LineRenderer::Facing::Ground;
    ring->width = 0.6f;
    ring->color = {1, 0, 0, 1};
    ring->fill = 0.5f;  // from +X round through +Z to -X

    std::vector<std::uint8_t> magenta(8 * 8 * 4);
    for (std::size_t i = 0; i < magenta.size(); i += 4) {
        magenta[i] = 255, magenta[i + 1] = 0, magenta[i + 2] = 255, magenta[i + 3] = 255;
    }
    auto picture = Object::Create("Picture");
    picture->SetPosition({0, 0, -6.5f});
    auto sprite = picture->Add<SpriteRenderer>();
    // AddPixels returns a reference and the renderer stores only the address, so the registered
    // sprite must outlive its use here.
    sprite->sprite = &Sprites::AddPixels("Magenta", 8, 8, magenta);
    sprite->size = {2, 2};

    const auto sparks = [](glm::vec3 at, bool drawn, ParticleBlend blend) {
        auto o = Object::Create("Sparks");
        o->SetPosition(at);
        auto ps = o->Add<ParticleSystem>();
        ps->playOnEnable = false;
        // With no speed and no radius the five particles lie on one another at the object's
        // position, which gives one known point to probe.
        ps->startSpeed = 0;
        ps->radius = 0;
        ps->startSize = 1.5f;
        ps->startColour = MinMaxColour({0.9f, 0.9f, 0.2f, 1});
        ps->Emit(5);
        if (drawn) o->Add<ParticleRenderer>()->blend = blend;
    };
    sparks({-3.5f, 0, -6.5f}, true, ParticleBlend::Additive);
    sparks({3.5f, 0, -6.5f}, true, ParticleBlend::Alpha);
    sparks({3.5f, 0, 6.5f}, false, ParticleBlend::Alpha);
    Shoot();

    const glm::u8vec4 filled = Seen(*cam, {0, 0, 3}), unfilled = Seen(*cam, {0, 0, -3});
    EXPECT_GT(filled.x, 200);
    EXPECT_LT(filled.y, 40);
    EXPECT_TRUE(Grey(unfilled)) << "the second half is not filled yet";
    EXPECT_TRUE(Grey(Seen(*cam, {0, 0, 0}))) << "a ring, not a disc";
    const glm::u8vec4 pictured = Seen(*cam, {0, 0, -6.5f});
    EXPECT_GT(pictured.x, 200);
    EXPECT_LT(pictured.y, 40);
    EXPECT_GT(pictured.z, 200);
    EXPECT_GT(Seen(*cam, {-3.5f, 0, -6.5f}).x, 220) << "additive sparks add up";
    EXPECT_GT(Seen(*cam, {3.5f, 0, -6.5f}).x, 150);
    EXPECT_TRUE(Grey(Seen(*cam, {3.5f, 0, 6.5f}))) << "a particle system without a renderer is not drawn";
    EXPECT_LE(Renderer3D::Last().drawCalls, 4) << "lines, sprites and particles share the atlas";
}

// A directed edge between two grid points, ordered by all six coordinates so that it can be a map
// key. The edge from a to b and the one from b to a are different keys, which the test below
// depends on.
struct Edge {
    glm::ivec3 a, b;
    bool operator<(const Edge& o) const {
        return std::tie(a.x, a.y, a.z, b.x, b.y, b.z) < std::tie(o.a.x, o.a.y, o.a.z, o.b.x, o.b.y, o.b.z);
    }
};

TEST(RenderMesh, PrimitivesAreClosedWithFlatOutwardFacesAndAreShared) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        // A point inside the shape, from which every face must look away. It differs by shape
        // because not all of them are built around the origin.
        glm::vec3 centre;
    };
    const glm::mat4 mirror = glm::scale(glm::mat4(1), {-1, 1, 1});
    auto mirrored = std::make_shared<Mesh>();
    // Mirroring turns the triangles round, so Append has to restore their winding and normals for
    // this case to pass the same checks as the plain wedge.
    mirrored->Append(*Mesh::Wedge({1, 2, 3}), mirror);
    const Case cases[] = {
        {"box", Mesh::Box({1, 2, 3}), {0, 0, 0}},
        {"icosahedron", Mesh::Sphere(1, 0), {0, 0, 0}},
        {"sphere", Mesh::Sphere(1, 2), {0, 0, 0}},
        {"capsule", Mesh::Capsule(0.5f, 2), {0, 0, 0}},
        {"round capsule", Mesh::Capsule(0.5f, 0.2f), {0, 0, 0}},
        {"cylinder", Mesh::Cylinder(1, 2, 7), {0, 1, 0}},
        {"cone", Mesh::Cone(1, 2, 5), {0, 0.5f, 0}},
        {"wedge", Mesh::Wedge({1, 2, 3}), {0, -0.3f, -0.5f}},
        {"mirrored wedge", mirrored, {0, -0.3f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& v = c.mesh->Vertices();
        ASSERT_GT(v.size(), 0u);
        ASSERT_EQ(v.size() % 3, 0u);
        std::map<Edge, int> edges;  // directed edges, on a grid of 1/1000
        // Rounding to whole numbers lets corners computed separately for neighbouring triangles
        // meet in one key: 0.33331 and 0.33334 both become 333.
        const auto key = [](glm::vec3 p) { return glm::ivec3(glm::round(p * 1000.0f)); };
        for (std::size_t i = 0; i < v.size(); i += 3) {
            // The face normal follows from the order of the corners. All three stored normals must
            // match it, which makes the shading flat and ties the winding to the lighting.
            const glm::vec3 n =
                glm::normalize(glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position));
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(glm::dot(v[i + std::size_t(k)].normal, n), 1, 1e-4f);
            const glm::vec3 middle = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
            EXPECT_GT(glm::dot(middle - c.centre, n), 0) << "triangle " << i / 3 << " faces inwards";
            for (int k = 0; k < 3; ++k) {
                // A triangle ABC adds A to B, B to C and C to A, the last through the remainder.
                // In a closed surface the neighbour across AB runs the other way and adds B to A,
                // so each edge occurs once and so does its reverse.
                ++edges[{key(v[i + std::size_t(k)].position), key(v[i + std::size_t((k + 1) % 3)].position)}];
            }
        }
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << "an edge is shared by two faces turning the same way";
            EXPECT_EQ(edges.count({edge.b, edge.a}), 1u) << "no hole";
        }
    }
    // These compare pointers, not contents: equal arguments give the very same mesh, and another
    // size or colour gives another one. Changing a mesh got this way would therefore change it for
    // everything that uses it.
    EXPECT_EQ(Mesh::Box({1, 2, 3}), Mesh::Box({1, 2, 3}));
    EXPECT_NE(Mesh::Box({1, 2, 3}), Mesh::Box({1, 2, 4}));
    EXPECT_NE(Mesh::Box({1, 2, 3}), Mesh::Box({1, 2, 3}, {1, 0, 0, 1}));
    EXPECT_NEAR(Mesh::Plane(2)->Vertices()[0].normal.y, 1, 1e-6f);
    // A quad faces -Z, towards a camera that looks along +Z, as the cameras for the quads above
    // do.
    EXPECT_NEAR(Mesh::Quad({2, 1})->Vertices()[0].normal.z, -1, 1e-6f);
    // The radius reaches the furthest corner: for a box of side 2 that is (1, 1, 1), at the square
    // root of 3.
    EXPECT_NEAR(Mesh::Box({2, 2, 2})->Radius(), std::sqrt(3.0f), 1e-5f);
}

}  // namespace
}  // namespace platform
