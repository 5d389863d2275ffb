/*
 * Shows the owned talents as a grid of icons and sells upgrades through a short lottery animation,
 * then fills the two pop-ups that describe a talent. A press on upgrade starts the Lottery
 * routine, which flashes icons, asks ProfileManager for the real upgrade and rebuilds the grid
 * from the result. DoingUpgradeAnim and the UI manager's TalentUnlockAnimPlaying are raised
 * together for that time, and both must be lowered however the routine ends. Profile talent
 * updates also rebuild the grid while the screen is enabled.
 */
#include "heroes/screens/TalentScreen.h"

#include "foundation/icons/IconConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/screens/TalentScreenTree.h"
#include "heroes/talents/TalentConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

namespace {

using platform::Term;

// The list holds shared pointers, so a change made through it, such as OnDisable clearing
// JustUpgraded, reaches the talents themselves. It is empty without persistence.
std::vector<std::shared_ptr<PlayerTalent>> OwnedTalents() {
    if (!ProfileManager::PlayerPersistence) return {};
    return ProfileManager::PlayerPersistence->Talents().GetAllTalents();
}

// Either condition is enough. UpgradeTalent uses the answer to choose between a paid random
// upgrade and the guided one, and Lottery asks again after the upgrade.
bool TutorialDone() {
    auto profile = ProfileManager::Instance();
    return ProfileManager::TalentUpgradeTutorialCompleted() || (profile && profile->StartTutorial);
}

// std::to_string would write 2.5 as 2.500000, so floats go through the formatter instead.
std::string General(float value) {
    return platform::Format("{0}", value);
}

// A template because the two pop-ups share field names; a type passed here must have all the
// fields used below. Each widget is optional, and without a definition only the level text is
// filled.
template <class Popup>
void FillCommon(Popup& p, const PlayerTalent& talent) {
    auto talents = TalentConfig::Instance();
    auto d = talents ? talents->GetTalent(talent.m_Type) : nullptr;
    auto icons = IconConfig::Instance();
    if (icons && d) {
        if (p.FrameImg) p.FrameImg->SetColor(icons->GetTalentTierColor(d->m_Tier));
        if (p.TierBG) p.TierBG->SetColor(icons->GetTalentTierBGColor(d->m_Tier));
        if (p.RarityRim) p.RarityRim->SetColor(icons->GetTalentTierBGColor(d->m_Tier));
        if (p.ItemImg) p.ItemImg->SetSprite(icons->GetTalentIcon(talent.m_Type));
    }
    if (d && p.ItemName) p.ItemName->SetValue(Term(d->m_Name));
    if (d && p.TalentName) p.TalentName->SetValue(Term(d->m_Name));
    if (p.ItemLevel) p.ItemLevel->SetValue(Term("LEVEL_TXT") + ": " + std::to_string(talent.GetLevelForActiveHero()));
}

// Closing a pop-up is itself a step of the talent upgrade tutorial, so it advances that tutorial
// unless the first-run one is running.
void ClosePopup(platform::Component& popup) {
    if (!ProfileManager::TalentUpgradeTutorialCompleted() && !UITutorialManager::FirstRunTutorialRunning())
        UITutorialManager::Advance();
    if (auto ui = UIManager::Instance()) ui->EnableBottomMenu();
    popup.Owner().SetActive(false);
}

}  // namespace

// The cost row is keyed by the total talent level, not by the level of one talent, so the price
// has to be read again after each upgrade. A missing config or row gives 0.
int TalentScreen::Price() const {
    auto items = ItemConfig::Instance();
    auto talents = TalentConfig::Instance();
    if (!items || !talents) return 0;
    auto row = items->UpgadeTalentCosts.find(talents->GetTotalTalentLevel());
    return row == items->UpgadeTalentCosts.end() ? 0 : row->second.GoldCost;
}

void TalentScreen::OnEnable() {
    ProfileManager::OnTalentUpdate.Add(this, &TalentScreen::Refresh);
    Refresh();
}

void TalentScreen::OnDisable() {
    if (TalentParent)
        for (const auto& child : TalentParent->Children()) platform::Destroy(child);
    for (const auto& talent : OwnedTalents()) talent->JustUpgraded = false;
    ProfileManager::OnTalentUpdate.Remove(this, &TalentScreen::Refresh);
    // A lottery cut short by hiding ends here: its flags must not outlive it.
    if (DoingUpgradeAnim)
        if (auto ui = UIManager::Instance()) ui->TalentUnlockAnimPlaying = false;
    // Lowered after the test above, which needs it to tell whether this screen's own lottery
    // raised the manager's flag.
    DoingUpgradeAnim = false;
}

// The list is emptied before the early return, so it never keeps icons of an earlier build. Icons
// are made in the order of the owned talents.
void TalentScreen::Rebuild() {
    TalentobjList.clear();
    if (!TalentParent || !TalentObj) return;
    for (const auto& child : TalentParent->Children()) platform::Destroy(child);
    for (const auto& talent : OwnedTalents()) {
        auto icon = platform::Instantiate(*TalentObj, TalentParent)->Get<game::TalentObj>();
        if (!icon) continue;
        icon->Initialize(talent, {});
        TalentobjList.push_back(icon);
    }
}

void TalentScreen::Refresh() {
    IsLoaded = false;
    Rebuild();
    if (UpgradeCost) UpgradeCost->SetValue(std::to_string(Price()));
}

void TalentScreen::UpgradeTalent() {
    if (TutorialDone()) {
        // Ignores further presses while a lottery runs; otherwise a second routine would start and
        // ask for another upgrade.
        if (DoingUpgradeAnim) return;
        if (ProfileManager::m_Coins() < Price()) {
            if (auto ui = UIManager::Instance()) ui->EnableErrorScreen(ErrorType::NoGold);
            return;
        }
        // Coins are only compared here. The price is handed to the profile at the end of the
        // lottery, where it is computed again.
        RefreshUpg(false);
    } else {
        RefreshUpg(true);
        // Lottery waits at least once before it sets IsLoaded to true, so this reset comes first.
        IsLoaded = false;
    }
}

void TalentScreen::RefreshUpg(bool specific) {
    StartRoutine(Lottery(specific));
}

platform::Routine TalentScreen::WaitForRealSeconds(float seconds) {
    co_await platform::RealSeconds(seconds);
}

platform::Routine TalentScreen::Lottery(bool specific) {
    DoingUpgradeAnim = true;
    if (auto ui = UIManager::Instance()) ui->TalentUnlockAnimPlaying = true;
    Rebuild();
    // Real time is used for both the limit and the waits, so game time scaling does not affect
    // them. At 0.1 s a step, 1.4 s gives about 14 flashes.
    const double end = platform::Time::RealTime() + 1.4;
    while (!platform::Time::Reached(platform::Time::RealTime(), end)) {
        co_await WaitForRealSeconds(0.1f);
        // The member list is read afresh after each wait, since a Refresh in between replaces its
        // icons. No reference into it may be held across a co_await.
        for (const auto& icon : TalentobjList)
            if (icon && icon->JustUpgradedVisual) icon->JustUpgradedVisual->SetActive(false);
        if (!TalentobjList.empty()) {
            // The flashing is only for show: the icon lit last has no influence on which talent is
            // upgraded below.
            auto& pick = TalentobjList[platform::Random::Shared().Range(0, static_cast<int>(TalentobjList.size()))];
            if (pick && pick->JustUpgradedVisual) pick->JustUpgradedVisual->SetActive(true);
        }
    }
    TalentobjList.clear();
    int price = Price();
    // The guided upgrade always raises Health; the normal one leaves the choice to the profile.
    if (specific)
        ProfileManager::UpgradeSpecificTalentInInventory(price, TalentIds::Health, true);
    else
        ProfileManager::UpgradeTalentInInventory(price);
    // Icons must be built anew before the loop below, which finds the winner by the WasUpgraded
    // flag of each icon.
    Rebuild();
    auto ui = UIManager::Instance();
    for (const auto& icon : TalentobjList) {
        if (!icon) continue;
        if (icon->WasUpgraded) {
            if (icon->JustUpgradedVisual) icon->JustUpgradedVisual->SetActive(true);
            if (ui) ui->ShowLevelUpDescription(icon->localTalent);
        } else if (icon->JustUpgradedVisual) {
            icon->JustUpgradedVisual->SetActive(false);
        }
    }
    if (UpgradeCost) UpgradeCost->SetValue(std::to_string(Price()));
    // Only a tutorial still unfinished after the upgrade moves on here and marks the screen as
    // loaded.
    if (!TutorialDone()) {
        UITutorialManager::Advance();
        IsLoaded = true;
    }
    DoingUpgradeAnim = false;
    if (ui) ui->TalentUnlockAnimPlaying = false;
}

// The rectangle of the first Damage icon, or an empty reference when that talent is not in the
// grid.
platform::Ref<platform::RectTransform> TalentScreen::GetTalentRectTranform() const {
    for (const auto& icon : TalentobjList)
        if (icon && icon->TalentId == TalentIds::Damage) return icon->Owner().Get<platform::RectTransform>();
    return {};
}

void TalentDetails::Initialize(std::shared_ptr<PlayerTalent> talent) {
    LocalTalent = std::move(talent);
    if (!LocalTalent) return;
    FillCommon(*this, *LocalTalent);
    int level = LocalTalent->GetLevelForActiveHero();
    if (TalentLevel) TalentLevel->SetValue(std::to_string(level));
    auto talents = TalentConfig::Instance();
    auto d = talents ? talents->GetTalent(LocalTalent->m_Type) : nullptr;
    float boost = talents ? TalentScreenTree::Shown(talents->GetActiveTalentBoost(LocalTalent->ID)) : 0;
    // The description may name a second value; the formatter leaves a missing argument as it is.
    if (ItemDesciption && d) ItemDesciption->SetValue(platform::Format(Term(d->m_Description), boost));
}

void TalentDetails::Close() {
    ClosePopup(*this);
}

// Expects a talent whose level has already been raised: at level 4 the new value is read for 4 and
// the previous one for 3.
void TalentDetailsLevelUp::Initialize(std::shared_ptr<PlayerTalent> talent) {
    LocalTalent = std::move(talent);
    auto talents = TalentConfig::Instance();
    if (!LocalTalent || !talents) return;
    FillCommon(*this, *LocalTalent);
    int level = LocalTalent->GetLevelForActiveHero();
    float n = talents->GetLevelTalentBoost(LocalTalent->m_Type, level);
    float o = talents->GetLevelTalentBoost(LocalTalent->m_Type, level - 1);
    auto d = talents->GetTalent(LocalTalent->m_Type);
    if (ItemDesciption && d)
        ItemDesciption->SetValue(platform::Format(Term(d->m_Description), TalentScreenTree::Shown(n)));
    if (NewLevelNumber) NewLevelNumber->SetValue(Term("LEVEL_TXT") + " " + std::to_string(level));
    if (PreviousLevelNumber) PreviousLevelNumber->SetValue(Term("LEVEL_TXT") + " " + std::to_string(level - 1));
    // The previous level's boost, before conversion by Shown, decides the suffix for both values:
    // 0.05 gives a percent sign, 3 gives none.
    std::string unit = o < 1 ? "%" : "";
    if (NewLevelValue) NewLevelValue->SetValue(General(TalentScreenTree::Shown(n)) + unit);
    if (PreviousLevelValue) PreviousLevelValue->SetValue(General(TalentScreenTree::Shown(o)) + unit);
}

void TalentDetailsLevelUp::Close() {
    ClosePopup(*this);
}

}  // namespace game
