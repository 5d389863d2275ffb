// A menu of its own for the meta screens: the profile's start-up, the tables, and a board of the reasons to come
// back, each opening its screen.

#include "analytics/AnalyticsManager.h"
#include "combat/enemies/EnemyConfig.h"
#include "content/foundation/Icons.h"
#include "content/kit/Kit.h"
#include "content/meta/MetaParts.h"
#include "content/meta/MetaScreens.h"
#include "content/widgets/Widgets.h"
#include "economy/chests/ChestConfig.h"
#include "economy/rewards/ClaimLevelRewardsScreen.h"
#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "economy/shop/InGameShop.h"
#include "economy/shop/PurchaseConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "meta/challenges/ChallengeConfig.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/liveops/screens/LiveOpsScreen.h"
#include "meta/missions/MissionManager.h"
#include "meta/missions/screens/MissionUI.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace content {

using namespace platform;
using namespace content::meta;

namespace {

// The menu's front board. BuildMetaMenu fills the references after adding the component, and
// OnUpdate uses the three currency texts and two of the badges without a null check, so these must
// be set before the first update.
class MetaBoard : public Component {
public:
    Ref<Text> coins, gems, tokens, missionsBadge, mailBadge, challengeBadge;
    Ref<Object> challenges, logins, events;
    Ref<game::NewLevelSelect> story;

    // Balances and counts are read afresh on each update, so a claim or purchase made in another
    // screen shows up here without that screen knowing about the board. A missing mission manager
    // or mailbox counts as 0.
    void OnUpdate() override {
        coins->SetValue(Format("{0}", game::ProfileManager::m_Coins()));
        gems->SetValue(Format("{0}", game::ProfileManager::m_Gems()));
        tokens->SetValue(Format("{0}", game::ProfileManager::m_EventTokens()));
        auto missions = game::MissionManager::Instance();
        const int finished = missions ? missions->GetNumberOfCompletedMission() : 0;
        SetBadge(missionsBadge, finished);
        auto mail = game::LiveOpsScreen::Instance();
        SetBadge(mailBadge, mail ? mail->amountOfNotifications : 0);
    }
    // A count of 3 shows "3"; 0 or less clears the text and hides the badge. The text's parent is
    // switched, because that is the whole badge, plate included.
    static void SetBadge(const Ref<Text>& badge, int count) {
        badge->SetValue(count > 0 ? Format("{0}", count) : "");
        badge->Owner().Parent()->SetActive(count > 0);
    }
    void Missions() {
        if (auto ui = game::MissionUI::Instance()) ui->ShowMissionScreen();
    }
    void Challenges() { challenges->SetActive(true); }
    void Logins() { logins->SetActive(true); }
    void Events() { events->SetActive(true); }
    void Milestones() {
        // RewardsButtonPressed takes no level, so the selected level has to be set before the
        // call.
        story->SelectedLevelNumber = 1;
        story->RewardsButtonPressed();
    }
    void Mail() {
        if (auto mail = game::LiveOpsScreen::Instance()) mail->ShowMissionScreen();
    }
    // Practice against a goblin: one counted kill.
    void Practice() {
        if (auto manager = game::ChallengeManager::Instance()) {
            // The kill is reported before the save is asked for, so that the saved progress can
            // include it.
            manager->UpdateChallenge(game::ChallengeTypes::Kill, 1, game::EnemyTypes::MiniOrc, 1);
            manager->SaveChallenges();
        }
    }
};

// Works in three stages: the pictures, then the services and tables under one object outside the
// canvas, then the canvas with the board and the screens. The screens come after the board's rows
// on the same canvas, so an open screen lies over them. UIManager is created early, but its screen
// fields are filled only as each screen is built.
void BuildMetaMenu() {
    RegisterMetaAssets();
    auto keep = Object::Create("MetaMenuServices");
    auto ui = keep->Add<game::UIManager>();
    auto error = kit::Node(keep, "ErrorScreen");
    // The right side of the assignment is evaluated first, so the Text is already on the object
    // when ErrorScreen is added.
    error->Add<game::ErrorScreen>()->ErrorText = error->Add<Text>();
    error->SetActive(false);
    ui->ErrorScreen = error;
    ui->ItemVisualPrefab = &widgets::ItemVisualPrefab();
    ui->ItemVisualMissionPrefab = &widgets::ItemVisualPrefab();
    auto add = [&](const char* name) { return kit::Node(keep, name); };
    auto profile = add("ProfileManager")->Add<game::ProfileManager>();
    profile->TestEnvironment = true;  // no first-run tutorial scene here
    add("AnalyticsManager")->Add<game::AnalyticsManager>();
    add("MiscellaneousConfig")->Add<game::MiscellaneousConfig>();
    add("ChallengeConfig")->Add<game::ChallengeConfig>();
    add("ChallengeManager")->Add<game::ChallengeManager>();
    add("CharacterConfig")->Add<game::CharacterConfig>();
    add("TalentConfig")->Add<game::TalentConfig>();
    add("MaxItemLevelRewards")->Add<game::MaxItemLevelRewards>();
    add("ItemConfig")->Add<game::ItemConfig>();
    add("ChestConfig")->Add<game::ChestConfig>();
    add("EnemyConfig")->Add<game::EnemyConfig>();
    add("MissionConfig")->Add<game::MissionConfig>();
    add("PurchaseConfig")->Add<game::PurchaseConfig>();
    add("InGameShop")->Add<game::InGameShop>();
    add("LevelConfig")->Add<game::LevelConfig>();
    add("UserExpRewardsConfig")->Add<game::UserExpRewardsConfig>();
    add("ItemGivingAndVisualGenerating")->Add<game::ItemGivingAndVisualGenerating>();
    AddIconConfig(keep);
    BuildMetaHolders(keep);

    auto screen = kit::Screen("MetaMenu");
    auto board = screen->Add<MetaBoard>();
    auto bar = kit::Row(screen, "TopBar", 20);
    kit::RectOf(bar).SetAnchors({0, 1}, {1, 1});
    kit::RectOf(bar).SetPivot({0.5f, 1});
    // The bar is stretched between the canvas's left and right edges, so the width here is a
    // difference: -48 leaves 24 free on each side, and a canvas 1080 wide gives a bar of 1032. The
    // height of 110 is absolute.
    kit::RectOf(bar).SetSizeDelta({-48, 110});
    kit::RectOf(bar).SetAnchoredPosition({0, -24});
    bar->Get<RowLayout>()->controlMainSize = false;
    bar->Get<RowLayout>()->controlCrossSize = false;
    board->coins = kit::CurrencyChip(bar, "Coins", "Coin", "0");
    board->gems = kit::CurrencyChip(bar, "Gems", "Gem", "0");
    board->tokens = kit::CurrencyChip(bar, "Tokens", "EventToken", "0");

    auto title = kit::Label(screen, "Title", Term("META_BOARD_TITLE"), kit::LabelStyle::Title);
    kit::Place(O(*title), {0.5f, 1}, {900, 120}, {0, -200});
    auto column = kit::Column(screen, "Board", kit::Skin::kGap);
    // The title reaches at most 320 down from the top, so the inset of 360 starts the column below
    // it.
    kit::Fill(column, {90, 200, 90, 360});
    Ref<MetaBoard> b = board;
    // Adds one board row whose button calls the given MetaBoard method. The caption's key is
    // derived from the title's: "META_EVENT" also looks up "META_EVENT_CAPTION", so a new entry
    // needs both terms. The row's root is returned so that a badge can be hung on it.
    auto entry = [&](const char* name, const char* sprite, const char* term, void (MetaBoard::*open)()) {
        auto row = kit::ListRow(column, name, sprite, Term(term), Term(std::string(term) + "_CAPTION"),
                                Term("META_OPEN"), {b, open});
        return row.root;
    };
    board->missionsBadge = kit::Badge(entry("MissionsEntry", "Map", "META_MISSIONS", &MetaBoard::Missions), "");
    board->challengeBadge =
        kit::Badge(entry("ChallengesEntry", "Trophy", "META_CHALLENGES", &MetaBoard::Challenges), "");
    entry("EventsEntry", "Fire", "META_EVENT", &MetaBoard::Events);
    entry("LoginEntry", "Chest", "META_LOGIN_REWARDS", &MetaBoard::Logins);
    entry("MilestonesEntry", "Crown", "META_MILESTONES", &MetaBoard::Milestones);
    board->mailBadge = kit::Badge(entry("MailEntry", "Scroll", "META_MAILBOX", &MetaBoard::Mail), "");
    entry("PracticeEntry", "Skull", "META_PRACTICE", &MetaBoard::Practice);

    // The returned object is not kept, because the board reaches this screen through
    // MissionUI::Instance(). The mailbox below is left to its own Instance() in the same way.
    auto missions = BuildMissionScreen(screen);
    (void)missions;
    board->challenges = BuildChallengeScreen(screen);
    // UIManager and the board hold the same object, so either can show or hide the one screen.
    // Login rewards and events are shared likewise.
    ui->ChallengeMenu = board->challenges;
    board->logins = BuildLoginRewardScreen(screen);
    ui->LoginRewardMenu = board->logins;
    auto events = BuildEventScreens(screen);
    board->events = events.parent;
    ui->EventsScreensParent = events.parent;
    ui->EventsLandingScreen = events.landing;
    ui->EventsRewardScreen = events.rewards;
    ui->EventsShopScreen = events.shop;
    BuildLiveOpsScreen(screen);

    // The story level select's rewards view, for the first story level (the pages themselves are not built here).
    auto story = kit::Node(screen, "StoryLevelSelect");
    kit::Fill(story);
    board->story = story->Add<game::NewLevelSelect>();
    board->story->completedGeneration = true;
    BuildLevelRewardsView(story, board->story);
    ui->claimLevelRewardsScreen = widgets::BuildRewardClaimScreen(screen)->Get<game::ClaimLevelRewardsScreen>();
}

}  // namespace

void RegisterMetaMenu() {
    SceneManager::Register("MetaMenu", [](Scene&) { BuildMetaMenu(); });
}

}  // namespace content
