/*
 * Marks the component's own object to outlive scene loads as soon as it is created.
 */
#include "foundation/Singleton.h"

namespace game {

void DonNotDestroyHelper::OnCreate() {
    platform::SceneManager::KeepOnLoad(&Owner());
}

}  // namespace game
