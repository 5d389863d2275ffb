/*
 * Checks rays, sweeps and overlaps against small hand-placed worlds whose expected distances
 * follow from the positions and sizes. The tests cover the order of results, layer masks with the
 * layer name table, overlap shapes, and which colliders count as present. Most queries run with no
 * frame in between, so they also show that a new or changed collider is seen at once. Results are
 * compared by object name, which is why the names within a test differ.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/physics/PhysicsScene.h"

namespace platform::test {
namespace {

using PhysicsQueries = PhysicsFixture;

TEST_F(PhysicsQueries, RaysReportTheNearestHitAndAllHitsByDistanceThenId) {
    // Two boxes share their near face at x = 4.5; the later one ties and sorts after.
    AddBox("Far", {10, 0, 0}, glm::vec3(1));
    AddBox("TieFirst", {5, 0, 0}, glm::vec3(1));
    // Moved 0.2 along Z, the box spans z from -0.3 to 0.7 and still lies across the ray at z = 0.
    AddBox("TieSecond", {5, 0, 0.2f}, glm::vec3(1));
    AddSphere("Near", {2, 0, 0}, 0.5f);
    // Catches a cast that treats the ray as a line running both ways.
    AddBox("Behind", {-3, 0, 0}, glm::vec3(1));

    auto hit = Physics::Raycast({0, 0, 0}, {2, 0, 0});  // direction need not be unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), "Near");
    // The sphere's face is at 2 - 0.5 = 1.5. Distances are in world units: counted in lengths of
    // the direction {2, 0, 0}, this would be 0.75.
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 1.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-3f);

    std::vector<std::string> order;
    std::vector<float> distances;
    for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, {1, 0, 0})) {
        order.push_back(h.collider->Owner().Name());
        distances.push_back(h.distance);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Near", "TieFirst", "TieSecond", "Far"}));
    EXPECT_NEAR(distances[1], 4.5f, 1e-3f);
    EXPECT_NEAR(distances[3], 9.5f, 1e-3f);

    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 4.0f).size(), 1u) << "the distance limits the ray";
    // Stops 0.1 short of the sphere's face at 1.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.4f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "a zero direction hits nothing";

    auto line = Physics::Linecast({20, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->collider->Owner().Name(), "Far");
    // Coming from x = 20, the segment meets the far side of Far, at 10.5, so the normal points
    // back along +X.
    EXPECT_NEAR(line->normal.x, 1, 1e-3f);
    // The tied boxes end at x = 5.5 and Far starts at 9.5.
    EXPECT_FALSE(Physics::Linecast({7, 0, 0}, {8, 0, 0})) << "a segment between colliders";

    // A ray from inside a collider does not hit it, but does hit what lies beyond.
    auto fromInside = Physics::Raycast({2, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside->collider->Owner().Name(), "TieFirst");

    auto swept = Physics::SphereCast({0, 0, 0}, 0.25f, {1, 0, 0});
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->collider->Owner().Name(), "Near");
    // The centre stops one sphere radius before the face: 2 - 0.5 - 0.25 = 1.25.
    EXPECT_NEAR(swept->distance, 1.25f, 1e-2f) << "how far the sphere's centre travelled";
    auto pastTheSphere = Physics::SphereCast({0, 2, 0}, 0.25f, {1, 0, 0});
    EXPECT_FALSE(pastTheSphere) << "above everything";
}

TEST_F(PhysicsQueries, LayerMasksChooseWhatQueriesSee) {
    // One collider per layer along a short ray, nearest first.
    AddBox("OnDefault", {0.2f, 0, 0}, glm::vec3(0.1f), "Default");
    AddBox("OnPlayer", {0.4f, 0, 0}, glm::vec3(0.1f), "Player");
    AddBox("OnPickups", {0.6f, 0, 0}, glm::vec3(0.1f), "Pickups");
    AddBox("OnWalls", {0.8f, 0, 0}, glm::vec3(0.1f), "Walls");
    // Half the size of the others, so it starts at 0.875, clear of the Walls box that ends at
    // 0.85.
    AddBox("OnEnemy", {0.9f, 0, 0}, glm::vec3(0.05f), "Enemy");

    struct Case {
        const char* what;
        LayerMask mask;
        const char* first;  // nullptr: no hit
    };
    // Each mask must yield the nearest collider it lets through, whatever the order of its names:
    // Walls and Pickups give OnPickups at 0.55, not OnWalls at 0.75. In the union, layer 0 is
    // Default, which Except takes out again, leaving Enemy.
    const Case cases[] = {
        {"everything", LayerMask::Everything(), "OnDefault"},
        {"nothing", LayerMask::None(), nullptr},
        {"one name", LayerMask::GetMask({"Enemy"}), "OnEnemy"},
        {"two names", LayerMask::GetMask({"Walls", "Pickups"}), "OnPickups"},
        {"all but three", LayerMask::EverythingExcept({"Pickups", "Player", "Default"}), "OnWalls"},
        {"a number", LayerMask::Of(Layers::NameToLayer("Player")), "OnPlayer"},
        {"union and except", (LayerMask::Of(0) | LayerMask::GetMask({"Enemy"})).Except({"Default"}), "OnEnemy"},
        {"an unknown name adds nothing", LayerMask::GetMask({"NoSuchLayer"}), nullptr},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.0f, c.mask);
        if (!c.first) {
            EXPECT_FALSE(hit) << c.what;
        } else {
            // Asserted because the next line reads the hit; a miss here ends the whole test, not
            // just this case.
            ASSERT_TRUE(hit) << c.what;
            EXPECT_EQ(hit->collider->Owner().Name(), c.first) << c.what;
        }
    }

    // The name table.
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::LayerToName(99), "");
    Layers::SetName(20, "Traps");
    EXPECT_EQ(Layers::NameToLayer("Traps"), 20);
    EXPECT_EQ(LayerMask::GetMask({"Traps"}).Bits(), 1u << 20);
    EXPECT_TRUE(LayerMask::GetMask({"Traps", "Default"}).Contains(20));
    // Layer numbers stop at 31, so 32 is in no mask, and naming it throws.
    EXPECT_FALSE(LayerMask::Everything().Contains(32));
    EXPECT_THROW(Layers::SetName(32, "Over"), std::out_of_range);
    // Takes Traps out of the shared name table so that it doesn't linger after this test.
    Layers::ResetNames();
    EXPECT_EQ(Layers::NameToLayer("Traps"), -1);
}

TEST_F(PhysicsQueries, OverlapsListEachColliderOnceInCreationOrder) {
    // Created far to near, so creation order differs from distance order; one object carries two colliders.
    AddBox("A", {1.2f, 0, 0}, glm::vec3(1));
    AddSphere("B", {0, 0, 0.5f}, 0.4f);
    auto c = Object::Create("C");
    c->SetPosition({-0.8f, 0, 0});
    // Both colliders sit on C, so Names lists C twice: an overlap reports colliders, not objects.
    c->Add<CapsuleCollider>()->radius = 0.3f;
    c->Add<SphereCollider>()->radius = 0.3f;
    AddBox("Trigger", {0, 0, -0.5f}, glm::vec3(0.5f), "Default", true);
    AddBox("Away", {5, 0, 0}, glm::vec3(1));

    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)),
              (std::vector<std::string>{"A", "B", "C", "C", "Trigger"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::Everything(), QueryTriggers::Ignore)),
              (std::vector<std::string>{"A", "B", "C", "C"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::GetMask({"Enemy"})).empty());
    EXPECT_TRUE(Physics::CheckSphere({5, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({3, 0, 0}, 0.4f));
    // The sphere reaches down to x = 1.65, past A's face, but up to 4.35 only, short of Away at
    // 4.5.
    EXPECT_TRUE(Physics::CheckSphere({3, 0, 0}, 1.35f)) << "reaching A's face at x = 1.7";

    // An oriented box: a thin box along X misses B, the same box turned 90 degrees about Y reaches it.
    const glm::vec3 half{0.6f, 0.1f, 0.05f};
    // These are half extents: the box spans x from -0.4 to 0.8 and meets A at 0.7, while its z of
    // 0.05 either way stops short of B, which starts at 0.1.
    EXPECT_EQ(Names(Physics::OverlapBox({0.2f, 0, 0}, half)), (std::vector<std::string>{"A"}));
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Turned, it spans z from -0.6 to 0.6 and x only 0.05 either way, so it reaches B and Trigger
    // but no longer A.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, half, turned)), (std::vector<std::string>{"B", "Trigger"}));
}

TEST_F(PhysicsQueries, QueriesSeeOnlyActiveEnabledLivingCollidersWhereTheirObjectsAreNow) {
    auto parent = Object::Create("Parent");
    auto child = Object::Create("Child", parent);
    auto box = child->Add<BoxCollider>();
    // Runs the query afresh at each call, so every check sees the state of that moment.
    auto hits = [] { return Physics::OverlapSphere({0, 0, 0}, 0.6f).size(); };
    ASSERT_EQ(hits(), 1u);

    box->SetEnabled(false);
    EXPECT_EQ(hits(), 0u) << "disabled";
    box->SetEnabled(true);
    EXPECT_EQ(hits(), 1u);
    parent->SetActive(false);
    EXPECT_EQ(hits(), 0u) << "parent inactive";
    parent->SetActive(true);
    EXPECT_EQ(hits(), 1u);

    // Poses, scales and fields are read at the query.
    parent->SetPosition({3, 0, 0});
    EXPECT_EQ(hits(), 0u);
    auto moved = Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->distance, 2.5f, 1e-3f);
    parent->SetLocalScale({4, 1, 1});
    // Four times as wide, the box reaches 2 either side of x = 3, so its near face is at 1.
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {1, 0, 0})->distance, 1.0f, 1e-3f) << "the parent's scale";
    box->center = {0.25f, 0, 0};  // local: 1 unit in the world under the scale
    // The offset of 0.25 becomes 1 under the scale: centre at 4, near face at 4 - 2 = 2.
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {1, 0, 0})->distance, 2.0f, 1e-3f) << "the centre, scaled";
    box->size = {0.5f, 1, 1};
    // A size of 0.5 is 2 wide in the world, so the near face is at 4 - 1 = 3.
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {1, 0, 0})->distance, 3.0f, 1e-3f) << "the size";

    // Destroyed: gone from queries at once, though references live to the end of the frame.
    parent->SetLocalScale({1, 1, 1});
    // Back at x = 3 and unscaled, the box would lie across the ray if it still counted, so the
    // miss below comes from Destroy alone.
    box->center = {};
    Destroy(child);
    EXPECT_TRUE(box);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    Frame();
    EXPECT_FALSE(box);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));

    // A collider added to an inactive object joins when the object is activated.
    auto later = Object::Create("Later");
    later->SetActive(false);
    later->Add<SphereCollider>();
    EXPECT_EQ(hits(), 0u);
    later->SetActive(true);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.6f)), (std::vector<std::string>{"Later"}));
}

}  // namespace
}  // namespace platform::test
