#pragma once
// A developer scene for the economy: the app's kept services and tables with the real start-up, the shop and a
// small bar with the balances and a shop button, so the shop can be played before the menu exists around it.

namespace content {

void RegisterEconomySandbox();

}  // namespace content
