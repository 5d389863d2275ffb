#include "economy/shop/PurchaseConfig.h"

#include "foundation/tuning/TunedLimits.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

// Whether a row of this kind is bought with gems and nothing else that costs: its gem price must not be below nothing,
// or it would pay out for free. The real-money kinds read a gem price of nothing or less as "not sold for gems".
bool SoldOnlyForGems(PurchaseType type) {
    switch (type) {
        case PurchaseType::Gems:
        case PurchaseType::SpecialOffer:
        case PurchaseType::Character: return false;
        default: return true;
    }
}

// Refuses a catalogue whose prices, amounts or durations are out of range, naming the row and field.
void CheckRanges(const std::vector<std::shared_ptr<PurchasableItem>>& rows) {
    constexpr std::string_view key = "PurchaseConfig";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        const PurchasableItem& row = *rows[i];
        const std::string at = "[" + std::to_string(i) + "].";
        CheckTunedRange(key, at + "gemCost", row.gemCost, SoldOnlyForGems(row.type) ? 0 : -kMaxTunedPrice,
                        kMaxTunedPrice);
        CheckTunedRange(key, at + "goldCost", row.goldCost, 0, kMaxTunedPrice);
        CheckTunedRange(key, at + "coinAmount", row.coinAmount, 0, kMaxTunedAmount);
        CheckTunedRange(key, at + "energyAmount", row.energyAmount, 0, kMaxTunedAmount);
        CheckTunedRange(key, at + "gemAmount", row.gemAmount, 0, kMaxTunedAmount);
        CheckTunedRange(key, at + "maxLevel", row.maxLevel, 0, kMaxTunedAmount);
        CheckTunedRange(key, at + "freeEvery", row.freeEvery, 0, kMaxTunedHours);
        CheckTunedRange(key, at + "DaysOfGameplayTillAvailable", row.DaysOfGameplayTillAvailable, 0, kMaxTunedDays);
        CheckTunedRange(key, at + "CharacterTokenPrice.amountNeededToUnlock",
                        row.CharacterTokenPrice.amountNeededToUnlock, 0, kMaxTunedPrice);
        for (std::size_t j = 0; j < row.items.size(); ++j)
            CheckTunedRange(key, at + "items[" + std::to_string(j) + "].amount", row.items[j].amount, 0,
                            kMaxTunedAmount);
    }
}

}  // namespace

void PurchaseConfig::OnStart() {
    LoadPurchaseConfig();
}

void PurchaseConfig::LoadPurchaseConfig() {
    StartRoutine(WaitForPlayerData());
}

platform::Routine PurchaseConfig::WaitForPlayerData() {
    while (!ProfileManager::loadingPlayerProfile) co_await platform::NextFrame();
    auto rows =
        ProfileManager::LoadConfigFileRemoteConfig<std::vector<std::shared_ptr<PurchasableItem>>>("PurchaseConfig")
            .value_or(std::vector<std::shared_ptr<PurchasableItem>>{});
    CheckRanges(rows);
    PurchaseInfoConfig = std::move(rows);
    PurchaseConfigLoaded = true;
    co_await platform::NextFrame();
}

std::shared_ptr<PurchasableItem> PurchaseConfig::FindCharacterRow(
    const std::vector<std::shared_ptr<PurchasableItem>>& rows, CharacterTypes hero) {
    for (const auto& row : rows)
        if (row && row->CharacterType == hero) return row;
    return nullptr;
}

}  // namespace game
