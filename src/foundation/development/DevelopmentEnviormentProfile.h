#pragma once
// A build's development profile, made by content: the build's scenes, development switches, and whether the
// on-screen console runs. The running game consults only the console settings (through DevelopmentManager) and,
// when the profile is edited, whether the platform log is on.

#include "foundation/console/ScreenConsoleSettings.h"
#include "foundation/development/DevelopmentInformation.h"
#include "foundation/utilities/SceneReference.h"

namespace game {

class DevelopmentEnviormentProfile {
public:
    DevelopmentInformation developmentInfo;
    SceneReference launchingScene;
    SceneReference tutorialScene;
    SceneReference errorScene;
    float timeoutLength = 10;
    bool playerGodMode = false;
    bool oneHitKillEnemies = false;
    bool disableConsoleLogging = false;
    game::ScreenConsoleSettings screenConsoleSettings;

    const SceneReference& LaunchingScene() const { return launchingScene; }
    const SceneReference& TutorialScene() const { return tutorialScene; }
    const SceneReference& ErrorScene() const { return errorScene; }
    float TimeOutLength() const { return timeoutLength; }
    bool PlayerGodMode() const { return playerGodMode; }
    bool OneHitKillEnemies() const { return oneHitKillEnemies; }
    bool DisableConsoleLogging() const { return disableConsoleLogging; }
    const game::ScreenConsoleSettings& ScreenConsoleSettings() const { return screenConsoleSettings; }

    /// While the app is not running, refreshes developmentInfo; otherwise nothing.
    void UpdateInfo();
    /// Logs developmentInfo through HSDebug.
    void LogInformation() const;
    /// After an edit: the running app takes the console settings again (the profile's DevelopmentManager), a
    /// stopped one refreshes developmentInfo; either way the platform log is on unless disableConsoleLogging.
    void OnEdited();

    /// The app runs once its services have started.
    static bool IsPlaying();
};

}  // namespace game
