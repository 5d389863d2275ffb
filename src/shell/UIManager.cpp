#include "shell/UIManager.h"

#include "playerdata/ProfileManager.h"

namespace game {

void UIManager::DisableLoadingScreen() {
    if (LoadingScreen) LoadingScreen->SetActive(false);
    ProfileManager::OnCurrencyUpdate.Raise();
    // TODO(#6): GameManager's disabled-loading-screen event.
}

}  // namespace game
