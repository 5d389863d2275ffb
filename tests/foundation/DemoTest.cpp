// The demo components, and the input, pointer ray and camera hooks they read.

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "content/demo/DemoScene.h"
#include "foundation/demo/Blue_CameraControll.h"
#include "foundation/demo/CameraController.h"
#include "foundation/demo/Example.h"
#include "foundation/demo/LayoutCursor.h"
#include "foundation/demo/MobaDemoController.h"
#include "foundation/demo/MovePlayer.h"
#include "foundation/demo/PlayerAnimations.h"
#include "foundation/demo/RotateOrc.h"
#include "foundation/demo/SwapCam.h"
#include "platform/animation/Animator.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/NavAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer3D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Input.h"
#include "support/OffscreenDisplay.h"

namespace game {
namespace {

using namespace platform;

// Every test built on this fixture also fails on any error recorded while it ran, because the
// destructor demands a count of zero. The count is cleared before the test body runs, so errors
// left by an earlier test are not charged to this one.
class Demo : public ::testing::Test {
protected:
    Demo() {
        Errors::Reset();
        CanvasSystem::Install();  // hands queued input over at the start of each frame
    }
    ~Demo() override {
        // Shutdown comes before the count is read, so errors raised while the scene is torn down
        // fail the test too.
        Engine::Shutdown();
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts().front());
    }
    // Each step is a fixed 1/60 s, so the expected numbers below can be worked out from frame
    // counts: 30 frames are half a second.
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60);
    }
    /// A floor whose top is at y = 0.
    static Ref<Object> Floor() {
        auto o = Object::Create("Floor");
        o->SetPosition({0, -0.5f, 0});
        // The box is 1 high, so half of it reaches up from the centre at -0.5 to y = 0.
        o->Add<BoxCollider>()->size = {100, 1, 100};
        return o;
    }
    static Ref<Camera> Eye(const std::string& name, glm::vec3 at, glm::vec3 target) {
        auto o = Object::Create(name);
        // The position is set before the aim, since the direction to the target depends on where
        // the object stands.
        o->SetPosition(at);
        o->LookAt(target);
        return o->Add<Camera>();
    }
};

// Compares each component with the same absolute tolerance, so a failure names the axis that is
// off.
void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// ---- input ----

TEST_F(Demo, AxesButtonsAndMouseButtonsFollowTheKeys) {
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    // These calls only queue the events; the reads that follow depend on the Frame in between.
    Input::KeyDown("D");
    Input::KeyDown("Up");
    Input::KeyDown("Space");
    Input::MouseButtonDown(Input::MouseButton::Right);
    Frame();
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    EXPECT_TRUE(Input::ButtonHeld("Jump"));
    EXPECT_TRUE(Input::MouseButtonHeld(Input::MouseButton::Right));
    EXPECT_TRUE(Input::MouseButtonPressed(Input::MouseButton::Right));
    EXPECT_FALSE(Input::MouseButtonHeld(Input::MouseButton::Middle));
    Input::KeyDown("Left");  // both ways at once cancel out
    // Up is released and S pressed before the same frame, so the axis goes straight from 1 to -1.
    Input::KeyUp("Up");
    Input::KeyDown("S");
    Frame();
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Axis("Vertical"), -1);
    EXPECT_TRUE(Input::MouseButtonHeld(Input::MouseButton::Right));
    EXPECT_FALSE(Input::MouseButtonPressed(Input::MouseButton::Right));  // only the frame it went down
    Input::ReleaseAll();
    Frame();
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_FALSE(Input::ButtonHeld("Jump"));
    EXPECT_FALSE(Input::MouseButtonHeld(Input::MouseButton::Right));
    // A name that is not set up throws instead of reading as zero, so a misspelt axis or button
    // cannot pass for an idle one.
    EXPECT_THROW(Input::Axis("Mouse X"), std::invalid_argument);
    EXPECT_THROW(Input::ButtonHeld("Fire1"), std::invalid_argument);
}

// Goes there and back: a world point is projected to the screen, a ray is cast from that screen
// point, and the ray has to pass through the world point again.
TEST_F(Demo, APointerRayPassesThroughThePointItWasAimedAt) {
    auto cam = Eye("Eye", {3, 8, -9}, {0, 0, 2});
    auto inset = Eye("Inset", {-4, 2, -3}, {1, 1, 5});
    // This view fills only part of the screen, so both conversions must account for the viewport's
    // offset and size; a full-screen camera alone would not show a mistake there.
    inset->viewport = {0.5f, 0.1f, 0.4f, 0.3f};
    for (const Ref<Camera>& c : {cam, inset}) {
        for (glm::vec3 p : {glm::vec3(0, 0, 2), glm::vec3(2, 1, 6), glm::vec3(-1.5f, 0.5f, 4)}) {
            const glm::vec3 screen = c->WorldToScreen(p);
            const Ray ray = c->ScreenPointToRay(glm::vec2(screen));
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-4f);
            const glm::vec3 toPoint = p - ray.origin;
            EXPECT_GT(glm::dot(toPoint, ray.direction), 0) << "points away from the camera";
            // With a direction of length 1, the length of the cross product is the distance from
            // the point to the ray's line. For an offset of (3, 4, 0) and a direction of (1, 0, 0)
            // it is 4.
            EXPECT_LT(glm::length(glm::cross(toPoint, ray.direction)), 2e-3f) << c->Owner().Name();
        }
    }
}

// ---- cameras ----

TEST_F(Demo, SwapCamShowsOneObjectPerKeyAndTheLaterKeyWins) {
    // The keys go down together before one frame, and the named object must then be the sole
    // active one of the four.
    struct Case {
        std::vector<std::string> keys;
        const char* shown;
    };
    // C with V gives Warrior in either order of pressing, so precedence belongs to the key and not
    // to the time it was pressed. The rows depend on their order: Q expects MainC only because the
    // row before it left MainC showing.
    const Case cases[] = {{{"C"}, "Assasin"},         {{"V"}, "Warrior"},      {{"B"}, "Mage"},
                          {{"Escape"}, "MainC"},      {{"C", "V"}, "Warrior"}, {{"V", "C"}, "Warrior"},
                          {{"Escape", "B"}, "MainC"}, {{"Q"}, "MainC"}};
    auto rig = Object::Create("Rig");
    auto swap = rig->Add<SwapCam>();
    swap->Assasin = Object::Create("Assasin");
    swap->Warrior = Object::Create("Warrior");
    swap->Mage = Object::Create("Mage");
    swap->MainC = Object::Create("MainC");
    Input::KeyDown("B");  // so that an unrelated key changes nothing after it
    Frame();
    Input::KeyUp("B");
    for (const Case& c : cases) {
        for (const std::string& k : c.keys) Input::KeyDown(k);
        Frame();
        // The keys are released and another frame runs before the check, so the choice must
        // outlast the key press.
        for (const std::string& k : c.keys) Input::KeyUp(k);
        Frame();
        for (const auto* o : {&swap->Assasin, &swap->Warrior, &swap->Mage, &swap->MainC}) {
            EXPECT_EQ((*o)->ActiveSelf(), (*o)->Name() == c.shown) << (*o)->Name() << " after " << c.keys.front();
        }
    }
    swap->Mage = {};  // an unwired object is skipped
    Input::KeyDown("B");
    Frame();
    // MainC was showing after the last row, so this proves that B still hides the others when
    // there is no Mage to show.
    EXPECT_FALSE(swap->MainC->ActiveSelf());
}

TEST_F(Demo, BlueCameraClosesAClampedShareOfTheWay) {
    auto target = Object::Create("Target");
    target->SetPosition({4, 0, 0});
    auto eye = Object::Create("Eye");
    auto follow = eye->Add<Blue_CameraControll>();
    follow->new_Position = target;
    follow->offset_Vector = {0, 2, 0};
    follow->smooth_speed = 0.25f;
    Frame();
    // The goal is target plus offset, (4, 2, 0), and a quarter of the way there from the origin is
    // (1, 0.5, 0).
    ExpectNear(eye->Position(), {1, 0.5f, 0});
    follow->smooth_speed = 3;  // held to 1: there at once
    Frame();
    ExpectNear(eye->Position(), {4, 2, 0});
    // A negative share is held to 0, so the eye stays put although the target has moved;
    // unclamped, it would back away from the goal.
    follow->smooth_speed = -1;
    target->SetPosition({0, 0, 0});
    Frame();
    ExpectNear(eye->Position(), {4, 2, 0});
}

TEST_F(Demo, CameraControllerOrbitsFollowsAndHoldsWhileStillAiming) {
    auto target = Object::Create("Target");
    auto eye = Object::Create("Eye");
    auto rig = eye->Add<CameraController>();
    rig->cameraTarget = target;
    rig->offsetDistance = 5;
    rig->offsetHeight = 3;
    rig->smoothing = 60;  // the whole way in a frame of 1/60 s
    rig->rotateSpeed = 90;
    Frame();
    // The offset starts as the height upward and the distance backward along z, which puts the eye
    // at (0, 3, -5) with the target at the origin.
    ExpectNear(eye->Position(), {0, 3, -5});
    ExpectNear(eye->Forward(), glm::normalize(glm::vec3(0, -3, 5)));

    Input::KeyDown("E");  // +90 degrees a frame about the vertical
    Frame();
    Input::KeyUp("E");
    ExpectNear(rig->Offset(), {-5, 3, 0});
    ExpectNear(eye->Position(), {-5, 3, 0});
    Input::KeyDown("Q");
    // Starting from (-5, 3, 0), Q turns the offset back to (0, 3, -5). Had E won it would be (0,
    // 3, 5), and had the two cancelled it would not have moved.
    Input::KeyDown("E");  // Q wins
    Frame();
    Input::KeyUp("Q");
    Input::KeyUp("E");
    ExpectNear(rig->Offset(), {0, 3, -5});

    // The share is smoothing times frame time, 30 / 60 = 0.5. The goal is now (2, 3, -5), so the
    // eye goes from x = 0 to x = 1.
    rig->smoothing = 30;  // half the way a frame
    target->SetPosition({2, 0, 0});
    Frame();
    ExpectNear(eye->Position(), {1, 3, -5});

    Input::KeyDown("F");
    Frame();
    Input::KeyUp("F");
    EXPECT_FALSE(rig->Following());
    // Read after the frame that switched following off, so the check does not depend on whether
    // that frame still moved the eye.
    const glm::vec3 held = eye->Position();
    target->SetPosition({-6, 0, 4});
    Frame(3);
    ExpectNear(eye->Position(), held);
    // The eye no longer travels but keeps turning toward the target's new place.
    ExpectNear(eye->Forward(), glm::normalize(glm::vec3(-6, 0, 4) - held));

    Input::KeyDown("F");
    Frame();
    EXPECT_TRUE(rig->Following());
    // Following resumes in the very frame of the key press. The goal is the target (-6, 0, 4) plus
    // the offset (0, 3, -5), which is (-6, 3, -1), and the eye covers half the way to it.
    ExpectNear(eye->Position(), (held + glm::vec3(-6, 3, -1)) * 0.5f);
}

// ---- movers ----

TEST_F(Demo, RotateOrcTurnsAboutItsOwnOrTheWorldsAxes) {
    // The object is tipped over first because an upright one has its own y axis along the world's,
    // and both modes would then give the same result.
    const glm::quat tilted = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    for (bool local : {true, false}) {
        auto o = Object::Create(local ? "Local" : "World");
        o->SetRotation(tilted);
        auto spin = o->Add<RotateOrc>();
        spin->rot_speed_y = 90;
        spin->local = local;
        Frame(60);  // one second: fifty physics steps
        // In a quaternion product the right factor acts first: with the quarter turn on the right
        // it is made about the object's own axis, with it on the left about the world's.
        const glm::quat want = local ? tilted * quarter : quarter * tilted;
        // The absolute value is needed because a quaternion and its negative stand for the same
        // rotation, with dot products of 1 and -1.
        EXPECT_GT(std::abs(glm::dot(o->Rotation(), want)), 0.9999f) << (local ? "local" : "world");
        Destroy(o);
        Frame();
    }
}

TEST_F(Demo, MovePlayerWalksTurnsJumpsAndKeepsItsMotionInTheAir) {
    Floor();
    auto runner = Object::Create("Runner");
    // Starts slightly above the floor; the ten frames below let the body settle, since the jump
    // further on starts from the ground.
    runner->SetPosition({0, 0.05f, 0});
    auto body = runner->Add<CharacterController>();
    body->center = {0, 1, 0};
    auto move = runner->Add<MovePlayer>();
    Frame(10);
    ASSERT_TRUE(body->IsGrounded());
    EXPECT_NEAR(runner->Position().x, 0, 1e-4f);
    EXPECT_NEAR(runner->Position().z, 0, 1e-4f);

    Input::KeyDown("W");
    Frame(30);
    EXPECT_NEAR(runner->Position().z, 6 * 0.5f, 0.15f);  // speed 6 for half a second
    EXPECT_NEAR(runner->Position().x, 0, 1e-3f);

    Input::KeyDown("Space");
    Frame();
    EXPECT_FALSE(body->IsGrounded());
    const glm::vec3 takeoff = move->MoveDirection();
    EXPECT_NEAR(takeoff.z, 6, 1e-4f);
    // The jump speed is 8, and the frame of the jump already takes off one step of gravity: 8 - 20
    // / 60 is about 7.67.
    EXPECT_NEAR(takeoff.y, 8 - 20.0f / 60, 1e-4f);
    Input::KeyUp("W");  // in the air the keys no longer steer the motion
    Input::KeyUp("Space");
    Frame(5);
    EXPECT_NEAR(move->MoveDirection().z, takeoff.z, 1e-4f);
    // Five more frames of gravity take off another 1.67, leaving about 6.
    EXPECT_NEAR(move->MoveDirection().y, takeoff.y - 5 * 20.0f / 60, 1e-3f);
    Frame(90);
    EXPECT_TRUE(body->IsGrounded());
    const float landedZ = runner->Position().z;
    // Rising at 8 against a gravity of 20 keeps the runner up for about 0.8 s, which at speed 6
    // adds some 4.8 to the 3 already walked. The bound asks for only 0.7 s of flight to leave room
    // for stepping.
    EXPECT_GT(landedZ, 3 + 6 * 0.7f);
    Frame(5);
    EXPECT_NEAR(runner->Position().z, landedZ, 1e-3f) << "stands once down without W";

    Input::KeyDown("D");
    Frame(30);  // a degree a frame
    Input::KeyUp("D");
    EXPECT_NEAR(runner->EulerAngles().y, 30, 0.5f);
    Input::KeyDown("Left");
    Frame(40);
    // Forty frames back from 30 degrees give -10, which reads as 350.
    EXPECT_NEAR(runner->EulerAngles().y, 350, 0.5f);
}

TEST_F(Demo, MobaDemoWalksTheAgentToThePointUnderTheRightButtonAndTurnsTheShortWay) {
    auto floor = Floor();
    // The camera looks at the origin, so a ray through the middle of the screen meets the floor at
    // (0, 0, 0), the destination expected below.
    auto eye = Eye("Eye", {0, 10, -10}, {0, 0, 0});
    eye->Owner().SetTag("MainCamera");
    auto hero = Object::Create("Hero");
    // From x = 3 the way to the origin runs along -x, a heading of 270 degrees.
    hero->SetPosition({3, 0, 0});
    hero->SetEulerAngles({0, 10, 0});
    auto agent = hero->Add<NavAgent>();
    auto controller = hero->Add<MobaDemoController>();
    const glm::vec2 centre = CanvasSystem::kCanvasSize * 0.5f;
    Input::PointerMove(0, centre);
    Frame(3);
    EXPECT_FALSE(agent->HasPath()) << "no button, no walk";

    Input::PointerDown(0, centre);  // the left button is not the one
    Frame();
    EXPECT_TRUE(Input::MouseButtonPressed(Input::MouseButton::Left));
    EXPECT_FALSE(Input::MouseButtonPressed(Input::MouseButton::Right));
    Input::PointerUp(0, centre);
    EXPECT_FALSE(agent->HasPath());

    Input::MouseButtonDown(Input::MouseButton::Right);
    Frame();
    ASSERT_TRUE(agent->HasPath());
    ExpectNear(agent->Destination(), {0, 0, 0}, 1e-2f);
    // From a heading of 10 degrees toward 270 the short way is down through 0.
    const float first = hero->EulerAngles().y;
    // The short way is 100 degrees, against 260 the other way. After one frame the angle is either
    // still under 10 or has wrapped past 0 into the range above 270, so anything between means a
    // turn the wrong way.
    EXPECT_TRUE(first < 10 || first > 269) << first;
    EXPECT_NEAR(hero->EulerAngles().x, 0, 1e-3f);
    Frame(3);
    EXPECT_NEAR(hero->EulerAngles().y, 270, 1);

    Destroy(floor);  // the ray meets nothing now
    // The right button is still held while the pointer moves, so the controller may cast again; a
    // ray without a hit must leave the old destination in place.
    Input::PointerMove(0, centre + glm::vec2(200, 300));
    Frame(2);
    ExpectNear(agent->Destination(), {0, 0, 0}, 1e-2f);
    Input::MouseButtonUp(Input::MouseButton::Right);
    // Letting the button go does not end the walk: the agent still finishes its path.
    Frame(120);
    EXPECT_LT(glm::length(hero->Position() - glm::vec3(0, 0, 0)), 0.2f);
    (void)controller;
}

TEST_F(Demo, PlayerAnimationsFeedsTheSmoothedShareOfTopSpeed) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Speed", AnimatorParameterType::Float);
    controller->AddState("Idle");
    auto hero = Object::Create("Hero");
    auto agent = hero->Add<NavAgent>();
    agent->speed = 4;
    // At 1000 the agent reaches its speed of 4 within a single frame, so the slow rise seen in the
    // parameter comes from the damping and not from the agent speeding up.
    agent->acceleration = 1000;
    auto animator = hero->Add<Animator>(controller);
    hero->Add<PlayerAnimations>()->anim = animator;
    // Far enough away that the agent is still walking when the later checks run.
    agent->SetDestination({0, 0, 100});
    Frame(2);
    const float early = animator->GetFloat("Speed");
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.9f) << "damped, not at once";
    Frame(60);
    EXPECT_NEAR(animator->GetFloat("Speed"), 1, 0.02f);
    agent->speed = 0;  // no top speed: standing, never a division by zero
    Frame(60);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0, 0.02f);
    EXPECT_FALSE(std::isnan(animator->GetFloat("Speed")));
}

// ---- the sprite board ----

TEST_F(Demo, LayoutCursorPlacesSpritesColumnByColumnAndLogsEveryCell) {
    // One count is smaller than the 48 cells and one is larger, to cover running out of sprites
    // and having some left over.
    for (int count : {5, 50}) {
        std::vector<std::string> lines;
        const int listener = Log::AddListener([&](const LogLine& l) { lines.push_back(l.text); });
        auto board = Object::Create("Board");
        auto cursor = board->Add<LayoutCursor>();
        for (int i = 0; i < count; ++i) {
            cursor->sprites.push_back(&Sprites::AddPixels("S" + std::to_string(i), 1, 1, {255, 255, 255, 255}));
        }
        Frame();
        // The listener holds a reference to this round's lines, so it has to go before they do.
        Log::RemoveListener(listener);
        ASSERT_EQ(lines.size(), 48u) << count;
        const int placed = std::min(count, 48);
        // A line is logged for each cell even without a sprite for it, and the index stops rising
        // at the count: 5 sprites log 0, 1, 2, 3, 4 and then 5 for the rest.
        for (int cell = 0; cell < 48; ++cell)
            EXPECT_EQ(lines[std::size_t(cell)], std::to_string(std::min(cell, count)));
        ASSERT_EQ(board->ChildCount(), placed);
        for (int i = 0; i < placed; ++i) {
            const Ref<Object> c = board->Child(i);
            EXPECT_EQ(c->Name(), "S" + std::to_string(i));
            // Four sprites fill a column before the next one starts. Sprite 5 is in column -6 + 1
            // = -5 and row -2 + 1 = -1, at (-6, -1.7, 0).
            ExpectNear(c->LocalPosition(), {1.2f * float(-6 + i / 4), 1.7f * float(-2 + i % 4), 0});
            EXPECT_EQ(c->Get<SpriteRenderer>()->sprite, cursor->sprites[std::size_t(i)]);
        }
        Destroy(board);
        Frame();
    }
}

// ---- wireframe ----

class DemoDrawing : public Demo {
protected:
    // A fatal failure here keeps the test body from running, so no drawing is tried without a
    // display.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
    }
    // The engine goes down while the display is still open. The base destructor runs later and
    // calls Shutdown a second time, so that call has to be repeatable.
    void TearDown() override {
        Engine::Shutdown();
        Display::Close();
    }
};

TEST_F(DemoDrawing, ExampleDrawsItsCamerasMeshesAsEdgesAndOnlyThose) {
    auto wall = Object::Create("Wall");
    wall->SetPosition({0, 0, 5});
    wall->Add<MeshRenderer>()->mesh = Mesh::Box({20, 20, 1}, {1, 0, 0, 1});
    auto left = Eye("Left", {0, 0, 0}, {0, 0, 5});
    // Both cameras see the same wall from the same place, each in its own half of the image, so
    // any difference between the halves comes from the Example on the left one.
    left->viewport = {0, 0, 0.5f, 1};
    left->clearColor = {0, 0, 1, 1};
    auto right = Eye("Right", {0, 0, 0}, {0, 0, 5});
    right->viewport = {0.5f, 0, 0.5f, 1};
    right->clearColor = {0, 0, 1, 1};
    auto example = left->Owner().Add<Example>();
    const glm::ivec2 size{180, 320};
    // Takes fractions of the image and reads four bytes per pixel, row by row. For (0.23, 0.43) in
    // a 180 by 320 image that is x = 41, y = 137 and byte (137 * 180 + 41) * 4 = 98804. Fractions
    // must stay below 1.
    auto pixel = [&](const std::vector<std::uint8_t>& rgba, float fx, float fy) {
        const int x = int(fx * size.x), y = int(fy * size.y);
        const std::uint8_t* p = &rgba[(std::size_t(y) * size.x + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    Frame();
    auto shot = CanvasSystem::DrawToPixels(size);
    EXPECT_EQ(Renderer3D::Last().wireframe, 1);
    EXPECT_FALSE(Renderer3D::Wireframe()) << "off again after the camera drew";
    // The wall's face: the right half filled red, the left half shows the clear colour between its edges.
    const glm::ivec3 inWire = pixel(shot, 0.23f, 0.43f), filled = pixel(shot, 0.77f, 0.43f);
    EXPECT_GT(inWire.z, 200) << inWire.x << "," << inWire.y << "," << inWire.z;
    EXPECT_GT(filled.x, 100);
    EXPECT_LT(filled.z, 60);

    example->SetEnabled(false);
    // Drawn again without a Frame in between, so disabling the component must take effect at the
    // next draw.
    shot = CanvasSystem::DrawToPixels(size);
    EXPECT_EQ(Renderer3D::Last().wireframe, 0);
    EXPECT_LT(pixel(shot, 0.23f, 0.43f).z, 60);
}

}  // namespace
}  // namespace game

namespace scene {

using namespace platform;

// The courtyard as built: a right-click through the main camera walks the hero there, and the walk animates.
TEST(DemoScene, TheHeroWalksWhereTheRightButtonPointsThroughTheMainCamera) {
    // There is no fixture here, so the reset, the install and the closing error check are done by
    // hand in the same order.
    Errors::Reset();
    CanvasSystem::Install();
    content::BuildDemoScene();
    Engine::Frame(1.0 / 60);
    Object& hero = FindObjectOfType<game::MobaDemoController>()->Owner();
    const Camera* main = Camera::Main();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->Owner().Name(), "MainC");
    const glm::vec3 goal{2, 0, 6};
    // Projecting the goal gives the pointer position whose ray leads back to it, so the test does
    // not depend on how the camera is placed.
    Input::PointerMove(0, glm::vec2(main->WorldToScreen(goal)));
    Input::MouseButtonDown(Input::MouseButton::Right);
    Engine::Frame(1.0 / 60);
    Input::MouseButtonUp(Input::MouseButton::Right);
    // Checked twice: after 45 frames, 0.75 s, the hero must still be walking, and after three more
    // seconds it must have arrived and be idle.
    for (int i = 0; i < 45; ++i) Engine::Frame(1.0 / 60);
    EXPECT_EQ(hero.Get<Animator>()->CurrentState(), "Walk");
    for (int i = 0; i < 180; ++i) Engine::Frame(1.0 / 60);
    EXPECT_LT(glm::distance(hero.Position(), goal), 0.3f);
    EXPECT_EQ(hero.Get<Animator>()->CurrentState(), "Idle");
    Engine::Shutdown();
    EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts().front());
}

}  // namespace scene
