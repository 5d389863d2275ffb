// The hero tab: the hero list, the viewed hero in the three-dimensional view, its numbers, ability and weapon, the
// buttons its state offers, the unlock confirmation and celebration, and the hero details pop-up.

#include "content/economy/EnergyBar.h"
#include "content/heroes/HeroContent.h"
#include "content/kit/Kit.h"
#include "economy/energy/screens/FatigueStatsUI.h"
#include "heroes/screens/CharacterDetailsScreen.h"
#include "heroes/screens/CharacterIconVisual.h"
#include "heroes/screens/CharacterScreen.h"
#include "platform/core/Localisation.h"
#include "platform/ui/RawImage.h"
#include "shell/UIManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace content::heroes {

namespace {

using game::AbilityStatField;
using game::CharacterDetailsScreen;
using game::CharacterScreen;
using platform::Text;
using platform::TextAnchor;

// Gives the object a component sits on, in the form the kit's layout calls take. Callers
// dereference their Ref first, as in O(*label), so the Ref must not be null.
Ref<Object> O(const platform::Component& c) {
    return Ref<Object>(&c.Owner());
}

// The line hangs from the parent's top centre, so a negative y offset moves it down. It starts
// empty, and best fit lets long text shrink, with kReadable as the limit.
Ref<Text> Line(Ref<Object> parent, const char* name, kit::LabelStyle style, glm::vec2 size, glm::vec2 offset) {
    auto label = kit::Label(parent, name, "", style);
    kit::Place(O(*label), {0.5f, 1}, size, offset);
    label->SetBestFit(true, kit::Skin::kReadable);
    return label;
}

/// The weapon button's lettering: its title over the weapons the hero wields, or the title alone in the middle of
/// the button for a hero that names none.
class WeaponLines : public platform::Component {
public:
    // Called right after the component is added; until both labels are set, OnLateUpdate does
    // nothing.
    void Wire(Ref<Text> title, Ref<Text> weapons) {
        title_ = title;
        weapons_ = weapons;
    }

    // Watches the weapons text instead of being told of a change, so the code that sets the text
    // needs to know nothing of this layout.
    void OnLateUpdate() override {
        if (!title_ || !weapons_) return;
        const bool two = !weapons_->Value().empty();
        // The placed_ flag forces the first layout. After that, work is done only when the text
        // turns from empty to filled or back: swapping one weapon name for another leaves two
        // unchanged and returns here.
        if (placed_ && two == two_) return;
        placed_ = true;
        two_ = two;
        // The insets run left, bottom, right, top. In the 150-high weapon button, a title with
        // weapons below it keeps 150 - 92 - 8 = 50 units at the top, and the weapons get 150 - 8 -
        // 60 = 82 under it. A title alone gets 150 - 14 - 14 = 122, centred.
        kit::Fill(O(*title_), two ? glm::vec4{100, 92, 16, 8} : glm::vec4{100, 14, 16, 14});
        kit::Fill(O(*weapons_), {100, 8, 12, 60});
        weapons_->Owner().SetActive(two);
    }

private:
    Ref<Text> title_, weapons_;
    // The value of two_ counts only once placed_ is true.
    bool placed_ = false, two_ = false;
};

/// A pill with an icon and a number (damage, health).
Ref<Text> Figure(Ref<Object> parent, const char* name, const char* sprite) {
    // Returns the number label and not the pill, since the number is what a screen writes to. The
    // label starts 84 units in, which leaves the left end to the icon.
    auto panel = kit::Panel(parent, name, kit::PanelStyle::Inset);
    kit::Size(O(*panel), 280, 90);
    auto icon = kit::Icon(O(*panel), "Icon", sprite);
    kit::Place(O(*icon), {0, 0.5f}, {60, 60}, {45, 0});
    auto value = kit::Label(O(*panel), "Value", "", kit::LabelStyle::Number);
    kit::Fill(O(*value), {84, 0, 16, 0});
    return value;
}

/// The hero screen keeps clear of the bars by these (left, bottom, right, top).
constexpr glm::vec4 kScreenInsets{kit::Skin::kGap, kit::Skin::kGap + 60, kit::Skin::kGap, 150};

/// A pop-up of the hero screen: a card over a shade that dims the whole screen, built in the screen's root so that
/// it hides with the screen and shows again with it.
kit::DialogParts PopUp(Ref<Object> root, const char* name, const char* title, glm::vec2 size) {
    auto d = kit::Dialog(root, name, title, size);
    // The root is already inset by kScreenInsets, so the negated values cancel that out: the top
    // inset of 150 becomes -150 and carries the shade 150 units past the root's top edge. Without
    // this the shade would stop short of the bars.
    kit::Fill(d.root, -kScreenInsets);
    d.root->SetActive(false);
    return d;
}

// Fills a bare object with the parts of one ability row and hands each to the AbilityStatField on
// that object. The texts start empty and the icon is a placeholder until the row is given an
// ability.
void BuildAbilityRow(Object& self) {
    Ref<Object> root(&self);
    kit::RectOf(root).SetSize({880, 96});
    auto row = self.Add<AbilityStatField>();
    auto back = kit::Panel(root, "LeftBackground", kit::PanelStyle::Inset);
    kit::Fill(O(*back));
    row->LeftBackground = back;
    auto icon = kit::Icon(root, "AbilityIconUI", "Bolt");
    kit::Place(O(*icon), {0, 0.5f}, {72, 72}, {56, 0});
    row->AbilityIconUI = icon;
    row->AbilityTypeText = kit::Label(root, "AbilityTypeText", "", kit::LabelStyle::Body);
    // In the 96-high row the type keeps the upper 96 - 40 = 56 units, and the level line below it
    // a strip of 96 - 4 - 52 = 40. Both stop 110 units short of the right edge, where the lock and
    // the info icon stand.
    kit::Fill(O(*row->AbilityTypeText), {150, 40, 110, 0});
    row->AbilityTypeText->SetAlignment(TextAnchor::MiddleLeft);
    row->AbilityTypeText->SetBestFit(true, kit::Skin::kReadable);
    row->LevelRequiredtext = kit::Label(root, "LevelRequiredtext", "", kit::LabelStyle::Caption);
    kit::Fill(O(*row->LevelRequiredtext), {150, 4, 110, 52});
    row->LevelRequiredtext->SetAlignment(TextAnchor::MiddleLeft);
    auto lock = kit::Icon(root, "LockIcon", "Lock");
    kit::Place(O(*lock), {1, 0.5f}, {60, 60}, {-60, 0});
    lock->Owner().SetActive(false);
    row->LockIcon = O(*lock);
    auto info = kit::Icon(root, "infoButton", "Scroll");
    // Takes exactly the lock's place, so showing both would draw one over the other. The lock
    // starts hidden and this one shown.
    kit::Place(O(*info), {1, 0.5f}, {60, 60}, {-60, 0});
    row->infoButton = O(*info);
    self.Add<game::AbilityToolTipInteract>()->ability = row;
}

// The static template is made on the first call and then lives as long as the program, so the
// pointer that the details pop-up keeps in PowerStatField stays valid.
const platform::Template& AbilityRowTemplate() {
    static const platform::Template t{"AbilityRow", BuildAbilityRow};
    return t;
}

// Builds the pop-up and hands its parts to the CharacterDetailsScreen on its root. It returns that
// root, already hidden, because switching the root also switches the shade and the card. The hero
// screen is used only by the close button.
Ref<Object> BuildDetailsPopUp(Ref<Object> parent, Ref<CharacterScreen> heroes) {
    auto d = kit::Dialog(parent, "CharacterDetailScreen", "", {980, 1600});
    d.root->Add<DrawOnTop>();
    auto details = d.root->Add<CharacterDetailsScreen>();
    // The dialog's title line doubles as the hero's name, which is why the dialog is made with an
    // empty title.
    details->CharacterName = d.title;
    // Closing redraws the hero screen for the hero it is viewing, so a level gained here shows
    // there too. The Ref is tested at the click, since the pop-up is not a child of the hero
    // screen.
    d.close->onClick.Add([details, heroes] {
        if (heroes) heroes->Refresh(heroes->ViewedType(), nullptr);
    });
    auto head = kit::Row(d.body, "Head", kit::Skin::kGap);
    kit::Size(head, -1, 80);
    details->CharacterLevel = kit::Label(head, "CharacterLevel", "", kit::LabelStyle::Heading);
    kit::Size(O(*details->CharacterLevel), 420, 80);
    auto badge = kit::Panel(head, "CharacterPrestigeParent", kit::PanelStyle::Bar);
    kit::Size(O(*badge), 260, 70);
    auto star = kit::Icon(O(*badge), "Star", "Crown");
    kit::Place(O(*star), {0, 0.5f}, {56, 56}, {40, 0});
    details->CharacterPrestige = kit::Label(O(*badge), "CharacterPrestige", "", kit::LabelStyle::OnDark);
    kit::Fill(O(*details->CharacterPrestige), {70, 0, 10, 0});
    details->CharacterPrestigeParent = O(*badge);
    details->CharacterDescription = kit::Label(d.body, "CharacterDescription", "", kit::LabelStyle::Caption);
    kit::Size(O(*details->CharacterDescription), -1, 90);
    details->CharacterDescription->SetBestFit(true, kit::Skin::kReadable);
    auto figures = kit::Row(d.body, "Figures", kit::Skin::kGap);
    kit::Size(figures, -1, 90);
    details->CharacterDamage = Figure(figures, "Damage", "Sword");
    details->CharacterDamageBonus = kit::Label(figures, "CharacterDamageBonus", "", kit::LabelStyle::Caption);
    kit::Size(O(*details->CharacterDamageBonus), 130, 90);
    details->CharacterHealth = Figure(figures, "Health", "Heart");
    details->CharacterHealthBonus = kit::Label(figures, "CharacterHealthBonus", "", kit::LabelStyle::Caption);
    kit::Size(O(*details->CharacterHealthBonus), 130, 90);
    details->Group_Stats = kit::Column(d.body, "Group_Stats", 10);
    kit::Size(details->Group_Stats, -1, 210);
    // The template fields hold pointers to shared templates, not copies, so those templates must
    // outlive the screen.
    details->PowerStatField = &AbilityRowTemplate();
    details->StatParent = kit::Column(d.body, "StatParent", 10);
    kit::Size(details->StatParent, -1, 400);
    details->StatObject = &StatRowTemplate();
    details->ItemVisualPrefab = &ItemCellTemplate();
    auto gear = kit::Row(d.body, "Gear", kit::Skin::kGap);
    kit::Size(gear, -1, 130);
    details->WeaponParent = kit::Node(gear, "WeaponParent");
    kit::Size(details->WeaponParent, 120, 120);
    details->WeaponDescription = kit::Label(gear, "WeaponDescription", "", kit::LabelStyle::Caption);
    kit::Size(O(*details->WeaponDescription), 300, 120);
    details->WeaponDescription->SetBestFit(true, kit::Skin::kReadable);
    // The upgrade material borrows an ordinary item cell for its look. The cell's four images are
    // handed over one by one below, so the details screen can repaint them directly.
    auto material = platform::Instantiate(ItemCellTemplate(), gear);
    material->SetName("UpgradeMaterial");
    kit::Size(material, 110, 110);
    // The cell is only a picture here, so its button is switched off to keep a tap from doing
    // anything.
    if (auto button = material->Get<platform::Button>()) button->SetEnabled(false);
    // The item cell template has to carry an EquipmentIcon, as its images are read without a test.
    auto cell = material->Get<game::EquipmentIcon>();
    details->UpgradeMatererialFrameImg = cell->FrameImg;
    details->UpgradeMatererialItemImg = cell->ItemImg;
    details->UpgradeMatererialBGImg = cell->BackgroundImg;
    details->UpgradeMatererialItemGlowImg = cell->GlowImg;
    details->UpgradeMaterialText = kit::Label(gear, "UpgradeMaterialText", "", kit::LabelStyle::Caption);
    kit::Size(O(*details->UpgradeMaterialText), 260, 120);
    details->UpgradeMaterialText->SetBestFit(true, kit::Skin::kReadable);

    auto step = kit::PrimaryButton(d.footer, "UpgradeButton", "", {details, &CharacterDetailsScreen::UpgradeCharacter});
    details->UpgradeButton = O(*step);
    // Relies on the kit naming a button's lettering object "Label"; the lookups further down rely
    // on the same name.
    details->UpgradeText = O(*step)->Find("Label")->Get<Text>();
    // Keeps 50 units free under the lettering for the coin price, which sits 8 units above the
    // button's bottom edge.
    kit::Fill(O(*details->UpgradeText), {20, 50, 20, 10});
    details->UpgradeCost = CoinPrice(O(*step), {20, 8, 20, 76});
    details->buttons = {step};
    // The level-up burst shines beside the level it raises, clear of the level and the description.
    auto fx = kit::Icon(d.window, "Fx_LevelUp", "Star");
    kit::Place(O(*fx), {0, 1}, {90, 90}, {100, -105});
    // The star lies over the card, so it must not catch taps meant for what is under it.
    fx->raycastTarget = false;
    fx->Owner().SetActive(false);
    details->Fx_LevelUp = O(*fx);
    auto frame = kit::Node(d.window, "CharacterViewWindowSelectedCharacter");
    details->CharacterViewWindowSelectedCharacter = frame;
    // Like the node before it, this one is bare: it draws nothing and only gives the details
    // screen an object to refer to.
    details->CharacterViewWindowNonSelectedCharacter = kit::Node(d.window, "CharacterViewWindowNonSelectedCharacter");
    d.root->SetActive(false);
    return d.root;
}

}  // namespace

// Builds the whole hero screen under the parent and returns its root, hidden. The CharacterScreen
// is added first because the buttons and closures below need a Ref to it, and its fields are
// filled as the parts are made. The descriptions and the celebration are children of the root and
// hide with it, while the confirmation and the details pop-up are children of the parent and have
// to be hidden on their own.
Ref<Object> BuildCharacterScreen(Ref<Object> parent) {
    auto root = kit::Node(parent, "CharacterScreen");
    kit::Fill(root, kScreenInsets);
    auto screen = root->Add<CharacterScreen>();
    screen->CharacterIconPrefab = &HeroIconTemplate();
    screen->ItemVisualPrefab = &ItemCellTemplate();
    auto card = kit::Panel(root, "Card", kit::PanelStyle::Card);
    kit::Fill(O(*card));
    auto inside = O(*card);
    auto back = kit::IconButton(inside, "BackButton", "Close", kit::Action([] {
                                    // Closing the hero screen shows the equipment screen again.
                                    if (auto ui = game::UIManager::Instance()) ui->DisableCharacterScreen();
                                }));
    kit::Place(O(*back), {1, 1}, {kit::Skin::kIconButton, kit::Skin::kIconButton}, {-20, -20});
    // With the pivot in the button's own top right corner, the offset of -20, -20 puts that corner
    // 20 units inside the card's.
    kit::RectOf(O(*back)).SetPivot({1, 1});
    auto title = kit::Label(inside, "Title", "Heroes", kit::LabelStyle::Title);
    kit::Place(O(*title), {0.5f, 1}, {600, 100}, {0, -20});

    auto list = kit::Row(inside, "CharacterIconParent", 18);
    kit::Place(list, {0.5f, 1}, {960, 170}, {0, -130});
    // With both controls off, the icons keep the size their template gives them; otherwise the row
    // would set their size itself.
    list->Get<platform::RowLayout>()->controlMainSize = false;
    list->Get<platform::RowLayout>()->controlCrossSize = false;
    screen->CharacterIconParent = list;
    screen->CharacterName = Line(inside, "CharacterName", kit::LabelStyle::Heading, {900, 80}, {0, -310});
    screen->CharacterLevel = Line(inside, "CharacterLevel", kit::LabelStyle::Body, {900, 56}, {0, -390});

    // The hero in its view; the view group switches the camera and the figure with the screen.
    auto heroView = kit::Node(inside, "HeroView");
    kit::Place(heroView, {0.5f, 1}, {560, 560}, {0, -450});
    screen->HeroView = heroView;
    auto energy = economy::BuildEnergyBar(inside, "HeroEnergy", {520, 80});
    kit::Place(O(*energy), {0.5f, 1}, {520, 80}, {0, -940});
    screen->currentActivePlayerFatigueSats = energy;
    Ref<platform::Camera> camera;
    // The figure, its camera and the view group hang from the topmost object and not from this
    // screen, so hiding the screen does not by itself switch them off.
    auto world = Ref<Object>(&parent->Root());
    // The camera is an output of this call and is empty before it. The picture, the screen and the
    // activator below all read it, so the model has to be built first. The figure is placed 600
    // units below the origin.
    auto model = BuildHeroModel(world, {30, -600, 0}, camera);
    auto picture = heroView->Add<platform::RawImage>();
    picture->texture = camera->TargetTexture();
    picture->Owner().Add<CameraPicture>()->camera = camera;
    picture->radius = kit::Skin::kRadius;
    // In spite of its name, this field holds the camera and not the texture it draws into.
    screen->RenderTexture = camera;
    auto group = Object::Create("CharacterViewGroup", world);
    // The screen keeps no reference to the group, so the tag is what makes it possible to find;
    // changing it here alone would break a search by tag.
    group->SetTag("CharacterViewGroup");
    auto activator = group->Add<game::CharacterViewGroupActivator>();
    activator->Camera = Ref<Object>(&camera->Owner());
    activator->DisplayGroup = Ref<Object>(&model->Owner());
    activator->HeroViewArmorManager = model;
    // Starts switched off like the screen itself; the activator holds it as DisplayGroup.
    model->Owner().SetActive(false);

    auto reward = kit::Panel(heroView, "PurchaseReward", kit::PanelStyle::Bar);
    kit::Place(O(*reward), {0.5f, 0}, {520, 150}, {0, 10});
    // The pivot at the strip's bottom centre makes the offset count from its lower edge, which
    // ends 10 units above the bottom of the hero view.
    kit::RectOf(O(*reward)).SetPivot({0.5f, 0});
    auto comes = kit::Label(O(*reward), "Caption", "Comes with", kit::LabelStyle::OnDark);
    kit::Place(O(*comes), {0, 0.5f}, {200, 60}, {16, 0});
    comes->SetFontSize(kit::Skin::kSmall);
    // The icons are made at their own size: their holders scale them down to fit.
    screen->UnlockButtonHeroIconParent = kit::Node(O(*reward), "UnlockButtonHeroIconParent");
    kit::Place(screen->UnlockButtonHeroIconParent, {1, 0.5f}, {170, 170}, {-184, 0});
    screen->UnlockButtonHeroIconParent->SetLocalScale({0.76f, 0.76f, 1});  // a fingertip wide
    screen->UnlockButtonItemIconParent = kit::Node(O(*reward), "UnlockButtonItemIconParent");
    kit::Place(screen->UnlockButtonItemIconParent, {1, 0.5f}, {200, 200}, {-40, 0});
    // 200 * 0.6 = 120 units, which fits the 150-high strip. Scaling the holder shrinks whatever is
    // put into it without touching the item's own layout.
    screen->UnlockButtonItemIconParent->SetLocalScale({0.6f, 0.6f, 1});
    screen->PurchaseReward = O(*reward);

    // The hero's own numbers: the equipment screen's count the gear as well.
    auto figures = kit::Row(inside, "Figures", kit::Skin::kGap);
    // The blocks of the card stand at fixed distances from its top and do not push each other. The
    // figures end at 1030 + 90 = 1120, just above the caption at 1124, so a taller block means
    // moving those beneath it by hand.
    kit::Place(figures, {0.5f, 1}, {600, 90}, {0, -1030});
    screen->CharacterDamage = Figure(figures, "Damage", "Sword");
    screen->CharacterHealth = Figure(figures, "Health", "Heart");
    auto own =
        kit::Label(inside, "FiguresCaption", platform::Term("HERO_STATS_WITHOUT_GEAR"), kit::LabelStyle::Caption);
    kit::Place(O(*own), {0.5f, 1}, {900, 46}, {0, -1124});
    own->SetFontSize(kit::Skin::kSmall);
    auto traits = kit::Row(inside, "Traits", kit::Skin::kGap);
    kit::Place(traits, {0.5f, 1}, {960, 150}, {0, -1180});
    // The toggle takes an argument, so it needs a closure; operations without one are passed as a
    // target and a method.
    auto ability = kit::SecondaryButton(traits, "AbilityButton", "", kit::Action([screen] {
                                            if (screen) screen->ToggleAbilityDescription(true);
                                        }));
    kit::Size(O(*ability), 470, 150);
    // The button's own lettering serves as the ability's name, so the button is made with no text.
    // The left inset of 100 leaves room for the ability icon.
    screen->CharacterAbilityName = O(*ability)->Find("Label")->Get<Text>();
    kit::Fill(O(*screen->CharacterAbilityName), {100, 10, 16, 10});
    screen->CharacterAbilityName->SetBestFit(true, kit::Skin::kReadable);
    screen->CharacterAbilityImage = kit::Icon(O(*ability), "CharacterAbilityImage", "Bolt");
    kit::Place(O(*screen->CharacterAbilityImage), {0, 0.5f}, {70, 70}, {22, 0});
    auto weapon = kit::SecondaryButton(traits, "WeaponButton", "", kit::Action([screen] {
                                           if (screen) screen->ToggleWeaponDescription(true);
                                       }));
    kit::Size(O(*weapon), 470, 150);
    // Here the button's own lettering stays a fixed title, and the weapon names get a label of
    // their own.
    auto weaponTitle = O(*weapon)->Find("Label")->Get<Text>();
    weaponTitle->SetValue("WEAPON");
    weaponTitle->SetBestFit(true, kit::Skin::kReadable);
    screen->CharacterClassWeapon = kit::Label(O(*weapon), "CharacterClassWeapon", "", kit::LabelStyle::OnDark);
    screen->CharacterClassWeapon->SetFontSize(kit::Skin::kSmall);
    screen->CharacterClassWeapon->SetWrap(true);
    screen->CharacterClassWeapon->SetAlignment(TextAnchor::MiddleCenter);
    // Sits on the button and not on the weapons label, because it switches that label's object off
    // and has to keep running to bring it back.
    O(*weapon)->Add<WeaponLines>()->Wire(weaponTitle, screen->CharacterClassWeapon);
    screen->ItemImg = kit::Icon(O(*weapon), "ItemImg", "Sword");
    kit::Place(O(*screen->ItemImg), {0, 0.5f}, {70, 70}, {22, 0});

    // What the hero's state offers.
    auto actions = kit::Row(inside, "Actions", kit::Skin::kGap);
    // The row holds the controls of every state at once. Their widths add up to 4 * 300 + 220 +
    // 420 + 700 + 420 = 2960 units against a row of 960, so only a few may be active together. The
    // screen gets a handle to each so that it can switch them by the hero's state.
    kit::Place(actions, {0.5f, 1}, {960, kit::Skin::kButtonHeight}, {0, -1356});
    actions->Get<platform::RowLayout>()->controlCrossSize = true;
    // Gives the object back, so a control can be sized and stored in one expression.
    auto sized = [](Ref<Object> o, float width) {
        kit::Size(o, width, kit::Skin::kButtonHeight);
        return o;
    };
    screen->EquipButton =
        sized(O(*kit::PrimaryButton(actions, "EquipButton", "EQUIP", {screen, &CharacterScreen::EquipCharacter})), 300);
    auto equipped = kit::Panel(actions, "EquippedText", kit::PanelStyle::Inset);
    sized(O(*equipped), 300);
    kit::Fill(O(*kit::Label(O(*equipped), "Label", "EQUIPPED", kit::LabelStyle::Heading)));
    screen->EquippedText = O(*equipped);
    auto mission = kit::Panel(actions, "OnMissionButton", kit::PanelStyle::Inset);
    sized(O(*mission), 300);
    screen->OnMissionButtonText = kit::Label(O(*mission), "OnMissionButtonText", "", kit::LabelStyle::Caption);
    kit::Fill(O(*screen->OnMissionButtonText), {8, 4, 8, 4});
    screen->OnMissionButtonText->SetBestFit(true, kit::Skin::kReadable);
    screen->OnMissionButton = O(*mission);
    screen->UpgradeButton = sized(
        O(*kit::SecondaryButton(actions, "UpgradeButton", "DETAILS", {screen, &CharacterScreen::OpenDetails})), 300);
    screen->TestButton = sized(
        O(*kit::SecondaryButton(actions, "TestButton", "TRY", {screen, &CharacterScreen::SpoofNewCharacter})), 220);
    auto unlock = kit::PrimaryButton(actions, "UnlockButton", "", {screen, &CharacterScreen::UnlockCharacter});
    screen->UnlockButton = sized(O(*unlock), 420);
    screen->Unlocktext = O(*unlock)->Find("Label")->Get<Text>();
    screen->Unlocktext->SetBestFit(true, kit::Skin::kReadable);
    auto options = kit::Row(actions, "UnlockOptionsButton", 12);
    // Holds both ways to unlock side by side: 300 + 12 + 380 = 692 of the 700 units.
    sized(options, 700);
    options->Get<platform::RowLayout>()->controlCrossSize = true;
    auto withTokens =
        kit::SecondaryButton(options, "UnlockWithTokens", "", {screen, &CharacterScreen::UnlockCharacterwithToken});
    sized(O(*withTokens), 300);
    screen->TokenAmount = O(*withTokens)->Find("Label")->Get<Text>();
    // The token icon's holder is 200 * 0.5 = 100 units wide, so the lettering starts at 118 to
    // stay clear of it. The token-only button below uses the same numbers.
    kit::Fill(O(*screen->TokenAmount), {118, 10, 12, 10});
    screen->UnlockButtonTokenParent = kit::Node(O(*withTokens), "UnlockButtonTokenParent");
    kit::Place(screen->UnlockButtonTokenParent, {0, 0.5f}, {200, 200}, {10, 0});
    screen->UnlockButtonTokenParent->SetLocalScale({0.5f, 0.5f, 1});
    // Runs the same operation as UnlockButton; the two differ only in where they stand and which
    // text field they fill.
    auto buy = kit::PrimaryButton(options, "UnlockPurchase", "", {screen, &CharacterScreen::UnlockCharacter});
    sized(O(*buy), 380);
    screen->UnlockTextOptionsButtonPurchase = O(*buy)->Find("Label")->Get<Text>();
    screen->UnlockTextOptionsButtonPurchase->SetBestFit(true, kit::Skin::kReadable);
    screen->UnlockOptionsButton = options;
    // Shares its operation with the token button in the options row, but stands alone for a hero
    // that is offered no purchase beside it.
    auto storyTokens = kit::SecondaryButton(actions, "UnlockTokenOnlyButton", "",
                                            {screen, &CharacterScreen::UnlockCharacterwithToken});
    screen->UnlockTokenOnlyButton = sized(O(*storyTokens), 420);
    screen->TokenAmountTokenOnly = O(*storyTokens)->Find("Label")->Get<Text>();
    kit::Fill(O(*screen->TokenAmountTokenOnly), {118, 10, 12, 10});
    screen->UnlockButtonTokenOnlyParent = kit::Node(O(*storyTokens), "UnlockButtonTokenOnlyParent");
    kit::Place(screen->UnlockButtonTokenOnlyParent, {0, 0.5f}, {200, 200}, {10, 0});
    screen->UnlockButtonTokenOnlyParent->SetLocalScale({0.5f, 0.5f, 1});

    // The two descriptions, each in a pop-up that its close button or a tap anywhere closes.
    auto description = [&](const char* name, const char* title, Ref<Text>& text, bool ability) {
        auto d = PopUp(root, name, title, {860, 640});
        // The text parameter is the screen's own field, taken by reference, so this assignment
        // also wires the label to the screen.
        text = kit::Label(d.body, "Text", "", kit::LabelStyle::Body);
        kit::Size(O(*text), -1, 280);
        text->SetWrap(true);
        text->SetBestFit(true, kit::Skin::kReadable);
        // The buttons keep this closure after the function has returned, so it captures by value.
        // The enclosing lambda may capture by reference because it is called only while the screen
        // is being built.
        auto hide = [screen, ability] {
            if (!screen) return;
            if (ability)
                screen->ToggleAbilityDescription(false);
            else
                screen->ToggleWeaponDescription(false);
        };
        // A button on the root turns the whole shade into a tap target. Closing goes through the
        // screen's own toggle, the same way the description was opened.
        d.root->Add<platform::Button>()->onClick.Add(hide);
        kit::PrimaryButton(d.footer, "OkButton", "OK", kit::Action(hide));
        return d.root;
    };
    screen->AbilityDescriptionGroup =
        description("AbilityDescriptionGroup", "ABILITY", screen->AbilityDescriptionText, true);
    screen->WeaponDescriptionGroup =
        description("WeaponDescriptionGroup", "WEAPON", screen->WeaponDescriptionText, false);

    // The unlock celebration: it stays until the player takes the new hero.
    auto party = PopUp(root, "UnlockHeroScreen", "New hero!", {760, 760});
    // With the close button hidden, GREAT! is the button left, so the celebration ends through
    // EquipNewCharacter.
    party.close->Owner().SetActive(false);
    auto crown = kit::Icon(party.body, "Crown", "Crown");
    kit::Size(O(*crown), -1, 300);
    kit::PrimaryButton(party.footer, "EquipNewCharacterButton", "GREAT!",
                       {screen, &CharacterScreen::EquipNewCharacter});
    screen->UnlockHeroScreen = party.root;

    // One box serves for confirming an unlock: the screen writes the question into confirmBoxText,
    // and both answers go back to the screen. It is a child of the parent, so DrawOnTop goes on
    // its root, as on the details pop-up.
    auto confirm = kit::Dialog(parent, "UnlockConfirm", "Unlock", {860, 700});
    confirm.root->Add<DrawOnTop>();
    screen->confirmBoxText = kit::Label(confirm.body, "ConfirmText", "", kit::LabelStyle::Body);
    kit::Size(O(*screen->confirmBoxText), -1, 240);
    kit::SecondaryButton(confirm.footer, "CancelUnlockButton", "NO", {screen, &CharacterScreen::CloseConfirm});
    kit::PrimaryButton(confirm.footer, "ConfirmUnlockButton", "YES", {screen, &CharacterScreen::ConfirmUnlock});
    confirm.root->SetActive(false);
    screen->confirmBoxUI = confirm.root;

    // Comes after the screen exists, because the pop-up's close button keeps a Ref to it.
    auto details = BuildDetailsPopUp(parent, screen);
    // The manager is looked for from the parent upwards. Without one, the pop-up is still built
    // but is not handed to anyone here.
    if (auto ui = parent->GetInParent<game::UIManager>()) ui->CharacterDetailScreen = details;
    root->SetActive(false);
    return root;
}

}  // namespace content::heroes
