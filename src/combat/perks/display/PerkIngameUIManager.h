#pragma once
// The held perks on the in-run HUD: a row of slot cells (six usable, the rest locked). A newly taken perk shows
// its icon and description at the top of the screen for two seconds, then the icon flies into its slot; a new
// stack of a held perk redraws its cell the same way. The pause menu's detail view and the saved-run screen use
// the same looks.

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "combat/perks/Perks.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

struct PerkData;

/// One slot: locked, blank, or showing a held perk at the stacks it had when drawn.
class PerkItemInGame : public platform::Component {
public:
    platform::Ref<platform::Image> PerkImage, PerkBG, PerkRim;
    platform::Ref<platform::Object> UninitializedObject, LockedObject, PerkObject;
    Perks LocalPerk = Perks::TOTAL;
    int LocalTier = 0;
    bool Locked = false;
    bool Blank = false;

    void Initialise(Perks perk);
    void InitializeLocked();
    /// An empty slot, which names no perk.
    void InitializeUninitialized();

private:
    void ShowLook(const platform::Ref<platform::Object>& look);
};

class PerkIngameUIManager : public platform::Component {
public:
    std::vector<platform::Ref<PerkItemInGame>> EquippedPerkItemChoiceList;
    platform::Ref<platform::Object> IconObject;
    platform::Ref<platform::Object> DescObject;
    platform::Ref<platform::RectTransform> IconObjectRectTr;
    platform::Ref<PerkItemInGame> topIcon;
    platform::Ref<platform::Text> PerkTextTitle, PerkTextDescription;
    std::vector<Perks> PerksInitialized;
    /// Slot number (1 to 6) to the perk in it; TOTAL for an empty slot.
    std::map<int, Perks> PerkSlotOrder;
    glm::vec3 initialIconPosition{0};
    int perkLimit = 6;

    void OnEnable() override;

    /// Animates a newly taken perk, or a held one whose stacks changed.
    void Refresh();
    /// Redraws every slot at once and fills the slot order.
    void LoadperksWithoutAnim();

private:
    void DrawSlots();
    void ClearSlotOrder();
    void RebuildSlotOrder();
    /// One arrival: the news, then the flying icon into the cell. A later arrival takes the icon and the news
    /// over, and an earlier one still on its way lands in its cell at once.
    platform::Routine Animate(platform::Ref<PerkItemInGame> cell, Perks perk);
    int arrivals_ = 0;
};

/// The pause menu's detail view of one held perk.
class PerkDisplayScreen : public platform::Component {
public:
    platform::Ref<PerkItemInGame> displayedPerk;
    platform::Ref<platform::Text> description, name;
    platform::Ref<platform::Image> titleBorderImage, titleBorderImage2;

    void Initialize(Perks perk);
    void CloseScreen();
};

/// A perk cell outside the run (the saved-run screen).
class PerkItemDisplay : public platform::Component {
public:
    platform::Ref<platform::Button> PerkButton;
    platform::Ref<platform::Image> PerkBackground, Frame, Icon;
    platform::Ref<platform::Text> Stack;
    Perks localPerk = Perks::TOTAL;

    void SetPerk(Perks perk, int tier);
    void IncreaseStack();
};

/// The distinct held perks, in the order of their first stack.
std::vector<Perks> DistinctHeldPerks();

}  // namespace game
