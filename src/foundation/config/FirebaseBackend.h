#pragma once
// The players' remote configuration as a backend. Its values are read through the activated Firebase values
// (ReadActivated); start-up runs the dependency check and the fetch itself, so this class only offers its own
// start, which stores the application handle once the dependencies are available.

#include <string>

#include "foundation/config/IConfigBackend.h"
#include "platform/services/FirebaseRemoteConfig.h"

namespace game {

class FirebaseBackend : public IConfigBackend {
public:
    /// The Firebase application, once a dependency check has found it available; none before.
    static inline platform::services::FirebaseRemoteConfig* FireBaseRef = nullptr;

    void LoadConfig(std::function<void()> onComplete) override;
    platform::Task<> InitializeRemoteConfigAsync() override;
    /// Not offered by this backend: always throws std::logic_error.
    void FetchData();

    /// The activated text of `key`; "" when the configuration does not hold it.
    static std::string ReadActivated(const std::string& key);
};

}  // namespace game
