#pragma once
// On the parent of the hero object in every level scene: the in-run interface (health, run-XP and arena bars,
// level and wave texts, the level-up badge, the pause button, the input overlay) and the anchor points and state
// machines that perks and enemies need. The run pushes values into the bars; this component only turns them into
// fills and texts.

#include "platform/machines/StateMachine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "shell/widgets/SliderFill.h"

namespace game {

class PerkIngameUIManager;
class InGameUILootManager;

class PlayerReferences : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> InGameUI;
    platform::Ref<platform::Object> InGameInputOverlay;
    platform::Ref<platform::Object> PauseButton;
    platform::Ref<platform::Object> TestLevelExitButton;
    platform::Ref<platform::Object> OldHealtUI;
    platform::Ref<platform::Object> InfiniteModeUI;
    platform::Ref<SliderFill2> LoadingSlider;
    platform::Ref<SliderFill2> ExpSlider;  // may be absent
    platform::Ref<platform::Text> LevelText;
    platform::Ref<platform::Text> LevelText2;  // may be absent
    platform::Ref<SliderFill2> ArenaSlider;
    platform::Ref<platform::Text> ArenaText;
    platform::Ref<platform::Text> Timer;
    platform::Ref<platform::Text> DPS;
    platform::Ref<platform::Text> NextArenaText;  // may be absent
    platform::Ref<SliderFill2> HealthSlider;
    platform::Ref<SliderFill2> HealthSlider2;  // may be absent
    platform::Ref<platform::Text> DamageText;
    platform::Ref<platform::Object> LevelUpIncoming;
    platform::Ref<platform::Text> LevelUpTxt;
    platform::Ref<platform::Text> WaveTxt;
    platform::Ref<platform::StateMachine> EnemyHealthUI;
    platform::Ref<platform::StateMachine> PerkFSM;
    // Anchors on the hero that perks use: the skull, the fire socket, the backstab effect, the dash explosion's
    // point and visual.
    platform::Ref<platform::Object> DragonSkull;
    platform::Ref<platform::Object> FirePoint;
    platform::Ref<platform::Object> BackStabParticle;
    platform::Ref<platform::Object> DashPlosionPoint;
    platform::Ref<platform::Object> DashPlosionFX;
    platform::Ref<platform::Object> LongRangeCam;
    platform::Ref<PerkIngameUIManager> PerkUiManager;
    /// The run's loot counters.
    platform::Ref<InGameUILootManager> inGameUILootManager;

    void OnEnable() override;
    void OnDisable() override;

    /// Both health bars fill to currentHealth / maxHealth.
    void SetHealthBar(float currentHealth, float maxHealth);
    /// The run-XP bar: `value` XP giving run level `level`, out of `maxExp` (the threshold of the next level);
    /// the badge shows the levels that the XP banked in the arena will bring.
    void SetExpBar(float value, int level, float maxExp);
    /// The arena bar and line, from the level builder's counters.
    void SetArenaBar();
    void UpdateArenaBar_TEMP(int completedArena, int arenaCount);
    /// The try-out level's exit button: back to the menu.
    void ExitTestLevel();

    // What the bars were last given.
    float lastHealth = 0, lastMaxHealth = 0, lastExp = 0, lastMaxExp = 0;
    int lastExpLevel = 0, arenaBarRefreshes = 0;

private:
    void RefreshLoot();
    void RefreshPerks();
    bool subscribed_ = false;
};

}  // namespace game
