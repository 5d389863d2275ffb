#pragma once
// The pictures and colours of every screen that shows an item, a perk, a talent, a hero, an ability, a shop offer,
// a stat, an enemy or a level island. Content fills the tables; the game looks entries up by key, the first row
// with the key winning, with white as the colour and no picture as the sprite when a key is not listed. An item's
// picture follows its tier through the evolution stages of the general tuning table.
//
// One instance registers at creation; a later one destroys its own object, without a warning. A destroyed
// instance no longer answers Instance().

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "foundation/icons/IconKeys.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace platform {
class Sprite;
class Image;
}  // namespace platform

namespace game {

class IconConfig : public platform::Component {
public:
    using StatsIdentifiers = game::StatsIdentifiers;
    using Sprite = const platform::Sprite*;
    using Colour = glm::vec4;

    struct TierIcon {
        int Tier = 0;
        Sprite image = nullptr;
    };
    struct TierColor {
        int Tier = 0;
        Colour hexcode{1};
    };
    struct DifficultyForeshadowingColors {
        DifficultyTypes Difficulty = DifficultyTypes::VeryEasy;
        Colour hexcode{1};
    };
    struct TreeColor {
        TalentCategory tree = TalentCategory::Power;
        Colour hexcode{1};
    };
    struct EnemyImage {
        EnemyTypes EnemyType = EnemyTypes::Bear;
        Sprite image = nullptr;
    };
    struct StoreGemIcon {
        StoreGemTypes StoreType = StoreGemTypes::gems0;
        Sprite image = nullptr;
    };
    struct StoreChestIcon {
        StoreChestTypes StoreType = StoreChestTypes::StoreChestBasic;
        Sprite image = nullptr;
    };
    struct ChestIcon {
        ChestTypes ChestType = ChestTypes::CommonChest;
        Sprite image = nullptr;
    };
    struct StoreGoldIcon {
        StoreGoldTypes StoreType = StoreGoldTypes::gold0;
        Sprite image = nullptr;
    };
    struct WeaponIcon {
        WeaponID ID = WeaponID::None;
        Sprite image = nullptr;
        std::vector<Sprite> EvolvedItems;  // the looks of evolution stages 1, 2, ...
    };
    struct TalentIcon {
        TalentIds ID = TalentIds::Health;
        Sprite image = nullptr;
    };
    struct IslandImage {
        LevelIslandImageTypes IslandType = LevelIslandImageTypes::Village;
        Sprite image = nullptr;
    };
    struct TalentTierIcon {
        int Tier = 0;
        Sprite image = nullptr;
    };
    struct PerkIcon {
        Perks Perk = Perks::DamageIncrease;
        Sprite image = nullptr;
    };
    struct CharacterIcon {
        CharacterTypes CharacterType = CharacterTypes::Brindlecove;
        Sprite image = nullptr;
    };
    struct SecondaryAbilityImage {
        ItemSecondaryAbility AbilityType = ItemSecondaryAbility::None;
        Sprite image = nullptr;
    };
    struct AbilityIcon {
        AbilityTypes AbilityType = AbilityTypes::Locked;
        Sprite image = nullptr;
    };
    struct PerkBGcolor {
        PerkColors color = PerkColors::none;
        Colour hexcode{1};
    };
    struct StatIcon {
        StatsIdentifiers Stat = StatsIdentifiers::Damage;
        Sprite image = nullptr;
    };

    // Wired by content.
    Sprite GoldImage = nullptr;
    Sprite GemImage = nullptr;
    Sprite EventTokenImage = nullptr;
    Sprite EnergyImage = nullptr;
    Sprite QuestionMarkImage = nullptr;
    std::vector<TierIcon> TierIcons;
    std::vector<TierColor> TierColors;
    std::vector<TierColor> TierBGColors;
    std::vector<DifficultyForeshadowingColors> difficultyForeshadowingColors;
    std::vector<TierColor> TalentTierColors;
    std::vector<TierColor> TalentTierBGColors;
    std::vector<TreeColor> TalentTreeColors;
    std::vector<TreeColor> TalentTreeBGColors;
    std::vector<EnemyImage> EnemyIcons;
    std::vector<StoreGemIcon> StorGemIcons;
    std::vector<StoreChestIcon> StoreChestIcons;
    std::vector<ChestIcon> ChestIcons;  // the look of each kind of chest as it opens
    std::vector<StoreGoldIcon> StorGoldIcons;
    std::vector<WeaponIcon> WeaponIcons;
    std::vector<TalentIcon> TalentIcons;
    std::vector<IslandImage> IslandImages;
    std::vector<TalentTierIcon> TalentTierIcons;
    std::vector<PerkIcon> PerkIcons;
    std::vector<CharacterIcon> CharacterIcons;
    std::vector<SecondaryAbilityImage> SecondaryAbilityIcons;
    std::vector<AbilityIcon> AbilityIcons;
    std::vector<PerkBGcolor> PerkBgColors;
    std::vector<PerkBGcolor> PerkIconColors;
    std::vector<Sprite> PerkTierBorders;  // position = perk tier
    std::vector<Sprite> PerkTierDashes;
    std::vector<StatIcon> StatIcons;

    /// By item tier: the evolution stage an item shows; taken from the general tuning table at each item lookup.
    platform::OrderedMap<int, int> EvolutionPerTier;

    static platform::Ref<IconConfig> Instance() { return instance_; }
    void OnCreate() override;

    Colour GetTierColor(int tier) const;
    Colour GetTierBGColor(int tier) const;
    Colour GetTalentTierColor(int tier) const;
    Colour GetTalentTierBGColor(int tier) const;
    Colour GetTalentTreeColor(TalentCategory tree) const;
    Colour GetTalentTreeBGColor(TalentCategory tree) const;
    Colour GetPerkBGColor(PerkColors color) const;
    Colour GetPerkIconColor(PerkColors color) const;
    /// "#RRGGBB" for rich text; "#FFFFFF" for a grade not listed.
    std::string GetDifficultyColorHex(DifficultyTypes difficulty) const;

    Sprite GetTierIcon(int tier) const;
    Sprite GetTalentTier(int tier) const;
    Sprite GetPerkIcon(Perks perk) const;
    Sprite GetCharacterIcon(CharacterTypes hero) const;
    Sprite GetAbilityIcon(AbilityTypes ability) const;
    Sprite GetStoreGoldIcon(StoreGoldTypes type) const;
    Sprite GetStoreGemIcon(StoreGemTypes type) const;
    Sprite GetStoreChestIcon(StoreChestTypes type) const;
    Sprite GetChestIcon(ChestTypes type) const;
    /// Dresses a chest screen's picture as the chest of `type`; a kind without a picture leaves it as it is.
    static void ShowChest(const platform::Ref<platform::Image>& picture, ChestTypes type);
    Sprite GetStatIcon(StatsIdentifiers stat) const;
    Sprite GetEnemyIcon(EnemyTypes enemy) const;
    Sprite GetSecondaryAbilityIcon(ItemSecondaryAbility ability) const;
    Sprite GetTalentIcon(TalentIds talent) const;
    Sprite GetIslandImage(LevelIslandImageTypes island) const;
    /// The border and dashes of a perk tier; none for a tier outside the arrays.
    Sprite GetPerkBorder(int tier) const;
    Sprite GetPerkDashes(int tier) const;
    Sprite GetGoldIcon() const { return GoldImage; }
    Sprite GetGemIcon() const { return GemImage; }
    Sprite GetEventTokenIcon() const { return EventTokenImage; }
    Sprite GetEnergyIcon() const { return EnergyImage; }
    Sprite GetQuestionMark() const { return QuestionMarkImage; }

    /// The item's picture at a tier: its base picture at stage 0, or the evolved look of the tier's stage. A tier
    /// the tuning does not list, a negative stage or one past the evolved looks gives the base picture. None for
    /// an item not listed, and before the general tuning table is loaded (with an error line).
    Sprite GetItemIcon(WeaponID weaponID, int tier);
    /// The term of an item tier's name; "CommonDef" for a tier without one.
    static std::string GetTierName(int tier);

    /// One line per key in `used` that has no row, a row without a picture, or a second row that is never read;
    /// for an item that can take several tiers, per tier that `evolutionPerTier` (the general tuning table's map)
    /// does not list or whose stage has no evolved look; and per missing single picture. Empty when all is covered.
    std::vector<std::string> MissingIcons(const IconKeys& used,
                                          const platform::OrderedMap<int, int>& evolutionPerTier) const;

private:
    static inline platform::Ref<IconConfig> instance_;
};

}  // namespace game
