/*
 * Each card on this screen is driven by an ability type alone: the card and the confirmation both
 * look up their text and icon from it through Row and Icon. OnEnable fills AbiltyItemList from the
 * playstyle table and OnDisable empties it. A click runs from the card's ActivateSecondaryAbility
 * into the run, and then back through parentRef to StartPhase2 on the screen that built the card.
 */
#include "heroes/characters/SecondaryAbilityScreen.h"

#include "analytics/AnalyticsManager.h"
#include "foundation/icons/IconConfig.h"
#include "heroes/characters/SecondaryAbilityConfig.h"
#include "levelruns/GameManager.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/json/Enum.h"
#include "platform/machines/StateMachine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Without the table this returns an empty record, whose levelUnlock of 0 locks nothing at user
// level 0 or above.
SecondaryAbilityConfigData Row(ItemSecondaryAbility type) {
    auto table = SecondaryAbilityConfig::Instance();
    return table ? table->GetSecondaryAbalityStats(type) : SecondaryAbilityConfigData{};
}

const platform::Sprite* Icon(ItemSecondaryAbility type) {
    auto icons = IconConfig::Instance();
    return icons ? icons->GetSecondaryAbilityIcon(type) : nullptr;
}

// Falls back to level 0 without the level table or a profile, so rows that unlock at 1 or later
// stay locked.
int UserLevel() {
    auto levels = UserExpRewardsConfig::Instance();
    if (!levels || !ProfileManager::PlayerPersistence) return 0;
    return levels->GetLevelfromExp(ProfileManager::PlayerPersistence->UserExp().Value());
}

}  // namespace

void SecondaryAbilityScreen::OnEnable() {
    auto table = SecondaryAbilityConfig::Instance();
    if (!table || !SecondaryAbilityPrefab || !AbilityParent) return;
    auto self = Owner().Get<SecondaryAbilityScreen>();
    for (const auto& row : table->SecondaryAblityData) {
        auto card = platform::Instantiate(*SecondaryAbilityPrefab, AbilityParent);
        auto item = card->Get<SecondaryAbilityItem>();
        if (!item) continue;
        // Only the kind is handed over and Initialize looks the row up again, so two rows of one
        // kind would give two cards that both show the first.
        item->Initialize(row.AbilityType, self);
        AbiltyItemList.push_back(item);
    }
}

void SecondaryAbilityScreen::OnDisable() {
    for (const auto& item : AbiltyItemList)
        if (item) platform::Destroy(platform::Ref<platform::Object>(&item->Owner()));
    AbiltyItemList.clear();
}

void SecondaryAbilityScreen::StartPhase2(ItemSecondaryAbility abilityType) {
    if (Phase1) Phase1->SetActive(false);
    if (Phase2) Phase2->SetActive(true);
    const auto row = Row(abilityType);
    if (AbilityImage) AbilityImage->SetSprite(Icon(abilityType));
    if (Name) Name->SetValue(row.Name);
    if (Description) Description->SetValue(row.InDepthDescription);
}

void SecondaryAbilityScreen::CloseMenu() {
    // Puts the phases back before the screen goes, so the next opening starts at the cards and not
    // at the old confirmation.
    if (Phase1) Phase1->SetActive(true);
    if (Phase2) Phase2->SetActive(false);
    if (auto ui = UIManager::Instance()) ui->DisablePlaystyleScreen();
}

void SecondaryAbilityItem::Initialize(ItemSecondaryAbility abilityType,
                                      platform::Ref<SecondaryAbilityScreen> ParentScreenRef) {
    parentRef = ParentScreenRef;
    const auto row = Row(abilityType);
    if (AbilityImage) AbilityImage->SetSprite(Icon(abilityType));
    if (Name) Name->SetValue(row.Name);
    if (Description) Description->SetValue(row.Description);
    localAbilityType = abilityType;
    // The unlock level itself is enough: with levelUnlock 5, user level 4 locks the card and 5
    // leaves it open. This branch only ever locks; an open card relies on clickAble starting true.
    if (UserLevel() < row.levelUnlock) {
        if (LockOverlay) LockOverlay->SetActive(true);
        if (LevelText) LevelText->SetValue("Player Lvl." + std::to_string(row.levelUnlock));
        clickAble = false;
    }
}

void SecondaryAbilityItem::ActivateSecondaryAbility() {
    if (!clickAble) return;
    // The run takes the choice before the broadcast, so a machine that reads it on "SetSecondary"
    // finds the new one.
    if (auto run = GameManager::Instance()) run->SetActiveWeaponSecondary(localAbilityType);
    AnalyticsManager::PlaystylePicked(std::string(platform::json::EnumName(localAbilityType)),
                                      ProfileManager::m_CampaignStage());
    platform::StateMachine::Broadcast("SetSecondary");
    if (parentRef) parentRef->StartPhase2(localAbilityType);
}

}  // namespace game
