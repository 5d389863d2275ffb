// The talent tab: the selected talent with its description, price, tokens and the reset, then the tree, one row
// of icons per tier across the three trees with a divider above every tier from the second; and the talent pop-ups.

#include <string>
#include <vector>

#include "content/heroes/HeroContent.h"
#include "content/kit/Kit.h"
#include "heroes/screens/TalentScreen.h"
#include "heroes/screens/TalentScreenTree.h"
#include "platform/ui/PointerEvents.h"
#include "shell/UIManager.h"

namespace content::heroes {

namespace {

using game::TalentIds;
using game::TalentObj;
using game::TalentScreenTree;
using platform::Image;
using platform::Text;
using platform::TextAnchor;

// Gives the object a component sits on, since the kit's layout helpers take objects. Callers
// dereference a Ref to get here, so that Ref must be set.
Ref<Object> O(const platform::Component& c) {
    return Ref<Object>(&c.Owner());
}

/// Squeezes a talent icon while it is pressed.
class PressBounce : public platform::Component,
                    public platform::IPointerDownHandler,
                    public platform::IPointerUpHandler {
public:
    // Set by BuildTalentIcon as soon as the component is added; while it is empty, presses do
    // nothing. The click itself is handled by the Button beside it.
    Ref<TalentObj> icon;
    void OnPointerDown(platform::PointerEventData&) override {
        if (icon) icon->ButtonShrink();
    }
    void OnPointerUp(platform::PointerEventData&) override {
        if (icon) icon->ButtonExpand();
    }
};

/// The tree's layout: each talent's tier, in the order of the trees (Power, Vitality, Fortune).
struct Place {
    TalentIds id;
    // Must lie between 1 and 6: BuildTalentScreen makes one row for each of those tiers, and a
    // talent with another number would get no icon.
    int tier;
};
// The order within a tier is the order in which its icons enter the row, so moving a line moves
// the icon. The rows hold 6, 5, 4, 3, 3 and 3 talents, 24 together.
const Place kLayout[] = {
    {TalentIds::Damage, 1},
    {TalentIds::CritChance, 1},
    {TalentIds::Health, 1},
    {TalentIds::DamageReduction, 1},
    {TalentIds::CoinDropsCombat, 1},
    {TalentIds::XpRate, 1},
    {TalentIds::CritDamage, 2},
    {TalentIds::WeaponEnhance, 2},
    {TalentIds::Recover, 2},
    {TalentIds::ItemDropRate, 2},
    {TalentIds::CoinDropsChest, 2},
    {TalentIds::AbilityDamageIncrease, 3},
    {TalentIds::EquipmentEnhance, 3},
    {TalentIds::HealingStrength, 3},
    {TalentIds::UpgradeMaterialDropChance, 3},
    {TalentIds::PerkElementalDmg, 4},
    {TalentIds::HealthDropChance, 4},
    {TalentIds::HeroCrystalDropChance, 4},
    {TalentIds::PerkNonElementalDmg, 5},
    {TalentIds::CharacterEnhance, 5},
    {TalentIds::PerkTriggerChance, 5},
    {TalentIds::StartPerk, 6},
    {TalentIds::AbilityRecharge, 6},
    {TalentIds::RepeatPerkChance, 6},
};

// Fills an object as a talent icon for both templates. The rim image sits on the object itself and
// takes the pointer for the Button and PressBounce, while the layers above it are closed to
// raycasts. Later children draw over earlier ones, so the order of the blocks is the order of the
// layers.
void BuildTalentIcon(Object& self, float size) {
    Ref<Object> root(&self);
    kit::RectOf(root).SetSize({size, size});
    auto icon = self.Add<TalentObj>();
    icon->rectTransform = self.Get<platform::RectTransform>();
    icon->RarityRim = self.Add<Image>();
    icon->RarityRim->radius = kit::Skin::kRadiusSmall + 4;
    auto back = kit::Node(root, "TierBG");
    // The inset of 8 on each side leaves the rim showing as a frame: at size 150 the background is
    // 134 wide.
    kit::Fill(back, {8, 8, 8, 8});
    icon->TierBG = back->Add<Image>();
    icon->TierBG->radius = kit::Skin::kRadiusSmall;
    icon->TierBG->raycastTarget = false;
    auto band = kit::Node(root, "TalentTier");
    kit::Place(band, {0.5f, 1}, {size - 40, 10}, {0, -14});
    icon->TalentTier = band->Add<Image>();
    icon->TalentTier->radius = 5;
    icon->TalentTier->raycastTarget = false;
    icon->TalentIcon = kit::Icon(root, "TalentIcon", "Star");
    // Insets scale with the icon: at size 150 they are 30 a side and leave a picture of 90, at
    // size 200 they are 40 and leave 120.
    kit::Fill(O(*icon->TalentIcon), {size * 0.2f, size * 0.2f, size * 0.2f, size * 0.2f});
    icon->TalentIcon->raycastTarget = false;
    auto badge = kit::Panel(root, "LevelObj", kit::PanelStyle::Bar);
    // Half the icon's width and three tenths of its height: 75 by 45 on a tree icon, 100 by 60 on
    // the selected one.
    kit::Place(O(*badge), {1, 0}, {size * 0.5f, size * 0.3f}, {-6, 6});
    badge->raycastTarget = false;
    icon->LevelObj = O(*badge);
    icon->Level = kit::Label(O(*badge), "Level", "", kit::LabelStyle::OnDark);
    kit::Fill(O(*icon->Level), {4, 2, 4, 2});
    icon->Level->SetBestFit(true, kit::Skin::kReadable);
    icon->Level->raycastTarget = false;
    auto lock = kit::Icon(root, "LockedImg", "Lock");
    kit::Place(O(*lock), {0.5f, 0.5f}, {size * 0.45f, size * 0.45f});
    lock->raycastTarget = false;
    icon->LockedImg = O(*lock);
    auto glow = kit::Panel(root, "JustUpgradedVisual", kit::PanelStyle::Shade);
    kit::Fill(O(*glow));
    // The alpha of 0.35 keeps the icon readable through the glow, which is the last layer and
    // covers the icon completely.
    glow->SetColor(kit::Skin::kProgressTop * glm::vec4(1, 1, 1, 0.35f));
    // The glow spans the whole icon, so as a raycast target it would take the presses meant for
    // the root.
    glow->raycastTarget = false;
    glow->Owner().SetActive(false);
    icon->JustUpgradedVisual = O(*glow);
    self.Add<PressBounce>()->icon = icon;
    auto button = self.Add<platform::Button>();
    // The handler keeps its own copy of the Ref, because it runs long after this function's locals
    // are gone, and checks it on each click.
    platform::Ref<TalentObj> target = icon;
    button->onClick.Add([target] {
        if (target) target->ShowDescription();
    });
}

const platform::Template& TalentIconTemplate() {
    // The static template is made on the first call and lives until the program ends, so
    // references to it stay valid. The builder runs on the object it is given, here with tree size
    // 150.
    static const platform::Template t{"TalentIcon", [](Object& o) { BuildTalentIcon(o, 150); }};
    return t;
}

const platform::Template& SelectedTalentTemplate() {
    // Same parts as a tree icon at size 200, so a change to BuildTalentIcon shows in both places.
    static const platform::Template t{"SelectedTalentObj", [](Object& o) { BuildTalentIcon(o, 200); }};
    return t;
}

// Builds two faces in the same place, one for an open tier and one for a locked tier, with empty
// texts. Both are left switched on here; the returned component holds them and their texts.
Ref<game::TalentTreeDivider> Divider(Ref<Object> column, int tier) {
    auto root = kit::Node(column, "Divider" + std::to_string(tier));
    kit::Size(root, -1, 110);
    auto divider = root->Add<game::TalentTreeDivider>();
    auto open = kit::Panel(root, "UnlockedDivider", kit::PanelStyle::Inset);
    kit::Fill(O(*open), {0, 10, 0, 10});
    divider->TierUnlockedText = kit::Label(O(*open), "TierUnlockedText", "", kit::LabelStyle::Heading);
    kit::Fill(O(*divider->TierUnlockedText));
    divider->UnlockedDivider = O(*open);
    auto shut = kit::Panel(root, "LockedDivider", kit::PanelStyle::Bar);
    kit::Fill(O(*shut), {0, 4, 0, 4});
    auto lock = kit::Icon(O(*shut), "Lock", "Lock");
    kit::Place(O(*lock), {0, 0.5f}, {64, 64}, {50, 0});
    divider->TierlockedText = kit::Label(O(*shut), "TierlockedText", "", kit::LabelStyle::OnDark);
    // Insets run left, bottom, right, top. The locked face is 110 - 4 - 4 = 102 high, so this line
    // spans 52 to 98 and the description below spans 4 to 52: they meet without overlapping. The
    // left inset of 110 leaves room for the lock.
    kit::Fill(O(*divider->TierlockedText), {110, 52, 20, 4});
    divider->TierlockedText->SetAlignment(TextAnchor::MiddleLeft);
    divider->TierlockedText->SetBestFit(true, kit::Skin::kReadable);
    divider->TierLockedDescription = kit::Label(O(*shut), "TierLockedDescription", "", kit::LabelStyle::OnDark);
    kit::Fill(O(*divider->TierLockedDescription), {110, 4, 20, 50});
    divider->TierLockedDescription->SetAlignment(TextAnchor::MiddleLeft);
    divider->TierLockedDescription->SetFontSize(kit::Skin::kSmall);
    divider->TierLockedDescription->SetBestFit(true, kit::Skin::kReadable);
    divider->LockedDivider = O(*shut);
    return divider;
}

/// The details pop-up of a talent, and the pop-up of its level-up.
void BuildPopUps(Ref<Object> parent) {
    // May come back empty when no screen manager stands above `parent`; the pop-ups are then still
    // built, but not handed to anyone.
    auto ui = parent->GetInParent<game::UIManager>();
    auto details = kit::Dialog(parent, "TalentDetailPopUp", "", {860, 900});
    // Added while the dialog is being built; its OnEnable moves the pop-up to the front again on
    // each later showing.
    details.root->Add<DrawOnTop>();
    auto d = details.root->Add<game::TalentDetails>();
    // The dialog's own title, created empty, doubles as the talent name, so no separate label is
    // needed.
    d->TalentName = details.title;
    details.close->onClick.Add([d] {
        if (d) d->Close();
    });
    auto top = kit::Row(details.body, "Top", kit::Skin::kGap);
    kit::Size(top, -1, 200);
    auto frame = kit::Node(top, "Frame");
    kit::Size(frame, 190, 190);
    d->FrameImg = frame->Add<Image>();
    d->FrameImg->radius = kit::Skin::kRadiusSmall;
    d->ItemImg = kit::Icon(frame, "ItemImg", "Star");
    kit::Fill(O(*d->ItemImg), {34, 34, 34, 34});
    auto lines = kit::Column(top, "Lines", 8);
    kit::Size(lines, -1, 190, 1);
    d->ItemName = kit::Label(lines, "ItemName", "", kit::LabelStyle::Heading);
    kit::Size(O(*d->ItemName), -1, 70);
    d->ItemLevel = kit::Label(lines, "ItemLevel", "", kit::LabelStyle::Body);
    kit::Size(O(*d->ItemLevel), -1, 60);
    d->ItemDesciption = kit::Label(details.body, "ItemDesciption", "", kit::LabelStyle::Body);
    kit::Size(O(*d->ItemDesciption), -1, 200);
    d->ItemDesciption->SetBestFit(true, kit::Skin::kReadable);
    // The OK button and the dialog's close button both go through Close, so any clean-up belongs
    // there.
    kit::PrimaryButton(details.footer, "TalentDetailOk", "OK", {d, &game::TalentDetails::Close});
    // Hidden once its contents are complete, so it waits for the first request to show.
    details.root->SetActive(false);

    // Laid out like the details pop-up, with a row added that sets the previous level beside the
    // new one.
    auto level = kit::Dialog(parent, "TalentDetailLevelUpPopUp", "Level up!", {860, 1000});
    level.root->Add<DrawOnTop>();
    auto l = level.root->Add<game::TalentDetailsLevelUp>();
    level.close->onClick.Add([l] {
        if (l) l->Close();
    });
    auto head = kit::Row(level.body, "Top", kit::Skin::kGap);
    kit::Size(head, -1, 200);
    auto box = kit::Node(head, "Frame");
    kit::Size(box, 190, 190);
    l->FrameImg = box->Add<Image>();
    l->FrameImg->radius = kit::Skin::kRadiusSmall;
    l->ItemImg = kit::Icon(box, "ItemImg", "Star");
    kit::Fill(O(*l->ItemImg), {34, 34, 34, 34});
    auto names = kit::Column(head, "Lines", 8);
    kit::Size(names, -1, 190, 1);
    l->ItemName = kit::Label(names, "ItemName", "", kit::LabelStyle::Heading);
    kit::Size(O(*l->ItemName), -1, 70);
    l->ItemLevel = kit::Label(names, "ItemLevel", "", kit::LabelStyle::Body);
    kit::Size(O(*l->ItemLevel), -1, 60);
    auto change = kit::Row(level.body, "Change", kit::Skin::kGap);
    kit::Size(change, -1, 170);
    // Builds one half of the comparison and writes its two labels straight into the fields passed
    // by reference. The contents need 60 + 80 plus a gap of 6, or 146, within the column's height
    // of 160.
    auto side = [&](const char* name, Ref<Text>& number, Ref<Text>& value) {
        auto column = kit::Column(change, name, 6);
        kit::Size(column, 360, 160);
        number = kit::Label(column, "Number", "", kit::LabelStyle::Body);
        kit::Size(O(*number), -1, 60);
        value = kit::Label(column, "Value", "", kit::LabelStyle::Number);
        kit::Size(O(*value), -1, 80);
    };
    side("Previous", l->PreviousLevelNumber, l->PreviousLevelValue);
    side("New", l->NewLevelNumber, l->NewLevelValue);
    l->ItemDesciption = kit::Label(level.body, "ItemDesciption", "", kit::LabelStyle::Body);
    kit::Size(O(*l->ItemDesciption), -1, 160);
    l->ItemDesciption->SetBestFit(true, kit::Skin::kReadable);
    kit::PrimaryButton(level.footer, "TalentLevelUpOk", "OK", {l, &game::TalentDetailsLevelUp::Close});
    level.root->SetActive(false);
    // The screen manager gets the dialog roots, which are what has to be switched on to show a
    // pop-up.
    if (ui) {
        ui->TalentDetailPopUp = details.root;
        ui->TalentDetailLevelUpPopUp = level.root;
    }
}

}  // namespace

// Builds the screen from top to bottom and fills the fields of TalentScreenTree on the way, so
// that component must be added before the buttons that call it. The screen is handed back hidden.
Ref<Object> BuildTalentScreen(Ref<Object> parent) {
    auto root = kit::Node(parent, "TalentScreen");
    // The larger insets at the bottom (210 plus a gap) and the top (150) keep the screen clear of
    // those edges of the parent.
    kit::Fill(root, {kit::Skin::kGap, 210 + kit::Skin::kGap, kit::Skin::kGap, 150});
    auto tree = root->Add<TalentScreenTree>();
    // The starting selection must be a talent with an icon in the tree; Damage is the first entry
    // of kLayout.
    tree->SelectedTalent = TalentIds::Damage;
    // Storing the address is sound because the template is a function's static object and is not
    // destroyed while screens exist.
    tree->CharacterIconPrefab = &HeroIconTemplate();
    auto card = kit::Panel(root, "Card", kit::PanelStyle::Card);
    kit::Fill(O(*card));
    auto inside = O(*card);

    // The selected talent.
    auto selected = platform::Instantiate(SelectedTalentTemplate(), inside);
    kit::Place(selected, {0, 1}, {200, 200}, {30, -40});
    tree->SelectedTalentObj = selected->Get<TalentObj>();
    tree->SelectedTalentName = kit::Label(inside, "SelectedTalentName", "", kit::LabelStyle::Heading);
    kit::Place(O(*tree->SelectedTalentName), {0, 1}, {560, 80}, {260, -40});
    tree->SelectedTalentName->SetAlignment(TextAnchor::MiddleLeft);
    tree->SelectedTalentName->SetBestFit(true, kit::Skin::kReadable);
    tree->SelectedTalentDescription = kit::Label(inside, "SelectedTalentDescription", "", kit::LabelStyle::Caption);
    kit::Place(O(*tree->SelectedTalentDescription), {0, 1}, {560, 150}, {260, -125});
    tree->SelectedTalentDescription->SetAlignment(TextAnchor::UpperLeft);
    tree->SelectedTalentDescription->SetBestFit(true, kit::Skin::kReadable);
    // An empty holder in the top right corner; nothing is put into it during the build.
    tree->CharacterVisualParent = kit::Node(inside, "CharacterVisualParent");
    kit::Place(tree->CharacterVisualParent, {1, 1}, {170, 170}, {-16, -16});

    auto bar = kit::Row(inside, "TalentActions", kit::Skin::kGap);
    // The width of 980 fits the tokens (200), one 400 wide button and the reset (300), 900 in all,
    // plus the gaps. The open and the locked upgrade button both measure 400, so they take turns
    // in the same slot.
    kit::Place(bar, {0.5f, 1}, {980, kit::Skin::kButtonHeight}, {0, -290});
    bar->Get<platform::RowLayout>()->controlCrossSize = true;
    auto tokens = kit::Panel(bar, "Tokens", kit::PanelStyle::Inset);
    kit::Size(O(*tokens), 200, kit::Skin::kButtonHeight);
    auto tokenIcon = kit::Icon(O(*tokens), "Icon", "Book");
    kit::Place(O(*tokenIcon), {0, 0.5f}, {60, 60}, {45, 0});
    tree->TokenAmount = kit::Label(O(*tokens), "TokenAmount", "", kit::LabelStyle::Number);
    kit::Fill(O(*tree->TokenAmount), {80, 0, 10, 0});
    auto upgrade = kit::PrimaryButton(bar, "UpgradeButton", "UPGRADE", {tree, &TalentScreenTree::UgradeTalent});
    kit::Size(O(*upgrade), 400, kit::Skin::kButtonHeight);
    // Depends on the kit naming a button's text child "Label"; renaming it there would break this
    // lookup and the one for the reset button.
    auto label = O(*upgrade)->Find("Label")->Get<Text>();
    // A bottom inset of 50 pushes the caption up and frees the lower part of the button for the
    // price, which CoinPrice puts in a band starting 8 above the bottom edge.
    kit::Fill(O(*label), {20, 50, 20, 10});
    tree->UpgradeCost = CoinPrice(O(*upgrade), {20, 8, 20, 76});
    tree->UpgradeButton = O(*upgrade);
    // Has no action and cannot be pressed; it just fills the upgrade button's place.
    auto locked = kit::SecondaryButton(bar, "UpgradeButtonLocked", "LOCKED", {});
    locked->SetInteractable(false);
    kit::Size(O(*locked), 400, kit::Skin::kButtonHeight);
    tree->UpgradeButtonLocked = O(*locked);
    auto reset =
        kit::StyledButton(bar, "ResetButton", "", kit::ButtonStyle::Danger, {tree, &TalentScreenTree::ResetPoints});
    kit::Size(O(*reset), 300, kit::Skin::kButtonHeight);
    auto resetLabel = O(*reset)->Find("Label")->Get<Text>();
    resetLabel->SetValue("RESET");
    kit::Fill(O(*resetLabel), {20, 56, 20, 8});
    tree->ResetGemCost = kit::Label(O(*reset), "ResetGemCost", "", kit::LabelStyle::OnDark);
    // The left inset of 70 leaves room for the gem beside the number.
    kit::Fill(O(*tree->ResetGemCost), {70, 8, 20, 76});
    tree->ResetGemCost->SetFontSize(kit::Skin::kCaption);
    auto gem = kit::Icon(O(*reset), "Gem", "Gem");
    kit::Place(O(*gem), {0, 0}, {44, 44}, {60, 14});

    // The tree.
    auto scroll = kit::ScrollList(inside, "TalentTree");
    // The top inset of 450 starts the list below the selected talent and the action row, which
    // hangs at 290 from the top.
    kit::Fill(scroll.root, {20, 20, 20, 450});
    for (int tier = 1; tier <= 6; ++tier) {
        // The divider goes into the list before its row, so it lands above it. Tier 1 has none,
        // which leaves five dividers, for tiers 2 to 6.
        if (tier >= 2) tree->TierDividers.push_back({tier, Divider(scroll.content, tier)});
        auto row = kit::Row(scroll.content, "Tier" + std::to_string(tier), 12);
        kit::Size(row, -1, 160);
        // With both size controls off, the row leaves the icons at the 150 by 150 set by their
        // builder. The fullest row, tier 1, then needs 6 * 150 + 5 * 12 = 960.
        row->Get<platform::RowLayout>()->controlMainSize = false;
        row->Get<platform::RowLayout>()->controlCrossSize = false;
        for (const auto& place : kLayout) {
            if (place.tier != tier) continue;
            auto icon = platform::Instantiate(TalentIconTemplate(), row);
            // Gives each copy its talent's name, since the copies come from one template and would
            // be hard to tell apart.
            icon->SetName(std::string(platform::json::EnumName(place.id)));
            // This pair is what ties an icon to its talent; the TalentObj itself is not told its
            // id here.
            tree->TalentIcons.push_back({place.id, icon->Get<TalentObj>()});
        }
    }
    // The pop-ups go under `parent`, beside the screen and not inside it, so hiding the screen's
    // root does not hide them.
    BuildPopUps(parent);
    root->SetActive(false);
    return root;
}

}  // namespace content::heroes
