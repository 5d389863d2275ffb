#pragma once
// The navigation bar under every menu screen: five tabs (Shop, Inventory, Battle, Talents, Events). The tab of the
// screen on show is widened and a glow slides under it; three tabs carry badges: the shop the chest keys held, the
// talents "new" or the tokens to spend, the inventory an item not yet seen. UIManager shows and hides the bar and
// tells it which tab to highlight.

#include <vector>

#include "foundation/Singleton.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"

namespace game {

class BottomMenu : public Singleton::DoNotDestroy<BottomMenu> {
public:
    // Wired by content.
    platform::Ref<platform::Object> EquipmentButton;
    platform::Ref<platform::Object> TalentButton;
    platform::Ref<platform::Object> TalentLockedButton;
    platform::Ref<platform::Object> MainMenuButton;
    platform::Ref<platform::Object> glowBackground;
    /// The visible tab widths, one per tab in tab order.
    std::vector<platform::Ref<platform::LayoutElement>> ButtonLayoutElements;
    /// An invisible row laid out at the final widths, which tells where the glow must go.
    std::vector<platform::Ref<platform::LayoutElement>> CalculationsLayoutElements;
    int ButtonWidthSelected = 260;
    int ButtonWidthIdle = 190;
    platform::Ref<platform::Object> EquipmentNotif;
    platform::Ref<platform::Object> TalentNotif;
    platform::Ref<platform::Text> TalentNotifAmount;
    platform::Ref<platform::Object> TalentNewNotif;
    platform::Ref<platform::Object> ShopNotif;
    platform::Ref<platform::Text> ShopNotifAmount;

    void OnEnable() override;
    void OnStart() override;

    /// Re-evaluates all three badges.
    void Refresh();
    void RefreshShopNotification();
    void RefreshTalentNotification();
    void DisableEquipmentNotif();
    void DisableTalentNotif();
    void DisableShopNotif();
    void HighlightShop() { Highlight(0); }
    void HighlightInventory() { Highlight(1); }
    void HighlightBattle() { Highlight(2); }
    void HighlightTalents() { Highlight(3); }
    void HighlightEvents() { Highlight(4); }
    /// Bound to the shop tab.
    void ShopIconClicked();

private:
    void Highlight(int tab);
    platform::Routine Resize(int tab);
    platform::Routine Width(int tab, float width);
    platform::Routine Glow(float from, float to);
    platform::Routine PlaceGlowAtStart();
    platform::Routine RefreshWhenLoaded();
    float TwinX(int tab) const;
    float GlowX() const;
    void PlaceGlow(float x);

    int pendingTab_ = -1;  // asked while the bar was hidden
};

}  // namespace game
