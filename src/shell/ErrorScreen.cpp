/*
 * Turns an error type into its message and picks one of two layouts: the default group, or the cog
 * group with its own title for maintenance and updates. Initialise only ever switches towards the
 * cog group, and Close switches back, so each showing should end with Close for the next error to
 * start from the default layout.
 */
#include "shell/ErrorScreen.h"

#include <string>

#include "shell/UIManager.h"

namespace game {

// The views point at string literals, so they stay valid without an owner. The switch has no
// default label, which lets a compiler warn when a new error type has no text here.
std::string_view ErrorScreen::TextOf(ErrorType type) {
    switch (type) {
        case ErrorType::NoGold: return "Not enough Gold";
        case ErrorType::NoArmorScroll: return "Not enough armour upgrade materials";
        case ErrorType::NoWeaponScroll: return "Not enough weapon upgrade materials";
        case ErrorType::NoInternet:
            return "Couldn't connect to server please check your internet connection and restart.";
        case ErrorType::MaxLevel: return "Max Level already reached.";
        case ErrorType::TwoHandedWeapon: return "Can't Equip shield with 2 handed weapon";
        case ErrorType::NoCharacterUpgradeMaterials: return "Not enough Character upgrade crystals";
        case ErrorType::ServerMaintenance: return "Server under maintenance, try again soon.";
        case ErrorType::UpdateAvailable: return "Application version mismatch, please update.";
        case ErrorType::wrongcharacter: return "The equipped Hero can't handle this weapon";
        case ErrorType::NotEnoughGems: return "Not enough Gems!";
        case ErrorType::NoTalentTokens: return "No Talent Tokens";
        case ErrorType::NoCharacterTokens: return "Not enough Character Tokens";
        case ErrorType::NoMoreHeroesForMission:
            return "You always need one Hero avalable for Battle, use a mercenary, wait till your other heroes are "
                   "back or unlock more heroes.";
        case ErrorType::CantsendEquippedHero:
            return "Can't send Equipped Hero on Mission, choose another hero or send a Mercenary";
        case ErrorType::FolderFull:
            return "The game's folder is full, so your saved progress cannot be opened. Free some space and restart.";
        case ErrorType::SavedDataUnreadable:
            return "Your saved data cannot be read. It was kept as it is: restore a copy of it, or move it aside to "
                   "start over, and restart.";
        case ErrorType::AlreadyRunning: return "The game is already running. Close the other one and restart.";
        case ErrorType::FolderReadOnly:
            return "The game's folder cannot be written to. Make it writable, or choose another, and restart.";
        case ErrorType::SavedDataBusy:
            return "Your saved data is in use by another program. Close that program and restart.";
        case ErrorType::NotSaved: return "Your progress could not be saved just now. The game keeps trying.";
        case ErrorType::NotSavedFolderFull:
            return "The game's folder is full: your progress is not being saved. Free some space; the game keeps "
                   "trying.";
        case ErrorType::NotSavedBusy:
            return "Your saved data is in use by another program: your progress is not being saved. The game keeps "
                   "trying.";
        case ErrorType::SavedAgain: return "Your progress is saved again.";
    }
    // Reached only by a value that none of the cases names.
    return "Default error text";
}

void ErrorScreen::Initialise(ErrorType type) {
    if (ErrorText) ErrorText->SetValue(std::string(TextOf(type)));
    // All other types stop here with the text set and the groups untouched.
    if (type != ErrorType::ServerMaintenance && type != ErrorType::UpdateAvailable) return;
    // Only two types get this far, so whatever isn't ServerMaintenance is UpdateAvailable.
    if (CogGroupTitle) CogGroupTitle->SetValue(type == ErrorType::ServerMaintenance ? "Maintenance" : "Update");
    if (DefaultErrorGroup) DefaultErrorGroup->SetActive(false);
    if (CogImageGroup) CogImageGroup->SetActive(true);
}

// Restores the default layout before hiding, undoing what Initialise did for maintenance and
// updates; for other errors this changes nothing.
void ErrorScreen::Close() {
    if (DefaultErrorGroup) DefaultErrorGroup->SetActive(true);
    if (CogImageGroup) CogImageGroup->SetActive(false);
    // Hides the object that UIManager holds for this screen. If there is no manager, or it holds
    // none, the component hides its own object, so closing works either way.
    if (auto screens = UIManager::Instance(); screens && screens->ErrorScreen)
        screens->ErrorScreen->SetActive(false);
    else
        Owner().SetActive(false);
}

}  // namespace game
