// Opening the inventory tab of a player who holds 500 items: the screen redraws every cell it keeps and lays the
// lists out for one frame.

#include <memory>

#include <benchmark/benchmark.h>

#include "content/heroes/HeroContent.h"
#include "content/kit/Kit.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/ItemConfig.h"
#include "platform/scene/Engine.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace {

using namespace platform;
using game::WeaponID;

constexpr int kItems = 500;

// Fills the static profile and tables by hand, builds the screen once and then times opening, one
// frame and closing.
void OpenEquipment500(benchmark::State& state) {
    auto persistence = std::make_shared<game::PlayFabPlayerPersistence>();
    game::ProfileManager::PlayerPersistence = persistence;
    auto misc = Object::Create("MiscellaneousConfig")->Add<game::MiscellaneousConfig>();
    for (int tier = 0; tier <= 6; ++tier) misc->MiscellaneousData.MaxLevelPerTier.insert_or_assign(tier, 10.0f);
    auto prices = Object::Create("ItemConfig")->Add<game::ItemConfig>();
    // Switched off before the first frame runs; its price table is filled by the loop below
    // instead.
    prices->SetEnabled(false);
    for (int level = 0; level <= 10; ++level) prices->UpgadeCosts.insert_or_assign(level, game::UpgradeCost{100, 1});
    auto hero = std::make_shared<game::PlayerCharacter>();
    hero->Active = true;
    hero->Unlocked = true;
    hero->Level = 1;
    hero->Tier = 1;
    persistence->CharacterInventory().AddCharacter(hero, 1, false);
    const WeaponID kinds[] = {WeaponID::Sword, WeaponID::Axe, WeaponID::Tier1Helmet, WeaponID::Tier2Gloves,
                              WeaponID::Tier3Ring};
    // The list is optional and starts out empty, so it has to be emplaced before definitions can
    // be added.
    auto& table = game::ProfileManager::ConfigContainer.InventoryList.emplace();
    for (WeaponID id : kinds) {
        auto definition = std::make_shared<game::Item>();
        definition->m_WeaponID = id;
        table.push_back(definition);
    }
    for (int i = 0; i < kItems; ++i) {
        // Each entry is its own object made from one of five definitions. Kind and tier repeat at
        // 5 and 4, which gives 20 different pairs of 25 items each; item 7, for example, is a
        // Tier1Helmet with m_Tier 4.
        auto item = std::make_shared<game::PlayerItem>(*table[i % 5]);
        item->m_Tier = 1 + i % 4;
        persistence->Inventory().AddItem(item, 1, false);
    }
    auto screen = content::heroes::BuildEquipmentScreen(content::kit::Screen("Menu"));
    screen->SetActive(true);  // the first opening makes the cells
    // This frame takes the one-off cost of the first opening out of the timing.
    Engine::Frame(1.0 / 60);
    screen->SetActive(false);
    for (auto _ : state) {
        screen->SetActive(true);
        Engine::Frame(1.0 / 60);
        screen->SetActive(false);
    }
    // The engine goes first, so the screen is gone before the static profile and tables it was
    // built on are cleared.
    Engine::Shutdown();
    game::ProfileManager::PlayerPersistence.reset();
    game::ProfileManager::ConfigContainer = {};
}
BENCHMARK(OpenEquipment500)->Name("Open/Equipment/500")->Unit(benchmark::kMillisecond);

}  // namespace
