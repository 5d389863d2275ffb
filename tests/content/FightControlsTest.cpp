// The fight's controls as the run sees them: the secondary-attack button shows the playstyle chosen for the run.

#include <gtest/gtest.h>

#include "content/combat/CombatControls.h"
#include "content/combat/Fighters.h"
#include "content/combat/HeroInput.h"
#include "content/foundation/Icons.h"
#include "levelruns/GameManager.h"
#include "platform/json/Enum.h"
#include "platform/render/Display.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "support/Frames.h"
#include "support/OffscreenDisplay.h"

namespace content {
namespace {

using namespace platform;
using game::ItemSecondaryAbility;

class FightControls : public platform::test::EngineTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
        auto holder = Object::Create("Run");
        run = holder->Add<game::GameManager>();
        icons = AddIconConfig(holder);
        auto overlay = Object::Create("Overlay");
        overlay->Add<Canvas>();
        input = overlay->Add<HeroInput>();
        BuildFightControls(overlay, input);
        button = overlay->Find("SecondaryButton")->Find("Icon")->Get<Image>();
        platform::test::Frame();
    }
    void TearDown() override { Display::Close(); }

    Ref<game::GameManager> run;
    Ref<game::IconConfig> icons;
    Ref<HeroInput> input;
    Ref<Image> button;
};

TEST_F(FightControls, TheSecondaryButtonShowsThePlaystyleChosenForTheRun) {
    EXPECT_EQ(button->GetSprite(), icons->GetSecondaryAbilityIcon(ItemSecondaryAbility::Bow));
    for (ItemSecondaryAbility kind : {ItemSecondaryAbility::Spin, ItemSecondaryAbility::Daggers,
                                      ItemSecondaryAbility::Pierce, ItemSecondaryAbility::Bow}) {
        run->SetActiveWeaponSecondary(kind);
        platform::test::Frame();
        ASSERT_NE(icons->GetSecondaryAbilityIcon(kind), nullptr);
        EXPECT_EQ(button->GetSprite(), icons->GetSecondaryAbilityIcon(kind)) << platform::json::EnumName(kind);
    }
}

// A tap asks for one swing; the attack held down, by its key or its button, asks again at every look, so the combo
// goes on for as long as the finger stays, and stops when it lifts.
TEST_F(FightControls, AHeldAttackKeepsAskingForSwingsUntilItIsLetGo) {
    Input::KeyDown("J");
    platform::test::Frame();
    Input::KeyUp("J");
    platform::test::Frame();
    EXPECT_TRUE(input->TakeAttack()) << "a tap";
    EXPECT_FALSE(input->TakeAttack()) << "taken once";

    Input::KeyDown("J");
    for (int i = 0; i < 3; ++i) {
        platform::test::Frame();
        EXPECT_TRUE(input->TakeAttack()) << "held, look " << i;
        EXPECT_TRUE(input->TakeAttack()) << "held, again in the same frame";
    }
    Input::KeyUp("J");
    platform::test::Frame();
    EXPECT_FALSE(input->TakeAttack()) << "let go";

    ASSERT_TRUE(input->attackButton);
    const UiRect r = CanvasSystem::VisibleRect(Ref<Object>(&input->attackButton->Owner()));
    const glm::vec2 centre{(r.x + r.z) / 2, (r.y + r.w) / 2};
    Input::PointerDown(0, centre);
    for (int i = 0; i < 3; ++i) {
        platform::test::Frame();
        EXPECT_TRUE(input->TakeAttack()) << "the button held, look " << i;
    }
    Input::PointerUp(0, centre);
    platform::test::Frame();
    input->TakeAttack();  // the click that the release makes
    EXPECT_FALSE(input->TakeAttack()) << "the button let go";
}

// With no foe and no closed chest about, the way-finder points at what a wave raised for the hero to walk up to (a
// trader on the court), and at nothing once it has sunk again.
TEST_F(FightControls, TheWayFinderPointsAtATraderThatAWaveRaised) {
    auto raised = Object::Create("Raised");
    raised->SetTag("Visit");
    raised->SetPosition({6, 0, -4});
    platform::test::Frame();
    const auto goal = GuideArrow::Goal({0, 0, 0});
    ASSERT_TRUE(goal.has_value());
    EXPECT_EQ(*goal, glm::vec3(6, 0, -4));
    raised->SetActive(false);
    EXPECT_FALSE(GuideArrow::Goal({0, 0, 0}).has_value());
}

}  // namespace
}  // namespace content
