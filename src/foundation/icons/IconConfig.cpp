/*
 * Answers icon and colour lookups by scanning small tables, and lists the gaps in those tables.
 * Nearly every getter names a table and its key member and leaves the search to First, through
 * ColourOf or PictureOf, which supply the fallback; perk borders and dashes go by position through
 * At. GetItemIcon takes one step more, turning a tier into an evolution stage with a map it copies
 * from MiscellaneousConfig. MissingIcons reads the same tables through the same First, so what it
 * reports matches what the getters would find.
 */
#include "foundation/icons/IconConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/tuning/MiscellaneousConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace game {

namespace {

// A linear scan in table order. The result points into the vector, so it must not be kept across a
// change to the table. K is deduced from both the member and the value, so the two types have to
// agree exactly.
template <class Row, class K>
const Row* First(const std::vector<Row>& rows, K Row::*key, K value) {
    for (const Row& row : rows)
        if (row.*key == value) return &row;
    return nullptr;
}

template <class Row, class K>
IconConfig::Colour ColourOf(const std::vector<Row>& rows, K Row::*key, K value) {
    const Row* row = First(rows, key, value);
    return row ? row->hexcode : IconConfig::Colour(1, 1, 1, 1);
}

// Null stands for two cases, no row and a row without a picture; Check is what tells them apart.
template <class Row, class K>
IconConfig::Sprite PictureOf(const std::vector<Row>& rows, K Row::*key, K value) {
    const Row* row = First(rows, key, value);
    return row ? row->image : nullptr;
}

IconConfig::Sprite At(const std::vector<IconConfig::Sprite>& pictures, int position) {
    // The negative test comes first, since the cast below would turn -1 into a huge index.
    if (position < 0 || position >= static_cast<int>(pictures.size())) return nullptr;
    return pictures[static_cast<std::size_t>(position)];
}

template <class K>
std::string NameOf(K key) {
    // Plain int tiers have no enum name to ask for, so this branch must be settled at compile
    // time.
    if constexpr (std::is_same_v<K, int>) {
        return std::to_string(key);
    } else {
        const std::string_view name = platform::json::EnumName(key);
        // An enum value without a name is shown as its number, so a fault line still says which
        // key is meant.
        return name.empty() ? std::to_string(static_cast<int>(key)) : std::string(name);
    }
}

/// Faults of one keyed table: keys without a row, rows without a picture (when rows carry one), and repeated keys.
template <class Row, class K>
void Check(const char* table, const std::vector<Row>& rows, K Row::*key, const std::set<K>& used,
           std::vector<std::string>& faults) {
    // This pass covers every row, even for keys the game does not use. Each repeat adds a line:
    // keys 1, 1, 1 give two.
    std::set<K> seen;
    for (const Row& row : rows) {
        if (!seen.insert(row.*key).second) {
            faults.push_back(std::string(table) + ": " + NameOf(row.*key) +
                             " is listed twice; the second row is "
                             "never read");
        }
    }
    // Only the first row of a key is judged, as that is the one lookups return. A picture in a
    // later duplicate does not help.
    for (const K& k : used) {
        const Row* row = First(rows, key, k);
        if (!row) {
            // The test below exists only for row types with an image member; colour tables skip it
            // and can report just missing and repeated rows.
            faults.push_back(std::string(table) + ": no row for " + NameOf(k));
        } else if constexpr (requires { row->image; }) {
            if (!row->image) faults.push_back(std::string(table) + ": the row of " + NameOf(k) + " has no picture");
        }
    }
}

}  // namespace

void IconConfig::OnCreate() {
    // A registered instance whose object is already doomed does not count, so its replacement can
    // register before the old one is gone.
    if (instance_ && !instance_->Owner().IsDoomed()) {
        // Destroys the whole owning object, not just this component, and returns before instance_
        // is touched.
        platform::Destroy(platform::Ref<platform::Object>(&Owner()));
        return;
    }
    instance_ = this;
}

IconConfig::Colour IconConfig::GetTierColor(int tier) const {
    return ColourOf(TierColors, &TierColor::Tier, tier);
}
IconConfig::Colour IconConfig::GetTierBGColor(int tier) const {
    return ColourOf(TierBGColors, &TierColor::Tier, tier);
}
// Talent tiers share the row type of item tiers but have tables of their own, so tier 3 can have a
// different colour in each.
IconConfig::Colour IconConfig::GetTalentTierColor(int tier) const {
    return ColourOf(TalentTierColors, &TierColor::Tier, tier);
}
IconConfig::Colour IconConfig::GetTalentTierBGColor(int tier) const {
    return ColourOf(TalentTierBGColors, &TierColor::Tier, tier);
}
IconConfig::Colour IconConfig::GetTalentTreeColor(TalentCategory tree) const {
    return ColourOf(TalentTreeColors, &TreeColor::tree, tree);
}
IconConfig::Colour IconConfig::GetTalentTreeBGColor(TalentCategory tree) const {
    return ColourOf(TalentTreeBGColors, &TreeColor::tree, tree);
}
IconConfig::Colour IconConfig::GetPerkBGColor(PerkColors color) const {
    return ColourOf(PerkBgColors, &PerkBGcolor::color, color);
}
IconConfig::Colour IconConfig::GetPerkIconColor(PerkColors color) const {
    return ColourOf(PerkIconColors, &PerkBGcolor::color, color);
}

std::string IconConfig::GetDifficultyColorHex(DifficultyTypes difficulty) const {
    const Colour c = ColourOf(difficultyForeshadowingColors, &DifficultyForeshadowingColors::Difficulty, difficulty);
    auto channel = [](float v) {
        // The clamp keeps each channel within 0 to 255, hence two hex digits; 0.5 becomes 127.5,
        // rounds to 128 and prints as 80.
        return static_cast<int>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));  // half to even
    };
    // Exactly fits "#", six digits and the closing null. Alpha is left out.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(c.x), channel(c.y), channel(c.z));
    return text;
}

IconConfig::Sprite IconConfig::GetTierIcon(int tier) const {
    return PictureOf(TierIcons, &TierIcon::Tier, tier);
}
IconConfig::Sprite IconConfig::GetTalentTier(int tier) const {
    return PictureOf(TalentTierIcons, &TalentTierIcon::Tier, tier);
}
IconConfig::Sprite IconConfig::GetPerkIcon(Perks perk) const {
    return PictureOf(PerkIcons, &PerkIcon::Perk, perk);
}
IconConfig::Sprite IconConfig::GetCharacterIcon(CharacterTypes hero) const {
    return PictureOf(CharacterIcons, &CharacterIcon::CharacterType, hero);
}
IconConfig::Sprite IconConfig::GetAbilityIcon(AbilityTypes ability) const {
    return PictureOf(AbilityIcons, &AbilityIcon::AbilityType, ability);
}
IconConfig::Sprite IconConfig::GetStoreGoldIcon(StoreGoldTypes type) const {
    return PictureOf(StorGoldIcons, &StoreGoldIcon::StoreType, type);
}
IconConfig::Sprite IconConfig::GetStoreGemIcon(StoreGemTypes type) const {
    return PictureOf(StorGemIcons, &StoreGemIcon::StoreType, type);
}
IconConfig::Sprite IconConfig::GetStoreChestIcon(StoreChestTypes type) const {
    return PictureOf(StoreChestIcons, &StoreChestIcon::StoreType, type);
}
IconConfig::Sprite IconConfig::GetChestIcon(ChestTypes type) const {
    return PictureOf(ChestIcons, &ChestIcon::ChestType, type);
}
// Static, so a screen can call it without holding the config; with no instance or no picture it
// does nothing.
void IconConfig::ShowChest(const platform::Ref<platform::Image>& picture, ChestTypes type) {
    auto icons = Instance();
    if (!icons || !picture) return;
    if (Sprite look = icons->GetChestIcon(type)) picture->SetSprite(look);
}
IconConfig::Sprite IconConfig::GetStatIcon(StatsIdentifiers stat) const {
    return PictureOf(StatIcons, &StatIcon::Stat, stat);
}
IconConfig::Sprite IconConfig::GetEnemyIcon(EnemyTypes enemy) const {
    return PictureOf(EnemyIcons, &EnemyImage::EnemyType, enemy);
}
IconConfig::Sprite IconConfig::GetSecondaryAbilityIcon(ItemSecondaryAbility ability) const {
    return PictureOf(SecondaryAbilityIcons, &SecondaryAbilityImage::AbilityType, ability);
}
IconConfig::Sprite IconConfig::GetTalentIcon(TalentIds talent) const {
    return PictureOf(TalentIcons, &TalentIcon::ID, talent);
}
IconConfig::Sprite IconConfig::GetIslandImage(LevelIslandImageTypes island) const {
    return PictureOf(IslandImages, &IslandImage::IslandType, island);
}
// The tier is the index itself, so tier 0 takes the first entry, unlike the keyed tables where row
// order matters only for duplicates.
IconConfig::Sprite IconConfig::GetPerkBorder(int tier) const {
    return At(PerkTierBorders, tier);
}
IconConfig::Sprite IconConfig::GetPerkDashes(int tier) const {
    return At(PerkTierDashes, tier);
}

IconConfig::Sprite IconConfig::GetItemIcon(WeaponID weaponID, int tier) {
    auto misc = MiscellaneousConfig::Instance();
    const auto* evolution = misc ? misc->EvolutionPerTierDictionary() : nullptr;
    if (!evolution) {
        // The line tells a config that is absent or not loaded (False) from one that is loaded but
        // has no map (True).
        const bool loaded = misc && misc->MiscellaneousConfigLoaded;
        platform::Log::Error(std::string("Null was Config Loaded => [<color=green>") + (loaded ? "True" : "False") +
                             "</color>], So Dictionary is Null");
        return nullptr;
    }
    // Copied on every call, before the item is looked up, so the member is refreshed even for an
    // unlisted item. This is why the method is not const.
    EvolutionPerTier = *evolution;
    const WeaponIcon* row = First(WeaponIcons, &WeaponIcon::ID, weaponID);
    if (!row) return nullptr;
    const auto stage = EvolutionPerTier.find(tier);
    // Stage 0 means the base picture, so a usable stage runs from 1 to the number of evolved
    // looks.
    if (stage == EvolutionPerTier.end() || stage->second <= 0 ||
        stage->second > static_cast<int>(row->EvolvedItems.size())) {
        return row->image;
    }
    // Stages count from 1 and the vector from 0: a tier at stage 2 shows EvolvedItems[1]. An empty
    // entry is returned as null, without falling back to the base picture.
    return row->EvolvedItems[static_cast<std::size_t>(stage->second - 1)];
}

std::string IconConfig::GetTierName(int tier) {
    switch (tier) {
        case 1: return "COMMON_TIER";
        case 2: return "GREAT_TIER";
        case 3: return "RARE_TIER";
        case 4: return "EPIC_TIER";
        case 5: return "LEGENDARY_TIER";
        case 6: return "ARTICACT_TIER";
        default: return "CommonDef";
    }
}

// Works from the map passed in rather than the EvolutionPerTier member, which stays empty until an
// item lookup fills it.
std::vector<std::string> IconConfig::MissingIcons(const IconKeys& used,
                                                  const platform::OrderedMap<int, int>& evolutionPerTier) const {
    std::vector<std::string> faults;
    const std::pair<const char*, Sprite> singles[] = {{"GoldImage", GoldImage},
                                                      {"GemImage", GemImage},
                                                      {"EventTokenImage", EventTokenImage},
                                                      {"EnergyImage", EnergyImage},
                                                      {"QuestionMarkImage", QuestionMarkImage}};
    for (const auto& [name, picture] : singles)
        if (!picture) faults.push_back(std::string(name) + ": no picture");

    // Check wants a plain set of keys, while `used.items` pairs each item with its tiers.
    std::set<WeaponID> items;
    for (const auto& [id, tiers] : used.items) items.insert(id);
    Check("WeaponIcons", WeaponIcons, &WeaponIcon::ID, items, faults);
    for (const auto& [id, tiers] : used.items) {
        const WeaponIcon* row = First(WeaponIcons, &WeaponIcon::ID, id);
        // Check has already reported the missing row.
        if (!row) continue;
        // Looks at every evolved entry, including ones no tier leads to.
        for (Sprite evolved : row->EvolvedItems)
            if (!evolved) faults.push_back("WeaponIcons: an evolved look of " + NameOf(id) + " has no picture");
        if (tiers.size() < 2) continue;  // an item of one tier always shows one picture
        for (int tier : tiers) {
            // Mirrors the bounds of GetItemIcon, but accepts stage 0 as the base picture. With two
            // evolved looks, a tier at stage 3 is reported; there the lookup would quietly show
            // the base picture.
            const auto stage = evolutionPerTier.find(tier);
            if (stage == evolutionPerTier.end()) {
                faults.push_back("EvolutionPerTier: no stage for tier " + std::to_string(tier) + ", which " +
                                 NameOf(id) + " can have");
            } else if (stage->second < 0 || stage->second > static_cast<int>(row->EvolvedItems.size())) {
                faults.push_back("WeaponIcons: " + NameOf(id) + " has no evolved look for stage " +
                                 std::to_string(stage->second) + " (tier " + std::to_string(tier) + ")");
            }
        }
    }
    // Icons, colours and background colours of item tiers are held to one key set, so a tier
    // missing from all three tables gives three lines.
    Check("TierIcons", TierIcons, &TierIcon::Tier, used.itemTiers, faults);
    Check("TierColors", TierColors, &TierColor::Tier, used.itemTiers, faults);
    Check("TierBGColors", TierBGColors, &TierColor::Tier, used.itemTiers, faults);
    Check("TalentTierIcons", TalentTierIcons, &TalentTierIcon::Tier, used.talentTiers, faults);
    Check("TalentTierColors", TalentTierColors, &TierColor::Tier, used.talentTiers, faults);
    Check("TalentTierBGColors", TalentTierBGColors, &TierColor::Tier, used.talentTiers, faults);
    Check("TalentTreeColors", TalentTreeColors, &TreeColor::tree, used.talentTrees, faults);
    Check("TalentTreeBGColors", TalentTreeBGColors, &TreeColor::tree, used.talentTrees, faults);
    Check("TalentIcons", TalentIcons, &TalentIcon::ID, used.talents, faults);
    Check("CharacterIcons", CharacterIcons, &CharacterIcon::CharacterType, used.heroes, faults);
    Check("AbilityIcons", AbilityIcons, &AbilityIcon::AbilityType, used.abilities, faults);
    Check("SecondaryAbilityIcons", SecondaryAbilityIcons, &SecondaryAbilityImage::AbilityType, used.secondaryAbilities,
          faults);
    Check("PerkIcons", PerkIcons, &PerkIcon::Perk, used.perks, faults);
    Check("PerkBgColors", PerkBgColors, &PerkBGcolor::color, used.perkColors, faults);
    Check("PerkIconColors", PerkIconColors, &PerkBGcolor::color, used.perkColors, faults);
    // `perkTiers` is a count: 3 checks positions 0, 1 and 2. Going through the getters makes a
    // short array and an empty entry report alike.
    for (int tier = 0; tier < used.perkTiers; ++tier) {
        if (!GetPerkBorder(tier)) faults.push_back("PerkTierBorders: no picture at " + std::to_string(tier));
        if (!GetPerkDashes(tier)) faults.push_back("PerkTierDashes: no picture at " + std::to_string(tier));
    }
    Check("EnemyIcons", EnemyIcons, &EnemyImage::EnemyType, used.enemies, faults);
    Check("IslandImages", IslandImages, &IslandImage::IslandType, used.islands, faults);
    Check("StorGoldIcons", StorGoldIcons, &StoreGoldIcon::StoreType, used.storeGold, faults);
    Check("StorGemIcons", StorGemIcons, &StoreGemIcon::StoreType, used.storeGems, faults);
    Check("StoreChestIcons", StoreChestIcons, &StoreChestIcon::StoreType, used.storeChests, faults);
    Check("ChestIcons", ChestIcons, &ChestIcon::ChestType, used.chests, faults);
    Check("StatIcons", StatIcons, &StatIcon::Stat, used.stats, faults);
    // The table name is plain text in the fault line, so it has to be changed by hand if the
    // member is renamed.
    Check("difficultyForeshadowingColors", difficultyForeshadowingColors, &DifficultyForeshadowingColors::Difficulty,
          used.difficulties, faults);
    return faults;
}

}  // namespace game
