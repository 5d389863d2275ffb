/*
 * Turns catalogue rows into shop tiles and carries a press through confirmation, payment and
 * payout. Init must run first, since Open refuses until the store set-up has succeeded and a
 * persistence object is present. The first successful Open builds the tiles, and later ones only
 * choose the special offer again. Gem and coin balances are tested when the player confirms, and
 * real money goes through IAPService and its callback. The payout methods then take the price
 * without testing the balance. Confirmations show the progress box after their payment step has
 * run, so payouts hide it through a short delayed routine.
 */
#include "economy/shop/InGameShop.h"

#include "analytics/AnalyticsManager.h"
#include "economy/adverts/AdManager.h"
#include "economy/shop/PurchaseConfig.h"
#include "economy/shop/screens/ConfirmBoxUI.h"
#include "economy/shop/screens/StorePurchaseUI.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/items/ItemConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/json/Enum.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/currency/CurrencyAnimationManager.h"

namespace game {

using platform::Ref;

namespace {

// Falls back to the term itself, so a chest without a translation still gets a name in its
// confirmation text.
std::string Translated(const std::string& term) {
    return platform::Localisation::TryTerm(term).value_or(term);
}

// May be null, so the payouts test the result before opening a screen; the goods are then still
// paid, only without the display.
UIManager* Screens() {
    return UIManager::Instance().TryGet();
}

}  // namespace

// The texts are looked up once and kept, so a later language change does not reach the boxes by
// itself. CONFIRM_PURCHASE_FORMAT receives the item name as its first argument and the price as
// its second.
void InGameShop::OnCreate() {
    CONFIRM_PURCHASE_FORMAT = platform::Localisation::Term("SHOP_CONFIRM_TXT");
    CONFIRM_AD_PURCHASE_FORMAT = platform::Localisation::Term("SHOP_ADD_CONFIRM_TXT");
    CONFIRM_AD_BUTTON = platform::Localisation::Term("SHOP_WATCH");
    CONFIRM_KEY_BUTTON = platform::Localisation::Term("SHOP_OPEN");
    PURCHASE_SUCCESS_ALERT = platform::Localisation::Term("SHOP_SUCCESS_TXT");
    PURCHASE_FAIL_ALERT = platform::Localisation::Term("SHOP_FAILED_TXT");
    Singleton::Only<InGameShop>::OnCreate();
}

// Without persistence the balance counts as 0, so a purchase priced above 0 gems fails the test
// instead of going through.
int InGameShop::StoredGems() const {
    return playerPersistence ? playerPersistence->Gems().Value() : 0;
}

int InGameShop::StoredCoins() const {
    return playerPersistence ? playerPersistence->Coins().Value() : 0;
}

void InGameShop::Init(Rows purchases, std::shared_ptr<IPlayerPersistence> persistence) {
    // Must come before `purchases` is moved from below. The set-up callback may run inside this
    // constructor, before `iapService` is assigned, so it may touch nothing but the flag. Both
    // lists share the same row objects, which is how prices written by the store reach the tiles.
    iapService = std::make_unique<IAPService>(purchases, [this](bool ok) { iapSetup = ok; });
    playerPersistence = std::move(persistence);
    gamePurchases = std::move(purchases);
}

void InGameShop::Open() {
    if (IsOpen()) {
        HSDebug::LogWarning("Shop is already open.");
        return;
    }
    if (!IsReady()) {
        HSDebug::LogError("Shop is not ready to open.");
        return;
    }
    // Has to precede ConfigSpecialOffer, because building the shop is what fills `specialOffers`.
    if (!shopBuilt) BuildShop();
    // Repeated at each opening, since the player's level or the purchase log may have changed and
    // ended an offer.
    ConfigSpecialOffer();
    if (shopCanvas) shopCanvas->SetActive(true);
}

void InGameShop::Close() {
    if (!IsOpen()) {
        HSDebug::LogWarning("Shop is already closed.");
        return;
    }
    // Needs no null test: IsOpen is true only when the canvas is set.
    shopCanvas->SetActive(false);
}

void InGameShop::WatchAd(std::function<void()> onComplete) {
    HSDebug::LogWarning("Simulating a user watching an ad.");
    auto ads = AdManager::Instance();
    // Without an ad manager `onComplete` does not run, so no reward is given. The chest flow shows
    // its progress box only inside the reward, so no box is left hanging either.
    if (!ads) return;
    ads->StartRewardedAd(std::move(onComplete));
}

// Searches the catalogue kept by Init, so it works before the shop has been opened but finds no
// row before Init.
std::shared_ptr<PurchasableItem> InGameShop::GetCharacterPurchasableObject(CharacterTypes type) const {
    return PurchaseConfig::FindCharacterRow(gamePurchases, type);
}

// ---- tiles ----

void InGameShop::BuildShop() {
    // A second build would add every tile again and push the offers into `specialOffers` twice.
    if (shopBuilt || !IsReady()) return;
    for (const auto& row : gamePurchases) {
        if (!row) continue;
        switch (row->type) {
            case PurchaseType::Coins: {
                auto tile = CreateTile(row, coinUiParent);
                if (tile)
                    tile->Setup(
                        row,
                        [this, tile] {
                            // Two callbacks are nested here: the press opens the confirmation, and
                            // the inner one runs only after the player confirms and the gem test
                            // passes. ProcessPurchase then takes the gems, so they must not be
                            // taken here as well.
                            ConfirmGemPurchase(tile, [this, tile] {
                                ProcessPurchase(tile->Info(), false);
                                // Hiding is delayed because the confirmation shows the progress
                                // box after this callback returns. A direct hide would come too
                                // early and leave the box on screen.
                                StartRoutine(HideProgressBoxAfter(0.01f));
                            });
                        },
                        playerPersistence);
                break;
            }
            case PurchaseType::Energy: {
                auto tile = CreateTile(row, energyUiParent);
                if (tile)
                    tile->Setup(
                        row,
                        [this, tile] {
                            ConfirmGemPurchase(tile, [this, tile] {
                                ProcessPurchase(tile->Info(), false);
                                const int energy = tile->Info() ? tile->Info()->energyAmount : 0;
                                if (energy > 0) {
                                    // Stays empty when the tile has no energy image, in which case
                                    // the animation is played without a source object.
                                    platform::Ref<platform::Object> from;
                                    if (auto rect = tile->EnergyImageRect())
                                        from = platform::Ref<platform::Object>(&rect->Owner());
                                    CurrencyAnimationManager::Play(energy, from, CurrencyType::ENERGY);
                                }
                                // ProcessPurchase opens no currency screen for energy, so the
                                // success box is the confirmation the player gets. It also starts
                                // the hiding of the progress box, so no separate routine is
                                // needed.
                                ShowPurchaseSuccessBox();
                            });
                        },
                        playerPersistence);
                break;
            }
            case PurchaseType::SpecialConsumables: {
                auto tile = CreateTile(row, specialConsumablesUiParent);
                if (tile)
                    tile->Setup(
                        row,
                        [this, tile] {
                            ConfirmGemPurchase(tile, [this, tile] {
                                // Uses the consumable payout, which pays the first entry of
                                // `items` and ignores the coin, gem and energy amounts of the row.
                                ProcessConsumablePurchase(tile->Info(), false);
                                StartRoutine(HideProgressBoxAfter(0.01f));
                            });
                        },
                        playerPersistence);
                break;
            }
            case PurchaseType::Gems: {
                auto tile = CreateTile(row, gemUiParent);
                if (tile)
                    tile->Setup(
                        row, [this, tile] { BuyWithMoney(tile); }, playerPersistence);
                break;
            }
            case PurchaseType::StatBoostConsumables: {
                auto tile = CreateTile(row, statBoostingConsumablesUiParent);
                if (!tile) break;
                auto gemPress = [this, tile] {
                    // The row is captured when the button is pressed, so the payout does not
                    // depend on the tile still existing.
                    ConfirmGemPurchase(tile, [this, row = tile->Info()] {
                        ProcessConsumablePurchase(row, false);
                        StartRoutine(HideProgressBoxAfter(0.01f));
                    });
                };
                auto coinPress = [this, tile] {
                    ShowConsumableSecondaryConfirmBox(tile, [this, info = tile->Info()] {
                        // Coins are read at confirmation, not at the press, so coins spent in
                        // between count. Exactly `goldCost` coins are enough.
                        if (StoredCoins() >= info->goldCost) {
                            ProcessConsumablePurchase(info, true);
                            StartRoutine(HideProgressBoxAfter(0.01f));
                        } else {
                            HSDebug::LogError(
                                platform::Format("User doesn't have {0} so can't afford purchase.", info->goldCost));
                            ShowPurchaseFailureBox();
                        }
                    });
                };
                tile->Setup(row, gemPress, playerPersistence, coinPress);
                break;
            }
            case PurchaseType::Chest: {
                // The next free claim opens `freeEvery` hours after the last one in the log.
                platform::DateTime last = platform::DateTime::MinValue();
                if (playerPersistence) last = playerPersistence->StoreLog().GetChestTimestamp(row->name);
                // Written into the shared row, where ChestAttemptPurchase reads it to decide
                // whether a free claim is due.
                row->freeFrom = last.AddHours(row->freeEvery);
                auto tile = CreateTile(row, chestUiParent);
                if (!tile) break;
                auto press = [this, tile] {
                    ChestAttemptPurchase(
                        tile->Info(), tile,
                        [this, tile](bool free) {
                            // `free` is true only after a rewarded advert; with false,
                            // ProcessPurchase takes a key or the gems.
                            ProcessPurchase(tile->Info(), free);
                            StartRoutine(HideProgressBoxAfter(0.01f));
                        },
                        false);
                };
                // The second button passes true for `dontShowAd`, so it leads to the key or gem
                // confirmation even while a free claim is due.
                auto secondPress = [this, tile] {
                    ChestAttemptPurchase(
                        tile->Info(), tile,
                        [this, tile](bool) {
                            ProcessPurchase(tile->Info(), false);
                            StartRoutine(HideProgressBoxAfter(0.01f));
                        },
                        true);
                };
                tile->Setup(row, press, playerPersistence, secondPress);
                break;
            }
            // Offers get no tile here. They are collected, and ConfigSpecialOffer shows one of
            // them.
            case PurchaseType::SpecialOffer: specialOffers.push_back(row); break;
            default:
                HSDebug::LogError(
                    platform::Format("Unknown purchase type: {0}.", std::string(platform::json::EnumName(row->type))));
                break;
        }
    }
    shopBuilt = true;
}

Ref<StorePurchaseUI> InGameShop::CreateTile(const std::shared_ptr<PurchasableItem>& row,
                                            Ref<platform::Object> section) {
    // An empty result is the signal to skip the row; callers test it before calling Setup, so one
    // missing section does not stop the rest of the shop.
    if (!storePurchaseUIPrefab || !section) {
        HSDebug::LogError("The shop has no tile template or no section for " + row->name + ".");
        return {};
    }
    auto object = platform::Instantiate(*storePurchaseUIPrefab, section);
    return object->Get<StorePurchaseUI>();
}

void InGameShop::ConfigSpecialOffer() {
    if (specialOffers.empty() || !specialOfferUiParent) return;
    // Clears the tile of the previous call; otherwise each opening would add another offer tile.
    for (auto& child : specialOfferUiParent->Children()) platform::Destroy(child);
    const int level = playerPersistence ? playerPersistence->Level().Value() : 0;
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = specialOffers.size(); i-- > 0;) {
        const auto& offer = specialOffers[i];
        const bool bought = playerPersistence && playerPersistence->StoreLog().HasPurchased(offer->name);
        // An offer lasts up to and including its `maxLevel`: with `maxLevel` 10 it stays at level
        // 10 and is dropped at level 11.
        if (bought || offer->maxLevel < level) specialOffers.erase(specialOffers.begin() + static_cast<long>(i));
    }
    if (specialOffers.empty()) {
        RemoveSpecialOfferSection();
        return;
    }
    // Shows the offer that expires soonest. The strict comparison keeps the earlier row on a tie:
    // with `maxLevel` 20, 10 and 10, the second row is shown.
    std::shared_ptr<PurchasableItem> shown = specialOffers.front();
    for (const auto& offer : specialOffers)
        if (offer->maxLevel < shown->maxLevel) shown = offer;
    auto tile = CreateTile(shown, specialOfferUiParent);
    if (tile)
        tile->Setup(
            shown, [this, tile] { BuyOffer(tile); }, playerPersistence);
}

// Clearing the references matters as much as destroying the objects: with no parent set, later
// calls of ConfigSpecialOffer return at once.
void InGameShop::RemoveSpecialOfferSection() {
    if (specialOfferHeader) platform::Destroy(specialOfferHeader);
    if (specialOfferContent) platform::Destroy(specialOfferContent);
    specialOfferHeader = {};
    specialOfferContent = {};
    specialOfferUiParent = {};
}

// ---- confirmed flows ----
// A confirmation takes what it sells from the tile when it opens: the tile may be gone by the time it is confirmed
// (a bought offer leaves the shop).

void InGameShop::ConfirmGemPurchase(Ref<StorePurchaseUI> tile, std::function<void()> pay) {
    // The price is fixed when the box opens, but the balance is read when the player confirms.
    // With a price of 50, a balance of 50 pays and 49 fails.
    ShowPurchaseConfirmBox(tile, [this, price = tile->Info()->gemCost, pay] {
        if (StoredGems() >= price) {
            pay();
        } else {
            HSDebug::LogError(platform::Format("User doesn't have {0} so can't afford purchase.", price));
            ShowPurchaseFailureBox();
        }
    });
}

void InGameShop::StartStorePurchase(const std::shared_ptr<PurchasableItem>& row, std::function<void()> onSuccess,
                                    std::function<void()> onFailure) {
    // The store refuses a purchase before it starts (not set up, one already running, product unknown) without
    // an answer; the player then sees the failure box rather than a progress box that never goes.
    if (!iapService || iapService->PurchaseInProgress()) {
        // A purchase already running must be caught before Buy. Afterwards PurchaseInProgress
        // would be true because of that other purchase, and the refusal would look like a pending
        // answer.
        HSDebug::LogError("Purchase failed: Purchase already in progress.");
        onFailure();
        return;
    }
    // Shared with the callback, because the store may answer after this method has returned and
    // its locals are gone.
    auto delivered = std::make_shared<bool>(false);
    iapService->Buy(*row, [delivered, onSuccess, onFailure](IAPPurchaseResult result) {
        *delivered = true;
        // Any result other than Success counts as a failure and pays nothing.
        if (result == IAPPurchaseResult::Success)
            onSuccess();
        else
            onFailure();
    });
    // Three cases meet here. If the callback has already run, `delivered` prevents a second
    // report; if the purchase is still running, its callback will report later; if neither holds,
    // Buy refused it, and the failure is reported now.
    if (!*delivered && !iapService->PurchaseInProgress()) onFailure();
}

void InGameShop::BuyWithMoney(Ref<StorePurchaseUI> tile) {
    // The confirmation shows the progress box once this returns. If the store answers three
    // seconds later, the box stays up until then, and the callback starts its hiding.
    ShowPurchaseConfirmBox(tile, [this, row = tile->Info()] {
        StartStorePurchase(
            row,
            [this, row] {
                ProcessPurchase(row, false);
                StartRoutine(HideProgressBoxAfter(0.01f));
            },
            [this, row] {
                HSDebug::LogError(platform::Format("User purchase of {0} gems failed.", row->gemAmount));
                ShowPurchaseFailureBox();
            });
    });
}

void InGameShop::BuyOffer(Ref<StorePurchaseUI> tile) {
    // Holds the row itself, since ConfigSpecialOffer destroys the offer tile once the purchase
    // succeeds.
    ShowPurchaseConfirmBox(tile, [this, offer = tile->Info()] {
        StartStorePurchase(
            offer,
            [this, offer] {
                ProcessPurchase(offer, false);
                ShowPurchaseSuccessBox();
                // Must follow ProcessPurchase, which writes the purchase log that decides whether
                // this offer is dropped. The next offer then takes its place, or the section is
                // removed.
                ConfigSpecialOffer();
            },
            [this, offer] {
                HSDebug::LogError("User purchase of " + offer->name + " failed.");
                ShowPurchaseFailureBox();
            });
    });
}

void InGameShop::ChestAttemptPurchase(const std::shared_ptr<PurchasableItem>& chest, Ref<StorePurchaseUI> ui,
                                      std::function<void(bool)> onConfirm, bool dontShowAd) {
    // The comparison is strict, so at exactly `freeFrom` the claim is not yet due.
    const bool due = chest->freeFrom < platform::Clock::Now();
    // Reaching the required number of login days is enough: 3 days meet a requirement of 3.
    const bool ready = StorePurchaseUI::LoginDays() >= chest->DaysOfGameplayTillAvailable;
    auto key = ItemConfig::GetConfigItem(chest->keyUsedForFreeUnlock);
    const bool isKey = key && key->m_Type == ItemType::Keys;
    const bool hasKey = StorePurchaseUI::KeysHeld(*chest) > 0;
    // An advert is offered only when one is loaded: the tile shows the price otherwise, and the press must keep
    // to what the tile shows.
    auto ads = AdManager::Instance();
    const bool advertAllowed = due && !dontShowAd && ads && ads->AdIsReady();
    const std::string chestName = Translated(chest->name);

    auto byKeyOrGems = [this, chest, onConfirm] {
        // A key held is used; otherwise the gems are tested first, and nothing is taken when they are short.
        if (StorePurchaseUI::KeysHeld(*chest) <= 0 && chest->gemCost > 0 && StoredGems() < chest->gemCost) {
            HSDebug::LogError(platform::Format("User doesn't have {0} so can't afford purchase.", chest->gemCost));
            ShowPurchaseFailureBox();
            return;
        }
        // Pays before the progress box is shown, since the payout only starts a delayed hide.
        onConfirm(false);
        ShowProgressBox();
    };
    const std::string keyText = "Open chest with " + StorePurchaseUI::GetCorrectKeySprite(chest->keyUsedForFreeUnlock);

    // A key is offered unless an advert is both allowed and past the login-day requirement. With
    // one key, a due claim, a loaded advert and a requirement of 3 days, day 2 offers the key
    // through the next branch, while day 3 offers the advert and keeps the key.
    if (hasKey && isKey && chest->type == PurchaseType::Chest && !advertAllowed) {
        ShowConfirm(keyText, byKeyOrGems, CONFIRM_KEY_BUTTON);
    } else if (hasKey && isKey && advertAllowed && !ready) {
        ShowConfirm(keyText, byKeyOrGems, CONFIRM_KEY_BUTTON);
    } else if (advertAllowed && ready) {
        ShowConfirm(
            platform::Format(CONFIRM_AD_PURCHASE_FORMAT, chestName),
            [this, chest, onConfirm] {
                WatchAd([this, chest, onConfirm] {
                    // Starts the next wait at once, because BuildShop computes this time from the
                    // log only when the tiles are built. With `freeEvery` 4, a reward at 10:00
                    // makes the next claim due just after 14:00.
                    chest->freeFrom = platform::Clock::Now().AddHours(chest->freeEvery);
                    onConfirm(true);
                    ShowProgressBox();
                });
            },
            CONFIRM_AD_BUTTON);
    } else {
        // Reached without a usable key when no advert is allowed, or when one is allowed but the
        // login days are too few.
        const std::string price = ui ? ui->ConfirmPurchasePrice2() : std::string();
        ShowConfirm(platform::Format(CONFIRM_PURCHASE_FORMAT, chestName, price), byKeyOrGems);
    }
}

// ---- payouts ----

void InGameShop::ProcessPurchase(const std::shared_ptr<PurchasableItem>& info, bool free) {
    // `info` must not be null. Payment comes first, then the goods, then the log and analytics.
    const PurchasableItem& row = *info;
    auto key = ItemConfig::GetConfigItem(row.keyUsedForFreeUnlock);
    auto heldKey = playerPersistence ? playerPersistence->Inventory().GetItem(row.keyUsedForFreeUnlock) : nullptr;
    if (row.type == PurchaseType::Chest && !free && key && key->m_Type == ItemType::Keys && heldKey &&
        heldKey->m_Amount > 0) {
        // A held key replaces the gem price: one key is taken and the gems stay untouched, even if
        // `gemCost` is above 0.
        playerPersistence->Inventory().DecreaseAmount(heldKey, 1, true);
        ProfileManager::OnItemUpdate.Raise();
    } else if (!free && row.gemCost > 0) {
        // Nothing here tells a store purchase from a gem purchase, so a real-money row must keep
        // `gemCost` at 0 or below, or gems are taken on top of the money.
        ProfileManager::RemoveGems(row.gemCost);
        AnalyticsManager::GemSpend(static_cast<float>(row.gemCost), "Shop", row.ProductId(), "GEM");
        HSDebug::Log(platform::Format("Took away {0} gems.", row.gemCost));
    }

    const bool offer = row.OpensOfferScreen();
    if (offer) {
        if (auto screens = Screens()) screens->EnableSpecialOfferScreen(info);
    }
    // Offers and chests have a screen of their own, so their coins and gems are added without
    // opening a currency screen as well.
    const bool silent = offer || row.type == PurchaseType::Chest;
    if (row.coinAmount > 0) {
        if (silent) {
            ProfileManager::AddCoins(row.coinAmount, false);
        } else {
            ProfileManager::AddCoins(row.coinAmount, true);
            if (auto screens = Screens()) screens->EnableCurrencyScreen(row.type, row.productName, row.coinAmount);
        }
        HSDebug::Log(platform::Format("Added {0} coins.", row.coinAmount));
    }
    if (row.energyAmount > 0) {
        ProfileManager::AddEnergy(row.energyAmount, true);
        HSDebug::Log(platform::Format("Added {0} energy.", row.energyAmount));
    }
    if (row.gemAmount > 0) {
        if (silent) {
            ProfileManager::AddGems(row.gemAmount, false);
        } else {
            ProfileManager::AddGems(row.gemAmount, true);
            if (auto screens = Screens()) screens->EnableCurrencyScreen(row.type, row.productName, row.gemAmount);
        }
        AnalyticsManager::GemPurchase(static_cast<float>(row.gemAmount), "Shop", row.ProductId(), "GEM");
        HSDebug::Log(platform::Format("Added {0} gems.", row.gemAmount));
    }
    // A chest's `items` list is ignored; only its `chestType` is handed on, to the chest screen.
    // Other kinds receive every entry of the list.
    if (row.type == PurchaseType::Chest) {
        if (auto screens = Screens()) screens->EnableNewChestScreen(row.chestType, true);
    } else {
        for (const auto& item : row.items) AddItem(item);
    }
    // ConfigSpecialOffer looks up bought offers in this log, and BuildShop reads chest claim times
    // from it, so both paid and free purchases are recorded.
    if (playerPersistence) playerPersistence->StoreLog().AddPurchaseLog(row, free);
    AnalyticsManager::ShopPurchase(row, free);
}

void InGameShop::ProcessConsumablePurchase(const std::shared_ptr<PurchasableItem>& info, bool secondaryCurrency) {
    const PurchasableItem& row = *info;
    // Throws when the row has no items, before any currency is taken. Further entries are not paid
    // out.
    const ShopItem& first = row.items.at(0);
    if (secondaryCurrency) {
        ProfileManager::RemoveCoins(row.goldCost, true);
        // Coins buy a single unit whatever the row's amount, while gems buy the whole amount: a
        // row with amount 5 gives 1 for `goldCost` or 5 for `gemCost`.
        AddItem(ShopItem(first.id, first.tier, 1));
    } else {
        ProfileManager::RemoveGems(row.gemCost);
        AnalyticsManager::GemSpend(static_cast<float>(row.gemCost), "Shop", row.ProductId(), "Gems");
        AddItem(first);
    }
    AnalyticsManager::ShopPurchase(row, false);
    if (playerPersistence) playerPersistence->StoreLog().AddPurchaseLog(row, false);
}

void InGameShop::AddItem(const ShopItem& item) {
    HSDebug::Log(platform::Format("Adding {0} (Tier {1}) to inventory.", std::string(platform::json::EnumName(item.id)),
                                  item.tier));
    auto definition = ItemConfig::GetConfigItem(item.id);
    // Every material (upgrade or fuse) and every consumable is a stack paid with its amount.
    const bool stack =
        item.id == WeaponID::ArmorUpgrade || item.id == WeaponID::WeaponUpgrade ||
        item.id == WeaponID::CharacterUpgradeMaterial ||
        (definition && (definition->m_Type == ItemType::Consumable || definition->m_Type == ItemType::UpgradeMaterial ||
                        definition->m_Type == ItemType::FuseMaterial));
    if (stack) {
        // Stacks use the amount and drop the tier: an ArmorUpgrade entry with tier 2 and amount 10
        // adds 10 units. The three ids named above count as stacks even without a definition.
        ProfileManager::AddUpgradeMaterialToInventory(item.id, item.amount, true, "Shop");
        return;
    }
    if (!definition) {
        HSDebug::LogError(platform::Format("The shop sells {0}, which has no definition.",
                                           std::string(platform::json::EnumName(item.id))));
        return;
    }
    // Anything that is not a stack is added once at its tier, and the entry's `amount` is not
    // used.
    ProfileManager::AddWeaponToInventory(definition, true, item.tier, "Shop");
}

// ---- boxes ----

void InGameShop::ShowConfirm(const std::string& text, std::function<void()> onConfirm, const std::string& label) {
    // Without a confirm box the action does not run, so nothing is sold unconfirmed.
    if (confirmBox) confirmBox->Show(text, std::move(onConfirm), label);
}

void InGameShop::ShowPurchaseConfirmBox(Ref<StorePurchaseUI> purchase, std::function<void()> onConfirm) {
    const std::string text =
        platform::Format(CONFIRM_PURCHASE_FORMAT, purchase->ConfirmPurchaseName(), purchase->ConfirmPurchasePrice2());
    // The progress box comes after the action. Actions that finish at once have by then started
    // their delayed hide, which removes it again; a pending store purchase leaves it up.
    ShowConfirm(text, [this, onConfirm] {
        onConfirm();
        ShowProgressBox();
    });
}

void InGameShop::ShowConsumableSecondaryConfirmBox(Ref<StorePurchaseUI> purchase, std::function<void()> onConfirm) {
    const std::string text = platform::Format(CONFIRM_PURCHASE_FORMAT, purchase->ConfirmPurchaseName(),
                                              purchase->ConfirmSecondaryPurchasePrice());
    ShowConfirm(text, [this, onConfirm] {
        onConfirm();
        ShowProgressBox();
    });
}

void InGameShop::ShowProgressBox() {
    if (processingBox) processingBox->SetActive(true);
}

void InGameShop::HideProgressBox() {
    if (processingBox) processingBox->SetActive(false);
}

void InGameShop::ShowPurchaseSuccessBox() {
    StartRoutine(HideProgressBoxAfter(0.01f));
    if (alertBox) alertBox->Show(PURCHASE_SUCCESS_ALERT);
}

// Waits longer than the success path before hiding, so the progress box shows for about a tenth of
// a second behind the alert.
void InGameShop::ShowPurchaseFailureBox() {
    StartRoutine(HideProgressBoxAfter(0.1f));
    if (alertBox) alertBox->Show(PURCHASE_FAIL_ALERT);
}

// The wait lets the calling confirmation finish and show the progress box before this hides it.
platform::Routine InGameShop::HideProgressBoxAfter(float seconds) {
    co_await platform::Seconds(seconds);
    HideProgressBox();
}

}  // namespace game
