// The shop: its tiles, the confirmed flows and what each pays, real-money purchases, chests and the free claim.

#include <gtest/gtest.h>

#include "economy/ShopFixture.h"
#include "platform/core/Clock.h"

namespace game::test {
namespace {

using platform::LogLevel;

// The rows are picked to give each section under test one tile. Character is there to be turned
// down, and the two offers stand with maxLevel 20 before 5, so a shop that simply took the first
// offer would show the wrong one. The balances expected in the tests follow from these prices and
// amounts: changing one here changes them there.
constexpr const char* kCatalogue = R"([
    {"type": "Coins", "gemCost": 50, "coinAmount": 500, "productName": "gold0", "TopSubText": "A_PURSE"},
    {"type": "Gems", "gemAmount": 80, "productName": "gems0", "name": "gems_small"},
    {"type": "Character", "CharacterType": "Warrior", "gemCost": 300},
    {"type": "SpecialOffer", "name": "late_offer", "productName": "late_offer", "maxLevel": 20, "coinAmount": 10},
    {"type": "SpecialOffer", "name": "starter_offer", "productName": "starter_offer", "maxLevel": 5,
     "coinAmount": 300, "gemAmount": 40, "items": [{"id": "Sword", "tier": 3, "amount": 1},
                                                  {"id": "WeaponUpgrade", "tier": 0, "amount": 2}]},
    {"type": "Chest", "name": "basic_chest", "productName": "StoreChestBasic", "gemCost": 60, "chestType": "RareChest",
     "freeEvery": 24, "keyUsedForFreeUnlock": "ChestKeyTier1", "DaysOfGameplayTillAvailable": 2},
    {"type": "StatBoostConsumables", "gemCost": 5, "goldCost": 200,
     "items": [{"id": "AttackDamagePotion", "tier": 1, "amount": 3}]}
])";

class Shop : public ShopWorld {
protected:
    Shop() {
        // The failure switches are static, so one left on by another test would reach the
        // purchases here.
        platform::services::Failures::Reset();
        // 100 gems and 1000 coins cover each single purchase the tests make: 50 gems for the coin
        // pack, 60 for the chest, 5 gems or 200 coins for potions. A test about a short balance
        // lowers it itself.
        SetGems(100);
        SetCoins(1000);
    }
    // Keys, login days or gems that have to be in place when the tiles are built are set before
    // this call.
    void Open() {
        Start(kCatalogue);
        shop->Open();
        ASSERT_TRUE(shop->IsOpen());
    }
    platform::Ref<StorePurchaseUI> ChestTile() { return Tile(shop->chestUiParent); }
    // The tile shares its row through the pointer, so a test can move freeFrom here and the tile's
    // next UpdateAvailability works with the new moment.
    std::shared_ptr<PurchasableItem> ChestRow() { return ChestTile()->Info(); }
    // Calls the handler for a finished load directly, so an advert counts as loaded without
    // waiting for an advert service.
    void LoadAdvert() { ads->OnLoadAd(AdManager::rewardedPlacementName); }
};

TEST_F(Shop, OpensOnlyWhenReadyAndBuildsOneTilePerRowInItsSection) {
    // This is the shop's own method, called before Start, so it meets the refusal. The plain Open
    // further down starts the shop first.
    shop->Open();
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_TRUE(Logged(LogLevel::Error, "Shop is not ready to open."));
    Open();
    EXPECT_EQ(Tiles(shop->coinUiParent).size(), 1u);
    EXPECT_EQ(Tiles(shop->chestUiParent).size(), 1u);
    EXPECT_EQ(Tiles(shop->statBoostingConsumablesUiParent).size(), 1u);
    // The row is reported and passed over, and the chest and potion rows that follow it in the
    // catalogue still get their tiles.
    EXPECT_TRUE(Logged(LogLevel::Error, "Unknown purchase type: Character."));
    EXPECT_EQ(Tile(shop->gemUiParent)->itemPrice->Value(), "$0.99") << "the store's price is copied into the row";
    // Offers show one at a time: both rows are valid, but the limit of 5 beats 20 although it
    // comes later in the catalogue.
    ASSERT_EQ(Tiles(shop->specialOfferUiParent).size(), 1u);
    EXPECT_EQ(Tile(shop->specialOfferUiParent)->Info()->name, "starter_offer") << "the lowest maxLevel shows";
    // A repeated open or close changes nothing and is answered with a warning, whereas the early
    // open above logs an error.
    shop->Open();
    EXPECT_TRUE(Logged(LogLevel::Warning, "Shop is already open."));
    shop->Close();
    shop->Close();
    EXPECT_TRUE(Logged(LogLevel::Warning, "Shop is already closed."));
}

TEST_F(Shop, ACoinPackTakesGemsPaysCoinsAndLogsOrRefusesWhenShort) {
    Open();
    auto tile = Tile(shop->coinUiParent);
    Press(tile);
    EXPECT_EQ(ConfirmText(),
              platform::Format(shop->CONFIRM_PURCHASE_FORMAT, tile->itemName->Value(), "<sprite name=\"GemIcon\"> 50"))
        << "the confirmation names the title as shown";
    Confirm();
    // 100 gems less the price of 50, and 1000 coins plus the pack's 500.
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(Coins(), 1500);
    ASSERT_EQ(LogEntries().size(), 1u);
    // A coin purchase is logged by its amount, 500 followed by "coins", and not by its
    // productName.
    EXPECT_EQ(LogEntries()[0].name, "500coins");
    EXPECT_GT(writes["StoreLog"], 0);

    // Short of gems the tile is usable only while an advert is loaded; the confirmation then tests the gems.
    LoadAdvert();
    // One gem under the price of 50, so the smallest possible shortfall has to be refused.
    SetGems(49);
    ASSERT_TRUE(tile->button->Interactable());
    Press(tile);
    Confirm();
    EXPECT_EQ(Gems(), 49);
    EXPECT_EQ(Coins(), 1500);
    // Still the one entry of the purchase that went through above.
    EXPECT_EQ(LogEntries().size(), 1u);
    EXPECT_EQ(AlertText(), shop->PURCHASE_FAIL_ALERT);
    EXPECT_TRUE(Logged(LogLevel::Error, "User doesn't have 50 so can't afford purchase."));
}

TEST_F(Shop, AGemPackPaysThroughTheStoreAndACancelShowsTheFailureAndGivesNothing) {
    Open();
    auto tile = Tile(shop->gemUiParent);
    sheet.answer = 1;
    Press(tile);
    Confirm();
    // The store's result arrives some frames after the confirmation, so the test waits for the
    // alert.
    RunUntil([&] { return Alerting(); });
    EXPECT_EQ(AlertText(), shop->PURCHASE_FAIL_ALERT);
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(LogEntries().empty());
    EXPECT_TRUE(Logged(LogLevel::Error, "User purchase of 80 gems failed."));

    // Closes the failure alert, so the second attempt does not start with the box already up.
    shop->alertBox->ExitButton();
    sheet.answer = 0;
    Press(tile);
    Confirm();
    // The pack adds 80 to the 100 gems left untouched by the cancelled attempt.
    RunUntil([&] { return Gems() == 180; });
    EXPECT_EQ(Gems(), 180);
    ASSERT_EQ(LogEntries().size(), 1u);
    EXPECT_TRUE(LogEntries()[0].IAPPurchase);
    // The processing box may close a little after the gems are paid, so it is given a few frames
    // before the check.
    platform::test::Frame(3);
    EXPECT_FALSE(shop->processingBox->ActiveSelf());
}

TEST_F(Shop, AStorePurchaseThatCannotStartShowsTheFailureBox) {
    Open();
    sheet.answer.reset();  // the first purchase stays on its sheet
    Press(Tile(shop->gemUiParent));
    Confirm();
    // Makes sure the first purchase is really pending, since otherwise the refusal that follows
    // could have another cause.
    ASSERT_TRUE(shop->iapService->PurchaseInProgress());
    // Hidden by hand, so an alert read after the next confirmation can come only from that
    // purchase.
    shop->alertBox->Owner().SetActive(false);
    Press(Tile(shop->specialOfferUiParent));
    Confirm();
    EXPECT_EQ(AlertText(), shop->PURCHASE_FAIL_ALERT) << "one purchase already runs";
    // The starter offer would have paid 300 coins; an unchanged balance shows that nothing was
    // given.
    EXPECT_EQ(Coins(), 1000);

    IAPService::ResetForTests();  // the store no longer counts as set up: the purchase is refused
    // The new service has no purchase running, so this refusal comes from the store not being set
    // up and not from the busy check above.
    shop->iapService = std::make_unique<IAPService>(InGameShop::Rows{}, nullptr);
    shop->alertBox->Owner().SetActive(false);
    Press(Tile(shop->specialOfferUiParent));
    Confirm();
    EXPECT_EQ(AlertText(), shop->PURCHASE_FAIL_ALERT) << "a refusal delivers no result";
    EXPECT_FALSE(shop->iapService->PurchaseInProgress());
}

TEST_F(Shop, AnOfferPaysSilentlyThenLeavesAndTheSectionGoesWithTheLast) {
    Open();
    Press(Tile(shop->specialOfferUiParent));
    Confirm();
    // The offer pays 300 coins on top of 1000, and its 40 gems bring 100 to 140.
    RunUntil([&] { return Coins() == 1300; });
    EXPECT_EQ(Coins(), 1300);
    EXPECT_EQ(Gems(), 140);
    // The offer's two items are kept in different ways: the material as a held amount, the sword
    // as an inventory item with its own tier.
    EXPECT_EQ(Held(WeaponID::WeaponUpgrade), 2);
    auto sword = persistence->Inventory().GetItem(WeaponID::Sword);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->m_Tier, 3);
    EXPECT_EQ(AlertText(), shop->PURCHASE_SUCCESS_ALERT);
    // The section is read a frame later, when the bought tile has had time to go and the next
    // offer to take its place.
    platform::test::Frame();
    ASSERT_EQ(Tiles(shop->specialOfferUiParent).size(), 1u);
    EXPECT_EQ(Tile(shop->specialOfferUiParent)->Info()->name, "late_offer") << "the bought offer drops out";

    Press(Tile(shop->specialOfferUiParent));
    Confirm();
    // The second offer pays 10 coins, which brings 1300 to 1310.
    RunUntil([&] { return Coins() == 1310; });
    platform::test::Frame();
    // A reference to a destroyed object tests as false, so this shows that the header is gone and
    // not merely hidden.
    EXPECT_FALSE(shop->specialOfferHeader) << "no offer is left: the section is removed";
    // Opening again has to cope with the removed section and must not bring back offers that were
    // already bought.
    shop->Close();
    shop->Open();
    EXPECT_TRUE(shop->specialOffers.empty());
}

TEST_F(Shop, AStatBoostPotionGivesItsAmountForGemsAndOneForCoins) {
    // Set on the config entry before the shop opens, so the name is in place before any tile
    // exists.
    ItemConfig::GetConfigItem(WeaponID::AttackDamagePotion)->m_Name = "Attack potion";
    Open();
    auto tile = Tile(shop->statBoostingConsumablesUiParent);
    // The gem button buys the row's whole amount, 3 potions for 5 gems. The coin route below gives
    // a single potion for 200 coins, so the count goes from 3 to 4 and the coins from 1000 to 800.
    tile->AlternateGemBuyButton->Press();
    EXPECT_EQ(ConfirmText(),
              platform::Format(shop->CONFIRM_PURCHASE_FORMAT, "Attack potion", "<sprite name=\"GemIcon\"> 5"))
        << "the tile has no title, so the confirmation names the potion";
    Confirm();
    EXPECT_EQ(Held(WeaponID::AttackDamagePotion), 3);
    EXPECT_EQ(Gems(), 95);
    // On a potion tile the secondary click is the coin route; on a chest tile the same method
    // takes the key.
    tile->ClickedSecondaryButton();
    EXPECT_NE(ConfirmText().find("<sprite name=\"GoldIcon\"> 200"), std::string::npos);
    Confirm();
    EXPECT_EQ(Held(WeaponID::AttackDamagePotion), 4);
    EXPECT_EQ(Coins(), 800);
    // Potions have no log name of their own, so their entry falls back to the general one.
    EXPECT_EQ(LogEntries().back().name, "Unknown purchase");
}

// Every material, upgrade or fuse, is paid with the amount the offer shows; equipment is one item at its tier.
TEST_F(Shop, AddItemPaysEveryMaterialWithItsAmount) {
    // An empty catalogue will do: AddItem needs a shop that has been initialised, but no tiles.
    Start("[]");
    for (WeaponID id :
         {WeaponID::ArmorUpgrade, WeaponID::WeaponUpgrade, WeaponID::CharacterUpgradeMaterial,
          WeaponID::SecondaryWeaponUpgradeMaterial, WeaponID::JewelryUpgradeMaterial, WeaponID::LegsUpgradeMaterial,
          WeaponID::GlovesUpgradeMaterial, WeaponID::Tier1FuseMaterial, WeaponID::AttackDamagePotion}) {
        shop->AddItem(ShopItem(id, 1, 25));
        EXPECT_EQ(Held(id), 25) << platform::json::EnumName(id);
    }
    // For equipment the amount of 25 plays no part: one shield of tier 2 is added, not a stack of
    // 25.
    shop->AddItem(ShopItem(WeaponID::Shield, 2, 25));
    auto shield = persistence->Inventory().GetItem(WeaponID::Shield);
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->m_Tier, 2);
    EXPECT_EQ(shield->m_Amount, 1);
}

TEST_F(Shop, AChestWithoutKeyOrAdvertCostsGemsAndOpensTheReveal) {
    Open();
    SetGems(100);
    // With no key held and one login day of the two that the row asks for, gems are the one way
    // left to pay: 100 less 60 leaves 40.
    Press(ChestTile());
    EXPECT_NE(ConfirmText().find("<sprite name=\"GemIcon\"> 60"), std::string::npos);
    EXPECT_EQ(ConfirmLabel(), "Buy");
    Confirm();
    EXPECT_EQ(Gems(), 40);
    // A paid chest must not be marked free, since the log takes the start of the free wait from
    // free entries alone.
    EXPECT_FALSE(LogEntries().back().free);
}

// A free claim that is due offers an advert only when one is loaded, as the tile shows.
TEST_F(Shop, AFreeClaimWithNoAdvertLoadedIsAGemPurchase) {
    // Meets the row's DaysOfGameplayTillAvailable of 2, so the login days no longer hold back the
    // free claim.
    persistence->DaysLoggedIn().SetValue(2);
    Open();
    // A freeFrom in the past proves that the claim is due, which leaves the advert as the one
    // thing lacking.
    ASSERT_LT(ChestRow()->freeFrom, platform::Clock::Now());
    Press(ChestTile());
    EXPECT_EQ(ChestTile()->ChestPrice->Value(), "<sprite name=\"GemIcon\"> 60");
    EXPECT_EQ(ConfirmText().find(platform::Format(shop->CONFIRM_AD_PURCHASE_FORMAT, "")), std::string::npos);
    Confirm();
    EXPECT_EQ(Gems(), 40) << "the press keeps to the price the tile shows";
}

TEST_F(Shop, AFreeClaimByAdvertTakesNothingLogsFreeAndStartsTheWait) {
    persistence->DaysLoggedIn().SetValue(2);
    Open();
    LoadAdvert();
    // The advert was loaded after the tile was built, so the tile is made to work out its price
    // again.
    ChestTile()->UpdateAvailability();
    EXPECT_EQ(ChestTile()->ChestPrice->Value(), ChestTile()->WATCH_AD_TEXT);
    Press(ChestTile());
    EXPECT_EQ(ConfirmLabel(), shop->CONFIRM_AD_BUTTON) << "an advert is watched, not bought";
    Confirm();
    EXPECT_TRUE(ads->AdInProgress());
    EXPECT_TRUE(LogEntries().empty()) << "nothing is paid before the advert's reward";
    // Reports the reward by calling the handler directly. The chest is paid out and logged at this
    // point, and the gems stay at 100.
    ads->OnRewardedEarned("");
    EXPECT_EQ(Gems(), 100);
    ASSERT_EQ(LogEntries().size(), 1u);
    EXPECT_TRUE(LogEntries()[0].free);
    // The row's freeEvery of 24 hours counts from the claim. The tolerance of 0.01 hours allows 36
    // seconds.
    const auto wait = ChestRow()->freeFrom - platform::Clock::Now();
    EXPECT_NEAR(wait.TotalHours(), 24.0, 0.01);
    ChestTile()->UpdateAvailability();
    // The countdown shows whole days and whole hours, so a wait just short of 24 hours reads 0 and
    // 23, not 1 and 0.
    EXPECT_EQ(ChestTile()->itemPriceSubtitle->Value(),
              platform::Format(ChestTile()->TIME_UNTIL_AVAILABLE_FORMAT, 0, 23));
    ads->OnRewardedEarned("");
    EXPECT_EQ(LogEntries().size(), 1u) << "a second reward notice pays nothing more";
}

// On confirm a chest bought with gems tests the stored gems; short, nothing is taken or given.
TEST_F(Shop, AChestConfirmedWithTooFewGemsFailsAndChangesNothing) {
    Open();
    Press(ChestTile());
    // The confirmation is already open when the balance drops to 59, one below the price, so the
    // check made on confirming is what refuses.
    SetGems(59);
    Confirm();
    EXPECT_EQ(Gems(), 59);
    EXPECT_TRUE(LogEntries().empty());
    EXPECT_EQ(AlertText(), shop->PURCHASE_FAIL_ALERT);
    EXPECT_TRUE(Logged(LogLevel::Error, "User doesn't have 60 so can't afford purchase."));
}

TEST_F(Shop, AHeldKeyOpensTheChestInsteadOfGemsAndTheTileCountsTheKeys) {
    Own(WeaponID::ChestKeyTier1, 3);
    Open();
    ChestTile()->UpdateAvailability();
    // One key opens the chest, so three held keys read 3/1.
    EXPECT_EQ(ChestTile()->ChestPrice->Value(), "<sprite name=ChestKeyTier1> 3/1") << "the count is not capped";
    ChestTile()->ClickedSecondaryButton();
    EXPECT_EQ(ConfirmText(), "Open chest with <sprite name=ChestKeyTier1>");
    EXPECT_EQ(ConfirmLabel(), shop->CONFIRM_KEY_BUTTON);
    // With no gems left, the purchase can succeed only by taking the key: 3 held become 2.
    SetGems(0);
    Confirm();
    EXPECT_EQ(Held(WeaponID::ChestKeyTier1), 2);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(LogEntries().size(), 1u);
}

TEST_F(Shop, TheChestCountdownIsEmptyForTooFewLoginDaysAndOnceTheFreeMomentHasPassed) {
    Open();
    auto row = ChestRow();
    // Thirty hours split into 1 day and 6 hours, so neither part of the countdown is zero.
    row->freeFrom = platform::Clock::Now() + platform::TimeSpan::FromHours(30);
    ChestTile()->UpdateAvailability();
    EXPECT_EQ(ChestTile()->itemPriceSubtitle->Value(), "") << "one login day of the two needed";
    // The second login day lifts the bar. The moment itself has not changed, so the text that was
    // held back now appears.
    persistence->DaysLoggedIn().SetValue(2);
    ChestTile()->UpdateAvailability();
    EXPECT_EQ(ChestTile()->itemPriceSubtitle->Value(),
              platform::Format(ChestTile()->TIME_UNTIL_AVAILABLE_FORMAT, 1, 6));
    row->freeFrom = platform::Clock::Now() - platform::TimeSpan::FromHours(2);
    ChestTile()->UpdateAvailability();
    EXPECT_EQ(ChestTile()->itemPriceSubtitle->Value(), "") << "due, but no advert is loaded";
}

TEST_F(Shop, AGemPricedTileFollowsTheStoredGems) {
    SetGems(10);
    Open();
    auto tile = Tile(shop->coinUiParent);
    EXPECT_FALSE(tile->button->Interactable());
    // 10 and 40 make exactly the price of 50, so an equal balance counts as enough. No test code
    // refreshes the tile, so it has to follow the stored value by itself.
    persistence->Gems().Add(40, true);
    EXPECT_TRUE(tile->button->Interactable()) << "without reopening the shop";
    EXPECT_TRUE(Tile(shop->gemUiParent)->button->Interactable()) << "a real-money tile is always usable";
}

}  // namespace
}  // namespace game::test
