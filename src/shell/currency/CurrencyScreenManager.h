#pragma once
// The screen of a bought coin or gem pack: it shows the pack and its amount, starts the fly-in from the pack, counts
// the shown number down as the particles leave the pack and closes itself a second after the last one has landed.

#include <string>

#include "economy/shop/PurchaseType.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class CurrencyScreenManager : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> CurrencyAmountSocket;  // where the pack's particles start
    platform::Ref<platform::Text> gemAmount;
    platform::Ref<platform::Text> goldAmount;
    platform::Ref<platform::Image> Product;

    float elapsedSec = 0;
    float displayTime = 1;
    bool IsGem = false;
    int Amount = 0;  // still to be released
    bool End = false;

    /// Fills the screen for a bought pack and starts its fly-in; kinds other than coins and gems change nothing.
    void Initialise(PurchaseType type, const std::string& productName, int amount);
    /// A particle left with `value`: the shown number falls by it.
    void UpdateValue(int value);
    /// The last particle landed: the screen closes after `displayTime`.
    void UpdateEndState();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace game
