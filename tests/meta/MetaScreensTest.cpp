// The meta screens' own rules: the token shop follows the balance at every showing and sells a one-time offer
// once, an event milestone pays once, an event battle with nothing to play takes no energy, rows of one daily
// challenge pay (and fly in) once, and a message's picture lands only on its own page.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "content/meta/MetaScreens.h"
#include "economy/energy/FatigueSystem.h"
#include "levelruns/GameManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "meta/challenges/screens/ChallengeMenu.h"
#include "meta/challenges/screens/ChallengeVisualObject.h"
#include "meta/events/EventsConfig.h"
#include "meta/events/screens/EventsRewardsScreen.h"
#include "meta/events/screens/EventsShopItem.h"
#include "meta/events/screens/EventsShopScreen.h"
#include "meta/liveops/LiveOpsConfig.h"
#include "meta/liveops/screens/LiveOpsMessageUI.h"
#include "meta/liveops/screens/LiveOpsScreen.h"
#include "platform/core/MainQueue.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/services/Http.h"
#include "platform/services/LoopbackServer.h"
#include "playerdata/ProfileManagerFixture.h"
#include "support/Frames.h"

namespace game::test {
namespace {

using platform::Ref;
using PM = ProfileManager;

// Runs the shop, event reward, challenge and message screens on small hand-built objects and
// checks what they pay, show and refuse. Child supplies the parts a screen expects, and a test
// wires them into the screen's fields before using it. The MetaScreens fixture replaces the event
// table with one of its own, while MessagePictures runs a local server so that picture downloads
// can finish late or fail. Results are read from the stored profile, from the shown balances and
// from which objects are active. Many checks need a few frames to pass first, because screens
// build and refresh over frames.
Ref<platform::Object> Child(Ref<platform::Object> parent, const char* name) {
    auto o = platform::Object::Create(name);
    o->SetParent(parent);
    return o;
}

// The template is static because the shop keeps only its address, which must stay valid as long as
// tiles are made from it. Each tile gets just the three parts set here.
const platform::Template& Tile() {
    static const platform::Template t{"Tile", [](platform::Object& root) {
                                          auto item = root.Add<EventsShopItem>();
                                          auto self = Ref<platform::Object>(&root);
                                          item->buyButton = Child(self, "Buy")->Add<platform::Button>();
                                          item->boughtOutGroup = Child(self, "SoldOut");
                                          item->cashOutGreyBlock = Child(self, "Grey");
                                      }};
    return t;
}

// Gives each test one event with a repeatable offer, a one-time offer and a milestone, all held in
// memory so that no tuning has to be read.
class MetaScreens : public ProfileRules {
protected:
    MetaScreens() {
        CountWrites();
        Object::Create("LevelConfig")->Add<LevelConfig>()->LevelonfigLoaded = true;
        events = Object::Create("EventsConfig")->Add<EventsConfig>();
        // One frame lets the config begin its own read before the routines are stopped. The table
        // and the loaded flag are then set by hand and nothing overwrites them later.
        platform::test::Frame(1);
        events->StopAllRoutines();  // the table below stands in for its own read of the tuning
        TimedEvent event;
        event.goldPerTokenConversion = 5;
        // The values are id, token cost, whether the offer can be bought again, and the reward.
        // Offer 1 costs 10 and repeats; offer 3 costs 40 and is sold once.
        event.shopRewards = {{1, 10, true, {}}, {3, 40, false, {}}};
        event.shopRewards[1].Rewards.GemAmount = 30;
        LevelRewardsConfig::RewardGroup milestone;
        milestone.ArenaReceivedAt = 1;
        milestone.Rewards.EventTokensAmount = 50;
        event.arenaMilestones = {milestone};
        events->events = {event};
        events->EventsConfigLoaded = true;
    }
    // Sets the stored balance and the shown one together, so a screen sees the same number
    // whichever of the two it reads.
    void Tokens(int n) {
        persistence->EventTokens().SetValue(n);
        PM::Setm_EventTokens(n);
    }
    platform::Ref<EventsConfig> events;
};

TEST_F(MetaScreens, TheShopFollowsTheBalanceAtEveryShowingAndSellsAOneTimeOfferOnce) {
    Tokens(0);
    auto object = Object::Create("Shop");
    // The object stays inactive while the screen is added and wired, so the first showing already
    // finds its grid and tile template.
    object->SetActive(false);
    auto shop = object->Add<EventsShopScreen>();
    shop->gridLayout = Child(object, "Grid");
    shop->shopButtonPrefab = &Tile();
    object->SetActive(true);
    platform::test::Frame(5);
    // Asks for the tiles afresh on each use, because a new showing builds them again and a kept
    // list would point at the old ones.
    auto tiles = [&] { return shop->gridLayout->GetAllInChildren<EventsShopItem>(true); };
    ASSERT_EQ(tiles().size(), 2u);
    EXPECT_FALSE(tiles()[1]->buyButton->Interactable()) << "opened with no tokens";

    // 45 covers the offer costing 40, so its button must change from disabled to enabled, but only
    // by closing and opening the shop.
    Tokens(45);  // a milestone paid while the shop was closed
    object->SetActive(false);
    object->SetActive(true);
    platform::test::Frame(5);
    ASSERT_EQ(tiles().size(), 2u);
    EXPECT_TRUE(tiles()[1]->buyButton->Interactable()) << "built again at this showing";

    const auto offer = tiles()[1]->shopReward;
    const int gems = persistence->Gems().Value();
    EXPECT_TRUE(shop->ProcessPurchase(offer));
    EXPECT_FALSE(shop->ProcessPurchase(offer)) << "a one-time offer is sold once";
    // 45 tokens less the 40 paid leave 5. The refused second purchase must leave both this balance
    // and the gems alone.
    EXPECT_EQ(persistence->EventTokens().Value(), 5);
    EXPECT_EQ(persistence->Gems().Value(), gems + 30);
    // The tiles show the sale only after a frame has passed.
    platform::test::Frame(1);
    EXPECT_TRUE(tiles()[1]->boughtOutGroup->ActiveSelf());
    EXPECT_FALSE(tiles()[1]->buyButton->Owner().ActiveSelf()) << "a sold-out offer shows no buy button";
    EXPECT_TRUE(tiles()[0]->buyButton->Owner().ActiveSelf());

    const int coins = persistence->Coins().Value();
    shop->CashOutButtonPressed();
    // The remaining 5 tokens are exchanged at the event's rate of 5 gold each, which gives 25
    // coins and empties the balance.
    EXPECT_EQ(persistence->Coins().Value(), coins + 25);
    EXPECT_EQ(persistence->EventTokens().Value(), 0);
}

TEST_F(MetaScreens, AnEventMilestonePaysOnce) {
    Tokens(0);
    // Stores a run of 3 for event 0, which lies beyond the milestone at arena 1, so the milestone
    // is reached before it is claimed.
    persistence->SavedEventProgress().SaveEventRun(0, 3);
    auto screen = Object::Create("Rewards")->Add<EventsRewardsScreen>();
    const RewardWrapper reward = events->events[0].arenaMilestones[0].Rewards;
    EXPECT_TRUE(screen->ClaimEventReward(1, reward));
    EXPECT_FALSE(screen->ClaimEventReward(1, reward));
    EXPECT_EQ(persistence->EventTokens().Value(), 50);
    // The claim is recorded under the event and the arena, which is what makes the second call
    // return false.
    EXPECT_TRUE(persistence->SavedEventProgress().CheckClaimedRewardsList(0, 1));
}

TEST_F(MetaScreens, AnEventLevelWithoutAFirstStageIsRefusedBeforeTheHeroPaysItsEnergy) {
    // The hero table hands its definitions out as const, so the cast is needed to give this hero
    // the damage and health for level 1.
    auto definition = std::const_pointer_cast<CharacterConfigData>(heroTable->CharacterConfigs[0]);
    definition->DamageStat.insert_or_assign(1, 10.0f);
    definition->HealthStat.insert_or_assign(1, 100.0f);
    OwnHeroes(CharacterTypes::Brindlecove);
    auto hero = persistence->CharacterInventory().GetItem(CharacterTypes::Brindlecove);
    hero->FatigueStatus = 10;
    // Charging is switched on explicitly; with it off, an unchanged energy value would prove
    // nothing about the refusal.
    misc->MiscellaneousData.ChargeEnergy = true;
    EnergyConfigData costs;
    // With 10 energy and a cost of 4, a battle that starts leaves 6, and one that is refused
    // leaves 10.
    costs.costToStartLevel = 4;
    Object::Create("FatigueSystem")->Add<FatigueSystem>()->Init(costs);
    Object::Create("GameManager")->Add<GameManager>();
    auto level = std::make_shared<LevelConfigData>();
    level->LevelStagesData.insert_or_assign(2, std::make_shared<StageData>());  // a stage, but not the first
    // The event shares this level object, so the stage added to it further down reaches the event
    // without assigning the level again.
    events->events[0].levelConfig = level;
    auto screen = Object::Create("Rewards")->Add<EventsRewardsScreen>();

    screen->BattleButtonPressed();
    EXPECT_EQ(hero->FatigueStatus, 10) << "nothing to play, nothing paid";
    // The refused battle also leaves the screen open, whereas a started one closes it.
    EXPECT_TRUE(screen->Owner().ActiveSelf());

    auto first = std::make_shared<StageData>();
    first->SceneName = "EventStage";
    // The key decides which stage is the first, not the order of insertion: stage 2 was there
    // before and was not enough.
    level->LevelStagesData.insert_or_assign(1, first);
    screen->BattleButtonPressed();
    EXPECT_EQ(hero->FatigueStatus, 6) << "with its first stage the battle is paid and starts";
    EXPECT_FALSE(screen->Owner().ActiveSelf());
}

TEST_F(MetaScreens, TwoRowsOfOneDailyChallengePayAndFlyInOnce) {
    auto daily = std::make_shared<ChallengeData>();
    daily->ChallengeID = "Twice";
    daily->target = 1;
    daily->Rewards.GoldAmount = 70;
    challenges->DailyChallengeData.push_back(daily);
    // Two separate entries share one id and one definition, as when the same challenge is drawn
    // twice.
    persistence->SetDailyChallenges({std::make_shared<Challenge>("Twice", 1), std::make_shared<Challenge>("Twice", 1)});
    persistence->ProgressChallenge("Twice", 1, false);
    const int stored = persistence->Coins().Value();
    // The stored and the shown balance are checked separately: the first proves that the reward is
    // paid once, the second that only one fly-in adds to the display.
    const int shown = PM::m_Coins();
    std::vector<Ref<ChallengeVisualObject>> rows;
    for (int i = 0; i < 2; ++i) {
        auto row = Object::Create("Row")->Add<ChallengeVisualObject>();
        row->ClaimButton = Child(Ref<platform::Object>(&row->Owner()), "Claim");
        // The claim button is assigned before this call, so the row has it by the time it sets
        // itself up.
        row->Initialize(daily, true);
        rows.push_back(row);
    }
    // Both rows were set up before either claim, so the second starts out as an open row and
    // learns only from its own press that the reward is gone.
    rows[0]->Claim();
    rows[1]->Claim();
    EXPECT_EQ(persistence->Coins().Value(), stored + 70);
    EXPECT_EQ(PM::m_Coins(), shown + 70) << "the second row's claim plays no fly-in";
    EXPECT_FALSE(rows[1]->ClaimButton->ActiveSelf());
}

TEST_F(MetaScreens, AChallengeRowsBarTurnsGreenOnceTheChallengeIsComplete) {
    auto daily = std::make_shared<ChallengeData>();
    daily->ChallengeID = "Bar";
    daily->target = 2;
    daily->Rewards.GemAmount = 3;
    challenges->DailyChallengeData.push_back(daily);
    persistence->SetDailyChallenges({std::make_shared<Challenge>("Bar", 2)});
    auto canvas = platform::Object::Create("Canvas");
    canvas->Add<platform::RectTransform>();
    auto menu = content::BuildChallengeScreen(canvas)->Get<ChallengeMenu>();
    // Makes a new row from the real screen's template on each call, so the sprite reflects the
    // progress stored at that moment.
    auto bar = [&] {
        auto row = platform::Instantiate(*menu->rowTemplate, canvas)->Get<ChallengeVisualObject>();
        row->Initialize(daily, true);
        return row->SliderImage->GetSprite();
    };
    const platform::Sprite* running = bar();
    ASSERT_NE(running, nullptr);
    // Progress goes from 0 to the target of 2, the only change between the two rows, so a
    // different sprite can only come from completion.
    persistence->ProgressChallenge("Bar", 2, false);
    const platform::Sprite* complete = bar();
    ASSERT_NE(complete, nullptr) << "the completed bar's sprite exists";
    EXPECT_NE(complete, running);
}

// A 2 x 2 BMP.
std::string Picture() {
    std::string s = "BM";
    // BMP numbers are stored low byte first, so the shift starts with the lowest byte: 70 becomes
    // 46 00 00 00 in hex.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>(v >> 8));
    };
    u32(70);
    u32(0);
    u32(54);
    u32(40);
    u32(2);
    u32(2);
    u16(1);
    u16(24);
    for (int i = 0; i < 6; ++i) u32(0);
    // The explicit length of 8 is needed because the row contains zero bytes, and a string built
    // from the pointer alone would stop at the first one. Two pixels take 6 bytes, and BMP rows
    // are padded to a multiple of 4. The two rows add 16 bytes to the 54 before them, which is the
    // 70 written at the start.
    for (int i = 0; i < 2; ++i) s += std::string("\x10\x20\xF0\x10\x20\xF0\0\0", 8);
    return s;
}

// Opens messages on a bare reading page while a local server answers their picture requests.
class MessagePictures : public ProfileRules {
protected:
    MessagePictures()
        : server([](const httplib::Request& req, httplib::Response& res) {
              // Only this one path has a picture; any other gets a 404, which is how a test makes
              // a download fail.
              if (req.path == "/a.bmp") return res.set_content(Picture(), "image/bmp");
              res.status = 404;
          }) {
        CountWrites();
        Object::Create("LiveOpsConfig")->Add<LiveOpsConfig>();
        auto host = Object::Create("LiveOpsScreen");
        screen = host->Add<LiveOpsScreen>();
        screen->readingPage = Child(host, "Page");
        screen->urlImage = Child(screen->readingPage, "Picture")->Add<platform::Image>();
        platform::test::Frame(1);
        for (int id : {1, 2}) {
            LiveOpsMessage m;
            m.ID = id;
            // The window is wide enough to contain any present date, so the messages are current
            // whenever the tests run.
            m.startDate = "1/1/2001 0:0";
            m.endDate = "31/12/9999 23:59";
            messages.push_back(m);
            slots.push_back(Object::Create("Slot")->Add<LiveOpsMessageUI>());
        }
    }
    // Pumps the download until no request is running: polling collects answers, the posted work
    // runs on this thread and a frame lets the screen react. It gives up after 2000 rounds of at
    // least a millisecond, so a stuck request fails the test instead of hanging it.
    void Arrive() {
        for (int i = 0; i < 2000 && platform::services::Http::Running() > 0; ++i) {
            platform::services::Http::Poll();
            platform::MainQueue::RunPosted();
            platform::test::Frame(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Two more frames let work that arrived in the last round reach the screen.
        platform::test::Frame(2);
    }
    // The object must be active and hold a sprite, since either alone can be true without a
    // picture being visible.
    bool PictureShown() const {
        return screen->urlImage->Owner().ActiveSelf() && screen->urlImage->GetSprite() != nullptr;
    }
    platform::services::testing::LoopbackServer server;
    Ref<LiveOpsScreen> screen;
    std::vector<LiveOpsMessage> messages;
    std::vector<Ref<LiveOpsMessageUI>> slots;
};

TEST_F(MessagePictures, APictureLandsOnlyOnTheMessageThatAskedForIt) {
    messages[0].imageURL = server.Url() + "/a.bmp";
    // The first message is opened and closed without any polling in between, so its answer can
    // only be handled in Arrive, when the second message is already on the page.
    screen->OpenDetails(messages[0], *slots[0]);
    screen->CloseDetails();
    screen->OpenDetails(messages[1], *slots[1]);  // no picture of its own
    Arrive();
    EXPECT_FALSE(PictureShown()) << "the first message's picture came late and is dropped";

    screen->CloseDetails();
    // The same message opened again and left open does get its picture, so the earlier drop
    // depended on what was open and not on the download.
    screen->OpenDetails(messages[0], *slots[0]);
    Arrive();
    EXPECT_TRUE(PictureShown());

    screen->CloseDetails();
    messages[1].imageURL = server.Url() + "/missing.bmp";
    screen->OpenDetails(messages[1], *slots[1]);
    // Checked before any answer arrives: opening a message must hide the previous message's
    // picture at once, not only when the new download ends.
    EXPECT_FALSE(screen->urlImage->Owner().ActiveSelf());
    Arrive();
    EXPECT_FALSE(screen->urlImage->Owner().ActiveSelf()) << "a failed picture only logs";
    // Opening a message is enough to mark it as seen, even if its picture never arrives.
    EXPECT_TRUE(persistence->SavedLiveOps().IsMessageSeen(2));
}

}  // namespace
}  // namespace game::test
