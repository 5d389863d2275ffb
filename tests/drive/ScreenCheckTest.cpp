// The screen check on small screens built with the kit over the gallery: each fault a person would see is named,
// and what a design means (a badge on a corner, a dialog's close button) is not.

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content/kit/Kit.h"
#include "drive/DriveFixture.h"
#include "drive/GameHost.h"
#include "drive/ScreenCheck.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/CanvasSystem.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
namespace kit = content::kit;
using platform::Object;
using platform::Ref;

using test::kMorning;

using test::Joined;

/// A card of 700x1000 holding a list of eight rows of 200, whose bottom stands `room` above the card's.
void ListOnCard(Ref<Object> s, float room) {
    auto card = kit::Panel(s, "Card", kit::PanelStyle::Card);
    kit::Place(card->Owner(), {0.5f, 0.5f}, {700, 1000});
    auto list = kit::ScrollList(card->Owner(), "Days");
    kit::Fill(list.root, {40, room, 40, 40});
    for (int i = 0; i < 8; ++i) {
        auto row = kit::Panel(list.content, "Day", kit::PanelStyle::Inset);
        kit::Size(Ref<Object>(&row->Owner()), -1, 200);
    }
}

class ScreenCheck : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("screencheck-" + std::to_string(::getpid()));
    std::unique_ptr<GameHost> host;

    void SetUp() override {
        fs::remove_all(root);
        RunSetup s;
        s.dataDir = (root / "data").string();
        s.clockTicks = kMorning;
        s.windows = {{540, 960}, {1920, 1080}};
        s.checkScreens = true;
        host = std::make_unique<GameHost>(s);
        host->Start("KitGallery");
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(root);
    }

    /// The faults of a screen that `build` puts over the gallery, which then goes again. The screen is checked
    /// once it stands still, as after each step of a script run with the screens checked, and then as a picture
    /// is: the two verdicts agree.
    std::vector<std::string> FaultsOf(const std::function<void(Ref<Object>)>& build) {
        Ref<Object> safe = kit::Screen("Fixture", 50);
        build(safe);
        for (int i = 0; i < 3; ++i) host->Frame();
        const std::vector<std::string> atRest = host->CheckScreen(true);
        std::vector<std::string> faults = host->CheckScreen(false);
        EXPECT_EQ(Joined(atRest), Joined(faults)) << "checked at rest, then plainly";
        platform::Destroy(Ref<Object>(safe->Parent()));
        host->Frame();
        return faults;
    }
};

TEST_F(ScreenCheck, NamesEachFaultAPersonSeesAndTheObjectsInIt) {
    struct Case {
        const char* what;
        std::function<void(Ref<Object>)> build;
        std::vector<std::string> named;  // each is in one line of the report
    };
    const std::vector<Case> cases{
        {"a text cut by its box",
         [](Ref<Object> s) {
             auto t = kit::Label(s, "Motto", "Fortune favours the very bold", kit::LabelStyle::Heading);
             kit::Place(t->Owner(), {0.5f, 0.5f}, {260, 80});
             t->SetWrap(false);
         },
         {"Fixture/Safe/Motto \"Fortune favours the very bold\" does not fit its box of 260x80"}},
        {"a text shrunk past reading",
         [](Ref<Object> s) {
             auto t = kit::Label(s, "Small", "Everything you ever wanted to know", kit::LabelStyle::Body);
             kit::Place(t->Owner(), {0.5f, 0.5f}, {300, 40});
             t->SetBestFit(true, 8);
         },
         {"Fixture/Safe/Small \"Everything you ever wanted to know\" is set at", "below the readable 32"}},
        {"two texts over each other",
         [](Ref<Object> s) {
             kit::Place(kit::Label(s, "Price", "1,250", kit::LabelStyle::Body)->Owner(), {0.5f, 0.5f}, {400, 80});
             kit::Place(kit::Label(s, "Name", "Knight's Chest", kit::LabelStyle::Body)->Owner(), {0.5f, 0.5f},
                        {400, 80}, {0, 20});
         },
         {"Fixture/Safe/Price \"1,250\" overlaps Fixture/Safe/Name \"Knight's Chest\""}},
        {"two numbers over each other where numbers may float over the screen",
         [](Ref<Object> s) {
             auto numbers = kit::Node(s, "Numbers");
             kit::Fill(numbers);
             numbers->Add<platform::Overhang>()->reason = "numbers float over the fight";
             kit::Place(kit::Label(numbers, "Hit", "18", kit::LabelStyle::Title)->Owner(), {0.5f, 0.5f}, {200, 110});
             kit::Place(kit::Label(numbers, "Burn", "4", kit::LabelStyle::Title)->Owner(), {0.5f, 0.5f}, {200, 110},
                        {10, 20});
         },
         {"Fixture/Safe/Numbers/Hit \"18\" overlaps Fixture/Safe/Numbers/Burn \"4\""}},
        {"a button laid over a number",
         [](Ref<Object> s) {
             kit::Place(kit::Label(s, "Amount", "x 500", kit::LabelStyle::Body)->Owner(), {0.5f, 0.5f}, {400, 80});
             kit::Place(kit::PrimaryButton(s, "Claim", "CLAIM")->Owner(), {0.5f, 0.5f}, {300, 136}, {120, 0});
         },
         {"Fixture/Safe/Amount \"x 500\" is covered by Fixture/Safe/Claim"}},
        {"the text of a widget that stands at two thirds of its size, under another text",
         [](Ref<Object> s) {
             auto strip = kit::Row(s, "Rewards", kit::Skin::kGap);
             kit::Place(strip, {0.5f, 0.5f}, {300, 300});
             strip->SetLocalScale({0.65f, 0.65f, 1});
             kit::Size(Ref<Object>(&kit::ItemTile(strip, "Gems", "Gem", kit::Tier::Epic, "30")->Owner()), 200, 200);
             kit::Place(kit::Label(s, "Sold", "SOLD OUT", kit::LabelStyle::Heading)->Owner(), {0.5f, 0.5f}, {600, 100},
                        {0, -40});
         },
         {"Fixture/Safe/Rewards/Gems/Corner \"30\" overlaps Fixture/Safe/Sold \"SOLD OUT\""}},
        {"a list that cuts a row over empty panel",
         [](Ref<Object> s) { ListOnCard(s, 240); },
         {"Fixture/Safe/Card/Days/Content/Day at", "is cut by the bottom of its list Fixture/Safe/Card/Days at",
          "which stops 240 short of its panel Fixture/Safe/Card"}},
        {"a widget past the edge of its panel",
         [](Ref<Object> s) {
             auto card = kit::Panel(s, "Card", kit::PanelStyle::Card);
             kit::Place(card->Owner(), {0.5f, 0.5f}, {600, 400});
             kit::Place(kit::Icon(card->Owner(), "Knob", "Gem")->Owner(), {1, 0.5f}, {80, 80}, {60, 0});
         },
         {"Fixture/Safe/Card/Knob at", "pokes out of its panel Fixture/Safe/Card"}},
        {"a text a unit under the smallest that reads",
         [](Ref<Object> s) {
             auto t = kit::Label(s, "Note", "Fine print", kit::LabelStyle::Caption);
             kit::Place(t->Owner(), {0.5f, 0.5f}, {600, 80});
             t->SetFontSize(31);
         },
         {"Fixture/Safe/Note \"Fine print\" is set at 31, below the readable 32"}},
        {"a touch target a unit under a fingertip",
         [](Ref<Object> s) {
             auto tiny = kit::Panel(s, "Tiny", kit::PanelStyle::Inset);
             kit::Place(tiny->Owner(), {0.5f, 0.5f}, {300, 127});
             tiny->Owner().Add<platform::Button>();
         },
         {"Fixture/Safe/Tiny is a touch target of 300x127, under 128"}},
        {"a touch area grown past its picture over a neighbour's picture",
         [](Ref<Object> s) {
             kit::Place(kit::IconButton(s, "Clear", "Close")->Owner(), {0.5f, 0.5f}, {96, 96}, {-50, 0});
             kit::Place(kit::IconButton(s, "Hide", "Lock")->Owner(), {0.5f, 0.5f}, {96, 96}, {50, 0});
         },
         {"Fixture/Safe/Hide's touch area reaches over Fixture/Safe/Clear at"}},
        {"two tiles of a grid that touch",
         [](Ref<Object> s) {
             auto rewards = kit::Grid(s, "Rewards", {140, 140}, {4, 4});
             kit::Place(rewards, {0.5f, 0.5f}, {400, 140});
             kit::ItemTile(rewards, "Coins", "Coin", kit::Tier::Common, "300");
             kit::ItemTile(rewards, "Book", "Scroll", kit::Tier::Rare);
         },
         {"Fixture/Safe/Rewards/Coins and Fixture/Safe/Rewards/Book stand 4 apart, under 12"}},
        {"a slider's knob past the end of its track",
         [](Ref<Object> s) {
             auto slider = kit::SliderRow(s, "Volume", "Volume", 0);
             kit::Place(slider->Owner().Parent(), {0.5f, 0.5f}, {800, 128});
             kit::RectOf(Ref<Object>(&slider->handleRect->Owner())).SetSizeDelta({200, 36});
         },
         {"Fixture/Safe/Volume/Slider/Groove/HandleArea/Handle at",
          "reaches past the ends of its track Fixture/Safe/Volume/Slider/Groove"}},
    };
    for (const Case& c : cases) {
        const std::string report = Joined(FaultsOf(c.build));
        for (const std::string& name : c.named) {
            EXPECT_NE(report.find(name), std::string::npos) << c.what << ": wanted " << name << " in\n" << report;
        }
        // Seen in both windows, each line saying which.
        EXPECT_NE(report.find("in 540x960: "), std::string::npos) << c.what;
        EXPECT_NE(report.find("in 1920x1080: "), std::string::npos) << c.what;
    }
}

TEST_F(ScreenCheck, ASoundScreenAndWhatADesignMeansPass) {
    const auto faults = FaultsOf([](Ref<Object> s) {
        auto title = kit::Label(s, "Title", "Treasure", kit::LabelStyle::Title);
        kit::Place(title->Owner(), {0.5f, 1}, {900, 120}, {0, -60});
        // The smallest text that reads, a button a fingertip high, and an icon button whose touch area reaches
        // past its picture; a slider at either end keeps its knob on its track.
        auto note = kit::Label(s, "Note", "Fine print", kit::LabelStyle::Caption);
        kit::Place(note->Owner(), {0.5f, 1}, {600, 60}, {0, -200});
        note->SetFontSize(32);
        kit::Place(kit::PrimaryButton(s, "Low", "GO")->Owner(), {0, 0}, {300, 128}, {160, 100});
        kit::Place(kit::IconButton(s, "Info", "Scroll")->Owner(), {1, 0}, {96, 96}, {-160, 100});
        for (const float value : {0.0f, 1.0f}) {
            auto slider = kit::SliderRow(s, value > 0 ? "Loud" : "Quiet", "Volume", value);
            kit::Place(slider->Owner().Parent(), {0.5f, 0}, {800, 128}, {0, 260 + 160 * value});
        }
        // A badge on the corner of an item tile pokes out of it and lies over its frame, as it is meant to.
        auto tile = kit::ItemTile(s, "Sword", "Sword", kit::Tier::Epic, "12");
        kit::Place(tile->Owner(), {0.5f, 0.5f}, {200, 200}, {-300, 300});
        kit::Badge(tile->Owner(), "3");
        kit::CurrencyChip(s, "Gems", "Gem", "1,250", [] {});
        // A number floating over the fight may pass over the title.
        auto numbers = kit::Node(s, "Numbers");
        kit::Fill(numbers);
        numbers->Add<platform::Overhang>()->reason = "numbers float over the fight";
        kit::Place(kit::Label(numbers, "Hit", "18", kit::LabelStyle::Title)->Owner(), {0.5f, 1}, {200, 110}, {0, -60});
        // A shade dims a sold-out offer: its text shows through, dimmed, and the shade's own label stands on it.
        auto offer = kit::Panel(s, "Offer", kit::PanelStyle::Inset);
        kit::Place(offer->Owner(), {0.5f, 0.5f}, {600, 200}, {0, -400});
        kit::Place(kit::Label(offer->Owner(), "Price", "500", kit::LabelStyle::Body)->Owner(), {0.5f, 0.5f}, {300, 80});
        auto sold = kit::Panel(offer->Owner(), "SoldOut", kit::PanelStyle::Shade);
        kit::Fill(sold->Owner());
        kit::Fill(kit::Label(sold->Owner(), "Label", "SOLD OUT", kit::LabelStyle::OnDark)->Owner());
        // A list that reaches its card's margin cuts its last row in sight at its edge, as a list does.
        auto lists = kit::Node(s, "Lists");
        kit::Place(lists, {0, 0}, {500, 600}, {20, 20});
        ListOnCard(lists, 40);
        // A dialog, whose close button sits on its card's corner, over all of that.
        auto dialog = kit::Dialog(s, "Reward", "You found a chest");
        kit::Label(dialog.body, "Text", "Open it now or keep it for later.", kit::LabelStyle::Body);
        kit::PrimaryButton(dialog.footer, "Open", "OPEN");
        kit::SecondaryButton(dialog.footer, "Keep", "KEEP");
    });
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(ScreenCheck, WhatACoveringShadeHidesIsAnotherScreen) {
    // The gallery under the fixture's backdrop is out of sight: its faults, if any, are not this screen's.
    const auto faults = FaultsOf([](Ref<Object> s) {
        kit::Place(kit::Label(s, "Hello", "Hello", kit::LabelStyle::Body)->Owner(), {0.5f, 0.5f}, {400, 80});
    });
    EXPECT_TRUE(faults.empty()) << Joined(faults);
    // A card laid over most of the screen hides the texts wholly under it: they are another screen's.
    const auto underCard = FaultsOf([](Ref<Object> s) {
        kit::Place(kit::Label(s, "Hello", "Hello", kit::LabelStyle::Body)->Owner(), {0.5f, 0.5f}, {400, 80});
        kit::Fill(kit::Panel(s, "Levels", kit::PanelStyle::Card)->Owner(), {40, 300, 40, 300});
    });
    EXPECT_TRUE(underCard.empty()) << Joined(underCard);
    // A small shade covers only part: what lies under it is on the screen, and covered.
    const auto covered = FaultsOf([](Ref<Object> s) {
        kit::Place(kit::Label(s, "Hello", "Hello", kit::LabelStyle::Body)->Owner(), {0.5f, 0.5f}, {400, 80});
        kit::Place(kit::Panel(s, "Toast", kit::PanelStyle::Bar)->Owner(), {0.5f, 0.5f}, {900, 120});
    });
    EXPECT_NE(Joined(covered).find("Fixture/Safe/Hello \"Hello\" is covered by Fixture/Safe/Toast"), std::string::npos)
        << Joined(covered);
}

}  // namespace
}  // namespace drive
