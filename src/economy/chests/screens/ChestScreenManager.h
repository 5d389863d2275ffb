#pragma once
// The chest reveal screen, for a chest opened outside a level (bought in the shop, or from a claimed reward): it
// rolls the chest's loot (paid at once), lets the loot fly out of the chest into a row of slots, then turns the
// slots over one by one with sounds and effects by tier; items of tier 2 and above get a spotlight. A first tap
// speeds the rest up; a tap after the end closes the screen. It runs on unscaled time, since game time is frozen
// while it is open. Entries beyond the last slot are paid but not shown; a loot with nothing in it ends at once.

#include <vector>

#include <glm/glm.hpp>

#include "economy/chests/ChestData.h"
#include "economy/chests/ChestTypes.h"
#include "economy/loot/Loot.h"
#include "foundation/Singleton.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace game {

class ItemAnimationController;
class ChestAnimationScriptController;

class ChestScreenManager : public Singleton::Only<ChestScreenManager> {
public:
    // Wired by content; the three lists have one entry per slot.
    std::vector<platform::Ref<platform::Object>> Slots;
    std::vector<platform::Ref<ItemAnimationController>> Displays;
    std::vector<platform::Ref<platform::Animator>> Items;
    platform::Ref<ChestAnimationScriptController> Chest;
    platform::Ref<platform::Animator> ChestSocketAnimator;
    int ItemsCount = 0;
    float TimeToWait = 0.5f;
    float ElapsedTime = 0;
    int NrRevealed = 0;
    platform::Ref<platform::Object> BorderFX;
    platform::Ref<platform::CanvasGroup> BorderGroup;
    platform::Ref<platform::Image> Border1, Border2, Border3, Border4;
    platform::Ref<platform::Button> BackButton;
    platform::Ref<platform::Object> TapAnyWhereText;

    int AmountPlacedDown = 0;
    ChestData chestData;
    bool RevealItems = false;
    bool IsWaitingTillEndOfLastItem = false;
    bool FirstIsRevealed = false;
    bool IsEverythingRevealed = false;
    bool RevealingHighTier = false;
    float TimeToFade = 0.5f;
    float originalTimeToWait = 0.5f, origianlTimeToFade = 0.5f, originalChestWaitTime = 0.1f;
    float elapsedFadeTime = 0;
    bool FadeOutBorder = false;
    bool tappedOnce = false;
    bool readyToClose = false;

    void OnCreate() override;
    void OnUpdate() override;

    /// Prepares an opening of `type`: rolls and pays its loot, then lays it out.
    void Initialise(ChestTypes type);
    /// Lays out a loot that has been paid already (the second half of Initialise).
    void ShowLoot(const Loot& loot);
    void TappedScreen();

    void AddPlacedDown();
    void RevealHighTier(int index);
    void StopRevealingHighTier(int index);
    void ShowBorder(bool show);
    void ColorBorder(glm::vec4 color, bool reset);
    /// The position of a display in Displays; -1 when it is none of them.
    int IndexOf(const ItemAnimationController& display) const;

    /// Material kinds in the order the reveal shows them (a plain sort cannot do it: the rule is no ordering).
    static std::vector<std::pair<WeaponID, int>> OrderMaterials(const std::map<WeaponID, int>& materials);

private:
    void RevealNext();
    void EverythingRevealed();
};

}  // namespace game
