#pragma once
// A running engine with an unsaved profile in memory (the stored-data service, not logged in), the general tuning
// holder and a run singleton, for the rules of heroes, items and talents. Definitions go straight into the
// profile manager's tables.

#include <memory>

#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/PlayerItem.h"
#include "heroes/talents/PlayerTalent.h"
#include "levelruns/GameManager.h"
#include "platform/scene/Object.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "support/Frames.h"

namespace game::test {

class HeroesFixture : public platform::test::EngineTest {
protected:
    HeroesFixture() {
        ProfileManager::PlayerPersistence = persistence;
        auto tables = platform::Object::Create("Tables");
        misc = tables->Add<MiscellaneousConfig>();
        run = platform::Object::Create("Run")->Add<GameManager>();
    }
    ~HeroesFixture() override {
        ProfileManager::PlayerPersistence.reset();
        ProfileManager::ConfigContainer = {};
        ProfileManager::TalentConfContainer = {};
    }

    MiscellaneousConfigData& Misc() { return misc->MiscellaneousData; }

    std::shared_ptr<PlayerCharacter> AddHero(CharacterTypes type, bool active) {
        auto hero = std::make_shared<PlayerCharacter>();
        hero->CharacterType = type;
        hero->Active = active;
        hero->Level = 1;
        hero->Tier = 1;
        persistence->CharacterInventory().AddCharacter(hero, 1, false);
        return hero;
    }

    /// Adds a definition to the profile's item table.
    std::shared_ptr<Item> Define(WeaponID id, Item::SubType slot, std::initializer_list<std::pair<int, float>> damage,
                                 Item::Class weaponClass = Item::Class::None) {
        auto item = std::make_shared<Item>();
        item->m_WeaponID = id;
        item->m_SubType = slot;
        item->m_Attribute = weaponClass;
        if (damage.size()) item->DamageStat = std::make_shared<platform::OrderedMap<int, float>>(damage);
        if (!ProfileManager::ConfigContainer.InventoryList) ProfileManager::ConfigContainer.InventoryList.emplace();
        ProfileManager::ConfigContainer.InventoryList->push_back(item);
        return item;
    }

    /// An owned copy of a definition at a tier and level, worn by `hero` when given.
    std::shared_ptr<PlayerItem> Own(const Item& definition, int tier, int level,
                                    std::optional<CharacterTypes> hero = CharacterTypes::Brindlecove) {
        auto item = std::make_shared<PlayerItem>(definition);
        item->m_Tier = tier;
        item->m_Level = level;
        if (hero)
            for (auto& flag : *item->CharacterActive)
                if (flag.Character == *hero) flag.Active = true;
        persistence->Inventory().AddItem(item, 1, false);
        return item;
    }

    std::shared_ptr<PlayFabPlayerPersistence> persistence = std::make_shared<PlayFabPlayerPersistence>();
    platform::Ref<MiscellaneousConfig> misc;
    platform::Ref<GameManager> run;
};

}  // namespace game::test
