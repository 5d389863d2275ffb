// The inventory tab: the hero between its nine slots, health, damage and gear score, the four item lists, the
// forge with its fusion result, and the item details pop-up.

#include "content/economy/EnergyBar.h"
#include "content/heroes/HeroContent.h"
#include "content/kit/Kit.h"
#include "economy/energy/screens/FatigueStatsUI.h"
#include "heroes/screens/EquipmentDetailsScreen.h"
#include "heroes/screens/EquipmentScreen.h"
#include "heroes/screens/FusionStatsUpgrade.h"
#include "platform/core/Localisation.h"
#include "platform/ui/RawImage.h"
#include "shell/UIManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace content::heroes {

namespace {

using game::EquipmentDetailsScreen;
using game::EquipmentScreen;
using platform::Image;
using platform::Term;
using platform::Text;
using platform::TextAnchor;

// Callers pass a dereferenced handle, so the component must exist; the result is a handle to the
// object it sits on, the form the kit's layout calls take here.
Ref<Object> O(const platform::Component& c) {
    return Ref<Object>(&c.Owner());
}

/// Reveals the fusion's stat lines a little after the fusion animation shows, once their new values are in.
class FusionReveal : public platform::Component {
public:
    // Assigned just after the component is added, so nothing may rely on it at enable time; the
    // routine reads it only after its wait.
    Ref<game::FusionStatsUpgrade> view;
    // Runs on each enable, so each showing of the fusion panel starts its own wait and reveal.
    void OnEnable() override { StartRoutine(Reveal()); }

private:
    platform::Routine Reveal() {
        co_await platform::Seconds(0.6f);
        // Tested after the wait and not before, because the stats view can be gone by the time the
        // delay ends.
        if (view) view->ShowStats();
    }
};

/// A slot frame with a faint picture of what it takes.
Ref<Object> Slot(Ref<Object> parent, const char* name, const char* sprite, glm::vec2 anchor, glm::vec2 offset) {
    auto frame = kit::Panel(parent, name, kit::PanelStyle::Inset);
    kit::Place(O(*frame), anchor, {150, 150}, offset);
    auto hint = kit::Icon(O(*frame), "Hint", sprite);
    // Insets of 40 on each side leave a 70 by 70 picture in the middle of the 150 frame.
    kit::Fill(O(*hint), {40, 40, 40, 40});
    hint->SetAlpha(0.25f);
    // The picture is decoration only, so it must not catch presses aimed at the frame or at an
    // item placed in it.
    hint->raycastTarget = false;
    return O(*frame);
}

/// A cell that shows a copied look (forge slots, fusion animation).
Ref<game::EquipmentIcon> LookCell(Ref<Object> parent, const char* name, float size) {
    auto cell = platform::Instantiate(ItemCellTemplate(), parent);
    cell->SetName(name);
    kit::RectOf(cell).SetSize({size, size});
    // The template is the same cell the item lists use, button included. Here it only displays an
    // item, so its button is switched off; a forge slot puts a button of its own on the frame
    // around the cell.
    if (auto button = cell->Get<platform::Button>()) button->SetEnabled(false);
    // Callers use the result without a null check, so the cell template must keep carrying an
    // EquipmentIcon.
    return cell->Get<game::EquipmentIcon>();
}

/// A section of the lists: its title, an empty-list line and the grid of cells.
struct Section {
    // Handles to three siblings in the same column. Hiding one leaves the others as they are, so a
    // caller that wants the whole section gone must switch all three.
    Ref<Object> title, none, grid;
};
// Adds title, empty line and grid to the column in that order, and builds the object names from
// the prefix: "FuseMat" gives "FuseMatTitleHeader", "FuseMatNoneHeader" and
// "FuseMatContentParent". The empty line is left visible; the caller or the screen decides when to
// hide it.
Section ListSection(Ref<Object> column, const char* name, const char* heading) {
    Section s;
    auto title = kit::Label(column, std::string(name) + "TitleHeader", heading, kit::LabelStyle::Heading);
    kit::Size(O(*title), -1, 70);
    title->SetAlignment(TextAnchor::MiddleLeft);
    s.title = O(*title);
    auto none = kit::Label(column, std::string(name) + "NoneHeader", "Nothing here yet", kit::LabelStyle::Caption);
    kit::Size(O(*none), -1, 60);
    s.none = O(*none);
    s.grid = kit::Grid(column, std::string(name) + "ContentParent", {200, 200}, {20, 20});
    return s;
}

// Builds the pop-up once with blank texts and stores its widgets in the fields of an
// EquipmentDetailsScreen on the dialog's root, which also handles its buttons. A field left unset
// here would leave that screen without the widget. The result comes back hidden.
Ref<Object> BuildDetailsPopUp(Ref<Object> parent) {
    // Clear of both bars, which draw over the full screens and the pop-ups beside them.
    auto d = kit::Dialog(parent, "EquipmentDetailPopUp", "", {980, 1480});
    d.root->Add<DrawOnTop>();
    auto details = d.root->Add<EquipmentDetailsScreen>();
    details->ItemName = d.title;
    // The handler keeps its own handle and tests it at press time, since the button may outlive
    // the screen component.
    d.close->onClick.Add([details] {
        if (details) details->Close();
    });
    auto top = kit::Row(d.body, "Top", kit::Skin::kGap);
    kit::Size(top, -1, 230);
    auto look = platform::Instantiate(ItemCellTemplate(), top);
    look->SetName("ItemLook");
    kit::Size(look, 220, 220);
    if (auto button = look->Get<platform::Button>()) button->SetEnabled(false);
    auto cell = look->Get<game::EquipmentIcon>();
    // The screen gets the cell's separate images, not the cell itself, so painting these fields
    // repaints this one copy and leaves the template alone.
    details->FrameImg = cell->FrameImg;
    details->BackgroundImg = cell->BackgroundImg;
    details->GlowImg = cell->GlowImg;
    details->ItemImg = cell->ItemImg;
    details->MaxLevelBorder = cell->maxLevelBorder;
    auto lines = kit::Column(top, "Lines", 8);
    kit::Size(lines, -1, 220, 1);
    auto plate = kit::Panel(lines, "RarityPlate", kit::PanelStyle::Bar);
    kit::Size(O(*plate), -1, 64);
    // Both fields refer to the same plate, once as an object and once as a panel. Hiding the
    // object also hides the rank label, which is its child.
    details->RarityPlate = O(*plate);
    details->ColoredTierPlateTop = plate;
    details->ItemRank = kit::Label(O(*plate), "ItemRank", "", kit::LabelStyle::OnDark);
    kit::Fill(O(*details->ItemRank));
    details->TypeText = kit::Label(lines, "TypeText", "", kit::LabelStyle::Body);
    kit::Size(O(*details->TypeText), -1, 60);
    details->ItemLevel = kit::Label(lines, "ItemLevel", "", kit::LabelStyle::Number);
    kit::Size(O(*details->ItemLevel), -1, 70);
    details->ItemDesciption = kit::Label(d.body, "ItemDesciption", "", kit::LabelStyle::Caption);
    kit::Size(O(*details->ItemDesciption), -1, 130);
    details->ItemDesciption->SetBestFit(true, kit::Skin::kReadable);
    details->StatTitle = kit::Label(d.body, "StatTitle", "Stats", kit::LabelStyle::Heading);
    kit::Size(O(*details->StatTitle), -1, 72);
    details->StatParent = kit::Column(d.body, "StatParent", 10);
    kit::Size(details->StatParent, -1, 380);
    // This points at the shared row template, not at a row in this dialog. It must be copied for
    // display and must outlive the screen.
    details->StatObject = &StatRowTemplate();

    auto section = kit::Row(d.body, "UpgradeMaterialSection", kit::Skin::kGap);
    kit::Size(section, -1, 150);
    // The row holds the material, both prices and the upgrade button, so switching this one object
    // covers all of them.
    details->UpgradeMaterialSection = section;
    auto material = LookCell(section, "UpgradeMaterial", 120);
    kit::Size(O(*material), 120, 120);
    details->UpgradeMatererialFrameImg = material->FrameImg;
    details->UpgradeMatererialItemImg = material->ItemImg;
    details->UpgradeMatererialBGImg = material->BackgroundImg;
    details->UpgradeMatererialItemGlowImg = material->GlowImg;
    auto prices = kit::Column(section, "Prices", 4);
    kit::Size(prices, -1, 140, 1);
    details->UpgradeMaterialText = kit::Label(prices, "UpgradeMaterialText", "", kit::LabelStyle::Caption);
    kit::Size(O(*details->UpgradeMaterialText), -1, 60);
    details->UpgradeMaterialText->SetBestFit(true, kit::Skin::kReadable);
    // The gold price, with the coin that says so.
    auto cost = kit::Row(prices, "Cost", 8);
    kit::Size(cost, -1, 60);
    kit::Size(O(*kit::Icon(cost, "Coin", "Coin")), 56, 56);
    details->UpgradeCost = kit::Label(cost, "UpgradeCost", "", kit::LabelStyle::Number);
    kit::Size(O(*details->UpgradeCost), -1, 60, 1);
    details->UpgradeCost->SetAlignment(platform::TextAnchor::MiddleLeft);
    auto upgrade =
        kit::PrimaryButton(section, "UpgradeButton", "UPGRADE", {details, &EquipmentDetailsScreen::UpgradeItem});
    kit::Size(O(*upgrade), 300, kit::Skin::kButtonHeight);
    details->UpgradeButton = O(*upgrade);

    auto equip = kit::PrimaryButton(d.footer, "EquipButton", "EQUIP", {details, &EquipmentDetailsScreen::EquipItem});
    auto unequip =
        kit::SecondaryButton(d.footer, "UnequipButton", "REMOVE", {details, &EquipmentDetailsScreen::UnequipItem});
    // This button only opens the confirmation below; the sale itself hangs on that dialog's own
    // DISSOLVE button.
    auto sell = kit::StyledButton(d.footer, "SellButton", "DISSOLVE", kit::ButtonStyle::Danger,
                                  {details, &EquipmentDetailsScreen::OpenSell});
    // Has an empty action and cannot be pressed, so it acts as a notice in the footer rather than
    // a choice.
    auto unsellable = kit::SecondaryButton(d.footer, "UnsellableButton", "KEEP", {});
    unsellable->SetInteractable(false);
    auto forge = kit::SecondaryButton(d.footer, "ForgeButton", "FORGE",
                                      {details, &EquipmentDetailsScreen::OpenWeaponForgeButton});
    details->EquipButton = O(*equip);
    details->UnequipButton = O(*unequip);
    details->SellButton = O(*sell);
    details->UnsellableButton = O(*unsellable);
    // Lists the five buttons of the main dialog that carry an action. The disabled KEEP button and
    // the two of the confirmation are left out.
    details->buttons = {upgrade, equip, unequip, sell, forge};

    // Parented to the pop-up's root and not its body, so it stays out of the body's layout and
    // disappears whenever the pop-up is hidden.
    auto confirm = kit::Dialog(d.root, "SellObject", "Dissolve?", {820, 560});
    // The corner close and CANCEL both end in CloseSell, so backing out takes the same path either
    // way.
    confirm.close->onClick.Add([details] {
        if (details) details->CloseSell();
    });
    auto pay = kit::Row(confirm.body, "Returns", kit::Skin::kGap);
    kit::Size(pay, -1, 200);
    auto returned = LookCell(pay, "SellMaterial", 160);
    kit::Size(O(*returned), 160, 160);
    details->SellUpgradeMatererialFrameImg = returned->FrameImg;
    details->SellUpgradeMatererialItemImg = returned->ItemImg;
    details->SellUpgradeMatererialBGImg = returned->BackgroundImg;
    details->SellUpgradeMatererialItemGlowImg = returned->GlowImg;
    details->SellUpgradeMaterialText = kit::Label(pay, "SellUpgradeMaterialText", "", kit::LabelStyle::Number);
    kit::Size(O(*details->SellUpgradeMaterialText), 120, 160);
    auto coin = kit::Icon(pay, "Coin", "Coin");
    kit::Size(O(*coin), 100, 100);
    details->SellGoldText = kit::Label(pay, "SellGoldText", "", kit::LabelStyle::Number);
    kit::Size(O(*details->SellGoldText), 200, 160);
    // Going ahead on the right, as in the game's other confirmations.
    kit::SecondaryButton(confirm.footer, "SellCancelButton", "CANCEL", {details, &EquipmentDetailsScreen::CloseSell});
    kit::StyledButton(confirm.footer, "SellConfirmButton", "DISSOLVE", kit::ButtonStyle::Danger,
                      {details, &EquipmentDetailsScreen::Sell});
    details->SellObject = confirm.root;
    // The confirmation needs its own hidden state besides the root's: with only the root hidden,
    // showing the pop-up would bring up the confirmation too.
    confirm.root->SetActive(false);
    d.root->SetActive(false);
    return d.root;
}

}  // namespace

// Builds the whole tab in one pass: the hero and slots, the stats bar, the lists, the forge, the
// fusion panel and finally the details pop-up. Each part is stored in a field of the
// EquipmentScreen component, and parts that belong to a later state start hidden. The root is
// returned hidden, so the caller must activate it to show the tab.
Ref<Object> BuildEquipmentScreen(Ref<Object> parent) {
    auto root = kit::Node(parent, "EquipmentScreen");
    kit::Fill(root, {kit::Skin::kGap, 210 + kit::Skin::kGap, kit::Skin::kGap, 150});
    auto screen = root->Add<EquipmentScreen>();
    // The lists get the same template that LookCell copies, so an item looks alike in the lists,
    // the forge and the fusion.
    screen->ItemVisualPrefab = &ItemCellTemplate();
    auto card = kit::Panel(root, "Card", kit::PanelStyle::Card);
    kit::Fill(O(*card));
    auto inside = O(*card);

    // The hero between the slots.
    auto left = kit::Node(inside, "Group_Left");
    kit::Fill(left, {0, 760, 0, 0});
    screen->Group_Left = left;
    Ref<platform::Camera> camera;
    // The model hangs under the root of the tree, not under this tab, so hiding the tab does not
    // by itself hide the model. The call also fills in the camera, which must be set before its
    // texture is read below.
    auto model = BuildHeroModel(Ref<Object>(&parent->Root()), {0, -600, 0}, camera);
    model->Owner().SetName("EquipmentScreenHero");
    auto view = kit::Node(left, "HeroView");
    kit::Place(view, {0.5f, 1}, {400, 460}, {0, -90});
    auto picture = view->Add<platform::RawImage>();
    picture->texture = camera->TargetTexture();
    // Ties the camera to the picture that shows it, on the picture's own object, so the link
    // follows the tab's visibility and not the model's.
    picture->Owner().Add<CameraPicture>()->camera = camera;
    picture->radius = kit::Skin::kRadius;
    (void)model;
    auto energy = economy::BuildEnergyBar(left, "HeroEnergy", {400, 80});
    kit::Place(O(*energy), {0.5f, 1}, {400, 80}, {0, -490});
    screen->currentActivefatigueStatsUI = energy;
    // Offsets count down from the top edge. Slots are 150 high and 170 apart, so the rows start at
    // -30, -200, -370 and -540 with 20 between them, and the last ends at -690, above the stats
    // bar at -755.
    const float top = -30, step = 170;
    screen->HelmetSlot = Slot(left, "HelmetSlot", "Helmet", {0, 1}, {110, top});
    screen->UpperBodySlot = Slot(left, "UpperBodySlot", "Shield", {0, 1}, {110, top - step});
    screen->LowerBodySlot = Slot(left, "LowerBodySlot", "Boots", {0, 1}, {110, top - 2 * step});
    screen->GloveSlot = Slot(left, "GloveSlot", "Paw", {0, 1}, {110, top - 3 * step});
    // The right column mirrors the left: it is anchored to the right edge, so its sideways offset
    // is negative.
    screen->PrimaryWeaponSlot = Slot(left, "PrimaryWeaponSlot", "Sword", {1, 1}, {-110, top});
    screen->SecondaryWeaponSlot = Slot(left, "SecondaryWeaponSlot", "Shield", {1, 1}, {-110, top - step});
    screen->RingSlot = Slot(left, "RingSlot", "Ring", {1, 1}, {-110, top - 2 * step});
    screen->ShoeSlot = Slot(left, "ShoeSlot", "Boots", {1, 1}, {-110, top - 3 * step});
    // Sits in the middle under the energy bar, which ends at -570, and itself ends at -725, still
    // above the stats bar.
    screen->ConsumableSlot = Slot(left, "ConsumableSlot", "Potion", {0.5f, 1}, {0, -575});
    auto plate = kit::Panel(inside, "TabPlate", kit::PanelStyle::Bar);
    kit::Place(O(*plate), {0.5f, 1}, {340, 70}, {0, -12});
    screen->TabPlate = plate;
    screen->TabName = kit::Label(inside, "TabName", "Inventory", kit::LabelStyle::OnDark);
    // Centred on the plate: the plate's middle is 12 + 35 = 47 below the top, the label's 15 + 32
    // = 47. Move or resize the two together.
    kit::Place(O(*screen->TabName), {0.5f, 1}, {320, 64}, {0, -15});

    // Health, damage, the hero and forge buttons and the gear score.
    auto bar = kit::Row(inside, "StatsBar", kit::Skin::kGap);
    // The two buttons and two panels take 210 + 240 + 240 + 210 = 900 of the 980 width, leaving 80
    // for the three gaps between them.
    kit::Place(bar, {0.5f, 1}, {980, 120}, {0, -755});
    // The manager is looked up when the button is pressed, not while building, so it need not
    // exist yet; without one the press does nothing.
    auto hero = kit::SecondaryButton(bar, "HeroButton", "HEROES", kit::Action([] {
                                         if (auto ui = game::UIManager::Instance()) ui->EnableCharacterScreen();
                                     }));
    kit::Size(O(*hero), 210, 110);
    screen->HeroButton = O(*hero);
    // Hands back two things, the number's label through the reference and the panel as the result,
    // so one call fills both fields of a stat.
    auto stat = [&](const char* name, const char* sprite, Ref<Text>& text) {
        auto panel = kit::Panel(bar, name, kit::PanelStyle::Inset);
        kit::Size(O(*panel), 240, 120);
        auto icon = kit::Icon(O(*panel), "Icon", sprite);
        kit::Place(O(*icon), {0, 0.5f}, {52, 52}, {12, 0});  // clear of the number beside it
        // The number over its caption, each on its own line.
        text = kit::Label(O(*panel), "Value", "0", kit::LabelStyle::Number);
        // Insets run left, bottom, right, top. In the 120 high panel the number covers heights 48
        // to 118 and the caption 4 to 46, so they do not overlap.
        kit::Fill(O(*text), {72, 48, 10, 2});
        // These count the gear; the hero screen's the hero alone.
        auto caption = kit::Label(O(*panel), "Caption", Term("HERO_STATS_WITH_GEAR"), kit::LabelStyle::Caption);
        kit::Fill(O(*caption), {72, 4, 6, 74});
        caption->SetFontSize(kit::Skin::kSmall);
        return O(*panel);
    };
    screen->HealthPanel = stat("HealthPanel", "Heart", screen->HealthText);
    screen->DamagePanel = stat("DamagePanel", "Sword", screen->DamageText);
    auto forgeOpen = kit::PrimaryButton(bar, "OpenForgeFromInventoryButton", "FORGE",
                                        {screen, &EquipmentScreen::ForgeOpenedFromInventory});
    kit::Size(O(*forgeOpen), 210, 110);
    screen->OpenForgeFromInventoryButton = O(*forgeOpen);
    screen->GearScoreText = kit::Label(inside, "GearScoreText", "", kit::LabelStyle::Caption);
    kit::Place(O(*screen->GearScoreText), {0.5f, 1}, {900, 50}, {0, -885});

    // The lists.
    auto lists = kit::ScrollList(inside, "ContenHolder");
    // The top inset of 950 starts the lists 15 below the gear score line, which ends at 885 + 50 =
    // 935.
    kit::Fill(lists.root, {20, 20, 20, 950});
    screen->ContenHolder = lists.scroll;
    auto equipment = ListSection(lists.content, "Equipment", "Equipment");
    // The screen receives only the grid of this section, so its empty line has to be turned off
    // here. The other three sections hand over their title and empty line as well.
    equipment.none->SetActive(false);
    screen->EquipmentContentParent = equipment.grid;
    auto upgrade = ListSection(lists.content, "UpgradeMat", "Upgrade materials");
    screen->UpgradeMatTitleHeader = upgrade.title;
    screen->UpgradeMatNoneHeader = upgrade.none;
    screen->UpgradeMatContentParent = upgrade.grid;
    auto fuse = ListSection(lists.content, "FuseMat", "Fuse materials");
    screen->FuseMatTitleHeader = fuse.title;
    screen->FuseMatNoneHeader = fuse.none;
    screen->FuseMatContentParent = fuse.grid;
    auto potions = ListSection(lists.content, "Consumable", "Potions");
    screen->ConsumableTitleHeader = potions.title;
    screen->ConsumableNoneHeader = potions.none;
    screen->ConsumableContentParent = potions.grid;

    // The forge, over the hero's place: its panel, with the slots, the hint and FUSE that leaving it hides with it.
    auto forge = kit::Fill(kit::Node(inside, "ForgeBackground"));
    kit::Fill(O(*kit::Panel(forge, "Panel", kit::PanelStyle::Inset)), {20, 960, 20, 20});
    forge->SetActive(false);
    screen->ForgeBackground = forge;
    // A child of the card and not of the forge panel, so hiding ForgeBackground leaves it showing.
    // It has its own field and must be switched separately, as must the BACK button.
    auto forgeTitle = kit::Label(inside, "WeaponForgePlate", "Forge", kit::LabelStyle::Title);
    kit::Place(O(*forgeTitle), {0.5f, 1}, {600, 100}, {0, -80});
    forgeTitle->Owner().SetActive(false);
    screen->WeaponForgePlate = O(*forgeTitle);
    auto combine = kit::Node(forge, "CombineGroup");
    // Starts 140 below the card's top, so offsets of its children are 140 less than those of
    // widgets placed directly on the card.
    kit::Fill(combine, {20, 960, 20, 140});
    combine->SetActive(false);
    screen->CombineGroup = combine;
    auto hint = kit::Label(combine, "Hint", Term("FORGE_HINT"), kit::LabelStyle::Caption);
    kit::Place(O(*hint), {0.5f, 1}, {900, 84}, {0, -46});
    hint->SetWrap(true);
    hint->SetBestFit(true, kit::Skin::kReadable);
    screen->ForgeHint = hint;
    for (int p = 0; p < 3; ++p) {
        auto slotFrame = kit::Panel(combine, "ForgeSlot" + std::to_string(p), kit::PanelStyle::Card);
        // Gives centres at -260, 0 and 260, which leaves 40 between the 220 wide frames.
        kit::Place(O(*slotFrame), {0.5f, 1}, {220, 220}, {(p - 1) * 260.0f, -266});
        auto cell = LookCell(O(*slotFrame), "ForgeWeaponSlot", 200);
        kit::Fill(O(*cell), {10, 10, 10, 10});
        // An empty slot shows just its frame; the cell is there from the start but hidden until
        // there is an item to show.
        cell->Owner().SetActive(false);
        // The cell's position in the list must equal p, because the frame's button passes that
        // same number to ForgeRemoveItemButton.
        screen->forgeWeaponSlots.push_back(cell);
        auto take = O(*slotFrame)->Add<platform::Button>();
        Ref<EquipmentScreen> s = screen;
        take->onClick.Add([s, p] {
            if (s) s->ForgeRemoveItemButton(p);
        });
    }
    auto fuseButton =
        kit::PrimaryButton(combine, "ForgeUpgradedWeaponButton", "FUSE", {screen, &EquipmentScreen::ForgeWeapon});
    // Beside the way back, above the gear score: going ahead on the right, as in the game's confirmations.
    kit::Place(O(*fuseButton), {0.5f, 1}, {300, 110}, {170, -520});
    fuseButton->Owner().SetActive(false);
    screen->ForgeUpgradedWeaponButton = O(*fuseButton);
    auto cancel =
        kit::SecondaryButton(inside, "CancelWeaponForgeButton", "BACK", {screen, &EquipmentScreen::CancelWeaponForge});
    kit::Place(O(*cancel), {0.5f, 1}, {300, 110}, {-170, -660});
    cancel->Owner().SetActive(false);
    screen->CancelWeaponForgeButton = O(*cancel);

    // The fusion: the three inputs, the result, and its stats counting up.
    auto fusion = kit::Panel(inside, "FuseAnimationBackground", kit::PanelStyle::Card);
    kit::Fill(O(*fusion));
    screen->FuseAnimationBackground = O(*fusion);
    auto dazzle = kit::Node(O(*fusion), "ColoredDazzle");
    // The glow, the explosion and the result cell share one centre, 430 below the top: 240 + 190,
    // 270 + 160 and 310 + 120. Changing the size of one means changing its offset too.
    kit::Place(dazzle, {0.5f, 1}, {380, 380}, {0, -240});
    screen->ColoredDazzle = dazzle->Add<Image>();
    screen->ColoredDazzle->radius = 210;
    screen->ColoredDazzle->SetAlpha(0.5f);
    auto explosion = kit::Node(O(*fusion), "ColoredExplosion");
    kit::Place(explosion, {0.5f, 1}, {320, 320}, {0, -270});
    screen->ColoredExplosion = explosion->Add<Image>();
    screen->ColoredExplosion->radius = 160;
    auto coloured = kit::Node(O(*fusion), "ColoredPlate");
    kit::Place(coloured, {0.5f, 1}, {900, 12}, {0, -640});
    screen->ColoredPlate = coloured->Add<Image>();
    for (int i = 0; i < 3; ++i) {
        auto holder = kit::Node(O(*fusion), "FuseInput" + std::to_string(i));
        // Centres at -200, 0 and 200 put the inputs in a row that ends at -210, above the glow.
        kit::Place(holder, {0.5f, 1}, {150, 150}, {(i - 1) * 200.0f, -60});
        auto cell = LookCell(holder, "FuseAnimationSlot", 150);
        kit::Fill(O(*cell));
        screen->FuseAnimationSlots.push_back(cell);
    }
    auto result = LookCell(O(*fusion), "FuseResult", 240);
    kit::Place(O(*result), {0.5f, 1}, {240, 240}, {0, -310});
    // Added after the loop, so the result is entry 3 and the inputs are entries 0 to 2.
    screen->FuseAnimationSlots.push_back(result);
    auto stats = O(*fusion)->Add<game::FusionStatsUpgrade>();
    screen->FusionStatsUpgrade = stats;
    stats->TierTitle = kit::Label(O(*fusion), "TierTitle", "", kit::LabelStyle::Title);
    kit::Place(O(*stats->TierTitle), {0.5f, 1}, {900, 90}, {0, -670});
    stats->StatParent = kit::Column(O(*fusion), "StatParent", 10);
    kit::Place(stats->StatParent, {0.5f, 1}, {900, 520}, {0, -780});
    stats->StatObject = &StatRowTemplate();
    // DONE runs the same CancelWeaponForge as BACK, so that method has to cope with leaving both
    // before and after a fusion. The button starts hidden and is handed to the stats component.
    auto exit =
        kit::PrimaryButton(O(*fusion), "FusionExitButton", "DONE", {screen, &EquipmentScreen::CancelWeaponForge});
    kit::Place(O(*exit), {0.5f, 0}, {360, kit::Skin::kButtonHeight}, {0, 60});
    exit->Owner().SetActive(false);
    stats->ExitButton = O(*exit);
    // Must sit on the fusion panel itself, since showing that panel is what enables the component
    // and starts the delay.
    O(*fusion)->Add<FusionReveal>()->view = stats;
    fusion->Owner().SetActive(false);

    // The pop-up is a sibling of the tab, not a child, so hiding the tab does not close it. With a
    // UIManager above the parent, it is stored there; otherwise it is still built, but no handle
    // to it is kept here.
    if (auto ui = parent->GetInParent<game::UIManager>())
        ui->EquipmentDetailPopUp = BuildDetailsPopUp(parent);
    else
        BuildDetailsPopUp(parent);
    root->SetActive(false);
    return root;
}

}  // namespace content::heroes
