/*
 * Creates the tables and managers behind the meta screens, one named child object each, under a
 * single holder node. The mission and login reward tables are added before their managers.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaScreens.h"
#include "meta/events/EventsConfig.h"
#include "meta/liveops/LiveOpsConfig.h"
#include "meta/loginrewards/LoginRewardConfig.h"
#include "meta/loginrewards/LoginRewardManager.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "meta/missions/MissionConfig.h"
#include "meta/missions/MissionManager.h"

namespace content {

using namespace platform;

Ref<Object> BuildMetaHolders(Ref<Object> parent) {
    auto holders = kit::Node(parent, "MetaHolders");
    auto add = [&](const char* name) { return kit::Node(holders, name); };
    // BuildMetaMenu has already added a MissionConfig when it calls this, so the check keeps a
    // second one from being made; other callers get theirs here.
    if (!game::MissionConfig::Instance()) add("MissionConfig")->Add<game::MissionConfig>();
    add("MissionManager")->Add<game::MissionManager>();
    add("EventsConfig")->Add<game::EventsConfig>();
    add("LiveOpsConfig")->Add<game::LiveOpsConfig>();
    add("LoginRewardConfig")->Add<game::LoginRewardConfig>();
    add("LoginRewardManager")->Add<game::LoginRewardManager>();
    add("LevelRewardsConfig")->Add<game::LevelRewardsConfig>();
    return holders;
}

}  // namespace content
