#pragma once
// What every perk card, cell and info panel shows of a perk: its name, its description filled with the five
// values of a tier, its icon and tier colours, the run's health bars, and the highlight colour that cycles
// while an offer screen is open.

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "combat/perks/Perks.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Object;
class Slider;
class Text;
}  // namespace platform

namespace game {

namespace PerkCardText {

/// The localised name of the perk's record.
std::string Name(Perks perk);
/// The localised description filled, for `tier`, with: the percent value x 100, the second value x 100, the stacks
/// left, the duration and the chance x 100. Heal, which has no object, takes its values from its record.
std::string Description(Perks perk, int tier);

/// The images of a card or cell: the icon tinted by the perk's colour group, the rim and background by the tier,
/// the border and dashes of the tier. Any image may be absent.
struct CardImages {
    platform::Ref<platform::Image> icon, background, rim, dashes;
};
void Paint(const CardImages& images, Perks perk, int tier);

/// The health row of an offer screen: the infinite-mode bar or the base one, both texts "current/maximum" (whole
/// numbers, nothing for 0) and both sliders.
struct HealthRow {
    platform::Ref<platform::Object> HEalthSliderInf, HealthSliderBase;  // the bars: infinite levels, others
    platform::Ref<platform::Slider> HealthSlider, HealthSliderInf;
    platform::Ref<platform::Text> healtSliderText, healtslidertext2;
};
void ShowHealth(const HealthRow& row);

/// The highlight colour's next goal after `timer` seconds of the cycle; the timer wraps past 1.2 s. Exactly on a
/// bound the goal stays as it was.
glm::vec4 NextGoal(float& timer, glm::vec4 goal);

}  // namespace PerkCardText

}  // namespace game
