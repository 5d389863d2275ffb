/*
 * Switches a milestone row between its looks by turning wired objects on and off, and passes a
 * claim on to the level select. ClaimRewardGroup sets hasBeenClaimed before the level select is
 * told, so the flag already holds if that call leads back here.
 */
#include "meta/milestones/screens/RewardGroupUI.h"

#include "levelruns/screens/NewLevelSelect.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/widgets/DopamineJump.h"

namespace game {

namespace {
void Show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void RewardGroupUI::ClaimRewardGroup() {
    hasBeenClaimed = true;
    Show(claimButton, false);
    Show(rewardText, false);
    Show(claimedGroup, true);
    Show(backDrop, true);
}

void RewardGroupUI::PingedByGreenBar() {
    if (hasBeenClaimed) {
        UISoundManager::PlaySound(UISound::RewardSound1);
        return;
    }
    UISoundManager::PlaySound(arena == 0 ? UISound::RewardSound3 : UISound::RewardSound2);
    Show(particleGroup, true);
    dopamineJumps.push_back(std::make_shared<DopamineJump>(gemGroup, "", true, false, glm::vec4(1)));
    if (auto ui = UIManager::Instance()) ui->DopamineJumpMethod(dopamineJumps);
}

// With skipClaim true the row takes the claimable look even if isClaimable is unset; with false, a
// row out of reach stays as it is.
void RewardGroupUI::PingedAtEnd(bool skipClaim) {
    if (!skipClaim && !isClaimable) return;
    Show(claimButton, true);
    Show(backDrop, false);
}

void RewardGroupUI::ClaimButtonPressed() {
    if (hasBeenClaimed) return;  // a second tap pays nothing
    ClaimRewardGroup();
    if (newLevelSelect) newLevelSelect->ClaimButtonPressed(*this, arena, rewardsConfig);
}

}  // namespace game
