/*
 * Copies a fixed table of products into the store service's shared StoreListings, one entry for
 * each row, under the prefixed product id.
 */
#include "content/economy/StoreListings.h"

#include <string>

#include "economy/shop/IAPService.h"
#include "economy/shop/PurchasableItem.h"

namespace content::economy {

namespace {

struct Listed {
    // Only the part after ProductIdPrefix: "gems0" is listed under the prefix followed by gems0.
    const char* productName;
    // Held as text, so "4.99" reaches the listing digit for digit with no rounding.
    const char* price;  // US dollars
    const char* title;  // what the store's sheet calls it
};

// Gem packs from 80 to 14,000 gems: each dollar buys more in a bigger pack.
constexpr Listed kListings[] = {{"gems0", "0.99", "80 gems"},
                                {"gems1", "4.99", "500 gems"},
                                {"gems2", "9.99", "1,200 gems"},
                                {"gems3", "19.99", "2,500 gems"},
                                {"gems4", "49.99", "6,500 gems"},
                                {"gems5", "99.99", "14,000 gems"},
                                {"starter_offer", "2.99", "Starter Bundle"},
                                {"adventurer_offer", "9.99", "Adventurer's Hoard"},
                                {"hero_bruiser", "2.99", "Bruiser"},
                                {"hero_warrior", "4.99", "Warrior"},
                                {"hero_monk", "4.99", "Monk"},
                                {"hero_samoan", "6.99", "Samoan"}};

}  // namespace

void ListStoreProducts() {
    // Assignment by key replaces an earlier entry, so a second call leaves the same twelve
    // listings. Two rows with one productName would leave only the later one.
    for (const Listed& row : kListings)
        game::IAPService::StoreListings[std::string(game::PurchasableItem::ProductIdPrefix) + row.productName] = {
            row.price, "USD", row.title};
}

}  // namespace content::economy
