/*
 * Fills the slot displays with the contents of a bought offer and holds back the way out until
 * they are in place. Initialise clears the previous state, sorts the offer into materials and
 * items, then walks the slots and gives one entry to a display. AddPlacedDown counts landings
 * against ItemsCount, and reaching it runs AllLanded, which opens the chest socket and brings up
 * the confirm button. That button asks the UI manager to close the screen.
 */
#include "economy/chests/screens/SpecialOfferScreen.h"

#include <algorithm>

#include "economy/chests/screens/ChestAnimationScriptController.h"
#include "economy/chests/screens/ItemAnimationController.h"
#include "shell/UIManager.h"

namespace game {

void SpecialOfferScreen::OnCreate() {
    Singleton::Only<SpecialOfferScreen>::OnCreate();
    // An instance for which IsME is false stops here, so its button stays unbound.
    if (!IsME() || !ConfirmButton) return;
    ConfirmButton->onClick.Add(
        [] {
            if (auto screens = UIManager::Instance()) screens->DisableSpecialOfferScreen();
        },
        this);
}

void SpecialOfferScreen::Initialise(const PurchasableItem& info) {
    if (pressAnywhereToContinue) pressAnywhereToContinue->SetActive(false);
    if (ConfirmButton) ConfirmButton->Owner().SetActive(false);
    if (ChestSocketAnimator) ChestSocketAnimator->speed = 10;
    for (auto& animator : Items)
        if (animator) animator->Owner().SetActive(false);

    std::vector<std::pair<WeaponID, int>> materials;
    std::vector<std::shared_ptr<Item>> items;
    for (const ShopItem& entry : info.items) {
        if (IsUpgradeMaterial(entry.id)) {
            materials.emplace_back(entry.id, entry.amount);
        } else {
            auto shown = std::make_shared<Item>();
            shown->m_WeaponID = entry.id;
            shown->m_Tier = entry.tier;
            items.push_back(std::move(shown));
        }
    }
    const int entries =
        (info.coinAmount != 0 ? 1 : 0) + (info.gemAmount != 0 ? 1 : 0) + static_cast<int>(info.items.size());
    // Taking the shortest of the three lists keeps the slot index valid in each of them. With 500
    // coins, no gems, two materials and one item there are 4 entries; three slots give ItemsCount
    // 3, and the item is the one left out.
    const int slots = static_cast<int>(std::min({Slots.size(), Displays.size(), Items.size()}));
    ItemsCount = std::min(entries, slots);
    AmountPlacedDown = 0;

    bool coinsShown = info.coinAmount < 1, gemsShown = info.gemAmount <= 0;
    std::size_t nextMaterial = 0, nextItem = 0;
    platform::Ref<SpecialOfferScreen> self(this);
    for (int i = 0; i < slots; ++i) {
        auto& display = Displays[static_cast<std::size_t>(i)];
        if (!display) continue;
        if (i >= ItemsCount) {
            display->Owner().SetActive(false);
            continue;
        }
        display->SetSpecialOfferScreen(self);
        // The order is coins, materials, gems, then items, so a shortage of slots cuts items
        // first.
        if (!coinsShown) {
            display->SetupGold(info.coinAmount, false);
            coinsShown = true;
        } else if (nextMaterial < materials.size()) {
            display->SetupUpgrade(materials[nextMaterial++], false);
        } else if (!gemsShown) {
            display->SetupGem(info.gemAmount, false);
            gemsShown = true;
        } else if (nextItem < items.size()) {
            display->SetupItem(items[nextItem++], false);
        }
    }
    // With no entry there is no landing to count, so the screen is released here.
    if (ItemsCount == 0) AllLanded();
}

void SpecialOfferScreen::AddPlacedDown() {
    ++AmountPlacedDown;
    if (AmountPlacedDown >= ItemsCount) AllLanded();
}

void SpecialOfferScreen::AllLanded() {
    if (ChestSocketAnimator) ChestSocketAnimator->Play("ChestReveal");
    if (ConfirmButton) ConfirmButton->Owner().SetActive(true);
    if (pressAnywhereToContinue) pressAnywhereToContinue->SetActive(true);
}

}  // namespace game
