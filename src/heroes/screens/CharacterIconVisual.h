#pragma once
// A hero's icon: its picture and energy bar, on the hero screen's list, its unlock button and the talent screen.
// The first icon made for a hero receives that hero's live energy updates; the registration is tied to the icon,
// so when the icon goes the energy system never calls it again and the next icon made for the hero can register.

#include <memory>

#include "heroes/CharacterTypes.h"
#include "heroes/characters/CharacterConfigData.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace game {

class CharacterScreen;
class EnergySystemWrapper;
class FatigueStatsUI;

class CharacterIconVisual : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Image> IconImage;
    platform::Ref<FatigueStatsUI> fatigueStatsUI;

    platform::Ref<CharacterScreen> CharacterScreenRef;
    std::shared_ptr<const CharacterConfigData> thisCharacterInfo;
    bool ClickAble = true;

    void Initialize(CharacterTypes type, platform::Ref<CharacterScreen> screen, bool clickable);
    void Initialize(CharacterTypes type, bool clickable);
    void UpdateFatigueStats(std::shared_ptr<EnergySystemWrapper> wrapper);
    /// The icon's tap: shows its hero on the hero screen.
    void SelectCharacter();
    CharacterTypes Type() const { return type_; }

private:
    CharacterTypes type_ = CharacterTypes::Brindlecove;
};

/// Shows and hides the camera and display group of the three-dimensional hero view together.
class ArmorManager;
class CharacterViewGroupActivator : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> Camera;
    platform::Ref<platform::Object> DisplayGroup;
    platform::Ref<ArmorManager> HeroViewArmorManager;

    void EnableCharacterViewGroup();
    void DisableCharacterViewGroup();
};

}  // namespace game
