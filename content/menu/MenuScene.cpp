/*
 * Builds the menu's interface in code: a surviving root with the UIManager and the game's
 * managers, the full screens, two bars, pop-ups, a guide, and the loading and error screens.
 * BuildMenuScene runs when its registered scene loads, calls the builders in turn and stores their
 * results in the UIManager's fields. A builder here typically makes objects from the kit, adds the
 * component that runs them and fills that component's fields. Presses come back through Ui or
 * Menu. Order matters, since later siblings draw on top and some steps look up earlier objects by
 * name, which makes those names part of the wiring.
 */
#include "content/menu/MenuScene.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/FaceBookStart.h"
#include "combat/enemies/EnemyConfig.h"
#include "content/combat/PlaystyleScreen.h"
#include "content/download/DownloadScreens.h"
#include "content/economy/ChestScreens.h"
#include "content/foundation/DeveloperMenu.h"
#include "content/foundation/Development.h"
#include "content/foundation/Icons.h"
#include "content/perks/PerkScreens.h"
#include "content/perks/PerkTemplates.h"
#include "content/runscreens/RunScreens.h"
#include "content/stage/StageScenes.h"
#include "content/tutorial/Tutorial.h"
#include "content/widgets/SliderBar.h"
#include "content/widgets/Widgets.h"
#include "economy/chests/ChestConfig.h"
#include "economy/rewards/ClaimLevelRewardsScreen.h"
#include "economy/shop/InGameShop.h"
#include "economy/shop/PurchaseConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/daily/DailyGenerationVariablesConfig.h"
#include "levelruns/daily/DailyLevelConfig.h"
#include "levelruns/daily/DailyLevelGeneratorManager.h"
#include "levelruns/difficulty/DifficultyScoreManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "meta/challenges/ChallengeConfig.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/events/EventsConfig.h"
#include "meta/liveops/LiveOpsConfig.h"
#include "meta/loginrewards/LoginRewardConfig.h"
#include "meta/loginrewards/LoginRewardManager.h"
#include "meta/milestones/BestLevelRunsConfig.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "meta/missions/MissionConfig.h"
#include "meta/missions/MissionManager.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "playerdata/ProfileManager.h"
#include "shell/BottomMenu.h"
#include "shell/CreditsScreen.h"
#include "shell/DiscordScreen.h"
#include "shell/ErrorScreen.h"
#include "shell/LandingPage.h"
#include "shell/LoadingScreen.h"
#include "shell/MainMenuScreen.h"
#include "shell/TopBarUI.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/widgets/TooltipScreen.h"

namespace content::menu {

using namespace platform;
using game::UIManager;

namespace {

/// The room between the two bars, where full screens go.
constexpr glm::vec4 kBetweenBars = {0, 210, 0, 150};

// Makes a child object that carries one component and returns the component, so a caller can set
// its fields in the same statement, as AddManagers does for the GameManager.
template <class T>
Ref<T> Holder(Ref<Object> parent, const char* name) {
    return Object::Create(name, parent)->Add<T>();
}

/// Calls one operation of the screen manager.
kit::Action Ui(void (UIManager::*operation)()) {
    // The lambda keeps just the member pointer. The manager is looked up at the moment of the
    // press, so an action can be made before the manager exists, and a press with no manager does
    // nothing.
    return kit::Action([operation] {
        if (auto ui = UIManager::Instance()) (ui.Get()->*operation)();
    });
}

/// Calls one operation of the main menu.
kit::Action Menu(Ref<game::MainMenuScreen> menu, void (game::MainMenuScreen::*operation)()) {
    // Unlike Ui, this binds to the one menu component passed in, so the component has to be added
    // before its buttons are made.
    return kit::Action(menu, operation);
}

/// The menu's own icons, beside the kit's.
void RegisterMenuIcons() {
    const std::pair<const char*, const char*> icons[] = {
        {"Book", "📖"}, {"Calendar", "📅"}, {"Castle", "🏰"}, {"Chat", "💬"},    {"Cog", "⚙"},
        {"Mail", "✉"}, {"Portal", "🌀"},   {"Target", "🎯"}, {"Warning", "⚠"},
    };
    // A name that is already registered keeps its picture, so a kit icon of the same name wins and
    // a second build of the scene adds nothing twice.
    for (const auto& [name, emoji] : icons)
        if (!Sprites::Find(name)) Sprites::AddEmoji(name, emoji);
}

/// Every manager and table owner lives on the surviving root, so a reload of the menu scene leaves them alone.
void AddManagers(Ref<Object> root) {
    // Where a table and a manager share a subject (challenges, missions, levels, login rewards,
    // daily levels), the table's holder is made first, so a manager that looks for its table while
    // being added can find it. Keep that order when adding a pair.
    auto managers = kit::Node(root, "Managers");
    Holder<game::ProfileManager>(managers, "ProfileManager");
    Holder<game::AnalyticsManager>(managers, "AnalyticsManager");
    Holder<game::FaceBookStart>(managers, "FaceBookStart");
    AddDevelopmentManager(managers);
    AddIconConfig(managers);
    Holder<game::MiscellaneousConfig>(managers, "MiscellaneousConfig");
    Holder<game::ChallengeConfig>(managers, "ChallengeConfig");
    Holder<game::ChallengeManager>(managers, "ChallengeManager");
    Holder<game::CharacterConfig>(managers, "CharacterConfig");
    Holder<game::TalentConfig>(managers, "TalentConfig");
    Holder<game::MaxItemLevelRewards>(managers, "MaxItemLevelRewards");
    Holder<game::ItemConfig>(managers, "ItemConfig");
    Holder<game::ChestConfig>(managers, "ChestConfig");
    Holder<game::EnemyConfig>(managers, "EnemyConfig");
    AddPerkSystem(managers);
    Holder<game::MissionConfig>(managers, "MissionConfig");
    Holder<game::MissionManager>(managers, "MissionManager");
    Holder<game::LevelConfig>(managers, "LevelConfig");
    // The level manager does not build levels from its own defaults here: the stage code wires its
    // builder into it as soon as the component exists, before any screen is built.
    WireLevelBuilder(*Holder<game::LevelManager>(managers, "LevelManager"));
    Holder<game::GameManager>(managers, "GameManager")->enableCombo = true;
    Holder<game::UserExpRewardsConfig>(managers, "UserExpRewardsConfig");
    Holder<game::LoginRewardConfig>(managers, "LoginRewardConfig");
    Holder<game::LoginRewardManager>(managers, "LoginRewardManager");
    Holder<game::EventsConfig>(managers, "EventsConfig");
    Holder<game::LevelRewardsConfig>(managers, "LevelRewardsConfig");
    Holder<game::BestLevelRunsConfig>(managers, "BestLevelRunsConfig");
    Holder<game::LiveOpsConfig>(managers, "LiveOpsConfig");
    Holder<game::DailyLevelConfig>(managers, "DailyLevelConfig");
    Holder<game::DailyGenerationVariablesConfig>(managers, "DailyGenerationVariablesConfig");
    Holder<game::DailyLevelGeneratorManager>(managers, "DailyLevelGeneratorManager");
    // The grades by how far the gear score lies above the level's, in percent: very easy to very hard.
    auto grader = Holder<game::DifficultyScoreManager>(managers, "DifficultyScoreManager");
    // The thresholds fall from the easiest grade to the hardest: 50, 20, -10, -30, -60. Negative
    // values mean gear below the level's score. A new grade belongs at its place in this
    // descending order.
    grader->difficultyGradings = {{game::DifficultyTypes::VeryEasy, 50},
                                  {game::DifficultyTypes::Easy, 20},
                                  {game::DifficultyTypes::Normal, -10},
                                  {game::DifficultyTypes::Hard, -30},
                                  {game::DifficultyTypes::VeryHard, -60}};
    // A story level's arenas are summed on the daily levels' scale, the one the hero's gear score is measured on:
    // the starter kit then stands above what the first level asks and below the third.
    grader->divideFinalLevelScoreBy = grader->divideFinalDailyLevelScoreBy;
    widgets::BuildInterfaceSounds(managers);
}

// ---- the bars ------------------------------------------------------------------------------------------------

Ref<Object> BuildTopBar(Ref<Object> parent) {
    auto bar = kit::Row(parent, "TopMenu", kit::Skin::kGap);
    // The anchors stretch the bar along the top edge, so the size delta's x is relative to the
    // parent's width: -2 * 24 = -48 leaves 24 units free on either side. In height the bar takes
    // the units from 24 to 134 below the top, inside the 150 that kBetweenBars keeps free.
    kit::RectOf(bar).SetAnchors({0, 1}, {1, 1});
    kit::RectOf(bar).SetPivot({0.5f, 1});
    kit::RectOf(bar).SetSizeDelta({-2 * kit::Skin::kGap, 110});
    kit::RectOf(bar).SetAnchoredPosition({0, -kit::Skin::kGap});
    // With both size controls off, the row only positions the chips and they keep the size the kit
    // gave them.
    bar->Get<RowLayout>()->controlMainSize = false;
    bar->Get<RowLayout>()->controlCrossSize = false;
    auto top = bar->Add<game::TopBarUI>();
    // The names "Coins" and "Gems" are looked up again in BuildMenuScene, which hands the two
    // chips to the currency fly-in. Renaming one here breaks that lookup.
    top->m_CoinsTxt = kit::CurrencyChip(bar, "Coins", "Coin", "0");
    top->m_GemsTxt = kit::CurrencyChip(bar, "Gems", "Gem", "0");
    return bar;
}

// What one bottom tab needs. The name also gives the tab's twin its name, with "Target" added. The
// strings are held as plain pointers, so they must outlive the table; literals do.
struct TabLook {
    const char* name;
    const char* sprite;
    const char* text;
    kit::Action action;
};

/// One tab: a clear button with an icon and a label; its width is asked through a layout element.
Ref<Object> Tab(Ref<Object> row, const TabLook& tab, Ref<LayoutElement>& width) {
    auto o = kit::Node(row, tab.name);
    // The image is fully clear and is there to give the whole tab a surface for the press, beyond
    // the icon and the label.
    auto hit = o->Add<Image>();
    hit->SetColor({0, 0, 0, 0});
    // The element goes back through the out parameter because the bottom menu, not the tab,
    // decides the width later; 190 is just the starting value.
    width = o->Add<LayoutElement>();
    width->minWidth = 190;
    // Icon and label sit on a child of their own, so that the talents tab can hide its face and
    // still show its lock.
    auto face = kit::Node(o, "Face");
    kit::Fill(face);
    auto icon = kit::Icon(face, "Icon", tab.sprite);
    // The insets run left, bottom, right, top. In a tab 172 units high the icon takes the heights
    // from 62 to 164 and the label below it those from 4 to 60, so the two do not touch.
    kit::Fill(icon->Owner(), {20, 62, 20, 8});
    auto label = kit::Label(face, "Label", tab.text, kit::LabelStyle::Number);
    kit::Fill(label->Owner(), {4, 4, 4, 112});
    label->SetFontSize(kit::Skin::kSmall);
    label->SetOutline(3, kit::Skin::kOutline);
    label->SetBestFit(true, kit::Skin::kReadable);
    auto button = o->Add<Button>();
    button->onClick.Add([] { kit::PlayClick(); });
    // The click sound is added before the tab's action. An action without a call is skipped, which
    // leaves a tab that only clicks.
    if (tab.action.call) button->onClick.Add(tab.action.call, tab.action.owner);
    return o;
}

// Makes the tabs and hands the component back through `out`, since the return value is the bar
// object itself. The component gets two lists of layout elements, one for the visible tabs and one
// for their twins, and index i must mean the same tab in both.
Ref<Object> BuildBottomBar(Ref<Object> parent, Ref<game::BottomMenu>& out) {
    auto panel = kit::Panel(parent, "BottomMenu", kit::PanelStyle::Bar);
    Ref<Object> bar(&panel->Owner());
    kit::RectOf(bar).SetAnchors({0, 0}, {1, 0});
    kit::RectOf(bar).SetPivot({0.5f, 0});
    kit::RectOf(bar).SetSizeDelta({0, 210});
    auto menu = bar->Add<game::BottomMenu>();
    out = menu;

    // The glow under the selected tab, drawn first so the tabs lie on it.
    auto glow = kit::Node(bar, "Glow");
    kit::Place(glow, {0.5f, 0.5f}, {260, 178}, {0, 6});
    auto glowImage = glow->Add<Image>();
    glowImage->SetGradient(kit::Skin::kTabOn, kit::Skin::kTabOnBottom);
    glowImage->radius = kit::Skin::kRadius;
    // The glow is decoration, so it must not take presses meant for the bar.
    glowImage->raycastTarget = false;
    menu->glowBackground = glow;

    // Both rows go through this one function because the twin row is only a valid target for the
    // glow while its insets and layout match the visible row's. The row is 210 - 16 - 22 = 172
    // units high. Widths come from the layout elements and spare width is not shared out, so at
    // the start five tabs of 190 take 950 units and sit centred.
    auto place = [](Ref<Object> row) {
        kit::Fill(row, {16, 16, 16, 22});
        auto layout = row->Get<RowLayout>();
        layout->childAlignment = TextAnchor::MiddleCenter;
        layout->controlMainSize = true;
        layout->expandMain = false;
        layout->controlCrossSize = true;
        layout->expandCross = true;
        layout->spacing = 0;
    };
    // The invisible twin row, laid out at the final widths, tells the glow where to go.
    auto twins = kit::Row(bar, "TabTargets", 0);
    place(twins);
    auto tabs = kit::Row(bar, "Tabs", 0);
    place(tabs);

    // The shop tab has two steps where its neighbours have one: the bottom menu is told of the
    // press first, then the manager opens the shop. Each step is skipped if its object is gone.
    auto shopAction = kit::Action([menu] {
        if (menu) menu->ShopIconClicked();
        if (auto ui = UIManager::Instance()) ui->EnableShop();
    });
    // The order here fixes the indices used further down: 0 shop, 1 equipment, 2 main menu, 3
    // talents, 4 events. Moving a row means changing the lookups in tabObjects too.
    const TabLook looks[5] = {
        {"ShopButton", "Shop", "Shop", shopAction},
        {"EquipmentButton", "Sword", "Inventory", Ui(&UIManager::EnableEquipmentScreen)},
        {"MainMenuButton", "Castle", "Battle", Ui(&UIManager::EnableMenuScreen)},
        {"TalentButton", "Book", "Talents", Ui(&UIManager::EnableTalentScreen)},
        {"EventsButton", "Trophy", "Events", Ui(&UIManager::EnableEventsParent)},
    };
    std::vector<Ref<Object>> tabObjects;
    // One pass makes the tab and its twin and appends to both lists, which keeps them in step. The
    // twin has no picture and no button, only the same starting width.
    for (const TabLook& tab : looks) {
        Ref<LayoutElement> width;
        tabObjects.push_back(Tab(tabs, tab, width));
        menu->ButtonLayoutElements.push_back(width);
        auto twin = kit::Node(twins, std::string(tab.name) + "Target");
        auto twinWidth = twin->Add<LayoutElement>();
        twinWidth->minWidth = 190;
        menu->CalculationsLayoutElements.push_back(twinWidth);
    }
    menu->EquipmentButton = tabObjects[1];
    menu->MainMenuButton = tabObjects[2];
    menu->TalentButton = tabObjects[3];

    // The locked talents tab takes the talents tab's place below user level 2.
    auto locked = kit::Node(tabObjects[3], "TalentLockedButton");
    kit::Fill(locked);
    auto lockShade = locked->Add<Image>();
    lockShade->SetColor({0, 0, 0, 0});
    lockShade->radius = kit::Skin::kRadius;
    auto lockIcon = kit::Icon(locked, "Icon", "Lock");
    kit::Fill(lockIcon->Owner(), {40, 70, 40, 20});
    auto lockLabel = kit::Label(locked, "Label", "Lv 2", kit::LabelStyle::Number);
    kit::Fill(lockLabel->Owner(), {4, 4, 4, 112});
    lockLabel->SetFontSize(kit::Skin::kSmall);
    lockLabel->SetOutline(3, kit::Skin::kOutline);
    locked->Add<Button>();  // takes the press, so a locked tab opens nothing
    locked->SetActive(false);
    // The talents tab's own face hides while it is locked: the lock sits on a sibling of that face.
    auto talentsTab = tabObjects[3];
    // The object was made as "TalentButton", so from here on a lookup by name or path has to use
    // "TalentTab".
    talentsTab->SetName("TalentTab");
    // This replaces the whole tab that was stored a few steps earlier. Hiding the whole tab would
    // hide the lock with it, because the lock is its child, and would take the tab out of the row.
    menu->TalentButton = talentsTab->Find("Face");
    menu->TalentLockedButton = locked;

    // kit::Badge returns the lettering, and the bubble is the parent of the lettering's object.
    // The count goes to the first field and the bubble, which is what gets shown or hidden, to the
    // second. Count badges start with empty text, while the "!" badges are switched off at once.
    menu->ShopNotifAmount = kit::Badge(tabObjects[0], "");
    menu->ShopNotif = menu->ShopNotifAmount->Owner().Parent();
    menu->EquipmentNotif = kit::Badge(tabObjects[1], "!")->Owner().Parent();
    menu->EquipmentNotif->SetActive(false);
    menu->TalentNotifAmount = kit::Badge(tabObjects[3], "");
    menu->TalentNotif = menu->TalentNotifAmount->Owner().Parent();
    auto fresh = kit::Badge(tabObjects[3], "!");
    // The talents tab carries two badges, a count and this mark; the name of its own tells them
    // apart.
    fresh->Owner().Parent()->SetName("NewBadge");
    menu->TalentNewNotif = fresh->Owner().Parent();
    menu->TalentNewNotif->SetActive(false);
    return bar;
}

// ---- the main menu -------------------------------------------------------------------------------------------

/// A round button with a caption under it, for the menu's side columns.
Ref<Button> SideButton(Ref<Object> column, const char* name, const char* sprite, const char* caption,
                       kit::Action action) {
    // The holder is 170 units high, with the button pinned to its top and the caption to its
    // bottom. The button is 128 + 16 = 144 high and the caption 44, together 188, so the caption
    // overlaps the button's lowest 18 units.
    auto holder = kit::Node(column, name);
    kit::Size(holder, 150, 170);
    auto button = kit::IconButton(holder, "Button", sprite, std::move(action));
    kit::Place(Ref<Object>(&button->Owner()), {0.5f, 1}, {kit::Skin::kTouch + 16, kit::Skin::kTouch + 16});
    kit::RectOf(Ref<Object>(&button->Owner())).SetPivot({0.5f, 1});
    auto label = kit::Label(holder, "Caption", caption, kit::LabelStyle::OnDark);
    kit::Place(label->Owner(), {0.5f, 0}, {170, 44});
    kit::RectOf(Ref<Object>(&label->Owner())).SetPivot({0.5f, 0});
    label->SetFontSize(kit::Skin::kSmall);
    label->SetBestFit(true, kit::Skin::kReadable);
    // The result is the inner button, not the holder. Callers take its parent when they want to
    // hide button and caption together, and hang badges on the button itself.
    return button;
}

// Builds the menu view and fills the fields of its MainMenuScreen, which it hands back through
// `out`. The component is added before anything else because the buttons' actions are bound to it.
// BuildMenuScene later finds several of these buttons by path, so their names and nesting must
// stay as they are there.
Ref<Object> BuildMainMenu(Ref<Object> parent, Ref<game::MainMenuScreen>& out) {
    auto view = kit::Node(parent, "MenuScene");
    kit::Fill(view, kBetweenBars);
    auto menu = view->Add<game::MainMenuScreen>();
    out = menu;

    // The user panel: the equipped hero and the profile.
    auto user = kit::Node(view, "UserUI");
    kit::Place(user, {0, 1}, {260, 240}, {kit::Skin::kGap, -kit::Skin::kGap});
    kit::RectOf(user).SetPivot({0, 1});
    menu->UserUI = user;
    auto heroFrame = kit::ItemTile(user, "PlayerIconButton", "Hero", kit::Tier::Rare, "",
                                   Menu(menu, &game::MainMenuScreen::EnableProfileScreen));
    kit::Place(Ref<Object>(&heroFrame->Owner()), {0, 1}, {180, 180});
    kit::RectOf(Ref<Object>(&heroFrame->Owner())).SetPivot({0, 1});
    // A tile without a child called "Icon" leaves PlayerIcon empty instead of failing here.
    menu->PlayerIcon = heroFrame->Owner().Find("Icon") ? heroFrame->Owner().Find("Icon")->Get<Image>() : Ref<Image>();
    auto energy = kit::ProgressBar(user, "PlayerEnergy", 1, "Energy");
    kit::Place(energy->Owner().Parent(), {0, 0}, {240, 48});
    // As with the badges, the bar's outer object is the parent of what the kit returns, so placing
    // and hiding go through that parent. It starts hidden.
    menu->currentActivePlayerFatigueSats = energy->Owner().Parent();
    menu->currentActivePlayerFatigueSats->SetActive(false);

    // The left column: missions, messages, daily rewards.
    auto left = kit::Column(view, "LeftButtons", kit::Skin::kGap);
    // Three buttons of 170 and two gaps of 24 make 558 units, which fits the 600 given. A fourth
    // button needs a taller column.
    kit::Place(left, {0, 0.5f}, {170, 600}, {kit::Skin::kGap, 120});
    kit::RectOf(left).SetPivot({0, 0.5f});
    auto missions = SideButton(left, "MissionMenuButton", "Scroll", "Missions",
                               Menu(menu, &game::MainMenuScreen::OpenMissionsScreen));
    menu->MissionMenuButton = missions->Owner().Parent();
    menu->missionNotificationIcon = kit::Badge(Ref<Object>(&missions->Owner()), "");
    auto mail =
        SideButton(left, "MessagesButton", "Mail", "Messages", Menu(menu, &game::MainMenuScreen::OpenLiveOpsScreen));
    menu->mmessagesNotificationIcon = kit::Badge(Ref<Object>(&mail->Owner()), "");
    SideButton(left, "DailyLoginButton", "Calendar", "Rewards",
               Menu(menu, &game::MainMenuScreen::EnableDailyLoginScreen));

    // The right column: settings and challenges, shown with the landing view.
    auto right = kit::Column(view, "SettingsAndChallenges", kit::Skin::kGap);
    // The room is for two buttons, 2 * 170 + 24 = 364 of 400 units.
    kit::Place(right, {1, 0.5f}, {170, 400}, {-kit::Skin::kGap, 220});
    kit::RectOf(right).SetPivot({1, 0.5f});
    menu->SettingsAndChallenges = right;
    auto settings = SideButton(right, "SettingsButton", "Settings", "Settings", Ui(&UIManager::EnableSettingsMenu));
    // The field holds the holder, so switching it off also removes the caption. Settings starts
    // hidden, and the UIManager receives the same object as its SettingsButton.
    menu->SettingsMenuButton = settings->Owner().Parent();
    menu->SettingsMenuButton->SetActive(false);
    auto challenges =
        SideButton(right, "ChallengesButton", "Target", "Challenges", Ui(&UIManager::EnableChallengeMenu));
    menu->ChallengesMenuButton = challenges->Owner().Parent();
    menu->challengesNotificationText = kit::Badge(Ref<Object>(&challenges->Owner()), "");
    menu->challengesNotification = menu->challengesNotificationText->Owner().Parent();

    // The landing view: the hero at its portal, and the two game modes.
    auto landing = kit::Node(view, "LandingPage");
    // The landing view begins 260 units below the top of the view, about where the user panel ends
    // (24 + 240 = 264).
    kit::Fill(landing, {0, 0, 0, 260});
    menu->LandingPage = landing;
    auto page = landing->Add<game::LandingPage>();
    auto title = kit::Label(landing, "Title", "Brindlecove", kit::LabelStyle::Title);
    kit::Place(title->Owner(), {0.5f, 1}, {700, 120}, {0, -20});
    kit::RectOf(Ref<Object>(&title->Owner())).SetPivot({0.5f, 1});
    auto portal = kit::Icon(landing, "Portal", "Portal");
    kit::Place(portal->Owner(), {0.5f, 0.5f}, {560, 560}, {0, 190});
    // No field of the menu or the landing page is given the portal, the hero or the view group, so
    // these tags are what marks them for other code.
    portal->Owner().SetTag("PortalImage");
    auto hero = kit::Icon(landing, "Hero", "Hero");
    // The hero is made after the portal and stands in front of it. Measured from the view's centre
    // it spans the heights from -30 to 270, inside the portal's -90 to 470.
    kit::Place(hero->Owner(), {0.5f, 0.5f}, {300, 300}, {0, 120});
    hero->Owner().SetTag("Player");
    auto heroView = kit::Node(landing, "CharacterViewGroup");
    heroView->SetTag("CharacterViewGroup");
    kit::Fill(heroView);

    auto modes = kit::Column(landing, "GameModes", kit::Skin::kGap);
    // The height is 2 * 136 + 3 * 24 + 60 = 404. Two mode rows and the timer with two gaps need
    // 380. The column has four children, but the daily button and its locked plate are meant to
    // take turns in one row.
    kit::Place(modes, {0.5f, 0}, {640, 2 * kit::Skin::kButtonHeight + 3 * kit::Skin::kGap + 60}, {0, 40});
    kit::RectOf(modes).SetPivot({0.5f, 0});
    // The always-open button plays the story; the one locked until level 16 opens the daily levels.
    auto story =
        kit::PrimaryButton(modes, "ShortGameModeBtn", "BATTLE", Menu(menu, &game::MainMenuScreen::StoryModeButton));
    kit::Size(Ref<Object>(&story->Owner()), -1, kit::Skin::kButtonHeight);
    page->ShortGameModeBtn = Ref<Object>(&story->Owner());
    auto daily = kit::SecondaryButton(modes, "LongGameModeBtn", "DAILY LEVELS",
                                      Menu(menu, &game::MainMenuScreen::DailyLevelButton));
    kit::Size(Ref<Object>(&daily->Owner()), -1, kit::Skin::kButtonHeight);
    page->LongGameModeBtn = Ref<Object>(&daily->Owner());
    // Until then a plate, not a button, stands in its place: a lock, what it locks and the level it waits for.
    auto plate = kit::Panel(modes, "LongGameModeLockedBtn", kit::PanelStyle::Inset);
    plate->SetColor(kit::Skin::kChip);
    auto locked = Ref<Object>(&plate->Owner());
    kit::Size(locked, -1, kit::Skin::kButtonHeight);
    kit::Place(Ref<Object>(&kit::Icon(locked, "Lock", "Lock")->Owner()), {0, 0.5f}, {80, 80}, {70, 0});
    auto what = kit::Label(locked, "Locks", "DAILY LEVELS", kit::LabelStyle::OnDark);
    kit::Fill(Ref<Object>(&what->Owner()), {130, 70, 30, 8});
    what->SetFontSize(kit::Skin::kSmall);
    auto until = kit::Label(locked, "Label", "", kit::LabelStyle::OnDark);
    kit::Fill(Ref<Object>(&until->Owner()), {130, 10, 30, 56});
    until->SetFontSize(kit::Skin::kCaption);
    // The page gets both forms of the daily mode, the button and the plate, and the text that
    // names the level. The text is empty until something fills it.
    page->LongGameModeLockedBtn = locked;
    page->LockedText = until;
    // The menu starts in the locked state: the plate shows and the button is off. Code that
    // unlocks the mode has to switch both, or the column holds two rows for one mode.
    daily->Owner().SetActive(false);
    auto timer = kit::Label(modes, "DailyTimer", "", kit::LabelStyle::OnDark);
    kit::Size(Ref<Object>(&timer->Owner()), -1, 60);
    timer->SetFontSize(kit::Skin::kCaption);
    menu->dailyTimer = timer;
    return view;
}

// ---- the loading screen, the pop-ups -------------------------------------------------------------------------

Ref<Object> BuildLoadingScreen(Ref<Object> parent) {
    auto cover = kit::Node(parent, "LoadingScreen");
    kit::Fill(cover);
    // The gradient makes the cover opaque, so the screens still being built behind it do not show.
    auto back = cover->Add<Image>();
    back->SetGradient(kit::Skin::kBackdropTop, kit::Skin::kBackdropBottom);
    auto screen = cover->Add<game::LoadingScreen>();

    auto title = kit::Label(cover, "Title", "Brindlecove", kit::LabelStyle::Title);
    kit::Place(title->Owner(), {0.5f, 0.5f}, {900, 140}, {0, 520});
    auto hero = kit::Icon(cover, "Hero", "Hero");
    kit::Place(hero->Owner(), {0.5f, 0.5f}, {420, 420}, {0, 180});

    screen->LoadingSlider = widgets::SliderBar<game::SliderFill>(cover, "LoadingSlider", "", 1.5f);
    kit::Place(Ref<Object>(&screen->LoadingSlider->Owner()), {0.5f, 0.5f}, {800, 64}, {0, -180});
    screen->LoadingText = kit::Label(cover, "LoadingText", "", kit::LabelStyle::OnDark);
    kit::Place(screen->LoadingText->Owner(), {0.5f, 0.5f}, {800, 70}, {0, -270});
    // The screen and the slider share this one label, so text written by either replaces the
    // other's.
    screen->LoadingSlider->LoadingText = screen->LoadingText;
    screen->TipText = kit::Label(cover, "TipText", "", kit::LabelStyle::OnDark);
    kit::Place(screen->TipText->Owner(), {0.5f, 0}, {900, 200}, {0, 300});
    screen->TipText->SetFontSize(kit::Skin::kCaption);
    screen->TipText->SetWrap(true);
    screen->PlayerIdText = kit::Label(cover, "PlayerIdText", "", kit::LabelStyle::OnDark);
    kit::Place(screen->PlayerIdText->Owner(), {0.5f, 0}, {900, 60}, {0, 80});
    screen->PlayerIdText->SetFontSize(kit::Skin::kSmall);
    // Rich text is switched on for this label alone on the cover, so markup in its text is read as
    // formatting.
    screen->PlayerIdText->SetRichText(true);
    const Ref<game::LoadingScreen> s = screen;
    auto retry = kit::SecondaryButton(cover, "SomethingWentWrongButton", "RELOAD",
                                      kit::Action(s, &game::LoadingScreen::SomethingWentWrong));
    kit::Place(Ref<Object>(&retry->Owner()), {0.5f, 0.5f}, {480, kit::Skin::kButtonHeight}, {0, -420});
    screen->SomethingWentWrongButton = Ref<Object>(&retry->Owner());
    // The reload button is off at first; the screen holds it in SomethingWentWrongButton to bring
    // it up.
    retry->Owner().SetActive(false);
    return cover;
}

// Builds the pop-up with two alternative pictures over one text: the warning group, on at first,
// and the cog group with a title of its own, off at first. The component holds both groups so that
// it can swap them for the message at hand.
Ref<Object> BuildErrorScreen(Ref<Object> parent) {
    auto d = kit::Dialog(parent, "ErrorScreen", "Notice", {900, 820});
    auto error = d.root->Add<game::ErrorScreen>();
    const Ref<game::ErrorScreen> e = error;
    // The corner button and OK both end in the screen's own Close instead of hiding the dialog
    // directly, so whatever closing involves happens either way. The captured Ref is tested at the
    // press because the screen may be gone by then.
    d.close->onClick.Add([e] {
        if (e) e->Close();
    });
    auto defaults = kit::Node(d.body, "DefaultErrorGroup");
    kit::Size(defaults, -1, 200);
    auto warning = kit::Icon(defaults, "Icon", "Warning");
    kit::Fill(warning->Owner());
    error->DefaultErrorGroup = defaults;
    auto cog = kit::Node(d.body, "CogImageGroup");
    kit::Size(cog, -1, 260);
    auto cogIcon = kit::Icon(cog, "Icon", "Cog");
    // The group is 260 units high: the cog keeps clear of the lowest 80, where the title stands,
    // and gets the 180 above.
    kit::Fill(cogIcon->Owner(), {0, 80, 0, 0});
    error->CogGroupTitle = kit::Label(cog, "CogGroupTitle", "", kit::LabelStyle::Heading);
    kit::Place(error->CogGroupTitle->Owner(), {0.5f, 0}, {700, 80});
    kit::RectOf(Ref<Object>(&error->CogGroupTitle->Owner())).SetPivot({0.5f, 0});
    cog->SetActive(false);
    error->CogImageGroup = cog;
    error->ErrorText = kit::Label(d.body, "ErrorText", "", kit::LabelStyle::Body);
    kit::Size(Ref<Object>(&error->ErrorText->Owner()), -1, 220);
    error->ErrorText->SetWrap(true);
    kit::PrimaryButton(d.footer, "OkButton", "OK", kit::Action([e] {
                           if (e) e->Close();
                       }));
    d.root->SetActive(false);
    return d.root;
}

// Builds a scrolling list of headings and names, with a clear touch surface over it. This dialog
// closes through the UIManager, not through its own component, and it has no footer.
Ref<Object> BuildCreditsScreen(Ref<Object> parent) {
    auto d = kit::Dialog(parent, "CreditsScreen", "Credits", {920, 1300});
    d.close->onClick.Add([] {
        if (auto ui = UIManager::Instance()) ui->DisableCreditsScreen();
    });
    auto credits = d.root->Add<game::CreditsScreen>();
    kit::WithoutFooter(d);
    auto list = kit::ScrollList(d.body, "CreditsList");
    kit::Size(list.root, -1, 1100, 1);
    list.content->Get<ColumnLayout>()->expandCross = true;
    const char* lines[][2] = {
        {"Brindlecove", "A Halvorstone game"},      {"Design", "The Halvorstone team"},
        {"Programming", "The Halvorstone team"},    {"Art", "Emoji by the Noto project"},
        {"Lettering", "Lato by Łukasz Dziedzic"},   {"Sound", "Made in code, note by note"},
        {"Testing", "Every player on the list"},    {"Community", "Our friends on the server"},
        {"Special thanks", "Families and friends"}, {"And you", "Thank you for playing!"},
    };
    // A pair takes 90 + 150 = 240 units, so the ten pairs come to 2400 without spacing, more than
    // twice the list's 1100. That is why the list has to scroll.
    for (const auto& line : lines) {
        auto heading = kit::Label(list.content, "Heading", line[0], kit::LabelStyle::Heading);
        kit::Size(Ref<Object>(&heading->Owner()), -1, 90);
        auto name = kit::Label(list.content, "Name", line[1], kit::LabelStyle::Body);
        kit::Size(Ref<Object>(&name->Owner()), -1, 150);
    }
    credits->scrollRect = list.scroll;
    credits->scrollSpeed = 20;
    // The overlay is made after the list's content and lies over it, so it receives the touches
    // first. The two components refer to each other: the overlay knows the credits screen, and the
    // screen knows the overlay.
    auto overlay = kit::Node(list.root, "CreditsInteract");
    kit::Fill(overlay);
    overlay->Add<Image>()->SetColor({0, 0, 0, 0});
    overlay->Add<game::CreditsTextInteract>()->creditsScreen = credits;
    credits->interactImage = overlay;
    d.root->SetActive(false);
    return d.root;
}

Ref<Object> BuildDiscordScreen(Ref<Object> parent) {
    auto d = kit::Dialog(parent, "DiscordScreen", "Join us!", {900, 900});
    auto screen = d.root->Add<game::DiscordScreen>();
    const Ref<game::DiscordScreen> s = screen;
    // The corner button closes through the screen, so the invitation counts as seen.
    d.close->onClick.Add([s] {
        if (s) s->Close();
    });
    auto icon = kit::Icon(d.body, "Icon", "Chat");
    kit::Size(Ref<Object>(&icon->Owner()), -1, 220);
    auto text = kit::Label(d.body, "Text", "Meet other heroes, share your builds and hear the news first.",
                           kit::LabelStyle::Body);
    kit::Size(Ref<Object>(&text->Owner()), -1, 200);
    text->SetWrap(true);
    // LATER and the corner button lead to the same Close, so both count as an answer to the
    // invitation.
    auto later = kit::SecondaryButton(d.footer, "CloseButton", "LATER", kit::Action(s, &game::DiscordScreen::Close));
    auto join =
        kit::PrimaryButton(d.footer, "JoinDiscordButton", "JOIN", kit::Action(s, &game::DiscordScreen::JoinDiscord));
    screen->CloseButton = Ref<Object>(&later->Owner());
    screen->JoinDiscordButton = Ref<Object>(&join->Owner());
    // The corner button and both footer buttons start hidden, apart from the dialog being off
    // itself. Switching the dialog on is therefore not enough to show a way out; the buttons have
    // to be switched on too.
    later->Owner().SetActive(false);
    join->Owner().SetActive(false);
    d.close->Owner().SetActive(false);
    d.root->SetActive(false);
    return d.root;
}

/// The draw orders of the layers over the interface root, whose full screens draw at 0 (the shop at 10).
constexpr int kBackdropLayer = -10;
constexpr int kBarsLayer = 20;
// This lies between the bars and the pop-ups, so the guide can darken the bars while a pop-up
// still shows over it.
constexpr int kGuideLayer = 25;
constexpr int kPopUpLayer = 30;

/// A full-screen layer of the interface root, drawn by `sortOrder`; returns its safe area.
Ref<Object> Layer(Ref<Object> root, const char* name, int sortOrder) {
    auto layer = Object::Create(name, root);
    // The layer has a canvas of its own, so its place is set by the sort order and not by when it
    // was made. The caller gets the safe area, and the canvas is that object's parent.
    layer->Add<Canvas>()->sortOrder = sortOrder;
    auto safe = kit::Node(layer, "Safe");
    safe->Add<SafeArea>();
    return safe;
}

/// The root of the canvas that kit::Screen made around its safe area.
Ref<Object> CanvasRoot(Ref<Object> safe) {
    // Climbs to the topmost ancestor, so it gives the canvas only while that canvas has no parent
    // itself. The argument must not be empty.
    Ref<Object> root = safe;
    while (root->Parent()) root = root->Parent();
    return root;
}

}  // namespace

// ---- the scene -----------------------------------------------------------------------------------------------

void BuildMenuScene() {
    // The menu's backdrop belongs to the menu scene alone, so a level scene's world shows behind the interface.
    kit::Screen("MenuBackdrop", kBackdropLayer);
    auto safe = kit::Screen("UIManager");
    // The names have to be registered before the builders below ask for icons such as "Castle",
    // "Portal" or "Cog".
    RegisterMenuIcons();
    auto root = CanvasRoot(safe);
    // This canvas comes with a backdrop of its own. Since the canvas outlives the menu scene, that
    // backdrop would go on covering a level's world after the menu's separate one is gone.
    root->Find("Backdrop")->SetActive(false);
    auto ui = root->Add<UIManager>();
    // The managers and the music hang on the canvas root, not on the safe area, and come before
    // the screens, so they are there when the builders run.
    AddManagers(root);
    kit::AddMenuMusic(root);

    // BuildMainMenu fills this Ref, so the two buttons can be copied into the UIManager only after
    // the call.
    Ref<game::MainMenuScreen> mainMenu;
    ui->MenuScene = BuildMainMenu(safe, mainMenu);
    ui->MainMenu = mainMenu;
    ui->SettingsButton = mainMenu->SettingsMenuButton;
    ui->ChallengesButton = mainMenu->ChallengesMenuButton;

    // Full screens between the bars.
    ui->EquipmentScreen = BuildEquipmentScreen(safe);
    ui->CharacterScreen = BuildCharacterScreen(safe);
    ui->TalentScreen = BuildTalentScreen(safe);
    ui->ShopView = BuildShopScreen(safe);
    ui->EventsScreensParent = BuildEventsScreen(safe);
    // These three have no field in the UIManager. They are kept here only to be tied to their
    // buttons by showWith.
    auto story = BuildStoryLevelSelectScreen(safe);
    auto daily = BuildDailyLevelSelectScreen(safe);
    auto missions = BuildMissionsScreen(safe);
    ui->ChallengeMenu = BuildChallengesScreen(safe);

    // Until the level selects and the mission screen bring their own, the menu's buttons show their slots.
    auto showWith = [](Ref<Object> button, Ref<Object> screen) {
        // Adds a second handler beside the action the button was built with, so both run on a
        // press. An empty button is passed over silently, and the screen is tested again at the
        // press.
        if (auto b = button ? button->Get<Button>() : Ref<Button>())
            b->onClick.Add([screen] {
                if (screen) screen->SetActive(true);
            });
    };
    showWith(ui->MenuScene->Find("LandingPage/GameModes/ShortGameModeBtn"), story);
    showWith(ui->MenuScene->Find("LandingPage/GameModes/LongGameModeBtn"), daily);
    // The paths follow BuildMainMenu's names. A side button sits one level deeper, as "Button"
    // inside its holder, while the game modes are buttons themselves. A path that no longer
    // matches gives no error; the button simply does not open the screen.
    showWith(ui->MenuScene->Find("LeftButtons/MissionMenuButton/Button"), missions);

    // The bars draw over every full screen, the shop's own canvas included; the pop-ups draw over the bars.
    auto bars = Layer(root, "Bars", kBarsLayer);
    Ref<game::BottomMenu> bottom;
    ui->TopMenu = BuildTopBar(bars);
    ui->BottomMenu = BuildBottomBar(bars, bottom);
    ui->botMenu = bottom;

    // Pop-ups over the bars. The run's perk offers come first, under the rest (the perk details, the chests, the
    // pause menu), and over the download's notice, which lies under every pop-up.
    safe = Layer(root, "PopUps", kPopUpLayer);
    BuildPerkScreens(safe, *ui);
    auto liveOps = BuildLiveOpsScreen(safe);
    // The messages button is tied here, apart from the other three, because its screen is a pop-up
    // and did not exist earlier.
    showWith(ui->MenuScene->Find("LeftButtons/MessagesButton/Button"), liveOps);
    ui->LoginRewardMenu = BuildLoginRewardsScreen(safe);
    ui->ProfileScreen = BuildProfileScreen(safe);
    ui->LevelUpscreen = BuildLevelUpScreen(safe);
    ui->ProgressSavedScreen = BuildSavedProgressScreen(safe);
    ui->SettingsMenu = BuildSettingsScreen(safe);
    ui->CreditsScreen = BuildCreditsScreen(safe);
    ui->DiscordScreen = BuildDiscordScreen(safe);
    ui->SpecialOfferScreen = BuildSpecialOfferScreen(safe);
    ui->CurrencyScreen = BuildCurrencyScreen(safe);
    ui->NewChestScreen = BuildChestScreen(safe);
    ui->ChestScreen = economy::BuildInRunChestScreen(safe);
    runscreens::BuildEnergyPopUpScreen(safe);
    ui->PlaystyleScreen = BuildPlaystyleScreen(safe);
    ui->PauseMenu = runscreens::BuildPauseMenuScreen(safe);
    ui->ReviveMenu = runscreens::BuildReviveScreen(safe);
    ui->EndOfGameScreen = runscreens::BuildEndOfLevelScreen(safe);
    // The field wants the component and not the object, so it is taken from what the builder
    // returns.
    ui->claimLevelRewardsScreen = widgets::BuildRewardClaimScreen(safe)->Get<game::ClaimLevelRewardsScreen>();
    ui->TooltipScreen = widgets::BuildTooltip(safe);
    // The manager keeps plain pointers to shared templates, which must therefore outlive it.
    // Missions use the same template as the standard one, so a change to it shows in both places.
    ui->ItemVisualPrefab = &widgets::ItemVisualPrefab();
    ui->ItemVisualPrefabTinyNoNumbers = &widgets::ItemVisualPrefabTinyNoNumbers();
    ui->ItemVisualMissionPrefab = &widgets::ItemVisualPrefab();
    // This needs the finished top bar: it finds the two chips by the names BuildTopBar gave them
    // and passes on their rectangles.
    widgets::BuildCurrencyFlyIn(safe, ui->TopMenu->Find("Coins")->Get<RectTransform>(),
                                ui->TopMenu->Find("Gems")->Get<RectTransform>(), ui->TopMenu->Get<RectTransform>());

    BuildDeveloperMenu(ui->MenuScene, safe, ui->TopMenu->Get<game::TopBarUI>());
    download::BuildDownloadScreens(safe);

    // The menu guide's dark panel lies over the bars and under the pop-ups.
    tutorial::BuildMenuGuide(Layer(root, "Guide", kGuideLayer), *ui);

    // The loading screen covers everything but the error pop-up, which is drawn last.
    ui->LoadingScreen = BuildLoadingScreen(safe);
    ui->ErrorScreen = BuildErrorScreen(safe);
}

// Call this before loading "UIBuildScene". It only stores the builder under that name, and nothing
// is made until the scene loads. The builder ignores the scene it is handed.
void RegisterMenuScenes() {
    SceneManager::Register("UIBuildScene", [](Scene&) { BuildMenuScene(); });
    tutorial::RegisterTutorialScene();
}

}  // namespace content::menu
