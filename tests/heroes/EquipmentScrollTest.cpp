// The inventory tab of a player who holds hundreds of items, drawn off screen: the list is as tall as its rows and
// clips to its view, so a frame draws the cells in view and no others, wherever the list is scrolled. Its health and
// damage chips keep their icons clear of their numbers.

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "content/heroes/HeroContent.h"
#include "content/kit/Kit.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/screens/EquipmentScreen.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/render/Display.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/widgets/EquipmentIcon.h"
#include "support/OffscreenDisplay.h"

namespace game::test {
namespace {

using namespace platform;

class EquipmentScroll : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
        Errors::Reset();
        ProfileManager::PlayerPersistence = persistence;
        auto misc = Object::Create("MiscellaneousConfig")->Add<MiscellaneousConfig>();
        for (int tier = 0; tier <= 6; ++tier) misc->MiscellaneousData.MaxLevelPerTier.insert_or_assign(tier, 10.0f);
        auto prices = Object::Create("ItemConfig")->Add<ItemConfig>();
        prices->SetEnabled(false);
        for (int level = 0; level <= 10; ++level) prices->UpgadeCosts.insert_or_assign(level, UpgradeCost{100, 1});
        auto hero = std::make_shared<PlayerCharacter>();
        hero->Active = true;
        hero->Unlocked = true;
        hero->Level = 1;
        hero->Tier = 1;
        persistence->CharacterInventory().AddCharacter(hero, 1, false);
    }
    void TearDown() override {
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts()[0]);
        Engine::Shutdown();
        Display::Close();
        ProfileManager::PlayerPersistence.reset();
        ProfileManager::ConfigContainer = {};
    }

    /// Owns `count` pieces of gear and opens the tab.
    void Open(int count) {
        const WeaponID kinds[] = {WeaponID::Sword, WeaponID::Axe, WeaponID::Tier1Helmet, WeaponID::Tier2Gloves};
        auto& table = ProfileManager::ConfigContainer.InventoryList.emplace();
        for (WeaponID id : kinds) {
            auto definition = std::make_shared<Item>();
            definition->m_WeaponID = id;
            table.push_back(definition);
        }
        for (int i = 0; i < count; ++i) {
            auto item = std::make_shared<PlayerItem>(*table[i % 4]);
            item->m_Tier = 1 + i % 4;
            persistence->Inventory().AddItem(item, 1, false);
        }
        screen = content::heroes::BuildEquipmentScreen(content::kit::Screen("Menu"));
        screen->SetActive(true);
        Draw();
    }

public:
    /// Runs a frame and draws it; the quads drawn.
    static int Draw() {
        Engine::Frame(1.0 / 60);
        CanvasSystem::DrawToPixels({540, 960});
        return CanvasSystem::Counters().quads;
    }

protected:
    /// The list's cells that show at least part of themselves.
    std::vector<int> CellsInView() const {
        std::vector<int> shown;
        const auto& icons = screen->Get<EquipmentScreen>()->equipmentIcons;
        for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
            const auto r = CanvasSystem::VisibleRect(Ref<Object>(&icons[i]->Owner()));
            if (r.z > r.x && r.w > r.y) shown.push_back(i);
        }
        return shown;
    }

    void ScrollTo(float position) {
        auto scroll = screen->Get<EquipmentScreen>()->ContenHolder;
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(position);
    }

    std::shared_ptr<PlayFabPlayerPersistence> persistence = std::make_shared<PlayFabPlayerPersistence>();
    Ref<Object> screen;
};

/// Fades every cell out of view to nothing (the layout keeps its place), draws, and brings them back: the quads
/// that the cells in view alone draw.
int DrawnByCellsInView(const std::vector<Ref<EquipmentIcon>>& icons, const std::vector<int>& inView) {
    std::vector<Ref<CanvasGroup>> faded;
    for (int i = 0; i < static_cast<int>(icons.size()); ++i)
        if (std::find(inView.begin(), inView.end(), i) == inView.end()) {
            faded.push_back(icons[i]->Owner().Add<CanvasGroup>());
            faded.back()->alpha = 0;
        }
    const int quads = EquipmentScroll::Draw();
    for (auto& group : faded) group->alpha = 1;
    return quads;
}

TEST_F(EquipmentScroll, AFrameDrawsOnlyTheCellsInViewWhereverTheListIsScrolled) {
    Open(400);
    const auto& icons = screen->Get<EquipmentScreen>()->equipmentIcons;
    ASSERT_EQ(icons.size(), 400u);
    std::vector<Ref<EquipmentIcon>> cells(icons.begin(), icons.end());

    // The list is as tall as its rows: nothing but the cells lies between its heading and the next section's.
    auto grid = screen->Get<EquipmentScreen>()->EquipmentContentParent;
    const int columns = grid->Get<GridLayout>()->ColumnCount();
    ASSERT_GT(columns, 1);
    const int rows = (400 + columns - 1) / columns;
    EXPECT_FLOAT_EQ(grid->Get<RectTransform>()->Size().y, rows * 200.0f + (rows - 1) * 20.0f);

    ScrollTo(1);
    const int top = Draw();
    const auto topInView = CellsInView();
    ASSERT_FALSE(topInView.empty());
    EXPECT_EQ(topInView.front(), 0);
    EXPECT_LT(topInView.size(), 40u);
    EXPECT_EQ(top, DrawnByCellsInView(cells, topInView)) << "cells out of view were drawn";

    ScrollTo(0.5f);
    const int middle = Draw();
    const auto middleInView = CellsInView();
    ASSERT_FALSE(middleInView.empty());
    EXPECT_GT(middleInView.front(), topInView.back()) << "the list did not scroll";
    EXPECT_EQ(middle, DrawnByCellsInView(cells, middleInView)) << "cells out of view were drawn";

    // The count is the cells': one cell in view faded out is fewer quads.
    auto& first = cells[middleInView.front()]->Owner();
    auto group = first.Get<CanvasGroup>();
    if (!group) group = first.Add<CanvasGroup>();
    group->alpha = 0;
    EXPECT_LT(Draw(), middle);
}

TEST_F(EquipmentScroll, TheStatChipsKeepTheirIconsClearOfTheirNumbers) {
    Open(1);
    const auto& tab = *screen->Get<EquipmentScreen>();
    for (const Ref<Object>& chip : {tab.HealthPanel, tab.DamagePanel}) {
        const UiRect icon = chip->Find("Icon")->Get<RectTransform>()->WorldRect();
        const UiRect number = chip->Find("Value")->Get<RectTransform>()->WorldRect();
        EXPECT_LE(icon.z, number.x) << chip->Name() << ": the icon reaches into the number";
    }
}

}  // namespace
}  // namespace game::test
