#include "content/foundation/Icons.h"

#include <string>
#include <vector>

#include "platform/json/Enum.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Colors.h"

namespace content {

using game::IconConfig;
using platform::Hex;

namespace {

IconConfig::Sprite Emoji(const std::string& name, const char* emoji) {
    const std::string full = "Icon/" + name;
    if (const auto* found = platform::Sprites::Find(full)) return found;
    return &platform::Sprites::AddEmoji(full, emoji);
}

template <class E>
std::string Name(E value) {
    return std::string(platform::json::EnumName(value));
}

// ---- items ----

/// The three evolved looks of a kind of equipment, stage 1 to 3.
struct Evolution {
    const char* kind;
    const char* looks[3];
};
const Evolution kBlade{"Blade", {"⚔", "🔱", "⚜"}};
const Evolution kBlunt{"Blunt", {"⚒", "🛠", "⛏"}};
const Evolution kAxe{"Axe", {"⛏", "⚒", "🔱"}};
const Evolution kShield{"Shield", {"🔰", "💠", "🏵"}};
const Evolution kHelmet{"Helmet", {"🪖", "🎩", "👑"}};
const Evolution kUpper{"UpperBody", {"🥋", "🦺", "🧥"}};
const Evolution kLower{"LowerBody", {"🩳", "👘", "🥻"}};
const Evolution kGloves{"Gloves", {"🥊", "🤛", "🤜"}};
const Evolution kRing{"Ring", {"📿", "🔮", "💎"}};
const Evolution kShoes{"Shoes", {"🥾", "👢", "🩰"}};

struct ItemLook {
    game::WeaponID id;
    const char* emoji;
    const Evolution* evolution;  // none: one picture at every tier
};

using W = game::WeaponID;
const ItemLook kItems[] = {
    {W::Weapon5, "🗡", &kBlade},
    {W::Mace, "🔨", &kBlunt},
    {W::Axe, "🪓", &kAxe},
    {W::Shield, "🛡", &kShield},
    {W::Sword, "🗡", &kBlade},
    {W::Hammer, "🔨", &kBlunt},
    {W::ArmorUpgrade, "🔩", nullptr},
    {W::WeaponUpgrade, "⚙", nullptr},
    {W::Tier1Helmet, "⛑", &kHelmet},
    {W::Tier1UpperBody, "👕", &kUpper},
    {W::Tier1LowerBody, "👖", &kLower},
    {W::Tier1Gloves, "🧤", &kGloves},
    {W::Tier1Ring, "💍", &kRing},
    {W::Tier1shoes, "👟", &kShoes},
    {W::Tier2Helmet, "⛑", &kHelmet},
    {W::Tier2UpperBody, "👕", &kUpper},
    {W::Tier2LowerBody, "👖", &kLower},
    {W::Tier2Gloves, "🧤", &kGloves},
    {W::Tier2Ring, "💍", &kRing},
    {W::Tier2shoes, "👟", &kShoes},
    {W::Shield2, "🛡", &kShield},
    {W::Club, "🏏", &kBlunt},
    {W::SwordTier3, "🗡", &kBlade},
    {W::Tier3Helmet, "⛑", &kHelmet},
    {W::Tier3UpperBody, "👕", &kUpper},
    {W::Tier3LowerBody, "👖", &kLower},
    {W::Tier3Gloves, "🧤", &kGloves},
    {W::Tier3Ring, "💍", &kRing},
    {W::Tier3shoes, "👟", &kShoes},
    {W::Weapon1, "🗡", &kBlade},
    {W::Weapon2, "🔪", &kBlade},
    {W::Weapon3, "🪃", &kBlade},
    {W::Weapon4, "🏒", &kBlunt},
    {W::Tier4Helmet, "⛑", &kHelmet},
    {W::Tier4UpperBody, "👕", &kUpper},
    {W::Tier4LowerBody, "👖", &kLower},
    {W::Tier4Gloves, "🧤", &kGloves},
    {W::Tier4Ring, "💍", &kRing},
    {W::Tier4shoes, "👟", &kShoes},
    {W::Tier5Helmet, "⛑", &kHelmet},
    {W::Tier5UpperBody, "👕", &kUpper},
    {W::Tier5LowerBody, "👖", &kLower},
    {W::Tier5Gloves, "🧤", &kGloves},
    {W::Tier5Ring, "💍", &kRing},
    {W::Tier5shoes, "👟", &kShoes},
    {W::Weapon6, "🗡", &kBlade},
    {W::Weapon7, "🔪", &kBlade},
    {W::Weapon8, "⚔", &kBlade},
    {W::Weapon9, "🪓", &kAxe},
    {W::Weapon10, "🔨", &kBlunt},
    {W::CharacterUpgradeMaterial, "🌟", nullptr},
    {W::TalentToken, "📘", nullptr},
    {W::ChestKeyTier1, "🔑", nullptr},
    {W::ChestKeyTier2, "🔑", nullptr},
    {W::ChestKeyTier3, "🗝", nullptr},
    {W::ChestKeyTier4, "🗝", nullptr},
    {W::ChestKeyTier5, "🗝", nullptr},
    {W::ChestKeyTier6, "🗝", nullptr},
    {W::SecondaryWeaponUpgradeMaterial, "🪵", nullptr},
    {W::JewelryUpgradeMaterial, "💠", nullptr},
    {W::LegsUpgradeMaterial, "🧵", nullptr},
    {W::GlovesUpgradeMaterial, "🧶", nullptr},
    {W::Tier1FuseMaterial, "🪨", nullptr},
    {W::Tier2FuseMaterial, "🔷", nullptr},
    {W::Tier3FuseMaterial, "🔶", nullptr},
    {W::Tier4FuseMaterial, "💜", nullptr},
    {W::Tier5FuseMaterial, "💛", nullptr},
    {W::AttackDamagePotion, "🧪", nullptr},
    {W::CritChancePotion, "🎯", nullptr},
    {W::CritDamagePotion, "💢", nullptr},
    {W::DamageReductionPotion, "🛡", nullptr},
    {W::GoldDropChancePotion, "🪙", nullptr},
    {W::AbilityRechargePotion, "⏳", nullptr},
    {W::FreeRespawnPotion, "💖", nullptr},
    {W::HeroFatigueRechargePotion, "🍵", nullptr},
    {W::BrindlecoveToken, "🦸", nullptr},
    {W::VikingToken, "🧔", nullptr},
    {W::KatanaLadyToken, "🥷", nullptr},
    {W::MonkToken, "🧘", nullptr},
    {W::MaoriToken, "🌺", nullptr},
};

// ---- everything else, by key ----

template <class K>
struct Look {
    K key;
    const char* emoji;
};

using game::AbilityTypes;
using game::CharacterTypes;
using game::EnemyTypes;
using game::ItemSecondaryAbility;
using game::LevelIslandImageTypes;
using game::Perks;
using game::StatsIdentifiers;
using game::TalentIds;

const Look<CharacterTypes> kHeroes[] = {{CharacterTypes::Brindlecove, "🦸"}, {CharacterTypes::Bruiser, "🧔"},
                                        {CharacterTypes::Warrior, "🥷"},     {CharacterTypes::Monk, "🧘"},
                                        {CharacterTypes::Samoan, "🌺"},         {CharacterTypes::UNDEFINED, "❔"}};

const Look<AbilityTypes> kAbilities[] = {{AbilityTypes::RangedExplosion, "💥"}, {AbilityTypes::RangedExplosion2, "🎆"},
                                         {AbilityTypes::Invincibility, "✨"},   {AbilityTypes::Invincibility2, "🌟"},
                                         {AbilityTypes::KnockBack, "🌀"},       {AbilityTypes::KnockBack2, "🌪"},
                                         {AbilityTypes::Electricity1, "⚡"},    {AbilityTypes::Electricity2, "🌩"},
                                         {AbilityTypes::Rage1, "😠"},           {AbilityTypes::Rage2, "😡"},
                                         {AbilityTypes::Locked, "🔒"}};

const Look<ItemSecondaryAbility> kSecondary[] = {
    {ItemSecondaryAbility::Bow, "🏹"}, {ItemSecondaryAbility::Pierce, "📌"},  {ItemSecondaryAbility::CrossBow, "🎯"},
    {ItemSecondaryAbility::Spin, "🌀"},   {ItemSecondaryAbility::Daggers, "🔪"}, {ItemSecondaryAbility::None, "➖"}};

const Look<TalentIds> kTalents[] = {{TalentIds::Health, "❤"},
                                    {TalentIds::Damage, "⚔"},
                                    {TalentIds::Recover, "💖"},
                                    {TalentIds::DamageReduction, "🛡"},
                                    {TalentIds::CritDamage, "💢"},
                                    {TalentIds::EquipmentEnhance, "🧰"},
                                    {TalentIds::CritChance, "🎯"},
                                    {TalentIds::WeaponEnhance, "🗡"},
                                    {TalentIds::CharacterEnhance, "🦸"},
                                    {TalentIds::AbilityDamageIncrease, "💥"},
                                    {TalentIds::PerkTriggerChance, "🎲"},
                                    {TalentIds::StartPerk, "🎁"},
                                    {TalentIds::PerkElementalDmg, "🔥"},
                                    {TalentIds::PerkNonElementalDmg, "💫"},
                                    {TalentIds::HealingStrength, "🩹"},
                                    {TalentIds::AbilityRecharge, "⏳"},
                                    {TalentIds::HealthDropChance, "🍖"},
                                    {TalentIds::XpRate, "📈"},
                                    {TalentIds::UpgradeMaterialDropChance, "🔩"},
                                    {TalentIds::CoinDropsCombat, "🪙"},
                                    {TalentIds::HeroCrystalDropChance, "🔮"},
                                    {TalentIds::CoinDropsChest, "💰"},
                                    {TalentIds::ItemDropRate, "🎒"},
                                    {TalentIds::RepeatPerkChance, "🔁"}};

const Look<Perks> kPerks[] = {{Perks::DamageIncrease, "🗡"},
                              {Perks::CritChanceIncrease, "🎯"},
                              {Perks::CritDamageIncrease, "💢"},
                              {Perks::IncreaseMaxHp, "❤"},
                              {Perks::Heal, "💚"},
                              {Perks::Burn, "🔥"},
                              {Perks::Ice, "❄"},
                              {Perks::ElectricCharge, "⚡"},
                              {Perks::DashPlosion, "💥"},
                              {Perks::DashTrail, "💨"},
                              {Perks::DeathBomb, "💣"},
                              {Perks::DeathStun, "💫"},
                              {Perks::BloodThirst, "🩸"},
                              {Perks::Circling, "🌀"},
                              {Perks::Adrenaline, "💉"},
                              {Perks::RandomProjectileSpawner, "🎇"},
                              {Perks::Backstab, "🔪"},
                              {Perks::DashProjectile, "🏹"},
                              {Perks::CirclingFire, "☄"},
                              {Perks::CirclingElectric, "🌩"},
                              {Perks::CirclingExplosive, "🧨"},
                              {Perks::CirclingPosion, "🫧"},
                              {Perks::FireDamageIncrease, "🌋"},
                              {Perks::ElectricDamageIncrease, "🔋"},
                              {Perks::ExplosionDamageIncrease, "🎆"},
                              {Perks::PosionDamageIncrease, "🧪"},
                              {Perks::Turret, "🗼"},
                              {Perks::FireTurret, "🏮"},
                              {Perks::ElectricTurret, "📡"},
                              {Perks::ExplosiveTurret, "🚀"},
                              {Perks::FireWave, "🌞"},
                              {Perks::ElectricWave, "🌐"},
                              {Perks::PoisonTurret, "🍄"},
                              {Perks::Poison, "☠"},
                              {Perks::ExplosiveWave, "🎊"},
                              {Perks::PoisonWave, "🦠"}};

const Look<EnemyTypes> kEnemies[] = {{EnemyTypes::Bear, "🐻"},
                                     {EnemyTypes::Viking, "🧔"},
                                     {EnemyTypes::Archer, "🏹"},
                                     {EnemyTypes::Snake, "🐍"},
                                     {EnemyTypes::Golum, "🗿"},
                                     {EnemyTypes::Spider, "🕷"},
                                     {EnemyTypes::MiniBoss, "👹"},
                                     {EnemyTypes::BigBoss, "👺"},
                                     {EnemyTypes::Slayer, "🥷"},
                                     {EnemyTypes::Skeleton, "💀"},
                                     {EnemyTypes::Magma, "🌋"},
                                     {EnemyTypes::MechBoss, "🤖"},
                                     {EnemyTypes::BomberMan, "💣"},
                                     {EnemyTypes::Shaman, "🧙"},
                                     {EnemyTypes::BombEnemy, "🧨"},
                                     {EnemyTypes::Wolf, "🐺"},
                                     {EnemyTypes::MiniOrc, "👾"},
                                     {EnemyTypes::ReskinShaman, "🧝"},
                                     {EnemyTypes::MagmaBoss, "🔥"},
                                     {EnemyTypes::MechBossMagmaVariant, "🦾"},
                                     {EnemyTypes::OrcBoss, "👿"},
                                     {EnemyTypes::Pot, "🏺"},
                                     {EnemyTypes::VooDoo, "🪆"},
                                     {EnemyTypes::SummonerTracer, "👻"},
                                     {EnemyTypes::Boomerang, "🪃"},
                                     {EnemyTypes::Zombie, "🧟"},
                                     {EnemyTypes::Ghoul, "🧛"},
                                     {EnemyTypes::Summoner, "🔮"},
                                     {EnemyTypes::EliteGorilla, "🦍"},
                                     {EnemyTypes::Hatchling, "🐣"},
                                     {EnemyTypes::BiggerHatchling, "🐥"},
                                     {EnemyTypes::NestKeeper, "🦅"},
                                     {EnemyTypes::Werewolf, "🌕"},
                                     {EnemyTypes::TemplateEnemy, "❓"},
                                     {EnemyTypes::StoneGolem, "🪨"},
                                     {EnemyTypes::TreeEnt, "🌳"},
                                     {EnemyTypes::EliteBear, "🐼"},
                                     {EnemyTypes::EliteCursedKnight, "⚰"},
                                     {EnemyTypes::EliteDwarf, "🧌"},
                                     {EnemyTypes::EliteFortGollum, "🏯"},
                                     {EnemyTypes::EliteKnight, "🤺"},
                                     {EnemyTypes::EliteMagma, "☄"},
                                     {EnemyTypes::EliteMutant, "🦠"},
                                     {EnemyTypes::EliteOrc, "👹"},
                                     {EnemyTypes::EliteRock, "⛰"},
                                     {EnemyTypes::EliteShield, "🛡"},
                                     {EnemyTypes::EliteSkeleton, "☠"},
                                     {EnemyTypes::EliteSnake, "🐉"},
                                     {EnemyTypes::EliteSummoner, "🕯"},
                                     {EnemyTypes::EliteundeadKnight, "🧟"},
                                     {EnemyTypes::BossGorilla, "🦧"},
                                     {EnemyTypes::Stonegolem, "🗿"}};

// The island of every biome number that a stage can name, the night biomes included.
const Look<int> kIslands[] = {{1, "🏡"},    {2, "🏜"}, {3, "🌴"}, {4, "🪦"},  {5, "🏰"}, {6, "🌵"},
                              {7, "🦜"}, {8, "⚰"},    {9, "🌃"}, {12, "🧱"}, {14, "🚧"}};

const Look<StatsIdentifiers> kStats[] = {{StatsIdentifiers::Damage, "⚔"},
                                         {StatsIdentifiers::Health, "❤"},
                                         {StatsIdentifiers::DamageReduction, "🛡"},
                                         {StatsIdentifiers::ProjectileReduction, "🏹"},
                                         {StatsIdentifiers::CritChance, "🎯"},
                                         {StatsIdentifiers::CritDamageStat, "💢"},
                                         {StatsIdentifiers::DodgeChance, "💨"},
                                         {StatsIdentifiers::FireDamage, "🔥"},
                                         {StatsIdentifiers::LightningDamage, "⚡"},
                                         {StatsIdentifiers::ExplosionDamage, "💥"},
                                         {StatsIdentifiers::ConsumableModidifer, "🧪"}};

const char* const kGold[] = {"🪙", "💰", "🏦"};
const char* const kGems[] = {"💎", "💠", "🔮", "👛", "💼", "🏆"};
const char* const kChests[] = {"🎁", "🧰"};

// Item and talent tiers 0 to 6: none, common, great, rare, epic, legendary, artefact.
const glm::vec4 kTierColours[] = {Hex(0x9AA3AE), Hex(0xC3CAD3), Hex(0x8BE07A), Hex(0x6FB6FF),
                                  Hex(0xC98BFF), Hex(0xFFD166), Hex(0xFF6B6B)};
const glm::vec4 kTierBackgrounds[] = {Hex(0x4B5058), Hex(0x646B75), Hex(0x3E8A33), Hex(0x2F6DB5),
                                      Hex(0x7440B0), Hex(0xC28A1C), Hex(0xB23A3A)};
const char* const kTierBadges[] = {"⚫", "⚪", "🟢", "🔵", "🟣", "🟡", "🔴"};
const char* const kTalentTierBadges[] = {"0️⃣", "1️⃣", "2️⃣", "3️⃣", "4️⃣", "5️⃣", "6️⃣"};
// Perk tiers 0 to 5.
const char* const kPerkBorders[] = {"⬜", "🟩", "🟦", "🟪", "🟨", "🟥"};
const char* const kPerkDashes[] = {"⚪", "🟢", "🔵", "🟣", "🟡", "🔴"};

template <class Row, class K, class Table>
void Fill(std::vector<Row>& rows, const char* table, const Table& looks, K Row::*key) {
    for (const auto& look : looks) {
        Row row;
        row.*key = static_cast<K>(look.key);
        if constexpr (std::is_same_v<decltype(look.key), int>)
            row.image = Emoji(std::string(table) + "/" + std::to_string(look.key), look.emoji);
        else
            row.image = Emoji(std::string(table) + "/" + Name(look.key), look.emoji);
        rows.push_back(row);
    }
}

}  // namespace

void WireIconConfig(IconConfig& icons) {
    icons.GoldImage = Emoji("Gold", "🪙");
    icons.GemImage = Emoji("Gem", "💎");
    icons.EventTokenImage = Emoji("EventToken", "🎟");
    icons.EnergyImage = Emoji("Energy", "⚡");
    icons.QuestionMarkImage = Emoji("QuestionMark", "❓");

    for (const ItemLook& item : kItems) {
        IconConfig::WeaponIcon row;
        row.ID = item.id;
        row.image = Emoji("Item/" + Name(item.id), item.emoji);
        if (item.evolution) {
            for (int stage = 0; stage < 3; ++stage) {
                row.EvolvedItems.push_back(
                    Emoji(std::string("Evolved/") + item.evolution->kind + "/" + std::to_string(stage + 1),
                          item.evolution->looks[stage]));
            }
        }
        icons.WeaponIcons.push_back(std::move(row));
    }
    for (int tier = 0; tier <= 6; ++tier) {
        icons.TierIcons.push_back({tier, Emoji("Tier/" + std::to_string(tier), kTierBadges[tier])});
        icons.TierColors.push_back({tier, kTierColours[tier]});
        icons.TierBGColors.push_back({tier, kTierBackgrounds[tier]});
        icons.TalentTierIcons.push_back({tier, Emoji("TalentTier/" + std::to_string(tier), kTalentTierBadges[tier])});
        icons.TalentTierColors.push_back({tier, kTierColours[tier]});
        icons.TalentTierBGColors.push_back({tier, kTierBackgrounds[tier]});
    }
    icons.TalentTreeColors = {{game::TalentCategory::Power, Hex(0xFF7A6B)},
                              {game::TalentCategory::Vitality, Hex(0x8FE35A)},
                              {game::TalentCategory::Fortune, Hex(0xFFD166)}};
    icons.TalentTreeBGColors = {{game::TalentCategory::Power, Hex(0x8E231C)},
                                {game::TalentCategory::Vitality, Hex(0x25701A)},
                                {game::TalentCategory::Fortune, Hex(0xA8741A)}};
    icons.PerkBgColors = {{game::PerkColors::Red, Hex(0x8E231C)},
                          {game::PerkColors::Green, Hex(0x25701A)},
                          {game::PerkColors::Yellow, Hex(0xA8741A)},
                          {game::PerkColors::none, Hex(0x2A2E6E)}};
    icons.PerkIconColors = {{game::PerkColors::Red, Hex(0xFF9A8F)},
                            {game::PerkColors::Green, Hex(0xB7F291)},
                            {game::PerkColors::Yellow, Hex(0xFFE08A)},
                            {game::PerkColors::none, Hex(0xFFFFFF)}};
    // Deep enough to read on the cream panels they letter.
    icons.difficultyForeshadowingColors = {
        {game::DifficultyTypes::VeryEasy, Hex(0x2A7F35)}, {game::DifficultyTypes::Easy, Hex(0x4F7D17)},
        {game::DifficultyTypes::Normal, Hex(0x9C6A00)},   {game::DifficultyTypes::Hard, Hex(0xC2560A)},
        {game::DifficultyTypes::VeryHard, Hex(0xC0302A)}, {game::DifficultyTypes::Extreme, Hex(0x8E3FC0)}};
    for (int tier = 0; tier < 6; ++tier) {
        icons.PerkTierBorders.push_back(Emoji("PerkBorder/" + std::to_string(tier), kPerkBorders[tier]));
        icons.PerkTierDashes.push_back(Emoji("PerkDashes/" + std::to_string(tier), kPerkDashes[tier]));
    }

    Fill(icons.CharacterIcons, "Hero", kHeroes, &IconConfig::CharacterIcon::CharacterType);
    Fill(icons.AbilityIcons, "Ability", kAbilities, &IconConfig::AbilityIcon::AbilityType);
    Fill(icons.SecondaryAbilityIcons, "Secondary", kSecondary, &IconConfig::SecondaryAbilityImage::AbilityType);
    Fill(icons.TalentIcons, "Talent", kTalents, &IconConfig::TalentIcon::ID);
    Fill(icons.PerkIcons, "Perk", kPerks, &IconConfig::PerkIcon::Perk);
    Fill(icons.EnemyIcons, "Enemy", kEnemies, &IconConfig::EnemyImage::EnemyType);
    Fill(icons.IslandImages, "Island", kIslands, &IconConfig::IslandImage::IslandType);
    Fill(icons.StatIcons, "Stat", kStats, &IconConfig::StatIcon::Stat);
    for (int i = 0; i < 3; ++i) {
        const auto type = static_cast<game::StoreGoldTypes>(i);
        icons.StorGoldIcons.push_back({type, Emoji("StoreGold/" + Name(type), kGold[i])});
    }
    for (int i = 0; i < 6; ++i) {
        const auto type = static_cast<game::StoreGemTypes>(i);
        icons.StorGemIcons.push_back({type, Emoji("StoreGems/" + Name(type), kGems[i])});
    }
    for (int i = 0; i < 2; ++i) {
        const auto type = static_cast<game::StoreChestTypes>(i);
        icons.StoreChestIcons.push_back({type, Emoji("StoreChest/" + Name(type), kChests[i])});
    }
}

game::HeroScriptableObject HeroEnergyBadges() {
    game::HeroScriptableObject badges;
    for (const auto& look : kHeroes)
        if (look.key != CharacterTypes::UNDEFINED)
            badges.heroCharacters.push_back({look.key, Emoji("Hero/" + Name(look.key), look.emoji)->Name()});
    return badges;
}

platform::Ref<IconConfig> AddIconConfig(platform::Ref<platform::Object> parent) {
    auto icons = parent->Add<IconConfig>();
    WireIconConfig(*icons);
    return icons;
}

}  // namespace content
