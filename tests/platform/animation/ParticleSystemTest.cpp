/*
 * Drives particle systems through engine frames and checks what is alive after a known span of
 * time. Frames last 1/60 s unless a test says otherwise, so burst times, lifetimes and cycle
 * lengths turn into frame counts. The fixture seeds the random source and clears the error log
 * before a test, then demands an empty log and shuts the engine down after it. Two tests stop the
 * automatic emission and call Emit directly to study motion and shapes alone.
 */
#include <gtest/gtest.h>

#include "platform/animation/ParticleSystem.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

void Frames(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) Engine::Frame(seconds);
}

class AnimationParticles : public ::testing::Test {
protected:
    void SetUp() override {
        Errors::Reset();
        Random::SetSeed(11);
    }
    void TearDown() override {
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts().front());
        Engine::Shutdown();
    }

    /// A one-shot puff: five at once, three more at 0.5 s, each living 0.4 s, for a cycle of one second.
    static Ref<ParticleSystem> Puff(bool unscaled = false) {
        Template t{"Puff", [unscaled](Object& root) {
                       auto p = root.Add<ParticleSystem>();
                       p->looping = false;
                       p->duration = 1;
                       p->rateOverTime = 0;
                       p->bursts = {{0, 5}, {0.5f, 3}};
                       p->startLifetime = 0.4f;
                       p->startSpeed = MinMax(1, 2);
                       p->startColour = MinMaxColour(glm::vec4(1, 0, 0, 1), glm::vec4(1, 1, 0, 1));
                       p->useUnscaledTime = unscaled;
                   }};
        return Instantiate(t)->Get<ParticleSystem>();
    }
};

TEST_F(AnimationParticles, BurstsFireOnceAndAOneShotStopsPlayingWhenItsLastParticleDies) {
    auto p = Puff();
    EXPECT_TRUE(p->IsPlaying()) << "plays on activation";
    EXPECT_EQ(p->FirstBurstCount(), 5);
    Frames(1);
    EXPECT_EQ(p->ParticleCount(), 5);
    for (const Particle& q : p->Particles()) {
        EXPECT_GE(glm::length(q.velocity), 1 - 1e-4f);
        EXPECT_LE(glm::length(q.velocity), 2 + 1e-4f);
        // Red is 1 at both ends of the colour range, so it has to come out exact, while green may
        // fall anywhere between 0 and 1.
        EXPECT_EQ(q.colour.x, 1);
        EXPECT_GE(q.colour.y, 0);
        EXPECT_LE(q.colour.y, 1);
    }
    Frames(29);  // to 0.5 s: the first five have died, the second burst came
    EXPECT_EQ(p->ParticleCount(), 3);
    Frames(26);  // to 0.93 s: the second three died at 0.9 s
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_TRUE(p->IsPlaying()) << "the cycle is not over";
    // Brings the total to 62 frames, 1.03 s, just past the one-second cycle.
    Frames(6);
    EXPECT_FALSE(p->IsPlaying());
    Frames(60);
    EXPECT_EQ(p->ParticleCount(), 0) << "a one-shot does not start again";

    // One long frame that passes both bursts still emits each once.
    auto q = Puff();
    // Set before the first frame, so it applies to the burst at time 0 too, and long enough to
    // outlast the 3.6 s run below.
    q->startLifetime = 5;
    // The two steps cover 0 to 0.3 s and 0.3 to 0.6 s, meeting the bursts at 0 and 0.5 s: 5 + 3 =
    // 8.
    Frames(1, 0.3);
    Frames(1, 0.3);
    EXPECT_EQ(q->ParticleCount(), 8);
    Frames(10, 0.3);
    EXPECT_EQ(q->ParticleCount(), 8);
}

TEST_F(AnimationParticles, LoopingSystemsBurstEveryCycleAndEmitAtTheirRate) {
    auto o = Object::Create("Fountain");
    auto p = o->Add<ParticleSystem>();
    p->duration = 1;
    p->startLifetime = 10;
    p->rateOverTime = 0;
    p->bursts = {{0.2f, 2}};
    auto r = Object::Create("Smoke")->Add<ParticleSystem>();
    r->startLifetime = 10;
    r->rateOverTime = 30;
    Frames(186);  // 3.1 s
    // Bursts fell at 0.2, 1.2 and 2.2 s, two particles each; the next is due at 3.2 s. The steady
    // system gives 30 x 3.1 = 93. With lifetimes of 10 s, none has died yet.
    EXPECT_EQ(p->ParticleCount(), 6);
    EXPECT_NEAR(r->ParticleCount(), 93, 1);
    EXPECT_TRUE(p->IsPlaying());

    r->Stop();
    EXPECT_FALSE(r->IsPlaying());
    const int left = r->ParticleCount();
    Frames(10);
    EXPECT_EQ(r->ParticleCount(), left) << "stopping ends emission; the live ones go on";
    r->Clear();
    EXPECT_EQ(r->ParticleCount(), 0);

    o->SetActive(false);
    EXPECT_EQ(p->ParticleCount(), 0) << "deactivation clears";
    p->Play();
    EXPECT_FALSE(p->IsPlaying()) << "an inactive system does not play";
}

TEST_F(AnimationParticles, UnscaledSystemsFinishAtTimeScaleZero) {
    auto screen = Puff(true);
    auto world = Puff(false);
    Time::SetTimeScale(0);
    Frames(70);
    EXPECT_FALSE(screen->IsPlaying());
    EXPECT_TRUE(world->IsPlaying());
    // The burst at time 0 goes out although game time stands still, and its particles do not age:
    // 70 frames are nearly three times their 0.4 s lifetime.
    EXPECT_EQ(world->ParticleCount(), 5) << "particles wait with game time";
    Time::SetTimeScale(1);
}

TEST_F(AnimationParticles, LocalParticlesFollowTheObjectWorldOnesStayAndGravityPulls) {
    auto make = [](SimulationSpace space) {
        auto p = Object::Create("Sparks")->Add<ParticleSystem>();
        // Stopping first leaves the particle from Emit as the only one. With zero radius and speed
        // it starts at rest at the origin, so gravity alone moves it.
        p->Stop();
        p->simulationSpace = space;
        p->shape = ParticleShape::Sphere;
        p->radius = 0;
        p->startSpeed = 0;
        p->startLifetime = 10;
        p->gravityModifier = 1;
        p->Emit(1);
        return p;
    };
    auto local = make(SimulationSpace::Local);
    auto world = make(SimulationSpace::World);
    EXPECT_FALSE(local->IsPlaying());
    Frames(60);
    ASSERT_EQ(local->ParticleCount(), 1);
    // Half of 9.81 after one second; the margin allows for stepping the fall frame by frame
    // instead of solving it exactly.
    EXPECT_NEAR(local->Particles()[0].position.y, -4.905f, 0.1f);
    local->Owner().SetPosition({5, 0, 0});
    world->Owner().SetPosition({5, 0, 0});
    // A local particle is stored relative to its object and moves along with it, while a world
    // particle keeps its own place.
    EXPECT_NEAR(local->WorldPosition(local->Particles()[0]).x, 5, 1e-5f);
    EXPECT_NEAR(world->WorldPosition(world->Particles()[0]).x, 0, 1e-5f);
}

TEST_F(AnimationParticles, ShapesPlaceParticlesWithinThemAndAimThemOutward) {
    struct Case {
        ParticleShape shape;
        float angle;
    };
    for (const Case& c :
         {Case{ParticleShape::Sphere, 0}, Case{ParticleShape::Circle, 0}, Case{ParticleShape::Cone, 30}}) {
        auto p = Object::Create("Shape")->Add<ParticleSystem>();
        p->Stop();
        p->shape = c.shape;
        p->radius = 2;
        p->angle = c.angle;
        p->startSpeed = 1;
        p->Emit(200);
        ASSERT_EQ(p->ParticleCount(), 200);
        for (const Particle& q : p->Particles()) {
            EXPECT_LE(glm::length(q.position), 2 + 1e-4f);
            EXPECT_NEAR(glm::length(q.velocity), 1, 1e-4f);
            if (c.shape == ParticleShape::Circle) {
                EXPECT_EQ(q.position.z, 0);
                EXPECT_EQ(q.velocity.z, 0);
            }
            if (c.shape == ParticleShape::Cone) {
                EXPECT_EQ(q.position.z, 0);
                // The speed is 1, so the z part of the velocity is the cosine of its angle to the
                // z axis: at most 30 degrees means at least 0.866.
                EXPECT_GE(q.velocity.z, std::cos(glm::radians(30.0f)) - 1e-4f) << "inside the cone";
            }
        }
    }
}

}  // namespace
}  // namespace platform
