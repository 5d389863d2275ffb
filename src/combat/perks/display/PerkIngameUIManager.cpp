/*
 * Draws the held perks into slot cells and animates changes to them. A plain redraw fills the
 * cells from the distinct held perks, while Refresh compares those with what was last shown and
 * with each cell's drawn stack count, then starts a routine for what differs. The routines share
 * one flying icon and one description, and a running number decides which of them may use these.
 * The detail view and the saved-run cell draw on the same text and paint helpers.
 */
#include "combat/perks/display/PerkIngameUIManager.h"

#include <algorithm>
#include <cmath>

#include "combat/perks/PerkConfig.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/screens/PerkCardText.h"
#include "foundation/icons/IconConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Unlike DistinctHeldPerks, this needs a live PerkManager, and so does whatever draws a perk into
// a cell.
int HeldStacks(Perks perk) {
    return PerkManager::Instance()->GetOldPerkStack(perk);
}

std::string PositionText(glm::vec3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

/// The cell looks: icon by the perk's colour group, background by the tier, rim by the tier's background colour
/// and border.
void PaintCell(platform::Ref<platform::Image> icon, platform::Ref<platform::Image> background,
               platform::Ref<platform::Image> rim, Perks perk, int tier) {
    // CardImages is ordered icon, background, rim, dashes, so the swap here is deliberate in
    // effect: the rim image gets the tier's background colour and border sprite, and the
    // background image the plain tier colour. Putting the two in their named places would change
    // the look of the cells.
    PerkCardText::Paint({icon, rim, background, {}}, perk, tier);
}

}  // namespace

std::vector<Perks> DistinctHeldPerks() {
    std::vector<Perks> kinds;
    auto perks = PerkManager::Instance();
    if (!perks) return kinds;  // a stage played on its own has no perks
    // The first appearance decides the place: Burn, Ice, Burn gives Burn, Ice.
    for (Perks perk : perks->ActivePerks)
        if (std::find(kinds.begin(), kinds.end(), perk) == kinds.end()) kinds.push_back(perk);
    return kinds;
}

// ---- a slot ----

void PerkItemInGame::ShowLook(const platform::Ref<platform::Object>& look) {
    // Exactly the look passed in is switched on and the others off, so a cell cannot show two
    // states at once.
    for (const auto& each : {UninitializedObject, LockedObject, PerkObject})
        if (each) each->SetActive(each == look);
}

void PerkItemInGame::Initialise(Perks perk) {
    Locked = false;
    Blank = false;
    ShowLook(PerkObject);
    LocalPerk = perk;
    // This is a snapshot of the stacks at drawing time; Refresh finds a changed cell by comparing
    // it with the current count.
    LocalTier = HeldStacks(perk);
    PaintCell(PerkImage, PerkBG, PerkRim, perk, LocalTier);
}

void PerkItemInGame::InitializeLocked() {
    ShowLook(LockedObject);
    Locked = true;
}

void PerkItemInGame::InitializeUninitialized() {
    ShowLook(UninitializedObject);
    Blank = true;
    LocalPerk = Perks::TOTAL;
    LocalTier = 0;
}

// ---- the row ----

void PerkIngameUIManager::OnEnable() {
    // Remembers where the icon rests, because each flight leaves it elsewhere and the next has to
    // start from here.
    if (IconObjectRectTr) {
        const glm::vec2 at = IconObjectRectTr->AnchoredPosition();
        initialIconPosition = {at.x, at.y, 0};
    }
    platform::Log::Info("Initial: " + PositionText(initialIconPosition));
    PerksInitialized.clear();
    DrawSlots();
    ClearSlotOrder();
}

void PerkIngameUIManager::DrawSlots() {
    const std::vector<Perks> held = DistinctHeldPerks();
    for (std::size_t i = 0; i < EquippedPerkItemChoiceList.size(); ++i) {
        auto& cell = EquippedPerkItemChoiceList[i];
        // The limit is tested before the held perks, so a perk past the limit is not drawn. With 8
        // cells, a limit of 6 and 2 perks, cells 0 and 1 show perks, 2 to 5 are blank, and 6 and 7
        // are locked.
        if (static_cast<int>(i) >= perkLimit)
            cell->InitializeLocked();
        else if (i >= held.size())
            cell->InitializeUninitialized();
        else
            cell->Initialise(held[i]);
    }
}

void PerkIngameUIManager::ClearSlotOrder() {
    PerkSlotOrder.clear();
    for (int slot = 1; slot <= 6; ++slot) PerkSlotOrder[slot] = Perks::TOTAL;
}

void PerkIngameUIManager::RebuildSlotOrder() {
    // Cells count from 0 and slots from 1, so cell 0 fills slot 1.
    for (std::size_t i = 0; i < EquippedPerkItemChoiceList.size(); ++i)
        PerkSlotOrder[static_cast<int>(i) + 1] = EquippedPerkItemChoiceList[i]->LocalPerk;
}

void PerkIngameUIManager::LoadperksWithoutAnim() {
    DrawSlots();
    ClearSlotOrder();
    RebuildSlotOrder();
    // What is drawn now counts as shown, so the next pick animates only what is new.
    PerksInitialized = DistinctHeldPerks();
}

void PerkIngameUIManager::Refresh() {
    const std::vector<Perks> held = DistinctHeldPerks();
    Perks fresh = Perks::TOTAL;
    // Searching from the back picks the most recently added kind that has not been shown yet;
    // TOTAL means there is none.
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        if (std::find(PerksInitialized.begin(), PerksInitialized.end(), *it) == PerksInitialized.end()) {
            fresh = *it;
            break;
        }
    if (fresh != Perks::TOTAL) {
        // The new perk goes to the first cell that is blank or whose perk is no longer held, which
        // is how it takes the place of one that was given up.
        for (auto& cell : EquippedPerkItemChoiceList)
            if (cell->Blank || !PerkManager::CheckIfPresent(PerkManager::Instance()->ActivePerks, cell->LocalPerk)) {
                StartRoutine(Animate(cell, fresh));
                break;
            }
    }
    for (auto& cell : EquippedPerkItemChoiceList)
        if (cell->LocalTier != HeldStacks(cell->LocalPerk)) {
            StartRoutine(Animate(cell, cell->LocalPerk));
            break;
        }
    // Replaced only after the search above, which needs the list from the previous call.
    PerksInitialized = held;
}

platform::Routine PerkIngameUIManager::Animate(platform::Ref<PerkItemInGame> cell, Perks perk) {
    // Each arrival takes a number, and only the holder of the highest one may touch the shared
    // icon and description. If arrival 2 starts while 1 is waiting, latest() turns false for 1,
    // which then skips the flight and just draws its cell.
    const int arrival = ++arrivals_;
    const auto latest = [this, arrival] { return arrivals_ == arrival; };
    // The cell is claimed before the first wait, so a Refresh during the two seconds does not see
    // it as blank and give it to another perk.
    cell->LocalPerk = perk;
    cell->Blank = false;
    RebuildSlotOrder();
    if (IconObjectRectTr) IconObjectRectTr->SetAnchoredPosition({initialIconPosition.x, initialIconPosition.y});
    platform::Log::Info("next one : " + PositionText(initialIconPosition));
    if (IconObject) IconObject->SetActive(true);
    if (DescObject) DescObject->SetActive(true);
    if (topIcon) topIcon->Initialise(perk);
    const int tier = HeldStacks(perk);
    if (PerkTextTitle) {
        PerkTextTitle->SetValue(PerkCardText::Name(perk));
        auto icons = IconConfig::Instance();
        PerkTextTitle->SetColor(tier == 1 || !icons ? glm::vec4(1) : icons->GetTierColor(tier));
    }
    if (PerkTextDescription) PerkTextDescription->SetValue(PerkCardText::Description(perk, tier));
    co_await platform::RealSeconds(2);
    if (latest() && DescObject) DescObject->SetActive(false);
    auto target = cell->Owner().Get<platform::RectTransform>();
    // Two arrivals cannot both steer the one icon: each would hold it short of its own cell for ever.
    while (latest() && IconObjectRectTr && target) {
        const glm::vec2 from = IconObjectRectTr->AnchoredPosition();
        const glm::vec2 to = target->AnchoredPosition();
        // Each step covers only a share of the remaining way, so the flight ends within 2 units
        // instead of waiting for an exact match.
        if (glm::length(to - from) <= 2) break;
        // A frame of 0.016 s moves the icon 16% of the remaining way. The clamp keeps a frame
        // longer than 0.1 s from overshooting the cell.
        const float share = std::clamp(platform::Time::DeltaTime() * 10, 0.0f, 1.0f);
        IconObjectRectTr->SetAnchoredPosition(from + (to - from) * share);
        co_await platform::NextFrame();
    }
    if (latest() && IconObject) IconObject->SetActive(false);
    // Not tied to latest(), so an overtaken arrival still gets its cell drawn, with the stacks
    // held by now.
    cell->Initialise(perk);
    co_await platform::NextFrame();
}

// ---- the detail view ----

void PerkDisplayScreen::Initialize(Perks perk) {
    if (displayedPerk) displayedPerk->Initialise(perk);
    const int tier = HeldStacks(perk);
    if (name) name->SetValue(PerkCardText::Name(perk));
    if (description) description->SetValue(PerkCardText::Description(perk, tier));
    if (auto icons = IconConfig::Instance())
        for (const auto& border : {titleBorderImage, titleBorderImage2})
            if (border) border->SetColor(icons->GetTierColor(tier));
}

void PerkDisplayScreen::CloseScreen() {
    UIManager::Instance()->DisablePerkDisplayScreen();
}

// ---- a cell outside the run ----

void PerkItemDisplay::SetPerk(Perks perk, int tier) {
    localPerk = perk;
    // The count stays empty until IncreaseStack writes it.
    if (Stack) Stack->SetValue("");
    PaintCell(Icon, PerkBackground, Frame, perk, tier);
}

void PerkItemDisplay::IncreaseStack() {
    if (!Stack) return;
    const int kind = static_cast<int>(localPerk);
    // These numbers are positions in the Perks enum, so reordering it changes which kinds are
    // counted. The listed kinds take their count from the manager, the others from their perk
    // object; without an object the text stays as it was.
    const bool counted = kind <= 4 || kind == 6 || kind == 11 || kind == 12;
    if (counted) {
        Stack->SetValue(std::to_string(PerkManager::Instance()->GetOldPerkStack(localPerk)));
    } else if (const BasePerk* object = PerkManager::Instance()->GetPerk(localPerk)) {
        Stack->SetValue(std::to_string(object->CurrentStackCount));
    }
}

}  // namespace game
