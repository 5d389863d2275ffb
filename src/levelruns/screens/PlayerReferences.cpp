/*
 * Keeps the in-run interface in step with the run: it listens for loot and perk events while
 * enabled, and turns health, XP and arena numbers into bar fills and texts. OnEnable takes the
 * subscriptions and OnDisable drops them, with subscribed_ telling the second whether the first
 * got that far. The health and XP setters store their raw arguments before any clamping or
 * rebasing, while SetArenaBar takes its numbers from the level manager. Widgets are checked before
 * use, so an unwired one is skipped and the rest still update.
 */
#include "levelruns/screens/PlayerReferences.h"

#include <algorithm>

#include "combat/perks/PerkManager.h"
#include "combat/perks/display/PerkIngameUIManager.h"
#include "economy/loot/InGameUILootManager.h"
#include "economy/loot/LootManager.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/levels/TileType.h"
#include "platform/core/Localisation.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// A maximum of zero or less shows an empty bar instead of dividing by it. The ratio itself is not
// clamped here.
void Fill(const platform::Ref<SliderFill2>& bar, float value, float max) {
    if (bar) bar->ValueChange(max > 0 ? value / max : 0);
}

}  // namespace

void PlayerReferences::OnEnable() {
    if (!UIManager::Instance()) return;
    auto profile = ProfileManager::Instance();
    // In these two modes the objects keep the state they were given by content and no event is
    // subscribed. subscribed_ stays false, so OnDisable has nothing to undo.
    if (profile && (profile->StartTutorial || profile->TestEnvironment)) return;
    if (InGameUI) InGameUI->SetActive(false);
    if (InGameInputOverlay) InGameInputOverlay->SetActive(false);
    if (PauseButton) PauseButton->SetActive(false);
    if (auto builder = LevelManager::Instance()) builder->UpdateArenaUI.Add(this, &PlayerReferences::RefreshLoot);
    UIManager::Instance()->ChestScreenClosed.Add(this, &PlayerReferences::RefreshLoot);
    GameManager::OnPerkActivated.Add(this, &PlayerReferences::RefreshPerks);
    subscribed_ = true;
    if (EnemyHealthUI) {
        // The wired machine only leads to its owner object; the machines on that object are then
        // told apart by name. The range is evaluated once, so reassigning EnemyHealthUI inside the
        // loop does not disturb it. If no name matches, the wired reference stays.
        for (auto& machine : EnemyHealthUI->Owner().GetAll<platform::StateMachine>()) {
            if (machine->Name() == "Enemy Health UI") EnemyHealthUI = machine;
            if (machine->Name() == "Perks") PerkFSM = machine;
        }
    }
    auto builder = LevelManager::Instance();
    const bool infinite = builder && builder->InfiniteMode();
    if (InfiniteModeUI) InfiniteModeUI->SetActive(infinite);
    if (OldHealtUI) OldHealtUI->SetActive(!infinite);
}

void PlayerReferences::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    // Both managers are looked up again because either may be gone by now; the perk event is
    // static and needs no such check.
    if (auto builder = LevelManager::Instance()) builder->UpdateArenaUI.Remove(this, &PlayerReferences::RefreshLoot);
    if (auto screens = UIManager::Instance()) screens->ChestScreenClosed.Remove(this, &PlayerReferences::RefreshLoot);
    GameManager::OnPerkActivated.Remove(this, &PlayerReferences::RefreshPerks);
}

void PlayerReferences::RefreshLoot() {
    if (inGameUILootManager) inGameUILootManager->UpdateLoot();
}

void PlayerReferences::RefreshPerks() {
    if (PerkUiManager) PerkUiManager->Refresh();
}

void PlayerReferences::SetHealthBar(float currentHealth, float maxHealth) {
    lastHealth = currentHealth;
    lastMaxHealth = maxHealth;
    // The killing blow may take health below 0; the bar stops at empty.
    const float shown = std::max(currentHealth, 0.0f);
    if (HealthSlider) HealthSlider->ValueChange(shown, maxHealth);
    if (HealthSlider2) HealthSlider2->ValueChange(shown, maxHealth);
}

void PlayerReferences::SetExpBar(float value, int level, float maxExp) {
    lastExp = value;
    lastExpLevel = level;
    lastMaxExp = maxExp;
    // value and maxExp are running totals, so both are shifted by the threshold of the current
    // level. If level 3 starts at 100 and the next at 200, 130 XP gives 30 / 100, a bar at 0.3.
    // Level 0 starts from zero and needs no shift; a level absent from the table is not shifted
    // either.
    if (level != 0) {
        auto it = ProfileManager::ExpConfig.find(level);
        const float t = it == ProfileManager::ExpConfig.end() ? 0.0f : static_cast<float>(it->second);
        value -= t;
        maxExp -= t;
    }
    Fill(LoadingSlider, value, maxExp);
    Fill(ExpSlider, value, maxExp);
    if (LevelText) LevelText->SetValue(std::to_string(level));
    if (LevelText2) LevelText2->SetValue(std::to_string(level));
    auto run = GameManager::Instance();
    const int reached = run ? run->CurrentLevel : 0;
    // With level 5 and CurrentLevel 3 the badge shows "+2". Without a run, every level above 0
    // counts as incoming.
    if (LevelUpIncoming) LevelUpIncoming->SetActive(level > reached);
    if (level > reached && LevelUpTxt) LevelUpTxt->SetValue("+" + std::to_string(level - reached));
}

void PlayerReferences::SetArenaBar() {
    ++arenaBarRefreshes;
    auto builder = LevelManager::Instance();
    if (!builder) return;
    // Infinite mode has no arena total to fill towards, so it shows the wave count and leaves the
    // arena bar alone.
    if (builder->InfiniteMode()) {
        if (WaveTxt) WaveTxt->SetValue("Wave: \n" + std::to_string(builder->GetArenasCompletedVisual()));
        return;
    }
    Fill(ArenaSlider, static_cast<float>(builder->DisplayCurrentArenas),
         static_cast<float>(builder->CountCombatArenas));
    if (!NextArenaText) return;
    auto trackers = builder->ArenaTrackerList();
    const int next = builder->CountTilesCompleted;
    // The number of completed tiles doubles as the index of the next one: after 2 tiles, entry 2
    // is next. Past the last tile there is no entry, and the line keeps its previous text while
    // the bar has already been updated.
    if (!trackers || next < 0 || next >= static_cast<int>(trackers->size()) || !(*trackers)[next]) return;
    switch ((*trackers)[next]->TypeOfTile) {
        case TileType::Combat:
            NextArenaText->SetValue(platform::Term("ARENA_TXT") + " " + std::to_string(builder->DisplayCurrentArenas) +
                                    "/" + std::to_string(builder->CountCombatArenas));
            break;
        case TileType::Fairy: NextArenaText->SetValue(platform::Term("ARENA_B_TXT")); break;
        case TileType::Chest: NextArenaText->SetValue(platform::Term("ARENA_G_TXT")); break;
        default: break;
    }
}

// Draws the same bar and text from the caller's counts, whatever the mode or the next tile's type.
void PlayerReferences::UpdateArenaBar_TEMP(int completedArena, int arenaCount) {
    Fill(ArenaSlider, static_cast<float>(completedArena), static_cast<float>(arenaCount));
    if (NextArenaText)
        NextArenaText->SetValue(platform::Term("ARENA_TXT") + " " + std::to_string(completedArena) + "/" +
                                std::to_string(arenaCount));
}

void PlayerReferences::ExitTestLevel() {
    // The try-out's perks must not carry into the next run.
    if (auto perks = PerkManager::Instance()) perks->ResetPerks();
    if (auto screens = UIManager::Instance()) screens->ExitTestLevel();
}

}  // namespace game
