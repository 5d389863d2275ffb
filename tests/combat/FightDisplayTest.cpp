// What the fight shows and how it aims: the head-up priority rule of the older number mode, the combo display's
// milestones, the aim assist's pick, the view cone, the angles a flight and a cone turn by, and the combo's chain
// timing.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/actions/CombatActions.h"
#include "combat/damage/ComboHitDisplay.h"
#include "combat/damage/DmgDisplayLogic.h"
#include "combat/damage/DmgDisplayManager.h"
#include "combat/motion/ArcProjectile.h"
#include "content/combat/ComboChain.h"
#include "platform/machines/StateMachine.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

using platform::Object;
using platform::Ref;

// Acceptance and display are two steps here: AcceptPriority decides, and only then does Offer
// write the text. A refused number therefore leaves the former one standing, and the tests read
// both the returned flag and the text.
class HeadUpText : public CombatFixture {
protected:
    HeadUpText() {
        auto ui = Object::Create("Numbers");
        display = ui->Add<DmgDisplayManager>();
        display->_OldNumberSystem = true;
        display->DamageText = Object::Create("DamageText", ui)->Add<platform::Text>();
    }
    /// Offers a number: accepted numbers go into the head-up text.
    bool Offer(int priority, const std::string& text) {
        if (!display->AcceptPriority(priority, text)) return false;
        display->DamageText->SetValue(text);
        return true;
    }
    Ref<DmgDisplayManager> display;
};

// Lower numbers are stronger: while 0 is held, 2 and 1 are refused, and another 0 replaces it.
// Once the hold runs out the display empties itself, so the weak 2 gets in at last.
TEST_F(HeadUpText, AStrongerNumberHoldsTheTextForItsTimeAndAWeakerOneWaits) {
    EXPECT_TRUE(Offer(0, "30"));
    EXPECT_FALSE(Offer(2, "4")) << "a burn tick waits behind a plain hit";
    EXPECT_FALSE(Offer(1, "99"));
    EXPECT_TRUE(Offer(0, "12")) << "priority 0 is always taken";
    platform::test::Frame(25);  // 0.42 s > 0.4 s
    // -1 means that nothing is held, since 0 is already a real priority.
    EXPECT_EQ(display->_currentPriority, -1);
    EXPECT_EQ(display->DamageText->Value(), "");
    EXPECT_TRUE(Offer(2, "4"));
}

TEST_F(HeadUpText, PriorityOneReplacesItselfOnlyWithAGreaterTrailingNumber) {
    EXPECT_TRUE(Offer(1, "40"));
    EXPECT_FALSE(Offer(1, "35"));
    EXPECT_EQ(display->DamageText->Value(), "40");
    // Six frames are 0.1 s, well inside the 0.4 s hold, so 50 gets in by being greater than 40 and
    // not because the hold ended. They also move the hold's clock off zero, which gives the check
    // for its restart something to see.
    platform::test::Frame(6);
    EXPECT_TRUE(Offer(1, "50"));
    EXPECT_NEAR(display->_currentPrTime, 0, 1e-6) << "the hold starts again";
    EXPECT_TRUE(Offer(1, "CRIT 60")) << "a leading word does not hide the number";
    EXPECT_FALSE(Offer(1, "CRIT 55"));
    EXPECT_TRUE(Offer(2, "3") == false);
}

/// A display whose numbers land where their enemy stands, unscattered.
class DamageNumbers : public CombatFixture {
protected:
    DamageNumbers() {
        ui = Object::Create("Numbers");
        ui->SetActive(false);
        display = ui->Add<DmgDisplayManager>();
        // The display is given the address of the fixture's own template. That member is built
        // before this constructor body runs and destroyed after the two references declared below
        // it.
        display->_NumberObjectToPool = &number;
        display->_EnemyMaxRange = 0;
        // The object stays inactive until the template and the zero range are set, so the display
        // finds both in place when it is enabled.
        ui->SetActive(true);
    }
    const platform::Template number{"Number", [](Object& o) {
                                        auto logic = o.Add<DmgDisplayLogic>();
                                        logic->_Text = o.Add<platform::Text>();
                                        logic->_Text->SetValue("0");
                                    }};
    Ref<Object> ui;
    Ref<DmgDisplayManager> display;
};

TEST_F(DamageNumbers, ThoseThatLandTogetherOnOneEnemyStandApart) {
    // With no camera nothing stands on screen: only the stacking moves a number.
    auto one = Body(), other = Body();
    const auto heights = [this] {  // of the numbers on show
        std::vector<float> ys;
        ui->ForEachChild([&ys](Object& o) {
            // Pooled numbers remain children of the display, so only active ones count as being on
            // show. The heights are sorted because the order of the children is of no interest.
            if (o.ActiveSelf()) ys.push_back(o.Get<DmgDisplayLogic>()->_offsetPosition.y);
        });
        std::sort(ys.begin(), ys.end());
        return ys;
    };
    DmgDisplayManager::DisplayDmg.Raise("5", one, StatusAilment::NONE);
    DmgDisplayManager::DisplayDmg.Raise("5", one, StatusAilment::BURN);
    DmgDisplayManager::DisplayDmg.Raise("7", other, StatusAilment::NONE);
    // Sorted, the offsets are 0 for the first number on one enemy, 0 for the one on the other
    // enemy and one spacing for the second on the first enemy. A stack shared by both enemies
    // would give a third height.
    EXPECT_EQ(heights(), (std::vector<float>{0, 0, display->_StackSpacing})) << "each enemy stacks its own";
    platform::test::Frame(15);  // 0.25 s: both have appeared
    DmgDisplayManager::DisplayDmg.Raise("9", one, StatusAilment::NONE);
    EXPECT_EQ(heights().front(), 0) << "a later number starts at the bottom again";
}

TEST_F(DamageNumbers, ANumberLandingOnAnotherIsLiftedClearOfItsLettersAtAnyDistanceOfTheCamera) {
    auto eye = Object::Create("Camera");
    eye->Add<platform::Camera>();
    // Near, and as far back as the fight's camera stands to frame a foe at the edge of the hero's reach.
    for (const glm::vec3 at : {glm::vec3(0, 8, -8), glm::vec3(0, 28, -17)}) {
        SCOPED_TRACE(at.y);
        eye->SetPosition(at);
        // The camera is aimed after it is moved, because the direction to the point depends on
        // where it stands.
        eye->LookAt({0, 1, 0});
        // Enemies side by side, hit at once: each number would land on the one before.
        std::vector<Ref<Enemy>> crowd;
        for (int i = 0; i < 5; ++i) {
            crowd.push_back(Body());
            // The first body is moved by zero and stays put; the fifth ends 0.4 away. Gaps this
            // small make the numbers collide on screen unless the display lifts them.
            crowd.back()->Owner().SetPosition(crowd.front()->Owner().Position() + glm::vec3(0.1f * float(i), 0, 0));
        }
        for (const auto& enemy : crowd) DmgDisplayManager::DisplayDmg.Raise("18", enemy, StatusAilment::NONE);
        std::vector<platform::UiRect> drawn;
        ui->ForEachChild([&drawn](Object& o) {
            if (o.ActiveSelf()) drawn.push_back(o.Get<DmgDisplayLogic>()->SettledRect());
        });
        ASSERT_EQ(drawn.size(), crowd.size());
        // A rectangle holds its lower corner in x and y and its upper corner in z and w. An empty
        // one could count as clear of its neighbours, so a real size is required before the pairs
        // are compared.
        for (const auto& r : drawn) ASSERT_TRUE(r.z > r.x && r.w > r.y) << "all are on screen";
        for (std::size_t a = 0; a < drawn.size(); ++a)
            for (std::size_t b = a + 1; b < drawn.size(); ++b) {
                // Two rectangles are apart when one ends at or before the start of the other on
                // either axis; touching edges are allowed.
                const bool apart = drawn[a].w <= drawn[b].y || drawn[b].w <= drawn[a].y || drawn[a].z <= drawn[b].x ||
                                   drawn[b].z <= drawn[a].x;
                EXPECT_TRUE(apart) << "number " << b << " stands clear of number " << a;
            }
        // Numbers and enemies are cleared before the camera moves on, so the second distance
        // counts only its own five numbers.
        ui->ForEachChild([](Object& o) { o.SetActive(false); });
        for (auto& enemy : crowd) platform::Destroy(Ref<Object>(&enemy->Owner()));
    }
}

// The sign belongs to the number, and a text without digits at its end gives no value at all
// instead of 0, so a caller can tell "BREAK" from a real zero.
TEST(TrailingNumbers, ReadTheDigitsAtTheEnd) {
    EXPECT_EQ(DmgDisplayManager::TrailingNumber("BACKSTAB 120"), 120);
    EXPECT_EQ(DmgDisplayManager::TrailingNumber("-7"), -7);
    EXPECT_EQ(DmgDisplayManager::TrailingNumber("BREAK"), std::nullopt);
    EXPECT_EQ(DmgDisplayManager::TrailingNumber(""), std::nullopt);
}

class ComboDisplay : public CombatFixture {
protected:
    ComboDisplay() {
        auto o = Object::Create("Combo");
        auto count = Object::Create("Count", o)->Add<platform::Text>();
        auto word = Object::Create("Word", o)->Add<platform::Text>();
        combo = o->Add<ComboHitDisplay>();
        combo->_DisplayNumber = count;
        combo->_DisplayText = word;
        combo->_Milestones = {{5, {1, 0, 0, 1}, "NICE"}, {10, {0, 1, 0, 1}, "GREAT"}, {20, {0, 0, 1, 1}, "WOW"}};
        // The component was added to an active object before it had its texts and milestones.
        // Switching the object off and on enables it again with all of them set.
        o->SetActive(false);
        o->SetActive(true);
    }
    Ref<ComboHitDisplay> combo;
};

// The current milestone is an index into the list, with -1 for none. A count of 12 passes both 5
// and 10, yet one change moves the index by one step only, to "NICE"; the next change, to 13,
// brings "GREAT" and its green.
TEST_F(ComboDisplay, AJumpReachesOneMilestoneAtATimeAndZeroEmptiesIt) {
    run->SetComboCount(4);
    EXPECT_EQ(combo->_DisplayNumber->Value(), "4X");
    EXPECT_EQ(combo->_currentMilestone, -1);
    run->SetComboCount(12);
    EXPECT_EQ(combo->_currentMilestone, 0);
    EXPECT_EQ(combo->_DisplayText->Value(), "NICE");
    run->SetComboCount(13);
    EXPECT_EQ(combo->_currentMilestone, 1);
    EXPECT_EQ(combo->_DisplayText->Value(), "GREAT");
    EXPECT_EQ(combo->_DisplayNumber->Color(), glm::vec4(0, 1, 0, 1));
    run->SetComboCount(0);
    EXPECT_EQ(combo->_DisplayNumber->Value(), "");
    EXPECT_EQ(combo->_DisplayText->Value(), "");
    EXPECT_EQ(combo->_currentMilestone, -1);
}

TEST(AimAssist, PrefersWhatIsAheadOverWhatIsMerelyNear) {
    using C = FindClosestWithFov::Candidate;
    const glm::vec3 facing{0, 0, 1};
    // 3 ahead scores 9; 2 to the side scores 4 + 10 x (90 / 60)^2 = 26.5.
    const std::vector<C> cases = {C{{}, {2, 0, 0}}, C{{}, {0, 0, 3}}};
    EXPECT_EQ(FindClosestWithFov::Best({0, 0, 0}, facing, cases), 1);
    // Equal scores keep the earlier entry; nothing to pick gives none.
    const std::vector<C> tie = {C{{}, {0, 0, 2}}, C{{}, {0, 0, 2}}};
    EXPECT_EQ(FindClosestWithFov::Best({0, 0, 0}, facing, tie), 0);
    EXPECT_EQ(FindClosestWithFov::Best({0, 0, 0}, facing, {}), -1);
    // Right behind, close, still loses to a farther one ahead.
    const std::vector<C> behind = {C{{}, {0, 0, -1.5f}}, C{{}, {0, 0, 2.5f}}};
    // The near one scores 1.5^2 + 10 x (180 / 60)^2 = 92.25, the farther one 2.5^2 = 6.25, and the
    // lowest score wins.
    EXPECT_EQ(FindClosestWithFov::Best({0, 0, 0}, facing, behind), 1);
}

// A cone of 90 degrees reaches 45 to either side, so 44 is inside and 46 is not. The radius is
// tested at 0 degrees, where the sine is 0 and the cosine 1, so the distance of 1.0 lands on the
// limit without rounding.
TEST(ViewCone, HoldsWithinHalfTheAngleAndTheRadiusInclusive) {
    struct Case {
        float degrees, distance;
        bool inside;
    };
    for (const Case c : {Case{44, 0.9f, true}, Case{46, 0.9f, false}, Case{0, 1.1f, false}, Case{0, 1.0f, true},
                         Case{-44, 0.5f, true}}) {
        const float a = glm::radians(c.degrees);
        const glm::vec3 target{std::sin(a) * c.distance, 0, std::cos(a) * c.distance};
        EXPECT_EQ(SetEnemyFov3dByTag::Inside({0, 0, 0}, target, {0, 0, 1}, 1.0f, 90), c.inside)
            << c.degrees << " degrees at " << c.distance;
    }
}

// Euler angles that pitch and roll as well as turn: an object given them faces one way, and a flight or a view cone
// given the same angles must point that way too.
class TurnedByAngles : public CombatFixture {
protected:
    // The first row turns about one axis only; the others mix axes, so a conversion that applied
    // the angles in another order than the object does could point elsewhere.
    static constexpr glm::vec3 kAngles[] = {{0, 90, 0}, {30, 0, 90}, {20, 135, 60}, {-40, 250, 15}};
    static glm::vec3 FacingOf(glm::vec3 angles) {
        auto facing = Object::Create("Facing");
        facing->SetEulerAngles(angles);
        return facing->Forward();
    }
};

TEST_F(TurnedByAngles, APathFliesWhereAnObjectTurnedByItsAnglesFaces) {
    for (const glm::vec3 angles : kAngles) {
        SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
        auto shot = Object::Create("Shot");
        auto arc = shot->Add<ArcProjectile>();
        arc->_TrajectoryType = ArcProjectile::TrajectoryType::Path;
        arc->_Speed = 6;
        arc->_Curve = platform::Curve({{0, 0}, {1, 0}});  // flat: only the direction moves it
        arc->_PathRotation = angles;
        arc->PlayArc({0, 0, 10});
        platform::test::Frame();
        const glm::vec3 facing = FacingOf(angles);
        const float step = 6.0f / 60;
        // The step is 6 / 60 = 0.1 long. The facing is not stretched to full length on the ground,
        // so a shot that is pitched covers less of x and z per frame than a level one.
        EXPECT_NEAR(shot->Position().x, facing.x * step, 1e-4f);
        EXPECT_NEAR(shot->Position().z, facing.z * step, 1e-4f);
    }
}

TEST_F(TurnedByAngles, AViewConeTurnedByAnglesSeesWhatLiesAheadOfThem) {
    for (const glm::vec3 angles : kAngles) {
        SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
        auto target = Object::Create("Target");
        target->SetTag("Target");
        target->SetPosition(FacingOf(angles) * 0.8f);
        auto viewer = Object::Create("Viewer");
        auto machine = viewer->Add<platform::StateMachine>("FSM");
        machine->Vars().Declare("Inside", false);
        auto& cone = machine->State("Look").Do<SetEnemyFov3dByTag>();
        cone.tag = "Target";
        cone.fov = 10;
        cone.autoRotate = false;
        cone.insideFov = platform::Var("Inside");
        platform::test::Frame();  // entered: looking along its own direction, straight ahead
        // The state has already run a frame with its first direction. The angles set now count
        // only if the action reads them again while it runs, so a direction kept from entry would
        // fail here.
        cone.rotation = angles;   // the angles change while the state runs
        platform::test::Frame();
        EXPECT_TRUE(machine->Vars().Get<bool>("Inside"));
        platform::Destroy(viewer);
        platform::Destroy(target);
        // One more frame lets the destroyed pair go before the next row puts up a new object with
        // the same tag.
        platform::test::Frame();
    }
}

// NextStep takes the current step and the time since it began, and returns the step to play or 0
// when the chain is over. The window closes at windup + recover + kGrace: 0.01 s before that still
// chains, 0.05 s after it does not.
TEST(ComboTiming, APressDuringASwingOrJustAfterChainsAndTheFourthEndsIt) {
    using content::ComboChain;
    const auto t = ComboChain::Timing(1);
    EXPECT_EQ(ComboChain::NextStep(1, 0.01f), 2) << "asked in the windup, kept for the strike";
    EXPECT_EQ(ComboChain::NextStep(2, t.windup + t.recover), 3);
    EXPECT_EQ(ComboChain::NextStep(
                  3, ComboChain::Timing(3).windup + ComboChain::Timing(3).recover + ComboChain::kGrace - 0.01f),
              4);
    EXPECT_EQ(ComboChain::NextStep(1, t.windup + t.recover + ComboChain::kGrace + 0.05f), 0) << "too late";
    EXPECT_EQ(ComboChain::NextStep(4, 0.1f), 0) << "the spin ends the chain";
    EXPECT_GT(ComboChain::Timing(4).windup, ComboChain::Timing(1).windup) << "the finisher winds up longer";
}

}  // namespace
}  // namespace game::test
