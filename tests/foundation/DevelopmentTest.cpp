// The development environment: the profile's console settings reach the console once per run, and the texts
// that development tools show.

#include <gtest/gtest.h>

#include "TuningFixture.h"
#include "foundation/console/ScreenConsole.h"
#include "foundation/development/Constants.h"
#include "foundation/development/DevelopmentManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"
#include "support/Frames.h"

namespace game {
namespace {

// Gives each call a fresh profile, so tests can edit theirs without touching another's.
std::shared_ptr<DevelopmentEnviormentProfile> Profile(bool screenLogging) {
    auto profile = std::make_shared<DevelopmentEnviormentProfile>();
    profile->screenConsoleSettings.EnableScreenLogging = screenLogging;
    return profile;
}

// Builds a DevelopmentManager the way content does: fields wired before any hook runs.
platform::Ref<DevelopmentManager> MakeManager(std::shared_ptr<DevelopmentEnviormentProfile> profile) {
    // Static so that the lambda, which captures nothing, can read it. The template is built once,
    // but its lambda runs at each Instantiate and picks up whichever profile was stored last, so
    // the assignment must come before that call.
    static std::shared_ptr<DevelopmentEnviormentProfile> wired;
    wired = std::move(profile);
    static const platform::Template kManager{
        "DevelopmentManager", [](platform::Object& root) { root.Add<DevelopmentManager>()->profile = wired; }};
    return platform::Instantiate(kManager)->Get<DevelopmentManager>();
}

class Development : public test::TuningFixture {};

TEST_F(Development, TheFirstManagerHandsOverTheConsoleSettingsOnceAndALaterCopyChangesNothing) {
    // The flag has to start off, otherwise the check after the first manager would prove nothing.
    EXPECT_FALSE(ScreenConsole::screenConsoleSettings.EnableScreenLogging);
    auto first = MakeManager(Profile(true));
    EXPECT_TRUE(ScreenConsole::screenConsoleSettings.EnableScreenLogging);
    EXPECT_TRUE(DevelopmentManager::hasUpdatedSettings);
    bool updated = false;
    // Only the end of the line is compared, so whatever stands before the message does not matter.
    for (const auto& line : lines)
        updated |= line.text.ends_with(" DevelopmentManager.UpdateSettings - Updated Profile");
    EXPECT_TRUE(updated);

    // This profile says the opposite of the first, so the flag would fall back to false if the
    // copy handed its settings over.
    auto second = MakeManager(Profile(false));
    // The copy's removal is checked after a frame has run, when its reference reads as empty.
    platform::test::Frame();
    EXPECT_FALSE(second) << "a later copy removes itself";
    EXPECT_TRUE(ScreenConsole::screenConsoleSettings.EnableScreenLogging);
    EXPECT_EQ(DevelopmentManager::Instance(), first);

    // The first manager's own profile changes, yet UpdateSettings leaves the console alone because
    // the settings were already handed over; ForceUpdate passes them on regardless.
    first->profile->screenConsoleSettings.EnableScreenLogging = false;
    first->UpdateSettings();
    EXPECT_TRUE(ScreenConsole::screenConsoleSettings.EnableScreenLogging) << "once per run";
    first->ForceUpdate();
    EXPECT_FALSE(ScreenConsole::screenConsoleSettings.EnableScreenLogging);

    first->Clear();
    EXPECT_EQ(DevelopmentManager::previousProfile, first->profile);
    EXPECT_TRUE(Logged("Profile Reset"));
}

TEST_F(Development, EditingTheProfileWhileRunningTakesItsSettingsAgainAndSwitchesTheLog) {
    StartServices();
    auto manager = MakeManager(Profile(false));
    manager->profile->screenConsoleSettings.EnableScreenLogging = true;
    manager->profile->disableConsoleLogging = true;
    // Unlike a plain UpdateSettings, an edit takes the settings again even though they were handed
    // over when the manager was created.
    manager->profile->OnEdited();
    EXPECT_TRUE(ScreenConsole::screenConsoleSettings.EnableScreenLogging);
    EXPECT_FALSE(platform::Log::Enabled());
    // The switch works both ways, and turning it back also leaves the log enabled for tests that
    // run later in the same process.
    manager->profile->disableConsoleLogging = false;
    manager->profile->OnEdited();
    EXPECT_TRUE(platform::Log::Enabled());
}

TEST_F(Development, TheTitleIsNamedByItsIdAndShownInColour) {
    StartServices();
    EXPECT_EQ(DevelopmentInformation::GetCurrentPlayFabEnviorment(), PlayFabTitles::DEV) << "the embedded backend";
    EXPECT_EQ(Constants::EDITOR::PLAY_FAB_ENVIORMENT, PlayFabTitles::DEV);

    // No title id is set yet, which the text shows as a red NULL rather than leaving the brackets
    // empty.
    DevelopmentInformation info;
    info.developmentEnviorment = "DEV";
    EXPECT_EQ(
        info.ToString(),
        "<color=white>Current PlayFab Enviorment  = </color>[<color=red>NULL</color>]. Development Enviorment = DEV.");
    info.playFabEnviorment = PlayFabTitles::STAGING;
    EXPECT_EQ(info.ToString(),
              "<color=white>Current PlayFab Enviorment  = </color>[<color=purple>STAGING</color>]. "
              "Development Enviorment = DEV.");
    // UpdateInfo reads the current state afresh: it replaces the STAGING set by hand with DEV and
    // takes LIVE from this shared value.
    Constants::EDITOR::CURRENT_ENVIORMENT = "LIVE";
    info.UpdateInfo();
    EXPECT_EQ(info.playFabEnviorment, PlayFabTitles::DEV);
    EXPECT_EQ(info.developmentEnviorment, "LIVE");
    EXPECT_EQ(info.applicationVersion, platform::services::ApplicationVersion());

    DevelopmentInformation::GetCurrentLocalizationEnviorment(Constants::EDITOR::LOCALIZATION_SPREADSHEET_DEV);
    EXPECT_EQ(Constants::EDITOR::CURRENT_LOCALIZATION_ENVIORMENT, "Brindlecove Terms (Dev) [DEV]");
    // An id that is not the development spreadsheet's selects the live name, so no error is raised
    // for an unknown one.
    DevelopmentInformation::GetCurrentLocalizationEnviorment("Anything");
    EXPECT_EQ(Constants::EDITOR::CURRENT_LOCALIZATION_ENVIORMENT, "Brindlecove Terms [LIVE]");
    DevelopmentInformation::GetCurrentLocalizationEnviorment(std::nullopt);
    EXPECT_EQ(Constants::EDITOR::CURRENT_LOCALIZATION_ENVIORMENT, "Brindlecove Terms [LIVE]");
}

TEST(Constants, ATesterSeesTheirIdInTheTesterColour) {
    // Needs the development flag to be off still, so it has to stand before SetDevelopment.
    EXPECT_EQ(Constants::ENV::TESTER_TEXT_COLOUR(), "white");
    Constants::ENV::SetDevelopment(true);
    EXPECT_EQ(Constants::ENV::TESTER_TEXT_COLOUR(), "#75485E");
    // Compares the characters; a plain equality check on C strings would compare their addresses.
    EXPECT_STREQ(Constants::Config::LEVEL_CONFIG, "LevelConfig");
}

}  // namespace
}  // namespace game
