/*
 * Reads the text of each table into its record type and then compares the tables with one another,
 * gathering every mismatch as a line of text instead of stopping at the first. All the work
 * happens while a WorldTuningCheck is constructed; afterwards the caller only reads its list of
 * problems. The key lists tell a caller which texts to put into the map it passes in. Names of
 * terms, items and enemies are collected first, then drop tables, chests and story levels, because
 * each later check looks up what an earlier step has stored. A new check therefore belongs after
 * the step that fills the set it asks.
 */
#pragma once
// Loads the stand-in tuning of the level, chest, drop, shop, energy, mission, challenge, event, login-reward,
// milestone and message tables through the real
// mapper and cross-checks it: every member of every document is a field of its record, every enumeration value
// is a named member, and every reference (a drop table, an item, a chest kind, a biome, a level, a term) lands.
// Each problem is one line naming the key and the place, so a designer can find it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "combat/enemies/EnemyStats.h"
#include "economy/chests/ChestData.h"
#include "economy/energy/EnergyConfigData.h"
#include "economy/loot/DropTable.h"
#include "economy/shop/PurchasableItem.h"
#include "heroes/characters/CharacterConfigData.h"
#include "heroes/items/ConfigItemContainer.h"
#include "levelruns/daily/DailyGenerationVariablesConfig.h"
#include "levelruns/levels/DailyRewardGroup.h"
#include "levelruns/levels/Level.h"
#include "levelruns/levels/LevelConfigData.h"
#include "meta/challenges/ChallengeData.h"
#include "meta/events/TimedEvent.h"
#include "meta/liveops/LiveOpsConfig.h"
#include "meta/loginrewards/LoginRewardData.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "meta/missions/MissionsConfigData.h"
#include "meta/userlevel/UserExpData.h"
#include "platform/json/Json.h"
#include "support/TuningCheck.h"

namespace game::test {

using Texts = std::map<std::string, std::string>;

/// The keys this check covers, besides the item and enemy tables that it reads for references.
inline const std::vector<std::string>& WorldTuningKeys() {
    // Load reads each of these keys by name, so the list and the Read calls have to change
    // together: a key added only here would count as covered without being checked.
    static const std::vector<std::string> keys = {
        "LevelConfig",           "ShortLevelConfig",     "ShortLevelRewardConfig", "DropTableConfig",
        "ChestConfig",           "PurchaseConfig",       "EnergyConfigData",       "MissionsDataConfig",
        "ChallengeConfig",       "DailyChallengeConfig", "UserExpDataConfig",      "EventsConfig",
        "LoginRewardConfig",     "LevelRewardsConfig",   "LiveOpsConfig",          "DailyGenerationVariablesConfig",
        "FuseMatDropTableConfig"};
    return keys;
}

/// The tables that the check reads only to find what the world's tables refer to.
inline const std::vector<std::string>& ReferencedTuningKeys() {
    // These texts belong in the same map as the others. Without ConfigInventory, for example, no
    // item is known, and each item that another table names is reported besides the missing key.
    static const std::vector<std::string> keys = {"ConfigInventory", "EnemyConfig", "CharacterConfig"};
    return keys;
}

// Returns the whole content as one string. A path that cannot be opened gives an empty string and
// no error of its own, so the failure shows up only when the text is parsed.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An object is the result of one run: an empty problems list means that no check objected. The
// private sets are lookup tables for that run and are filled by Load.
class WorldTuningCheck {
public:
    // Lines stand in the order of the checks, and one mistake can give several lines, since a bad
    // row is usually reported and then examined further.
    std::vector<std::string> problems;

    /// `tuning` holds the text of each key; `terms` the English terms object.
    WorldTuningCheck(const Texts& tuning, const std::string& termsText) {
        // An exception ends the run early but does not lose what was found: the earlier lines stay
        // and its message becomes the last one. The checks after the throw have not run then, so a
        // list ending this way may be incomplete.
        try {
            Load(tuning, termsText);
        } catch (const std::exception& error) {
            problems.push_back(error.what());
        }
    }

private:
    // Load fills this set and the ones below before the first check that asks them. Asking earlier
    // would report valid references as missing.
    std::set<std::string> terms_;
    std::set<WeaponID> items_;
    // Each boss is in both sets, so Enemy accepts it like any other kind, while the boss arena and
    // boss wave checks ask bosses_ alone.
    std::set<EnemyTypes> enemies_, bosses_;
    // The PointValue of each enemy kind, which Arena needs to find the cheapest enemy of an arena.
    // If the table lists a kind twice, the later row's value stays.
    std::map<EnemyTypes, int> points_;

    template <class T>
    T Read(const Texts& tuning, const std::string& key) {
        // A key that is not in the map is reported once and yields a default-made T, so the run
        // goes on with an empty table. Checks that demand certain rows can then add lines of their
        // own. ReadStrict gets the same problems list and adds what it finds wrong in the
        // document.
        auto it = tuning.find(key);
        if (it == tuning.end()) {
            problems.push_back(key + ": missing");
            return T{};
        }
        return platform::test::ReadStrict<T>(it->second, key, problems);
    }

    // An empty name and an unknown one get different messages, and both are problems. A caller
    // whose term is optional has to test for empty first, as the message subtitle does.
    void Term(const std::string& term, const std::string& at) {
        if (term.empty())
            problems.push_back(at + ": no term");
        else if (!terms_.count(term))
            problems.push_back(at + ": missing term " + term);
    }

    // The order of the blocks matters. The lambdas for pointers, chests and rewards capture sets
    // by reference, so each may be called only once the loop that fills its set is done; the story
    // numbers likewise must be complete before challenges, milestones and events are checked.
    void Load(const Texts& tuning, const std::string& termsText) {
        const platform::json::Value termsDocument = platform::json::Parse(termsText, "terms");
        // Only the names of the terms are kept; the texts behind them are not looked at.
        for (const auto& [term, text] : termsDocument.Members()) terms_.insert(term);

        using Levels = std::vector<std::shared_ptr<LevelConfigData>>;
        // The elements are pointers because a list may hold null. Each loop over the levels
        // therefore tests the pointer before it uses the level.
        const auto story = Read<Levels>(tuning, "LevelConfig");
        const auto daily = Read<Levels>(tuning, "ShortLevelConfig");
        const auto dailyRewards = Read<std::vector<DailyRewardGroup>>(tuning, "ShortLevelRewardConfig");
        const auto drops = Read<std::vector<DropTable>>(tuning, "DropTableConfig");
        const auto chests = Read<std::vector<ChestData>>(tuning, "ChestConfig");
        const auto shop = Read<std::vector<PurchasableItem>>(tuning, "PurchaseConfig");
        const auto energy = Read<EnergyConfigData>(tuning, "EnergyConfigData");
        const auto missions = Read<std::vector<MissionsConfigData>>(tuning, "MissionsDataConfig");
        const auto endless = Read<std::vector<ChallengeData>>(tuning, "ChallengeConfig");
        const auto dailyChallenges = Read<std::vector<ChallengeData>>(tuning, "DailyChallengeConfig");

        // The item and enemy tables are checked on their own; here they only answer what exists.
        for (const auto& item : Read<ConfigItemContainer>(tuning, "ConfigInventory")
                                    .InventoryList.value_or(std::vector<std::shared_ptr<game::Item>>{}))
            if (item) items_.insert(item->m_WeaponID);
        // Runs before any drop table, level or challenge is checked, since all of those name
        // enemies or items.
        for (const EnemyStats& enemy : Read<std::vector<EnemyStats>>(tuning, "EnemyConfig")) {
            enemies_.insert(enemy.EnemyType);
            points_[enemy.EnemyType] = enemy.PointValue;
            if (enemy.Boss) bosses_.insert(enemy.EnemyType);
        }

        std::set<DropTableTiers> tables;
        for (const DropTable& table : drops) {
            // The insert reports whether the tier was new, so one call both records the table and
            // finds a repeat. The entries of a repeated table are still checked.
            if (!tables.insert(table.TableTier).second)
                problems.push_back("DropTableConfig: table " + std::to_string(static_cast<int>(table.TableTier)) +
                                   " twice");
            for (const LootItemWeight& entry : table.ItemList) {
                Item(entry.Item, "DropTableConfig");
                if (entry.Weight < 2) problems.push_back("DropTableConfig: weights below 2 are never drawn last");
            }
        }
        // These two tables must exist even if no chest or stage points at them; the pointer check
        // alone would not notice that they are gone.
        for (DropTableTiers needed : {DropTableTiers::UpgradeScrolls, EarlyUpgradeMaterialTable})
            if (!tables.count(needed))
                problems.push_back("DropTableConfig: no table " + std::to_string(static_cast<int>(needed)));
        // Checks the weighted references to drop tables that chests and stages hold. A list that
        // is absent is allowed and passes silently; one that is present must name known tables
        // only.
        auto pointers = [&](const std::optional<std::vector<DropTablePointer>>& list, const std::string& at) {
            if (!list) return;
            for (const DropTablePointer& pointer : *list) {
                if (!tables.count(pointer.Table))
                    problems.push_back(at + ": no drop table " + std::to_string(static_cast<int>(pointer.Table)));
                if (pointer.Weight < 2) problems.push_back(at + ": weights below 2 are never drawn last");
            }
        };

        std::set<ChestTypes> chestKinds;
        for (const ChestData& row : chests) {
            // The set is complete only after this loop, which is why the lambda that looks chests
            // up is defined and used further down.
            chestKinds.insert(row.ChestType);
            const std::string at = "ChestConfig." + std::string(platform::json::EnumName(row.ChestType));
            pointers(row.DropTableOds, at);
            // Both ends are inclusive: 50 to 50 passes, while 0 to 10 fails for its lower end and
            // 60 to 50 for being reversed.
            if (row.MinGold < 1 || row.MinGold > row.MaxGold) problems.push_back(at + ": gold range");
            if (row.HealthDropAmount > 7) problems.push_back(at + ": at most 7 health pick-ups");
        }
        if (chestKinds.count(ChestTypes::TutorialChest2) && !chestKinds.count(ChestTypes::TutorialChest2Repeated))
            problems.push_back("ChestConfig: TutorialChest2 needs TutorialChest2Repeated");
        // The kind none stands for no chest at all and passes, so callers can hand over an unset
        // field as it is.
        auto chest = [&](ChestTypes kind, const std::string& at) {
            if (kind != ChestTypes::none && !chestKinds.count(kind))
                problems.push_back(at + ": no chest row " + std::string(platform::json::EnumName(kind)));
        };
        // Only a challenge's claim opens a reward's chest; every other claim pays the rest and drops the chest.
        auto reward = [&](const RewardWrapper& wrapper, const std::string& at, bool opensChest = false) {
            // The kind is looked up whether or not the claim opens it. An unknown kind in a reward
            // that opens no chest therefore gives two lines, one for the missing row and one for
            // the chest itself.
            chest(wrapper.ChestToTrigger, at);
            if (!opensChest && wrapper.ChestToTrigger != ChestTypes::none)
                problems.push_back(at + ": a chest that its claim never opens");
            for (const ItemReward& item : wrapper.itemRewards) Item(item.WeaponType, at);
        };

        // Filled from the story table alone. Daily and event levels stay out, so a challenge or a
        // milestone cannot refer to one of their numbers by mistake.
        std::set<int> storyNumbers;
        // Shared by the story levels, the daily levels and the single level of each event. The key
        // becomes the start of each line, followed by the zero-based index, as in
        // LevelConfig[0].LevelName for the first level.
        auto levels = [&](const Levels& list, const std::string& key) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string at = key + "[" + std::to_string(i) + "]";
                if (!list[i]) {
                    problems.push_back(at + ": null level");
                    continue;
                }
                const LevelConfigData& level = *list[i];
                Term(level.LevelName, at + ".LevelName");
                Term(level.LevelDescription, at + ".LevelDescription");
                if (!level.Stage(1)) problems.push_back(at + ": no stage 1");
                for (const auto& [number, stage] : level.LevelStagesData) {
                    const std::string st = at + ".LevelStagesData." + std::to_string(number);
                    if (!stage) continue;
                    if (stage->SceneName.empty()) problems.push_back(st + ": no scene");
                    // Both drop table lists of a stage are optional, and the pointer check skips
                    // an absent one.
                    pointers(stage->NormalEnemyDropTable, st + ".NormalEnemyDropTable");
                    pointers(stage->BossEnemyDropTable, st + ".BossEnemyDropTable");
                    for (const auto& [kind, weight] : stage->ChestWeights) chest(kind, st + ".ChestWeights");
                    for (EnemyTypes kind : stage->RandomEnemies) Enemy(kind, st + ".RandomEnemies");
                    // The stage goes along because an arena that leaves its point values at 0
                    // takes them from its stage.
                    for (std::size_t a = 0; a < stage->ArenaDatas.size(); ++a)
                        Arena(*stage, stage->ArenaDatas[a], st + ".ArenaDatas[" + std::to_string(a) + "]");
                }
            }
        };
        levels(story, "LevelConfig");
        levels(daily, "ShortLevelConfig");
        for (const auto& level : story)
            if (level) storyNumbers.insert(level->LevelNumber);
        // The numbers have to be 1 up to the count of rows, in any order. Three rows numbered 1, 2
        // and 4 report level 3, and so do rows numbered 1, 2 and 2, so a repeated number shows up
        // as a gap.
        for (int n = 1; n <= static_cast<int>(story.size()); ++n)
            if (!storyNumbers.count(n)) problems.push_back("LevelConfig: no level " + std::to_string(n));
        for (const DailyRewardGroup& group : dailyRewards)
            reward(group.Rewards, "ShortLevelRewardConfig." + std::to_string(group.LevelReceivedAt));

        // One set for the whole shop: a chest row and a gem row with the same name collide too,
        // not only two rows of one kind.
        std::set<std::string> loggedNames;
        for (std::size_t i = 0; i < shop.size(); ++i) {
            const PurchasableItem& row = shop[i];
            const std::string at = "PurchaseConfig[" + std::to_string(i) + "]";
            for (const ShopItem& item : row.items) Item(item.id, at + ".items");
            // The row's type decides which fields must be filled and which enumeration its product
            // name must belong to. Types without a case here have only their listed items checked.
            switch (row.type) {
                case PurchaseType::Coins:
                    Picture<StoreGoldTypes>(row.productName, at);
                    Term(row.TopSubText, at + ".TopSubText");
                    break;
                case PurchaseType::Gems:
                    Picture<StoreGemTypes>(row.productName, at);
                    Term(row.TopSubText, at + ".TopSubText");
                    break;
                case PurchaseType::Chest:
                    Picture<StoreChestTypes>(row.productName, at);
                    Term(row.name, at + ".name");
                    Term(row.TopSubText, at + ".TopSubText");
                    chest(row.chestType, at + ".chestType");
                    // The key is looked up like any item, so each chest row has to name one that
                    // exists.
                    Item(row.keyUsedForFreeUnlock, at + ".keyUsedForFreeUnlock");
                    break;
                case PurchaseType::SpecialOffer:
                    Term(row.name, at + ".name");
                    if (!row.OpensOfferScreen()) problems.push_back(at + ": an offer's product name holds \"offer\"");
                    break;
                case PurchaseType::Character:
                    Item(row.CharacterTokenPrice.CharacterTokenID, at + ".CharacterTokenPrice");
                    break;
                case PurchaseType::StatBoostConsumables:
                case PurchaseType::SpecialConsumables:
                    if (row.items.empty()) problems.push_back(at + ": a consumable row lists its item");
                    break;
                default: break;
            }
            // Only these four types need a name of their own. Coin rows and consumables may repeat
            // a name without a problem.
            const bool logsName = row.type == PurchaseType::Chest || row.type == PurchaseType::SpecialOffer ||
                                  row.type == PurchaseType::Gems || row.type == PurchaseType::Character;
            if (logsName && !loggedNames.insert(row.name).second)
                problems.push_back(at + ": the name " + row.name + " is used twice");
        }
        // The hero screen buys a hero for real money with the product id of the hero's definition.
        for (const auto& hero : Read<std::vector<std::shared_ptr<CharacterConfigData>>>(tuning, "CharacterConfig")) {
            if (!hero) continue;
            // Compares each shop row of this hero with the hero's definition. A hero without any
            // row passes here and is caught by the count that follows.
            for (const PurchasableItem& row : shop)
                if (row.type == PurchaseType::Character && row.CharacterType == hero->CharcterType &&
                    row.ProductId() != hero->CharacterProductID)
                    problems.push_back("PurchaseConfig: the hero row of " +
                                       std::string(platform::json::EnumName(hero->CharcterType)) + " sells " +
                                       row.ProductId() + " but the hero's definition buys " + hero->CharacterProductID);
        }
        // Goes through the enumeration instead of the table, so a hero that the shop forgot is
        // found as well. Each comparison adds 0 or 1, and both 0 rows and 2 rows are reported.
        for (CharacterTypes hero : platform::json::EnumValues<CharacterTypes>()) {
            if (hero == CharacterTypes::Brindlecove || hero == CharacterTypes::UNDEFINED) continue;
            int rows = 0;
            for (const PurchasableItem& row : shop)
                rows += row.type == PurchaseType::Character && row.CharacterType == hero;
            if (rows != 1)
                problems.push_back("PurchaseConfig: " + std::to_string(rows) + " rows for the hero " +
                                   std::string(platform::json::EnumName(hero)));
        }

        if (energy.START_ENERGY <= 0) problems.push_back("EnergyConfigData: no START_ENERGY");

        std::set<std::string> titles;
        for (const MissionsConfigData& row : missions) {
            const std::string at = "MissionsDataConfig." + row.MissionInfo.Title;
            // The title doubles as the place in each line about the row, so two rows with one
            // title could not be told apart in the list.
            if (!titles.insert(row.MissionInfo.Title).second) problems.push_back(at + ": title used twice");
            if (row.MissionInfo.Duration <= 0) problems.push_back(at + ": no duration");
            if (row.MissionInfo.MissionID == MissionType::UNDEFINED) problems.push_back(at + ": no mission kind");
            // Both rewards have to be given, but the line appears once even if both are absent.
            // The two tests after it then look into whichever is there.
            if (!row.MissionRewards.MissionSuccessRewards || !row.MissionRewards.MissionFailRewards)
                problems.push_back(at + ": both rewards");
            if (row.MissionRewards.MissionSuccessRewards) reward(*row.MissionRewards.MissionSuccessRewards, at);
            if (row.MissionRewards.MissionFailRewards) reward(*row.MissionRewards.MissionFailRewards, at);
        }

        // At least one row must be open to a player of level 1 or lower. An empty table fails as
        // well, because none_of is true for an empty range.
        if (std::none_of(missions.begin(), missions.end(), [](const auto& row) { return row.PlayerLevel <= 1; }))
            problems.push_back("MissionsDataConfig: no missions for the first user levels");

        // Shared by the endless and the daily list, so an id used in both is reported. For the
        // same reason the two ids demanded afterwards may come from either list.
        std::set<std::string> ids;
        auto challenges = [&](const std::vector<ChallengeData>& list, const std::string& key) {
            for (const ChallengeData& definition : list) {
                const std::string at = key + "." + definition.ChallengeID;
                if (!ids.insert(definition.ChallengeID).second) problems.push_back(at + ": id used twice");
                Term(definition.Name, at + ".Name");
                // The last argument says that this claim opens its chest, which silences the
                // complaint that other rewards with a chest get.
                reward(definition.Rewards, at, true);
                // The row shows one of the coins, the gems and the items (a chest opens its own reveal); a claim
                // pays them all, so a second one would be paid unseen.
                const RewardWrapper& r = definition.Rewards;
                // Each comparison counts as 0 or 1. A reward of 100 coins and one item gives 1 + 0
                // + 1 = 2 and is reported; several items still count as one, and so does an
                // unknown item.
                if ((r.GoldAmount > 0) + (r.GemAmount > 0) + (!r.itemRewards.empty() || r.UnknownItem) > 1)
                    problems.push_back(at + ".Rewards: the row shows one of coins, gems and items");
                if (definition.target < 1) problems.push_back(at + ": target below 1");
                // The kind of challenge decides which target field is read, so only that field has
                // to refer to something. A kind that falls to the default has no target checked.
                switch (definition.type) {
                    case ChallengeTypes::Collect:
                    case ChallengeTypes::Upgrade:
                    case ChallengeTypes::Equip: Item(definition.ItemTarget, at + ".ItemTarget"); break;
                    case ChallengeTypes::Kill: Enemy(definition.EnemyTarget, at + ".EnemyTarget"); break;
                    case ChallengeTypes::Open: chest(definition.ChestTarget, at + ".ChestTarget"); break;
                    case ChallengeTypes::Completion:
                    case ChallengeTypes::CompletionWithoutDamage:
                    case ChallengeTypes::KillBeforeHitInLevel:
                        // This kind needs both an enemy and a level, so it shares the level check
                        // with the two completion kinds and adds the enemy here.
                        if (definition.type == ChallengeTypes::KillBeforeHitInLevel)
                            Enemy(definition.EnemyTarget, at + ".EnemyTarget");
                        if (!storyNumbers.count(definition.LevelTarget))
                            problems.push_back(at + ": no level " + std::to_string(definition.LevelTarget));
                        break;
                    case ChallengeTypes::Talent:
                    case ChallengeTypes::TalentUpgrade: problems.push_back(at + ": nothing reports this kind"); break;
                    default: break;
                }
            }
        };
        challenges(endless, "ChallengeConfig");
        challenges(dailyChallenges, "DailyChallengeConfig");
        for (const char* wanted : {"Kill_10_Goblins", "Kill_10_Spiders"})
            if (!ids.count(wanted)) problems.push_back(std::string("ChallengeConfig: no ") + wanted);
        if (dailyChallenges.empty()) problems.push_back("DailyChallengeConfig: no daily challenge");

        // User levels run from level 1 at no experience upwards without gaps, far enough for the menus' locks.
        const auto userLevels = Read<std::vector<UserExpData>>(tuning, "UserExpDataConfig");
        for (std::size_t i = 0; i < userLevels.size(); ++i) {
            const UserExpData& row = userLevels[i];
            const std::string at = "UserExpDataConfig[" + std::to_string(i) + "]";
            // Row 0 must be level 1, row 1 level 2 and so on. This finds gaps, repeats and a wrong
            // order with one comparison.
            if (row.Level != static_cast<int>(i) + 1) problems.push_back(at + ": levels run 1, 2, 3 ... without gaps");
            if (i == 0 && row.ExpRequired != 0) problems.push_back(at + ": level 1 needs no experience");
            // The rise must be strict: 0, 100, 100 is reported at the third row. The first row has
            // none before it and is left out, which also keeps the index from going below 0.
            if (i > 0 && row.ExpRequired <= userLevels[i - 1].ExpRequired)
                problems.push_back(at + ": experience rises with the level");
            if (row.Rewards.itemRewards)
                for (const UserLevelUpReward& item : *row.Rewards.itemRewards) Item(item.WeaponType, at);
        }
        if (userLevels.size() < 16) problems.push_back("UserExpDataConfig: fewer than 16 user levels");

        // Story milestones: every story level once, ascending, each with a regular and a boss milestone. Milestones
        // count the fighting arenas (a level with MaxArenas, its waves); a regular one comes before the full clear.
        std::map<int, int> fights;
        for (const auto& level : story) {
            // A level skipped here gets no entry, and the later lookup then yields 0 fights, so
            // each of its milestones from 0 up is reported as too late.
            if (!level || !level->Stage(1)) continue;
            const auto& arenas = level->Stage(1)->ArenaDatas;
            // A MaxArenas other than 0 wins over the tiles. With 0, the tiles Combat, Chest,
            // Combat give 2 fights, since only Combat counts.
            fights[level->LevelNumber] =
                level->MaxArenas != 0 ? level->MaxArenas
                                      : static_cast<int>(std::count_if(arenas.begin(), arenas.end(), [](const auto& a) {
                                            return a.tileType == TileType::Combat;
                                        }));
        }
        const auto milestones = Read<std::vector<LevelRewardsConfig::LevelData>>(tuning, "LevelRewardsConfig");
        std::set<int> milestoneLevels;
        for (std::size_t i = 0; i < milestones.size(); ++i) {
            const auto& row = milestones[i];
            const std::string at = "LevelRewardsConfig." + std::to_string(row.LevelNumber);
            if (!storyNumbers.count(row.LevelNumber)) problems.push_back(at + ": no such story level");
            // Comparing with the row before finds both a wrong order and a repeated level, so no
            // set is needed for that.
            if (i > 0 && row.LevelNumber <= milestones[i - 1].LevelNumber)
                problems.push_back(at + ": levels ascend, each once");
            milestoneLevels.insert(row.LevelNumber);
            int bosses = 0, regular = 0;
            // A milestone at 0 counts as the boss one and all others as regular. A negative number
            // is thus counted as regular and reported on its own line.
            for (const auto& milestone : row.ArenaMilestones) {
                (milestone.ArenaReceivedAt == 0 ? bosses : regular) += 1;
                if (milestone.ArenaReceivedAt < 0) problems.push_back(at + ": a milestone below 0 arenas");
                // In a level of 15 fights the last regular milestone can be at 14; 15 would be the
                // full clear, which the boss milestone at 0 already stands for.
                if (milestone.ArenaReceivedAt >= fights[row.LevelNumber])
                    problems.push_back(at + ": milestone " + std::to_string(milestone.ArenaReceivedAt) +
                                       " is not before the level's " + std::to_string(fights[row.LevelNumber]) +
                                       " fighting arenas");
                reward(milestone.Rewards, at);
            }
            if (bosses != 1 || regular == 0) problems.push_back(at + ": one boss milestone (0) and regular ones");
        }
        // The other direction of the check above: there each row needs a story level, here each
        // story level needs a row.
        for (int n : storyNumbers)
            if (!milestoneLevels.count(n))
                problems.push_back("LevelRewardsConfig: no milestones for level " + std::to_string(n));

        // The event: ID 0 first (the run always plays it), a level apart from the story, milestones from 1 arena.
        using Events = std::vector<TimedEvent>;
        const auto events = Read<Events>(tuning, "EventsConfig");
        // The test for empty comes first, since front() must not be called on an empty list.
        if (events.empty() || events.front().ID != 0) problems.push_back("EventsConfig: event 0 comes first");
        for (const TimedEvent& event : events) {
            const std::string at = "EventsConfig." + std::to_string(event.ID);
            Term(event.titleKey, at + ".titleKey");
            Term(event.descriptionKey, at + ".descriptionKey");
            Term(event.typeKey, at + ".typeKey");
            if (event.goldPerTokenConversion < 0) problems.push_back(at + ": a negative cash-out");
            if (!event.levelConfig)
                problems.push_back(at + ": no level");
            else if (storyNumbers.count(event.levelConfig->LevelNumber))
                problems.push_back(at + ": its level number is a story level's, which a win would advance");
            // Wraps the one level in a list so that the check of the level tables can be used
            // again. Its places therefore end in an index, such as EventsConfig.0.levelConfig[0].
            if (event.levelConfig) levels(Levels{event.levelConfig}, at + ".levelConfig");
            // Made anew for each event: arena counts and offer ids must be unique within one
            // event, while two events may use the same ones.
            std::set<int> arenas, offers;
            bool tokens = false;
            for (const auto& milestone : event.arenaMilestones) {
                // Events know no boss milestone at 0, unlike the story table, so the lowest
                // allowed count is 1.
                if (milestone.ArenaReceivedAt < 1) problems.push_back(at + ": a milestone below 1 arena");
                if (!arenas.insert(milestone.ArenaReceivedAt).second)
                    problems.push_back(at + ": milestone " + std::to_string(milestone.ArenaReceivedAt) + " twice");
                // One milestone with tokens is enough for the whole event.
                tokens = tokens || milestone.Rewards.EventTokensAmount > 0;
                reward(milestone.Rewards, at);
            }
            if (!tokens) problems.push_back(at + ": no milestone pays tokens");
            for (const EventShopReward& offer : event.shopRewards) {
                if (!offers.insert(offer.ID).second)
                    problems.push_back(at + ": offer " + std::to_string(offer.ID) + " twice");
                if (offer.tokensCost < 1) problems.push_back(at + ": an offer for nothing");
                reward(offer.Rewards, at + ".shopRewards");
            }
        }

        // Login days: a new profile has counted no day, so the table starts at day 0.
        const auto days = Read<std::vector<LoginRewardData>>(tuning, "LoginRewardConfig");
        std::set<int> dayNumbers;
        for (const LoginRewardData& row : days) {
            const std::string at = "LoginRewardConfig." + std::to_string(row.DayOfLogin);
            if (!dayNumbers.insert(row.DayOfLogin).second) problems.push_back(at + ": day twice");
            // Goes to the chest and item checks directly instead of through reward, so a login day
            // may name any chest that has a row.
            chest(row.Rewards.ChestToTrigger, at);
            for (const LoginItemReward& item : row.Rewards.itemRewards) Item(item.WeaponType, at);
        }
        if (!dayNumbers.count(0)) problems.push_back("LoginRewardConfig: no day 0");

        // Messages: distinct ids, dates in their formats, and a window that holds any date of play from the game's
        // release on (mail of a live game is dated, so that its age reads in days, not decades).
        const auto messages = Read<std::vector<LiveOpsMessage>>(tuning, "LiveOpsConfig");
        std::set<int> messageIds;
        // The seconds of the latest moment are 0 because the end format stops at minutes. With a
        // later second, no end date that a message can write would reach it.
        const auto earliest = platform::DateTime(2026, 12, 29), latest = platform::DateTime(9999, 12, 31, 23, 59, 0);
        for (const LiveOpsMessage& message : messages) {
            const std::string at = "LiveOpsConfig." + std::to_string(message.ID);
            if (!messageIds.insert(message.ID).second) problems.push_back(at + ": id twice");
            const auto start = LiveOpsConfig::ParseStart(message.startDate);
            const auto end = LiveOpsConfig::ParseEnd(message.endDate);
            // Both results may be empty. They are tested before the comparison that dereferences
            // them, and a message with an unreadable date gets the format line only.
            if (!start || !end)
                problems.push_back(at + ": dates are d/M/yyyy H:m and d/M/yyyy HH:mm");
            else if (*start > earliest || *end < latest)
                problems.push_back(at + ": the window must hold every date of play");
            Term(message.titleKey, at + ".titleKey");
            Term(message.messageKey, at + ".messageKey");
            // A subtitle is optional, so the name is tested first; Term would report an empty one.
            if (!message.subTitleKey.empty()) Term(message.subTitleKey, at + ".subTitleKey");
            if (message.rewards) reward(*message.rewards, at);
        }
        for (const char* term :
             {"CLAIMED_BUTTON", "COMPLETE_TXT", "DAYS_AGO", "DAY_AGO", "HOURS_AGO", "HOUR_AGO", "JUST_NOW"})
            Term(term, "terms");
        // The daily generator looks up an entry by progress number (rewards, arena kinds) and by the biome of
        // each story level it may copy (elite and boss waves), and the fuse table of each campaign stage.
        using Generation = DailyGenerationVariablesConfig::DailyGenerationVariables;
        const auto generation = Read<Generation>(tuning, "DailyGenerationVariablesConfig");
        if (generation.NumberOfLevels < 1) problems.push_back("DailyGenerationVariablesConfig: no levels");
        if (generation.NumberOfArenas < 2) problems.push_back("DailyGenerationVariablesConfig: fewer than 2 arenas");
        // Holds pointers into generation.DailyConfigData, which is const and lives as long as the
        // map, so they stay valid. It may not be filled from a temporary or from a list that still
        // grows.
        std::map<Level, const DailyGenerationVariablesConfig::ConfigData*> entries;
        for (std::size_t i = 0; i < generation.DailyConfigData.size(); ++i) {
            const auto& entry = generation.DailyConfigData[i];
            const std::string at = "DailyGenerationVariablesConfig.DailyConfigData[" + std::to_string(i) + "]";
            // When a key repeats, emplace keeps the first entry. The later checks by progress and
            // by biome then look at that one, though the enemies and rewards of both are checked
            // here.
            if (!entries.emplace(entry.BiomType, &entry).second) problems.push_back(at + ": the key is used twice");
            if (entry.MinEnemyAmount < 1 || entry.MinEnemyAmount > entry.MaxEnemyAmount)
                problems.push_back(at + ": enemy amount range");
            auto groups = [&](const std::vector<DailyGenerationVariablesConfig::EnemyGroup>& list, const char* name) {
                for (const auto& group : list)
                    for (EnemyTypes kind : group.Enemies) Enemy(kind, at + "." + name);
            };
            for (EnemyTypes kind : entry.AllBiomEnemies.Enemies) Enemy(kind, at + ".AllBiomEnemies");
            groups(entry.BiomeGroupingOption, "BiomeGroupingOption");
            groups(entry.BiomeSetEnemyGroups, "BiomeSetEnemyGroups");
            groups(entry.EliteEnemies, "EliteEnemies");
            groups(entry.BossEnemies, "BossEnemies");
            for (const auto& group : entry.BossEnemies) {
                bool boss = false;
                // One boss among the kinds is enough for the wave. A group without any enemy has
                // none and is reported too.
                for (EnemyTypes kind : group.Enemies) boss = boss || bosses_.count(kind);
                if (!boss) problems.push_back(at + ".BossEnemies: a boss wave without a boss");
            }
            for (const auto& group : entry.DailyRewardGroupsNormal)
                reward(group.Rewards, at + ".DailyRewardGroupsNormal");
            for (const auto& group : entry.DailyRewardGroupsBoss) reward(group.Rewards, at + ".DailyRewardGroupsBoss");
        }
        // The size is made signed before 1 is taken off, so an empty story table gives -1 and both
        // loops below run zero times. Five story levels give 4.
        const int reachable = static_cast<int>(story.size()) - 1;  // the generator's highest progress number
        for (int progress = 1; progress <= reachable; ++progress) {
            const std::string at = "DailyGenerationVariablesConfig: progress " + std::to_string(progress);
            // The same map is asked in two ways: here a progress number is turned into a key,
            // further down the key is a stage's biome. An entry can be needed for either reason,
            // and each needs different lists in it.
            auto found = entries.find(static_cast<Level>(progress));
            if (found == entries.end()) {
                problems.push_back(at + ": no entry");
                continue;
            }
            const auto& entry = *found->second;
            if (entry.AllBiomEnemies.Enemies.empty()) problems.push_back(at + ": no AllBiomEnemies");
            if (entry.DailyRewardGroupsNormal.empty()) problems.push_back(at + ": no DailyRewardGroupsNormal");
            if (entry.DailyRewardGroupsBoss.empty()) problems.push_back(at + ": no DailyRewardGroupsBoss");
        }
        // With five story levels this looks at the first four rows, by position and not by
        // LevelNumber. Two levels of one biome give the same line twice if its entry lacks
        // something.
        for (int t = 0; t < reachable && t < static_cast<int>(story.size()); ++t) {
            auto stage = story[t] ? story[t]->Stage(1) : nullptr;
            if (!stage) continue;
            const std::string at =
                "DailyGenerationVariablesConfig: biome " + std::to_string(static_cast<int>(stage->Biome()));
            auto found = entries.find(stage->Biome());
            if (found == entries.end()) {
                problems.push_back(at + ": no entry");
                continue;
            }
            if (found->second->EliteEnemies.empty()) problems.push_back(at + ": no EliteEnemies");
            if (found->second->BossEnemies.empty()) problems.push_back(at + ": no BossEnemies");
        }
        const auto fuse = Read<std::vector<DropTable>>(tuning, "FuseMatDropTableConfig");
        std::set<int> fuseTiers;
        for (const DropTable& table : fuse) {
            const std::string at = "FuseMatDropTableConfig: table " + std::to_string(static_cast<int>(table.TableTier));
            // Kept as a plain number, because the tiers are compared with stage numbers 1, 2, 3
            // below.
            fuseTiers.insert(static_cast<int>(table.TableTier));
            // Made anew for each table, so an item may stand in several tables but only once in
            // each.
            std::set<WeaponID> listed;
            for (const LootItemWeight& entry : table.ItemList) {
                Item(entry.Item, at);
                if (!listed.insert(entry.Item).second) problems.push_back(at + ": an item twice");
                if (entry.Weight < 1) problems.push_back(at + ": a weight below 1");
            }
            if (table.ItemList.empty()) problems.push_back(at + ": no items");
        }
        // Covers as many stages as there are both tables and story levels: 3 tables and 5 levels
        // ask for tables 1 to 3. Tables numbered 1, 1 and 2 would report table 3, which also
        // exposes the repeat.
        const int highestFuse = std::min(static_cast<int>(fuse.size()), static_cast<int>(story.size()));
        for (int stage = 1; stage <= highestFuse; ++stage)
            if (!fuseTiers.count(stage))
                problems.push_back("FuseMatDropTableConfig: no table " + std::to_string(stage));
    }

    // Unknown ids are printed as numbers, so the line can be matched with the id in the tuning
    // text.
    void Item(WeaponID id, const std::string& at) {
        if (!items_.count(id)) problems.push_back(at + ": no item " + std::to_string(static_cast<int>(id)));
    }

    void Enemy(EnemyTypes kind, const std::string& at) {
        if (!enemies_.count(kind)) problems.push_back(at + ": no enemy " + std::to_string(static_cast<int>(kind)));
    }

    // An arena's enemies exist, a combat arena names them one way only and can field its count within its
    // budget, and a boss arena, never the first, holds a boss.
    void Arena(const StageData& stage, const ArenaData& arena, const std::string& at) {
        bool boss = false;
        if (arena.ArenaEnemies)
            for (EnemyTypes kind : *arena.ArenaEnemies) Enemy(kind, at + ".ArenaEnemies");
        // Each line-up is one possible set of enemies, and all of them are searched. Only a boss
        // found here counts for a boss arena; the kinds in ArenaEnemies do not set the flag.
        if (arena.EnemiesArena)
            for (const auto& lineUp : *arena.EnemiesArena)
                for (const ArenaEnemies& entry : lineUp) {
                    Enemy(entry.EnemyType, at + ".EnemiesArena");
                    boss = boss || bosses_.count(entry.EnemyType);
                }
        // Equal answers mean that both lists are given or neither is, and both cases are wrong for
        // a Combat tile. Other tiles may leave both out.
        if (arena.tileType == TileType::Combat && arena.ArenaEnemies.has_value() == arena.EnemiesArena.has_value())
            problems.push_back(at + ": a combat arena gives exactly one of ArenaEnemies and EnemiesArena");
        if (arena.BossTile && !boss) problems.push_back(at + ": a boss arena holds no boss");
        if (arena.BossTile && arena.ArenaNumber == 0) problems.push_back(at + ": the first arena is no boss arena");
        if (arena.tileType == TileType::Boss) problems.push_back(at + ": a Boss tile never ends; use BossTile");
        if (arena.presetPrefab) problems.push_back(at + ": presetPrefab stops every spawn");
        if (arena.ArenaEnemies && !arena.ArenaEnemies->empty()) {
            // A MaxEnemyAmount of 6 means at most 5 enemies. All the checks in this block ask
            // whether that largest count can be reached.
            const int most = arena.MaxEnemyAmount - 1;  // the upper bound is exclusive
            // A cap of 0 means none was set and is counted as 100 of each kind. With 2 kinds, a
            // cap of 2 and 5 enemies wanted, 2 * 2 = 4 falls short and is reported.
            const int cap = arena.MaxDuplicateEnemyTypes == 0 ? 100 : arena.MaxDuplicateEnemyTypes;
            if (static_cast<int>(arena.ArenaEnemies->size()) * cap < most)
                problems.push_back(at + ": its kinds and duplicate cap cannot field " + std::to_string(most));
            // Here 0 means that no kind has been priced yet. A kind missing from the enemy table
            // is passed over, since Enemy has already reported it and reading its points would add
            // an entry.
            int cheapest = 0;
            for (EnemyTypes kind : *arena.ArenaEnemies)
                if (points_.count(kind) && (cheapest == 0 || points_[kind] < cheapest)) cheapest = points_[kind];
            // The arena's own value counts if it is not 0; otherwise the stage supplies one for
            // this arena number. The budget is chosen the same way.
            const int lowest = arena.MinIndividualPointValue != 0 ? arena.MinIndividualPointValue
                                                                  : stage.MinIndividualPoints(arena.ArenaNumber);
            const int budget = arena.PointTotal != 0 ? arena.PointTotal : stage.PointBudget(arena.ArenaNumber);
            // If the cheapest kind costs 3, a lowest value of 2 matches no enemy at all and is
            // reported, while 3 passes.
            if (lowest < cheapest) problems.push_back(at + ": the lowest point value is below the cheapest kind");
            // The largest count is priced at the lowest value: 5 enemies at 3 points need 15, so a
            // budget of 14 is reported.
            if (budget < most * lowest) problems.push_back(at + ": the budget cannot field " + std::to_string(most));
        }
        if (arena.presetProp.empty()) problems.push_back(at + ": no tile");
    }

    template <class E>
    void Picture(const std::string& productName, const std::string& at) {
        // The name is turned into a member and back, and the result must equal the text exactly.
        // The first test comes before the dereference, because the lookup may find no member.
        if (!platform::json::EnumFromName<E>(productName) ||
            platform::json::EnumName(*platform::json::EnumFromName<E>(productName)) != productName)
            problems.push_back(at + ": product name " + productName + " is no " +
                               std::string(platform::json::EnumTypeName<E>()));
    }
};

}  // namespace game::test
