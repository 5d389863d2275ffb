/*
 * Lets the player swap a held perk for a newly offered one. InitializeWithNewPerk must run first:
 * it fills and binds the cells and stores the offer. A tap on a cell then goes through SelectPerk,
 * which keeps the choice in SelectePerk, and DiscardSelected acts on that choice and closes the
 * screen. OnDisable clears the selection, so the next opening starts with nothing chosen.
 */
#include "combat/perks/screens/PerkScreenChoice.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/display/PerkIngameUIManager.h"
#include "levelruns/GameManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "platform/core/Time.h"
#include "platform/json/Enum.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

void PerkItemChoice::Initialise(Perks perk, int tier) {
    LocalPerk = perk;
    Tier = tier;
    // A cell's background takes the tier colour and its rim the background colour, the other way from a card.
    PerkCardText::Paint({PerkImage, PerkRim, PerkBG, PerkDashes}, perk, tier);
}

void PerkItemChoice::ShowMarks(bool shown) {
    if (SelectedObject) SelectedObject->SetActive(shown);
    if (SelectedCrossObject) SelectedCrossObject->SetActive(shown);
}

void PerkScreenChoice::Bind(platform::Ref<PerkItemChoice> cell) {
    if (!cell->SelectButton) return;
    // The cells are reused at each opening, so the old handler goes first; otherwise one tap would
    // run SelectPerk once for each time the screen had been filled.
    cell->SelectButton->onClick.Clear();
    cell->SelectButton->onClick.Add([this, cell] { SelectPerk(cell); }, this);
}

void PerkScreenChoice::InitializeWithNewPerk(Perks newperk, int tier) {
    const auto& perks = *PerkManager::Instance();
    const auto& slots = GameManager::Instance()->PlayerRef->PerkUiManager->PerkSlotOrder;
    for (std::size_t i = 0; i < EquippedPerkItemChoiceList.size(); ++i) {
        auto& cell = EquippedPerkItemChoiceList[i];
        // Bar slots count from 1 and cells from 0, so cell 0 shows slot 1. A slot missing from the
        // map gives its cell Perks::TOTAL, and selecting that cell leaves DiscardSelected with
        // nothing to do.
        const auto slot = slots.find(static_cast<int>(i) + 1);
        const Perks perk = slot == slots.end() ? Perks::TOTAL : slot->second;
        cell->Initialise(perk, perks.GetOldPerkStack(perk));
        Bind(cell);
    }
    NewPerkToAdd = newperk;
    NewPerkTier = tier;
    NewPerk->Initialise(newperk, tier);
    Bind(NewPerk);
    if (PerkText) PerkText->SetValue("");
    if (PerkDescription) PerkDescription->SetValue("");
    PerkCardText::ShowHealth(Health);
    if (Level) Level->SetValue(std::to_string(GameManager::Instance()->CurrentLevel));
}

void PerkScreenChoice::SelectPerk(platform::Ref<PerkItemChoice> cell) {
    SelectePerk = cell->LocalPerk;
    SelectedPerkTier = cell->Tier;
    cell->SelectPerk();
    if (PerkText) PerkText->SetValue(PerkCardText::Name(SelectePerk));
    // The new perk is described at the tier on offer, a held one at the stacks the player has now.
    const int tier = cell == NewPerk ? NewPerkTier : PerkManager::Instance()->GetOldPerkStack(SelectePerk);
    if (PerkDescription) PerkDescription->SetValue(PerkCardText::Description(SelectePerk, tier));
    for (auto& other : EquippedPerkItemChoiceList)
        if (other != cell) other->DeSelectPerk();
    if (NewPerk != cell) NewPerk->DeSelectPerk();
}

void PerkScreenChoice::DiscardSelected() {
    if (SelectePerk == Perks::TOTAL) return;
    AnalyticsManager::DiscardPerk(std::string(platform::json::EnumName(SelectePerk)), ProfileManager::m_CampaignStage(),
                                  SelectedPerkTier);
    // Discarding the new perk itself skips this block: it is reported to analytics and the screen
    // closes, but the held perks stay as they are.
    if (SelectePerk != NewPerkToAdd) {
        auto& perks = *PerkManager::Instance();
        perks.RemovePerk(SelectePerk);
        perks.ActivatePerk(NewPerkToAdd, NewPerkTier, true);
        // The new perk is recorded like any pick, so a resumed run keeps it.
        if (ProfileManager::PlayerPersistence)
            ProfileManager::PlayerPersistence->SavedArenaProgress().PerkListAddPerk(NewPerkToAdd, NewPerkTier);
    }
    UIManager::Instance()->DisablePerkChoiceScreen();
}

void PerkScreenChoice::OnDisable() {
    SelectePerk = Perks::TOTAL;
    if (PerkText) PerkText->SetValue("");
    if (PerkDescription) PerkDescription->SetValue("");
    for (auto& cell : EquippedPerkItemChoiceList)
        if (cell) cell->DeSelectPerk();
    if (NewPerk) NewPerk->DeSelectPerk();
}

void PerkScreenChoice::OnUpdate() {
    const float step = platform::Time::UnscaledDeltaTime();
    ColourTimer += step;
    GoalColour = PerkCardText::NextGoal(ColourTimer, GoalColour);
    if (ColorToTurn) {
        const glm::vec4 c = ColorToTurn->Color();
        // Moves the colour by a share of the remaining gap equal to the frame's seconds: a 0.02 s
        // frame covers 2% of it. The clamp keeps a frame longer than 1 s from overshooting the
        // goal.
        ColorToTurn->SetColor(c + (GoalColour - c) * std::clamp(step, 0.0f, 1.0f));
    }
}

}  // namespace game
