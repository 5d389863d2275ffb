/*
 * Makes the anonymous session id, works out the player cohort and reports the start and end of the
 * app. Creation sets the session id and quitting sends the closing event, in both cases only when
 * the instance is the singleton itself. The cohort is read on demand from the stored profile, and
 * both app events go through one helper, so they carry the same parameters.
 */
#include "analytics/AnalyticsManager.h"

#include <stdexcept>

#include "platform/core/Guid.h"
#include "platform/services/Services.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using R = AnalyticsReport;

}  // namespace

IPlayerPersistence& AnalyticsManager::StoredProfile() {
    // Throwing here turns a call made too early into a clear error instead of a null dereference
    // in the caller.
    if (!ProfileManager::PlayerPersistence) {
        throw std::logic_error(
            "AnalyticsManager: the stored profile (ProfileManager.PlayerPersistence) is not made yet");
    }
    return *ProfileManager::PlayerPersistence;
}

void AnalyticsManager::OnCreate() {
    DoNotDestroy::OnCreate();
    if (!IsME()) return;
    AnonSessionID = platform::NewGuid();
}

void AnalyticsManager::OnApplicationQuit() {
    if (IsME()) OnGameEnd();
}

AnalyticsManager::Cohort AnalyticsManager::GetGohort() {
    IPlayerPersistence& persistence = StoredProfile();
    // The order decides: a new user is NewPLayer whatever the tutorial flag says, and a buyer who
    // has not completed the tutorial still counts as TutorialNotCompleted.
    if (persistence.NewUser()) return Cohort::NewPLayer;
    if (persistence.HasCompletedTutorial().Value()) {
        return persistence.StoreLog().HasPurchasedIAP() ? Cohort::PurchasedIAP : Cohort::TutorialCompleted;
    }
    return Cohort::TutorialNotCompleted;
}

void AnalyticsManager::OnGameStart() {
    AppEvent("GameStart");
}

void AnalyticsManager::OnGameEnd() {
    AppEvent("GameEnd");
}

void AnalyticsManager::AppEvent(const char* name) {
    const std::string build = platform::services::ApplicationVersion();
    const std::string os = platform::services::OperatingSystem();
    R::Send(R::Rule::AlwaysSent,
            {
                R::Firebase{name,
                            {R::SessionId, R::DateTimeStamp, R::DaysActive, R::Text("BuildID", build),
                             R::Text("DeviceOSVersion", os), R::CohortName}},
                R::Kochava{name,
                           {R::SessionId, R::CohortName, R::DateTimeStamp, R::DaysActive, R::Text("BuildID", build),
                            R::Text("DeviceOSVersion", os)}},
            });
}

}  // namespace game
