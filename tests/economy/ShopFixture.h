/*
 * Builds a working shop in memory for the economy tests by hanging sections, dialogs and a
 * code-built tile template on the shop object that the base fixture supplies. A derived test sets
 * balances, hands a JSON catalogue to Start, opens the shop, then presses tiles and the confirm
 * button as a player would. Results are read back from the dialogs, the stored profile and the
 * purchase log. Purchase sheets are answered inside the process by a presenter that the platform
 * store holds for as long as the fixture lives. The store service and the advert manager keep
 * static state, so both are reset before the world is built.
 */
#pragma once
// The shop on the profile's small world: the advert manager, the shop with its sections, boxes and a bare tile
// template, a store whose sheet the test answers, and the presses of tiles and boxes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/adverts/AdManager.h"
#include "economy/shop/InGameShop.h"
#include "economy/shop/screens/ConfirmBoxUI.h"
#include "economy/shop/screens/StorePurchaseUI.h"
#include "platform/json/Json.h"
#include "platform/services/Services.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {

/// Answers the store's purchase sheet with the button the test chose (0 buys, 1 cancels); none leaves it open.
class AnsweringSheet : public platform::services::SheetPresenter {
public:
    // Starts at 0, so a test that leaves it alone has its purchases accepted.
    std::optional<int> answer = 0;
    int shown = 0;
    void Show(const platform::services::Sheet&, std::function<void(int)> reply) override {
        ++shown;
        // The reply runs inside Show, before the call returns, so the store has its answer while
        // it is still presenting the sheet.
        if (answer) reply(*answer);
    }
    void Hide() override {}
};

// The constructor does the wiring only. Start has to run before the shop is opened, because the
// shop refuses to open until it is ready.
class ShopWorld : public ProfileRules {
protected:
    using Ref = platform::Ref<platform::Object>;

    ShopWorld() {
        // State left by the previous test is dropped before the new presenter and advert manager
        // are put in place.
        IAPService::ResetForTests();
        AdManager::ResetForTests();
        platform::services::Store().SetPresenter(&sheet);
        CountWrites();
        ads = Object::Create("AdManager")->Add<AdManager>();

        Ref root(&shop->Owner());
        shop->shopCanvas = Child(root, "ShopCanvas");
        // The fields are filled through their addresses. Every section object gets the same name,
        // so a test has to reach a section through its field and not by name.
        for (auto* section :
             {&shop->coinUiParent, &shop->gemUiParent, &shop->energyUiParent, &shop->chestUiParent,
              &shop->specialOfferUiParent, &shop->statBoostingConsumablesUiParent, &shop->specialConsumablesUiParent})
            *section = Child(shop->shopCanvas, "Section");
        // The header sits beside the offer section, not in it, because Tiles takes each live child
        // of a section for a tile.
        shop->specialOfferHeader = Child(shop->shopCanvas, "OfferHeader");
        // Content and section are one object here, so an offer tile is found whichever of the two
        // fields serves as its parent.
        shop->specialOfferContent = shop->specialOfferUiParent;
        auto confirm = Child(root, "ConfirmBox");
        auto box = confirm->Add<ConfirmBoxUI>();
        box->confirmText = Child(confirm, "Text")->Add<platform::Text>();
        auto confirmButton = Child(confirm, "Confirm");
        box->confirmButton = confirmButton->Add<platform::Button>();
        box->exitButton = Child(confirm, "Exit")->Add<platform::Button>();
        box->confirmLabel = Child(confirmButton, "Label")->Add<platform::Text>();
        // The chest test expects this text on a gem purchase, while the advert and key flows put
        // CONFIRM_AD_BUTTON and CONFIRM_KEY_BUTTON in its place.
        box->confirmLabel->SetValue("Buy");
        // Both dialogs start inactive, since Confirming and Alerting read the active flag as the
        // sign that the shop has raised them.
        confirm->SetActive(false);
        shop->confirmBox = box;
        auto alert = Child(root, "AlertBox");
        auto alertBox = alert->Add<AlertBoxUI>();
        alertBox->alertText = Child(alert, "Text")->Add<platform::Text>();
        alertBox->okButton = Child(alert, "Ok")->Add<platform::Button>();
        alert->SetActive(false);
        shop->alertBox = alertBox;
        shop->processingBox = Child(root, "Processing");
        shop->processingBox->SetActive(false);
        shop->storePurchaseUIPrefab = &tileTemplate;
        // Tests build their expected texts from these same fields. {0} takes the title and {1} the
        // price, so a potion gives: Buy Attack potion for <sprite name="GemIcon"> 5?
        shop->CONFIRM_PURCHASE_FORMAT = "Buy {0} for {1}?";
        shop->CONFIRM_AD_PURCHASE_FORMAT = "Watch an advert for {0}?";
        shop->shopCanvas->SetActive(false);
    }
    ~ShopWorld() override {
        // The sheet member is destroyed after this body has run, so the store's pointer to it has
        // to be withdrawn first.
        platform::services::Store().SetPresenter(nullptr);
        IAPService::ResetForTests();
    }

    static Ref Child(Ref parent, const std::string& name) {
        auto o = Object::Create(name);
        o->SetParent(parent);
        return o;
    }

    /// Hands the catalogue to the shop and waits for the store's set-up.
    void Start(const std::string& catalogue) {
        rows = platform::json::FromTuning<InGameShop::Rows>(catalogue);
        shop->Init(rows, persistence);
        // Readiness comes with the store's set-up, which needs frames to pass, so frames are run
        // until the shop reports it.
        RunUntil([&] { return shop->IsReady(); });
        // A failed ASSERT returns from Start alone; the calling test goes on, which is why
        // Shop::Open checks IsOpen as well.
        ASSERT_TRUE(shop->IsReady());
    }

    // A tile marked for destruction can still be attached to its section, so it is left out and
    // the result holds just the tiles that stay.
    std::vector<platform::Ref<StorePurchaseUI>> Tiles(Ref section) const {
        std::vector<platform::Ref<StorePurchaseUI>> tiles;
        for (auto& child : section->Children())
            if (!child->IsDoomed()) tiles.push_back(child->Get<StorePurchaseUI>());
        return tiles;
    }
    // The bounds check in at() turns an absent tile into a std::out_of_range exception instead of
    // a read past the vector.
    platform::Ref<StorePurchaseUI> Tile(Ref section, int index = 0) const { return Tiles(section).at(index); }

    // This is the tile's main button. The second way to buy goes through AlternateGemBuyButton or
    // ClickedSecondaryButton.
    void Press(platform::Ref<StorePurchaseUI> tile) { tile->button->Press(); }
    bool Confirming() const { return shop->confirmBox->Owner().ActiveSelf(); }
    std::string ConfirmText() const { return shop->confirmBox->confirmText->Value(); }
    std::string ConfirmLabel() const { return shop->confirmBox->confirmLabel->Value(); }
    void Confirm() {
        ASSERT_TRUE(Confirming());
        shop->confirmBox->confirmButton->Press();
    }
    bool Alerting() const { return shop->alertBox->Owner().ActiveSelf(); }
    // Gives an empty string while the box is hidden, so text left from an earlier alert cannot
    // satisfy a comparison.
    std::string AlertText() const { return Alerting() ? shop->alertBox->alertText->Value() : std::string(); }

    // The balance is held in the stored profile and again in ProfileManager. Both are set, so code
    // that reads either one sees the same number.
    void SetGems(int gems) { persistence->Gems().SetValue(gems), ProfileManager::Setm_Gems(gems); }
    void SetCoins(int coins) { persistence->Coins().SetValue(coins), ProfileManager::Setm_Coins(coins); }
    int Gems() { return persistence->Gems().Value(); }
    int Coins() { return persistence->Coins().Value(); }
    // Returns a copy, so a later purchase shows up only in a new call.
    std::vector<StorePurchaseLog> LogEntries() { return persistence->StoreLog().Value().storePurchaseLogs; }

    // The main button sits on the tile's root and each label on a child of its own. An inline
    // static has one address in the whole program and outlives each fixture that points at it.
    static inline platform::Template tileTemplate{"Tile", [](Object& root) {
                                                      auto tile = root.Add<StorePurchaseUI>();
                                                      tile->button = root.Add<platform::Button>();
                                                      auto label = [&root](const std::string& name) {
                                                          auto o = Object::Create(name);
                                                          o->SetParent(Ref(&root));
                                                          return o->Add<platform::Text>();
                                                      };
                                                      tile->itemName = label("Name");
                                                      tile->itemPrice = label("Price");
                                                      tile->itemPriceSubtitle = label("Subtitle");
                                                      tile->itemDescription = label("Description");
                                                      tile->ChestPrice = label("ChestPrice");
                                                      tile->ChestKeyModeText = label("KeyMode");
                                                      tile->SpecialOfferPrice = label("OfferPrice");
                                                      tile->EnergyPrice = label("EnergyPrice");
                                                      tile->ConsumableTitle = label("ConsumableTitle");
                                                      // The second buy button needs an object of its own,
                                                      // because the root already carries a Button.
                                                      auto gem = Object::Create("GemBuy");
                                                      gem->SetParent(Ref(&root));
                                                      tile->AlternateGemBuyButton = gem->Add<platform::Button>();
                                                  }};

    AnsweringSheet sheet;
    platform::Ref<AdManager> ads;
    InGameShop::Rows rows;
};

}  // namespace game::test
