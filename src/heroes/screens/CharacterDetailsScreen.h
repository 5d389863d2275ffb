#pragma once
// The hero details screen, over the hero screen for one hero: level, prestige, damage and health with the gain of
// the next level, the abilities of every prestige tier with their lock state, the tier bonuses, the signature
// weapon and the price of the next step. It offers that step: a level-up below the level cap, a prestige at it.
// The profile performs the step and reports refusals; the screen pulses the level on the confirmation and redraws
// when the pulse ends.

#include <memory>
#include <string>
#include <vector>

#include "heroes/CharacterTypes.h"
#include "heroes/characters/CharacterConfigData.h"
#include "heroes/characters/PlayerCharacter.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "shell/widgets/DopamineJump.h"

namespace game {

class CharacterScreen;

/// One ability row: its name, icon, the tier that brings it and its lock state; pressing it shows its tooltip.
class AbilityStatField : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Text> AbilityTypeText, LevelRequiredtext;
    platform::Ref<platform::Image> AbilityIconUI, LeftBackground;
    platform::Ref<platform::Object> infoButton, LockIcon;
    std::string TooltipDescription;
    const platform::Sprite* abilityImage = nullptr;
    glm::vec4 LockedTextGrey{87 / 255.0f, 87 / 255.0f, 87 / 255.0f, 1};
    glm::vec4 LockedBackgroundBlack{38 / 255.0f, 38 / 255.0f, 38 / 255.0f, 1};
    glm::vec4 LockedIconGrey{65 / 255.0f, 65 / 255.0f, 65 / 255.0f, 1};

    void Initialise(const std::string& abilityType, const platform::Sprite* abilityIcon, int levelRequired,
                    bool unlocked, const std::string& popUpText);
};

/// Shows an ability row's tooltip while the row is pressed.
class AbilityToolTipInteract : public platform::Component,
                               public platform::IPointerDownHandler,
                               public platform::IPointerUpHandler {
public:
    platform::Ref<AbilityStatField> ability;
    bool isShowingToolTtip = false;

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnDisable() override;

private:
    void Hide();
};

class CharacterDetailsScreen : public platform::Component {
public:
    using Txt = platform::Ref<platform::Text>;
    using Obj = platform::Ref<platform::Object>;
    using Img = platform::Ref<platform::Image>;

    // Wired by content.
    Txt CharacterName, CharacterLevel, CharacterDescription;
    Obj CharacterPrestigeParent;
    Txt CharacterPrestige, CharacterDamage, CharacterHealth, CharacterDamageBonus, CharacterHealthBonus;
    const platform::Template* PowerStatField = nullptr;
    Obj Group_Stats;
    const platform::Template* StatObject = nullptr;
    Obj StatParent;
    Img UpgradeMatererialFrameImg, UpgradeMatererialItemImg, UpgradeMatererialBGImg, UpgradeMatererialItemGlowImg;
    Txt UpgradeMaterialText;
    Obj UpgradeButton;
    Txt UpgradeText, UpgradeCost;
    std::vector<platform::Ref<platform::Button>> buttons;  // [0] is the step button
    const platform::Template* ItemVisualPrefab = nullptr;
    Obj WeaponParent;
    Txt WeaponDescription;
    Obj Fx_LevelUp, lockBurstAnimation;
    Obj CharacterViewWindowSelectedCharacter, CharacterViewWindowNonSelectedCharacter;

    std::shared_ptr<PlayerCharacter> LocalPlayerCharacter;
    std::shared_ptr<const CharacterConfigData> LocalCharacter;
    CharacterTypes storedType = CharacterTypes::Brindlecove;
    platform::Ref<CharacterScreen> CharacterScreenRef;
    Obj SpawnedWeapon;
    std::vector<std::shared_ptr<DopamineJump>> dopamineJumps;
    glm::vec4 upgradedColor{138 / 255.0f, 1, 146 / 255.0f, 1};

    platform::Event<> HeroUpgraded;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize(CharacterTypes type, platform::Ref<CharacterScreen> refCharscreen, bool isEquipped);
    void Refresh();
    void UpgradeCharacter();
    void UpgradeCharacterTier();
    void UpgradeConfirmed();
    void UpgradeAnimationFinished();
    void Close();

    /// The hero's level cap on this screen: the number of its damage entries.
    int LevelCap() const { return LocalCharacter ? static_cast<int>(LocalCharacter->DamageStat.size()) : 0; }

private:
    void LevelUp();
    void Prestige();
    bool subscribed_ = false;
};

}  // namespace game
