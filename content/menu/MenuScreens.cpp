// The menu's screens that other parts of the game bring, one line each. Each builder returns the screen's hidden
// root object, which the scene hands to the screen manager.

#include "content/daily/DailyScreens.h"
#include "content/economy/ChestScreens.h"
#include "content/economy/ShopScreen.h"
#include "content/heroes/HeroContent.h"
#include "content/infinite/InfiniteContent.h"
#include "content/menu/MenuScene.h"
#include "content/meta/MetaScreens.h"
#include "content/runscreens/RunScreens.h"
#include "content/widgets/Widgets.h"

namespace content::menu {

// clang-format off
// Full screens between the bars.
Ref<Object> BuildEquipmentScreen(Ref<Object> parent)        { return heroes::BuildEquipmentScreen(parent); }
// The namespace in front of the call is needed: this function has the same name as the one it
// forwards to, so a bare call would find itself and recurse without end. The same holds for the
// other lines whose two names match.
Ref<Object> BuildCharacterScreen(Ref<Object> parent)        { return heroes::BuildCharacterScreen(parent); }
Ref<Object> BuildTalentScreen(Ref<Object> parent)           { return heroes::BuildTalentScreen(parent); }
Ref<Object> BuildShopScreen(Ref<Object> parent)             { return economy::BuildShopScreen(parent); }
// BuildEventScreens returns a struct holding a parent and three views, and only the parent is
// passed on. The views are its children, so they come along with it, and the UIManager, when one
// is found above `parent`, has already been given each of them.
Ref<Object> BuildEventsScreen(Ref<Object> parent)           { return content::BuildEventScreens(parent).parent; }
Ref<Object> BuildStoryLevelSelectScreen(Ref<Object> parent) { return runscreens::BuildStoryLevelSelectScreen(parent); }
Ref<Object> BuildDailyLevelSelectScreen(Ref<Object> parent) { return daily::BuildDailyLevelSelectScreen(parent); }
Ref<Object> BuildMissionsScreen(Ref<Object> parent)         { return content::BuildMissionScreen(parent); }
// The Daily and Endless tabs live inside this one root, so a single slot covers both lists.
Ref<Object> BuildChallengesScreen(Ref<Object> parent)       { return content::BuildChallengeScreen(parent); }
// Pop-ups over the menu.
Ref<Object> BuildLiveOpsScreen(Ref<Object> parent)          { return content::BuildLiveOpsScreen(parent); }
Ref<Object> BuildLoginRewardsScreen(Ref<Object> parent)     { return content::BuildLoginRewardScreen(parent); }
Ref<Object> BuildProfileScreen(Ref<Object> parent)          { return widgets::BuildProfileScreen(parent); }
Ref<Object> BuildLevelUpScreen(Ref<Object> parent)          { return widgets::BuildLevelUpScreen(parent); }
Ref<Object> BuildChestScreen(Ref<Object> parent)            { return economy::BuildChestRevealScreen(parent); }
Ref<Object> BuildCurrencyScreen(Ref<Object> parent)         { return widgets::BuildCurrencyScreen(parent); }
Ref<Object> BuildSpecialOfferScreen(Ref<Object> parent)     { return economy::BuildSpecialOfferScreen(parent); }
Ref<Object> BuildSavedProgressScreen(Ref<Object> parent)    { return infinite::BuildSavedProgressScreen(parent); }
// clang-format on

Ref<Object> BuildSettingsScreen(Ref<Object> parent) {
    // Only `parent` is passed on and the widget's root comes back untouched. As with its
    // neighbours, dropping `widgets::` would make this function call itself.
    return widgets::BuildSettingsScreen(parent);
}

}  // namespace content::menu
