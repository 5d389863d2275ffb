#pragma once
// The talent tab: every talent as an icon laid out by tree and tier, a divider above each tier that says whether
// it is open, the selected talent's name, description with its current and next boost, price, token count and
// reset price, an upgrade button (greyed at the highest level or in a locked tier), and the equipped hero's icon.
// Every change is the profile's operation; the screen refreshes after its own buttons and whenever it is shown.
//
// An upgrade made while two or more tokens are held stays in memory; hiding the tab, or quitting while it is open,
// writes the inventory, the talents and the coins, so no upgrade is lost.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "heroes/talents/PlayerTalent.h"
#include "heroes/talents/TalentIds.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
class RectTransform;
}

namespace game {

class TalentScreenTree;

/// One talent icon, on the tree (with its screen) or on the older list (without one).
class TalentObj : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Image> TalentIcon, TalentTier, TierBG, RarityRim;
    platform::Ref<platform::Text> Name, Level;
    platform::Ref<platform::Object> LevelObj, LockedImg, DescriptionObject;
    platform::Ref<platform::Text> Description;
    platform::Ref<platform::Object> JustUpgradedVisual;
    platform::Ref<platform::RectTransform> rectTransform;

    bool WasUpgraded = false;
    std::shared_ptr<PlayerTalent> localTalent;
    TalentIds TalentId = TalentIds::Health;
    platform::Ref<TalentScreenTree> parentScreen;

    void Initialize(std::shared_ptr<PlayerTalent> talent, platform::Ref<TalentScreenTree> screen);
    void ShowDescription();
    void ButtonShrink();
    void ButtonExpand();
    void CloseLevelUpDescription();
    void Refresh();

private:
    void ShowLevel(bool shown);
};

/// The divider above a tier: open or locked, with the points still needed.
class TalentTreeDivider : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> LockedDivider, UnlockedDivider;
    platform::Ref<platform::Text> TierUnlockedText, TierlockedText, TierLockedDescription;

    void Initialize(int tier);
};

struct TalentObjAndType {
    TalentIds TalentId = TalentIds::Health;
    platform::Ref<TalentObj> TalentDetails;
};

struct TierAndDividers {
    int Tier = 0;
    platform::Ref<TalentTreeDivider> Divider;
};

class TalentScreenTree : public Singleton::Only<TalentScreenTree> {
public:
    // Wired by content.
    platform::Ref<platform::Text> UpgradeCost;
    TalentIds SelectedTalent = TalentIds::Health;
    std::vector<TalentObjAndType> TalentIcons;
    std::vector<TierAndDividers> TierDividers;
    platform::Ref<TalentObj> SelectedTalentObj;
    platform::Ref<platform::Text> SelectedTalentName, SelectedTalentDescription, TokenAmount, ResetGemCost;
    platform::Ref<platform::Object> UpgradeButton, UpgradeButtonLocked;
    const platform::Template* CharacterIconPrefab = nullptr;
    platform::Ref<platform::Object> CharacterVisualParent;
    platform::Ref<platform::ParticleSystem> UpgradeParticle;

    std::shared_ptr<PlayerTalent> SelectedPlayerTalent;
    bool IsLoaded = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    void Refresh();
    void SelectTalent(TalentIds id);
    void UgradeTalent();
    void ResetPoints();
    void PlayUpgradeParticle();
    platform::Ref<platform::RectTransform> GetTalentRectTranform() const;

    /// A boost as the texts show it: below 1 as a percentage (times 100), otherwise as it is.
    static float Shown(float boost) { return boost < 1 ? boost * 100 : boost; }
    /// The token line: held against the one token an upgrade needs, red while none is held.
    static std::string TokenLine(std::optional<int> held);

private:
    /// Writes the inventory, the talents and the coins: what upgrades made with spare tokens left in memory.
    void SaveBalances();
};

}  // namespace game
