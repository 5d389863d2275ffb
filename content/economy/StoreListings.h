#pragma once
// What the stand-in store's console lists for each real-money product: the gem packs, the bundles and the heroes,
// priced so that a bigger pack costs more. The store answers the shop with these prices, and the shop shows them.

namespace content::economy {

/// Gives the store its price list (before the shop sets the store up; again is harmless).
void ListStoreProducts();

}  // namespace content::economy
