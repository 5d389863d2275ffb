/*
 * Sets up the services a fight needs, unless a profile manager already exists, in which case
 * nothing is made. The screen manager's object comes first because the screens, tables, perk
 * system and run manager are all created as its children; the profile manager alone gets an object
 * without that parent. The run manager is added last, when the tables and perks are in place.
 */
#include "content/combat/StandAloneServices.h"

#include <type_traits>

#include "analytics/AnalyticsManager.h"
#include "combat/enemies/EnemyConfig.h"
#include "content/foundation/Icons.h"
#include "content/perks/PerkTemplates.h"
#include "economy/chests/ChestConfig.h"
#include "economy/consumables/ConsumableManager.h"
#include "economy/shop/InGameShop.h"
#include "economy/shop/PurchaseConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "meta/challenges/ChallengeConfig.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "meta/missions/MissionConfig.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "playerdata/ProfileManager.h"
#include "shell/ErrorScreen.h"
#include "shell/UIManager.h"

namespace content {

using namespace platform;

Ref<game::UIManager> BuildStandAloneServices() {
    // Callers must expect an empty reference here, and this test also keeps a second call from
    // doubling the services while the first profile manager lives.
    if (game::ProfileManager::Instance()) return {};
    auto ui = Object::Create("UIManager");
    auto screens = ui->Add<game::UIManager>();
    auto error = Object::Create("ErrorScreen", ui);
    // The right side of an assignment is evaluated first, so the Text is already on the object
    // when ErrorScreen is added.
    error->Add<game::ErrorScreen>()->ErrorText = error->Add<Text>();
    error->SetActive(false);
    screens->ErrorScreen = error;
    // A bare object with no component of its own: it gives the screen manager something to switch
    // on and off.
    screens->LoadingScreen = Object::Create("LoadingScreen", ui);
    screens->LoadingScreen->SetActive(false);
    auto profile = Object::Create("ProfileManager")->Add<game::ProfileManager>();
    profile->TestEnvironment = true;
    // The tag carries a type as an ordinary argument, so one lambda can make an object named after
    // each type and add that component to it.
    auto add = [&ui](auto tag) {
        using T = typename decltype(tag)::type;
        Object::Create(TypeNameOf<T>(), ui)->template Add<T>();
    };
    add(std::type_identity<game::AnalyticsManager>{});
    add(std::type_identity<game::MiscellaneousConfig>{});
    add(std::type_identity<game::ChallengeConfig>{});
    // Comes after ChallengeConfig, so the table exists before its manager; keep that order when
    // adding to this list.
    add(std::type_identity<game::ChallengeManager>{});
    add(std::type_identity<game::CharacterConfig>{});
    add(std::type_identity<game::TalentConfig>{});
    add(std::type_identity<game::MaxItemLevelRewards>{});
    add(std::type_identity<game::ItemConfig>{});
    add(std::type_identity<game::ChestConfig>{});
    add(std::type_identity<game::EnemyConfig>{});
    add(std::type_identity<game::LevelRewardsConfig>{});
    add(std::type_identity<game::MissionConfig>{});
    add(std::type_identity<game::PurchaseConfig>{});
    add(std::type_identity<game::InGameShop>{});
    add(std::type_identity<game::ConsumableManager>{});
    AddIconConfig(ui);  // the perk cards' and the bar's icons
    AddPerkSystem(ui);  // with the perk table: a second table would take the perk system down with it
    Object::Create("GameManager", ui)->Add<game::GameManager>()->enableCombo = true;
    return screens;
}

}  // namespace content
