#pragma once
// Which backend title, term sheet and content profile a build is wired to, for display in development tools.

#include <optional>
#include <string>

#include "foundation/development/PlayFabTitles.h"

namespace game {

class DevelopmentInformation {
public:
    using PlayFabTitles = game::PlayFabTitles;

    // The backend title ids of the live, development and staging titles: settings of the build.
    static constexpr const char* PLAYFAB_LIVE = "B7C0E";
    static constexpr const char* PLAYFAB_DEV = "embedded";
    static constexpr const char* PLAYFAB_STAGING = "B7C5A";

    std::string developmentEnviorment;
    std::string localizationEnviorment;
    std::string currentAddressableProfile;
    PlayFabTitles playFabEnviorment = PlayFabTitles::UNDEFINED;
    std::string applicationVersion;

    /// The title the backend is configured with, by id (UNDEFINED, with a log line, for any other); also kept
    /// in Constants::EDITOR::PLAY_FAB_ENVIORMENT.
    static PlayFabTitles GetCurrentPlayFabEnviorment();
    /// Copies the build's current environment names, title and version into this record.
    void UpdateInfo();
    static void GetCurrentAddressableProfile() {}
    /// Labels the term environment by the sheet name of the first term source; none (no source) is logged and
    /// leaves the label as it was.
    static void GetCurrentLocalizationEnviorment(const std::optional<std::string>& firstSourceSheet);

    std::string ToString() const;
};

}  // namespace game
