// The store and advert sandboxes, driven through their sheet seam.

#include <gtest/gtest.h>

#include "platform/core/MainQueue.h"
#include "platform/services/AdvertSandbox.h"
#include "platform/services/Failures.h"
#include "platform/services/StoreSandbox.h"

namespace platform::services {
namespace {

// Stands in for the canvas: keeps the sheet on show and lets the test press its buttons.
struct FakeSheets : SheetPresenter {
    // Press leaves this set, so finding it empty after a press proves that the sandbox itself
    // called Hide.
    std::optional<Sheet> shown;
    // Outlives Hide, as only the next Show replaces it; the check in Press keeps a stale answer
    // from being called.
    std::function<void(int)> answer;
    std::vector<double> countdowns;
    void Show(const Sheet& sheet, std::function<void(int)> a) override {
        shown = sheet;
        answer = std::move(a);
    }
    void SetCountdown(double left) override { countdowns.push_back(left); }
    void Hide() override { shown.reset(); }
    void Press(const std::string& button) {
        ASSERT_TRUE(shown);
        auto& b = shown->buttons;
        // A label that is not on the sheet gives an index equal to the number of buttons, which
        // the next check stops before the answer sees it.
        int index = static_cast<int>(std::find(b.begin(), b.end(), button) - b.begin());
        ASSERT_LT(index, static_cast<int>(b.size()));
        answer(index);
    }
};

// Turns each callback into one line of text, so a single list shows both what was reported and in
// which order.
struct StoreEvents : StoreListener {
    std::vector<std::string> seen;
    StoreProduct last;
    void OnInitialized() override { seen.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason r) override {
        seen.push_back(std::string("setup failed ") + ToString(r));
    }
    void ProcessPurchase(const StoreProduct& p) override {
        last = p;
        seen.push_back("bought " + p.id);
    }
    void OnPurchaseFailed(const StoreProduct& p, PurchaseFailureReason r) override {
        seen.push_back("failed " + p.id + " " + ToString(r));
    }
};

TEST(StoreSandbox, BuyingShowsASheetAndReportsAReceiptCancellingAndFailuresReportWhy) {
    // The failure switches are set without an instance, so one left on by an earlier test would
    // carry over into this one.
    Failures::Reset();
    FakeSheets sheets;
    StoreEvents events;
    StoreSandbox store(&sheets);
    store.Initialize({{"com.halvorstone.brindlecove.gems0", "1.99"}, {"com.halvorstone.brindlecove.gems1", "10"}},
                     &events);
    // Initialize only posts its result; the listener hears nothing until the main queue runs.
    EXPECT_TRUE(events.seen.empty());
    MainQueue::RunPosted();
    ASSERT_EQ(events.seen, std::vector<std::string>{"initialized"});
    const StoreProduct* gems = store.Product("com.halvorstone.brindlecove.gems0");
    ASSERT_TRUE(gems);
    EXPECT_TRUE(gems->availableToPurchase);
    EXPECT_EQ(gems->localizedPriceString, "$1.99");
    // A price is a whole number of units and a count of decimals, so 1.99 is 199 with 2. The count
    // is kept as written: "10" prints as 10, not 10.00.
    EXPECT_EQ(gems->localizedPrice.units, 199);
    EXPECT_EQ(gems->localizedPrice.decimals, 2);
    EXPECT_EQ(gems->isoCurrencyCode, "USD");
    EXPECT_EQ(store.Product("com.halvorstone.brindlecove.gems1")->localizedPrice.ToString(), "10");

    store.InitiatePurchase("com.halvorstone.brindlecove.gems0");
    ASSERT_TRUE(sheets.shown);
    EXPECT_NE(sheets.shown->text.find("$1.99"), std::string::npos);
    store.InitiatePurchase("com.halvorstone.brindlecove.gems1");  // refused: one at a time
    // The refused second request has left the first sheet up, so this buys gems0.
    sheets.Press("Buy");
    EXPECT_FALSE(sheets.shown);
    MainQueue::RunPosted();
    // The refusal was queued when gems1 was asked for, ahead of the answer to the sheet, so it is
    // reported before the purchase that began earlier. Index 0 still holds "initialized".
    EXPECT_EQ(events.seen[1], "failed com.halvorstone.brindlecove.gems1 ExistingPurchasePending");
    EXPECT_EQ(events.seen[2], "bought com.halvorstone.brindlecove.gems0");
    EXPECT_FALSE(events.last.transactionID.empty());
    EXPECT_NE(events.last.receipt.find(events.last.transactionID), std::string::npos);

    store.InitiatePurchase("com.halvorstone.brindlecove.gems1");
    sheets.Press("Cancel");
    store.InitiatePurchase("unknown");
    MainQueue::RunPosted();
    EXPECT_EQ(events.seen[3], "failed com.halvorstone.brindlecove.gems1 UserCancelled");
    EXPECT_EQ(events.seen[4], "failed unknown ProductUnavailable");

    Failures::Set("store", true);
    StoreEvents failing;
    StoreSandbox down(&sheets);
    down.Initialize({{"p"}}, &failing);
    MainQueue::RunPosted();
    // Buying after a failed setup still gets an answer, so a caller waiting on the listener is not
    // left hanging.
    down.InitiatePurchase("p");
    MainQueue::RunPosted();
    EXPECT_EQ(failing.seen,
              (std::vector<std::string>{"setup failed PurchasingUnavailable", "failed p PurchasingUnavailable"}));
    Failures::Reset();
    EXPECT_FALSE(DecimalPrice::Parse("1.2.3"));
    EXPECT_FALSE(DecimalPrice::Parse("-1"));
    // Held as 5 units with 2 decimals, so printing has to put back the zero after the point.
    EXPECT_EQ(DecimalPrice::Parse("0.05")->ToString(), "0.05");
}

struct AdEvents : AdvertListener {
    std::vector<std::string> seen;
    void OnLoaded(const std::string& p) override { seen.push_back("loaded " + p); }
    void OnRewardEarned(const std::string& p) override { seen.push_back("reward " + p); }
    void OnFinished(const std::string& p) override { seen.push_back("finished " + p); }
};

TEST(AdvertSandbox, TheCountdownRunsOnRealTimeEndsInARewardCanBeClosedEarlyAndReloads) {
    for (bool rewardAfterFinish : {false, true}) {
        SCOPED_TRACE(rewardAfterFinish);
        Failures::Reset();
        double now = 100;  // the real clock; game time plays no part
        FakeSheets sheets;
        AdEvents events;
        // A load takes 1 second and the countdown 5. The clock reads `now` by reference, so the
        // test moves time by changing it.
        AdvertSandbox ads({1.0, 5.0, rewardAfterFinish, [&] { return now; }}, &sheets);
        // Update runs before the queue, so what it posts reaches the listener within the same
        // frame.
        auto frame = [&](double seconds) {
            now += seconds;
            ads.Update();
            MainQueue::RunPosted();
        };
        ads.Init(&events, false);
        ads.CreatePlacement("RewardedPlacement", true);
        EXPECT_FALSE(ads.Show("RewardedPlacement")) << "nothing is loaded yet";
        frame(0.5);
        EXPECT_TRUE(events.seen.empty());
        frame(0.6);
        ASSERT_EQ(events.seen, std::vector<std::string>{"loaded RewardedPlacement"});
        ASSERT_TRUE(ads.Show("RewardedPlacement"));
        // Showing uses up the loaded advert, so a second Show is refused until another load is
        // done.
        EXPECT_FALSE(ads.IsLoaded("RewardedPlacement"));
        EXPECT_FALSE(ads.Show("RewardedPlacement"));
        for (int i = 0; i < 4; ++i) frame(1.0);
        EXPECT_EQ(events.seen.size(), 1u) << "the reward waits for the countdown";
        EXPECT_NEAR(sheets.countdowns.back(), 1.0, 1e-9);
        frame(1.0);
        std::vector<std::string> expected = {"loaded RewardedPlacement", "reward RewardedPlacement",
                                             "finished RewardedPlacement"};
        if (rewardAfterFinish) std::swap(expected[1], expected[2]);
        EXPECT_EQ(events.seen, expected);
        EXPECT_FALSE(sheets.shown);

        frame(1.1);  // automatic reload
        ASSERT_EQ(events.seen.back(), "loaded RewardedPlacement");
        ASSERT_TRUE(ads.Show("RewardedPlacement"));
        frame(2.0);
        sheets.Press("Close");
        MainQueue::RunPosted();
        EXPECT_EQ(events.seen.back(), "finished RewardedPlacement");
        // Both showings share one list, so the single reward is that of the first, which ran its
        // full time; the second was closed 2 seconds into its 5.
        EXPECT_EQ(std::count(events.seen.begin(), events.seen.end(), "reward RewardedPlacement"), 1)
            << "closing early earns nothing";

        Failures::Set("advert", true);
        // Five times the load time, so an empty result is down to the failure switch and not to a
        // short wait.
        frame(5.0);
        EXPECT_FALSE(ads.IsLoaded("RewardedPlacement")) << "a failing service loads nothing";
        Failures::Reset();
        frame(1.1);
        EXPECT_TRUE(ads.IsLoaded("RewardedPlacement"));
    }
}

}  // namespace
}  // namespace platform::services
