#pragma once
// The replace screen of limited-perk mode: the held perks in the order of the in-run perk bar and the new one. The
// player selects one and discards it: a held perk loses every stack and the new one comes in at its offered tier;
// discarding the new perk changes nothing.

#include <vector>

#include <glm/glm.hpp>

#include "combat/perks/Perks.h"
#include "combat/perks/screens/PerkCardText.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game {

class PerkItemChoice : public platform::Component {
public:
    platform::Ref<platform::Image> PerkImage, PerkBG, PerkRim, PerkDashes;
    platform::Ref<platform::Object> SelectedObject, SelectedCrossObject;
    Perks LocalPerk = Perks::TOTAL;
    int Tier = 0;
    platform::Ref<platform::Button> SelectButton;

    void Initialise(Perks perk, int tier);
    void SelectPerk() { ShowMarks(true); }
    void DeSelectPerk() { ShowMarks(false); }

private:
    void ShowMarks(bool shown);
};

class PerkScreenChoice : public platform::Component {
public:
    platform::Ref<platform::Text> PerkText, PerkDescription;
    /// One cell per bar slot, in slot order.
    std::vector<platform::Ref<PerkItemChoice>> EquippedPerkItemChoiceList;
    platform::Ref<PerkItemChoice> NewPerk;
    Perks SelectePerk = Perks::TOTAL;
    int SelectedPerkTier = 0;
    Perks NewPerkToAdd = Perks::TOTAL;
    int NewPerkTier = 0;
    PerkCardText::HealthRow Health;
    platform::Ref<platform::Text> Level;
    platform::Ref<platform::Image> ColorToTurn;
    float ColourTimer = 0;
    glm::vec4 GoalColour{1, 0.92156863f, 0.015686275f, 1};

    void OnDisable() override;
    void OnUpdate() override;

    void InitializeWithNewPerk(Perks newperk, int tier);
    void SelectPerk(platform::Ref<PerkItemChoice> cell);
    /// The discard button; nothing without a selection.
    void DiscardSelected();

private:
    void Bind(platform::Ref<PerkItemChoice> cell);
};

}  // namespace game
