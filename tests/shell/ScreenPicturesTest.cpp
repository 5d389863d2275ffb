// The widgets' screens drawn at phone size with the stand-in terms, filled as the game fills them: every shown
// text fits its box and every target takes a fingertip. The pictures go to the test folder for a person to look at.

#include <filesystem>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/kit/Kit.h"
#include "economy/rewards/ClaimLevelRewardsScreen.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/Localisation.h"
#include "platform/render/Display.h"
#include "platform/ui/CanvasSystem.h"
#include "shell/WidgetFixture.h"
#include "shell/widgets/EquipmentIcon.h"
#include "shell/widgets/StatField.h"
#include "support/OffscreenDisplay.h"

namespace game::test {
namespace {

using namespace platform;

// Builds one screen at a time with the content code, hands it to the manager and opens it through
// the manager's own calls where it has them. Shoot then draws it and measures every visible text
// and every reachable target.
class ScreenPictures : public WidgetWorld {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure here makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
        // The same 540 by 960 as the picture size in Shoot, so the measured layout is the drawn
        // one.
        CanvasSystem::SetViewport({0, 0, 540, 960});
        Localisation::LoadFile(content::DataFolder() + "/terms/en.json", "en");
        safe = content::kit::Screen("Pictures");
        screens->ItemVisualPrefab = &content::widgets::ItemVisualPrefab();
        screens->TooltipScreen = content::widgets::BuildTooltip(safe);
        table = Object::Create("UserExpRewardsConfig")->Add<UserExpRewardsConfig>();
        // Switched off before a frame can pass over it, like the general tuning below, so the rows
        // made here are the ones that stay.
        table->SetEnabled(false);
        for (int level = 1; level <= 4; ++level) {
            auto row = std::make_shared<UserExpData>();
            row->Level = level;
            // The four rows need 0, 100, 200 and 300 experience and give 250, 500, 750 and 1000
            // gold. The 250 experience set below falls between two rows and not on the edge of
            // one.
            row->ExpRequired = (level - 1) * 100;
            row->Rewards.GoldAmount = 250 * level;
            row->Rewards.GemAmount = 5;
            row->Rewards.itemRewards->push_back({WeaponID::WeaponUpgrade, 3, 1});
            row->Rewards.itemRewards->push_back({WeaponID::Sword, 1, 2});
            table->UserExpDataList.push_back(row);
        }
        persistence->UserExp().Set(250, true);
        // Items show their pictures once the general tuning is in.
        for (int tier = 0; tier <= 6; ++tier) misc->MiscellaneousData.EvolutionPerTier.insert_or_assign(tier, tier / 2);
        misc->MiscellaneousConfigLoaded = true;
        misc->SetEnabled(false);  // keeps these values rather than reading the tuning
    }
    void TearDown() override {
        // The scene goes first, while the display it draws on is still open.
        Engine::Shutdown();
        Display::Close();
    }
    // Call it with the screen already open. A failed ASSERT in here leaves only this function: the
    // text and target checks are skipped, but the calling test carries on with its next step.
    static void Shoot(const std::string& name) {
        for (int i = 0; i < 30; ++i) Engine::Frame(1.0 / 60);  // past the cells' pop
        const auto dir = std::filesystem::path(::testing::TempDir()) / "brindlecove-pictures";
        std::filesystem::create_directories(dir);
        std::string error;
        ASSERT_TRUE(CanvasSystem::DrawToPng((dir / name).string(), {540, 960}, error)) << error;
        std::printf("picture: %s\n", (dir / name).string().c_str());
        for (const auto& t : CanvasSystem::VisibleTexts()) {
            EXPECT_TRUE(t.object->Get<Text>()->Fits()) << t.object->Path() << ": \"" << t.text << "\" is cut off";
            // A brace left in a shown text means a placeholder was not filled in.
            EXPECT_EQ(t.text.find('{'), std::string::npos) << t.object->Path();
            EXPECT_EQ(t.text.find("_TXT"), std::string::npos) << t.object->Path() << ": a raw term";
        }
        for (const auto& t : CanvasSystem::Tappables()) {
            if (!t.reachable) continue;
            // The rect holds two corners, x and y for the low one and z and w for the high one, so
            // the differences are width and height. A target from x = 100 to z = 190 is 90 wide.
            EXPECT_GE(t.rect.z - t.rect.x, content::kit::Skin::kTouch) << t.object->Path() << " is too narrow to tap";
            EXPECT_GE(t.rect.w - t.rect.y, content::kit::Skin::kTouch) << t.object->Path() << " is too short to tap";
        }
    }

    Ref<Object> safe;
    Ref<UserExpRewardsConfig> table;
};

TEST_F(ScreenPictures, Settings) {
    screens->SettingsMenu = content::widgets::BuildSettingsScreen(safe);
    screens->EnableSettingsMenu();
    Shoot("widgets-settings.png");
}

TEST_F(ScreenPictures, LevelUpAndProfile) {
    screens->LevelUpscreen = content::widgets::BuildLevelUpScreen(safe);
    screens->LevelUpScreenOpen();
    platform::test::Frame(300);  // the whole showcase: a cell every half second
    Shoot("widgets-levelup.png");
    // Closed before the next screen opens, so that its texts and targets are not measured again
    // with the profile's.
    screens->LevelUpScreenClosed();
    screens->ProfileScreen = content::widgets::BuildProfileScreen(safe);
    screens->EnableProfileScreen();
    Shoot("widgets-profile.png");
}

TEST_F(ScreenPictures, RewardClaimWithManyCells) {
    screens->claimLevelRewardsScreen = content::widgets::BuildRewardClaimScreen(safe)->Get<ClaimLevelRewardsScreen>();
    RewardWrapper reward;
    reward.GoldAmount = 1250;
    reward.GemAmount = 40;
    reward.itemRewards = {
        {WeaponID::WeaponUpgrade, 12, 1}, {WeaponID::Tier1FuseMaterial, 3, 1}, {WeaponID::Sword, 1, 3}};
    screens->ClaimRewardsScreen(reward);
    screens->claimLevelRewardsScreen->TapAnyCloseButtonPressed();
    Shoot("widgets-claim.png");
    reward.itemRewards.push_back({WeaponID::Club, 1, 2});
    reward.itemRewards.push_back({WeaponID::ChestKeyTier1, 2, 1});
    // The same screen is filled a second time, now with five item entries after three, so this
    // picture would also show cells left over from the first claim.
    screens->ClaimRewardsScreen(reward);
    screens->claimLevelRewardsScreen->TapAnyCloseButtonPressed();
    Shoot("widgets-claim-many.png");
}

TEST_F(ScreenPictures, CurrencyScreenAndFlyIn) {
    auto bar = content::kit::Row(safe, "TopMenu");
    content::kit::Place(bar, {0.5f, 1}, {700, 110}, {0, -80});
    auto gold = content::kit::CurrencyChip(bar, "Coins", "Coin", "0");
    auto gems = content::kit::CurrencyChip(bar, "Gems", "Gem", "0");
    screens->CurrencyScreen = content::widgets::BuildCurrencyScreen(safe);
    content::widgets::BuildCurrencyFlyIn(safe, gold->Owner().Get<RectTransform>(), gems->Owner().Get<RectTransform>(),
                                         bar->Get<RectTransform>());
    // The balance is raised before the screen opens. The flight of gems is only a display of it,
    // which is why the balance is still 120 at the end and not 240.
    ProfileManager::AddGems(120, true);
    screens->EnableCurrencyScreen(PurchaseType::Gems, "gems2", 120);
    platform::test::Frame(20);
    Shoot("widgets-currency.png");
    // The path follows the child names of the built screen, so renaming one there means changing
    // it here as well. The text is read again after the screen has closed, which works because
    // closing hides the object and does not destroy it.
    auto amount = screens->CurrencyScreen->Find("Window/Body/gemAmount")->Get<Text>();
    EXPECT_NE(amount->Value(), "<sprite name=Gem> 120");  // counting down as the particles leave
    platform::test::Frame(240);
    EXPECT_FALSE(screens->CurrencyScreen->ActiveSelf());  // closed a second after the last landed
    EXPECT_EQ(amount->Value(), "<sprite name=Gem> 0");
    EXPECT_EQ(ProfileManager::m_Gems(), 120);
}

TEST_F(ScreenPictures, StatRowsAndItemCells) {
    auto sword = ItemConfig::GetConfigItem(WeaponID::Sword);
    Table(sword->DamageStat, {{1, 10}, {2, 20}});
    Table(sword->CritChanceStat, {{1, 0.05f}, {2, 0.08f}});
    for (int tier = 0; tier <= 6; ++tier)
        misc->MiscellaneousData.WeaponDamageIncreasePerTier.insert_or_assign(tier, 2.0f);
    auto column = content::kit::Column(safe, "Stats");
    content::kit::Place(column, {0.5f, 0.72f}, {880, 520});  // four rows of their own height
    auto item = Copy(WeaponID::Sword, 1, 3);
    // The item is captured by reference, so a row gets whichever item is held at the time of the
    // call. The three calls below come before the item is replaced.
    auto add = [&](StatsIdentifiers stat, float value, bool unlocked) {
        auto row = Instantiate(content::widgets::StatFieldTemplate(), column)->Get<StatField>();
        row->InitialiseWeaponStats(stat, value, item, unlocked, false);
    };
    add(StatsIdentifiers::Damage, 16, true);
    add(StatsIdentifiers::CritChance, 0.05f, true);
    add(StatsIdentifiers::FireDamage, 0, false);
    // An item at its tier's last level, not worn, better than nothing: its note is the longest, its arrow shows.
    misc->MiscellaneousData.MaxLevelPerTier.insert_or_assign(1, 15.0f);
    // Tier 1 at level 15, which is exactly the limit set on the line above.
    item = Copy(WeaponID::Sword, 1, 15);
    auto capped = Instantiate(content::widgets::StatFieldTemplate(), column)->Get<StatField>();
    capped->InitialiseWeaponStats(StatsIdentifiers::Damage, 38, item, true, false);
    Engine::Frame(1.0 / 60);
    // The overlap test below says something only if the arrow is really showing, hence the fatal
    // check.
    ASSERT_TRUE(capped->ArrowBetter->ActiveInHierarchy());
    const UiRect arrow = capped->ArrowBetter->Get<RectTransform>()->WorldRect();
    for (const auto& label : {capped->UpgradeStat, capped->StatValue}) {
        const UiRect box = label->Owner().Get<RectTransform>()->WorldRect();
        // Two boxes are apart when one lies wholly to the left, right, below or above the other.
        // Edges may touch: an arrow that ends at 120 beside a label that starts at 120 passes.
        EXPECT_TRUE(arrow.z <= box.x || arrow.x >= box.z || arrow.w <= box.y || arrow.y >= box.w)
            << "the comparison arrow lies over \"" << label->Value() << "\"";
    }
    // A long name shrinks within its own room rather than running into the value.
    const UiRect name = capped->StatName->Owner().Get<RectTransform>()->WorldRect();
    const UiRect value = capped->StatValue->Owner().Get<RectTransform>()->WorldRect();
    EXPECT_LE(name.z, value.x) << "the stat's name reaches into its value";
    auto grid = content::kit::Grid(safe, "Cells", {200, 200});
    // Cells of 200 by 200 in an area of 880 by 440 make four columns and two rows, just enough for
    // the eight cells below. A ninth would need a third row and 600 of height.
    content::kit::Place(grid, {0.5f, 0.3f}, {880, 440});
    auto cell = [&] { return Instantiate(content::widgets::ItemVisualPrefab(), grid)->Get<EquipmentIcon>(); };
    cell()->InitializeGold(1500);
    cell()->InitializeGems(75);
    cell()->InitializeEventTokens(12);
    cell()->Initialize(WeaponID::WeaponUpgrade, 8);
    cell()->InitializeQuestionMarkWithTier(3);
    auto worn = Copy(WeaponID::Sword, 2, 7, true);
    cell()->InitializeForInventory(worn);
    auto fresh = Copy(WeaponID::Club, 1, 1);
    // Set before the cell is filled, so that the cell is built from an item not yet seen.
    fresh->Seen = false;
    cell()->InitializeForInventory(fresh);
    cell()->InitializeConfigItemType(WeaponID::MaoriToken);
    Shoot("widgets-stats-and-cells.png");
}

}  // namespace
}  // namespace game::test
