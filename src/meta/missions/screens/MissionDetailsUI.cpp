/*
 * Draws one mission slot and turns its taps into calls on MissionManager. The slot holds its own
 * copy of the row and the chosen hero, but asks the manager for the row's record at each refresh
 * to learn whether the mission is on offer, running or finished. SetMissionDetails fills a free
 * slot, and RemoveMission has to empty it before another row fits. RefreshUI redraws the slot
 * through the smaller refresh methods, with RefreshMissionData choosing the layout. Opening and
 * closing run through the toggle into Expand, whose height tween is coordinated with MissionUI's
 * refresh of the list.
 */
#include "meta/missions/screens/MissionDetailsUI.h"

#include <cmath>

#include "foundation/logging/HSDebug.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "meta/missions/MissionManager.h"
#include "meta/missions/screens/MissionHeroUI.h"
#include "meta/missions/screens/MissionRewardsUI.h"
#include "meta/missions/screens/MissionUI.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/LayoutElement.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

using platform::DateTime;

namespace {

void Show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(const platform::Ref<platform::Text>& t, const std::string& value) {
    if (t) t->SetValue(value);
}
void Usable(const platform::Ref<platform::Button>& b, bool on) {
    if (b) b->SetInteractable(on);
}
void Usable(const platform::Ref<platform::Toggle>& b, bool on) {
    if (b) b->SetInteractable(on);
}
// Reads as 0 while there is no player persistence, so a mission with a price then counts as
// unaffordable.
int StoredCoins() {
    return ProfileManager::PlayerPersistence ? ProfileManager::PlayerPersistence->Coins().Value() : 0;
}
int StoredGems() {
    return ProfileManager::PlayerPersistence ? ProfileManager::PlayerPersistence->Gems().Value() : 0;
}

}  // namespace

// Leftover seconds are dropped, not rounded: 3659 seconds give "1h 0m". Minutes() is only the part
// within the hour, so 95400 seconds, or 26.5 hours, give "26h 30m".
std::string MissionDetailsUI::HoursAndMinutes(double seconds) {
    const auto span = platform::TimeSpan::FromSeconds(seconds);
    const long long hours = static_cast<long long>(span.TotalHours());  // whole days count as hours
    return platform::Format("{0}h {1}m", hours, span.Minutes());
}

void MissionDetailsUI::OnCreate() {
    if (missionSlotToggle) missionSlotToggle->onValueChanged.Add(this, &MissionDetailsUI::Expand);
    if (heroButton) heroButton->onClick.Add(this, &MissionDetailsUI::TryOpenHeroSelection);
    if (startMissionButton) startMissionButton->onClick.Add(this, &MissionDetailsUI::TryLaunchMission);
    if (skipMissionGemsButton) skipMissionGemsButton->onClick.Add(this, &MissionDetailsUI::SkipMissionWithGems);
    if (claimRewardbutton) claimRewardbutton->onClick.Add(this, &MissionDetailsUI::ClaimMissionReward);
    CollapseUINoAnimation();
    // CollapseUINoAnimation returns early when the toggle is already off, so the closed height and
    // the hidden open part are set here for that case too.
    SetHeight(minimizedSize);
    Show(openPart, false);
}

void MissionDetailsUI::OnEnable() {
    // A slot without a mission is skipped, since its MissionDataConfig is either empty or left
    // over from the last one.
    if (IsInUse) RefreshUI();
}

void MissionDetailsUI::OnDisable() {
    CollapseUINoAnimation();
}

void MissionDetailsUI::OnDestroy() {
    if (missionSlotToggle) missionSlotToggle->onValueChanged.Remove(this, &MissionDetailsUI::Expand);
    if (heroButton) heroButton->onClick.Remove(this, &MissionDetailsUI::TryOpenHeroSelection);
    if (startMissionButton) startMissionButton->onClick.Remove(this, &MissionDetailsUI::TryLaunchMission);
    if (skipMissionGemsButton) skipMissionGemsButton->onClick.Remove(this, &MissionDetailsUI::SkipMissionWithGems);
    if (claimRewardbutton) claimRewardbutton->onClick.Remove(this, &MissionDetailsUI::ClaimMissionReward);
}

void MissionDetailsUI::SetMissionDetails(const MissionsConfigData& row) {
    // A slot in use ignores the new row; it must go through RemoveMission first.
    if (IsInUse) return;
    // Activated while IsInUse is still false, so an OnEnable triggered here does not draw the
    // previous row. The one refresh comes at the end, with the new row in place.
    Owner().SetActive(true);
    MissionDataConfig = row;
    if (auto ui = MissionUI::Instance(); ui && missionSlotToggle) missionSlotToggle->SetGroup(ui->missionGroup);
    Usable(heroButton, true);
    Usable(missionSlotToggle, true);
    IsInUse = true;
    RefreshUI();
}

// Empties the slot without running the closing animation. The toggle leaves its group and is
// switched off before the object is deactivated, so an OnDisable that follows finds nothing to
// collapse. MissionDataConfig keeps the old row; IsInUse is what marks the slot as free.
void MissionDetailsUI::RemoveMission() {
    if (missionSlotToggle) {
        missionSlotToggle->SetGroup({});
        missionSlotToggle->SetIsOn(false, false);
    }
    StopAnimations();
    SetHeight(minimizedSize);
    Show(openPart, false);
    Usable(heroButton, false);
    Usable(missionSlotToggle, false);
    IsInUse = false;
    UpdateHeroInfo(CharacterTypes::UNDEFINED);
    Owner().SetActive(false);
}

void MissionDetailsUI::RefreshUI() {
    const auto& info = MissionDataConfig.MissionInfo;
    SetText(missionTitleText, info.Title);
    SetText(missionDurationText, "Duration : " + HoursAndMinutes(info.Duration));
    RefreshHeroInfo();
    UpdateButtonInfo();
    RefreshMissionData();
}

// Chooses between three layouts by the row's record: running, finished and unclaimed, or on offer.
// It starts from the information menu with the hero button off, and only the path for an offer, at
// the end, turns that button on again.
void MissionDetailsUI::RefreshMissionData() {
    ShowMenu(MenuType::Information);
    SetUpRewards();
    if (auto config = MissionConfig::Instance()) {
        auto row = config->GetMissionData(MissionDataConfig.MissionInfo);
        // A row with an empty title is not taken over; the slot then keeps the copy it has.
        if (!row.MissionInfo.Title.empty()) MissionDataConfig = row;
    }
    Usable(heroButton, false);
    auto manager = MissionManager::Instance();
    auto record = manager ? manager->GetMissionData(MissionDataConfig) : nullptr;
    Show(runningMark, record && record->IsActive);
    if (record && record->IsActive) {
        const std::string left = HoursAndMinutes((record->MissionEndDateTime() - DateTime::Now()).TotalSeconds());
        SetText(detailsText, left);
        SetText(startButtonText, left);
        Usable(startMissionButton, false);
        Show(optionalText, false);
        // The record decides who is on the mission, replacing any choice made in this slot. The
        // hero and button parts are drawn again because RefreshUI drew them before this hero was
        // set.
        selectedCharacter = record->ActiveHero;
        RefreshHeroInfo();
        UpdateButtonInfo();
        UpdateSkipInfo(true);
        return;
    }
    SetText(startButtonText, "Start");
    UpdateSkipInfo(false);
    if (record && manager->IsMissionCompleted(*record)) {
        // A claimed record gets no rewards menu and no "Details" label; the hero button stays off.
        if (record->IsClaimed) return;
        SetText(detailsText, "Completed");
        Usable(startMissionButton, false);
        Show(optionalText, false);
        ShowMenu(MenuType::Rewards);
        SetText(missionResult, record->IsSuccess ? "Mission was Successful" : "Mission Failed");
        SetUpClaimRewardsUI(record->IsSuccess ? RewardsType::Success : RewardsType::Fail);
        return;
    }
    SetText(detailsText, "Details");
    Show(optionalText, true);
    Usable(heroButton, true);
}

void MissionDetailsUI::RefreshHeroInfo() {
    if (missionHeroUI) missionHeroUI->RefreshUI(selectedCharacter, MissionDataConfig);
    // The chance the mission goes with: the chosen hero's bonus counts, and a running mission keeps its own.
    auto manager = MissionManager::Instance();
    // For a running mission the chance stored in the record is shown, so a later change to the
    // hero's modifier does not alter the number. Otherwise it is worked out anew for the current
    // choice.
    auto record = manager ? manager->GetMissionData(MissionDataConfig) : nullptr;
    const float chance = record && record->IsActive
                             ? record->SuccessChanceWithModifier
                             : MissionManager::SuccessChanceFor(MissionDataConfig, selectedCharacter);
    SetText(missionChanceText, platform::Format("{0}", chance) + "% Chance of Succeeding");
}

void MissionDetailsUI::UpdateButtonInfo() {
    // Before the profile has loaded, the label, the price and the start button stay as they are.
    if (!ProfileManager::IsEverythingLoaded()) return;
    auto manager = MissionManager::Instance();
    Show(mercenaryLabel, selectedCharacter == CharacterTypes::UNDEFINED);
    auto record = manager ? manager->GetMissionData(MissionDataConfig) : nullptr;
    MissionManager::HeroUsageState state{};
    // Judged by this slot's own mission, not by the one opened last.
    const bool usable = manager && manager->IsHeroUsable(selectedCharacter, state, MissionDataConfig);
    // Any record blocks the start, even a finished one awaiting its claim.
    // CharacterTypes::UNDEFINED stands for the mercenary here, which is why its label is shown for
    // that value.
    Usable(startMissionButton, !record && usable);
    SetText(missionPriceText, platform::Format("{0}", MissionDataConfig.MissionInfo.MissionMercenaryGoldCost) +
                                  " <sprite name=\"GoldIcon\">");
}

void MissionDetailsUI::UpdateSkipInfo(bool visible) {
    Show(skipPart, visible);
    auto manager = MissionManager::Instance();
    auto record = manager ? manager->GetMissionData(MissionDataConfig) : nullptr;
    const int price = record ? record->CurrentGemCostToSkip : 0;
    // Having exactly the price is enough: 3 gems allow a skip that costs 3. Without a record the
    // price reads 0, so the record is tested as well, or the button would be usable with nothing
    // to skip.
    Usable(skipMissionGemsButton, visible && record && StoredGems() >= price);
    SetText(missionGemsText, platform::Format("{0}", price) + " <sprite name=\"GemIcon\">");
}

void MissionDetailsUI::UpdateHeroInfo(CharacterTypes hero) {
    selectedCharacter = hero;
    RefreshHeroInfo();
    UpdateButtonInfo();
}

// Drops a choice that has meanwhile been sent on a mission, perhaps from another slot. If this
// slot's own mission is the one running with that hero, RefreshUI takes the hero back from the
// record, so the reset does not show.
void MissionDetailsUI::RefreshHeroSelection() {
    auto manager = MissionManager::Instance();
    if (!manager || selectedCharacter == CharacterTypes::UNDEFINED) return;
    for (CharacterTypes hero : manager->GetAllHeroesOnMission()) {
        if (hero != selectedCharacter) continue;
        selectedCharacter = CharacterTypes::UNDEFINED;
        if (IsInUse) RefreshUI();
        return;
    }
}

void MissionDetailsUI::ShowMenu(MenuType menu) {
    switch (menu) {
        case MenuType::Information:
            Show(missionInformationMenu, true);
            Show(claimRewardMenu, false);
            return;
        case MenuType::Rewards:
            Show(missionInformationMenu, false);
            Show(claimRewardMenu, true);
            return;
    }
    // Reached only by a value outside the two cases, as both of them return.
    HSDebug::LogError(platform::Format("Case Not Handled for {0}", static_cast<int>(menu)));
}

void MissionDetailsUI::SetUpRewards() {
    if (missionRewardsUI && MiscellaneousConfig::Instance())
        missionRewardsUI->InitRewardsUI(MissionDataConfig.MissionRewards);
}

void MissionDetailsUI::SetUpClaimRewardsUI(RewardsType kind) {
    if (!MiscellaneousConfig::Instance()) return;
    const auto& rewards = MissionDataConfig.MissionRewards;
    std::shared_ptr<RewardWrapper> won;
    if (kind == RewardsType::Success) won = rewards.MissionSuccessRewards;
    if (kind == RewardsType::Fail) won = rewards.MissionFailRewards;
    // A row without a reward of this kind passes an empty RewardWrapper, so a null pointer is
    // never dereferenced.
    GenerateRewards(won ? *won : RewardWrapper{});
}

void MissionDetailsUI::GenerateRewards(const RewardWrapper& reward) {
    MissionRewardsUI::FillRewardIcons(misionRewardsGainedList, misionRewardsGainedItemHolder, reward);
}

float MissionDetailsUI::Height() const {
    auto element = Owner().Get<platform::LayoutElement>();
    return element ? element->preferredHeight : minimizedSize;
}

// Adds the layout element on first use. Minimum and preferred height are set together, so the
// surrounding layout cannot squeeze the slot below the height asked for.
void MissionDetailsUI::SetHeight(float height) {
    auto element = Owner().Get<platform::LayoutElement>();
    if (!element) element = Owner().Add<platform::LayoutElement>();
    element->preferredHeight = height;
    element->minHeight = height;
}

// Called with the toggle's new state. The tween starts from the present height, so a slot closed
// halfway through opening, say at 400, eases from 400 down to minimizedSize. The open part,
// however, is shown or hidden at once.
void MissionDetailsUI::Expand(bool isExpand) {
    if (IsInUse) RefreshMissionData();
    const float target = isExpand ? expandedSize : minimizedSize;
    if (auto ui = MissionUI::Instance()) ui->TryStartForceRefreshContentUI(true);
    resize_.Cancel();
    // The tween can outlive the slot, so its callbacks hold a Ref and test it before each use
    // instead of relying on a bare this.
    const platform::Ref<MissionDetailsUI> self(this);
    resize_ = platform::Tweens::To<float>(
                  platform::Ref<platform::Object>(&Owner()), [self] { return self ? self->Height() : 0.0f; },
                  [self](float height) {
                      if (self) self->SetHeight(height);
                  },
                  target, animationDuration)
                  .SetEase(platform::Ease::OutExpo)
                  .OnComplete([self, isExpand] {
                      auto ui = MissionUI::Instance();
                      if (self && ui) ui->OnExpandAnimationCompleted(self->missionSlotRectTransfrom, isExpand);
                  });
    Show(openPart, isExpand);
    AnimateArrowIcon(isExpand);
    if (isExpand) {
        // Only opening changes the manager's selected mission; closing a slot leaves the last
        // opened one selected.
        if (auto manager = MissionManager::Instance()) manager->SetCurrentSelectedMission(MissionDataConfig);
    }
    if (UITutorialManager::StartIdleRunning()) UITutorialManager::Advance();
}

void MissionDetailsUI::AnimateArrowIcon(bool isOpen) {
    if (!arrowIconParent) return;
    arrowTurn_.Cancel();
    arrowTurn_ = platform::Tweens::LocalRotate(arrowIconParent, {0, 0, isOpen ? 180.0f : 0.0f}, 0.5f)
                     .SetEase(platform::Ease::OutElastic);
}

void MissionDetailsUI::StopAnimations() {
    // Read before the cancel, which ends the tween. A cancelled resize does not report its
    // completion to MissionUI, so the refresh flag is lowered here, but only if this slot was
    // resizing; otherwise another slot's refresh could be cut off.
    const bool wasResizing = resize_.IsActive();
    resize_.Cancel();
    arrowTurn_.Cancel();
    if (auto ui = MissionUI::Instance(); ui && wasResizing) ui->isRefreshingUI = false;
    if (arrowIconParent) arrowIconParent->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void MissionDetailsUI::CollapseUINoAnimation() {
    if (!missionSlotToggle || !missionSlotToggle->IsOn()) return;
    // Switching the toggle off can call Expand through the listener and start the closing tween.
    // StopAnimations therefore has to come after it, followed by the final height.
    missionSlotToggle->SetIsOn(false);
    StopAnimations();
    SetHeight(minimizedSize);
    if (auto ui = MissionUI::Instance()) ui->TryStartForceRefreshContentUI(false);
    Show(openPart, false);
}

void MissionDetailsUI::TryOpenHeroSelection() {
    auto manager = MissionManager::Instance();
    auto record = manager ? manager->GetMissionData(MissionDataConfig) : nullptr;
    // Only a running mission keeps the hero selection shut here.
    if (record && record->IsActive) return;
    if (auto ui = MissionUI::Instance()) ui->OpenHeroSelection(*this);
}

void MissionDetailsUI::TryLaunchMission() {
    auto manager = MissionManager::Instance();
    if (!manager || manager->GetMissionData(MissionDataConfig)) return;
    // The gold check concerns the mercenary alone, and the starting tutorial waives it. With a
    // cost of 100, 99 coins stop the launch and 100 let it through.
    if (selectedCharacter == CharacterTypes::UNDEFINED && !UITutorialManager::StartIdleRunning() &&
        StoredCoins() < MissionDataConfig.MissionInfo.MissionMercenaryGoldCost) {
        HSDebug::Log("Not Enough Gold");
        return;
    }
    auto ui = UIManager::Instance();
    if (selectedCharacter != CharacterTypes::UNDEFINED) {
        // Two rules for heroes, each with its own error screen: the last available hero may not
        // leave, and neither may the equipped one.
        if (manager->IsLastHeroAvailable(selectedCharacter)) {
            if (ui) ui->EnableErrorScreen(ErrorType::NoMoreHeroesForMission);
            return;
        }
        auto equipped = ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter();
        if (equipped && equipped->CharacterType == selectedCharacter) {
            if (ui) ui->EnableErrorScreen(ErrorType::CantsendEquippedHero);
            return;
        }
    }
    // LaunchMission receives only the character, so the mission has to be selected first. This
    // slot may not be the one opened last.
    manager->SetCurrentSelectedMission(MissionDataConfig);
    manager->LaunchMission(selectedCharacter);
    // Refreshed after the launch, so the slot finds the new record and shows the running layout
    // before it closes.
    RefreshUI();
    CollapseUINoAnimation();
}

void MissionDetailsUI::SkipMissionWithGems() {
    auto manager = MissionManager::Instance();
    auto record = manager ? manager->GetMissionData(MissionDataConfig) : nullptr;
    if (!record || !record->IsActive) return;
    // Gems are checked again at the tap, against the price in the record, because the button's
    // state dates from the last refresh and the price falls over time.
    if (StoredGems() < record->CurrentGemCostToSkip) {
        HSDebug::Log("Not Enough Gems");
        return;
    }
    if (auto config = MissionConfig::Instance()) {
        auto row = config->GetMissionData(MissionDataConfig.MissionInfo);
        if (!row.MissionInfo.Title.empty()) MissionDataConfig = row;
    }
    manager->SkipMission(MissionDataConfig);
}

void MissionDetailsUI::ClaimMissionReward() {
    if (auto manager = MissionManager::Instance()) {
        const MissionsConfigData row = MissionDataConfig;  // the claim empties and refills this slot
        // The result is ignored: when the manager finds nothing to claim, the slot has nothing
        // further to do.
        manager->ClaimReward(row, this);
    }
}

}  // namespace game
