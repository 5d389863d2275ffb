#pragma once
// Shows what a bought special offer held: the chest socket and slot displays of the reveal screen, all face up;
// nothing is turned over, and the confirm button appears once every display has landed. It only shows: the shop
// has paid already. Entries beyond the last slot are paid but not shown; an offer with no entry can be closed at
// once.

#include <vector>

#include "economy/shop/PurchasableItem.h"
#include "foundation/Singleton.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"

namespace game {

class ItemAnimationController;
class ChestAnimationScriptController;

class SpecialOfferScreen : public Singleton::Only<SpecialOfferScreen> {
public:
    // Wired by content; the three lists have one entry per slot.
    std::vector<platform::Ref<platform::Object>> Slots;
    std::vector<platform::Ref<ItemAnimationController>> Displays;
    std::vector<platform::Ref<platform::Animator>> Items;
    platform::Ref<ChestAnimationScriptController> Chest;
    platform::Ref<platform::Animator> ChestSocketAnimator;
    int ItemsCount = 0;
    float TimeToWait = 1.5f;
    float ElapsedTime = 0;
    int NrRevealed = 0;
    platform::Ref<platform::Button> ConfirmButton;
    int AmountPlacedDown = 0;
    bool IsEverythingRevealed = false;
    platform::Ref<platform::Object> pressAnywhereToContinue;

    void OnCreate() override;
    void Initialise(const PurchasableItem& info);
    void AddPlacedDown();

private:
    void AllLanded();
};

}  // namespace game
