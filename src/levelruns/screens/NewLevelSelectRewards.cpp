// The story level select's rewards view: a level's milestone rows over the bar of its best run, the bar's run to a
// new best with the rows it passes pinged, the claim of a row together with every unclaimed row below it as one
// payment, and the preview of claimable rewards on the main view.

#include <algorithm>

#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "heroes/items/ItemConfig.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "meta/milestones/screens/RewardGroupUI.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/MainMenuScreen.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Unwired references are skipped, so a scene that lacks one of the optional pieces still runs the
// rest of the view.
void Show(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Fetches the store afresh on each call and has no null check: PlayerPersistence must be set
// before the rewards view or the claim preview is used.
PersistentBestRuns& BestRuns() {
    return ProfileManager::PlayerPersistence->SavedBestRuns();
}

// One opening runs this more than once: the button or the finished run calls it, then each
// BarRoutine calls it again. Anything added here must bear repetition.
void OpenView(NewLevelSelect& select) {
    // The view also opens on the way back from a run, while the select itself is still hidden with the menu;
    // it then comes up with the view (its bar routines run on it).
    select.Owner().SetActive(true);
    Show(select.mainView, false);
    Show(select.levelRewardsView, true);
    if (auto ui = UIManager::Instance()) {
        ui->DisableBottomMenu();
        ui->DisableMainMenuButtons();
    }
}

// Stackable kinds add up in a merged claim; equipment, talent tokens and fuse materials stay apart.
bool Stacks(WeaponID id) {
    auto definition = ItemConfig::GetConfigItem(id);
    if (!definition) return false;
    switch (definition->m_Type) {
        case ItemType::UpgradeMaterial:
        case ItemType::Keys:
        case ItemType::Consumable:
        case ItemType::CharacterToken: return true;
        default: return false;
    }
}

}  // namespace

// MaxArenas wins when set; otherwise all tiles of stage 1 are handed to MilestoneArenas, which
// counts the fighting ones. Without a table, record or stage the result is 0, for which
// ComputeBarShare returns an empty bar.
int NewLevelSelect::ArenasInLevel(int level) {
    auto table = LevelConfig::Instance();
    auto record = table ? LevelConfig::FindLevel(table->LevelConfigs, level) : nullptr;
    if (!record) return 0;
    if (record->MaxArenas != 0) return record->MaxArenas;
    auto stage = record->Stage(1);
    return stage ? MilestoneArenas(level, static_cast<int>(stage->ArenaDatas.size())) : 0;
}

// Turns tiles passed into fighting arenas passed. With stage 1 laid out as combat, chest, combat,
// trader, combat, 4 tiles give 2.
int NewLevelSelect::MilestoneArenas(int level, int tiles) {
    auto table = LevelConfig::Instance();
    auto record = table ? LevelConfig::FindLevel(table->LevelConfigs, level) : nullptr;
    // Stays null for an unknown level, for one with MaxArenas and for one without a stage 1; in
    // these cases the count is returned unchanged and unclamped.
    auto stage = record && record->MaxArenas == 0 ? record->Stage(1) : nullptr;
    if (!stage) return tiles;
    // Capped at the stage's size here and at 0 from below in the next statement, so the end
    // iterator stays inside ArenaDatas for any input.
    const int passed = std::min(tiles, static_cast<int>(stage->ArenaDatas.size()));
    return static_cast<int>(std::count_if(stage->ArenaDatas.begin(), stage->ArenaDatas.begin() + std::max(passed, 0),
                                          [](const ArenaData& arena) { return arena.tileType == TileType::Combat; }));
}

// Does nothing until completedGeneration is set. The 0 passed as the new count makes
// GenerateLevelRewards use the stored best.
void NewLevelSelect::RewardsButtonPressed() {
    if (!completedGeneration) return;
    if (focusOnSelectLevel) ShowMostUpdatedLevel();
    OpenView(*this);
    if (SelectedLevelNumber == 0) SelectedLevelNumber = std::min(CampaignStage(), maxLevels);
    GenerateLevelRewards(SelectedLevelNumber, 0, false);
}

// Both lists are emptied together, because ComputeBarShare, PingRoutine and MergedClaim walk the
// widgets of exactly the rows on show.
void NewLevelSelect::ClearRewardRows() {
    spawnedObjectsClasses.clear();
    for (auto& row : spawnedObjects)
        if (row) platform::Destroy(row);
    spawnedObjects.clear();
}

// Rebuilds the view from nothing. `level` has to be SelectedLevelNumber, because the boss picture,
// the orange bar and the claim read that member instead of this argument. A level without
// milestones ends with no rows and both fills at 0, before any routine starts.
void NewLevelSelect::GenerateLevelRewards(int level, int newArenas, bool newUnlocks) {
    ClearRewardRows();
    // After a run this is still the old best, since LevelCompleteWithArenas saves the new one only
    // after this call.
    const int best = BestRuns().FindLevelProgress(level);
    if (newArenas == 0) newArenas = best;
    Show(energyWidget, false);
    currentArenasCompleted = best;
    arenasInCurrentLevel = ArenasInLevel(level);
    if (slider) {
        slider->SetFillAmount(0);
        slider->Owner().SetActive(false);
    }
    if (sliderPreviousRun) sliderPreviousRun->SetFillAmount(0);
    // The larger of the two is shown because a new best is not stored yet at this point: stored 7
    // and new 12 shows 12.
    if (BestRunsText) BestRunsText->SetValue(platform::Format("Best score - Arena {0}", std::max(best, newArenas)));

    auto table = LevelRewardsConfig::Instance();
    const auto* data = table ? table->FindLevel(level) : nullptr;
    if (!data || data->ArenaMilestones.empty()) {
        platform::Log::Warning(platform::Format("Story level {0} has no milestones", level));
        return;
    }
    auto fill = [&](const platform::Template* row, const LevelRewardsConfig::RewardGroup& group, bool boss) {
        if (!row) return;
        auto object = platform::Instantiate(*row, RewardGroupParent);
        auto widget = object->GetInChildren<RewardGroupUI>(true);
        // Recorded before the widget check, so that a row without a RewardGroupUI is still
        // destroyed by ClearRewardRows.
        spawnedObjects.push_back(object);
        if (!widget) return;
        spawnedObjectsClasses.push_back(widget);
        widget->newLevelSelect = platform::Ref<NewLevelSelect>(this);
        widget->rewardsConfig = group;
        widget->arena = boss ? 0 : group.ArenaReceivedAt;
        if (!boss && widget->arenasAmountText)
            widget->arenasAmountText->SetValue(platform::Format("{0}", group.ShownNumber()));
        if (boss && widget->bossImage) {
            const std::string picture = GetLevelBossImage(SelectedLevelNumber);
            if (!picture.empty()) widget->bossImage->SetSprite(picture);
        }
        // Judged by the new count, so rows first reached in this run are included. A claimed row
        // is marked as such first; of the rest, a fresh run uses Isclaimable and leaves the
        // pinging to PingRoutine, while a plain visit goes straight to the end state.
        if (group.IsReached(newArenas, arenasInCurrentLevel)) {
            if (BestRuns().CheckClaimedRewardsList(level, group.ArenaReceivedAt))
                widget->ClaimRewardGroup();
            else if (newUnlocks)
                widget->Isclaimable();
            else
                widget->PingedAtEnd(true);
        }
        if (widget->layoutGroup)
            ItemGivingAndVisualGenerating::CreateItemVisuals(group.Rewards, widget->layoutGroup, 0);
    };
    // The milestone at arena 0 is the boss row. It is held back and made last, wherever it stands
    // in the table, because ComputeBarShare takes the row after a milestone as the next step and
    // reads arena 0 there as the end of the level.
    const LevelRewardsConfig::RewardGroup* boss = nullptr;
    int regular = 0;
    for (const auto& group : data->ArenaMilestones) {
        if (group.ArenaReceivedAt == 0) {
            boss = &group;
            continue;
        }
        // Regular rows take prefabs 1, 2, 1, 2 and so on; the counter leaves out the boss row.
        fill(RewardGroupPrefabs[regular++ % 2 == 0 ? 1 : 2], group, false);
    }
    if (boss) fill(RewardGroupPrefabs[0], *boss, true);

    const glm::vec4 tint = newUnlocks ? sliderGreen : sliderOrange;
    if (BottomBorderHorizontalBar) BottomBorderHorizontalBar->SetColor(tint);
    if (BottomBorderVerticalBar) BottomBorderVerticalBar->SetColor(tint);
    Show(EnteringGroupParent, !newUnlocks);
    Show(ExitingLevelGroup, newUnlocks);
    if (newUnlocks) {
        StartRoutine(BarRoutine(newArenas, true));
        StartRoutine(BarRoutine(newArenas, false));
        // Stays up until the green BarRoutine hides it as its last step. That routine first waits
        // a second, so its hide cannot come before this.
        Show(ClickBlocker, true);
    } else {
        StartRoutine(BarRoutine(newArenas, false));
    }
    // Leaves the list at position 0, where the green bar's own scroll starts after its one-second
    // wait.
    StartRoutine(ScrollToBottom());
}

platform::Routine NewLevelSelect::ScrollToBottom() {
    // The list's height settles with the layout late in the frame in which its rows were made.
    co_await platform::EndOfFrame();
    if (ScrollRect) ScrollRect->SetVerticalNormalizedPosition(0);
}

// Relies on rows in ascending order with the boss last. Example: rows at 2, 5, 10 and the boss,
// level length 20, n = 7. Two rows are reached, each worth 20 / 4 = 5; 2 of the 5 arenas towards
// row 10 add 2. So target is 12, scroll 0.6 and rest 2.
NewLevelSelect::BarShare NewLevelSelect::ComputeBarShare(int n) const {
    BarShare share;
    const int rows = static_cast<int>(spawnedObjectsClasses.size());
    const float M = static_cast<float>(arenasInCurrentLevel);
    share.rest = n;
    if (rows == 0 || M <= 0) return share;
    // A full bar leaves `reached` at 0 and `rest` at n; BarRoutine recognises completion by that
    // rest, not by the reached count.
    if (n >= arenasInCurrentLevel) {
        share.target = M;
        share.scroll = 1;
        return share;
    }
    const float G = static_cast<float>(rows);
    int b = 0;
    int next = 0;
    for (int i = 0; i < rows; ++i) {
        const int a = spawnedObjectsClasses[i] ? spawnedObjectsClasses[i]->arena : 0;
        // The boss row has arena 0 and is never counted here; it is reached only through the
        // full-bar case above.
        if (a == 0 || a > n) continue;
        ++share.reached;
        if (a > b) {
            b = a;
            const int following =
                i + 1 < rows && spawnedObjectsClasses[i + 1] ? spawnedObjectsClasses[i + 1]->arena : 0;
            // Past the last regular milestone the gap runs to the end of the level, because the
            // following row is the boss or there is none.
            next = following == 0 ? arenasInCurrentLevel : following;
        }
    }
    if (share.reached > 0) {
        const int r = n - b;
        const float span = static_cast<float>(std::max(1, next - b));  // rows sharing one arena share one step
        share.target = M / G * share.reached + M / G / span * r;
        share.scroll = share.reached / G + (1 / G) / span * r;
        share.rest = r;
    } else {
        // Before the first milestone the first row's share fills evenly: first row at 2, four
        // rows, length 20 and n = 1 give 5 / 2 = 2.5. With a boss row alone the whole level is the
        // gap, so target equals n.
        const int first = spawnedObjectsClasses[0] ? spawnedObjectsClasses[0]->arena : 0;
        const float f = static_cast<float>(first == 0 ? arenasInCurrentLevel : first);
        share.target = M / G / f * n;
        share.scroll = (1 / G) / f * n;
    }
    return share;
}

platform::Routine NewLevelSelect::BarRoutine(int n, bool green) {
    OpenView(*this);
    // The orange bar ignores the count passed in and reads the stored best when this line runs.
    if (!green) n = BestRuns().FindLevelProgress(SelectedLevelNumber);
    const BarShare share = ComputeBarShare(n);
    // At least 1, because the fills below divide by it and a level of unknown length has 0.
    const float M = static_cast<float>(std::max(1, arenasInCurrentLevel));
    if (!green) {
        if (sliderPreviousRun) sliderPreviousRun->SetFillAmount(share.target / M);
        co_return;
    }
    if (slider) slider->Owner().SetActive(true);
    co_await platform::Seconds(1);
    while (UIManager::Instance() && UIManager::Instance()->waitForLevelUnlock) co_await platform::Seconds(0.1f);
    Show(sliderSparkles, true);
    const int rows = static_cast<int>(spawnedObjectsClasses.size());
    // With no row reached this is all of n. That either falls short of the level, so no row is
    // pinged, or covers it, so every row is.
    const int rest = share.reached > 0 ? share.rest : n;
    float duration;
    if (rest < arenasInCurrentLevel) {
        StartRoutine(PingRoutine(share.reached, rest * 0.2f));
        // PingRoutine spends one second per row, so the bar takes a second for each reached row
        // plus 0.1 for each arena left over: 2 rows and rest 2 make 2.2 seconds. Changing either
        // timing puts the bar and the pings out of step.
        duration = rest * 0.1f + share.reached;
    } else {
        StartRoutine(PingRoutine(rows, 0.1f));
        duration = rows + 0.1f;
    }
    const platform::Time::GameSpan span;
    while (!span.Over(duration)) {
        const float t = std::clamp(span.Elapsed() / std::max(duration, 0.0001f), 0.0f, 1.0f);
        if (ScrollRect) ScrollRect->SetVerticalNormalizedPosition(t * share.scroll);
        if (slider) slider->SetFillAmount(t * share.target / M);
        co_await platform::NextFrame();
    }
    // The loop can end on a frame short of t = 1, so the exact target is set once more.
    if (slider) slider->SetFillAmount(share.target / M);
    co_await platform::Seconds(0.1f);
    Show(sliderSparkles, false);
    Show(ClickBlocker, false);
}

platform::Routine NewLevelSelect::PingRoutine(int count, float endWait) {
    std::vector<platform::Ref<RewardGroupUI>> pinged;
    // The size is read again on each pass because the rows may be cleared during a wait, as
    // BackFromRewardsButtonPressed does; the loop then simply ends.
    for (int i = 0; i < count && i < static_cast<int>(spawnedObjectsClasses.size()); ++i) {
        co_await platform::Seconds(0.8f);
        if (auto widget = spawnedObjectsClasses[i]) {
            widget->PingedByGreenBar();
            pinged.push_back(widget);
        }
        co_await platform::Seconds(0.2f);
    }
    co_await platform::Seconds(endWait);
    for (auto& widget : pinged)
        if (widget) widget->PingedAtEnd(false);
}

// Only adds up; paying and recording are left to ClaimButtonPressed. Rows below the pressed one
// are not tested for being reached, since a lower milestone is passed before a higher one.
RewardWrapper NewLevelSelect::MergedClaim(const RewardGroupUI& pressed, int arena) const {
    RewardWrapper merged;
    merged.GoldAmount = pressed.rewardsConfig.Rewards.GoldAmount;
    merged.GemAmount = pressed.rewardsConfig.Rewards.GemAmount;
    merged.itemRewards = pressed.rewardsConfig.Rewards.itemRewards;
    for (const auto& other : spawnedObjectsClasses) {
        if (!other || other.Get() == &pressed || other->hasBeenClaimed) continue;
        // With rows 5, 10, 15 and the boss, pressing 10 adds row 5 and leaves 15 and the boss.
        // Pressing the boss, arena 0, skips this test and takes every unclaimed row.
        if (arena != 0 && (other->arena == 0 || other->arena >= arena)) continue;
        const RewardWrapper& reward = other->rewardsConfig.Rewards;
        merged.GoldAmount += reward.GoldAmount;
        merged.GemAmount += reward.GemAmount;
        for (const auto& item : reward.itemRewards) {
            const bool held = std::any_of(merged.itemRewards.begin(), merged.itemRewards.end(),
                                          [&](const ItemReward& m) { return m.WeaponType == item.WeaponType; });
            if (!Stacks(item.WeaponType) || !held) {
                merged.itemRewards.push_back(item);
                continue;
            }
            // The grown entry moves to the end of the list: A x2, B x1 plus A x3 becomes B x1, A
            // x5. Only its amount changes; the other fields stay those of the entry already held.
            std::vector<ItemReward> kept, grown;
            for (const auto& m : merged.itemRewards) {
                if (m.WeaponType != item.WeaponType) {
                    kept.push_back(m);
                    continue;
                }
                ItemReward bigger = m;
                bigger.amount += item.amount;
                grown.push_back(bigger);
            }
            kept.insert(kept.end(), grown.begin(), grown.end());
            merged.itemRewards = std::move(kept);
        }
    }
    return merged;
}

// The payment is built from the widgets' own rewardsConfig; the third argument is not read.
void NewLevelSelect::ClaimButtonPressed(RewardGroupUI& group, int arena, const LevelRewardsConfig::RewardGroup&) {
    const int level = SelectedLevelNumber;
    // A milestone already recorded pays nothing, whatever reaches this call.
    if (BestRuns().CheckClaimedRewardsList(level, arena)) return;
    const RewardWrapper merged = MergedClaim(group, arena);
    std::vector<platform::Ref<RewardGroupUI>> others;
    // Must pick the same rows as MergedClaim, and before any is marked claimed: a row paid there
    // but missing here would not be recorded and could be paid again.
    for (const auto& other : spawnedObjectsClasses) {
        if (!other || other.Get() == &group || other->hasBeenClaimed) continue;
        if (arena != 0 && (other->arena == 0 || other->arena >= arena)) continue;
        others.push_back(other);
    }
    ItemGivingAndVisualGenerating::GiveItemsToPlayer(merged);
    for (auto& other : others) {
        other->ClaimRewardGroup();
        BestRuns().SaveClaimedReward(level, other->arena, false);
    }
    // The pressed milestone is recorded last and is the only one passed with true.
    BestRuns().SaveClaimedReward(level, arena, true);
    if (auto ui = UIManager::Instance()) ui->ClaimRewardsScreen(merged);
}

void NewLevelSelect::BackFromRewardsButtonPressed() {
    RefreshClaimablePreview();
    Show(mainView, true);
    Show(levelRewardsView, false);
    if (auto ui = UIManager::Instance()) {
        ui->LevelRewardScreenClosed();
        ui->EnableMainMenuButtons();
        if (ui->MainMenu) ui->MainMenu->Refresh();
    }
    ClearRewardRows();
    Show(energyWidget, true);
    if (showMostRecentLevelOnReturn) ShowMostUpdatedLevel();
}

// Equalling the best is not enough: stored 7 and a run of 7 returns here. The view is opened first
// because the routines started below need the select active.
void NewLevelSelect::LevelCompleteWithArenas(int arenas) {
    if (BestRuns().FindLevelProgress(SelectedLevelNumber) >= arenas) return;
    showMostRecentLevelOnReturn = true;
    OpenView(*this);
    GenerateLevelRewards(SelectedLevelNumber, arenas, true);
    // Saved after the view is built, so that GenerateLevelRewards still sees the old best. It also
    // runs when the level has no milestones.
    BestRuns().PlayerSaveBestRun(SelectedLevelNumber, arenas, {});
}

// std::stoi reads a leading number, so "12x" counts as 12; text without one, or a number too large
// for int, throws and ends in the warning.
void NewLevelSelect::DebugLevelCompleteButtonPressed(const std::string& arenas) {
    try {
        LevelCompleteWithArenas(std::stoi(arenas));
    } catch (const std::exception&) {
        platform::Log::Warning("Not a number of arenas: " + arenas);
    }
}

void NewLevelSelect::RefreshClaimablePreview() {
    // A hidden page is brought up to date when it is shown again (its main view refreshes then).
    if (!Owner().ActiveInHierarchy()) return;
    StartRoutine(ClaimablePreview());
}

platform::Routine NewLevelSelect::ClaimablePreview() {
    if (claimableRewardsLayoutGroup)
        for (auto child : claimableRewardsLayoutGroup->Children()) platform::Destroy(child);
    co_await platform::NextFrame();
    // Read after the frame's wait, so a level selected later in the frame that asked for the
    // refresh is the one previewed.
    const int level = SelectedLevelNumber;
    currentArenasCompleted = BestRuns().FindLevelProgress(level);
    arenasInCurrentLevel = ArenasInLevel(level);
    auto table = LevelRewardsConfig::Instance();
    const auto* data = table ? table->FindLevel(level) : nullptr;
    if (data && claimableRewardsLayoutGroup)
        for (const auto& group : data->ArenaMilestones)
            if (group.IsReached(currentArenasCompleted, arenasInCurrentLevel) &&
                !BestRuns().CheckClaimedRewardsList(level, group.ArenaReceivedAt))
                ItemGivingAndVisualGenerating::CreateItemVisuals(group.Rewards, claimableRewardsLayoutGroup, 3);
    // Decided by the pictures actually present, so a claimable milestone that produced none does
    // not raise the notification.
    const bool any = claimableRewardsLayoutGroup && !claimableRewardsLayoutGroup->Children().empty();
    Show(claimableRewardsNotification, any);
}

}  // namespace game
