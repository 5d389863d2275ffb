/*
 * Runs the loading display and its way out: enabling clears the bar and the timer, the update
 * counts seconds until the button appears, and the button either retries start-up or goes back to
 * the menu. Progress arrives from callers through SetLoadingBar.
 */
#include "shell/LoadingScreen.h"

#include "foundation/development/Constants.h"
#include "foundation/logging/HSDebug.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "levelruns/GameManager.h"
#include "platform/core/Localisation.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

void LoadingScreen::OnEnable() {
    if (!IsME()) return;
    ResetBar();
    Timer = 0;
    if (SomethingWentWrongButton) SomethingWentWrongButton->SetActive(false);
    if (ProfileManager::Instance() && ProfileManager::PlayerPersistence && PlayerIdText)
        PlayerIdText->SetValue("Player Id: <color=" + Constants::ENV::TESTER_TEXT_COLOUR() + ">" +
                               ProfileManager::PlayerPersistence->UserId() + "</color>");
    auto misc = MiscellaneousConfig::Instance();
    // While the tips are not loaded the text keeps what it showed before. Both the label and the
    // tip are localisation keys.
    if (misc && misc->MiscellaneousConfigLoaded && TipText) {
        if (auto tip = misc->GetRandomTip()) TipText->SetValue(platform::Term("TIP_TXT") + ": " + platform::Term(*tip));
    }
}

void LoadingScreen::OnDisable() {
    ResetBar();
}

void LoadingScreen::ResetBar() {
    if (LoadingSlider) {
        LoadingSlider->SetValue(0);
        // The target and the current value are cleared with the shown value; an old target would
        // make the bar glide up again by itself.
        LoadingSlider->targetValue = 0;
        LoadingSlider->curValue = 0;
    }
    if (LoadingText) LoadingText->SetValue(platform::Term("LOADING_TXT") + " 0%");
}

void LoadingScreen::OnUpdate() {
    Timer += platform::Time::DeltaTime();
    // The ActiveSelf test makes this a single switch for each showing, not one every frame.
    if (Timer > 10 && SomethingWentWrongButton && !SomethingWentWrongButton->ActiveSelf())
        SomethingWentWrongButton->SetActive(true);
}

void LoadingScreen::SetLoadingBar(float value) {
    if (LoadingSlider) LoadingSlider->ValueChange(value);
    Logging::Log("Loadingbar changing " + platform::ToText(value));
}

void LoadingScreen::SomethingWentWrong() {
    // Despite its name, the flag is true once the profile is loaded; the waiting routines of the
    // menu read it the same way.
    if (!ProfileManager::loadingPlayerProfile) {
        // Start-up has not loaded the profile: reloading the scene would restart nothing. Run its chain again,
        // which the profile refuses while a step is under way.
        if (auto profile = ProfileManager::Instance()) profile->RetryStartUp();
        return;
    }
    auto screens = UIManager::Instance();
    if (screens) screens->EnableLoadingScreen();
    platform::SceneManager::Load("UIBuildScene");
    if (screens) {
        screens->EnableMenuScreen();
        screens->EnableTopMenu();
        screens->EnableBottomMenu();
    }
    // Raised even when UIManager is missing, so listeners still learn that the run is over.
    GameManager::OnGameEnd.Raise();
}

}  // namespace game
