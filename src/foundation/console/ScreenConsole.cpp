/*
 * Builds the on-screen console on the first entry and forwards entries to its panel. Write calls
 * InitConsole each time, and hasInit tells it whether a panel is ready; Dispose resets that state
 * so a later entry can build a new console.
 */
#include "foundation/console/ScreenConsole.h"

#include "foundation/development/DevelopmentEnviormentProfile.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace game {

namespace {
// A missing or broken template is reported once per console object, not on every entry.
bool reportedBrokenTemplate = false;
}  // namespace

void ScreenConsole::Write(const std::string& message, LogType logType, platform::Ref<platform::Object> context) {
    InitConsole();
    // Still false when logging is switched off, the game is not playing or the template failed;
    // the entry is then dropped.
    if (!hasInit) return;
    std::string text = message;
    if (context) text = platform::Format("<color=orange>{0}</color> : {1}", context->Name(), message);
    screenConsoleUI->UpdateScreenConsoleText(text, logType, context, true);
}

void ScreenConsole::InitConsole() {
    if (!DevelopmentEnviormentProfile::IsPlaying()) {
        platform::Log::Warning("Cannot Display while not In Play Mode");
        return;
    }
    // Once built, the console returns here before the SetActive below, so one hidden through
    // ScreenConsoleVisibility stays hidden while entries keep arriving.
    if (!screenConsoleSettings.EnableScreenLogging || hasInit) return;
    if (!screenConsole) {
        screenConsole = platform::Object::Create("ScreenConsole");
        // A new console object gets a fresh attempt at the template, and one fresh error report.
        reportedBrokenTemplate = false;
    } else if (!screenConsole->ActiveSelf()) {
        screenConsole->SetActive(true);
    }
    if (reportedBrokenTemplate) return;
    const platform::Template* layout = platform::Templates::Find(kTemplatePath);
    if (!layout) {
        platform::Log::Error(std::string("The on-screen console needs the built-in template \"") + kTemplatePath +
                             "\"; register it with the content");
        reportedBrokenTemplate = true;
        return;
    }
    auto panel = platform::Instantiate(*layout, screenConsole);
    screenConsoleUI = panel->Get<IScreenLogger>();
    if (!screenConsoleUI) {
        platform::Log::Error(std::string("The template \"") + kTemplatePath + "\" has no console panel on its root");
        // Only the unusable panel is removed. The parent object stays, so the next entry finds it
        // and stops at the flag instead of instantiating again.
        platform::Destroy(panel);
        reportedBrokenTemplate = true;
        return;
    }
    screenConsoleUI->InitScreenText();
    hasInit = true;
}

void ScreenConsole::Dispose() {
    screenConsoleUI = {};
    hasInit = false;
    if (screenConsole) platform::Destroy(screenConsole);
    screenConsole = {};
}

void ScreenConsole::ScreenConsoleVisibility(bool visible) {
    if (screenConsole) screenConsole->SetActive(visible);
}

}  // namespace game
