/*
 * Works out which backend title the build uses and renders the result as coloured text for logs.
 * The static methods write their findings to Constants::EDITOR, and UpdateInfo copies those shared
 * values into one record, which ToString then formats. A term label therefore has to be set before
 * UpdateInfo runs to appear in the record.
 */
#include "foundation/development/DevelopmentInformation.h"

#include "foundation/development/Constants.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace game {

PlayFabTitles DevelopmentInformation::GetCurrentPlayFabEnviorment() {
    const std::string title = platform::services::Backend().TitleId();
    PlayFabTitles result = PlayFabTitles::UNDEFINED;
    if (title == PLAYFAB_LIVE) {
        result = PlayFabTitles::LIVE;
    } else if (title == PLAYFAB_DEV) {
        result = PlayFabTitles::DEV;
    } else if (title == PLAYFAB_STAGING) {
        result = PlayFabTitles::STAGING;
    } else {
        platform::Log::Info("Not Handled for Project " + title);
    }
    // Stored on every path, so an unrecognised title replaces an earlier match with UNDEFINED
    // instead of leaving it stale.
    Constants::EDITOR::PLAY_FAB_ENVIORMENT = result;
    return result;
}

void DevelopmentInformation::UpdateInfo() {
    // Must come first: the next line copies the static that this call sets.
    GetCurrentPlayFabEnviorment();
    playFabEnviorment = Constants::EDITOR::PLAY_FAB_ENVIORMENT;
    developmentEnviorment = Constants::EDITOR::CURRENT_ENVIORMENT;
    localizationEnviorment = Constants::EDITOR::CURRENT_LOCALIZATION_ENVIORMENT;
    applicationVersion = platform::services::ApplicationVersion();
    currentAddressableProfile = Constants::EDITOR::CURRENT_ADDRESSABLE_PROFILE;
}

void DevelopmentInformation::GetCurrentLocalizationEnviorment(const std::optional<std::string>& firstSourceSheet) {
    if (!firstSourceSheet) {
        platform::Log::Error("No term source to name the term environment by");
        return;
    }
    // The development sheet gives "Brindlecove Terms (Dev) [DEV]"; any other name gives
    // "Brindlecove Terms [LIVE]", whatever the sheet was called.
    if (*firstSourceSheet == Constants::EDITOR::LOCALIZATION_SPREADSHEET_DEV) {
        Constants::EDITOR::CURRENT_LOCALIZATION_ENVIORMENT = *firstSourceSheet + " [DEV]";
    } else {
        Constants::EDITOR::CURRENT_LOCALIZATION_ENVIORMENT =
            std::string(Constants::EDITOR::LOCALIZATION_SPREADSHEET_LIVE) + " [LIVE]";
    }
}

std::string DevelopmentInformation::ToString() const {
    std::string text = "<color=white>Current PlayFab Enviorment  = </color>";
    // An unrecognised title shows as NULL, and so does a record never refreshed, since UNDEFINED
    // is the field's default.
    switch (playFabEnviorment) {
        case PlayFabTitles::UNDEFINED: text += "[<color=red>NULL</color>]"; break;
        case PlayFabTitles::LIVE: text += "[<color=green>LIVE</color>]"; break;
        case PlayFabTitles::DEV: text += "[<color=orange>DEV</color>]"; break;
        case PlayFabTitles::STAGING: text += "[<color=purple>STAGING</color>]"; break;
    }
    return text + ". Development Enviorment = " + developmentEnviorment + ".";
}

}  // namespace game
