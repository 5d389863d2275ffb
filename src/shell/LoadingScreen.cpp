#include "shell/LoadingScreen.h"

#include <algorithm>

#include "foundation/development/Constants.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "levelruns/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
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
    if (misc && misc->MiscellaneousConfigLoaded && TipText) {
        if (auto tip = misc->GetRandomTip()) TipText->SetValue(platform::Term("TIP_TXT") + ": " + platform::Term(*tip));
    }
}

void LoadingScreen::OnDisable() {
    ResetBar();
}

void LoadingScreen::ResetBar() {
    fill_ = 0;
    target_ = 0;
    if (LoadingSlider) LoadingSlider->SetFillAmount(0);
    if (LoadingText) LoadingText->SetValue(platform::Term("LOADING_TXT") + " 0%");
}

void LoadingScreen::OnUpdate() {
    Timer += platform::Time::DeltaTime();
    if (Timer > 10 && SomethingWentWrongButton && !SomethingWentWrongButton->ActiveSelf())
        SomethingWentWrongButton->SetActive(true);
    if (fill_ != target_) {
        const float step = fillSpeed * platform::Time::UnscaledDeltaTime();
        fill_ = fill_ < target_ ? std::min(target_, fill_ + step) : std::max(target_, fill_ - step);
        WriteFill();
    }
}

void LoadingScreen::WriteFill() {
    if (LoadingSlider) LoadingSlider->SetFillAmount(fill_);
    if (LoadingText)
        LoadingText->SetValue(platform::Term("LOADING_TXT") + platform::Format("{0:#.0}", fill_ * 100) + "%");
}

void LoadingScreen::SetLoadingBar(float value) {
    target_ = value;
}

void LoadingScreen::SomethingWentWrong() {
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
    GameManager::OnGameEnd.Raise();
}

}  // namespace game
