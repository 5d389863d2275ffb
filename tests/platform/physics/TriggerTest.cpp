#include <functional>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/physics/PhysicsScene.h"

namespace platform::test {
namespace {

std::vector<std::string> calls;

/// Records its trigger calls as "label.Enter(OtherObject)"; optionally acts on its first enter.
class Recorder : public Component {
public:
    std::string label;
    std::function<void(Recorder&)> onEnter;
    explicit Recorder(std::string name) : label(std::move(name)) {}
    void OnTriggerEnter(Collider& other) override {
        calls.push_back(label + ".Enter(" + other.Owner().Name() + ")");
        if (auto act = std::exchange(onEnter, nullptr)) act(*this);
    }
    void OnTriggerStay(Collider& other) override { calls.push_back(label + ".Stay(" + other.Owner().Name() + ")"); }
    void OnTriggerExit(Collider& other) override { calls.push_back(label + ".Exit(" + other.Owner().Name() + ")"); }
};

/// One frame of exactly one fixed step.
void Step() {
    Frame(0.02);
}

std::vector<std::string> Take() {
    return std::exchange(calls, {});
}

using V = std::vector<std::string>;

class PhysicsTriggers : public PhysicsFixture {
public:
    void SetUp() override {
        PhysicsFixture::SetUp();
        calls.clear();
        zone = AddSphere("Zone", {0, 0, 0}, 1, "Default", true);
        zone->Owner().Add<Recorder>("zone");
        mover = AddBox("Mover", {5, 0, 0}, glm::vec3(0.5f), "Player");
        mover->Owner().Add<Recorder>("mover");
    }

    Ref<SphereCollider> zone;
    Ref<BoxCollider> mover;
};

TEST_F(PhysicsTriggers, EnterStayAndExitReachBothObjectsOncePerStep) {
    // A second, solid collider on the zone's own object never pairs with its trigger.
    zone->Owner().Add<BoxCollider>();
    Step();
    EXPECT_EQ(Take(), V{});

    mover->Owner().SetPosition({0.8f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (V{"zone.Enter(Mover)", "mover.Enter(Zone)"}));
    Step();
    Step();
    EXPECT_EQ(Take(), (V{"zone.Stay(Mover)", "mover.Stay(Zone)", "zone.Stay(Mover)", "mover.Stay(Zone)"}));

    // Nothing at time scale 0: no fixed steps run.
    Time::SetTimeScale(0);
    mover->Owner().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Take(), V{});
    Time::SetTimeScale(1);
    Step();
    EXPECT_EQ(Take(), (V{"zone.Exit(Mover)", "mover.Exit(Zone)"}));
    Step();
    EXPECT_EQ(Take(), V{});

    // Two triggers meet as well, and a solid collider meeting the zone's solid box alone is no contact.
    mover->isTrigger = true;
    mover->Owner().SetPosition({0, 2.2f, 0});  // outside the zone's sphere, touching nothing
    Step();
    mover->Owner().SetPosition({0, 1.2f, 0});  // into the sphere's top
    Step();
    EXPECT_EQ(Take(), (V{"zone.Enter(Mover)", "mover.Enter(Zone)"}));
    mover->isTrigger = false;
    Step();
    EXPECT_EQ(Take(), (V{"zone.Stay(Mover)", "mover.Stay(Zone)"})) << "the zone is still a trigger";
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 1.2f, 0}, 0.01f)), (V{"Mover"}));
}

TEST_F(PhysicsTriggers, LeavingTheWorldInsideEndsThePairOnceAndNothingStaleFollows) {
    struct Case {
        const char* what;
        std::function<void(PhysicsTriggers&)> act;   // while the two overlap
        V expected;                                  // the calls from then on
        std::function<void(PhysicsTriggers&)> undo;  // brings the collider back, when it can come back
    };
    const Case cases[] = {
        {"mover deactivated",
         [](auto& t) { t.mover->Owner().SetActive(false); },
         {"zone.Exit(Mover)"},
         [](auto& t) { t.mover->Owner().SetActive(true); }},
        {"mover's collider disabled",
         [](auto& t) { t.mover->SetEnabled(false); },
         {"zone.Exit(Mover)", "mover.Exit(Zone)"},
         [](auto& t) { t.mover->SetEnabled(true); }},
        {"zone deactivated",
         [](auto& t) { t.zone->Owner().SetActive(false); },
         {"mover.Exit(Zone)"},
         [](auto& t) { t.zone->Owner().SetActive(true); }},
        {"mover destroyed", [](auto& t) { Destroy(t.mover->Owner()); }, {"zone.Exit(Mover)"}, nullptr},
        {"zone destroyed", [](auto& t) { Destroy(t.zone->Owner()); }, {"mover.Exit(Zone)"}, nullptr},
        {"mover's collider destroyed",
         [](auto& t) { Destroy(Ref<Component>(t.mover)); },
         {"zone.Exit(Mover)", "mover.Exit(Zone)"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Shutdown();
        SetUp();
        mover->Owner().SetPosition({0.5f, 0, 0});
        Step();
        ASSERT_EQ(Take(), (V{"zone.Enter(Mover)", "mover.Enter(Zone)"}));
        c.act(*this);
        for (int i = 0; i < 3; ++i) Step();
        EXPECT_EQ(Take(), c.expected);
        if (c.undo) {
            c.undo(*this);
            Step();
            EXPECT_EQ(Take(), (V{"zone.Enter(Mover)", "mover.Enter(Zone)"})) << "a new pair begins";
        }
    }
}

TEST_F(PhysicsTriggers, HooksThatEndThePairWhileItIsReportedGetTheirExitAndNoStaleCall) {
    // The mover deactivates itself on its enter: the zone, which had its enter, gets the exit at once.
    mover->Owner().Get<Recorder>()->onEnter = [](Recorder& r) { r.Owner().SetActive(false); };
    mover->Owner().SetPosition({0.5f, 0, 0});
    Step();
    Step();
    EXPECT_EQ(Take(), (V{"zone.Enter(Mover)", "mover.Enter(Zone)", "zone.Exit(Mover)"}));

    // The zone deactivates the mover on its own enter: the mover never had one, so it gets no exit.
    zone->Owner().Get<Recorder>()->onEnter = [this](Recorder&) { mover->Owner().SetActive(false); };
    mover->Owner().SetActive(true);
    Step();
    Step();
    EXPECT_EQ(Take(), (V{"zone.Enter(Mover)", "zone.Exit(Mover)"}));

    // A hook that destroys the other object: that object takes no more calls, and the pair ends when it goes.
    zone->Owner().Get<Recorder>()->onEnter = [this](Recorder&) { Destroy(mover->Owner()); };
    mover->Owner().SetActive(true);
    Step();
    EXPECT_EQ(Take(), (V{"zone.Enter(Mover)", "zone.Exit(Mover)"}));
    Step();
    EXPECT_EQ(Take(), V{});
    EXPECT_FALSE(mover);
}

TEST_F(PhysicsTriggers, AnExceptionInAHookEndsOnlyThatHook) {
    class Thrower : public Component {
    public:
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
    };
    zone->Owner().Add<Thrower>();
    mover->Owner().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (V{"zone.Enter(Mover)", "mover.Enter(Zone)"}));
    ASSERT_EQ(Errors::Count(), 1);
    EXPECT_NE(Errors::Texts()[0].find("Zone Thrower.OnTriggerEnter"), std::string::npos) << Errors::Texts()[0];
    Errors::Reset();
}

}  // namespace
}  // namespace platform::test
