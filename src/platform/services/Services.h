#pragma once
// The outside services as one whole: Start builds each of them from the settings, Update moves them on once per
// frame (after MainQueue::RunPosted), and Shutdown flushes what is pending at quit. Each service is reached
// through its accessor between Start and Shutdown; the device's identity lives here too.

#include <string>

#include "platform/services/AdvertSandbox.h"
#include "platform/services/ContentLoader.h"
#include "platform/services/FirebaseRemoteConfig.h"
#include "platform/services/GameServicesConfig.h"
#include "platform/services/Notifications.h"
#include "platform/services/PlayerDataBackend.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/StoreSandbox.h"

namespace platform::services {

/// Builds every service. Returns false, having logged one clear message, when the data folder cannot be used
/// (not creatable, not writable, or in use by another copy of the game); the services are then built all the
/// same, so the game can show its error, but nothing is stored.
bool Start(const ServiceSettings& settings);
/// Once per frame, after MainQueue::RunPosted.
void Update();
/// At quit: saves preferences, applies or sends pending backend writes (the hosted backend for up to a few
/// seconds), and releases the data folder.
void Shutdown();
bool Started();

PlayerDataBackend& Backend();
FirebaseRemoteConfig& Firebase();
GameServicesConfig& GameServices();
ContentLoader& Content();
StoreSandbox& Store();
AdvertSandbox& Adverts();
Notifications& LocalNotifications();

/// The device's unique id: a random id kept in the data folder (or the fixed one of the settings).
const std::string& DeviceUniqueIdentifier();
/// The device's operating system as it describes itself, its name and version ("Linux 6.1.0-18-amd64").
std::string OperatingSystem();
/// The app's version as one decimal, "0.1": start-up compares it with the configured minimum as a number.
std::string ApplicationVersion();
/// The data folder.
const std::string& PersistentDataPath();

}  // namespace platform::services
