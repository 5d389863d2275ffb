/*
 * Builds the shop's screen out of kit pieces and hands it to an InGameShop, which is looked up
 * first and created only where none fits. BuildShopScreen makes no tiles itself: it gives the shop
 * empty grids, one per section, and the address of a shared tile template, and it wires the
 * processing, confirm and alert boxes. The template's builder, BuildTile, puts the parts for
 * different wares on one tile, with most of the alternatives switched off at first. Each object is
 * wired while it or the screen is being built, and the finished canvas is returned hidden, so the
 * caller or the shop has to switch it on.
 */
#include "content/economy/ShopScreen.h"

#include "content/kit/Kit.h"
#include "economy/adverts/AdManager.h"
#include "economy/shop/InGameShop.h"
#include "economy/shop/PurchaseConfig.h"
#include "economy/shop/screens/ConfirmBoxUI.h"
#include "economy/shop/screens/StoreItemToolTipTrigger.h"
#include "economy/shop/screens/StorePurchaseUI.h"
#include "platform/core/Localisation.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"

namespace content::economy {

using namespace platform;
using kit::Skin::kGap;

namespace {

// The cells of the section grids. BuildTile also takes its pill and text widths from kTile, so
// those stay the same on a wide tile, while parts anchored to both edges stretch with it.
constexpr glm::vec2 kTile{310, 480};
constexpr glm::vec2 kWideTile{980, 440};

Ref<Object> Obj(Ref<Text> t) {
    return Ref<Object>(&t->Owner());
}
// The layout helpers take objects while the builders return components; this steps from a
// component to its owner. The reference is not checked, so it must be set.
template <class C>
Ref<Object> Obj(Ref<C> c) {
    return Ref<Object>(&c->Owner());
}

/// Greys a tile's price pills while the tile cannot be bought, so that the price shows why; the tile itself only
/// dims a little and its texts stay readable.
class PricesFollowTile : public Component {
public:
    // The button whose state decides the tint. Left unset, it counts as unusable and the pills
    // turn grey.
    Ref<Button> button;
    std::vector<Ref<Image>> pills;
    // The state is read anew on each update, so code that changes the button's interactability
    // need not tell the pills.
    void OnUpdate() override {
        const glm::vec4 tint = button && button->IsInteractable() ? glm::vec4(1) : kUnusablePrice;
        for (auto& pill : pills)
            if (pill) pill->stateTint = tint;
    }

private:
    static constexpr glm::vec4 kUnusablePrice{0.55f, 0.55f, 0.55f, 1};
};

/// A price pill: a coloured lozenge with one line of lettering; not a button of its own (the tile takes the press).
Ref<Text> Pill(Ref<Object> parent, const std::string& name, glm::vec2 size, glm::vec2 offset) {
    // The label is returned, not the pill. BuildTile gets back to the pill with Parent(), which
    // works as long as the label stays its direct child.
    auto pill = kit::Panel(parent, name, kit::PanelStyle::Inset);
    kit::Place(Obj(pill), {0.5f, 0}, size, offset);
    pill->SetGradient(kit::Skin::kPrimaryTop, kit::Skin::kPrimaryBottom);
    pill->radius = kit::Skin::kRadiusSmall;
    // Without this the pill would catch the press meant for the tile's button beneath it.
    pill->raycastTarget = false;
    auto label = kit::Label(Obj(pill), "Label", "", kit::LabelStyle::OnDark);
    kit::Fill(Obj(label), {12, 6, 12, 6});
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetBestFit(true, kit::Skin::kReadable);
    return label;
}

// Runs for each tile made from the template. Several alternatives share the same place on the
// card, so whoever fills the tile has to show only those its ware needs.
void BuildTile(Object& rootObject) {
    Ref<Object> root(&rootObject);
    auto card = root->Add<Image>();
    card->SetGradient(kit::Skin::kPanel, kit::Skin::kPanelBottom);
    card->radius = kit::Skin::kRadius;
    card->outlineWidth = kit::Skin::kEdge;
    card->outlineColor = kit::Skin::kPanelEdge;
    auto tile = root->Add<game::StorePurchaseUI>();
    tile->button = root->Add<Button>();
    // Only the click sound is attached here. The button itself is handed to the tile component
    // through its field.
    tile->button->onClick.Add([] { kit::PlayClick(); });
    tile->button->disabledColor = {0.9f, 0.88f, 0.86f, 1};  // opaque: the card's lettering stays readable

    tile->itemName = kit::Label(root, "Name", "", kit::LabelStyle::Heading);
    // Anchored to both top corners, so the width follows the tile: a size delta of -40 gives 270
    // on a tile 310 wide and 940 on one 980 wide. The label takes the band from 20 to 100 below
    // the top edge.
    kit::RectOf(Obj(tile->itemName)).SetAnchors({0, 1}, {1, 1});
    kit::RectOf(Obj(tile->itemName)).SetPivot({0.5f, 1});
    kit::RectOf(Obj(tile->itemName)).SetSizeDelta({-40, 80});
    kit::RectOf(Obj(tile->itemName)).SetAnchoredPosition({0, -20});
    tile->itemName->SetAlignment(TextAnchor::MiddleCenter);
    tile->itemName->SetBestFit(true, kit::Skin::kReadable);

    tile->ImageHolder = kit::Node(root, "Picture");
    kit::Place(tile->ImageHolder, {0.5f, 1}, {120, 120}, {0, -100});
    // With the pivot on the top edge the offset is the gap above the picture: it spans 100 to 220
    // below the tile's top and starts where the name's band ends.
    kit::RectOf(tile->ImageHolder).SetPivot({0.5f, 1});
    tile->ProductImage = kit::Icon(tile->ImageHolder, "Product", "Chest");
    kit::Fill(Obj(tile->ProductImage));
    tile->ImageHolder->SetActive(false);
    tile->ConsumableImageHolder = kit::Node(root, "Potion");
    kit::Place(tile->ConsumableImageHolder, {0.5f, 1}, {140, 140}, {0, -104});
    kit::RectOf(tile->ConsumableImageHolder).SetPivot({0.5f, 1});
    tile->ConsumableImages.push_back(kit::Icon(tile->ConsumableImageHolder, "Icon", "Potion"));
    kit::Fill(Obj(tile->ConsumableImages[0]));
    // A press and hold on a potion's picture shows what it does.
    tile->ConsumableImageHolder->Add<game::StoreItemToolTipTrigger>()->storePurchaseUI = tile;
    tile->ConsumableImageHolder->SetActive(false);
    // Lies on exactly the same band as the item name. Both start empty and active, so filling both
    // would print one over the other.
    tile->ConsumableTitle = kit::Label(root, "PotionName", "", kit::LabelStyle::Heading);
    kit::RectOf(Obj(tile->ConsumableTitle)).SetAnchors({0, 1}, {1, 1});
    kit::RectOf(Obj(tile->ConsumableTitle)).SetPivot({0.5f, 1});
    kit::RectOf(Obj(tile->ConsumableTitle)).SetSizeDelta({-40, 80});
    kit::RectOf(Obj(tile->ConsumableTitle)).SetAnchoredPosition({0, -20});
    tile->ConsumableTitle->SetAlignment(TextAnchor::MiddleCenter);
    tile->ConsumableTitle->SetBestFit(true, kit::Skin::kReadable);

    // Makes a line of small text stretched along the tile's bottom edge, where y is the height of
    // the text's lower side. The description at 122 with a height of 70 reaches up to 192.
    auto caption = [&](const std::string& name, float y) {
        auto label = kit::Label(root, name, "", kit::LabelStyle::Caption);
        kit::RectOf(Obj(label)).SetAnchors({0, 0}, {1, 0});
        kit::RectOf(Obj(label)).SetPivot({0.5f, 0});
        kit::RectOf(Obj(label)).SetSizeDelta({-36, 70});
        kit::RectOf(Obj(label)).SetAnchoredPosition({0, y});
        label->SetAlignment(TextAnchor::MiddleCenter);
        label->SetWrap(true);
        label->SetBestFit(true, kit::Skin::kReadable);
        return label;
    };
    tile->itemDescription = caption("Description", 122);
    // The countdown of a chest or an offer's line, under the chest's description.
    tile->itemPriceSubtitle = caption("Subtitle", 118);
    // Lower than the usual 70 so that it stays clear of the chest's text: from 118 it ends at 168,
    // and that text is placed at 172.
    kit::RectOf(Obj(tile->itemPriceSubtitle)).SetSizeDelta({-36, 50});
    tile->ChestDescriptionParent = kit::Node(root, "ChestInfo");
    kit::Fill(tile->ChestDescriptionParent);
    tile->ChestDescription = kit::Label(tile->ChestDescriptionParent, "Text", "", kit::LabelStyle::Caption);
    kit::Place(Obj(tile->ChestDescription), {0.5f, 0}, {kTile.x - 36, 80}, {0, 172});
    tile->ChestDescription->SetAlignment(TextAnchor::MiddleCenter);
    tile->ChestDescription->SetWrap(true);
    tile->ChestDescription->SetBestFit(true, kit::Skin::kReadable);
    // The parent is the switch for the chest's text; the label inside stays active and appears
    // with it.
    tile->ChestDescriptionParent->SetActive(false);

    // 310 - 50 leaves pills 260 wide, 25 in from each side of a normal tile.
    const glm::vec2 pill{kTile.x - 50, 90};
    // The coin, energy and chest pills are laid on the same spot and all start hidden; showing two
    // at once would cover one with the other.
    tile->itemPrice = Pill(root, "BuyBtn", pill, {0, 24});
    tile->BuyBtn = Obj(tile->itemPrice)->Parent();
    tile->BuyBtn->SetActive(false);
    tile->EnergyPrice = Pill(root, "EnergyBuyBtn", pill, {0, 24});
    tile->EnergyBuyBtn = Obj(tile->EnergyPrice)->Parent();
    tile->EnergyBuyBtn->SetActive(false);
    tile->EnergyImage = kit::Icon(root, "EnergyPicture", "Energy");
    kit::Place(Obj(tile->EnergyImage), {0.5f, 1}, {140, 140}, {0, -104});
    kit::RectOf(Obj(tile->EnergyImage)).SetPivot({0.5f, 1});
    Obj(tile->EnergyImage)->SetActive(false);
    tile->ChestPrice = Pill(root, "ChestBuyBtn", pill, {0, 24});
    tile->ChestBuyBtn = Obj(tile->ChestPrice)->Parent();
    tile->ChestBuyBtn->SetActive(false);
    auto prices = root->Add<PricesFollowTile>();
    prices->button = tile->button;
    // Only pills in this list are tinted. A further price pill that should grey with the tile has
    // to be added here, and its object must carry the Image itself.
    for (const auto& pillObject : {tile->BuyBtn, tile->EnergyBuyBtn, tile->ChestBuyBtn})
        prices->pills.push_back(pillObject->Get<Image>());

    // A chest with a key and an advert both open: the key on its own button, the advert on the tile.
    tile->ChestKeyModeParent = kit::Node(root, "KeyMode");
    kit::Place(tile->ChestKeyModeParent, {0.5f, 0}, {pill.x, 100}, {0, 20});
    auto keyButton = kit::SecondaryButton(tile->ChestKeyModeParent, "UseKey", "", {});
    // Each half is 260 / 2 - 6 = 124 wide, so the key button on the left and the advert pill on
    // the right leave a gap of 12 between them.
    kit::Place(Obj(keyButton), {0, 0.5f}, {pill.x / 2 - 6, 100});
    // The handlers below outlive this function, so they hold their own copy of the reference
    // instead of capturing the local variable.
    Ref<game::StorePurchaseUI> tileRef = tile;
    // The coin button further down calls the same method, and the call carries no argument, so the
    // button pressed cannot be told from the call alone.
    keyButton->onClick.Add([tileRef] { tileRef->ClickedSecondaryButton(); }, tile.TryGet());
    // The kit's buttons keep their lettering in a child named "Label". The result of Find is used
    // unchecked here and at the other buttons, so renaming that child breaks them all.
    tile->ChestKeyModeText = Obj(keyButton)->Find("Label")->Get<Text>();
    tile->ChestKeyModeWatchAdText = Pill(tile->ChestKeyModeParent, "WatchAd", {pill.x / 2 - 6, 100}, {0, 0});
    // Pill has already placed itself at the bottom middle; this second placing moves it to the
    // right half. Being a pill, it leaves the press to the tile.
    kit::Place(Obj(tile->ChestKeyModeWatchAdText)->Parent(), {1, 0.5f}, {pill.x / 2 - 6, 100});
    tile->ChestKeyModeParent->SetActive(false);

    tile->ConsumableBuyBtns = kit::Node(root, "PotionButtons");
    // Each button's touch area reaches past its face, clear of the other's.
    kit::Place(tile->ConsumableBuyBtns, {0.5f, 0}, {pill.x, 2 * kit::Skin::kTouch}, {0, 20});
    tile->AlternateGemBuyButton = kit::SecondaryButton(tile->ConsumableBuyBtns, "GemBuy", "", {});
    kit::Place(Obj(tile->AlternateGemBuyButton), {0.5f, 1}, {pill.x, 100});
    tile->ConsumableGemPrice = Obj(tile->AlternateGemBuyButton)->Find("Label")->Get<Text>();
    auto coinButton = kit::PrimaryButton(tile->ConsumableBuyBtns, "CoinBuy", "", {});
    kit::Place(Obj(coinButton), {0.5f, 0}, {pill.x, 100});
    coinButton->onClick.Add([tileRef] { tileRef->ClickedSecondaryButton(); }, tile.TryGet());
    tile->ConsumableGoldPrice = Obj(coinButton)->Find("Label")->Get<Text>();
    tile->ConsumableBuyBtns->SetActive(false);
    tile->InfoSprite = kit::Node(root, "Info");
    tile->InfoSprite->SetActive(false);

    // A special offer's row of contents and its price.
    tile->SpecialOfferParent = kit::Row(root, "Contents", 8);
    // The row is 980 - 60 = 920 wide. Five rewards of 120 with a plus of 40 between neighbours and
    // eight gaps of 8 take 824; a sixth would bring it to 1000 and no longer fit at full size.
    kit::Place(tile->SpecialOfferParent, {0.5f, 0.5f}, {kWideTile.x - 60, 130}, {0, 40});
    tile->SpecialOfferParent->Get<RowLayout>()->childAlignment = TextAnchor::MiddleCenter;
    // Lets the contents keep their own height of 120 rather than take the row's 130.
    tile->SpecialOfferParent->Get<RowLayout>()->controlCrossSize = false;
    tile->SpecialOfferParent->SetActive(false);
    tile->SpecialOfferPrice = Pill(root, "SpecialOfferBuyBtn", {360, 96}, {0, 24});
    tile->SpecialOfferBuyBtn = Obj(tile->SpecialOfferPrice)->Parent();
    tile->SpecialOfferBuyBtn->SetActive(false);
    // Static because the tile stores only the address: both templates must outlive all tiles, and
    // one copy serves them all. The builders capture nothing, so they do not depend on the tile
    // that happened to come first.
    static const Template icon{"Reward", [](Object& o) {
                                   kit::ItemTile(Ref<Object>(&o), "Frame", "Chest", kit::Tier::Common, "0");
                                   kit::Fill(o.Find("Frame"));
                                   kit::Size(Ref<Object>(&o), 120, 120);
                                   // The amount in the corner, sized for this smaller tile.
                                   kit::Fill(o.Find("Frame/Corner"), {8, 4, 10, 62});
                                   // A reward in an offer is only for show, so the frame's button
                                   // is turned off. The loop over a single pointer merely gives it
                                   // a name, so that a frame without a button is skipped.
                                   for (auto* b : {o.Find("Frame")->Get<Button>().TryGet()})
                                       if (b) b->SetInteractable(false);
                               }};
    static const Template plus{"Plus", [](Object& o) {
                                   auto label = kit::Label(Ref<Object>(&o), "Plus", "+", kit::LabelStyle::Heading);
                                   kit::Fill(Obj(label));
                                   label->SetAlignment(TextAnchor::MiddleCenter);
                                   kit::Size(Ref<Object>(&o), 40, 120);
                               }};
    tile->ItemIconPrefab = &icon;
    tile->PlusObject = &plus;
}

// Made on first use and then shared. The shop keeps its address, so it has to stay alive for the
// rest of the run.
const Template& TileTemplate() {
    static const Template t{"Tile", BuildTile};
    return t;
}

// Adds a header and an empty grid to the list and returns the grid. The header is named after the
// section, so "Offers" gives "OffersHeader", and BuildShopScreen finds it again by that name.
Ref<Object> Section(Ref<Object> list, const std::string& name, const std::string& term, glm::vec2 cell) {
    auto header = kit::Label(list, name + "Header", Localisation::Term(term), kit::LabelStyle::Title);
    kit::Size(Obj(header), -1, 100);
    header->SetAlignment(TextAnchor::MiddleLeft);
    auto grid = kit::Node(list, name);
    auto layout = grid->Add<GridLayout>();
    layout->cellSize = cell;
    layout->spacing = {kGap, kGap};
    // The grid starts empty and grows with the tiles put into it, so no section needs a fixed
    // height.
    layout->sizeToContent = true;
    return grid;
}

}  // namespace

// Names that already have a sprite are left alone, so pictures registered earlier win and calling
// this again changes nothing.
void RegisterShopSprites() {
    struct Named {
        const char* name;
        const char* emoji;
    };
    static const Named icons[] = {{"GemIcon", "💎"}, {"GoldIcon", "🪙"},   {"EnergyIcon", "⚡"},
                                  {"AdIcon", "📺"},  {"ChestKeyTier1", "🔑"}, {"ChestKeyTier2", "🗝"}};
    for (const Named& n : icons)
        if (!Sprites::Find(n.name)) Sprites::AddEmoji(n.name, n.emoji);
}

// The sections appear in the order they are added. Building again under the same root wires the
// existing shop to the new canvas.
Ref<Object> BuildShopScreen(Ref<Object> parent) {
    RegisterShopSprites();
    // The shop and the catalogue's owner live on the kept root; the menu makes them, a sandbox may not have. The
    // scene may still be building (hooks held back), so they are looked for in the tree, not by instance.
    Ref<Object> root(&parent->Root());
    // Both looks are needed: the tree shows one whose hooks have not run yet, the instance one
    // that lives under another root. A new one is made only when both fail.
    if (!root->GetInChildren<game::PurchaseConfig>(true) && !game::PurchaseConfig::Instance())
        Object::Create("PurchaseConfig", root)->Add<game::PurchaseConfig>();
    if (!root->GetInChildren<game::AdManager>(true) && !game::AdManager::Instance())
        Object::Create("AdManager", root)->Add<game::AdManager>();
    auto shop = root->GetInChildren<game::InGameShop>(true);
    // The shop found here is kept if it has no canvas, a doomed one, or one under this same root.
    // It is passed over for a new shop only when its live canvas belongs to another root.
    if (!shop) shop = game::InGameShop::Instance();
    // A kept shop whose screen still stands keeps it. Each later load of the menu scene builds a copy of the
    // interface that removes itself at once; wired to that copy, the kept shop would open onto nothing.
    if (!shop || (shop->shopCanvas && !shop->shopCanvas->IsDoomed() && &shop->shopCanvas->Root() != root.TryGet()))
        shop = Object::Create("InGameShop", root)->Add<game::InGameShop>();

    auto canvas = kit::Node(parent, "ShopScreen");
    kit::Fill(canvas);
    auto backdrop = canvas->Add<Image>();
    backdrop->SetGradient(kit::Skin::kBackdropTop, kit::Skin::kBackdropBottom);
    auto safe = canvas;
    shop->shopCanvas = canvas;
    shop->storePurchaseUIPrefab = &TileTemplate();

    // Room for the top and bottom bars.
    auto list = kit::ScrollList(safe, "ShopList");
    kit::Fill(list.root, {0, 230, 0, 190});
    auto title = kit::Label(list.content, "Title", Localisation::Term("SHOP_TITLE"), kit::LabelStyle::Title);
    kit::Size(Obj(title), -1, 120);
    title->SetAlignment(TextAnchor::MiddleCenter);
    shop->specialOfferUiParent = Section(list.content, "Offers", "SHOP_SECTION_OFFERS", kWideTile);
    // Handed over apart from the grid, because the header is the grid's sibling and would stay
    // visible if only the grid were hidden.
    shop->specialOfferHeader = list.content->Find("OffersHeader");
    // The same object as specialOfferUiParent, so hiding one hides the other.
    shop->specialOfferContent = shop->specialOfferUiParent;
    shop->chestUiParent = Section(list.content, "Chests", "SHOP_SECTION_CHESTS", kTile);
    shop->gemUiParent = Section(list.content, "Gems", "SHOP_SECTION_GEMS", kTile);
    shop->coinUiParent = Section(list.content, "Coins", "SHOP_SECTION_COINS", kTile);
    shop->energyUiParent = Section(list.content, "Energy", "SHOP_SECTION_ENERGY", kTile);
    shop->statBoostingConsumablesUiParent = Section(list.content, "Potions", "SHOP_SECTION_POTIONS", kTile);
    shop->specialConsumablesUiParent = Section(list.content, "Specials", "SHOP_SECTION_SPECIALS", kTile);

    auto processing = kit::Panel(safe, "ProcessingBox", kit::PanelStyle::Shade);
    // Covers the whole screen, including the margins the list leaves for the bars.
    kit::Fill(Obj(processing));
    auto wait = kit::Label(Obj(processing), "Text", Localisation::Term("SHOP_PROCESSING"), kit::LabelStyle::Title);
    kit::Place(Obj(wait), {0.5f, 0.5f}, {900, 160});
    wait->SetAlignment(TextAnchor::MiddleCenter);
    shop->processingBox = Obj(processing);
    shop->processingBox->SetActive(false);

    auto confirm = kit::Dialog(safe, "ConfirmBox", Localisation::Term("SHOP_CONFIRM_TITLE"), {920, 720});
    confirm.root->SetActive(false);  // the box binds its buttons when first shown
    // Added while the root is off, since its text and buttons are only assigned below. Shown any
    // earlier, it would bind buttons that are not there yet.
    auto box = confirm.root->Add<game::ConfirmBoxUI>();
    box->confirmText = kit::Label(confirm.body, "Text", "", kit::LabelStyle::Body);
    kit::Size(Obj(box->confirmText), -1, 300);
    box->confirmText->SetAlignment(TextAnchor::MiddleCenter);
    box->confirmText->SetWrap(true);
    box->exitButton = kit::SecondaryButton(confirm.footer, "Cancel", Localisation::Term("SHOP_CANCEL"));
    box->confirmButton = kit::PrimaryButton(confirm.footer, "Confirm", Localisation::Term("SHOP_BUY"));
    box->confirmLabel = Obj(box->confirmButton)->Find("Label")->Get<Text>();
    confirm.root->SetActive(false);
    shop->confirmBox = box;

    auto alert = kit::Dialog(safe, "AlertBox", Localisation::Term("SHOP_ALERT_TITLE"), {920, 640});
    // Switched off before the component is added, for the same reason as the confirm box.
    alert.root->SetActive(false);
    auto alertBox = alert.root->Add<game::AlertBoxUI>();
    alertBox->alertText = kit::Label(alert.body, "Text", "", kit::LabelStyle::Body);
    kit::Size(Obj(alertBox->alertText), -1, 240);
    alertBox->alertText->SetAlignment(TextAnchor::MiddleCenter);
    alertBox->alertText->SetWrap(true);
    alertBox->okButton = kit::PrimaryButton(alert.footer, "Ok", Localisation::Term("SHOP_OK"));
    alert.root->SetActive(false);
    shop->alertBox = alertBox;

    // Hidden last, once everything is wired. The shop was found or made before this canvas
    // existed, so it sits outside it and is not switched off with it.
    canvas->SetActive(false);
    return canvas;
}

}  // namespace content::economy
