#pragma once
// The energy tuning under "EnergyConfigData": nine whole numbers. An absent key gives all of them 0. Hero energy
// takes its regain period and cap from each hero's definition, so `secondsToCharge` and
// `maxEnergyToBeGainedOverTime` serve only the account energy.

#include "platform/json/Fields.h"

namespace game {

struct EnergyConfigData {
    int secondsToCharge = 0;
    int amountToCharge = 0;
    int costToStartLevel = 0;
    int maxEnergyToBeGainedOverTime = 0;
    int gemCostForEnergy = 0;
    int gemBuyEnergyAmount = 0;  // also what one energy potion gives
    int maxAdsPerDay = 0;
    int amountForWatchingAd = 0;
    int START_ENERGY = 0;  // account energy of a new profile

    JSON_FIELDS(EnergyConfigData, secondsToCharge, amountToCharge, costToStartLevel, maxEnergyToBeGainedOverTime,
                gemCostForEnergy, gemBuyEnergyAmount, maxAdsPerDay, amountForWatchingAd, START_ENERGY);
};

}  // namespace game
