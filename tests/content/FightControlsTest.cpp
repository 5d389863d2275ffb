// The fight's controls as the run sees them: the secondary-attack button shows the playstyle chosen for the run.

#include <gtest/gtest.h>

#include "content/combat/CombatControls.h"
#include "content/combat/HeroInput.h"
#include "content/foundation/Icons.h"
#include "levelruns/GameManager.h"
#include "platform/json/Enum.h"
#include "platform/render/Display.h"
#include "platform/ui/Image.h"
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
        BuildFightControls(overlay, overlay->Add<HeroInput>());
        button = overlay->Find("SecondaryButton")->Find("Icon")->Get<Image>();
        platform::test::Frame();
    }
    void TearDown() override { Display::Close(); }

    Ref<game::GameManager> run;
    Ref<game::IconConfig> icons;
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

}  // namespace
}  // namespace content
