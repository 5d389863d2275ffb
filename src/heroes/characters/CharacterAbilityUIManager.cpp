/*
 * Connects the ability button to the state of the run. OnCreate settles the ability, sets its
 * icons and subscribes UpdateCooldown to the run's event, and FireAbilty spends the charge.
 * Charge, cooldown and active state live in GameManager; the component keeps just the ability type
 * and reads the rest afresh on each call.
 */
#include "heroes/characters/CharacterAbilityUIManager.h"

#include "analytics/AnalyticsManager.h"
#include "foundation/icons/IconConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/json/Enum.h"
#include "platform/machines/StateMachine.h"
#include "platform/ui/Image.h"
#include "playerdata/ProfileManager.h"

namespace game {

void CharacterAbilityUIManager::OnCreate() {
    auto profile = ProfileManager::Instance();
    // The test environment skips the hero tables, so the button works there whatever hero is
    // equipped.
    if (profile && profile->TestEnvironment) {
        currentAbility = AbilityTypes::RangedExplosion;
    } else {
        auto heroes = CharacterConfig::Instance();
        currentAbility = heroes ? heroes->GetCharacterAbility() : AbilityTypes::Locked;
        if (currentAbility == AbilityTypes::Locked) {
            if (LockedImage) LockedImage->SetActive(true);
            // Leaving here skips the icons and the subscription, so a locked button never redraws
            // its charge.
            return;
        }
    }
    if (auto icons = IconConfig::Instance()) {
        const auto* icon = icons->GetAbilityIcon(currentAbility);
        for (const auto& image : {CharacterAbilityImage, CharacterAbilityImageActive, CooldownSlider})
            if (image) image->SetSprite(icon);
    }
    if (auto run = GameManager::Instance())
        run->UpdateAbiltyCoolDown.Add(this, &CharacterAbilityUIManager::UpdateCooldown);
    // The event tells of later changes only, so the first state is drawn by hand.
    UpdateCooldown();
}

void CharacterAbilityUIManager::OnDestroy() {
    if (auto run = GameManager::Instance())
        run->UpdateAbiltyCoolDown.Remove(this, &CharacterAbilityUIManager::UpdateCooldown);
}

void CharacterAbilityUIManager::UpdateCooldown() {
    auto run = GameManager::Instance();
    if (!run) return;
    const float cooldown = run->AbilityCooldown();
    const float charge = static_cast<float>(run->CooldownHitCounter);
    // With a cooldown of 120 and a charge of 30 the slider fills to 0.25. A cooldown of 0 counts
    // as full, which also avoids dividing by zero.
    if (CooldownSlider) CooldownSlider->SetFillAmount(cooldown > 0 ? charge / cooldown : 1.0f);
    if (AbilityAvailableImage) AbilityAvailableImage->SetActive(cooldown <= charge);
}

void CharacterAbilityUIManager::FireAbilty() {
    auto run = GameManager::Instance();
    // A locked ability has nothing to fire: its button shows the lock, and pressing it would set off an empty
    // blast that hurts for 0.
    if (currentAbility == AbilityTypes::Locked) return;
    // A charge equal to the cooldown is enough, matching the test that lights
    // AbilityAvailableImage.
    if (!run || run->AbilityCooldown() > static_cast<float>(run->CooldownHitCounter)) return;
    auto levels = LevelManager::Instance();
    auto tile = levels ? levels->ActiveTile() : nullptr;
    if (!tile) return;  // no tile is being played: keep the charge
    // Every refusal comes before the first change to the run, so a refused press costs no charge.
    if (tile->TypeOfTile == TileType::Chest || tile->TypeOfTile == TileType::Devil ||
        tile->TypeOfTile == TileType::Fairy)
        return;
    platform::StateMachine::Broadcast("Power Trigger");
    run->CooldownHitCounter = 0;
    UpdateCooldown();
    AnalyticsManager::UseAbility(std::string(platform::json::EnumName(currentAbility)),
                                 ProfileManager::m_CampaignStage());
    run->AbilityIsActive = true;
    if (auto heroes = CharacterConfig::Instance()) run->AbilityDurationTimer = heroes->GetAbilityDuration();
}

}  // namespace game
