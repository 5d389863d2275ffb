#pragma once
// The kinds of the error pop-up (`ErrorScreen::ErrorType`): every refused action and start-up stop is reported as
// one of these, and each has a fixed English text.

#include <cstdint>

#include "platform/json/Enum.h"

namespace game {

enum class ErrorType : std::int32_t {
    NoGold = 0,
    NoArmorScroll = 1,
    NoWeaponScroll = 2,
    NoInternet = 3,
    MaxLevel = 4,
    TwoHandedWeapon = 5,
    NoCharacterUpgradeMaterials = 6,
    ServerMaintenance = 7,
    UpdateAvailable = 8,
    wrongcharacter = 9,
    NotEnoughGems = 10,
    NoTalentTokens = 11,
    NoCharacterTokens = 12,
    NoMoreHeroesForMission = 13,
    CantsendEquippedHero = 14,
    // The device's own storage, at start-up: the profile cannot be opened.
    FolderFull = 15,
    SavedDataUnreadable = 16,
    AlreadyRunning = 17,
    FolderReadOnly = 18,
    SavedDataBusy = 19,
    // During play: saves fail (and are tried again), then work again.
    NotSaved = 20,
    NotSavedFolderFull = 21,
    NotSavedBusy = 22,
    SavedAgain = 23,
};
JSON_ENUM(ErrorType, NoGold, NoArmorScroll, NoWeaponScroll, NoInternet, MaxLevel, TwoHandedWeapon,
          NoCharacterUpgradeMaterials, ServerMaintenance, UpdateAvailable, wrongcharacter, NotEnoughGems,
          NoTalentTokens, NoCharacterTokens, NoMoreHeroesForMission, CantsendEquippedHero, FolderFull,
          SavedDataUnreadable, AlreadyRunning, FolderReadOnly, SavedDataBusy, NotSaved, NotSavedFolderFull,
          NotSavedBusy, SavedAgain);

}  // namespace game
