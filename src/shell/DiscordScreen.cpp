/*
 * Offers the two buttons after a wait, and either one records the invitation as seen before it
 * hides the screen.
 */
#include "shell/DiscordScreen.h"

#include "foundation/tuning/MiscellaneousConfig.h"
#include "platform/services/Links.h"
#include "playerdata/ProfileManager.h"

namespace game {

void DiscordScreen::OnStart() {
    StartRoutine(OfferButtons());
}

platform::Routine DiscordScreen::OfferButtons() {
    co_await platform::Seconds(3);
    if (CloseButton) CloseButton->SetActive(true);
    if (JoinDiscordButton) JoinDiscordButton->SetActive(true);
}

void DiscordScreen::Close() {
    ProfileManager::PLayerHasSeenDiscord();
    Owner().SetActive(false);
}

void DiscordScreen::JoinDiscord() {
    // Recorded before the link opens, so it counts as seen even if the player doesn't return from
    // the link.
    ProfileManager::PLayerHasSeenDiscord();
    Owner().SetActive(false);
    auto misc = MiscellaneousConfig::Instance();
    platform::services::Links::Open(misc ? misc->MiscellaneousData.DiscordLink : std::string());
}

}  // namespace game
