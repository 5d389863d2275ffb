/*
 * Checks character controllers and navigation agents by running frames of 1/60 s and comparing
 * positions, velocities and flags with values worked out from the scene's geometry. A controller
 * moves when a case calls SimpleMove or Move on it, whereas an agent moves its object by itself as
 * frames pass, through the controller if the object has one. Objects have their origin at the
 * character's feet, and a character stops its radius short of a face, which gives the expected
 * numbers. The last case also measures frame times, but only reports them.
 */
#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/PhysicsScene.h"

namespace platform::test {
namespace {

using PhysicsCharacters = PhysicsFixture;
using V = std::vector<std::string>;

/// A ground slab with its top at y = 0.
void Ground() {
    AddBox("Ground", {0, -0.5f, 0}, {60, 1, 60}, "Ground");
}

Ref<CharacterController> AddCharacter(const std::string& name, glm::vec3 position, std::string_view layer = "Player") {
    auto o = Object::Create(name);
    o->SetPosition(position);
    o->SetLayer(Layers::NameToLayer(layer));
    auto c = o->Add<CharacterController>();
    // Half the default height of 2. Whoever changes the height has to move the center with it, or
    // the feet leave the object's position.
    c->center = {0, 1, 0};  // feet at the object's position
    return c;
}

/// Frames of 1/60 s, calling `each` after every one (as a component's update would).
template <class F>
void For(double seconds, F each) {
    // The small margin keeps rounding in t from adding a frame: 0.2 s makes 12 frames and 2 s
    // makes 120.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
        Frame();
        each();
    }
}

TEST_F(PhysicsCharacters, AControllerFallsLandsAndSlidesAlongAWall) {
    Ground();
    AddBox("Wall", {3, 1, 0}, {1, 2, 60}, "Walls");  // its face at x = 2.5
    auto hero = AddCharacter("Hero", {0, 3, 0});
    Object& body = hero->Owner();

    // With no speed asked for, the fall comes from the gravity that SimpleMove adds itself, so it
    // has to be called in each frame to keep falling.
    For(0.2, [&] { hero->SimpleMove({0, 0, 0}); });
    EXPECT_FALSE(hero->IsGrounded());
    EXPECT_LT(body.Position().y, 3.0f);
    EXPECT_LT(hero->Velocity().y, -1.0f) << "falling";
    For(1.5, [&] { hero->SimpleMove({0, 0, 0}); });
    EXPECT_TRUE(hero->IsGrounded());
    EXPECT_NEAR(body.Position().y, 0.0f, 0.03f);

    // Into the wall at 45 degrees: stopped across it, sliding along it at full speed, on the ground throughout.
    bool alwaysGrounded = true;
    For(2, [&] {
        hero->SimpleMove({3, 0, 3});
        alwaysGrounded = alwaysGrounded && hero->IsGrounded();
    });
    EXPECT_TRUE(alwaysGrounded);
    EXPECT_NEAR(body.Position().x, 2.0f, 0.03f) << "radius 0.5 short of the face";
    // 3 units a second for 2 s make 6 if the wall takes nothing from the motion along it.
    EXPECT_GT(body.Position().z, 5.5f);
    EXPECT_NEAR(body.Position().y, 0.0f, 0.03f);
    EXPECT_TRUE(Any(hero->Flags() & CollisionFlags::Sides));
    // Velocity tells the motion achieved, not the one asked for: 3 was requested along x.
    EXPECT_NEAR(hero->Velocity().x, 0.0f, 0.05f);
    EXPECT_NEAR(hero->Velocity().z, 3.0f, 0.05f);

    // Move has no gravity of its own; straight up meets nothing here, so it leaves the ground.
    hero->Move({0, 0.5f, 0});
    EXPECT_FALSE(hero->IsGrounded());
    EXPECT_NEAR(body.Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsCharacters, AControllerWalksUpStepsButNotUpWallsAndPassesLowGapsOnceShorter) {
    Ground();
    AddBox("Step", {2, 0.1f, 0}, {1, 0.2f, 4});    // 0.2 high, x 1.5..2.5
    AddBox("Block", {5, 0.5f, 0}, {1, 1, 4});      // 1 high, face at x = 4.5
    AddBox("Beam", {-3, 1.75f, 0}, {1, 0.5f, 4});  // underside at y = 1.5, x -3.5..-2.5
    auto hero = AddCharacter("Hero", {0, 0, 0});
    Object& body = hero->Owner();
    For(0.1, [&] { hero->SimpleMove({}); });
    ASSERT_TRUE(hero->IsGrounded());

    For(1, [&] { hero->SimpleMove({2, 0, 0}); });  // to x = 2, on the step
    EXPECT_NEAR(body.Position().x, 2.0f, 0.1f);
    EXPECT_NEAR(body.Position().y, 0.2f, 0.03f);
    // Would reach x = 6 if nothing were in the way; the block's face at 4.5 less the radius of 0.5
    // gives 4.
    For(2, [&] { hero->SimpleMove({2, 0, 0}); });  // off the step and against the block
    EXPECT_NEAR(body.Position().x, 4.0f, 0.03f);
    EXPECT_NEAR(body.Position().y, 0.0f, 0.03f);
    EXPECT_TRUE(hero->IsGrounded());

    // The beam stops a 2-unit character; at height 1 it walks under.
    body.SetPosition({0, 0, 0});
    // The beam's near face is at x = -2.5 and its underside is lower than the character's 2 units,
    // so it acts as a wall and holds the character at -2.
    For(2, [&] { hero->SimpleMove({-2, 0, 0}); });
    EXPECT_NEAR(body.Position().x, -2.0f, 0.03f);
    hero->height = 1;
    hero->center = {0, 0.5f, 0};
    // No move or frame comes between the change of height and this ray, so the new size has to
    // reach the queries by itself. The mask limits the ray to the character's layer.
    auto top = Physics::Raycast({-2, 5, 0}, {0, -1, 0}, Physics::kInfinity, LayerMask::GetMask({"Player"}));
    ASSERT_TRUE(top) << "queries see the controller, at its new height";
    EXPECT_NEAR(top->point.y, 1.0f, 0.03f);
    // From x = -2 this leads to about -4, past the beam's far face at -3.5.
    For(1, [&] { hero->SimpleMove({-2, 0, 0}); });
    EXPECT_LT(body.Position().x, -3.5f);
    EXPECT_TRUE(hero->IsGrounded());

    // Scenery that moves into it pushes it out, the shortest way, on its next move.
    body.SetPosition({-8, 0, 5});
    For(0.1, [&] { hero->SimpleMove({}); });
    AddBox("Crate", {-8.3f, 0.5f, 5}, glm::vec3(1));  // x -8.8..-7.8, round the capsule's axis
    // Pushing out is part of a move, so the calls are needed even with no speed.
    For(0.1, [&] { hero->SimpleMove({}); });
    // The axis at x = -8 is 0.2 from the crate's right face, 0.8 from its left and 0.5 from the
    // two across z, so the way out is to the right, ending at -7.8 + 0.5 = -7.3.
    EXPECT_NEAR(body.Position().x, -7.8f + hero->radius, 0.05f);
    EXPECT_NEAR(body.Position().y, 0, 0.03f);
}

TEST_F(PhysicsCharacters, CharactersPassThroughOneAnotherButTriggersAndQueriesSeeThem) {
    class Counter : public Component {
    public:
        int enters = 0;
        // Counts only the tagged hero, so a touch by anything else cannot change the result.
        void OnTriggerEnter(Collider& other) override { enters += other.CompareTag("Player") ? 1 : 0; }
    };
    Ground();
    auto hero = AddCharacter("Hero", {0, 0, 0});
    hero->Owner().SetTag("Player");
    auto enemy = AddCharacter("Enemy", {2, 0, 0}, "Enemy");
    auto pickup = AddSphere("Pickup", {4, 0.5f, 0}, 0.3f, "Pickups", true);
    auto counter = pickup->Owner().Add<Counter>();

    EXPECT_EQ(Names(Physics::OverlapSphere({2, 1, 0}, 0.1f, LayerMask::GetMask({"Enemy"}))), (V{"Enemy"}));
    For(2, [&] { hero->SimpleMove({3, 0, 0}); });
    EXPECT_GT(hero->Owner().Position().x, 5.5f) << "walked through the other character";
    EXPECT_NEAR(enemy->Owner().Position().x, 2.0f, 1e-4f);
    // One enter for the whole passage, not one for each frame spent inside the sphere.
    EXPECT_EQ(counter->enters, 1);
}

TEST_F(PhysicsCharacters, AnAgentWalksStraightToItsDestinationBrakesStopsShortAndWarps) {
    auto walker = Object::Create("Walker");
    auto agent = walker->Add<NavAgent>();
    agent->speed = 4;
    agent->acceleration = 20;
    agent->angularSpeed = 720;
    EXPECT_TRUE(agent->SetDestination({10, 0, 0}));
    EXPECT_NEAR(agent->RemainingDistance(), 10, 1e-4f);
    RunFor(1);
    // Reaching speed 4 at 20 a second takes 0.2 s and 0.4 units; the other 0.8 s add 3.2, so x is
    // about 3.6.
    EXPECT_GT(walker->Position().x, 3.0f);
    EXPECT_LT(walker->Position().x, 4.0f);
    EXPECT_NEAR(agent->Velocity().x, 4, 0.01f);
    EXPECT_GT(walker->Forward().x, 0.99f) << "turned toward where it goes";
    RunFor(3);
    EXPECT_NEAR(walker->Position().x, 10, 1e-3f) << "arrives without overshooting";
    EXPECT_NEAR(agent->RemainingDistance(), 0, 1e-3f);
    EXPECT_NEAR(glm::length(agent->Velocity()), 0, 1e-3f);
    // Arriving does not end the path, and the parts below rely on that.
    EXPECT_TRUE(agent->HasPath());

    agent->stoppingDistance = 2;
    agent->SetDestination({0, 0, 0});
    RunFor(4);
    EXPECT_NEAR(walker->Position().x, 2, 1e-3f);

    // Stopped: it brakes and keeps its path; released, it goes on.
    agent->stoppingDistance = 0;
    // No new destination is set: lowering the stopping distance is enough to make the agent go on
    // from x = 2 toward the origin.
    RunFor(0.25);
    agent->isStopped = true;
    RunFor(0.5);
    // Read half a second after the stop, because the agent brakes instead of halting at once.
    const float held = walker->Position().x;
    RunFor(0.5);
    EXPECT_EQ(walker->Position().x, held);
    EXPECT_TRUE(agent->HasPath());
    agent->isStopped = false;
    RunFor(2);
    EXPECT_NEAR(walker->Position().x, 0, 1e-3f);

    // Nothing moves at time scale 0.
    agent->SetDestination({0, 0, 5});
    Time::SetTimeScale(0);
    RunFor(1);
    // Compared exactly, so the walk before must have ended on the origin itself and not merely
    // near it.
    EXPECT_EQ(walker->Position(), glm::vec3(0));
    // Without this no time would pass below, and the check that the warped agent stays put would
    // show nothing.
    Time::SetTimeScale(1);

    EXPECT_TRUE(agent->Warp({-5, 0, 5}));
    EXPECT_EQ(walker->Position(), glm::vec3(-5, 0, 5));
    // Warping drops the destination set above, or the agent would walk back toward it.
    EXPECT_FALSE(agent->HasPath());
    RunFor(0.5);
    EXPECT_EQ(walker->Position(), glm::vec3(-5, 0, 5));

    agent->ResetPath();
    walker->SetActive(false);
    EXPECT_FALSE(agent->SetDestination({0, 0, 0})) << "an inactive agent keeps the destination but reports it";
    RunFor(0.5);
    EXPECT_EQ(walker->Position(), glm::vec3(-5, 0, 5));
}

TEST_F(PhysicsCharacters, AnAgentWithAControllerFallsWalksAndSlidesAlongScenery) {
    Ground();
    AddBox("Wall", {5, 1, 0}, {1, 2, 4}, "Walls");  // face at x = 4.5, ends at z = ±2
    auto hero = AddCharacter("Runner", {0, 2, 0});
    auto agent = hero->Owner().Add<NavAgent>();
    agent->speed = 3;
    agent->acceleration = 30;
    // The case never calls SimpleMove and has set no destination yet, so the agent itself must
    // keep its controller falling.
    RunFor(1);
    EXPECT_TRUE(hero->IsGrounded());
    EXPECT_NEAR(hero->Owner().Position().y, 0, 0.03f);

    // The wall ends at z = 2 and the destination lies at z = 1, so sliding toward it does not
    // bring the agent round the end.
    agent->SetDestination({10, 0, 1});  // straight at the wall: it stops there, slid along its face
    RunFor(4);
    EXPECT_NEAR(hero->Owner().Position().x, 4.0f, 0.05f);
    EXPECT_GT(hero->Owner().Position().z, 0.0f);
    EXPECT_NEAR(hero->Owner().Position().y, 0, 0.03f);

    // Lies on the near side of the wall, so the straight way runs along the face and past its end.
    agent->SetDestination({4, 0, 6});
    RunFor(3);
    EXPECT_NEAR(agent->RemainingDistance(), 0, 0.05f);
}

TEST_F(PhysicsCharacters, AHundredAgentsOnControllersKeepApartAndStepQuickly) {
    // A tile-like scene: the ground, 4 walls, 40 pillars and 5 trigger zones; 100 agents converge on its middle.
    Ground();
    AddBox("North", {0, 1, 20}, {40, 2, 1}, "Walls");
    AddBox("South", {0, 1, -20}, {40, 2, 1}, "Walls");
    AddBox("East", {20, 1, 0}, {1, 2, 40}, "Walls");
    AddBox("West", {-20, 1, 0}, {1, 2, 40}, "Walls");
    for (int i = 0; i < 40; ++i) {
        // 40 steps of 0.157 make about one full turn, while the distance cycles through 8, 10.5,
        // 13 and 15.5.
        const float angle = float(i) * 0.157f;
        const float r = 8 + float(i % 4) * 2.5f;
        AddBox("Pillar", {r * std::cos(angle), 1, r * std::sin(angle)}, {0.6f, 2, 0.6f}, "Walls");
    }
    for (int i = 0; i < 5; ++i) AddSphere("Zone", {float(i * 3 - 6), 0.5f, 0}, 1.5f, "Default", true);

    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < 100; ++i) {
        // A grid of 10 by 10, 3 units apart, from -13.5 to 13.5 on both axes; i / 10 is an integer
        // division that gives the row.
        auto c = AddCharacter("Enemy", {float(i % 10) * 3 - 13.5f, 0, float(i / 10) * 3 - 13.5f}, "Enemy");
        c->radius = 0.4f;
        auto a = c->Owner().Add<NavAgent>();
        // Controllers pass through one another, so the spacing between characters has to come from
        // the agents, which need the same radius as their capsules.
        a->radius = 0.4f;
        a->speed = 3;
        a->SetDestination({0, 0, 0});
        agents.push_back(a);
    }

    using Clock = std::chrono::steady_clock;
    double worst = 0, total = 0;
    int frames = 0;
    // 600 frames are 10 s; the corners are about 19 units from the middle, some 6.4 s away at
    // speed 3.
    for (int i = 0; i < 600; ++i) {
        const auto start = Clock::now();
        Frame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (i >= 60) {  // after the first second
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
    }
    std::printf("100 agents with controllers, 50 colliders: %.3f ms a frame on average, %.3f ms at worst\n",
                total / frames, worst);
    // Neither figure is asserted, so a slow computer cannot fail the case.
    RecordProperty("average_frame_ms", std::to_string(total / frames));

    // Gathered round the middle without overlapping much, and all on the ground.
    float nearest = 1e9f;
    int close = 0;
    for (std::size_t i = 0; i < agents.size(); ++i) {
        const glm::vec3 p = agents[i]->Owner().Position();
        EXPECT_NEAR(p.y, 0, 0.05f);
        if (glm::length(glm::vec2(p.x, p.z)) < 8) ++close;
        // Starting at i + 1 looks at each pair once and keeps an agent from being compared with
        // itself.
        for (std::size_t j = i + 1; j < agents.size(); ++j) {
            const glm::vec3 q = agents[j]->Owner().Position();
            nearest = std::min(nearest, glm::length(glm::vec2(p.x - q.x, p.z - q.z)));
        }
    }
    // Two radii of 0.4 touch at a distance of 0.8; a fifth less gives 0.64 as the least distance
    // accepted.
    EXPECT_GT(nearest, 0.8f * 0.8f) << "two agents of radius 0.4 overlap by more than a fifth";
    EXPECT_GT(close, 60) << "most agents reached the middle";
}

}  // namespace
}  // namespace platform::test
