/*
 * Turns fixed tables of emoji and colours into the rows of an IconConfig, registering a named
 * sprite for each picture on the way. A table entry passes through Emoji, which finds or creates
 * the sprite, and ends in a row that holds the sprite's pointer. Tables that pair one key with one
 * emoji share the Fill template, while items, tiers and shop goods have loops of their own because
 * their rows are built differently. The sprite registry is the shared state: a name that is
 * already there is reused, so the hero badges and the config can be built in either order.
 */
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

// Finds or registers the sprite for a name and returns its address, which the config rows then
// hold. The name alone decides the picture: when it is already registered, the emoji passed in is
// ignored. Two entries that should look different therefore need different names, and changing an
// emoji has no effect on a sprite that already exists.
IconConfig::Sprite Emoji(const std::string& name, const char* emoji) {
    // The prefix keeps these sprites apart from those registered under plain names, such as
    // ConsoleClear. Tier 3 becomes "Icon/Tier/3".
    const std::string full = "Icon/" + name;
    // Without this lookup, each item of a kind would register the same evolved sprites again: six
    // items share the sword looks alone.
    if (const auto* found = platform::Sprites::Find(full)) return found;
    return &platform::Sprites::AddEmoji(full, emoji);
}

// Gives the enum value's text for use inside a sprite name. Within one table these texts have to
// differ, because a second key with the same text would be given the first key's picture by Emoji.
template <class E>
std::string Name(E value) {
    return std::string(platform::json::EnumName(value));
}

// ---- items ----

/// The three evolved looks of a kind of equipment, stage 1 to 3. Each stays the thing the item is named for: a
/// sword evolves into finer swords, never into a trident, and a chestplate never into a robe; where no second
/// picture of the thing exists the stages keep the one, and the tier's colours tell them apart.
struct Evolution {
    // Part of the sprite name, as in "Icon/Evolved/Boots/3", so it must be unique among the
    // evolutions. Two kinds with the same text would share whichever pictures were registered
    // first.
    const char* kind;
    // Index 0 is stage 1 and index 2 is stage 3. The loop in WireIconConfig reads exactly three
    // entries, so its bound and this size have to change together.
    const char* looks[3];
};
const Evolution kSword{"Sword", {"⚔", "⚔", "⚔"}};
// Shared by Weapon4, Weapon5 and Weapon10, which differ in their WeaponID but show the same
// evolved sprites.
const Evolution kDaggers{"Daggers", {"🗡", "🗡", "🗡"}};
// Serves both the mace and the hammer. Giving one of them a look of its own takes a new Evolution
// with a new kind, since a change here alters both.
const Evolution kBlunt{"Blunt", {"🔨", "🔨", "🔨"}};
const Evolution kClub{"Club", {"🏏", "🏏", "🏏"}};
const Evolution kAxe{"Axe", {"🪓", "🪓", "🪓"}};
const Evolution kSpear{"Spear", {"🔱", "🔱", "🔱"}};
const Evolution kStaff{"Staff", {"🦯", "🦯", "🦯"}};
const Evolution kShield{"Shield", {"🛡", "🛡", "🛡"}};
// The helmets of all five armour tiers point here, so their fifteen evolved entries are served by
// three registered sprites. The other armour pieces and the rings work the same way.
const Evolution kHelmet{"Helmet", {"🪖", "🪖", "🪖"}};
const Evolution kChest{"Chestplate", {"🦺", "🦺", "🦺"}};
const Evolution kGreaves{"Greaves", {"👖", "👖", "👖"}};
const Evolution kGloves{"Gloves", {"🧤", "🧤", "🧤"}};
const Evolution kRing{"Ring", {"💍", "💍", "💍"}};
// The one kind whose picture changes: stages 1 and 2 show the hiking boot and stage 3 the tall
// boot.
const Evolution kBoots{"Boots", {"🥾", "🥾", "👢"}};

// One item's picture, and optionally the evolution that it follows. Many items may point to the
// same Evolution, so the pointer refers to one of the constants above and owns nothing.
struct ItemLook {
    game::WeaponID id;
    const char* emoji;
    const Evolution* evolution;  // none: one picture at every tier
};

using W = game::WeaponID;
// Each row becomes one WeaponIcon, in this order. For an item with an evolution, the emoji here is
// the same as the evolution's first look, so the plain item and its stage 1 match; a change to one
// needs the same change to the other. An id without a row gets no WeaponIcon from this table.
const ItemLook kItems[] = {
    {W::Weapon5, "🗡", &kDaggers},  // twin daggers
    {W::Mace, "🔨", &kBlunt},
    {W::Axe, "🪓", &kAxe},
    {W::Shield, "🛡", &kShield},
    {W::Sword, "⚔", &kSword},
    {W::Hammer, "🔨", &kBlunt},
    {W::ArmorUpgrade, "🔩", nullptr},      // scraps of metal
    {W::WeaponUpgrade, "🧱", nullptr},  // a whetstone's block
    {W::Tier1Helmet, "🪖", &kHelmet},
    {W::Tier1UpperBody, "🦺", &kChest},
    {W::Tier1LowerBody, "👖", &kGreaves},
    {W::Tier1Gloves, "🧤", &kGloves},
    {W::Tier1Ring, "💍", &kRing},
    {W::Tier1shoes, "🥾", &kBoots},
    {W::Tier2Helmet, "🪖", &kHelmet},
    {W::Tier2UpperBody, "🦺", &kChest},
    {W::Tier2LowerBody, "👖", &kGreaves},
    {W::Tier2Gloves, "🧤", &kGloves},
    {W::Tier2Ring, "💍", &kRing},
    {W::Tier2shoes, "🥾", &kBoots},
    {W::Shield2, "🛡", &kShield},
    {W::Club, "🏏", &kClub},
    {W::SwordTier3, "⚔", &kSword},
    {W::Tier3Helmet, "🪖", &kHelmet},
    {W::Tier3UpperBody, "🦺", &kChest},
    {W::Tier3LowerBody, "👖", &kGreaves},
    {W::Tier3Gloves, "🧤", &kGloves},
    {W::Tier3Ring, "💍", &kRing},
    {W::Tier3shoes, "🥾", &kBoots},
    {W::Weapon1, "⚔", &kSword},       // a katana
    {W::Weapon2, "🦯", &kStaff},    // a long staff
    {W::Weapon3, "⚔", &kSword},       // a greatsword
    {W::Weapon4, "🗡", &kDaggers},  // light daggers
    {W::Tier4Helmet, "🪖", &kHelmet},
    {W::Tier4UpperBody, "🦺", &kChest},
    {W::Tier4LowerBody, "👖", &kGreaves},
    {W::Tier4Gloves, "🧤", &kGloves},
    {W::Tier4Ring, "💍", &kRing},
    {W::Tier4shoes, "🥾", &kBoots},
    {W::Tier5Helmet, "🪖", &kHelmet},
    {W::Tier5UpperBody, "🦺", &kChest},
    {W::Tier5LowerBody, "👖", &kGreaves},
    {W::Tier5Gloves, "🧤", &kGloves},
    {W::Tier5Ring, "💍", &kRing},
    {W::Tier5shoes, "🥾", &kBoots},
    {W::Weapon6, "⚔", &kSword},  // a katana
    {W::Weapon7, "🔱", &kSpear},
    {W::Weapon8, "🪓", &kAxe},
    {W::Weapon9, "⚔", &kSword},                   // a greatsword
    {W::Weapon10, "🗡", &kDaggers},             // daggers
    {W::CharacterUpgradeMaterial, "🔮", nullptr},  // a crystal
    {W::TalentToken, "🏅", nullptr},
    {W::ChestKeyTier1, "🔑", nullptr},
    {W::ChestKeyTier2, "🔑", nullptr},
    {W::ChestKeyTier3, "🔑", nullptr},
    {W::ChestKeyTier4, "🔑", nullptr},
    {W::ChestKeyTier5, "🔑", nullptr},
    {W::ChestKeyTier6, "🗝", nullptr},                // the ancient one
    {W::SecondaryWeaponUpgradeMaterial, "📌", nullptr},  // rivets
    {W::JewelryUpgradeMaterial, "✨", nullptr},          // dust of gems
    {W::LegsUpgradeMaterial, "🪢", nullptr},          // straps
    {W::GlovesUpgradeMaterial, "⛓", nullptr},           // links
    {W::Tier1FuseMaterial, "🪨", nullptr},
    {W::Tier2FuseMaterial, "💠", nullptr},
    {W::Tier3FuseMaterial, "🔷", nullptr},
    {W::Tier4FuseMaterial, "🧿", nullptr},
    {W::Tier5FuseMaterial, "🔶", nullptr},
    {W::AttackDamagePotion, "🧪", nullptr},
    {W::CritChancePotion, "⚗", nullptr},
    {W::CritDamagePotion, "🍷", nullptr},
    {W::DamageReductionPotion, "🫙", nullptr},
    {W::GoldDropChancePotion, "🍾", nullptr},
    {W::AbilityRechargePotion, "🧴", nullptr},
    {W::FreeRespawnPotion, "🪶", nullptr},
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
    // An enum value in every table but the islands, which use plain biome numbers. Fill uses the
    // key twice: as the row's key and as the last part of the sprite's name.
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

// Read twice: WireIconConfig takes every row, while HeroEnergyBadges leaves out UNDEFINED. A new
// hero added here therefore appears in both results.
const Look<CharacterTypes> kHeroes[] = {{CharacterTypes::Brindlecove, "🦸"}, {CharacterTypes::Bruiser, "🧔"},
                                        {CharacterTypes::Warrior, "🥷"},     {CharacterTypes::Monk, "🧘"},
                                        {CharacterTypes::Samoan, "🌺"},         {CharacterTypes::UNDEFINED, "❔"}};

// Locked is an ordinary key here, so the padlock is found through the same rows as the real
// abilities and needs no separate field in the config.
const Look<AbilityTypes> kAbilities[] = {{AbilityTypes::RangedExplosion, "💥"}, {AbilityTypes::RangedExplosion2, "🎆"},
                                         {AbilityTypes::Invincibility, "✨"},   {AbilityTypes::Invincibility2, "🌟"},
                                         {AbilityTypes::KnockBack, "🌀"},       {AbilityTypes::KnockBack2, "🌪"},
                                         {AbilityTypes::Electricity1, "⚡"},    {AbilityTypes::Electricity2, "🌩"},
                                         {AbilityTypes::Rage1, "😠"},           {AbilityTypes::Rage2, "😡"},
                                         {AbilityTypes::Locked, "🔒"}};

// None has a row too, so an item without a secondary ability still has a picture under its own
// key.
const Look<ItemSecondaryAbility> kSecondary[] = {
    {ItemSecondaryAbility::Bow, "🏹"}, {ItemSecondaryAbility::Pierce, "📌"},  {ItemSecondaryAbility::CrossBow, "🎯"},
    {ItemSecondaryAbility::Spin, "🌀"},   {ItemSecondaryAbility::Daggers, "🔪"}, {ItemSecondaryAbility::None, "➖"}};

// Some emoji here also stand in the stat and perk tables. They remain separate sprites, because
// the table's name is part of the sprite name: "Icon/Talent/" in one case and "Icon/Stat/" in the
// other.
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

// Pictures only. A perk's colours come from the PerkColors tables and its border and dashes from
// the lists by perk tier, all set in WireIconConfig.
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

// StoneGolem and Stonegolem are two different keys that differ only in the case of one letter, and
// each has its own picture. Where two enemies show the same emoji, as Zombie and EliteundeadKnight
// do, each still has a sprite of its own, so one can be changed without the other.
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

// The position is the StoreGoldTypes value: entry 0 belongs to the value 0. The order must follow
// the enum's numbering, since no key is written beside the picture.
const char* const kGold[] = {"🪙", "💰", "🏦"};
// Ordered by StoreGemTypes value, 0 to 5, in the same way. Inserting a picture in the middle would
// shift all the later ones to the wrong pack.
const char* const kGems[] = {"💎", "💠", "🔮", "👛", "💼", "🏆"};
// Each kind of chest as it opens: boxes, bags and vessels, a different one for each kind, so that a bought chest
// never opens as the free one. The second tutorial chest is looked up under its repeat once the story has moved on.
const Look<game::ChestTypes> kChests[] = {{game::ChestTypes::CommonChest, "📦"},
                                          {game::ChestTypes::GreatChest, "🗃"},
                                          {game::ChestTypes::RareChest, "🏺"},
                                          {game::ChestTypes::EpicChest, "💼"},
                                          {game::ChestTypes::LegendaryChest, "💰"},
                                          {game::ChestTypes::ArtifactChest, "⚱"},
                                          {game::ChestTypes::TutorialChest, "🎁"},
                                          {game::ChestTypes::TutorialChest2, "🧺"},
                                          {game::ChestTypes::TutorialChest2Repeated, "🧺"},
                                          {game::ChestTypes::ShopCommonChest1, "🧳"},
                                          {game::ChestTypes::ShopRareChest1, "🧰"}};
// The shop's chest offers, each pictured as the chest it sells.
const struct {
    // The key under which the config files the offer's picture.
    game::StoreChestTypes offer;
    // The chest whose picture the offer borrows. It needs a row in kChests, where that picture is
    // defined, so a new emoji for the chest also changes its offer.
    game::ChestTypes sells;
} kStoreChests[] = {{game::StoreChestTypes::StoreChestBasic, game::ChestTypes::ShopCommonChest1},
                    {game::StoreChestTypes::StoreChestGreat, game::ChestTypes::ShopRareChest1}};

// Item and talent tiers 0 to 6: none, common, great, rare, epic, legendary, artefact.
const glm::vec4 kTierColours[] = {Hex(0x9AA3AE), Hex(0xC3CAD3), Hex(0x8BE07A), Hex(0x6FB6FF),
                                  Hex(0xC98BFF), Hex(0xFFD166), Hex(0xFF6B6B)};
// The darker partner of kTierColours at the same index: tier 2 pairs the light green 8BE07A with
// the deep green 3E8A33. Both arrays need seven entries, because the tier loop reads indexes 0 to
// 6 without a check.
const glm::vec4 kTierBackgrounds[] = {Hex(0x4B5058), Hex(0x646B75), Hex(0x3E8A33), Hex(0x2F6DB5),
                                      Hex(0x7440B0), Hex(0xC28A1C), Hex(0xB23A3A)};
// One disc for each tier 0 to 6. Perk tiers use some of the same discs one step earlier: green is
// item tier 2 here but perk tier 1 in kPerkDashes.
const char* const kTierBadges[] = {"⚫", "⚪", "🟢", "🔵", "🟣", "🟡", "🔴"};
// Each keycap is a digit followed by two combining code points, which is one reason why pictures
// are held as strings and not as single characters.
const char* const kTalentTierBadges[] = {"0️⃣", "1️⃣", "2️⃣", "3️⃣", "4️⃣", "5️⃣", "6️⃣"};
// Perk tiers 0 to 5.
const char* const kPerkBorders[] = {"⬜", "🟩", "🟦", "🟪", "🟨", "🟥"};
// Six entries, matching kPerkBorders, because one loop reads both by the same index.
const char* const kPerkDashes[] = {"⚪", "🟢", "🔵", "🟣", "🟡", "🔴"};

// Appends a row to a config list for each entry of a look table. The member pointer says which
// field of the row takes the key, so one template serves row types whose key fields have different
// names. The rows already in the list stay, and the table's order is kept.
template <class Row, class K, class Table>
void Fill(std::vector<Row>& rows, const char* table, const Table& looks, K Row::*key) {
    for (const auto& look : looks) {
        Row row;
        // K is the type of the row's field and not that of the table's key, and the two may
        // differ. The cast lets the islands' plain numbers go into whatever type IslandType has.
        row.*key = static_cast<K>(look.key);
        // A number and an enum value are turned into text by different calls, and the choice has
        // to be made at compile time so that only the fitting call is compiled for each table. The
        // decltype of a member gives its declared type, so the const reference in the loop does
        // not matter. Biome 12 becomes "Icon/Island/12".
        if constexpr (std::is_same_v<decltype(look.key), int>)
            row.image = Emoji(std::string(table) + "/" + std::to_string(look.key), look.emoji);
        else
            row.image = Emoji(std::string(table) + "/" + Name(look.key), look.emoji);
        rows.push_back(row);
    }
}

}  // namespace

// Fills a config in place. Most lists are appended to, so the config should arrive with these
// lists empty: a second call on the same one would double their rows, although the sprites
// themselves would be reused. The colour tables set by plain assignment are replaced instead.
void WireIconConfig(IconConfig& icons) {
    icons.GoldImage = Emoji("Gold", "🪙");
    icons.GemImage = Emoji("Gem", "💎");
    icons.EventTokenImage = Emoji("EventToken", "🎟");
    icons.EnergyImage = Emoji("Energy", "⚡");
    icons.QuestionMarkImage = Emoji("QuestionMark", "❓");

    // An item's row takes one picture of its own and, where it has an evolution, three more in
    // stage order. For Tier1shoes the third is "Icon/Evolved/Boots/3", the tall boot. Materials,
    // keys, potions and tokens have no evolution, so their EvolvedItems stays empty.
    for (const ItemLook& item : kItems) {
        IconConfig::WeaponIcon row;
        row.ID = item.id;
        row.image = Emoji("Item/" + Name(item.id), item.emoji);
        if (item.evolution) {
            // Stages count from 0 here but from 1 in the sprite name, so EvolvedItems[0] holds the
            // sprite whose name ends in "/1".
            for (int stage = 0; stage < 3; ++stage) {
                row.EvolvedItems.push_back(
                    Emoji(std::string("Evolved/") + item.evolution->kind + "/" + std::to_string(stage + 1),
                          item.evolution->looks[stage]));
            }
        }
        // The row is moved because it carries a list of its own, and it is not used again after
        // this line.
        icons.WeaponIcons.push_back(std::move(row));
    }
    // Items and talents share the colours and backgrounds of a tier and differ only in the badge.
    // Tier 5 is FFD166 on C28A1C for both, with a yellow disc for items and the keycap 5 for
    // talents. The end is inclusive: seven tiers, 0 to 6.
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
    // The same three colours back the perks in PerkBgColors: power matches red, vitality green and
    // fortune yellow. A change of shade here needs the same change there if they are to stay
    // alike.
    icons.TalentTreeBGColors = {{game::TalentCategory::Power, Hex(0x8E231C)},
                                {game::TalentCategory::Vitality, Hex(0x25701A)},
                                {game::TalentCategory::Fortune, Hex(0xA8741A)}};
    icons.PerkBgColors = {{game::PerkColors::Red, Hex(0x8E231C)},
                          {game::PerkColors::Green, Hex(0x25701A)},
                          {game::PerkColors::Yellow, Hex(0xA8741A)},
                          {game::PerkColors::none, Hex(0x2A2E6E)}};
    // Light tints to go with the dark PerkBgColors under the same keys. The value none has an
    // entry in both lists, so a perk without a colour finds white on dark blue.
    icons.PerkIconColors = {{game::PerkColors::Red, Hex(0xFF9A8F)},
                            {game::PerkColors::Green, Hex(0xB7F291)},
                            {game::PerkColors::Yellow, Hex(0xFFE08A)},
                            {game::PerkColors::none, Hex(0xFFFFFF)}};
    // Deep enough to read on the cream panels they letter.
    icons.difficultyForeshadowingColors = {
        {game::DifficultyTypes::VeryEasy, Hex(0x2A7F35)}, {game::DifficultyTypes::Easy, Hex(0x4F7D17)},
        {game::DifficultyTypes::Normal, Hex(0x9C6A00)},   {game::DifficultyTypes::Hard, Hex(0xC2560A)},
        {game::DifficultyTypes::VeryHard, Hex(0xC0302A)}, {game::DifficultyTypes::Extreme, Hex(0x8E3FC0)}};
    // These two lists carry no tier number, so the position is the tier: the entry pushed for tier
    // 0 must be the first. Rows already in either list would shift every tier.
    for (int tier = 0; tier < 6; ++tier) {
        icons.PerkTierBorders.push_back(Emoji("PerkBorder/" + std::to_string(tier), kPerkBorders[tier]));
        icons.PerkTierDashes.push_back(Emoji("PerkDashes/" + std::to_string(tier), kPerkDashes[tier]));
    }

    // The text argument becomes the folder in the sprite's name and has to stay different for each
    // table, or equal key names in two tables would share one picture. "Hero" is also spelled out
    // in HeroEnergyBadges, which relies on arriving at the same names.
    Fill(icons.CharacterIcons, "Hero", kHeroes, &IconConfig::CharacterIcon::CharacterType);
    Fill(icons.AbilityIcons, "Ability", kAbilities, &IconConfig::AbilityIcon::AbilityType);
    Fill(icons.SecondaryAbilityIcons, "Secondary", kSecondary, &IconConfig::SecondaryAbilityImage::AbilityType);
    Fill(icons.TalentIcons, "Talent", kTalents, &IconConfig::TalentIcon::ID);
    Fill(icons.PerkIcons, "Perk", kPerks, &IconConfig::PerkIcon::Perk);
    Fill(icons.EnemyIcons, "Enemy", kEnemies, &IconConfig::EnemyImage::EnemyType);
    Fill(icons.IslandImages, "Island", kIslands, &IconConfig::IslandImage::IslandType);
    Fill(icons.StatIcons, "Stat", kStats, &IconConfig::StatIcon::Stat);
    // The index is cast to the enum, so the loop relies on StoreGoldTypes numbering its packs 0, 1
    // and 2. The bound is the length of kGold.
    for (int i = 0; i < 3; ++i) {
        const auto type = static_cast<game::StoreGoldTypes>(i);
        icons.StorGoldIcons.push_back({type, Emoji("StoreGold/" + Name(type), kGold[i])});
    }
    // Works as the gold loop does, with six packs numbered 0 to 5 to match kGems.
    for (int i = 0; i < 6; ++i) {
        const auto type = static_cast<game::StoreGemTypes>(i);
        icons.StorGemIcons.push_back({type, Emoji("StoreGems/" + Name(type), kGems[i])});
    }
    // Has to come before the loop over the shop's offers, which asks this same config for the
    // chests' pictures.
    Fill(icons.ChestIcons, "Chest", kChests, &IconConfig::ChestIcon::ChestType);
    for (const auto& store : kStoreChests)
        icons.StoreChestIcons.push_back({store.offer, icons.GetChestIcon(store.sells)});
}

// Builds the hero list for the energy badges: a hero and the name of its sprite, where the
// config's rows hold a pointer. Calling Emoji again with the same names yields the sprites that
// CharacterIcons uses, or registers them if this runs first. UNDEFINED is left out, so five heroes
// are listed.
game::HeroScriptableObject HeroEnergyBadges() {
    game::HeroScriptableObject badges;
    for (const auto& look : kHeroes)
        if (look.key != CharacterTypes::UNDEFINED)
            badges.heroCharacters.push_back({look.key, Emoji("Hero/" + Name(look.key), look.emoji)->Name()});
    return badges;
}

// Adds the config to the given object as a component and fills it before returning, so the caller
// receives it with its rows in place. Each call adds and wires a new one, which suits the
// appending in WireIconConfig.
platform::Ref<IconConfig> AddIconConfig(platform::Ref<platform::Object> parent) {
    auto icons = parent->Add<IconConfig>();
    WireIconConfig(*icons);
    return icons;
}

}  // namespace content
