/*
 * Checks the tuning tables for items, heroes, talents and enemies against each other and against
 * what the code expects of particular ids. CheckHeroTuning first reads the tables through one
 * Checker and then hands the rows to a check function per subject. Reading errors and broken rules
 * end up in the same list of texts, so one run shows them together, and an empty list means that
 * no rule was broken. Tables owned by other areas, such as drop tables and the shop catalogue, are
 * loaded only to resolve references to them.
 */
#include "heroes/HeroTuning.h"

#include <algorithm>
#include <map>
#include <set>

#include "combat/enemies/EnemyStats.h"
#include "economy/loot/DropTable.h"
#include "economy/shop/PurchasableItem.h"
#include "foundation/config/Configuration.h"
#include "foundation/config/FirebaseBackend.h"
#include "foundation/tuning/MiscellaneousConfigData.h"
#include "heroes/characters/CharacterAbilityConfig.h"
#include "heroes/characters/CharacterConfigData.h"
#include "heroes/items/ConfigItemContainer.h"
#include "heroes/items/MaxItemLevelRewardsData.h"
#include "heroes/items/UpgradeCost.h"
#include "heroes/talents/ConfigTalentContainer.h"
#include "platform/core/Localisation.h"
#include "support/TuningCheck.h"

namespace game::test {

namespace {

using platform::OrderedMap;
using platform::json::EnumName;

// Gives an enum value's name for a message, or its number if it has no name, so a stray value such
// as 250 still shows up readably.
template <class E>
std::string Name(E value) {
    std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// Collects faults instead of stopping at one. A failed Expect only adds a line and the caller
// carries on, so code after it must not count on the condition having held.
class Checker {
public:
    std::vector<std::string> faults;

    void Fault(const std::string& text) { faults.push_back(text); }
    void Expect(bool ok, const std::string& text) {
        if (!ok) Fault(text);
    }

    /// Reads a key (and, for a split table, its continuations) strictly; the rows of all keys joined.
    template <class T>
    T Read(const std::string& key) {
        // An empty text is treated as a missing key. The default-built result lets the remaining
        // checks run, so one missing table can bring further faults from the rules that refer to
        // it.
        const std::string text = FirebaseBackend::ReadActivated(key);
        if (text.empty()) {
            Fault(key + ": the key has no value");
            return T{};
        }
        return platform::test::ReadStrict<T>(text, key, faults);
    }
    template <class Row>
    std::vector<Row> ReadSplit(const std::string& key) {
        std::vector<Row> rows;
        // Part 1 is the key itself and the later parts append their number: EnemyConfig,
        // EnemyConfig2, EnemyConfig3. Part 1 is read even if it is empty, so that its absence is
        // reported. The first empty continuation ends the table, so a part 4 after a missing part
        // 3 would not be read.
        for (int n = 1; n <= Configuration::kLastContinuation; ++n) {
            const std::string name = n == 1 ? key : key + std::to_string(n);
            if (n > 1 && FirebaseBackend::ReadActivated(name).empty()) break;
            for (auto& row : Read<std::vector<Row>>(name)) rows.push_back(std::move(row));
        }
        // The game's own reader must agree with the strict one.
        auto game = Configuration::LoadSplitTable<Row>(key);
        // Only the number of rows is compared, not their values. A failed load by the game's
        // reader counts as a disagreement too.
        Expect(game && game->size() == rows.size(), key + ": the game's reader gives another number of rows");
        return rows;
    }

    // Works like ReadSplit, but each part is a container with its rows in InventoryList, which is
    // why the game's reader is given that member. Null rows are kept here so that the counts stay
    // comparable; CheckItems reports them.
    std::vector<std::shared_ptr<Item>> ReadItems(const std::string& key) {
        std::vector<std::shared_ptr<Item>> rows;
        for (int n = 1; n <= Configuration::kLastContinuation; ++n) {
            const std::string name = n == 1 ? key : key + std::to_string(n);
            if (n > 1 && FirebaseBackend::ReadActivated(name).empty()) break;
            auto container = Read<ConfigItemContainer>(name);
            // A part that came back without a list must not be dereferenced in the loop below, so
            // reading ends here.
            if (!container.InventoryList) break;
            for (auto& row : *container.InventoryList) rows.push_back(std::move(row));
        }
        auto game = Configuration::LoadSplitTable(key, &ConfigItemContainer::InventoryList);
        Expect(game && game->size() == rows.size(), key + ": the game's reader gives another number of rows");
        return rows;
    }

    // Checks that a localisation term is given and that a text can be found for it. The two cases
    // get separate messages.
    void Term(const std::string& where, const std::string& term) {
        if (term.empty())
            Fault(where + ": no term");
        else if (!platform::Localisation::TryTerm(term))
            Fault(where + ": term " + term + " has no text");
    }

    /// Keys `from` .. `to` without gaps, in that order.
    template <class V>
    void Keys(const OrderedMap<int, V>& table, int from, int to, const std::string& where) {
        // Comparing the keys as lists catches gaps, extra keys and wrong order at once: for 1 to
        // 3, a table written as 1, 3, 2 fails although no key is missing. When `to` is below
        // `from`, only an empty table passes.
        std::vector<int> keys;
        for (const auto& [key, value] : table) keys.push_back(key);
        std::vector<int> wanted;
        for (int k = from; k <= to; ++k) wanted.push_back(k);
        if (keys != wanted)
            Fault(where + ": keys must run " + std::to_string(from) + " to " + std::to_string(to) + " in order");
    }
    template <class V>
    int HighestKey(const OrderedMap<int, V>& table) {
        // Starting from 0 means that an empty table gives 0, which callers can compare or loop up
        // to without a special case.
        int top = 0;
        for (const auto& [key, value] : table) top = std::max(top, key);
        return top;
    }
};

constexpr int kLastHeroLevel = 10;  // the level cap of every hero
// Shared by item tiers, hero prestige tiers and talent tiers. Raising it requires a further entry
// in each per-tier table checked against it.
constexpr int kLastTier = 6;

// Goes over the rows twice. The first pass checks each row by itself and fills byId; rules that
// involve another row wait until the map is complete, because a row may refer to one listed after
// it.
void CheckItems(Checker& c, const std::vector<std::shared_ptr<Item>>& items) {
    std::map<Item::WeaponID, std::shared_ptr<Item>> byId;
    for (const auto& item : items) {
        if (!item) {
            c.Fault("ConfigInventory: a null row");
            continue;
        }
        const std::string where = "ConfigInventory " + Name(item->m_WeaponID);
        c.Expect(item->m_WeaponID != Item::WeaponID::None, where + ": a definition of no item");
        // emplace keeps the first definition of an id, so after a duplicate the later checks look
        // at the first row only.
        c.Expect(byId.emplace(item->m_WeaponID, item).second, where + ": defined twice");
        c.Term(where + ".m_Name", item->m_Name);
        c.Term(where + ".m_Description", item->m_Description);
        const bool equipment = item->m_Type == Item::Type::Equipment;
        // Depends on the order of the SubType enum: the equipment slots must come first and Ring
        // must be the last of them. A slot added after Ring would be taken for something that is
        // not equipment.
        const bool slot = item->m_SubType <= Item::SubType::Ring;
        c.Expect(equipment == slot, where + ": equipment sits in a slot, and nothing else does");
        if (equipment) {
            const Item::StatTable* tables[] = {&item->DamageStat,          &item->HealthStat,
                                               &item->DamageReductionStat, &item->ProjectileReductionStat,
                                               &item->CritChanceStat,      &item->CritDamageStat,
                                               &item->DodgeChanceStat,     &item->ArrowDamageStat,
                                               &item->FireDamageStat,      &item->ExplosionDamageStat,
                                               &item->LightningDamageStat};
            // A stat table is optional, but one that is present must cover tiers 1 to 6. At least
            // one of the eleven has to be present, so a new kind of stat must be added to the list
            // above to count.
            bool any = false;
            for (const Item::StatTable* table : tables)
                if (*table) {
                    any = true;
                    c.Keys(**table, 1, kLastTier, where + " stat table");
                }
            c.Expect(any, where + ": equipment without a stat");
            c.Expect(item->m_Tier >= 1 && item->m_Tier <= kLastTier, where + ": m_Tier outside 1..6");
            // Comparing two conditions for equality demands both directions: a primary weapon
            // without a class fails, and so does a ring with one.
            c.Expect((item->m_SubType == Item::SubType::PrimaryWeapon) == (item->m_Attribute != Item::Class::None),
                     where + ": a primary weapon has a class, and nothing else does");
        }
    }
    for (const auto& [id, item] : byId) {
        const std::string where = "ConfigInventory " + Name(id);
        auto material = byId.find(item->m_UpgradeMaterial);
        // Only equipment needs an upgrade material. The id must be defined as well as having the
        // right type, and the first half of the condition keeps end() from being dereferenced.
        if (item->m_Type == Item::Type::Equipment)
            c.Expect(material != byId.end() && material->second->m_Type == Item::Type::UpgradeMaterial,
                     where + ": m_UpgradeMaterial " + Name(item->m_UpgradeMaterial) + " is no upgrade material");
    }
    // The reverse of the checks above: adding a WeaponID to the enum requires a row for it in the
    // table.
    for (Item::WeaponID id : platform::json::EnumValues<Item::WeaponID>())
        if (id != Item::WeaponID::None) c.Expect(byId.contains(id), "ConfigInventory: no definition of " + Name(id));

    // What the code relies on of particular ids.
    auto kind = [&](Item::WeaponID id, Item::Type type, Item::SubType sub) {
        // An id without a row fails with the same message as one of the wrong type or sub-type.
        auto it = byId.find(id);
        c.Expect(it != byId.end() && it->second->m_Type == type && it->second->m_SubType == sub,
                 "ConfigInventory " + Name(id) + ": must be " + Name(type) + " in " + Name(sub));
    };
    using W = Item::WeaponID;
    using K = Item::Type;
    using S = Item::SubType;
    kind(W::Sword, K::Equipment, S::PrimaryWeapon);
    kind(W::Club, K::Equipment, S::PrimaryWeapon);
    kind(W::Mace, K::Equipment, S::PrimaryWeapon);
    kind(W::Axe, K::Equipment, S::PrimaryWeapon);
    kind(W::Weapon8, K::Equipment, S::PrimaryWeapon);
    kind(W::Shield, K::Equipment, S::SecondaryWeapon);
    kind(W::TalentToken, K::TalentToken, S::TalentToken);
    // For these materials either of the two upgrade sub-types will do, so the exact match made by
    // `kind` would be too strict.
    for (W id : {W::ArmorUpgrade, W::WeaponUpgrade, W::CharacterUpgradeMaterial, W::SecondaryWeaponUpgradeMaterial,
                 W::JewelryUpgradeMaterial, W::LegsUpgradeMaterial, W::GlovesUpgradeMaterial}) {
        auto it = byId.find(id);
        c.Expect(it != byId.end() && it->second->m_Type == K::UpgradeMaterial &&
                     (it->second->m_SubType == S::ArmorUpgrade || it->second->m_SubType == S::WeaponUpgrade),
                 "ConfigInventory " + Name(id) + ": must be an upgrade material with a material sub-type");
    }
    // The ids are reached by counting on from the first, so the six chest keys must stay
    // consecutive in the enum: tier 3 is ChestKeyTier1 + 2.
    for (int t = 1; t <= 6; ++t) kind(static_cast<W>(static_cast<int>(W::ChestKeyTier1) + t - 1), K::Keys, S::ChestKey);
    // Also counted from the first id, but for five tiers only. The row's own m_Tier has to agree
    // with its place in the enum: Tier1FuseMaterial + 3 must say tier 4.
    for (int t = 1; t <= 5; ++t) {
        auto it = byId.find(static_cast<W>(static_cast<int>(W::Tier1FuseMaterial) + t - 1));
        c.Expect(it != byId.end() && it->second->m_Type == K::FuseMaterial && it->second->m_Tier == t &&
                     it->second->m_SubType > S::Ring,
                 "ConfigInventory: the fuse material of tier " + std::to_string(t) + " must have m_Tier " +
                     std::to_string(t) + " and a material sub-type");
    }
    // This range and the one for tokens below include both ends. An id inserted between the named
    // ones falls under the same rule, so the enum values in between must all be of that kind.
    for (int id = static_cast<int>(W::AttackDamagePotion); id <= static_cast<int>(W::HeroFatigueRechargePotion); ++id)
        kind(static_cast<W>(id), K::Consumable, S::Consumable);
    for (int id = static_cast<int>(W::BrindlecoveToken); id <= static_cast<int>(W::MaoriToken); ++id)
        kind(static_cast<W>(id), K::CharacterToken, S::CharacterToken);
}

// Abilities come first because heroes refer to them by type: `rows` collects the types that exist,
// and each hero's AbilitiesAtLevel is checked against it. References to items and drop tables are
// resolved against what the caller passes in.
void CheckHeroes(Checker& c, const std::vector<std::shared_ptr<CharacterConfigData>>& heroes,
                 const std::vector<std::shared_ptr<CharacterAbilityConfig>>& abilities,
                 const std::vector<std::shared_ptr<Item>>& items, const std::set<DropTableTiers>& dropTables) {
    std::set<CharacterTypes> seen;
    std::set<AbilityTypes> rows;
    for (const auto& ability : abilities) {
        const std::string where = "CharacterAbilitiesConfig " + Name(ability->AbilityType);
        c.Expect(rows.insert(ability->AbilityType).second, where + ": listed twice");
        c.Term(where + ".Name", ability->Name);
        c.Term(where + ".Description", ability->Description);
        // Ability values are looked up by the hero's level, so these tables must reach the level
        // cap of 10 even if the heroes using them have fewer levels.
        c.Keys(ability->DamageStat, 1, kLastHeroLevel, where + ".DamageStat");
        c.Keys(ability->DotStat, 1, kLastHeroLevel, where + ".DotStat");
        c.Keys(ability->PercentDamageIncreaseStat, 1, kLastHeroLevel, where + ".PercentDamageIncreaseStat");
        c.Expect(ability->CoolDown > 0, where + ": CoolDown must be above 0");
    }
    // A locked ability is looked up like the others, and without this row the lookup gives null.
    c.Expect(rows.contains(AbilityTypes::Locked), "CharacterAbilitiesConfig: no Locked row");
    for (const auto& hero : heroes) {
        const std::string where = "CharacterConfig " + Name(hero->CharcterType);
        c.Expect(hero->CharcterType != CharacterTypes::UNDEFINED, where + ": not a hero type");
        c.Expect(seen.insert(hero->CharcterType).second, where + ": defined twice");
        c.Term(where + ".Name", hero->Name);
        c.Term(where + ".Description", hero->Description);
        c.Term(where + ".WeaponDescription", hero->WeaponDescription);
        c.Expect(dropTables.contains(static_cast<DropTableTiers>(hero->UniqueDropTable)),
                 where + ".UniqueDropTable: no drop table " + std::to_string(hero->UniqueDropTable));
        c.Expect(hero->MaxFatigue > 0 && hero->SecondsToCharge > 0, where + ": energy needs a maximum and a rate");
        // The number of damage entries defines how many levels the hero has, and health must match
        // it: with 8 damage entries, HealthStat must run from 1 to 8.
        const int levels = static_cast<int>(hero->DamageStat.size());
        c.Expect(levels >= 1 && levels <= kLastHeroLevel, where + ": DamageStat holds 1 to 10 levels");
        c.Keys(hero->DamageStat, 1, levels, where + ".DamageStat");
        c.Keys(hero->HealthStat, 1, levels, where + ".HealthStat");
        int previous = 0;
        // The game walks this table in its written order and the last tier reached wins, so the
        // tiers must rise strictly. Written as 3, 1, a hero of tier 3 would get the ability of
        // tier 1; here the 1 fails because it is not above 3.
        for (const auto& [tier, ability] : hero->AbilitiesAtLevel) {
            c.Expect(tier > previous && tier <= kLastTier, where + ".AbilitiesAtLevel: tiers rise from 1 to 6");
            c.Expect(rows.contains(ability), where + ".AbilitiesAtLevel: no ability row for " + Name(ability));
            previous = tier;
        }
        // Without an entry for tier 1, a hero who has not yet gained prestige would have no
        // ability to unlock. The test for an empty table must come first, because begin() is
        // dereferenced after it.
        c.Expect(!hero->AbilitiesAtLevel.empty() && hero->AbilitiesAtLevel.begin()->first == 1,
                 where + ".AbilitiesAtLevel: starts at tier 1");
        // Each bonus table may be left out, but one that is present must list tiers 1 to 6.
        for (const auto* table :
             {&hero->DamageReductionTierStat, &hero->CritChanceTierStat, &hero->CritDamageTierStat,
              &hero->FireDamageTierStat, &hero->ExplosionDamageTierStat, &hero->LightningDamageTierStat})
            if (*table) c.Keys(**table, 1, kLastTier, where + " tier table");
        // The list can still hold null rows, so the search has to test the pointer before reading
        // the id.
        auto weapon = std::find_if(items.begin(), items.end(),
                                   [&](const auto& item) { return item && item->m_WeaponID == hero->DisplayWeaponID; });
        if (weapon == items.end()) {
            c.Fault(where + ".DisplayWeaponID: " + Name(hero->DisplayWeaponID) + " has no definition");
        } else {
            // Being a primary weapon is not enough: its class must also be among those this hero
            // can wield.
            const auto& classes = hero->AvailableWeaponClasses;
            c.Expect((*weapon)->m_SubType == Item::SubType::PrimaryWeapon &&
                         std::find(classes.begin(), classes.end(), (*weapon)->m_Attribute) != classes.end(),
                     where + ".DisplayWeaponID: " + Name(hero->DisplayWeaponID) +
                         " is no primary weapon of a class the hero wields");
        }
    }
    // A fixed count, to be changed together with the table when a hero is added or removed.
    c.Expect(heroes.size() == 5, "CharacterConfig: five heroes");
    auto brindlecove = std::find_if(heroes.begin(), heroes.end(),
                                    [](const auto& hero) { return hero->CharcterType == CharacterTypes::Brindlecove; });
    if (brindlecove == heroes.end()) {
        c.Fault("CharacterConfig: no Brindlecove");
    } else {
        // Brindlecove must be able to wield both weapons. A missing definition and a class he
        // lacks give the same message.
        for (Item::WeaponID id : {Item::WeaponID::Club, Item::WeaponID::Sword}) {
            auto item =
                std::find_if(items.begin(), items.end(), [&](const auto& i) { return i && i->m_WeaponID == id; });
            const auto& classes = (*brindlecove)->AvailableWeaponClasses;
            c.Expect(
                item != items.end() && std::find(classes.begin(), classes.end(), (*item)->m_Attribute) != classes.end(),
                "CharacterConfig Brindlecove: cannot wield " + Name(id));
        }
    }
}

/// Every hero but the starter has a catalogue row whose store product id is the hero's own, for hero tokens.
void CheckHeroSales(Checker& c, const std::vector<std::shared_ptr<CharacterConfigData>>& heroes,
                    const std::vector<std::shared_ptr<Item>>& items, const std::vector<PurchasableItem>& shop) {
    for (const auto& hero : heroes) {
        if (hero->CharcterType == CharacterTypes::Brindlecove) continue;
        const std::string where = "CharacterConfig " + Name(hero->CharcterType);
        // Takes the first catalogue row for the hero; any further row for the same hero is not
        // compared.
        auto row = std::find_if(shop.begin(), shop.end(), [&](const PurchasableItem& entry) {
            return entry.type == PurchaseType::Character && entry.CharacterType == hero->CharcterType;
        });
        if (row == shop.end()) {
            c.Fault(where + ": no catalogue row sells this hero");
            continue;
        }
        c.Expect(row->ProductId() == hero->CharacterProductID,
                 where + ".CharacterProductID: the catalogue sells the hero as " + row->ProductId());
        auto token = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return item && item->m_WeaponID == row->CharacterTokenPrice.CharacterTokenID;
        });
        // The token that pays for the hero must have an item definition, and that item must be of
        // the hero token type.
        c.Expect(
            token != items.end() && (*token)->m_Type == Item::Type::CharacterToken,
            where + ": the catalogue's token " + Name(row->CharacterTokenPrice.CharacterTokenID) + " is no hero token");
    }
}

// Checks each talent and adds up how many levels can be bought, in total, by tier and by tree. The
// sums then show whether the points needed to open the higher tiers can be reached at all and how
// long the cost table must be.
void CheckTalents(Checker& c, const ConfigTalentContainer& talents, const OrderedMap<int, UpgradeCost>& costs,
                  const MiscellaneousConfigData& misc) {
    std::set<TalentIds> seen;
    int topLevels = 0;
    std::map<int, int> topOfTier;
    std::map<TalentCategory, int> topOfTree;
    for (const auto& talent : talents.InventoryList) {
        const std::string where = "TalentConfig " + Name(talent->m_Type);
        c.Expect(seen.insert(talent->m_Type).second, where + ": defined twice");
        c.Term(where + ".m_Name", talent->m_Name);
        c.Term(where + ".m_Description", talent->m_Description);
        c.Expect(talent->m_Tier >= 1 && talent->m_Tier <= kLastTier, where + ": m_Tier outside 1..6");
        // A talent skipped here adds nothing to the sums, so this one fault can also cause faults
        // about tiers that cannot open and about the length of the cost table.
        if (!talent->LevelStat || talent->LevelStat->size() < 2) {
            c.Fault(where + ": LevelStat needs level 0 and at least one level to buy");
            continue;
        }
        // Level 0 is the state before the first purchase and is not bought, so a table of 6
        // entries has 5 levels to buy.
        const int top = static_cast<int>(talent->LevelStat->size()) - 1;
        c.Keys(*talent->LevelStat, 0, top, where + ".LevelStat");
        topLevels += top;
        topOfTier[talent->m_Tier] += top;
        topOfTree[talent->Tree] += top;
    }
    // Every tier can be opened: tiers 2 to 5 by the tier below, tier 6 by its own tree.
    for (int tier = 2; tier <= 5; ++tier)
        c.Expect(misc.TierPointCostTalents.contains(tier) && topOfTier[tier - 1] >= misc.TierPointCostTalents.at(tier),
                 "TalentConfig: tier " + std::to_string(tier) + " can never open");
    // A tree without talents has a sum of 0 here and fails as soon as tier 6 costs any points.
    for (TalentCategory tree : platform::json::EnumValues<TalentCategory>())
        c.Expect(misc.TierPointCostTalents.contains(6) && topOfTree[tree] >= misc.TierPointCostTalents.at(6),
                 "TalentConfig: tier 6 of " + Name(tree) + " can never open");
    // `seen` holds each kind once, so its size is compared with the enum and not with the number
    // of rows. A new TalentIds value therefore needs a row.
    c.Expect(seen.size() == platform::json::EnumCount<TalentIds>(), "TalentConfig: every talent kind once");
    // The number itself is barred, whichever talents make it up. Together with the check above,
    // TalentIds can therefore not have exactly nine kinds.
    c.Expect(talents.InventoryList.size() != 9, "TalentConfig: exactly 9 talents read as an old set at every start");
    // One shared cost table covers the purchases across all talents. Two talents with 5 and 10
    // levels would need keys 0 to 15, so an added talent level needs an added cost entry.
    c.Keys(costs, 0, topLevels, "UpgradeTalentCostConfig");
}

void CheckEnemies(Checker& c, const std::vector<EnemyStats>& enemies, const std::set<DropTableTiers>& dropTables) {
    std::set<EnemyTypes> seen;
    for (const EnemyStats& enemy : enemies) {
        const std::string where = "EnemyConfig " + Name(enemy.EnemyType);
        c.Expect(enemy.EnemyType != EnemyTypes::none, where + ": none is no kind");
        c.Expect(seen.insert(enemy.EnemyType).second, where + ": listed twice (the first row would win)");
        c.Expect(!enemy.m_Name.empty(), where + ": no name");
        // The first half guards the division in the second. With IncreaseValue 10, a PointValue of
        // 50 gives 10 - 5 + 1 = 6 and passes, while 110 gives 10 - 11 + 1 = 0 and fails.
        c.Expect(enemy.IncreaseValue > 0 && enemy.IncreaseValue - enemy.PointValue / enemy.IncreaseValue + 1 > 0,
                 where + ": the level step must be above 0");
        c.Expect(
            enemy.MinGoldBase <= enemy.MaxGoldBase && enemy.MinUpgradeMaterialsBase <= enemy.MaxUpgradeMaterialsBase,
            where + ": a minimum above its maximum");
        c.Expect(enemy.HealthStatBase > 0, where + ": no health");
        for (const auto& [level, pointers] : enemy.DropTableOds)
            for (const DropTablePointer& pointer : pointers)
                c.Expect(dropTables.contains(pointer.Table) && pointer.Weight >= 2,
                         where + ".DropTableOds." + std::to_string(level) + ": " + Name(pointer.Table) +
                             " is no drop table, or its weight is below 2");
        // Other enemies may have no drop tables or only some keys, but a boss needs the full run
        // from 0 to 8.
        if (enemy.Boss) c.Keys(enemy.DropTableOds, 0, 8, where + ".DropTableOds");
    }
    // An enemy kind added to the enum needs a row here; only `none` is exempt.
    for (EnemyTypes kind : platform::json::EnumValues<EnemyTypes>())
        if (kind != EnemyTypes::none) c.Expect(seen.contains(kind), "EnemyConfig: no row for " + Name(kind));
}

}  // namespace

// Reads the tables before applying the rules, since most rules need several of them. The result is
// in the order in which faults were found, with reading faults largely ahead of the rest.
std::vector<std::string> CheckHeroTuning() {
    Checker c;
    auto items = c.ReadItems("ConfigInventory");
    auto heroes = c.Read<std::vector<std::shared_ptr<CharacterConfigData>>>("CharacterConfig");
    auto abilities = c.Read<std::vector<std::shared_ptr<CharacterAbilityConfig>>>("CharacterAbilitiesConfig");
    auto heroCosts = c.Read<OrderedMap<int, UpgradeCost>>("CharacterUpgradeCostConfig");
    auto tierCosts = c.Read<OrderedMap<int, UpgradeCost>>("CharacterUpgradeCostTierConfig");
    auto itemCosts = c.Read<OrderedMap<int, UpgradeCost>>("UpgradeCostConfig");
    auto talentCosts = c.Read<OrderedMap<int, UpgradeCost>>("UpgradeTalentCostConfig");
    auto maxing = c.Read<MaxItemLevelRewardsData>("MaxItemLevelRewardsConfig");
    auto talents = c.Read<ConfigTalentContainer>("TalentConfig");
    auto exp = c.Read<OrderedMap<int, int>>("ExpConfig");
    auto enemies = c.ReadSplit<EnemyStats>("EnemyConfig");
    // The results of these two reads are dropped on purpose: reading alone reports a missing key
    // or a malformed value, and no further rule applies to them.
    c.Read<OrderedMap<int, int>>("TalentUpgradeChanceConfig");
    c.Read<OrderedMap<int, int>>("ItemDropChanceConfig");

    // The drop tables belong to the loot tuning; only their keys are needed here.
    std::set<DropTableTiers> dropTables;
    // If the load fails the set stays empty, and each reference from a hero or an enemy is then
    // reported as having no drop table.
    if (auto tables = ProfileManager::LoadConfigFileRemoteConfig<std::vector<DropTable>>("DropTableConfig"))
        for (const DropTable& table : *tables) dropTables.insert(table.TableTier);

    // The general tuning belongs to the foundation; its per-tier tables bound these ones.
    const auto misc = ProfileManager::LoadConfigFileRemoteConfig<MiscellaneousConfigData>("MiscellaneousConfig");

    CheckItems(c, items);
    CheckHeroes(c, heroes, abilities, items, dropTables);
    CheckHeroSales(c, heroes, items,
                   ProfileManager::LoadConfigFileRemoteConfig<std::vector<PurchasableItem>>("PurchaseConfig")
                       .value_or(std::vector<PurchasableItem>{}));
    // Heroes share one cost table, so the hero with the most levels sets its length: with heroes
    // of 8 and 10 levels it must run from 1 to 10.
    int levels = 0;
    for (const auto& hero : heroes) levels = std::max(levels, static_cast<int>(hero->DamageStat.size()));
    c.Keys(heroCosts, 1, levels, "CharacterUpgradeCostConfig");
    c.Keys(tierCosts, 1, kLastTier, "CharacterUpgradeCostTierConfig");
    float highestCap = 0;
    for (const auto& [tier, cap] : misc.MaxLevelPerTier) {
        highestCap = std::max(highestCap, cap);
        // The tiers come from MaxLevelPerTier, so a tier added there needs both rewards here.
        c.Expect(maxing.XpFromMaxingTier.contains(tier) && maxing.BonusStatsFromMaxingTier.contains(tier),
                 "MaxItemLevelRewardsConfig: no reward for tier " + std::to_string(tier));
    }
    // Looser than Keys: the prices may go beyond the highest cap and need not be in order. The
    // loop below then looks for gaps up to the last price, so with a cap of 50 and prices up to
    // 60, a missing 55 is still a fault.
    c.Expect(itemCosts.contains(1) && c.HighestKey(itemCosts) >= highestCap,
             "UpgradeCostConfig: levels 1 to the highest cap");
    for (int level = 1; level <= c.HighestKey(itemCosts); ++level)
        c.Expect(itemCosts.contains(level), "UpgradeCostConfig: no price for level " + std::to_string(level));
    // Unlike the per-tier tables above, the two reward tables start at tier 0 and so hold seven
    // entries.
    c.Keys(maxing.XpFromMaxingTier, 0, kLastTier, "MaxItemLevelRewardsConfig.XpFromMaxingTier");
    c.Keys(maxing.BonusStatsFromMaxingTier, 0, kLastTier, "MaxItemLevelRewardsConfig.BonusStatsFromMaxingTier");
    CheckTalents(c, talents, talentCosts, misc);
    // The table's own size gives the last key expected, which exposes gaps: keys 1, 2, 4 are three
    // entries and are compared with 1, 2, 3.
    c.Keys(exp, 1, static_cast<int>(exp.size()), "ExpConfig");
    // Starting from 0 means that even the first level must need some XP. The values must rise
    // strictly, so 100, 250, 250 fails at level 3.
    int previous = 0;
    for (const auto& [level, xp] : exp) {
        c.Expect(xp > previous, "ExpConfig: level " + std::to_string(level) + " needs more XP than the one before");
        previous = xp;
    }
    CheckEnemies(c, enemies, dropTables);
    return c.faults;
}

}  // namespace game::test
