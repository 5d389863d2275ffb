/*
 * Builds the challenge dialog and the template for its rows. BuildChallengeScreen creates the
 * dialog, puts a ChallengeMenu component on its root and fills that component's fields with the
 * tabs, the badge, the list's content object and the row template. No row is made here: the menu
 * only gets the template and the parent for rows. BuildRow wires a ChallengeVisualObject in the
 * same way, so both components work through references set during building, and a field left unset
 * here stays empty for them.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaParts.h"
#include "content/meta/MetaScreens.h"
#include "meta/challenges/screens/ChallengeMenu.h"
#include "meta/challenges/screens/ChallengeVisualObject.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Template.h"
#include "platform/ui/GridLayout.h"

namespace content {

using namespace platform;
using namespace content::meta;
using game::ChallengeMenu;
using game::ChallengeVisualObject;

namespace {

// One challenge: title and bar on the left, the reward above the claim button on the right, clear of each other.
void BuildRow(Object& root) {
    constexpr float kRowHeight = 260;
    root.Add<RectTransform>()->SetSize({900, kRowHeight});
    auto self = Ref<Object>(&root);
    auto card = kit::Panel(self, "Card", kit::PanelStyle::Inset);
    kit::Fill(O(*card));
    Height(self, kRowHeight);
    // The component is added before the widgets because its fields collect them and the claim
    // button's action is bound to it.
    auto row = root.Add<ChallengeVisualObject>();
    row->rectTransform = root.Get<RectTransform>();
    row->ChallengeTitle = kit::Label(self, "ChallengeTitle", "", kit::LabelStyle::Heading);
    // The insets run left, bottom, right, top. The 300 on the right clears the claim button (240
    // wide plus a margin of 30), and the 120 at the bottom clears the bar, which ends at 36 + 64 =
    // 100.
    kit::Fill(O(*row->ChallengeTitle), {30, 120, 300, 16});
    row->ChallengeTitle->SetFontSize(kit::Skin::kBody);
    row->ChallengeTitle->SetAlignment(TextAnchor::MiddleLeft);
    row->ChallengeTitle->SetBestFit(true, kit::Skin::kReadable);
    auto bar = kit::ProgressBar(self, "ProgressSlider", 0);
    // ProgressBar hands back the fill, so the whole bar is the parent of the fill's object;
    // placing the fill itself would leave the frame behind.
    auto barObject = bar->Owner().Parent();
    kit::Place(barObject, {0, 0}, {500, 64}, {30, 36});
    kit::RectOf(barObject).SetPivot({0, 0});
    bar->SetColor(kit::Skin::kLight);
    bar->SetSprite("SliderYellow");
    // Both fields point at the same image, so a change of colour or sprite through one shows in
    // the other.
    row->ProgressSlider = bar;
    row->SliderImage = bar;
    row->ClaimedText = kit::Label(barObject, "ClaimedText", "", kit::LabelStyle::Number);
    kit::Fill(O(*row->ClaimedText));
    row->ClaimedText->SetFontSize(kit::Skin::kCaption);
    row->ClaimedText->SetOutline(3, kit::Skin::kOutline);

    row->CoinHolder = kit::Node(self, "CoinHolder");
    kit::Place(row->CoinHolder, {1, 1}, {240, 90}, {-30, -14});
    // With the pivot in the top right corner the holder spans 14 to 104 below the row's top, which
    // is 156 above its bottom. The claim button ends at 20 + 112 = 132, leaving 24 between them.
    kit::RectOf(row->CoinHolder).SetPivot({1, 1});
    row->CoinIcon = kit::Icon(row->CoinHolder, "CoinIcon", "Coin");
    kit::Place(O(*row->CoinIcon), {0, 0.5f}, {80, 80}, {0, 0});
    row->GoldAmount = kit::Label(row->CoinHolder, "GoldAmount", "", kit::LabelStyle::Number);
    kit::Fill(O(*row->GoldAmount), {90, 0, 0, 0});
    row->GoldAmount->SetAlignment(TextAnchor::MiddleLeft);
    row->GoldAmount->SetColor(kit::Skin::kInk);
    // Coins and items share the top right corner, so the item holder starts hidden; showing both
    // would overlap them.
    row->ItemHolder = Hidden(kit::Node(self, "ItemHolder"));
    kit::Place(row->ItemHolder, {1, 1}, {240, 100}, {-30, -10});
    kit::RectOf(row->ItemHolder).SetPivot({1, 1});
    auto grid = kit::Grid(row->ItemHolder, "ItemGrid", {90, 90}, {8, 8});
    kit::Fill(grid);
    row->ItemGrid = grid->Get<GridLayout>();

    auto claim = kit::PrimaryButton(self, "ClaimButton", Term("META_CLAIM"), {row, &ChallengeVisualObject::Claim});
    row->ClaimButton = Hidden(O(*claim));
    kit::Place(row->ClaimButton, {1, 0}, {240, 112}, {-30, 20});
    kit::RectOf(row->ClaimButton).SetPivot({1, 0});
}

const Template& RowTemplate() {
    // The static is made on the first call and lives until the program ends, so the menu can keep
    // its address.
    static const Template t{"ChallengeRow", [](Object& root) { BuildRow(root); }};
    return t;
}

// A tab button with its selected look, a gold rim, behind it.
Ref<Object> Tab(Ref<Object> parent, const std::string& name, const std::string& text, kit::Action action,
                Ref<Object>& selected) {
    auto holder = kit::Node(parent, name + "Tab");
    auto rim = kit::Panel(holder, name + "Selected", kit::PanelStyle::Inset);
    rim->SetGradient(kit::Skin::kTabOn, kit::Skin::kTabOnBottom);
    rim->radius = kit::Skin::kRadius;
    rim->raycastTarget = false;
    // The rim goes back through the reference parameter, which lets the caller pass a field of the
    // menu directly. It reaches 8 past the holder on each side and is made before the button, so
    // only its edge shows.
    selected = Hidden(O(*rim));
    kit::Fill(selected, {-8, -8, -8, -8});
    auto button = kit::SecondaryButton(holder, name, text, std::move(action));
    kit::Fill(O(*button));
    return holder;
}

}  // namespace

Ref<Object> BuildChallengeScreen(Ref<Object> parent) {
    RegisterMetaAssets();
    auto dialog = kit::Dialog(parent, "ChallengeMenu", Term("META_CHALLENGES"), {980, 1560});
    auto menu = dialog.root->Add<ChallengeMenu>();
    menu->rowTemplate = &RowTemplate();
    dialog.close->onClick.Add([menu] {
        if (menu) menu->CloseChallengeMenu();
    });
    auto tabs = kit::Row(dialog.body, "Tabs", kit::Skin::kGap);
    Height(tabs, kit::Skin::kButtonHeight);
    tabs->Get<RowLayout>()->expandMain = true;
    Tab(tabs, "Daily", Term("META_DAILY"), {menu, &ChallengeMenu::ActivateDaily}, menu->DailySelectedButtons);
    Tab(tabs, "Endless", Term("META_ENDLESS"), {menu, &ChallengeMenu::ActivateEndless}, menu->EndlesSelectedButtons);
    // The name must match what Tab makes of "Endless" plus "Tab"; renaming either one leaves the
    // badge without a parent.
    menu->challengesNotificationText = kit::Badge(tabs->Find("EndlessTab"), "");
    // The badge's text sits inside its plate, so the parent is kept: switching it hides plate and
    // text together.
    menu->challengesNotification = menu->challengesNotificationText->Owner().Parent();
    kit::WithoutFooter(dialog);
    auto list = kit::ScrollList(dialog.body, "Challenges");
    Height(list.root, 1000, 1);
    menu->ChallengesParent = list.content;
    dialog.root->SetActive(false);
    return dialog.root;
}

}  // namespace content
