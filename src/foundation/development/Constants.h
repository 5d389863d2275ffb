#pragma once
// Names of the build's environments and tuning keys, the tester flag, and the colour a tester's player id is
// shown in. The EDITOR statics are filled by development tooling; the running game writes none of them.

#include <string>

#include "foundation/development/PlayFabTitles.h"

namespace game {

class Constants {
public:
    class Config {
    public:
        static constexpr const char* LEVEL_CONFIG = "LevelConfig";
        static constexpr const char* ENEMY_CONFIG = "EnemyConfig";
    };

    class EDITOR {
    public:
        static constexpr const char* TOOL_BAR_NAME = "Halvorstone/";
        static constexpr const char* DEV_NO_BACKEND = "DEV_NO_BACKEND";
        static constexpr const char* DEV = "DEV";
        static constexpr const char* LIVE = "LIVE";
        // The names of the live and the development term sheets: settings of the build.
        static constexpr const char* LOCALIZATION_SPREADSHEET_LIVE = "Brindlecove Terms";
        static constexpr const char* LOCALIZATION_SPREADSHEET_DEV = "Brindlecove Terms (Dev)";

        static inline std::string CURRENT_ENVIORMENT;
        static inline std::string CURRENT_LOCALIZATION_ENVIORMENT;
        static inline PlayFabTitles PLAY_FAB_ENVIORMENT = PlayFabTitles::UNDEFINED;
        static inline std::string CURRENT_ADDRESSABLE_PROFILE;
    };

    class ENV {
    public:
        static constexpr const char* _tEXT_COLOUR = "#75485E";
        /// True once the account is known to be a tester; never cleared.
        static inline bool isTester = false;

        /// The colour of the shown player id: the tester colour for testers, else "white".
        static std::string TESTER_TEXT_COLOUR() { return isTester ? _tEXT_COLOUR : "white"; }
        static void SetDevelopment(bool specialTester) { isTester = specialTester; }
    };
};

}  // namespace game
