#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer3D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "support/OffscreenDisplay.h"

namespace platform {
namespace {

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
    static glm::u8vec4 Pixel(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
        const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static Ref<Object> Thing(const std::string& name, std::shared_ptr<Mesh> mesh, glm::vec3 at, glm::vec4 tint) {
        auto o = Object::Create(name);
        o->SetPosition(at);
        auto r = o->Add<MeshRenderer>();
        r->mesh = std::move(mesh);
        r->tint = tint;
        return o;
    }
};

TEST_F(World, NothingIsDrawnWithoutACameraAndACameraDrawsLitMeshesAndProjectsPoints) {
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
    const glm::vec3 centre = cam->WorldToScreen({0, 1, 0});
    EXPECT_NEAR(centre.x, 540, 0.5f);
    EXPECT_NEAR(centre.y, 960, 0.5f);
    EXPECT_GT(centre.z, 0);
    EXPECT_LT(cam->WorldToScreen({0, 1, -20}).z, 0) << "behind the camera";

    const std::vector<std::uint8_t> px = CanvasSystem::DrawToPixels({90, 160});
    EXPECT_EQ(Renderer3D::Last().cameras, 1);
    EXPECT_GE(Renderer3D::Last().drawCalls, 3);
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
    cam->targetSize = {64, 64};
    auto canvas = Object::Create("Canvas");
    canvas->Add<Canvas>();
    auto view = Object::Create("HeroView", canvas);
    view->Add<RectTransform>()->Place({0.5f, 0.5f}, {300, 300});
    auto raw = view->Add<RawImage>();
    raw->texture = cam->TargetTexture();
    ASSERT_NE(raw->texture, 0u);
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

TEST_F(World, ParticlesAgeAndDieInGameTime) {
    auto o = Object::Create("Sparks");
    auto ps = o->Add<ParticleSystem>();
    ps->rate = 60;
    ps->lifetime = 0.5f;
    for (int i = 0; i < 30; ++i) Engine::Frame(1.0 / 60);
    EXPECT_GT(ps->ParticleCount(), 15);
    ps->playing = false;
    for (int i = 0; i < 60; ++i) Engine::Frame(1.0 / 60);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

}  // namespace
}  // namespace platform
