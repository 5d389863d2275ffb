/*
 * Runs the end screen of a run, from its opening to the way out. Each opening method picks the
 * victory or defeat panel, writes the progress text and starts the showcase routine. That routine
 * keeps comparing the loot manager's run loot with shown_, the record of what the row already
 * displays, and adds or refreshes icons until the two agree. ReturnToMenu hides the screen, loads
 * the menu scene, settles rewards and any energy refund, and then ends the run in the managers;
 * GoToNextStage loads the next stage's scene instead.
 */
#include "levelruns/screens/EndOfLevelScreen.h"

#include "combat/perks/PerkManager.h"
#include "economy/consumables/ConsumableManager.h"
#include "economy/energy/EnergySystem.h"
#include "economy/loot/LootManager.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/PlayerItem.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/screens/DailyLevelSelect.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

namespace {

// An empty reference is skipped, so a panel or button that content leaves unwired costs nothing
// but its display.
void SetShown(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives 0 when there is no level manager or no current level, so the progress text can still be
// written.
int RunningLevelNumber() {
    auto builder = LevelManager::Instance();
    auto level = builder ? builder->CurrentLevel() : nullptr;
    return level ? level->LevelNumber : 0;
}

std::string ArenaCompletion() {
    auto run = GameManager::Instance();
    return run ? run->ArenaCompletion : std::string();
}

// The icon itself must not be empty, which PresentNext ensures by giving up when MakeIcon returns
// nothing. The animator is optional.
void Animate(const platform::Ref<platform::Object>& icon) {
    if (auto animator = icon->Get<platform::Animator>()) animator->SetTrigger("Animate");
}

}  // namespace

void EndOfLevelScreen::OnDisable() {
    // The record goes before the early return, so it is dropped even without a loot parent. If it
    // outlived the icons, PresentNext would take those entries for presented and leave them out of
    // the row.
    shown_ = {};
    if (!LootParent) return;
    for (auto& child : LootParent->Children()) platform::Destroy(child);
}

void EndOfLevelScreen::ShowReached(const std::string& arenas, int level) {
    // With "3" and 2 this writes " 3 Arenas on Level 2". The arena part is text because the run
    // stores its completion as a string.
    if (ReachedText) ReachedText->SetValue(platform::Format(kReachedFormat, arenas, level));
}

void EndOfLevelScreen::InitializeDeathEndScreen() {
    UISoundManager::PlaySound(UISound::LevelEndDeath);
    SetShown(Defeat, true);
    SetShown(Victory, false);
    ShowReached(ArenaCompletion(), RunningLevelNumber());
    StartShowcase();
}

void EndOfLevelScreen::InitializeCompletedEndScreen() {
    // A daily level's reward joins the run loot, except a boss level's, which waits for the claim.
    auto run = GameManager::Instance();
    if (run && run->CurrentGameMode == GameModeType::Short)
        if (auto daily = DailyLevelSelect::Instance(); daily && !daily->onBossLevel())
            daily->AddDailyLootToLootManger();
    UISoundManager::PlaySound(UISound::LevelEndComplete);
    SetShown(Victory, true);
    SetShown(Defeat, false);
    ShowReached(ArenaCompletion(), RunningLevelNumber());
    StartShowcase();
}

// Shows the victory side from numbers the caller supplies, so neither the running level nor the
// run's completion text is consulted, and no daily loot is added.
void EndOfLevelScreen::InitializeCompletedEndScreen_TEMP(int arenasCompleted, int levelNumber) {
    UISoundManager::PlaySound(UISound::LevelEndComplete);
    SetShown(Victory, true);
    SetShown(Defeat, false);
    ShowReached(std::to_string(arenasCompleted), levelNumber);
    StartShowcase();
}

void EndOfLevelScreen::InitialiseButtons() {
    SetShown(NextStageButton, false);
    SetShown(ReturnToMenuButton, true);
}

void EndOfLevelScreen::ActivateReturnToMenuButton() {
    SetShown(ReturnToMenuButton, true);
}

// Builds one bare icon under the loot parent, preferring the screen's own template over the
// manager's cell. An empty result means there is no template or no parent; PresentNext then
// records nothing, so the same entry is tried again on a later frame.
platform::Ref<platform::Object> EndOfLevelScreen::MakeIcon() {
    const platform::Template* cell = itemIcon;
    if (!cell) {
        auto screens = UIManager::Instance();
        cell = screens ? screens->ItemVisualPrefab : nullptr;
    }
    if (!cell || !LootParent) return {};
    return platform::Instantiate(*cell, LootParent);
}

void EndOfLevelScreen::StartShowcase() {
    // One row at a time: a second opening starts the row again instead of presenting beside the first.
    StopRoutine(showcase_);
    // Clears the icons of an earlier opening; the record that belongs to them is reset by
    // ShowcaseLoot when it begins.
    if (LootParent)
        for (auto& child : LootParent->Children()) platform::Destroy(child);
    showcase_ = StartRoutine(ShowcaseLoot());
}

platform::Routine EndOfLevelScreen::ShowcaseLoot() {
    shown_ = {};
    co_await platform::RealSeconds(0.8f);
    // Coins, materials and items can still be paid while the screen is open (a daily level's reward, a drop that
    // lands late), so the row keeps following the run's loot for as long as it is shown.
    while (true) {
        // A new icon holds the row for half a second, otherwise the loot is checked again next
        // frame. Three entries therefore appear at about 0.8, 1.3 and 1.8 seconds. An amount that
        // changes during the half second is picked up on the pass after it.
        if (PresentNext())
            co_await platform::RealSeconds(0.5f);
        else
            co_await platform::NextFrame{};
    }
}

// Works in two steps: first it refreshes the amounts of icons already in the row, then it looks
// for one entry without an icon and returns as soon as that one is made. Making one per call is
// what lets ShowcaseLoot space them out.
bool EndOfLevelScreen::PresentNext() {
    auto manager = LootManager::Instance();
    if (!manager) return false;
    const Loot& loot = manager->InGameLoot;
    auto view = [](const platform::Ref<platform::Object>& icon) {
        return icon ? icon->Get<EquipmentIcon>() : platform::Ref<EquipmentIcon>();
    };
    auto dress = [](const platform::Ref<EquipmentIcon>& icon, WeaponID id, int amount) {
        if (!icon) return;
        auto definition = ItemConfig::GetConfigItem(id);
        // Equipment goes through the tiered initialiser; other types, and an id without a config
        // entry, take the plain one.
        if (definition && definition->m_Type == ItemType::Equipment)
            icon->InitializeConfigItemTypeWithTier(id, 0, amount);
        else
            icon->Initialize(id, amount);
    };

    // What grew since it was shown reads its new amount at once.
    for (auto& [id, shown] : shown_.materials) {
        // A material that is no longer listed keeps its last amount. If 5 is shown and the list
        // says 8, the icon is redrawn with 8; if the entry is gone, it stays at 5 and nothing is
        // redrawn.
        auto it = loot.UpgradeList.find(id);
        const int amount = it == loot.UpgradeList.end() ? shown.second : it->second;
        if (amount != shown.second) dress(view(shown.first), id, amount);
        shown.second = amount;
    }
    if (shown_.gold && shown_.goldAmount != loot.goldAmount) {
        if (auto gold = view(shown_.gold)) gold->InitializeGold(loot.goldAmount);
        shown_.goldAmount = loot.goldAmount;
    }

    // The first entry without an icon gets one, in the row's order: materials, the gold, the items.
    auto present = [](const platform::Ref<platform::Object>& icon, int place) {
        // A negative place leaves the icon where instantiation put it, which is what the items
        // use.
        if (place >= 0) icon->SetSiblingIndex(place);
        Animate(icon);
        return true;
    };
    for (const auto& [id, amount] : loot.UpgradeList) {
        // An amount below 1 is passed over without being recorded, so the material can still get
        // its icon once the amount rises.
        if (amount < 1 || shown_.materials.count(id)) continue;
        auto icon = MakeIcon();
        if (!icon) return false;
        dress(view(icon), id, amount);
        // Taken before the entry is recorded, so it equals the number of materials already in the
        // row. With two materials and the gold shown, a late third material gets index 2 and
        // pushes the gold to 3.
        const int place = static_cast<int>(shown_.materials.size());
        shown_.materials.emplace(id, std::make_pair(icon, amount));
        return present(icon, place);
    }
    if (loot.goldAmount > 0 && !shown_.gold) {
        auto icon = MakeIcon();
        if (!icon) return false;
        shown_.gold = icon;
        shown_.goldAmount = loot.goldAmount;
        if (auto gold = view(icon)) gold->InitializeGold(loot.goldAmount);
        // The gold's index is the material count, which puts it right behind the last material.
        return present(icon, static_cast<int>(shown_.materials.size()));
    }
    for (const auto& item : loot.ItemList) {
        // Items are told apart by object, not by id: two separate items of the same kind get an
        // icon each, while one object listed twice gets one. The stored pointers serve as keys and
        // are not dereferenced.
        if (!item || shown_.items.count(item.get())) continue;
        auto icon = MakeIcon();
        if (!icon) return false;
        shown_.items.insert(item.get());
        if (auto owned = view(icon)) owned->Initialize(item);
        return present(icon, -1);
    }
    return false;
}

// With a refund level of 3 and a refund arena of 5, losing level 2 at campaign stage 2 after 4
// arenas refunds. Replaying level 2 at stage 4 does not, nor does losing level 1.
bool EndOfLevelScreen::RefundsEnergy(int campaignStage, int activeLevel, int previousArenaCount, int refundLevel,
                                     int refundArena) {
    return campaignStage == activeLevel && activeLevel > 1 && activeLevel <= refundLevel &&
           previousArenaCount <= refundArena;
}

void EndOfLevelScreen::ReturnToMenu() {
    auto screens = UIManager::Instance();
    if (screens) {
        screens->functionToCallLater = nullptr;
        screens->DisableInGameUI();
        // The loading screen goes up before this screen is hidden and the menu scene is requested,
        // so it covers the change.
        screens->EnableLoadingScreen();
        screens->DisableEndOfGameScreen();
    }
    if (auto potions = ConsumableManager::Instance()) potions->UseOneConsumable(WeaponID::None);
    if (screens) screens->SetLoadingBar(0.5f);
    platform::SceneManager::Load("UIBuildScene");
    if (auto perks = PerkManager::Instance()) perks->ResetPerks();
    if (screens) {
        screens->EnableMenuScreen();
        screens->EnableTopMenu();
        screens->EnableBottomMenu();
    }
    auto run = GameManager::Instance();
    // Without a run the mode counts as Long, so the area reward check still takes place.
    const GameModeType mode = run ? run->CurrentGameMode : GameModeType::Long;
    if (screens) {
        if (mode == GameModeType::Long) screens->CheckIfAreaRewardsProgress();
        if (mode == GameModeType::Event && screens->EventsRewardScreen) screens->EventsRewardScreen->SetActive(true);
        if (mode == GameModeType::Short) screens->CheckIfDailyProgress();
    }
    SetShown(NextStageButton, false);

    auto builder = LevelManager::Instance();
    auto persistence = ProfileManager::PlayerPersistence;
    auto misc = MiscellaneousConfig::Instance();
    auto energy = EnergySystem::Instance();
    // The refund is decided before OnEndGame and CleanUp are called on the builder, since it needs
    // the active level and arena count of the run just lost. If one of the managers is missing,
    // there is no refund.
    if (Defeat && Defeat->ActiveSelf() && builder && persistence && misc && energy &&
        RefundsEnergy(persistence->CampaignStage().Value(), builder->ActiveLevel, builder->PreviousArenaCount,
                      misc->MiscellaneousData.EnergyRefundLevel, misc->MiscellaneousData.EnergyRefundArena)) {
        ProfileManager::AddEnergy(energy->costToStartLevel, false);
        platform::Log::Info("Refund energy ");
    }

    // The managers are wound up first and the event is raised last, so its listeners find the
    // loot, perks and experience of this run already closed.
    if (builder) builder->OnEndGame();
    if (auto loot = LootManager::Instance()) loot->EndGame();
    if (auto perks = PerkManager::Instance()) perks->ResetPerks();
    if (builder) builder->CleanUp();
    if (run) run->ResetExp();
    GameManager::OnGameEnd.Raise();
}

void EndOfLevelScreen::GoToNextStage() {
    auto screens = UIManager::Instance();
    if (screens) screens->functionToCallLater = nullptr;
    SetShown(NextStageButton, false);
    if (screens) {
        screens->EnableLoadingScreen();
        screens->SetLoadingBar(0.5f);
    }
    // Raised before the stage number is read below, so a listener that changes the stage at once
    // is reflected in the scene that gets loaded.
    GameManager::OnStagestart.Raise();
    auto builder = LevelManager::Instance();
    auto level = builder ? builder->CurrentLevel() : nullptr;
    auto stage = level ? level->Stage(builder->CurrentStageInLevel()) : nullptr;
    if (stage) platform::SceneManager::Load(stage->SceneName);
    if (screens) {
        screens->DisableEndOfGameScreen();
        screens->EnableLoadingScreen();
    }
}

}  // namespace game
