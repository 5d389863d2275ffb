/*
 * Fills the talent tab from the stored profile and the tuning, and hands its button presses to the
 * profile. TalentScreenTree::Refresh is the hub: it gives the icons their owned records, then
 * fills the selected talent's panel, the dividers, the upgrade button and the hero icon.
 * Selecting, upgrading and resetting end in it, so levels and prices are read again after each of
 * them. A TalentObj with a parent screen reports its press by writing SelectedTalent and
 * refreshing that screen; one without a screen opens the details pop-up instead.
 */
#include "heroes/screens/TalentScreenTree.h"

#include "foundation/icons/IconConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/screens/CharacterIconVisual.h"
#include "heroes/screens/TalentScreen.h"
#include "heroes/talents/TalentConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

namespace {

using platform::Term;

std::shared_ptr<PlayerTalent> Owned(TalentIds id) {
    if (!ProfileManager::PlayerPersistence) return nullptr;
    return ProfileManager::PlayerPersistence->Talents().GetTalent(id);
}

// Counts level 0 as well, so the highest level is the count minus 1. Without a definition or a
// level table it is 0, which makes the test `level + 1 < n` fail and the talent count as fully
// upgraded.
int LevelCount(TalentIds id) {
    auto talents = TalentConfig::Instance();
    auto d = talents ? talents->GetTalent(id) : nullptr;
    return d && d->LevelStat ? static_cast<int>(d->LevelStat->size()) : 0;
}

// Keeps "no token record" apart from a record of 0. TokenLine shows both as a red 0/1, and
// UgradeTalent takes both as 0.
std::optional<int> HeldTokens() {
    if (!ProfileManager::PlayerPersistence) return std::nullopt;
    auto item = ProfileManager::PlayerPersistence->Inventory().GetItem(WeaponID::TalentToken);
    if (!item) return std::nullopt;
    return item->m_Amount;
}

}  // namespace

void TalentObj::ShowLevel(bool shown) {
    if (Level) Level->Owner().SetActive(shown);
    // The badge goes with the level text, so an icon that opens shows its level again.
    if (LevelObj) LevelObj->SetActive(shown);
}

void TalentObj::Initialize(std::shared_ptr<PlayerTalent> talent, platform::Ref<TalentScreenTree> screen) {
    auto talents = TalentConfig::Instance();
    // An icon whose talent is not owned returns here and keeps what it showed before.
    if (!talent || !talents) return;
    auto d = talents->GetTalent(talent->m_Type);
    int n = LevelCount(talent->m_Type);
    int level = talent->GetLevelForActiveHero();
    TalentId = talent->m_Type;
    localTalent = talent;
    auto icons = IconConfig::Instance();
    if (icons && d) {
        if (TalentIcon) TalentIcon->SetSprite(icons->GetTalentIcon(TalentId));
        if (TierBG) TierBG->SetColor(icons->GetTalentTreeBGColor(d->Tree));
        if (RarityRim) RarityRim->SetColor(icons->GetTalentTreeBGColor(d->Tree));
        if (TalentTier) TalentTier->SetColor(icons->GetTalentTreeColor(d->Tree));
    }
    if (Name && d) Name->SetValue(Term(d->m_Name));
    // With 11 entries (levels 0 to 10), level 10 gives 10 + 1 >= 11 and shows "Max", while level 9
    // shows "9".
    if (Level) Level->SetValue(level + 1 >= n ? "Max" : std::to_string(level));
    // Passing no screen leaves an earlier one in place, so an icon that was once on the tree stays
    // a tree icon.
    if (screen) parentScreen = screen;
    // On the tree the lock follows the tier, so an unbought talent in an open tier shows its level
    // 0. On the list, level 0 itself means locked.
    if (parentScreen) {
        bool locked = talents->AmILocked(TalentId);
        if (LockedImg) LockedImg->SetActive(locked);
        ShowLevel(!locked);
    } else {
        if (LockedImg) LockedImg->SetActive(level == 0);
        ShowLevel(level > 0);
        WasUpgraded = talent->JustUpgraded;
    }
}

void TalentObj::ShowDescription() {
    if (parentScreen) {
        // Must be set before the refresh, which fills the whole panel from SelectedTalent.
        parentScreen->SelectedTalent = TalentId;
        parentScreen->Refresh();
        // Has to follow the refresh: that re-initializes the icons and puts their rims back to the
        // tree colour, which also clears the highlight of the talent selected before. Set earlier,
        // the white would be painted over.
        if (RarityRim) RarityRim->SetColor({1, 1, 1, 1});
        if (auto guide = UITutorialManager::Instance(); guide && guide->TalentUpgradeTutInProgress)
            guide->GoToNextTutorialStep();
        return;
    }
    // Comes before the level check, so pressing a locked list icon moves the tutorial on too.
    if (!ProfileManager::TalentUpgradeTutorialCompleted() && !UITutorialManager::FirstRunTutorialRunning())
        UITutorialManager::Advance();
    if (!localTalent || localTalent->GetLevelForActiveHero() <= 0) return;
    auto ui = UIManager::Instance();
    if (!ui || !ui->TalentDetailPopUp) return;
    ui->DisableBottomMenu();
    ui->TalentDetailPopUp->SetActive(true);
    if (auto details = ui->TalentDetailPopUp->Get<TalentDetails>()) details->Initialize(localTalent);
}

void TalentObj::ButtonShrink() {
    if (auto ui = UIManager::Instance(); ui && rectTransform) ui->ButtonShrink(rectTransform);
}

void TalentObj::ButtonExpand() {
    if (auto ui = UIManager::Instance(); ui && rectTransform) ui->ButtonExpand(rectTransform);
}

// The counterpart of the list branch of ShowDescription, which opened the pop-up and disabled the
// bottom menu. The menu comes back even when no pop-up is wired.
void TalentObj::CloseLevelUpDescription() {
    auto ui = UIManager::Instance();
    if (!ui) return;
    if (ui->TalentDetailPopUp) ui->TalentDetailPopUp->SetActive(false);
    ui->EnableBottomMenu();
}

void TalentObj::Refresh() {
    if (!localTalent) return;
    int level = localTalent->GetLevelForActiveHero();
    if (auto icons = IconConfig::Instance(); icons && TalentIcon)
        TalentIcon->SetSprite(icons->GetTalentIcon(localTalent->m_Type));
    if (Name) Name->SetValue(Term(localTalent->m_Name));
    if (Level) Level->SetValue(std::to_string(level));
    if (level == 0) {
        if (TalentIcon) TalentIcon->Owner().SetActive(false);
        if (LockedImg) LockedImg->SetActive(true);
        // Replaces the real name set above, so it has to come after it.
        if (Name) Name->SetValue(Term("LOCKED_TXT"));
        ShowLevel(false);
    }
    if (localTalent->JustUpgraded && JustUpgradedVisual) JustUpgradedVisual->SetActive(true);
    if (Description) Description->SetValue(Term(localTalent->m_Description));
}

void TalentTreeDivider::Initialize(int tier) {
    auto title = "Tier " + std::to_string(tier);
    if (TierUnlockedText) TierUnlockedText->SetValue(title);
    if (TierlockedText) TierlockedText->SetValue(title);
    auto talents = TalentConfig::Instance();
    bool locked = talents && talents->AmILockedDivider(tier);
    if (UnlockedDivider) UnlockedDivider->SetActive(!locked);
    if (LockedDivider) LockedDivider->SetActive(locked);
    // The points text belongs to the locked divider only; an open tier leaves it as it was.
    if (!locked || !TierLockedDescription) return;
    auto misc = MiscellaneousConfig::Instance();
    if (!misc) return;
    const auto& data = misc->MiscellaneousData;
    auto text = data.TalentTierDividerText.find(tier);
    auto cost = data.TierPointCostTalents.find(tier);
    // The text receives the tier's point cost as {0}, the tier below as {1} and the tier itself as
    // {2}: for tier 3, its cost, 2 and 3.
    TierLockedDescription->SetValue(platform::Format(text == data.TalentTierDividerText.end() ? "" : text->second,
                                                     cost == data.TierPointCostTalents.end() ? 0 : cost->second,
                                                     tier - 1, tier));
}

std::string TalentScreenTree::TokenLine(std::optional<int> held) {
    if (!held) return "<color=#CD0000>0/1";
    if (*held < 1) return "<color=#CD0000>" + std::to_string(*held) + "/1";
    return std::to_string(*held) + "/1";
}

void TalentScreenTree::OnEnable() {
    // Stays false until a refresh runs to its end; one that returns early for lack of a
    // TalentConfig leaves it false.
    IsLoaded = false;
    if (auto guide = UITutorialManager::Instance()) guide->StartFromTalentTree();
    Refresh();
}

void TalentScreenTree::SaveBalances() {
    if (!ProfileManager::PlayerPersistence) return;
    auto& stored = *ProfileManager::PlayerPersistence;
    stored.Inventory().Save();
    stored.Talents().ManualSave();
    stored.Coins().ForceSave();
}

void TalentScreenTree::OnDisable() {
    if (UpgradeParticle) UpgradeParticle->Owner().SetActive(false);
    SaveBalances();
}

void TalentScreenTree::OnApplicationQuit() {
    // Quitting runs no disable hook: an open tab saves here, or its spare-token upgrades would be lost.
    if (IsActiveAndEnabled()) SaveBalances();
}

void TalentScreenTree::Refresh() {
    auto talents = TalentConfig::Instance();
    auto items = ItemConfig::Instance();
    if (!talents) return;
    platform::Ref<TalentScreenTree> self(this);
    for (const auto& entry : TalentIcons)
        if (entry.TalentDetails) entry.TalentDetails->Initialize(Owned(entry.TalentId), self);
    SelectedPlayerTalent = Owned(SelectedTalent);
    if (SelectedTalentObj) SelectedTalentObj->Initialize(SelectedPlayerTalent, self);
    int n = LevelCount(SelectedTalent);
    int level = SelectedPlayerTalent ? SelectedPlayerTalent->GetLevelForActiveHero() : 0;
    auto d = talents->GetTalent(SelectedTalent);
    if (SelectedTalentName && d) SelectedTalentName->SetValue(Term(d->m_Name));
    // Looked up by the owned record's id, so a talent that is not owned shows a current boost of
    // 0.
    float current = SelectedPlayerTalent ? talents->GetActiveTalentBoost(SelectedPlayerTalent->ID) : 0;
    // The test keeps the lookup inside the level table, which throws for a level it lacks. With 11
    // entries, level 9 asks for level 10, and level 10 skips the lookup and shows 0.
    float next = level + 1 < n ? talents->GetNextLevelTalentBoost(SelectedTalent) : 0;
    if (SelectedTalentDescription && d)
        SelectedTalentDescription->SetValue(platform::Format(Term(d->m_Description), Shown(current), Shown(next)));
    if (TokenAmount) TokenAmount->SetValue(TokenLine(HeldTokens()));
    if (auto misc = MiscellaneousConfig::Instance(); misc && ResetGemCost)
        ResetGemCost->SetValue(std::to_string(misc->MiscellaneousData.TalentResetGemCost));
    // The price depends on the sum of the equipped hero's levels over all owned talents, not on
    // the selected talent's level. Levels of 3, 2 and 0 read row 5. Once the total has no row, the
    // last price shown stays.
    int total = talents->GetTotalTalentLevel();
    if (items && UpgradeCost && total < static_cast<int>(items->UpgadeTalentCosts.size())) {
        auto row = items->UpgadeTalentCosts.find(total);
        if (row != items->UpgadeTalentCosts.end()) UpgradeCost->SetValue(std::to_string(row->second.GoldCost));
    }
    for (const auto& entry : TierDividers)
        if (entry.Divider) entry.Divider->Initialize(entry.Tier);
    // A talent that is not owned counts as level 0 here, so it can be bought as soon as its tier
    // is open.
    bool open = level + 1 < n && !talents->AmILocked(SelectedTalent);
    if (UpgradeButtonLocked) UpgradeButtonLocked->SetActive(!open);
    if (UpgradeButton) UpgradeButton->SetActive(open);
    if (CharacterVisualParent) {
        // The hero icon is built anew on every refresh; without clearing the parent first, each
        // refresh would add another one.
        for (const auto& child : CharacterVisualParent->Children()) platform::Destroy(child);
        auto hero = ProfileManager::PlayerPersistence
                        ? ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter()
                        : nullptr;
        if (CharacterIconPrefab && hero)
            if (auto icon =
                    platform::Instantiate(*CharacterIconPrefab, CharacterVisualParent)->Get<CharacterIconVisual>())
                icon->Initialize(hero->CharacterType, false);
    }
    IsLoaded = true;
}

// Selects as a press on a tree icon does, but without the white rim and without moving the
// tutorial on.
void TalentScreenTree::SelectTalent(TalentIds id) {
    SelectedTalent = id;
    Refresh();
}

void TalentScreenTree::UgradeTalent() {
    auto talents = TalentConfig::Instance();
    auto items = ItemConfig::Instance();
    // PlayUpgradeParticle only switches the effect on, so it is switched off here to let the next
    // upgrade show it again.
    if (UpgradeParticle) UpgradeParticle->Owner().SetActive(false);
    if (!talents || !items) return;
    int held = HeldTokens().value_or(0);
    // The same row that Refresh shows as the price. When the total has no row, no upgrade is
    // requested and the screen is only refreshed.
    auto row = items->UpgadeTalentCosts.find(talents->GetTotalTalentLevel());
    // The last argument is true when at most one token is held and false from two up: 1 passes
    // true, 3 passes false. The false case relies on SaveBalances to write the result later.
    if (row != items->UpgadeTalentCosts.end())
        ProfileManager::UpgradeSpecificTalentInInventory(row->second.GoldCost, SelectedTalent, held < 2);
    Refresh();
    if (auto ui = UIManager::Instance()) ui->RefreshBotMenu();
}

void TalentScreenTree::ResetPoints() {
    ProfileManager::ResetTalentPoints();
    Refresh();
    if (auto ui = UIManager::Instance()) ui->RefreshBotMenu();
}

void TalentScreenTree::PlayUpgradeParticle() {
    UISoundManager::PlaySound(UISound::RewardSound3);
    if (UpgradeParticle) UpgradeParticle->Owner().SetActive(true);
}

// Looks for the Damage icon whatever talent is selected, and gives an empty reference when that
// icon is not wired.
platform::Ref<platform::RectTransform> TalentScreenTree::GetTalentRectTranform() const {
    for (const auto& entry : TalentIcons)
        if (entry.TalentId == TalentIds::Damage && entry.TalentDetails) return entry.TalentDetails->rectTransform;
    return {};
}

}  // namespace game
