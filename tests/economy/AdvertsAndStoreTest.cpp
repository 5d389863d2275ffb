// The rewarded-advert manager and the store service: refusals, one purchase or advert at a time, and payouts only
// for the purchase or advert under way.

#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "economy/ShopFixture.h"

namespace game::test {
namespace {

using platform::LogLevel;

class Adverts : public ShopWorld {};

TEST_F(Adverts, AnAdvertPaysItsActionOnceAndOnlyWhenTheRewardIsEarned) {
    int paid = 0;
    // No advert has been loaded yet, so the request is refused: an error is logged, nothing is in
    // progress and the action does not run.
    ads->StartRewardedAd([&] { ++paid; });
    EXPECT_TRUE(Logged(LogLevel::Error, "Ad is not ready."));
    EXPECT_FALSE(ads->AdInProgress());

    ads->OnLoadAd("RewardedPlacement");
    ads->StartRewardedAd([&] { ++paid; });
    EXPECT_TRUE(ads->AdInProgress());
    // Showing an advert uses it up, so another has to load before the next request.
    EXPECT_FALSE(ads->AdIsReady());
    ads->OnAdFinished("RewardedPlacement");  // closed early: no reward
    EXPECT_EQ(paid, 0);

    ads->OnLoadAd("RewardedPlacement");
    // Adds 10 where the abandoned action added 1. A total of 10 shows both that the early close
    // dropped the old action and that the second reward report paid nothing.
    ads->StartRewardedAd([&] { paid += 10; });
    ads->OnRewardedEarned("");
    ads->OnRewardedEarned("");
    EXPECT_EQ(paid, 10) << "the action is cleared after the reward";
}

// A request refused while an advert plays (a second tap, another screen's offer) keeps nothing: the revive watched
// is the revive paid.
TEST_F(Adverts, ARefusedRequestKeepsNothingAndTheAdvertOnScreenPaysItsOwnRequester) {
    // One loaded advert and three requesters: the first gets it, and the two that follow, one of
    // them with a fixed payout, must not replace its action.
    ads->OnLoadAd("RewardedPlacement");
    std::string who;
    ads->StartRewardedAd([&] { who = "revive"; });
    ads->StartRewardedAd([&] { who = "energy"; });
    ads->StartRewardedAd(AdReward{}, [&] { who = "payout"; });
    EXPECT_TRUE(Logged(LogLevel::Error, "Ad is not ready."));
    ads->OnRewardedEarned("");
    ads->OnAdFinished("RewardedPlacement");
    EXPECT_EQ(who, "revive");

    // Refused for want of a loaded advert: nothing is left for the next advert to pay.
    who.clear();
    ads->StartRewardedAd([&] { who = "stale"; });
    ads->OnLoadAd("RewardedPlacement");
    // This advert is started with no action of its own, so a leftover from the refused request
    // would show up in who.
    ads->StartRewardedAd();
    ads->OnRewardedEarned("");
    EXPECT_EQ(who, "");
}

TEST_F(Adverts, AFixedPayoutGivesCoinsAndNothingForItemsOrARevive) {
    ads->Init(persistence, false);
    ads->OnLoadAd("RewardedPlacement");
    AdReward reward;
    reward.coinAmount = 25;
    reward.itemRewards.push_back({WeaponID::Sword, 2});
    reward.triggerRevive = true;
    // Compared with the balance before, so the test does not depend on how many coins the fixture
    // starts with.
    const int before = persistence->Coins().Value();
    ads->StartRewardedAd(reward);
    // Of the three parts of the reward just the coins are paid. The two swords do not reach the
    // inventory, and the revive leaves a log line, so a caller that needs either has to pass an
    // action.
    ads->GiveRewardToUser();
    EXPECT_EQ(persistence->Coins().Value(), before + 25);
    EXPECT_FALSE(persistence->Inventory().HasItem(WeaponID::Sword));
    EXPECT_TRUE(Logged(LogLevel::Info, "Triggering revive."));
}

TEST_F(Adverts, TheServiceLoadsThePlacementByItselfAndShowsIt) {
    ads->Init(persistence, false);
    // The service loads on real time.
    for (int i = 0; i < 300 && !ads->AdIsReady(); ++i) {
        // Frames alone do not bring the advert, as loading takes real time. The loop sleeps 10 ms
        // a turn for up to 300 turns, about 3 s, and runs a frame after each sleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        platform::test::Frame();
    }
    ASSERT_TRUE(ads->AdIsReady()) << "the placement loads by itself";
    bool paid = false;
    ads->StartRewardedAd([&] { paid = true; });
    EXPECT_TRUE(ads->AdInProgress());
}

class Store : public ShopWorld {
protected:
    // Builds the shop from a catalogue in JSON and then takes its service. The pointer is null
    // until this has run and does not own the service, so it is good only while the shop keeps it.
    void StartStore(const std::string& catalogue) {
        Start(catalogue);
        service = shop->iapService.get();
    }
    IAPService* service = nullptr;
};

TEST_F(Store, RegistersOnlyRealMoneyRowsAndCopiesTheirPrices) {
    // The listings are static, so they are set before the shop starts, which copies the prices
    // into its rows, and cleared afterwards to keep them out of the next test.
    IAPService::StoreListings["com.halvorstone.brindlecove.gems1"] = {"1.99", "USD"};
    StartStore(R"([{"type": "Coins", "productName": "gold0"}, {"type": "Gems", "productName": "gems1"},
                   {"type": "Character", "productName": "hero_monk"}, {"type": "SpecialOffer", "productName": "x_offer"}])");
    IAPService::StoreListings.clear();
    // Three of the four rows are registered: the gems, the character and the special offer. The
    // coin pack is left out and its price stays empty.
    ASSERT_EQ(service->Iaps().size(), 3u);
    EXPECT_EQ(rows[1]->price, "$1.99");
    EXPECT_EQ(rows[0]->price, "") << "a coin pack is no store product";
}

TEST_F(Store, AnUnknownProductIsRefusedAndTheNextPurchaseStartsNormally) {
    StartStore(R"([{"type": "Gems", "productName": "gems0"}])");
    bool called = false;
    // The refusal is reported through the log alone. The callback is not called, so a caller must
    // not wait for it after an unknown product.
    service->Buy("com.halvorstone.brindlecove.nothing", [&](IAPPurchaseResult) { called = true; });
    EXPECT_TRUE(
        Logged(LogLevel::Error, "Purchase failed: product with ID com.halvorstone.brindlecove.nothing not found."));
    EXPECT_FALSE(service->PurchaseInProgress());
    EXPECT_FALSE(called);
    std::optional<IAPPurchaseResult> result;
    // The refused purchase left nothing in progress, so this one is accepted. The optional tells
    // an answer not yet given from a result.
    service->Buy(*rows[0], [&](IAPPurchaseResult r) { result = r; });
    RunUntil([&] { return result.has_value(); });
    EXPECT_EQ(result, IAPPurchaseResult::Success);
}

TEST_F(Store, ASecondBuyIsRefusedAndKeepsTheFirstCallback) {
    StartStore(R"([{"type": "Gems", "productName": "gems0"}, {"type": "Gems", "productName": "gems1"}])");
    // Without an answer from the sheet the first purchase stays under way, which gives the second
    // Buy something to collide with.
    sheet.answer.reset();
    std::string answered;
    service->Buy(*rows[0], [&](IAPPurchaseResult) { answered = "first"; });
    service->Buy(*rows[1], [&](IAPPurchaseResult) { answered = "second"; });
    EXPECT_TRUE(Logged(LogLevel::Error, "Purchase failed: Purchase already in progress."));
    EXPECT_EQ(service->PurchaseIdInProgress(), rows[0]->ProductId());
    // The purchase is ended by hand with a cancellation. It reaches the first callback, so the
    // refused Buy did not put its own in place.
    service->OnPurchaseFailed(*platform::services::Store().Product(rows[0]->ProductId()),
                              platform::services::PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(answered, "first");
}

TEST_F(Store, AReportOfAnotherProductFailsTheRunningPurchaseAndOneWithNoneRunningPaysNothing) {
    StartStore(R"([{"type": "Gems", "productName": "gems0"}, {"type": "Gems", "productName": "gems1"}])");
    std::optional<IAPPurchaseResult> result;
    sheet.answer.reset();
    service->Buy(*rows[0], [&](IAPPurchaseResult r) { result = r; });
    // The running purchase is for row 0 and the report for row 1. The running one is closed as a
    // failure, since the report does not prove that row 0 was paid for.
    service->ProcessPurchase(*platform::services::Store().Product(rows[1]->ProductId()));
    EXPECT_EQ(result, IAPPurchaseResult::Failure);
    EXPECT_TRUE(Logged(LogLevel::Error, "mismatch on product ID with purchase in progress: " + rows[0]->ProductId()));
    EXPECT_FALSE(service->PurchaseInProgress());
    // The same report again, now with nothing under way: there is no callback left to answer, so
    // it ends in a log line.
    service->ProcessPurchase(*platform::services::Store().Product(rows[1]->ProductId()));
    EXPECT_TRUE(Logged(LogLevel::Error, ", no purchase is in progress."));
}

TEST_F(Store, APurchaseReportsItsPriceInHundredths) {
    IAPService::StoreListings["com.halvorstone.brindlecove.gems0"] = {"1.99", "EUR"};
    StartStore(R"([{"type": "Gems", "productName": "gems0"}])");
    IAPService::StoreListings.clear();
    std::optional<IAPPurchaseResult> result;
    service->Buy(*rows[0], [&](IAPPurchaseResult r) { result = r; });
    RunUntil([&] { return result.has_value(); });
    ASSERT_EQ(result, IAPPurchaseResult::Success);
    std::ifstream in(folder.File("data") + "/analytics.jsonl");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 1.99 is reported as 1.99 * 100 = 199. The search tells the two forms apart, as the text
    // "1.99" does not contain "199".
    EXPECT_NE(all.find("199"), std::string::npos);
    EXPECT_NE(all.find("EUR"), std::string::npos);
}

}  // namespace
}  // namespace game::test
