/*
 * Shows a bought pack and follows its fly-in through two events of CurrencyAnimationManager.
 * Initialise sets the number and starts the fly-in, ReleaseCurrency then lowers the number, and
 * CurrencyEnded sets End, which starts the closing countdown in OnUpdate. The listeners are
 * attached only while the component is enabled.
 */
#include "shell/currency/CurrencyScreenManager.h"

#include "foundation/icons/IconConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/json/Enum.h"
#include "shell/UIManager.h"
#include "shell/currency/CurrencyAnimationManager.h"

namespace game {

void CurrencyScreenManager::OnEnable() {
    if (auto manager = CurrencyAnimationManager::Instance()) {
        manager->ReleaseCurrency.Add(this, &CurrencyScreenManager::UpdateValue);
        manager->CurrencyEnded.Add(this, &CurrencyScreenManager::UpdateEndState);
    }
}

void CurrencyScreenManager::OnDisable() {
    if (auto manager = CurrencyAnimationManager::Instance()) {
        manager->ReleaseCurrency.Remove(this, &CurrencyScreenManager::UpdateValue);
        manager->CurrencyEnded.Remove(this, &CurrencyScreenManager::UpdateEndState);
    }
}

void CurrencyScreenManager::Initialise(PurchaseType type, const std::string& productName, int amount) {
    // Amount is both the number shown and the remainder that UpdateValue counts down, so it
    // restarts with each pack.
    Amount = amount;
    auto icons = IconConfig::Instance();
    if (type == PurchaseType::Gems) {
        CurrencyAnimationManager::Play(amount, CurrencyAmountSocket, CurrencyType::GEM);
        if (gemAmount) {
            gemAmount->Owner().SetActive(true);
            gemAmount->SetValue(platform::ReplaceDigitRuns(gemAmount->Value(), platform::ToText(Amount)));
        }
        if (goldAmount) goldAmount->Owner().SetActive(false);
        // Setting this after Play is early enough: Play only books a spawn point, and releases
        // come from the manager's OnUpdate. UpdateValue needs it to pick the right label.
        IsGem = true;
        // A product name that matches no enum value leaves the picture as it was.
        if (auto kind = platform::json::EnumFromName<StoreGemTypes>(productName); kind && icons && Product)
            Product->SetSprite(icons->GetStoreGemIcon(*kind));
    } else if (type == PurchaseType::Coins) {
        CurrencyAnimationManager::Play(amount, CurrencyAmountSocket, CurrencyType::GOLD);
        if (goldAmount) {
            goldAmount->Owner().SetActive(true);
            goldAmount->SetValue(platform::ReplaceDigitRuns(goldAmount->Value(), platform::ToText(Amount)));
        }
        if (gemAmount) gemAmount->Owner().SetActive(false);
        IsGem = false;
        if (auto kind = platform::json::EnumFromName<StoreGoldTypes>(productName); kind && icons && Product)
            Product->SetSprite(icons->GetStoreGoldIcon(*kind));
    }
}

void CurrencyScreenManager::UpdateValue(int value) {
    // A pack of 100 gems flies as 10 particles of 10 with the manager's defaults, so the label
    // runs 90, 80 and so on down to 0.
    Amount -= value;
    auto text = IsGem ? gemAmount : goldAmount;
    if (text) text->SetValue(platform::ReplaceDigitRuns(text->Value(), platform::ToText(Amount)));
}

void CurrencyScreenManager::UpdateEndState() {
    End = true;
}

void CurrencyScreenManager::OnUpdate() {
    if (!End) return;
    elapsedSec += platform::Time::UnscaledDeltaTime();
    if (elapsedSec < displayTime) return;
    // Both are reset before closing, so that the next opening waits for its own fly-in and gets
    // the full displayTime.
    elapsedSec = 0;
    End = false;
    if (auto screens = UIManager::Instance()) screens->DisableCurrencyScreen();
}

}  // namespace game
