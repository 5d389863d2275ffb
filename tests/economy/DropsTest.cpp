// What a level shows of its loot: the coin particles by amount, pots, the pieces a level chest throws and where
// they land, health pick-ups, and the level chest itself.

#include <gtest/gtest.h>

#include "combat/motion/ArcProjectile.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestConfig.h"
#include "economy/drops/BreakableObject.h"
#include "economy/drops/ChestDrop.h"
#include "economy/drops/DropParticleManager.h"
#include "economy/drops/ItemDropEffect.h"
#include "economy/drops/ItemDropVisualObjectManager.h"
#include "economy/loot/LootManager.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "levelruns/GameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "support/Frames.h"

namespace game {
namespace {

using platform::Object;
using platform::Ref;

// Follows loot from the coin burst to the pick-up that heals. The Level fixture gives a loot
// manager three small templates and adds a floor, so that chest, thrown piece, floor visual and
// health pick-up meet in real frames. A chest spawns pieces, a piece flies along its arc and
// lands, and it leaves a visual or a health pick-up, the latter listed by the loot manager. An
// untouched pick-up later flies to the hero. Pots and the chest's arithmetic need no such level
// and are tested apart.
TEST(DeathParticles, TheCoinCountFollowsTheThresholdsAndKeepsTheEditorsOutsideThem) {
    // Each pair is a gold bound and its particle count, and an amount takes the count of the
    // highest bound it reaches: 49 still gives 3, 60 gives 8. Below the first bound, and from the
    // last one on, the result is empty, so 200 gives no count although its row says 15.
    const std::vector<LootSpawnParameters> thresholds{{10, 3}, {50, 8}, {200, 15}};
    const std::pair<int, std::optional<int>> cases[] = {
        {5, std::nullopt}, {10, 3}, {49, 3}, {60, 8}, {199, 8}, {200, std::nullopt}, {500, std::nullopt}};
    for (const auto& [amount, count] : cases)
        EXPECT_EQ(DropParticleManager::ParticlesFor(amount, thresholds), count) << amount << " gold";
}

class Level : public platform::test::EngineTest {
protected:
    Level() {
        // Layer names are static state, so they are reset before the floor asks for its layer by
        // name.
        platform::Layers::ResetNames();
        auto kept = Object::Create("Kept");
        loot = Object::Create("LootManager", kept)->Add<LootManager>();
        misc = Object::Create("MiscellaneousConfig", kept)->Add<MiscellaneousConfig>();
        // The two shares differ so that a test can tell which one was used: of a maximum of 100 a
        // tenth is 10, a quarter 25.
        misc->MiscellaneousData.HealthIncreasePercentage = 0.1f;
        misc->MiscellaneousData.HealthIncreasePercentageChest = 0.25f;
        loot->ItemDropVisual = &visualTemplate;
        loot->HealthPickUp = &pickUpTemplate;
        loot->ChestDrop = &pieceTemplate;
        // The floor, on a layer of its own: pieces land on anything but pick-ups, the hero and the default layer.
        auto floor = Object::Create("Floor");
        floor->SetLayer(platform::Layers::NameToLayer("Ground"));
        floor->Add<platform::BoxCollider>()->size = {40, 1, 40};
        // The box is one unit thick and its centre lies half a unit down, which puts its top
        // exactly at y = 0.
        floor->SetPosition({0, -0.5f, 0});
    }

    // Searches only the roots of the active scene and skips doomed objects, so a name never
    // matches something that is waiting to be removed. An empty reference means no match.
    Ref<Object> Find(const std::string& name) {
        for (auto& o : platform::SceneManager::Active().Roots())
            if (o->Name() == name && !o->IsDoomed()) return o;
        return {};
    }

    // The templates are static because the loot manager is given their plain addresses; they have
    // to be alive whenever something is spawned from them.
    static inline platform::Template visualTemplate{"FloorVisual", [](Object& o) {
                                                        auto v = o.Add<ItemDropVisualObjectManager>();
                                                        v->ItemImage = o.Add<platform::SpriteRenderer>();
                                                    }};
    static inline platform::Template pickUpTemplate{"HealthPickUp", [](Object& o) { o.Add<ItemDropEffect>(); }};
    static inline platform::Template pieceTemplate{"ChestPiece", [](Object& o) {
                                                       auto piece = o.Add<ChestDrop>();
                                                       auto arc = o.Add<ArcProjectile>();
                                                       arc->_TrajectoryType = ArcProjectile::TrajectoryType::Kinematic;
                                                       arc->_InitialSpeed = 8;
                                                       arc->_LifeExpectancy = 5;
                                                       piece->_arc = arc;
                                                   }};

    Ref<LootManager> loot;
    Ref<MiscellaneousConfig> misc;
};

class Pots : public platform::test::EngineTest {};

TEST_F(Pots, APotBreaksOnItsLastHitOnceAndATriggerBreaksItAtOnce) {
    auto pot = Object::Create("Pot");
    auto body = Object::Create("Body", pot);
    auto breakable = pot->Add<BreakableObject>();
    breakable->_mesh = body;
    breakable->_maxHits = 3;
    auto particles = Object::Create("Coins", pot)->Add<DropParticleManager>();
    breakable->_DropParticle = particles;
    // The fields are filled in after Add, so the object is switched off and on to have the pot
    // start over with them. The hits left then run 3, 2, 1, 0, and a fourth hit must not take them
    // to -1.
    pot->SetActive(false);
    pot->SetActive(true);
    breakable->Hit();
    breakable->Hit();
    EXPECT_FALSE(breakable->_IsDestroyed);
    breakable->Hit();
    EXPECT_TRUE(breakable->_IsDestroyed);
    EXPECT_FALSE(body->ActiveSelf());
    breakable->Hit();
    EXPECT_EQ(breakable->_currentHitsLeft, 0) << "a broken pot ignores further hits";
    platform::test::Frame();
    EXPECT_FALSE(pot->ActiveSelf()) << "with its explosion played, the pot goes";

    auto second = Object::Create("Pot2");
    auto other = second->Add<BreakableObject>();
    other->_maxHits = 5;
    second->SetActive(false);
    second->SetActive(true);
    auto stick = Object::Create("Stick");
    // The handler is called directly, without a physics step. The pot could still take five hits,
    // so only the trigger can explain the break.
    other->OnTriggerEnter(*stick->Add<platform::SphereCollider>());
    EXPECT_TRUE(other->_IsDestroyed) << "any trigger breaks an intact pot";
}

TEST_F(Level, AThrownPieceLandsAndLeavesItsDressedVisualOrAHealthPickUp) {
    auto chestObject = Object::Create("Chest");
    auto chest = chestObject->Add<Chest>();
    auto gold = chest->SpawnObject();
    ASSERT_TRUE(gold);
    // A piece is told what it carries before its arc starts, since landing decides from that what
    // to leave behind.
    gold->Get<ChestDrop>()->SetGold(chest, 0);
    gold->Get<ChestDrop>()->Arc()->PlayArc();
    auto health = chest->SpawnObject();
    health->Get<ChestDrop>()->SetHealth();
    health->Get<ChestDrop>()->Arc()->PlayArc();
    // The wait is bounded at 300 frames, so a piece that misses the floor fails the checks below
    // instead of hanging the run.
    for (int i = 0; i < 300 && (!gold->Get<ChestDrop>()->_landed || !health->Get<ChestDrop>()->_landed); ++i)
        platform::test::Frame();
    EXPECT_TRUE(gold->Get<ChestDrop>()->_landed) << "the piece meets the floor";
    EXPECT_TRUE(health->Get<ChestDrop>()->_landed);
    auto visual = Find("FloorVisual");
    ASSERT_TRUE(visual);
    EXPECT_EQ(visual->Get<ItemDropVisualObjectManager>()->animationTimeStamp, 0) << "a gold piece of 0 stays undressed";
    ASSERT_EQ(loot->HealthCurrentlyOnTheFloor.size(), 1u);
    EXPECT_TRUE(loot->HealthCurrentlyOnTheFloor[0]->Get<ItemDropEffect>()->IsHealthDropChest);
    platform::test::Frame(3);
    // The reference itself turns false once its object is destroyed, which is what is tested here.
    EXPECT_FALSE(gold) << "with its burst over, the piece removes itself";
}

TEST_F(Level, AnUntouchedHealthPickUpFliesToTheHeroAfterThreeSecondsAndHeals) {
    auto run = Object::Create("GameManager")->Add<GameManager>();
    run->PlayerObject = Object::Create("Hero");
    run->PlayerObject->SetPosition({6, 0, 0});
    // The health is set after a first frame, so nothing the manager does at its start can replace
    // the values.
    platform::test::Frame();
    run->inGameMaxHealth = 100;
    run->SetCurrentHealth(50);
    auto pickUp = platform::Instantiate(pickUpTemplate, glm::vec3(0, 0.5f, 0), glm::quat(1, 0, 0, 0));
    pickUp->Get<ItemDropEffect>()->InitializeHealth(false);
    // At 60 frames a second this is 2.5 s, and the 60 frames further down make it 3.5 s: the two
    // checks enclose the wait of three seconds.
    platform::test::Frame(150);
    EXPECT_FALSE(pickUp->Get<ItemDropEffect>()->isMoving) << "it waits about three seconds";
    platform::test::Frame(60);
    // The pick-up may be in flight, doomed or already gone by now. The reference is tested first
    // because a component can only be asked of an object that still exists.
    EXPECT_TRUE(!pickUp || pickUp->IsDoomed() || pickUp->Get<ItemDropEffect>()->isMoving);
    for (int i = 0; i < 300 && pickUp; ++i) platform::test::Frame();
    EXPECT_FALSE(pickUp) << "it reached the hero";
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 60) << "healed by a tenth of the maximum";
}

TEST_F(Level, AChestWithoutGoldInItsRowThrowsAShowThatPaysNothing) {
    auto chestObject = Object::Create("Chest");
    auto chest = chestObject->Add<Chest>();
    chest->ThisChestType = ChestTypes::EpicChest;  // no table: the all-zero row
    chest->TriggerChestScreen();
    EXPECT_EQ(chest->_itemsToDisplay, 1) << "the placeholder's gold flies at once";
    // Half a second is well past the quarter second after which the second piece follows.
    platform::test::Frame(30);
    EXPECT_EQ(chest->_itemsToDisplay, 2) << "its armour material a quarter second later";
    // The pieces are only for show: two were thrown, yet the run's loot gained neither material
    // nor gold.
    EXPECT_TRUE(loot->InGameLoot.UpgradeList.empty());
    EXPECT_EQ(loot->InGameLoot.goldAmount, 0);
}

TEST(LevelChest, TheTalentRaisesTheGoldBoundsRoundedHalfToEven) {
    // The boost is a share on top: 5 x 1.5 = 7.5 goes to the even 8, and 9 x 1.5 = 13.5 to the
    // even 14. A boost of 0 leaves the amount alone.
    EXPECT_EQ(Chest::BoostedGold(5, 0.5f), 8);
    EXPECT_EQ(Chest::BoostedGold(9, 0.5f), 14);
    EXPECT_EQ(Chest::BoostedGold(9, 0), 9);
}

TEST(LevelChest, ThrowsFanOutBehindTheChestAtLeastTheGapApart) {
    // A bare chest without a scene object will do, because picking a direction only uses the
    // chest's own fields.
    Chest chest;
    float previous = 0;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 d = chest.GetRandomDirection();
        EXPECT_NEAR(glm::length(d), 1, 1e-4f);
        // The cosine of 50 degrees is about 0.643, so a unit vector inside the cone has a z of
        // -0.643 or less.
        EXPECT_LE(d.z, -std::cos(glm::radians(50.0f)) + 1e-4f) << "behind the chest, within 50 degrees";
        // The chest remembers the angle of its last throw, and the loop keeps a copy from the
        // round before. The gap holds between neighbouring throws only; the first one is measured
        // from 0.
        EXPECT_GE(std::fabs(chest._previousAngle - previous), chest._minAngle);
        previous = chest._previousAngle;
    }
}

}  // namespace
}  // namespace game
