#include "content/kit/Gallery.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace content::kit {

using namespace platform;

namespace {
struct Item {
    const char* sprite;
    Tier tier;
    const char* corner;
};
const Item kItems[] = {
    {"Sword", Tier::Legendary, "Lv 12"}, {"Shield", Tier::Epic, "Lv 9"},      {"Bow", Tier::Rare, "Lv 7"},
    {"Helmet", Tier::Uncommon, "Lv 4"},  {"Boots", Tier::Common, "Lv 2"},     {"Ring", Tier::Epic, "Lv 8"},
    {"Axe", Tier::Rare, "Lv 6"},         {"Staff", Tier::Legendary, "Lv 11"}, {"Potion", Tier::Common, "x14"},
    {"Scroll", Tier::Uncommon, "x3"},    {"Key", Tier::Rare, "x2"},           {"Chest", Tier::Epic, "x1"},
};
}  // namespace

Ref<Object> BuildTopBar(Ref<Object> parent) {
    auto bar = Row(parent, "TopBar", 20);
    RectOf(bar).SetAnchors({0, 1}, {1, 1});
    RectOf(bar).SetPivot({0.5f, 1});
    RectOf(bar).SetSizeDelta({-48, 110});
    RectOf(bar).SetAnchoredPosition({0, -24});
    bar->Get<RowLayout>()->controlMainSize = false;
    bar->Get<RowLayout>()->controlCrossSize = false;
    CurrencyChip(bar, "Coins", "Coin", "12,450");
    CurrencyChip(bar, "Gems", "Gem", "380", Action([] { Log::Info("gallery: more gems"); }));
    CurrencyChip(bar, "Energy", "Energy", "25/30");
    return bar;
}

DialogParts BuildRewardDialog(Ref<Object> parent) {
    auto d = Dialog(parent, "RewardDialog", "VICTORY!", {920, 1040});
    auto stars = Row(d.body, "Stars", 8);
    Size(stars, -1, 150);
    for (int i = 0; i < 3; ++i) Size(Ref<Object>(&Icon(stars, "Star", "Star")->Owner()), 140, 140);
    auto text = Label(d.body, "Message",
                      "You cleared <color=#d9480f>Ember Cave</color> and found <i>three</i> "
                      "treasures <sprite name=Gem>",
                      LabelStyle::Body);
    Size(Ref<Object>(&text->Owner()), -1, 130);
    auto rewards = Row(d.body, "Rewards", Skin::kGap);
    Size(rewards, -1, 200);
    rewards->Get<RowLayout>()->controlMainSize = false;
    rewards->Get<RowLayout>()->controlCrossSize = false;
    ItemTile(rewards, "Reward", "Coin", Tier::Rare, "x500");
    ItemTile(rewards, "Reward", "Gem", Tier::Epic, "x20");
    ItemTile(rewards, "Reward", "Sword", Tier::Legendary, "Lv 1");
    auto progress = ProgressBar(d.body, "XP", 0.68f, "Level 7  ·  680 / 1000");
    Size(progress->Owner().Parent(), -1, 56);
    SecondaryButton(d.footer, "Double", "x2 <sprite name=Gem>");
    PrimaryButton(d.footer, "Claim", "CLAIM", Action([root = d.root] { root->SetActive(false); }));
    return d;
}

TabBarParts BuildMainTabs(Ref<Object> parent) {
    return TabBar(parent, "MainTabs",
                  {{"ShopTab", "Shop", "Shop"},
                   {"HeroesTab", "Hero", "Heroes"},
                   {"BattleTab", "Sword", "Battle"},
                   {"MapTab", "Map", "Map"},
                   {"SettingsTab", "Settings", "Settings"}},
                  2);
}

ScrollParts BuildInventory(Ref<Object> parent, int items) {
    auto list = ScrollList(parent, "Inventory", {204, 204});
    for (int i = 0; i < items; ++i) {
        const Item& item = kItems[i % (sizeof kItems / sizeof kItems[0])];
        ItemTile(list.content, "Item", item.sprite, item.tier, item.corner);
    }
    return list;
}

void BuildGallery() {
    auto screen = Screen("KitGallery");
    BuildTopBar(screen);
    auto title = Label(screen, "Title", "Brindlecove", LabelStyle::Title);
    Place(title->Owner(), {0.5f, 1}, {900, 120}, {0, -210});
    title->SetFontSize(96);
    auto card = Panel(screen, "Inventory Card", PanelStyle::Card);
    Fill(card->Owner(), {40, 640, 40, 320});
    auto heading = Label(card->Owner(), "Heading", "Inventory", LabelStyle::Heading);
    Place(heading->Owner(), {0.5f, 1}, {600, 90}, {0, -20});
    auto inventory = BuildInventory(card->Owner(), 24);
    Fill(inventory.root, {20, 20, 20, 110});
    auto counter = Label(screen, "Counter", "Tap PLAY to start", LabelStyle::OnDark);
    Place(counter->Owner(), {0.5f, 0}, {900, 70}, {0, 560});
    auto dialog = BuildRewardDialog(screen);
    dialog.root->SetActive(false);
    auto taps = std::make_shared<int>(0);
    auto play =
        PrimaryButton(screen, "Play", "PLAY", Action([dialog, counter, taps] {
                          ++*taps;
                          Log::Info("gallery: Play tapped " + std::to_string(*taps));
                          counter->SetValue("Played " + std::to_string(*taps) + " time" + (*taps == 1 ? "" : "s"));
                          dialog.root->SetActive(true);
                          dialog.root->SetAsLastSibling();
                      }));
    Place(Ref<Object>(&play->Owner()), {0.5f, 0}, {520, 150}, {0, 320});
    BuildMainTabs(screen);
    dialog.root->SetAsLastSibling();
}

void RegisterGallery() {
    SceneManager::Register("KitGallery", [](Scene&) { BuildGallery(); });
}

}  // namespace content::kit
