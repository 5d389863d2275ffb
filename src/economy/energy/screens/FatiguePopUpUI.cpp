/*
 * Fills and drives the energy refill panel, and passes energy changes on to listening bars.
 * ShowPopUp reads potions, gems and adverts before revealing the panel, and the button handlers
 * leave the actual refill to FatigueSystem. With no potion held, the potion button opens a gem
 * question instead, and the purchase is made only from ConfirmPurchase. The relay works apart from
 * the panel: changes enter through the two Update methods and leave through events, whether or not
 * the panel is open.
 */
#include "economy/energy/screens/FatiguePopUpUI.h"

#include "economy/adverts/AdManager.h"
#include "economy/consumables/ConsumableManager.h"
#include "economy/energy/FatigueSystem.h"
#include "heroes/items/ItemConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/core/Log.h"
#include "platform/ui/Input.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Like the two helpers below, this answers 0 when its source does not exist, so the texts can be
// filled without a profile or manager.
int StoredGems() {
    auto persistence = ProfileManager::PlayerPersistence;
    return persistence ? persistence->Gems().Value() : 0;
}

int FatiguePotions() {
    auto potions = ConsumableManager::Instance();
    return potions ? potions->GetAmountOfFatigueConsumambles() : 0;
}

int GemPrice() {
    auto energy = FatigueSystem::Instance();
    return energy ? energy->GemCostForStamina() : 0;
}

void SetShown(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void FatiguePopUpUI::OnCreate() {
    DoNotDestroy::OnCreate();
    if (!IsME()) return;
    SetShown(popUp, false);
    SetShown(confirmPurchaseUi, false);
    // Refreshes registered before this point are lost, so hero icons have to register after
    // OnCreate.
    OnCharacterScreenVisualUpdate.clear();
}

void FatiguePopUpUI::OnStart() {
    if (!IsME()) return;
    Refresh();
    if (watchAdButton)
        watchAdButton->onClick.Add(this, &FatiguePopUpUI::OnWatchAddButtonClicked);
    else
        platform::Log::Error("Watch Ad Button is Not Assigned");
    if (usePotionButton)
        usePotionButton->onClick.Add(this, &FatiguePopUpUI::OnUsePostionButton);
    else
        platform::Log::Error("Potion Button is Not Assigned");
    if (closeButton) closeButton->onClick.Add(this, &FatiguePopUpUI::HidePopUp);
    if (confirmButton) confirmButton->onClick.Add(this, &FatiguePopUpUI::ConfirmPurchase);
    if (cancelButton) cancelButton->onClick.Add(this, &FatiguePopUpUI::CancelPurchase);
}

void FatiguePopUpUI::OnDestroy() {
    if (IsME()) {
        if (watchAdButton) watchAdButton->onClick.Remove(this, &FatiguePopUpUI::OnWatchAddButtonClicked);
        if (usePotionButton) usePotionButton->onClick.Remove(this, &FatiguePopUpUI::OnUsePostionButton);
        if (closeButton) closeButton->onClick.Remove(this, &FatiguePopUpUI::HidePopUp);
    }
    DoNotDestroy::OnDestroy();
}

void FatiguePopUpUI::OnUpdate() {
    // An empty key name turns its shortcut off. If both name the same key, the show runs first and
    // the hide wins.
    if (!showPopUpKey.empty() && platform::Input::KeyPressed(showPopUpKey)) ShowPopUp();
    if (!hidePopUpKey.empty() && platform::Input::KeyPressed(hidePopUpKey)) HidePopUp();
}

void FatiguePopUpUI::ShowPopUp() {
    // Counts and prices are read before the panel appears, because nothing here polls them while
    // it is open.
    Refresh();
    SetShown(popUp, true);
}

void FatiguePopUpUI::HidePopUp() {
    // The question goes too, or it would still be standing when the panel is next shown.
    SetShown(confirmPurchaseUi, false);
    SetShown(popUp, false);
}

void FatiguePopUpUI::Refresh() {
    SetPotionUIData();
    SetAdsUIData();
}

bool FatiguePopUpUI::hasConsumables() const {
    return FatiguePotions() > 0;
}

void FatiguePopUpUI::SetPotionUIData() {
    const bool potions = hasConsumables();
    // A held potion enables the button whatever the balance. With none held and a price of 50, a
    // balance of 50 enables it and 49 does not.
    if (usePotionButton) usePotionButton->SetInteractable(potions || StoredGems() >= GemPrice());
    if (consumableAmountText) consumableAmountText->SetValue(std::to_string(FatiguePotions()));
    SetShown(hasConsumablesGroup, potions);
    SetShown(noConsumablesGroup, !potions);
    SetShown(gemPriceGroup, !potions);
    if (gemPriceText) gemPriceText->SetValue(std::to_string(GemPrice()) + " <sprite name=\"GemIcon\">");
}

void FatiguePopUpUI::SetAdsUIData() {
    auto persistence = ProfileManager::PlayerPersistence;
    const int left = persistence ? persistence->EnergyAdsRemainingForToday().Value() : 0;
    auto adverts = AdManager::Instance();
    // Without a profile the allowance counts as 0, which disables the button even if an advert is
    // ready.
    if (watchAdButton) watchAdButton->SetInteractable(left > 0 && adverts && adverts->AdIsReady());
    if (adsRemainingText) adsRemainingText->SetValue(platform::Format(REMAINING_ADS_TODAY_FORMAT, left));
}

void FatiguePopUpUI::UpdateCurrentActivePlayerUI(const std::shared_ptr<EnergySystemWrapper>& wrapper) {
    OnCurrentActivePlayerFatigueUpdate.Raise(wrapper);
}

void FatiguePopUpUI::UpdateAllCharacterVisualStatsUI(const std::shared_ptr<EnergySystemWrapper>& wrapper) {
    if (!wrapper) return;
    // Looked up with find, since indexing the map would add an empty event for a hero that has no
    // icon registered.
    auto it = OnCharacterScreenVisualUpdate.find(wrapper->characterType());
    if (it != OnCharacterScreenVisualUpdate.end()) it->second.Raise(wrapper);
}

void FatiguePopUpUI::RegisterCharacterVisual(CharacterTypes type, platform::Tracked* owner,
                                             std::function<void(std::shared_ptr<EnergySystemWrapper>)> refresh) {
    auto& entry = OnCharacterScreenVisualUpdate[type];
    // The first refresh held for a hero wins; a later one is silently dropped.
    if (!entry.Empty()) return;
    entry.Add(std::move(refresh), owner);
}

void FatiguePopUpUI::GoToCharacterScreen() {
    HidePopUp();
    if (auto screens = UIManager::Instance()) screens->EnableCharacterScreen();
}

void FatiguePopUpUI::OnWatchAddButtonClicked() {
    if (auto energy = FatigueSystem::Instance()) energy->WatchAdForEnergy();
}

void FatiguePopUpUI::OnUsePostionButton() {
    // Using a potion closes the panel, while the gem route keeps it open behind the question.
    if (hasConsumables()) {
        if (auto energy = FatigueSystem::Instance()) energy->UseConsumableToRecharge();
        HidePopUp();
        return;
    }
    PromptUserForPurchase();
}

void FatiguePopUpUI::PromptUserForPurchase() {
    // The potion by the name the player knows it; its id name only when the item table gives none.
    auto potion = ItemConfig::GetConfigItem(WeaponID::HeroFatigueRechargePotion);
    const std::string name =
        potion && !potion->m_Name.empty() ? platform::Term(potion->m_Name) : "HeroFatigueRechargePotion";
    if (confirmPurchaseText)
        confirmPurchaseText->SetValue(platform::Format(CONFIRM_PURCHASE_TEXT_FORMAT, name, GemPrice()));
    SetShown(confirmPurchaseUi, true);
}

void FatiguePopUpUI::ConfirmPurchase() {
    // The box closes before the purchase is tried, so it is gone whatever the outcome, while the
    // panel stays open. A missing FatigueSystem and a refused purchase both end at the error
    // screen.
    SetShown(confirmPurchaseUi, false);
    auto energy = FatigueSystem::Instance();
    if (!energy || !energy->BuyEnergyForGems()) {
        if (auto screens = UIManager::Instance()) screens->EnableErrorScreen(ErrorType::NotEnoughGems);
    }
}

void FatiguePopUpUI::CancelPurchase() {
    SetShown(confirmPurchaseUi, false);
}

}  // namespace game
