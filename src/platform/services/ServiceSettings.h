#pragma once
// What the app's options say about the outside services. The app parses its command line into this record; the
// services read nothing else.

#include <functional>
#include <string>

namespace platform::services {

struct ServiceSettings {
    std::string dataDir;         // --data-dir; empty: the user's data folder
    std::string tuning;          // --tuning DIR|URL: the players' remote configuration
    std::string tuningTester;    // the testers' overlay folder; empty: `tuning-tester` beside a tuning folder
    std::string content;         // --content DIR|URL: where level bundles are downloaded from
    std::string builtInContent;  // bundles that ship with the app; may be empty
    std::string backendTitle;    // --backend-title: the hosted backend instead of the embedded one
    std::string backendUrl;      // --backend-url: its address (default https://<title>.playfabapi.com)

    // For the test driver.
    std::string deviceId;                 // a fixed device id; empty: the one kept in the data folder
    std::string fixedPlayerId;            // the player id a new embedded account gets; empty: a random one
    bool recordLinks = false;             // links are recorded, never opened
    std::function<double()> realSeconds;  // monotonic seconds for countdowns; the steady clock when empty
    double advertCountdownSeconds = 5.0;
};

}  // namespace platform::services
