/*
 * Builds the login reward dialog and the template for its day rows. LoginRewardMenu sits on the
 * dialog's own root, so it is hidden together with the dialog, and a caller opens it by activating
 * the returned object. The menu receives the row template and the list to put rows in; each row
 * carries a LoginRewardVisualObject that holds the row's alternative parts and takes its claim
 * click.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaParts.h"
#include "content/meta/MetaScreens.h"
#include "meta/loginrewards/screens/LoginRewardMenu.h"
#include "meta/loginrewards/screens/LoginRewardVisualObject.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Template.h"
#include "platform/ui/GridLayout.h"

namespace content {

using namespace platform;
using namespace content::meta;
using game::LoginRewardMenu;
using game::LoginRewardVisualObject;

namespace {

// One day: its title on the left, the reward in the middle, the claim button or the claimed mark on the right. A
// week of days fits the list whole.
void BuildDay(Object& root) {
    root.Add<RectTransform>()->SetSize({900, 170});
    auto self = Ref<Object>(&root);
    Height(self, 170);
    auto row = root.Add<LoginRewardVisualObject>();
    row->rectTransform = root.Get<RectTransform>();
    row->RewardsNotAvaialableBg = O(*kit::Panel(self, "RewardsNotAvaialableBg", kit::PanelStyle::Inset));
    kit::Fill(row->RewardsNotAvaialableBg);
    // Both backgrounds fill the row and are made before the texts and icons, so they lie behind
    // them. The row starts with the not-available one showing.
    row->RewardAvailableBg = Hidden(O(*kit::Panel(self, "RewardAvailableBg", kit::PanelStyle::Card)));
    kit::Fill(row->RewardAvailableBg);
    row->DayTitle = kit::Label(self, "DayTitle", "", kit::LabelStyle::Heading);
    // At the row's width of 900 the title covers 30 to 270, the item holder 280 to 580 and the
    // claim button 646 to 876. Only 10 units part the title from the items, so widening either one
    // makes them collide.
    kit::Place(O(*row->DayTitle), {0, 0.5f}, {240, 120}, {30, 0});
    kit::RectOf(O(*row->DayTitle)).SetPivot({0, 0.5f});
    row->DayTitle->SetAlignment(TextAnchor::MiddleLeft);
    row->DayTitle->SetBestFit(true, kit::Skin::kReadable);

    row->CoinHolder = Hidden(kit::Node(self, "CoinHolder"));
    kit::Place(row->CoinHolder, {0.5f, 0.5f}, {260, 100}, {-20, 0});
    row->CoinIcon = kit::Icon(row->CoinHolder, "CoinIcon", "Coin");
    kit::Place(O(*row->CoinIcon), {0, 0.5f}, {90, 90}, {0, 0});
    row->GoldAmount = kit::Label(row->CoinHolder, "GoldAmount", "", kit::LabelStyle::Number);
    kit::Fill(O(*row->GoldAmount), {100, 0, 0, 0});
    row->GoldAmount->SetAlignment(TextAnchor::MiddleLeft);
    row->GoldAmount->SetColor(kit::Skin::kInk);
    row->ItemHolder = Hidden(kit::Node(self, "ItemHolder"));
    kit::Place(row->ItemHolder, {0.5f, 0.5f}, {300, 140}, {-20, 0});
    // Two cells of 120 with a gap of 8 take 248 of the holder's 300. A third would need 376, and
    // the height of 140 has room for one line of cells.
    auto grid = kit::Grid(row->ItemHolder, "ItemGrid", {120, 120}, {8, 8});
    kit::Fill(grid);
    row->ItemGrid = grid->Get<GridLayout>();

    auto claim = kit::PrimaryButton(self, "ClaimButton", Term("META_CLAIM"), {row, &LoginRewardVisualObject::Claim});
    row->ClaimButton = Hidden(O(*claim));
    kit::Place(row->ClaimButton, {1, 0.5f}, {230, 112}, {-24, 0});
    kit::RectOf(row->ClaimButton).SetPivot({1, 0.5f});
    row->ClaimedObject = Hidden(kit::Node(self, "ClaimedObject"));
    kit::Place(row->ClaimedObject, {1, 0.5f}, {230, 112}, {-24, 0});
    kit::RectOf(row->ClaimedObject).SetPivot({1, 0.5f});
    auto check = kit::Icon(row->ClaimedObject, "Check", "Check");
    kit::Place(O(*check), {0, 0.5f}, {70, 70}, {40, 0});
    auto claimed = kit::Label(row->ClaimedObject, "Claimed", Term("CLAIMED_BUTTON"), kit::LabelStyle::Caption);
    kit::Fill(O(*claimed), {80, 0, 0, 0});
    claimed->SetBestFit(true, kit::Skin::kReadable);
}

const Template& DayTemplate() {
    static const Template t{"LoginRewardRow", [](Object& root) { BuildDay(root); }};
    return t;
}

}  // namespace

Ref<Object> BuildLoginRewardScreen(Ref<Object> parent) {
    auto dialog = kit::Dialog(parent, "LoginRewardMenu", Term("META_LOGIN_REWARDS"), {980, 1560});
    auto menu = dialog.root->Add<LoginRewardMenu>();
    menu->rowTemplate = &DayTemplate();
    menu->GoToMenuButton = O(*dialog.close);
    // The captured reference is tested when the click comes, not when the handler is added, so an
    // empty one makes the close button do nothing.
    dialog.close->onClick.Add([menu] {
        if (menu) menu->Exit();
    });
    kit::WithoutFooter(dialog);
    auto list = kit::ScrollList(dialog.body, "Days");
    Height(list.root, 1000, 1);
    menu->LoginRewardParent = list.content;
    menu->ScrollRect = list.scroll;
    dialog.root->SetActive(false);
    return dialog.root;
}

}  // namespace content
