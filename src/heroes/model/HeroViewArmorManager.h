#pragma once
// A simpler dresser for a hero model that shows each hero type in its base look only: the bare body pieces and
// the signature weapon of the type, with the type's animation set, whatever the hero wears. While it is enabled it
// follows the hero screen's choice of hero and plays the unlock animation on an unlock or an upgrade.

#include <vector>

#include "heroes/CharacterTypes.h"
#include "heroes/model/ArmorManager.h"
#include "heroes/model/HeroModelDresser.h"
#include "platform/scene/Object.h"

namespace game {

class HeroViewArmorManager : public HeroModelDresser {
public:
    using Piece = platform::Ref<platform::Object>;

    /// The base look of one hero type.
    struct HeroViewBaseModel {
        CharacterTypes Type = CharacterTypes::Brindlecove;
        Piece BasicWeapon, BasicHead, BasicBody, BasicLegs, BasicGloves;
        game::AnimatorAndClass AnimatorClass;
    };

    // Wired by content.
    std::vector<HeroViewBaseModel> HeroViewBaseModels;

    HeroViewBaseModel SelectedCharacterBasemodel;

    Piece ActiveHead() const { return activeHead; }
    Piece ActiveBody() const { return activeBody; }
    Piece ActiveLegs() const { return activeLegs; }
    Piece ActiveGloves() const { return activeGloves; }
    Piece ActivePrimaryWeapon() const { return activePrimaryWeapon; }
    /// An armour slot written with no piece takes the viewed type's bare piece.
    void SetActiveHead(Piece piece) { WriteArmour(activeHead, piece, SelectedCharacterBasemodel.BasicHead); }
    void SetActiveBody(Piece piece) { WriteArmour(activeBody, piece, SelectedCharacterBasemodel.BasicBody); }
    void SetActiveLegs(Piece piece) { WriteArmour(activeLegs, piece, SelectedCharacterBasemodel.BasicLegs); }
    void SetActiveGloves(Piece piece) { WriteArmour(activeGloves, piece, SelectedCharacterBasemodel.BasicGloves); }
    /// Writing no weapon leaves the shown one.
    void SetActivePrimaryWeapon(Piece piece);

    /// Shows the type's base look and, when it differs, its animation set with the equip animation.
    void Refresh(CharacterTypes type);
    /// The first base look of that type; the first one when the type has none.
    HeroViewBaseModel GetBaseModel(CharacterTypes type) const;

    /// Hooks the model to the hero screens and shows the equipped hero, each time it is enabled.
    void OnEnable() override;
    void OnDisable() override;

protected:
    void ShowHero(CharacterTypes type) override { Refresh(type); }

private:
    Piece activeHead, activeBody, activeLegs, activeGloves, activePrimaryWeapon;

    void WriteArmour(Piece& slot, Piece piece, Piece basic);
};

}  // namespace game
