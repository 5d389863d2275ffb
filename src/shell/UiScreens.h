#pragma once
// The full screens (`UIManager::UiScreens`): the value kept in UIManager::ActiveScreen, which also picks the row of
// screens that opening it hides.

#include <cstdint>

#include "platform/json/Enum.h"

namespace game {

enum class UiScreens : std::int32_t {
    EquipmentScreen = 0,
    MenuScreen = 1,
    TalentScreen = 2,
    ChestScreen = 3,
    EndOfGameScreen = 4,
    Perkscreen = 5,
    LoadingScreen = 6,
    LevelSelectScreen = 7,
    RouletteScreen = 8,
    PerkTrader = 9,
    PauseMenu = 10,
    CharacterScreen = 11,
    ShopScreen = 12,
    CurrencyScreen = 13,
    SpecialOfferScreen = 14,
    EventsScreen = 15,
};
JSON_ENUM(UiScreens, EquipmentScreen, MenuScreen, TalentScreen, ChestScreen, EndOfGameScreen, Perkscreen, LoadingScreen,
          LevelSelectScreen, RouletteScreen, PerkTrader, PauseMenu, CharacterScreen, ShopScreen, CurrencyScreen,
          SpecialOfferScreen, EventsScreen);

}  // namespace game
