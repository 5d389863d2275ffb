#pragma once
// On the parent of the hero object in every level scene: the in-run interface (health, run-XP and arena bars, the
// pause button, the input overlay) and the anchor points and machines that perks and enemies need. The run pushes
// values into the bars; this component turns them into fills and texts.
//
// TODO(#7): the bars' fills and texts and the enable-time wiring belong to the in-run HUD; the run only needs the
// fields and the three bar operations below.

#include "platform/machines/StateMachine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace game {

class PerkIngameUIManager;

class PlayerReferences : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> InGameUI;
    platform::Ref<platform::Object> InGameInputOverlay;
    platform::Ref<platform::Object> PauseButton;
    platform::Ref<platform::Object> TestLevelExitButton;
    platform::Ref<platform::Text> Timer;
    platform::Ref<platform::Text> DPS;
    platform::Ref<platform::StateMachine> EnemyHealthUI;
    platform::Ref<platform::StateMachine> PerkFSM;
    platform::Ref<platform::Object> LongRangeCam;
    platform::Ref<PerkIngameUIManager> PerkUiManager;

    /// The health bar fills to currentHealth / maxHealth.
    void SetHealthBar(float currentHealth, float maxHealth) {  // TODO(#7)
        lastHealth = currentHealth;
        lastMaxHealth = maxHealth;
    }
    /// The run-XP bar: value of maxExp within `level`, and a coming level-up when level is above the run level.
    void SetExpBar(float value, int level, float maxExp) {  // TODO(#7)
        lastExp = value;
        lastExpLevel = level;
        lastMaxExp = maxExp;
    }
    /// The arena bar, from the level builder's counters.
    void SetArenaBar() { ++arenaBarRefreshes; }  // TODO(#7)

    // What the bars were last given (until the HUD draws them).
    float lastHealth = 0, lastMaxHealth = 0, lastExp = 0, lastMaxExp = 0;
    int lastExpLevel = 0, arenaBarRefreshes = 0;
};

}  // namespace game
