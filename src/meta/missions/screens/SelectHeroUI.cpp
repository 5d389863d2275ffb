/*
 * Builds the hero pop-up's entries and forwards the chosen hero to MissionUI. Initialize makes the
 * mercenary entry, and each ShowHeroPopUp redraws it, then finds or makes one entry per stored
 * hero by its SelectedCharacter. Entries stay in missionHeroUIList between openings. Closing after
 * a choice is left to MissionUI::UpdateSelectdHero, which decides whether the choice is
 * acceptable.
 */
#include "meta/missions/screens/SelectHeroUI.h"

#include "foundation/logging/HSDebug.h"
#include "meta/missions/screens/MissionHeroUI.h"
#include "meta/missions/screens/MissionUI.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

void SelectHeroUI::OnEnable() {
    if (!hasInitialized) Initialize();
}

void SelectHeroUI::Initialize() {
    if (heroSelectPopupUI) heroSelectPopupUI->SetActive(false);
    if (closeButton) closeButton->onClick.Add(this, &SelectHeroUI::HideHeroPopUp);
    // The mercenary has to be the first entry made: ShowHeroPopUp redraws index 0 as the mercenary
    // and searches for heroes from index 1.
    auto mercenary = MakeEntry();
    if (mercenary) {
        mercenary->RefreshUI(CharacterTypes::UNDEFINED);
        mercenary->RegisterOnClickCallBack([this](CharacterTypes hero) { OnHeroSelected(hero); });
    }
    hasInitialized = true;
}

void SelectHeroUI::OnDestroy() {
    if (closeButton) closeButton->onClick.Remove(this, &SelectHeroUI::HideHeroPopUp);
}

platform::Ref<MissionHeroUI> SelectHeroUI::MakeEntry() {
    // Without a template nothing is added, so the list can stay empty and callers must test the
    // result.
    if (!entryTemplate) return {};
    auto entry = platform::Instantiate(*entryTemplate, scrollRectContentTransfrom);
    auto hero = entry->GetInChildren<MissionHeroUI>(true);
    missionHeroUIList.push_back(hero);
    return hero;
}

void SelectHeroUI::ShowHeroPopUp() {
    // Covers an opening that comes before OnEnable. It must precede the activation below because
    // Initialize hides the pop-up.
    if (!hasInitialized) Initialize();
    if (heroSelectPopupUI) heroSelectPopupUI->SetActive(true);
    if (!missionHeroUIList.empty() && missionHeroUIList[0]) missionHeroUIList[0]->RefreshUI(CharacterTypes::UNDEFINED);
    if (!ProfileManager::PlayerPersistence) return;
    for (const auto& record : ProfileManager::PlayerPersistence->CharacterInventory().GetAllPlayerCharacters()) {
        if (!record) continue;
        if (record->CharacterType == CharacterTypes::UNDEFINED) {
            HSDebug::LogError("Character Type is Undefined Skipping");
            continue;
        }
        platform::Ref<MissionHeroUI> entry;
        for (std::size_t i = 1; i < missionHeroUIList.size(); ++i)
            if (missionHeroUIList[i] && missionHeroUIList[i]->SelectedCharacter == record->CharacterType)
                entry = missionHeroUIList[i];
        if (!entry) entry = MakeEntry();
        if (!entry) continue;
        // This also stores the hero in the entry, which is how the search above finds it at the
        // next opening.
        entry->RefreshUI(record->CharacterType);
        // A locked hero's entry gets no callback. Once the hero is unlocked, the next opening
        // binds it; for entries already bound the call changes nothing.
        if (record->Unlocked) entry->RegisterOnClickCallBack([this](CharacterTypes hero) { OnHeroSelected(hero); });
    }
}

void SelectHeroUI::HideHeroPopUp() {
    if (heroSelectPopupUI) heroSelectPopupUI->SetActive(false);
}

void SelectHeroUI::OnHeroSelected(CharacterTypes hero) {
    if (UITutorialManager::StartIdleRunning()) UITutorialManager::Advance();
    if (auto ui = MissionUI::Instance()) ui->UpdateSelectdHero(hero);
}

}  // namespace game
