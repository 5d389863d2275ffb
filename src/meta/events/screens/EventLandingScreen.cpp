/*
 * Fills the landing page's texts once, after the profile, level and event tables are ready.
 * OnStart only starts Build, whose waits spread over frames.
 */
#include "meta/events/screens/EventLandingScreen.h"

#include "levelruns/levels/LevelConfig.h"
#include "meta/events/EventsConfig.h"
#include "platform/core/Localisation.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

void EventLandingScreen::OnStart() {
    StartRoutine(Build());
}

platform::Routine EventLandingScreen::Build() {
    // The wait ends once loadingPlayerProfile turns true.
    co_await platform::Until([] { return ProfileManager::loadingPlayerProfile; });
    co_await platform::Until([] { return LevelConfig::Instance() && LevelConfig::Instance()->LevelonfigLoaded; });
    co_await platform::Until([] { return EventsConfig::Instance() && EventsConfig::Instance()->EventsConfigLoaded; });
    auto config = EventsConfig::Instance();
    // Without the addressed event the page stays as it was made.
    if (currentEvent < 0 || currentEvent >= static_cast<int>(config->events.size())) co_return;
    // Taken after the last wait, so no suspension falls between binding this reference into the
    // table and using it.
    const TimedEvent& event = config->events[currentEvent];
    if (eventTitle) eventTitle->SetValue(platform::Term(event.titleKey));
    if (eventDescription) eventDescription->SetValue(platform::Term(event.descriptionKey));
    if (eventType) eventType->SetValue(platform::Term(event.typeKey));
    // A fixed text, not computed from any event date.
    if (timeRemaining) timeRemaining->SetValue("Ends in: 0d 00h");
}

void EventLandingScreen::EnterRewardScreen() {
    // The rewards are reached by closing this page through UIManager.
    if (auto ui = UIManager::Instance()) ui->ExitEventsLandingPage();
}

}  // namespace game
