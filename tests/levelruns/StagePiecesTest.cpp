// The small pieces a stage carries: see-through walls between camera and hero, gate doors that swing for nearby
// enemies, the fall-through volume and the flickering light.

#include <gtest/gtest.h>

#include "levelruns/RunFixture.h"
#include "levelruns/stage/StageTriggers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

using platform::Object;
using platform::Ref;

// Places bare objects around a camera, a gate, a trigger volume and a lamp, runs a few frames and
// reads what each stage component did to them. The components act by themselves on each frame, so
// a test moves an object, steps time and looks again. The doors find enemies through the level's
// arena trackers, and the volume reports the hero through a message the fixture counts. Wall()
// gives the walls a tint of their own, which makes a restored look different from the see-through
// one.
class StagePieces : public test::RunFixture {
protected:
    /// A wall on the sight layer across the ray at depth `z`.
    Ref<platform::MeshRenderer> Wall(float z, const char* tag = "Wall Tag") {
        auto wall = Object::Create("Wall");
        wall->SetTag(tag);
        wall->SetLayer(13);
        wall->SetPosition({0, 0, z});
        // Thin along the ray and 4 wide, so a wall is hit while its centre lies within 2 units to
        // the side.
        wall->Add<platform::BoxCollider>()->size = {4, 4, 0.2f};
        auto renderer = wall->Add<platform::MeshRenderer>();
        renderer->tint = {0.2f, 0.4f, 0.6f, 1};
        return renderer;
    }
};

TEST_F(StagePieces, WallsBetweenCameraAndHeroTurnSeeThroughAndGetTheirOwnLookBack) {
    // The camera stands at depth 0 and the hero at 3, so the walls at 1 and 2 are between them and
    // the one at 4 is not.
    auto near = Wall(1), middle = Wall(2), behind = Wall(4);
    auto body = Object::Create("Hero");
    body->SetTag("Player");
    body->SetLayer(13);
    body->SetPosition({0, 0, 3});
    body->Add<platform::BoxCollider>();
    auto camera = Object::Create("Camera");
    auto sight = camera->Add<ClearSight>();
    sight->CamFollow = camera;
    platform::test::Frame(2);
    EXPECT_EQ(near->tint, sight->TransparentMaterial);
    EXPECT_EQ(middle->tint, sight->TransparentMaterial);
    EXPECT_EQ(behind->tint, glm::vec4(0.2f, 0.4f, 0.6f, 1)) << "walls behind the hero stay";
    EXPECT_EQ(sight->ObjectsChangedMaterial.size(), 2u);

    platform::test::Frame(20);  // staying see-through over many frames keeps the first look
    // At x = 10 the wall spans 8 to 12 and has left the ray. It must return to the tint it had
    // before the first change; a look stored again while see-through would bring back the wrong
    // one.
    near->Owner().SetPosition({10, 0, 1});
    platform::test::Frame(2);
    EXPECT_EQ(near->tint, glm::vec4(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(middle->tint, sight->TransparentMaterial);
}

TEST_F(StagePieces, GateDoorsOpenForAnEnemyWithinThirteenUnitsAndKeepTheirStateWithoutEnemies) {
    auto trackers = std::make_shared<std::vector<std::shared_ptr<ArenaTracker>>>();
    trackers->push_back(std::make_shared<ArenaTracker>());
    levels->ArenaTrackerList() = trackers;
    auto enemyObject = Object::Create("Enemy");
    auto enemy = enemyObject->Add<Enemy>();
    EnemyObject entry;
    entry.EnemyScript = enemy;
    // The first entry has no enemy script, so the doors must step over it to find the real enemy
    // in the second.
    trackers->front()->ArenaEnemyTracker = std::vector<EnemyObject>{EnemyObject{}, entry};

    auto gate = Object::Create("Gate");
    auto doors = gate->Add<AutomaticDoors>();
    // Distances are measured from this point, here the gate at the origin, so the enemy's x is its
    // distance.
    doors->CenterPoint = gate;
    doors->LeftDoorHing = Object::Create("Left", gate);
    doors->RightDoorHinge = Object::Create("Right", gate);
    doors->OpenLeftHingeRot = {0, 90, 0};
    doors->OpenRightHingeRot = {0, -90, 0};

    enemyObject->SetPosition({12, 0, 0});
    platform::test::Frame(30);
    EXPECT_TRUE(doors->ShouldOpen) << "an entry without a live enemy is passed over";
    EXPECT_GT(doors->LeftDoorHing->LocalEulerAngles().y, 0.5f);
    // Euler angles may read from 0 to 360, so a door turned by -10 degrees can show as 350; taking
    // off 360 above 180 gives back the sign. The bound of half a degree asks for the direction of
    // the swing, not for a finished one.
    EXPECT_LT(doors->RightDoorHinge->LocalEulerAngles().y > 180 ? doors->RightDoorHinge->LocalEulerAngles().y - 360
                                                                : doors->RightDoorHinge->LocalEulerAngles().y,
              -0.5f);
    // Exactly 13 units is already out of reach, so the doors close again.
    enemyObject->SetPosition({13, 0, 0});
    platform::test::Frame(30);
    EXPECT_FALSE(doors->ShouldOpen);

    // At one unit the enemy would open the doors if it were still listed; with the list emptied
    // the closed state stays.
    enemyObject->SetPosition({1, 0, 0});
    trackers->front()->ArenaEnemyTracker->clear();
    platform::test::Frame(30);
    EXPECT_FALSE(doors->ShouldOpen) << "an empty list leaves the doors as they were";
}

TEST_F(StagePieces, TheFallThroughVolumePutsOnlyTheHeroBack) {
    auto volume = Object::Create("Below");
    volume->SetPosition({0, -10, 0});
    volume->Add<platform::BoxCollider>()->isTrigger = true;
    volume->Add<CallTriggerFallThrough>();
    // The crate overlaps the volume first and has no hero tag, so the count must still be 0 before
    // the hero enters.
    auto crate = Object::Create("Crate");
    crate->Add<platform::BoxCollider>();
    crate->SetPosition({0, -10, 0});
    platform::test::Frame(3);
    EXPECT_EQ(Heard("Reset Player Position"), 0);
    hero->Add<platform::BoxCollider>();
    hero->SetPosition({0, -10, 0});
    platform::test::Frame(3);
    EXPECT_EQ(Heard("Reset Player Position"), 1);
}

TEST_F(StagePieces, ALightFlickersBetweenItsBoundsAndResetsToItsWakingIntensity) {
    auto lamp = Object::Create("Lamp");
    auto light = lamp->Add<platform::Light>();
    // Set before the flicker is added, since the flicker takes its base intensity as it wakes,
    // with no frame in between.
    light->intensity = 100;
    auto flicker = lamp->Add<LightFlicker>();
    EXPECT_FLOAT_EQ(flicker->baseIntensity, 100);
    platform::test::Frame(240);
    // The next target stays within 50 to 150, while the light itself may stand up to 5 outside
    // that range.
    EXPECT_GE(light->intensity, 45);
    EXPECT_LE(light->intensity, 155);
    EXPECT_GE(flicker->nextIntensity, 50);
    EXPECT_LE(flicker->nextIntensity, 150);
    flicker->Reset();
    EXPECT_FLOAT_EQ(light->intensity, 100);
    // With the maximum at 20, OnValidate brings the minimum down to 20 as well, so it does not
    // stay above the maximum.
    flicker->maxIntensity = 20;
    flicker->OnValidate();
    EXPECT_FLOAT_EQ(flicker->minIntensity, 20);
}

}  // namespace
}  // namespace game
