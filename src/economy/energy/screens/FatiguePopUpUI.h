#pragma once
// The hero energy refill pop-up: a rewarded advert (a few a day), an energy potion, or the same refill bought
// with gems when no potion is held. It also relays every energy change to the bars on screen: the equipped hero's
// bars listen to OnCurrentActivePlayerFatigueUpdate, and each hero icon registers one per-hero bar refresh.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "economy/energy/EnergySystemWrapper.h"
#include "foundation/Singleton.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class FatiguePopUpUI : public Singleton::DoNotDestroy<FatiguePopUpUI> {
public:
    static constexpr const char* REMAINING_ADS_TODAY_FORMAT = "{0} ads remaining today";
    static constexpr const char* CONFIRM_PURCHASE_TEXT_FORMAT = "Buy {0} for {1} gems?";

    // Wired by content.
    std::string showPopUpKey = "S";  // developer shortcuts
    std::string hidePopUpKey = "H";
    platform::Ref<platform::Object> popUp;  // the panel
    platform::Ref<platform::Button> usePotionButton;
    platform::Ref<platform::Button> watchAdButton;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Text> adsRemainingText;
    platform::Ref<platform::Object> gemPriceGroup;
    platform::Ref<platform::Text> gemPriceText;
    platform::Ref<platform::Text> consumableAmountText;
    platform::Ref<platform::Object> hasConsumablesGroup;
    platform::Ref<platform::Object> noConsumablesGroup;
    // The gem purchase's confirmation: the box, its question, and its two buttons.
    platform::Ref<platform::Object> confirmPurchaseUi;
    platform::Ref<platform::Text> confirmPurchaseText;
    platform::Ref<platform::Button> confirmButton;
    platform::Ref<platform::Button> cancelButton;

    /// The equipped hero's energy changed.
    platform::Event<std::shared_ptr<EnergySystemWrapper>> OnCurrentActivePlayerFatigueUpdate;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ShowPopUp();
    void HidePopUp();
    bool IsShowing() const { return popUp && popUp->ActiveSelf(); }
    /// Refreshes both button groups without showing.
    void Refresh();
    void UpdateCurrentActivePlayerUI(const std::shared_ptr<EnergySystemWrapper>& wrapper);
    void UpdateAllCharacterVisualStatsUI(const std::shared_ptr<EnergySystemWrapper>& wrapper);
    /// A hero icon's bar refresh; kept only when its hero type has none yet. It is dropped when `owner` dies.
    void RegisterCharacterVisual(CharacterTypes type, platform::Tracked* owner,
                                 std::function<void(std::shared_ptr<EnergySystemWrapper>)> refresh);
    void GoToCharacterScreen();
    /// The player holds at least one energy potion.
    bool hasConsumables() const;

    void OnWatchAddButtonClicked();
    void OnUsePostionButton();
    void ConfirmPurchase();
    void CancelPurchase();

private:
    void SetPotionUIData();
    void SetAdsUIData();
    void PromptUserForPurchase();

    std::map<CharacterTypes, platform::Event<std::shared_ptr<EnergySystemWrapper>>> OnCharacterScreenVisualUpdate;
};

}  // namespace game
