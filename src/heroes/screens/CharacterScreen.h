#pragma once
// The hero screen: every configured hero as an icon, the viewed hero's name, level, damage, health, ability,
// weapon style and model, and what the hero's state offers: equip, the details screen, the unlock paths (hero
// tokens, gems or real money, as the hero's catalogue row says) and a try-out of a locked hero.
//
// The unlock price is written where the shown unlock button carries it: the options button's purchase text when
// that button is shown, the single button's text otherwise; a hero sold for gems shows its gem price.

#include <memory>
#include <string>
#include <vector>

#include "heroes/CharacterTypes.h"
#include "heroes/characters/CharacterConfigData.h"
#include "heroes/characters/PlayerCharacter.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class CharacterIconVisual;
class CharacterViewGroupActivator;
class FatigueStatsUI;
struct PurchasableItem;

class CharacterScreen : public platform::Component {
public:
    using Txt = platform::Ref<platform::Text>;
    using Obj = platform::Ref<platform::Object>;

    /// A gem price with the gem sprite.
    static constexpr const char* GEM_PRICE_FORMAT = "<sprite name=\"GemIcon\"> {0}";

    // Wired by content.
    Txt CharacterName, CharacterLevel, CharacterDamage, CharacterHealth, CharacterAbilityName, CharacterClassWeapon;
    platform::Ref<platform::Image> CharacterAbilityImage, ItemImg;
    Obj CharacterIconParent;
    const platform::Template* CharacterIconPrefab = nullptr;
    const platform::Template* ItemVisualPrefab = nullptr;
    Obj EquipButton, EquippedText, UpgradeButton, TestButton, OnMissionButton;
    Txt OnMissionButtonText;
    Obj UnlockButton, UnlockOptionsButton, UnlockTokenOnlyButton, PurchaseReward;
    Txt Unlocktext, UnlockTextOptionsButtonPurchase, TokenAmount, TokenAmountTokenOnly;
    Obj UnlockButtonHeroIconParent, UnlockButtonItemIconParent, UnlockButtonTokenParent, UnlockButtonTokenOnlyParent;
    Obj AbilityDescriptionGroup;
    Txt AbilityDescriptionText;
    Obj WeaponDescriptionGroup;
    Txt WeaponDescriptionText;
    platform::Ref<FatigueStatsUI> currentActivePlayerFatigueSats;
    Obj HeroView, UnlockHeroScreen;
    /// The hero view camera, whose texture the screen frees when it hides.
    platform::Ref<platform::Camera> RenderTexture;
    /// The purchase confirmation: a dialog with its text and a confirm button bound to ConfirmUnlock.
    Obj confirmBoxUI;
    Txt confirmBoxText;

    std::shared_ptr<const CharacterConfigData> ActiveCharacterData;
    bool viewedHeroIsEquipped = false;
    bool Isloaded = false;
    std::vector<platform::Ref<CharacterIconVisual>> characterIcons;
    platform::Ref<CharacterViewGroupActivator> CameraViewGroup;
    static inline bool IS_OPEN = false;

    platform::Event<CharacterTypes> ChangeHeroView;
    platform::Event<> NewHeroUnlocked;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Refresh();
    void Refresh(CharacterTypes type, std::shared_ptr<PlayerCharacter> standardRefresh);
    void EquipCharacter();
    void OpenDetails();
    void UnlockCharacter();
    /// The confirmation of a gem or real-money unlock.
    void ConfirmUnlock();
    void UnlockCharacterwithToken();
    void SpoofNewCharacter();
    void EquipNewCharacter();
    void ToggleAbilityDescription(bool show);
    void ToggleWeaponDescription(bool show);
    void UnlockButtonSetup();
    /// Shows the energy of hero `type`: the energy system's live record for the equipped hero, nothing for a
    /// locked one.
    void UpdateCurrentActiveFatigueBar(CharacterTypes type);
    void CloseConfirm();

    CharacterTypes ViewedType() const { return viewed_; }
    /// The Samoan hero's icon, for the menu guide; none when it is not listed.
    platform::Ref<platform::RectTransform> GetMaoriRectTranform() const;

    /// The label of a gem or real-money unlock: "UNLOCK_TXT" translated, a blank, and the gem price when the row
    /// has one, else its money price.
    static std::string UnlockLabel(const PurchasableItem& row);
    /// "{h}h {m}m" of what is left of a mission: every hour counted, days included, never below zero.
    static std::string MissionTimeLeft(platform::TimeSpan left);
    /// The line under the weapon button: "WTYPE_2HA" for a hero who takes two-handed axes, else "WTYPE_KATANA" for
    /// one who takes katanas, else nothing.
    static std::string ClassWeaponText(const CharacterConfigData& hero);

private:
    CharacterTypes viewed_ = CharacterTypes::Brindlecove;
    void ShowUnlockCelebration();
};

}  // namespace game
