/*
 * Owns the services through one hub that exists from Start to Shutdown, and the accessors reach
 * into it. Start first claims the data folder, because the result decides which files the services
 * may use: with an unusable folder, preferences and notifications get an empty path and the
 * embedded backend is built to refuse. Update then drives the services that need a step per frame,
 * and Shutdown saves, drains and releases in a fixed order.
 */
#include "platform/services/Services.h"

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif

#include "platform/core/Log.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DataFolder.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/HostedBackend.h"
#include "platform/services/Http.h"
#include "platform/services/Links.h"
#include "platform/services/Preferences.h"

#ifndef BRINDLECOVE_VERSION
#define BRINDLECOVE_VERSION "0.0.0"
#endif

namespace platform::services {
namespace {

struct Hub {
    ServiceSettings settings;
    std::string deviceId;
    std::unique_ptr<PlayerDataBackend> backend;
    std::unique_ptr<FirebaseRemoteConfig> firebase;
    std::unique_ptr<GameServicesConfig> gameServices;
    std::unique_ptr<ContentLoader> content;
    std::unique_ptr<StoreSandbox> store;
    std::unique_ptr<AdvertSandbox> adverts;
    std::unique_ptr<Notifications> notifications;
};

std::unique_ptr<Hub> hub;

// Guards the accessors: a use before Start or after Shutdown throws instead of following a null
// pointer.
Hub& Need() {
    if (!hub) throw std::logic_error("Not initialized.");
    return *hub;
}

// Returns the stored id when it has at least 16 characters; a missing or shorter one is replaced
// by 32 random hex digits. Without a usable folder the new id is not written, so it lasts for this
// run.
std::string KeptDeviceId(bool folderUsable) {
    std::string path = DataFolder::File("device-id");
    if (auto kept = DataFolder::Read(path); kept && kept->size() >= 16) return *kept;
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    if (folderUsable) DataFolder::WriteAtomically(path, id);
    return id;
}

// Finds the overlay folder: an explicit setting wins, and an empty or web tuning source has none.
// Otherwise it is the sibling of the tuning folder, so "data/tuning" gives "data/tuning-tester".
std::string TesterFolder(const ServiceSettings& s) {
    if (!s.tuningTester.empty()) return s.tuningTester;
    if (s.tuning.empty() || s.tuning.rfind("http", 0) == 0) return {};
    std::filesystem::path p(s.tuning);
    // A trailing slash leaves the path without a file name; "data/tuning/" must first become
    // "data/tuning", or the overlay would be looked for inside the tuning folder.
    if (!p.has_filename()) p = p.parent_path();
    return (p.parent_path() / "tuning-tester").string();
}

}  // namespace

bool Start(const ServiceSettings& settings) {
    // A second Start ends the first run completely, which also releases the folder lock before it
    // is taken again below.
    if (hub) Shutdown();
    hub = std::make_unique<Hub>();
    Hub& h = *hub;
    h.settings = settings;
    // The lock is tried only if the folder could be set up. `usable` then decides every path
    // handed out below.
    bool usable = DataFolder::Use(settings.dataDir) && DataFolder::Lock();
    const std::string& folder = DataFolder::Path();

    // A fixed id from the settings bypasses the stored one, which is neither read nor written.
    h.deviceId = settings.deviceId.empty() ? KeptDeviceId(usable) : settings.deviceId;
    // A folder that another copy uses keeps its files to that copy: nothing here is written to it.
    if (usable) {
        Log::OpenFile(DataFolder::File("game.log"));
        AnalyticsLog::Open(DataFolder::File("analytics.jsonl"));
    }
    Preferences::Load(usable ? DataFolder::File("preferences.json") : std::string());
    Links::SetRecording(settings.recordLinks);

    // Either hosted option is enough to choose the hosted backend, and it is chosen even when the
    // folder is unusable.
    if (!settings.backendTitle.empty() || !settings.backendUrl.empty()) {
        h.backend = std::make_unique<HostedBackend>(HostedBackend::Options{settings.backendTitle, settings.backendUrl});
    } else if (usable) {
        h.backend = std::make_unique<EmbeddedBackend>(
            EmbeddedBackend::Options{DataFolder::File("profile.db"), "embedded", settings.fixedPlayerId});
    } else {
        // Never open the profile of a folder that another copy is using.
        EmbeddedBackend::Options refused;
        // This backend gets a fault name and a message in place of a database path, so that the
        // game has a reason to show the player.
        refused.titleId = "embedded";
        refused.unavailableFault = std::string(DataFolder::Fault());
        refused.unavailable =
            "The player data cannot be used: the data folder " + folder +
            (refused.unavailableFault == StorageFault::InUse  ? " is in use by another copy of the game."
             : refused.unavailableFault == StorageFault::Full ? " is full."
                                                              : " cannot be written.");
        h.backend = std::make_unique<EmbeddedBackend>(std::move(refused));
    }

    std::string tester = TesterFolder(settings);
    h.firebase = std::make_unique<FirebaseRemoteConfig>(ConfigSource(settings.tuning));
    h.gameServices =
        std::make_unique<GameServicesConfig>(ConfigSource(settings.tuning, tester, "environment=development"),
                                             usable ? DataFolder::File("tuning-tester-cache.json") : std::string(),
                                             usable ? DataFolder::File("game-services-player") : std::string());
    h.content = std::make_unique<ContentLoader>(
        ContentLoader::Options{settings.content, settings.builtInContent, folder + "/bundles"});
    h.store = std::make_unique<StoreSandbox>();
    AdvertSandbox::Options ads;
    ads.countdownSeconds = settings.advertCountdownSeconds;
    ads.realSeconds = settings.realSeconds;
    h.adverts = std::make_unique<AdvertSandbox>(ads);
    h.notifications = std::make_unique<Notifications>(usable ? DataFolder::File("notifications.json") : std::string());
    Log::Info("Services started on the data folder " + folder + " with the " +
              (settings.backendTitle.empty() && settings.backendUrl.empty() ? "embedded" : "hosted") + " backend.");
    return usable;
}

// Does nothing before Start or after Shutdown, so the frame loop may call it at any time.
void Update() {
    if (!hub) return;
    Http::Poll();
    hub->backend->Update();
    hub->content->Update();
    hub->adverts->Update();
    hub->notifications->Update();
}

void Shutdown() {
    if (!hub) return;
    // With an unusable folder the preferences have no path, and this writes nothing.
    Preferences::Save();
    // The backend must be drained while the hub still exists, because its save source may ask the
    // game for unsaved data.
    hub->backend->Shutdown(std::chrono::seconds(3));
    AnalyticsLog::Close();
    hub.reset();
    // Comes last, after the services are destroyed, so that another copy cannot take the folder
    // while they still exist.
    DataFolder::Unlock();
}

bool Started() {
    return hub != nullptr;
}

PlayerDataBackend& Backend() {
    return *Need().backend;
}
FirebaseRemoteConfig& Firebase() {
    return *Need().firebase;
}
GameServicesConfig& GameServices() {
    return *Need().gameServices;
}
ContentLoader& Content() {
    return *Need().content;
}
StoreSandbox& Store() {
    return *Need().store;
}
AdvertSandbox& Adverts() {
    return *Need().adverts;
}
Notifications& LocalNotifications() {
    return *Need().notifications;
}
const std::string& DeviceUniqueIdentifier() {
    return Need().deviceId;
}
std::string OperatingSystem() {
#if defined(__unix__) || defined(__APPLE__)
    utsname system{};
    // If uname fails, control falls through to the "Unknown" below.
    if (uname(&system) == 0) return std::string(system.sysname) + " " + system.release;
#endif
#if defined(_WIN32)
    return "Windows";
#else
    return "Unknown";
#endif
}
std::string ApplicationVersion() {
    return BRINDLECOVE_VERSION;
}
const std::string& PersistentDataPath() {
    // Does not go through the hub, so unlike the accessors it does not throw when the services are
    // not started.
    return DataFolder::Path();
}

}  // namespace platform::services
