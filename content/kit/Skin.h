#pragma once
// The one skin of every screen: palette, tier colours, type sizes, corner radii and spacing, in canvas units. Screens
// never name a colour or a size of their own; they ask the kit, which reads this table.

#include <glm/glm.hpp>

#include "platform/ui/Colors.h"

namespace content::kit {

enum class Tier { Common, Uncommon, Rare, Epic, Legendary };

namespace Skin {

using platform::Hex;

// Backdrop and surfaces.
inline constexpr glm::vec4 kBackdropTop = Hex(0x3A3F8F);
inline constexpr glm::vec4 kBackdropBottom = Hex(0x191B45);
inline constexpr glm::vec4 kPanel = Hex(0xFFF4E0);
inline constexpr glm::vec4 kPanelBottom = Hex(0xF3E2C4);
inline constexpr glm::vec4 kPanelEdge = Hex(0x8C6A43);
inline constexpr glm::vec4 kInset = Hex(0xE8D5B3);
inline constexpr glm::vec4 kHeaderTop = Hex(0x6F7CF2);
inline constexpr glm::vec4 kHeaderBottom = Hex(0x4A55C9);
inline constexpr glm::vec4 kBar = Hex(0x1D2050, 0.92f);
inline constexpr glm::vec4 kShade = Hex(0x000000, 0.55f);
inline constexpr glm::vec4 kShadow = Hex(0x000000, 0.35f);
inline constexpr glm::vec4 kChip = Hex(0x11132E, 0.75f);

// Lettering.
inline constexpr glm::vec4 kInk = Hex(0x4A3520);
inline constexpr glm::vec4 kInkSoft = Hex(0x8A6F52);
inline constexpr glm::vec4 kLight = Hex(0xFFFFFF);
inline constexpr glm::vec4 kLightSoft = Hex(0xC9CDF5);
inline constexpr glm::vec4 kOutline = Hex(0x2A1E12);

// Buttons: top, bottom, edge (and the lip under it).
inline constexpr glm::vec4 kPrimaryTop = Hex(0x8FE35A), kPrimaryBottom = Hex(0x45B02F), kPrimaryEdge = Hex(0x25701A);
inline constexpr glm::vec4 kSecondaryTop = Hex(0x62C3FF), kSecondaryBottom = Hex(0x2D86E8),
                           kSecondaryEdge = Hex(0x1A4F9A);
inline constexpr glm::vec4 kDangerTop = Hex(0xFF7A6B), kDangerBottom = Hex(0xE0453A), kDangerEdge = Hex(0x8E231C);
inline constexpr glm::vec4 kTabOff = Hex(0x2A2E6E), kTabOn = Hex(0xFFC83D), kTabOnBottom = Hex(0xF29A1F);

// The development build's overlay: the console and the developer readout.
inline constexpr glm::vec4 kDeveloperBar = Hex(0x11132E, 0.94f), kDeveloperEdge = Hex(0x6F7CF2, 0.7f),
                           kDeveloperInk = Hex(0x8FE35A);

inline constexpr glm::vec4 kProgressBack = Hex(0x1B1D40, 0.85f);
inline constexpr glm::vec4 kProgressTop = Hex(0xFFE066), kProgressBottom = Hex(0xF5A623);

// Type sizes. The smallest is a phone's smallest readable text: 11 points of a phone 375 points wide.
inline constexpr float kTitle = 72, kHeading = 56, kBody = 44, kCaption = 36, kSmall = 32;
/// The least that a text shrinks to when it fits itself to its box: smaller does not read in a phone's window.
inline constexpr float kReadable = kSmall;
// Shapes and room.
inline constexpr float kRadius = 36, kRadiusSmall = 20, kEdge = 5, kLip = 10;
inline constexpr float kGap = 24, kPad = 40;
/// The least side of a touch target, where a finger lands: 44 points of a phone 375 points wide. A small picture
/// (an icon button, a switch's track) may be smaller and catch the finger in a box of this size around it.
inline constexpr float kTouch = 128;
/// The round face of an icon button.
inline constexpr float kIconButton = 112;
inline constexpr float kButtonHeight = 136;

/// Top and bottom colours of a tier's frame.
glm::vec4 TierTop(Tier tier);
glm::vec4 TierBottom(Tier tier);

}  // namespace Skin
}  // namespace content::kit
