#pragma once
// The screen at the end of a run: victory after the last tile, defeat after a death that was not revived. It shows
// how far the player got, presents the run's loot one icon after another in real time (the game may be frozen
// under it) and keeps each icon at what has been paid while it is shown, and ends the run with the return to the
// menu. A defeat early in the story gives the start energy back.

#include <map>
#include <set>
#include <string>
#include <utility>

#include "heroes/items/WeaponID.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"

namespace game {

class PlayerItem;

class EndOfLevelScreen : public platform::Component {
public:
    static constexpr const char* kReachedFormat = " {0} Arenas on Level {1}";

    // Wired by content.
    platform::Ref<platform::Text> ReachedText;
    platform::Ref<platform::Object> Victory;
    /// Its own active flag, which hiding the screen keeps, tells the return to the menu that the run was lost.
    platform::Ref<platform::Object> Defeat;
    platform::Ref<platform::Object> LootParent;
    platform::Ref<platform::Object> NextStageButton;
    platform::Ref<platform::Object> ReturnToMenuButton;
    /// The loot icon; the screen manager's item cell when unset.
    const platform::Template* itemIcon = nullptr;

    void OnDisable() override;

    void InitializeDeathEndScreen();
    void InitializeCompletedEndScreen();
    void InitializeCompletedEndScreen_TEMP(int arenasCompleted, int levelNumber);
    void InitialiseButtons();
    void ActivateReturnToMenuButton();
    void ReturnToMenu();
    void GoToNextStage();

    /// The refund rule of a defeat: the stored campaign stage is the level just lost, above 1 and at most
    /// `refundLevel`, and no more than `refundArena` arenas were passed.
    static bool RefundsEnergy(int campaignStage, int activeLevel, int previousArenaCount, int refundLevel,
                              int refundArena);

private:
    /// What the loot row shows, so that it can follow the run's loot as more is paid.
    struct Shown {
        std::map<WeaponID, std::pair<platform::Ref<platform::Object>, int>> materials;
        platform::Ref<platform::Object> gold;
        int goldAmount = 0;
        std::set<const PlayerItem*> items;
    };

    void ShowReached(const std::string& arenas, int level);
    void StartShowcase();
    platform::Routine ShowcaseLoot();
    /// Brings the row up to the run's loot: an amount that grew is shown at once, and the first entry that has no
    /// icon yet gets one. Answers whether it made an icon.
    bool PresentNext();
    platform::Ref<platform::Object> MakeIcon();

    Shown shown_;
    platform::RoutineHandle showcase_;
};

}  // namespace game
