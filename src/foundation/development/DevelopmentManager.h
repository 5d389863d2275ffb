#pragma once
// Hands the development profile's console settings to the on-screen console, once per app run, from the first
// DevelopmentManager created (a later copy removes itself and changes nothing). It lives for the whole app.

#include <memory>

#include "foundation/Singleton.h"
#include "foundation/development/DevelopmentEnviormentProfile.h"

namespace game {

class DevelopmentManager : public Singleton::DoNotDestroy<DevelopmentManager> {
public:
    // Wired by content.
    std::shared_ptr<DevelopmentEnviormentProfile> profile;

    static inline bool hasUpdatedSettings = false;
    static inline std::shared_ptr<DevelopmentEnviormentProfile> previousProfile;

    const std::shared_ptr<DevelopmentEnviormentProfile>& DevProfile() const { return profile; }

    void OnCreate() override;

    /// Once per run: copies the profile's console settings into the console.
    void UpdateSettings();
    /// Takes the settings again, when a profile is set.
    void ForceUpdate();
    void Clear();
    void Validate() {}
};

}  // namespace game
