// The on-screen console on the content's own template: when it is built, what each entry and page holds, and what
// its controls do under real pointer input.

#include <filesystem>

#include <gtest/gtest.h>

#include "TuningFixture.h"
#include "content/foundation/Console.h"
#include "content/foundation/Development.h"
#include "foundation/console/ScreenConsole.h"
#include "foundation/console/ScreenConsoleUI.h"
#include "platform/core/Clock.h"
#include "platform/render/Display.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Input.h"

namespace game {
namespace {

using platform::Object;
using platform::Ref;

// Opens an offscreen display and registers the content's console template, so taps and pictures
// work without a window. The console's state is static and is cleared on both sides of each test.
class Console : public test::TuningFixture {
protected:
    Console() {
        std::string error;
        platform::Display::Options o;
        o.offscreen = true;
        opened_ = platform::Display::Open(o, error);
        // A failed ASSERT returns from its function, which a constructor does not permit, so
        // EXPECT is used.
        EXPECT_TRUE(opened_) << error;
        // A fixed viewport keeps the layout and the size of the pictures the same from run to run.
        platform::CanvasSystem::SetViewport({0, 0, 540, 960});
        content::RegisterConsole();
        // Drops any console an earlier test left and goes back to default settings, so nothing
        // shows until a test asks for it.
        ScreenConsole::Dispose();
        ScreenConsole::UpdateSettings({});
    }
    ~Console() override {
        platform::Clock::UseSystem();
        ScreenConsole::Dispose();
        // The engine is shut down first, so no scene object outlives the display. The display is
        // closed only if it was opened.
        platform::Engine::Shutdown();
        if (opened_) platform::Display::Close();
    }

    /// The panel, built by a first entry with screen logging on.
    Ref<ScreenConsoleUI> Open() {
        // A test may have started the services itself, and they are not to be started twice.
        if (!platform::services::Started()) StartServices();
        ScreenConsole::UpdateSettings({true, false});
        ScreenConsole::Log("first");
        auto ui = platform::RefCast<ScreenConsoleUI>(ScreenConsole::screenConsoleUI);
        EXPECT_TRUE(ui);
        // One frame lets the new panel be laid out before a test reads positions from it.
        platform::test::Frame();
        return ui;
    }
    std::vector<std::string> Errors() const { return Texts(platform::LogLevel::Error); }
    static std::string TextOf(const Ref<ScreenConsoleUI>& ui) { return ui->consoleText->Value(); }
    // The rectangle holds its two corners as x, y and z, w, so the centre is their mean: x of 10
    // and z of 50 give 30.
    static glm::vec2 Centre(const Ref<platform::Button>& b) {
        const glm::vec4 r = b->Owner().Get<platform::RectTransform>()->WorldRect();
        return {(r.x + r.z) / 2, (r.y + r.w) / 2};
    }
    // Press and release each get a frame of their own, so the canvas handles them as two steps, as
    // with a real finger.
    static void Tap(glm::vec2 p) {
        platform::Input::PointerDown(0, p);
        platform::test::Frame();
        platform::Input::PointerUp(0, p);
        platform::test::Frame();
    }
    static void Tap(const Ref<platform::Button>& b) {
        // Fails with the button's path when something covers or hides its centre. Without this
        // check the tap would go elsewhere and show up later as a puzzling state.
        ASSERT_TRUE(platform::CanvasSystem::Reaches(Ref<Object>(&b->Owner()), Centre(b))) << b->Owner().Path();
        Tap(Centre(b));
    }
    static void Drag(glm::vec2 from, glm::vec2 to) {
        platform::Input::PointerDown(0, from);
        platform::test::Frame();
        // The way is split into eight even moves, one per frame: from 700 to 200 that is 62.5 a
        // step. The eighth lands on the end point, where the pointer is then released.
        for (int i = 1; i <= 8; ++i) {
            platform::Input::PointerMove(0, from + (to - from) * (float(i) / 8));
            platform::test::Frame();
        }
        platform::Input::PointerUp(0, to);
        platform::test::Frame();
    }
    // The search goes on one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

private:
    bool opened_ = false;
};

TEST_F(Console, OffOrNotPlayingNothingIsBuilt) {
    // Screen logging is on here but the services have not started, so the entry is turned away
    // with a message and no panel is built.
    ScreenConsole::UpdateSettings({true, false});
    ScreenConsole::Log("too early");
    EXPECT_TRUE(Logged("Cannot Display while not In Play Mode"));
    StartServices();
    ScreenConsole::UpdateSettings({false, true});
    for (int i = 0; i < 100; ++i) ScreenConsole::LogError("hidden");
    EXPECT_FALSE(ScreenConsole::hasInit);
    EXPECT_FALSE(ScreenConsole::screenConsole);
    EXPECT_FALSE(platform::FindObjectOfType<ScreenConsoleUI>(true));
}

// Log lines alone never build the console, in a player's build or a development one: a run's start logs, and a
// console built then would cover the top of the fight. The developer menu asks for it.
TEST_F(Console, NoBuildShowsTheConsoleUnasked) {
    StartServices();
    for (bool development : {false, true}) {
        // The flag is static, so it is lowered for each pass; otherwise the second kind of build
        // would inherit what the first one left.
        DevelopmentManager::hasUpdatedSettings = false;
        content::SetDevelopmentBuild(development);
        auto kept = Object::Create("DonNotDestroyHelper");
        EXPECT_TRUE(content::AddDevelopmentManager(kept)->profile);
        ScreenConsole::Log("Start Game Called");
        EXPECT_FALSE(ScreenConsole::hasInit) << development;
        EXPECT_FALSE(platform::FindObjectOfType<ScreenConsoleUI>(true)) << development;
        // Destruction takes effect with the frame that follows, so the second pass starts without
        // the first one's manager.
        platform::Destroy(kept);
        platform::test::Frame();
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Console, EntriesAreColouredByLevelWithTheContextNamedAndAPageHoldsTheBannerAnd51) {
    auto ui = Open();
    EXPECT_EQ(ScreenConsole::screenConsole->Name(), "ScreenConsole");
    EXPECT_EQ(ui->Owner().Parent(), ScreenConsole::screenConsole);
    std::string text = TextOf(ui);
    EXPECT_EQ(Count(text, "======== Screen Console ========="), 1);
    EXPECT_NE(text.find("<color=white>first</color>\n<color=grey>------------------</color>\n"), std::string::npos);

    auto crate = Object::Create("Crate");
    // Braces in a message are plain text: {0} and }} have to come out just as they went in.
    ScreenConsole::LogWarning("low {0} }}", crate);
    ScreenConsole::LogError(42);
    text = TextOf(ui);
    EXPECT_NE(text.find("<color=yellow><color=orange>Crate</color> : low {0} }}</color>"), std::string::npos) << text;
    EXPECT_NE(text.find("</color>]</color> <color=red>42</color>\n"), std::string::npos);
    // The entry "first", the warning and the error make three. The banner is not counted.
    EXPECT_EQ(ui->logLength, 3);
    EXPECT_FALSE(Logged("42")) << "the platform log gets entries only when the panel asks for it";

    // The clear button empties the text but not the count: the page still turns after the 51st entry.
    Tap(ui->clearConsoleButton);
    EXPECT_EQ(TextOf(ui), "");
    // Three entries came before, so counting on from 4 brings the page to its 51st entry, the last
    // that fits.
    for (int i = 4; i <= 51; ++i) ScreenConsole::Log("entry " + std::to_string(i));
    EXPECT_NE(TextOf(ui).find("entry 51"), std::string::npos);
    // The 52nd entry turns the page, and the new page starts without a banner.
    ScreenConsole::Log("entry 52");
    text = TextOf(ui);
    EXPECT_EQ(text.find("Screen Console"), std::string::npos);
    EXPECT_EQ(Count(text, "<color=white>"), 1) << "only the 52nd";
    EXPECT_NE(text.find("entry 52"), std::string::npos);
    // After the first turn another 52 entries, 52 to 103, go by before entry 104 stands alone on
    // its page.
    for (int i = 53; i <= 104; ++i) ScreenConsole::Log("entry " + std::to_string(i));
    text = TextOf(ui);
    EXPECT_EQ(Count(text, "<color=white>"), 1) << text;
    EXPECT_NE(text.find("entry 104"), std::string::npos);
    // With a single entry and no banner, the bottom margin lies one line, the font size, below its
    // original value.
    EXPECT_EQ(ui->textMargins.w, ui->originalTextMargins.w - ui->consoleText->FontSize());
    ui->enableConsoleLogs = true;
    ScreenConsole::LogError("boom", crate);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, platform::LogLevel::Error);
    // The copy in the platform log keeps the context's name but drops the time stamp and the
    // level's colour, since the level is passed along separately.
    EXPECT_EQ(lines.back().text, "<color=orange>Crate</color> : boom");
    EXPECT_EQ(lines.back().context, "Crate");
}

TEST_F(Console, TheStampAndTheBannerReadAsTheyShould) {
    // The ticks add 0.123456 seconds. The stamp shows the first four digits, 1234, cut off and not
    // rounded up to 1235.
    platform::Clock::Set(platform::DateTime(2031, 3, 7, 13, 5, 9) + platform::TimeSpan::FromTicks(1'234'560));
    const std::string stamp = ScreenConsoleUI::TimeStamp();
    EXPECT_EQ(stamp, "<color=green>[<color=grey>13:05:09:1234</color>]</color> ");
    auto ui = Open();
    // With a start position of 0, rfind can match only at the very beginning, so this tests what
    // the text starts with.
    EXPECT_EQ(TextOf(ui).rfind(stamp + "\n<color=green>==============================</color>\n", 0), 0u);
    EXPECT_EQ(ui->originalTextMargins.w - 8 * ui->consoleText->FontSize(), ui->textMargins.w)
        << "the banner lowers the bottom margin by seven lines, an entry by one";
}

TEST_F(Console, TheTextAreaHidesAfterASecondAndTheControlsResizeFadeAndScroll) {
    auto ui = Open();
    ASSERT_TRUE(ui->scrollRectObject->ActiveSelf());
    // At sixty frames a second, 62 frames are just over the second after which the text area
    // hides.
    platform::test::Frame(62);
    EXPECT_TRUE(ui->isHideConsole);
    EXPECT_FALSE(ui->scrollRectObject->ActiveSelf());
    EXPECT_FLOAT_EQ(ui->hideButtonImage->Color().w, 0.5f);
    Tap(ui->hideButton);
    EXPECT_TRUE(ui->scrollRectObject->ActiveSelf());
    EXPECT_EQ(ui->hideButtonImage->Color(), glm::vec4(1));

    // Kept so that the last tap on the minimise button can be shown to bring back exactly this
    // size.
    const glm::vec2 size = ui->panelRect->Size();
    Tap(ui->fullScreenToggle);
    EXPECT_EQ(ui->panelRect->Size(), glm::vec2(size.x, 2000));
    Tap(ui->minimizeButton);
    EXPECT_FALSE(ui->isFullScreen) << "minimising ends full screen";
    EXPECT_EQ(ui->panelRect->Size(), glm::vec2(size.x, ui->minimizedHeight));
    // The second tap goes back to the normal size, not to the full-screen height of 2000 from
    // which the panel was minimised.
    Tap(ui->minimizeButton);
    EXPECT_EQ(ui->panelRect->Size(), size);

    EXPECT_FLOAT_EQ(ui->scrollRectImage->Color().w, 0.5f) << "the slider starts at half";
    // The slider drives only the alpha of the background; red, green and blue keep their original
    // values.
    ui->brightnessSlider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(ui->scrollRectImage->Color().w, 0.8f);
    EXPECT_EQ(glm::vec3(ui->scrollRectImage->Color()), glm::vec3(ui->backgroundOriginalColor));

    // Forty lines are more than the text area can show, so the scroll position has a meaning.
    for (int i = 0; i < 40; ++i) ScreenConsole::Log("line " + std::to_string(i));
    platform::test::Frame();
    EXPECT_NEAR(ui->scrollRect->VerticalNormalizedPosition(), 0, 1e-4) << "new entries scroll to the bottom";
    EXPECT_FALSE(ui->goDownButtonObject->ActiveSelf());
    // 1 is the top and 0 the bottom. Away from the bottom the button for going down has to appear,
    // and it leaves again once the end is reached.
    ui->scrollRect->SetVerticalNormalizedPosition(1);
    EXPECT_TRUE(ui->goDownButtonObject->ActiveSelf());
    Tap(ui->goDownButton);
    EXPECT_NEAR(ui->scrollRect->VerticalNormalizedPosition(), 0, 1e-4);
    EXPECT_FALSE(ui->goDownButtonObject->ActiveSelf());
}

TEST_F(Console, DraggingMovesThePanelUpAndDownAndResetPutsItBack) {
    auto ui = Open();
    const glm::vec3 start = ui->originalPanelPosition;
    EXPECT_FALSE(ui->resetButtonObject->ActiveSelf());
    Tap(ui->moveConsoleButton);
    EXPECT_TRUE(ui->isMovingConsole);
    ASSERT_TRUE(ui->moveConsole->moveConsolePanel->ActiveSelf());
    // A drag that ends where the panel started leaves nothing to reset.
    Drag({300, start.y}, {320, start.y});
    EXPECT_FALSE(ui->moveConsole->moveConsolePanel->ActiveSelf());
    EXPECT_FALSE(ui->isMovingConsole);
    EXPECT_FALSE(ui->resetButtonObject->ActiveSelf());

    // The end of a drag also ends the moving mode, so the button has to be tapped again before the
    // next drag.
    Tap(ui->moveConsoleButton);
    Drag({700, 1500}, {200, 1200});
    EXPECT_EQ(ui->panelRect->WorldPosition(), glm::vec2(start.x, 1200)) << "x is kept, y follows the finger";
    ASSERT_TRUE(ui->resetButtonObject->ActiveSelf());
    Tap(ui->resetConsolePositionButton);
    // The panel's position has two components, so it is given a z of 0 to compare with the stored
    // three.
    EXPECT_EQ(glm::vec3(ui->panelRect->WorldPosition(), 0), start);
    EXPECT_FALSE(ui->resetButtonObject->ActiveSelf());
    EXPECT_FALSE(ui->moveConsole->moveConsolePanel->ActiveSelf());
}

TEST_F(Console, ASceneLoadTakesTheConsoleAndTheNextEntryBuildsANewOne) {
    // An empty scene is enough, since the load itself is what destroys the console.
    platform::SceneManager::Register("Plain", [](platform::Scene&) {});
    auto ui = Open();
    EXPECT_TRUE(Logged("Enabling Prefab Event System"));
    platform::SceneManager::Load("Plain");
    platform::test::Frame();
    // The test's own reference and the console's static one both turn empty with the destroyed
    // panel, so the next entry sees that there is none and builds it again.
    EXPECT_FALSE(ui);
    EXPECT_FALSE(ScreenConsole::hasInit);
    EXPECT_FALSE(ScreenConsole::screenConsoleUI);
    ScreenConsole::Log("again");
    ASSERT_TRUE(ScreenConsole::hasInit);
    EXPECT_EQ(platform::FindObjectsOfType<ScreenConsoleUI>().size(), 1u);
    // Hiding deactivates the console's object but does not stop the entries: they are still
    // written and are there when it is shown again.
    ScreenConsole::ScreenConsoleVisibility(false);
    EXPECT_FALSE(ScreenConsole::screenConsole->ActiveSelf());
    ScreenConsole::Log("while hidden");
    EXPECT_NE(
        platform::RefCast<ScreenConsoleUI>(ScreenConsole::screenConsoleUI)->consoleText->Value().find("while hidden"),
        std::string::npos);
}

TEST_F(Console, APanelWithNothingWiredNamesEachMissingControlAndStillTakesEntries) {
    // Puts a bare panel under the path from which the console takes its template. The fixture's
    // constructor calls RegisterConsole again before the next test.
    platform::Templates::Register(ScreenConsole::kTemplatePath,
                                  {"UIConsole", [](Object& root) { root.Add<ScreenConsoleUI>(); }});
    StartServices();
    ScreenConsole::UpdateSettings({true, false});
    ScreenConsole::Log("into nothing");
    EXPECT_TRUE(ScreenConsole::hasInit);
    const auto errors = Texts(platform::LogLevel::Error);
    // The whole list is compared, so the order counts, and writing the entry must not add a
    // further error.
    EXPECT_EQ(errors, (std::vector<std::string>{"Scroll Rect is Null", "Move Console is Null",
                                                "Reset Console Position Button is Null", "Panel Rect is Null"}));
}

// Leaves three pictures to look at. The checks themselves are modest: each picture can be written,
// and each visible text has some width.
TEST_F(Console, Picture) {
    auto ui = Open();
    auto crate = Object::Create("LevelManager");
    ScreenConsole::Log("Stage 3 built in 412 ms");
    ScreenConsole::LogWarning("Enemy pool ran dry, making 4 more", crate);
    ScreenConsole::LogError("Tile Castle_07 has no spawn points");
    ScreenConsole::Log(
        "A long line that wraps: the hero picked Burn, Circling Fire and Dash Trail, and the boss "
        "gate opens after the third arena");
    platform::test::Frame(3);
    const auto dir = std::filesystem::path(::testing::TempDir()) / "brindlecove-pictures";
    std::filesystem::create_directories(dir);
    // A failed ASSERT in here leaves the lambda alone, so the remaining pictures are still tried.
    auto shoot = [&](const std::string& name) {
        platform::test::Frame();
        std::string error;
        ASSERT_TRUE(platform::CanvasSystem::DrawToPng((dir / name).string(), {540, 960}, error)) << error;
        std::printf("picture: %s\n", (dir / name).string().c_str());
        for (const auto& t : platform::CanvasSystem::VisibleTexts()) {
            // A text that is clipped away entirely has no visible width and fails under its own
            // wording.
            const glm::vec4 seen = platform::CanvasSystem::VisibleRect(t.object);
            EXPECT_GT(seen.z - seen.x, 0) << t.text;
        }
    };
    shoot("console.png");
    ui->scrollRect->SetVerticalNormalizedPosition(1);
    shoot("console-top.png");
    platform::test::Frame(60);
    Tap(ui->moveConsoleButton);
    shoot("console-moving.png");
}

}  // namespace
}  // namespace game
