/*
 * Draws one hero choice and reports clicks on it. RefreshUI stores the hero first, then fills the
 * picture, name, button state, usage mark and details text, skipping widgets that are not wired.
 * The verdict from MissionManager::IsHeroUsable drives both the button and ShowUsageMark. The
 * click handler reads SelectedCharacter at click time, so a click reports the hero drawn last.
 */
#include "meta/missions/screens/MissionHeroUI.h"

#include "foundation/icons/IconConfig.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/characters/CharacterConfig.h"
#include "meta/missions/MissionManager.h"
#include "meta/missions/screens/MissionUI.h"
#include "platform/core/Format.h"
#include "platform/json/Enum.h"

namespace game {

std::string MissionHeroUI::ModifierText(float m) {
    if (m > 0) return "+" + platform::Format("{0}", m) + "%";
    if (m < 0) return "+ " + platform::Format("{0}", m) + "%";
    return platform::Format("{0}", m) + "%";
}

void MissionHeroUI::RefreshUI(CharacterTypes hero) {
    auto manager = MissionManager::Instance();
    // Without a manager the entry is judged by a default-constructed row.
    RefreshUI(hero, manager ? manager->CurrentSelectedMission() : MissionsConfigData{});
}

void MissionHeroUI::RefreshUI(CharacterTypes hero, const MissionsConfigData& row) {
    SelectedCharacter = hero;
    if (heroSprite)
        if (auto icons = IconConfig::Instance()) heroSprite->SetSprite(icons->GetCharacterIcon(hero));
    if (heroNameText)
        heroNameText->SetValue(hero == CharacterTypes::UNDEFINED ? std::string(MERCENARIES_NAME)
                                                                 : std::string(platform::json::EnumName(hero)));
    auto manager = MissionManager::Instance();
    MissionManager::HeroUsageState state = MissionManager::HeroUsageState::UNDEFINED;
    // Without a manager the call is skipped and state stays UNDEFINED: the button is disabled, and
    // ShowUsageMark logs a warning and leaves the previous mark as it was.
    const bool usable = manager && manager->IsHeroUsable(hero, state, row);
    if (heroButton) heroButton->SetInteractable(usable);
    if (heroUsageImage && heroUsageImageHolder) ShowUsageMark(state);
    if (!detailsText) return;
    // The mercenary has a price instead of a bonus, so this branch returns before the modifier
    // lookup. A cost of 50 reads as 50 followed by the gold sprite tag.
    if (hero == CharacterTypes::UNDEFINED) {
        detailsText->SetValue(platform::Format("{0}", row.MissionInfo.MissionMercenaryGoldCost) +
                              " <sprite name=\"GoldIcon\">");
        return;
    }
    float modifier = 0;
    if (auto table = CharacterConfig::Instance())
        modifier = table->GetCharacterMissionModifier(hero, MissionType::Default).MissionSuccessRate;
    detailsText->SetValue(ModifierText(modifier));
}

void MissionHeroUI::ShowUsageMark(MissionManager::HeroUsageState state) {
    using State = MissionManager::HeroUsageState;
    auto screen = MissionUI::Instance();
    if (state == State::Usable) {
        heroUsageImageHolder->SetActive(false);
        return;
    }
    const platform::Sprite* mark = nullptr;
    switch (state) {
        case State::Locked: mark = screen ? screen->LockIcon : nullptr; break;
        case State::Equipped: mark = screen ? screen->EquippedIcon : nullptr; break;
        case State::OnMission: mark = screen ? screen->OnMissionIcon : nullptr; break;
        case State::NotEnoughGold: mark = screen ? screen->NotEnoughGoldIcon : nullptr; break;
        default: HSDebug::LogWarning(platform::Format("Case Not Handled for {0}", static_cast<int>(state))); return;
    }
    heroUsageImage->SetSprite(mark);
    heroUsageImageHolder->SetActive(true);
}

void MissionHeroUI::RegisterOnClickCallBack(std::function<void(CharacterTypes)> callback) {
    // Repeated calls are harmless, but only the first callback is kept. Without a button the flag
    // stays false, so a later call can still bind.
    if (registeredListner_ || !heroButton) return;
    registeredListner_ = true;
    callback_ = std::move(callback);
    heroButton->onClick.Add(
        [this] {
            if (callback_) callback_(SelectedCharacter);
        },
        this);
}

void MissionHeroUI::OnDestroy() {
    // The click handler tests the callback first, so a click that still arrives after this does
    // nothing.
    callback_ = nullptr;
}

}  // namespace game
