#pragma once
// The pop-up of one owned item: its look, name, rank, type, level against the tier's cap, description and stat
// lines, and the actions on it: one level up for gold and material, equip, unequip, dissolve for material and
// gold, and opening the forge. The actions are the profile's operations; the pop-up picks the buttons, passes the
// prices and plays the feedback of an upgrade.
//
// A dissolve is guarded against a second tap until its closing routine has run; hiding the pop-up before that
// clears the guard and the dissolve panel, so the next dissolve is never blocked.

#include <memory>
#include <string>
#include <vector>

#include "heroes/items/PlayerItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/widgets/DopamineJump.h"

namespace game {

class EquipmentDetailsScreen : public platform::Component {
public:
    using Img = platform::Ref<platform::Image>;
    using Txt = platform::Ref<platform::Text>;
    using Obj = platform::Ref<platform::Object>;

    // Wired by content.
    Img FrameImg, ItemImg, BackgroundImg, GlowImg, MaxLevelBorder;
    Txt ItemName, ItemRank, ItemLevel, ItemDesciption, StatTitle;
    Obj RarityPlate;
    Img UpgradeMatererialFrameImg, UpgradeMatererialItemImg, UpgradeMatererialBGImg, UpgradeMatererialItemGlowImg;
    Txt UpgradeMaterialText, UpgradeCost;
    Obj UpgradeButton, EquipButton, UnequipButton, UpgradeMaterialSection;
    Obj StatParent;
    const platform::Template* StatObject = nullptr;
    Obj SellButton, UnsellableButton, SellObject;
    Img SellUpgradeMatererialFrameImg, SellUpgradeMatererialItemImg, SellUpgradeMatererialBGImg,
        SellUpgradeMatererialItemGlowImg;
    Txt SellUpgradeMaterialText, SellGoldText;
    std::vector<platform::Ref<platform::Button>> buttons;
    Txt TypeText;
    Img ColoredTierPlateTop, ColoredTierPlateBot;
    Obj Fx_LevelUp;

    std::shared_ptr<PlayerItem> LocalPlayerItem;
    std::shared_ptr<Item> LocalItem;
    std::vector<std::shared_ptr<DopamineJump>> dopamineJumps;
    glm::vec4 upgradedColor{138 / 255.0f, 1, 146 / 255.0f, 1};
    bool sellClicked = false;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize(std::shared_ptr<PlayerItem> item);
    void Refresh();
    void ItemUpgradeConfirmed();
    void UpgradeItem();
    void EquipItem();
    void UnequipItem();
    void OpenSell();
    void CloseSell();
    void Sell();
    void Close();
    void OpenWeaponForgeButton();
    void TypeTutorialButton();

    /// The term of an item's type line.
    static std::string GetTypeText(const Item& definition);
    /// "LEVEL_TXT" translated, then ": level/cap" (a whole cap prints without decimals).
    static std::string LevelLine(const PlayerItem& item);

private:
    platform::Routine SellRoutine(int gold);
    void PaintMaterialCell(const Img& frame, const Img& picture, const Img& background, const Img& glow,
                           WeaponID material);
    bool subscribed_ = false;
};

}  // namespace game
