#pragma once
// Dresses one hero model in what its hero wears: the four armour pieces, the primary weapon and the shield, each in
// the look of the item's tier, on the body of the hero type, with the animation set of the weapon's class. The
// pieces are objects of the model that are only switched on and off. The menu hero follows the equipped hero and
// every item change; the model in the hero screen's view also follows the hero being viewed.
//
// Writing a slot is the only way a piece changes. An armour slot written with no piece falls back to the body's
// bare piece; a weapon slot written with none hides the weapon and keeps it stored. The equip triggers fire only
// while the equipment screen is the active screen, and only for a piece that differs from the one shown.

#include <memory>
#include <vector>

#include "heroes/CharacterTypes.h"
#include "heroes/items/Item.h"
#include "heroes/model/HeroModelDresser.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Object.h"

namespace game {

/// The model's piece for one item id, and its evolved looks (stage 1 is the first).
struct ItemInGameVisual {
    WeaponID ID = WeaponID::None;
    platform::Ref<platform::Object> Item;
    std::vector<platform::Ref<platform::Object>> EvolvedItems;
};

/// The animation set that suits one weapon class.
struct AnimatorAndClass {
    platform::ControllerPtr Animator;
    ItemClass Class = ItemClass::None;
};

/// The bare body pieces of one hero type.
struct BaseModel {
    CharacterTypes Type = CharacterTypes::Brindlecove;
    platform::Ref<platform::Object> BasicHead, BasicBody, BasicLegs, BasicGloves;
};

class ArmorManager : public HeroModelDresser {
public:
    using Piece = platform::Ref<platform::Object>;

    // Wired by content.
    std::vector<ItemInGameVisual> WeaponVisObjects;
    std::vector<AnimatorAndClass> AnimatorClass;
    std::vector<BaseModel> BaseModels;
    Piece BasicHead, BasicBody, BasicLegs, BasicGloves;

    BaseModel ActiveCharacterBasemodel;
    BaseModel SelectedCharacterBasemodel;
    platform::OrderedMap<int, int> EvolutionPerTier;
    CharacterTypes activeCharacterType = CharacterTypes::Brindlecove;

    /// Raised on every write of the primary weapon slot, with or without a piece.
    platform::Event<> NewPrimaryWeapon;

    Piece ActiveHead() const { return activeHead; }
    Piece ActiveBody() const { return activeBody; }
    Piece ActiveLegs() const { return activeLegs; }
    Piece ActiveGloves() const { return activeGloves; }
    Piece ActivePrimaryWeapon() const { return activePrimaryWeapon; }
    Piece ActiveSecondaryWeapon() const { return activeSecondaryWeapon; }
    void SetActiveHead(Piece piece) { WriteArmour(activeHead, piece, ActiveCharacterBasemodel.BasicHead); }
    void SetActiveBody(Piece piece) { WriteArmour(activeBody, piece, ActiveCharacterBasemodel.BasicBody); }
    void SetActiveLegs(Piece piece) { WriteArmour(activeLegs, piece, ActiveCharacterBasemodel.BasicLegs); }
    void SetActiveGloves(Piece piece) { WriteArmour(activeGloves, piece, ActiveCharacterBasemodel.BasicGloves); }
    void SetActivePrimaryWeapon(Piece piece);
    void SetActiveSecondaryWeapon(Piece piece);

    /// Dresses the model as the equipped hero (the try-out hero's weapon in the try-out level).
    void Refresh();
    /// The same after an item change; listens to ProfileManager::OnItemUpdate from before the first frame.
    void RefreshItemUpdate();
    /// Dresses the model as the hero viewed on the hero screen: a locked hero in its bare body with its signature
    /// weapon in the base look. The hero screen hooks the model up (GetReferencesAndReset) each time it is enabled.
    void UpdateCharacterScreen(CharacterTypes type);

    Piece FindVisObject(WeaponID id, int tier) const;
    Piece FindActiveObject(ItemSubType type) const;
    Piece FindActiveObjectForCharacter(ItemSubType type, CharacterTypes Chartype) const;
    BaseModel GetBaseModel(CharacterTypes type) const;
    platform::ControllerPtr GetClassAnimator(ItemClass classid) const;
    /// Hides the base look of every item piece (evolved looks stay as they are); done before the first frame.
    void DisableAllArmorAndWeapons();

    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void ShowHero(CharacterTypes type) override { UpdateCharacterScreen(type); }

private:
    Piece activeHead, activeBody, activeLegs, activeGloves, activePrimaryWeapon, activeSecondaryWeapon;
    bool subscribedToItems_ = false;

    void WriteArmour(Piece& slot, Piece piece, Piece basic);
    void LoadEvolutionTable();
    void UseEquippedWeaponAnimator();
    void DressArmour();
    void DressWeapons();
    platform::Routine WaitForTablesThenRefresh();
};

}  // namespace game
