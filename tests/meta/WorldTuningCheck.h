#pragma once
// Loads the stand-in tuning of the level, chest, drop, shop, energy, mission and challenge tables through the real
// mapper and cross-checks it: every member of every document is a field of its record, every enumeration value
// is a named member, and every reference (a drop table, an item, a chest kind, a biome, a level, a term) lands.
// Each problem is one line naming the key and the place, so a designer can find it.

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

#include "economy/chests/ChestData.h"
#include "economy/energy/EnergyConfigData.h"
#include "economy/loot/DropTable.h"
#include "economy/shop/PurchasableItem.h"
#include "levelruns/levels/DailyRewardGroup.h"
#include "levelruns/levels/Level.h"
#include "levelruns/levels/LevelConfigData.h"
#include "meta/challenges/ChallengeData.h"
#include "meta/missions/MissionsConfigData.h"
#include "platform/json/Json.h"

namespace game::test {

using Texts = std::map<std::string, std::string>;

/// The keys this check covers.
inline const std::vector<std::string>& WorldTuningKeys() {
    static const std::vector<std::string> keys = {
        "LevelConfig",    "ShortLevelConfig", "ShortLevelRewardConfig", "DropTableConfig", "ChestConfig",
        "PurchaseConfig", "EnergyConfigData", "MissionsDataConfig",     "ChallengeConfig", "DailyChallengeConfig"};
    return keys;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WorldTuningCheck {
public:
    std::vector<std::string> problems;

    /// `tuning` holds the text of each key; `terms` the English terms object.
    WorldTuningCheck(const Texts& tuning, const std::string& termsText) {
        try {
            Load(tuning, termsText);
        } catch (const std::exception& error) {
            problems.push_back(error.what());
        }
    }

private:
    std::set<std::string> terms_;

    template <class T>
    T Read(const Texts& tuning, const std::string& key) {
        auto it = tuning.find(key);
        if (it == tuning.end()) {
            problems.push_back(key + ": missing");
            return T{};
        }
        const platform::json::Value document = platform::json::Parse(it->second, key);
        CheckMembers<T>(document, key);
        return platform::json::FromTuning<T>(it->second, key);
    }

    // Every member that the document has must be a field of the record at that place.
    template <class T>
    void CheckMembers(const platform::json::Value& v, const std::string& at) {
        using platform::json::Value;
        if constexpr (platform::json::Record<T>) {
            if (!v.IsObject()) return;  // the mapper reports the type
            std::map<std::string, std::function<void(const Value&, const std::string&)>> fields;
            T probe{};
            auto visit = [&](std::string_view name, auto& field) {
                using F = std::remove_cvref_t<decltype(field)>;
                fields[std::string(name)] = [this](const Value& member, const std::string& place) {
                    CheckMembers<F>(member, place);
                };
            };
            T::JsonFieldsOf(probe, visit);
            for (const auto& [name, member] : v.Members()) {
                auto field = fields.find(name);
                if (field == fields.end())
                    problems.push_back(at + ": unknown member " + name + " of " + std::string(T::JsonTypeName()));
                else
                    field->second(member, at + "." + name);
            }
        } else if constexpr (IsVector<T>::value) {
            std::size_t i = 0;
            for (const Value& item : v.Items())
                CheckMembers<typename T::value_type>(item, at + "[" + std::to_string(i++) + "]");
        } else if constexpr (IsWrapped<T>::value) {
            if (!v.IsNull()) CheckMembers<typename IsWrapped<T>::inner>(v, at);
        } else if constexpr (IsMap<T>::value) {
            for (const auto& [name, member] : v.Members()) {
                CheckKey<typename T::key_type>(name, at);
                CheckMembers<typename T::mapped_type>(member, at + "." + name);
            }
        } else if constexpr (platform::json::ListedEnum<T>) {
            T value{};
            platform::json::ReadInto(v, value, platform::json::Form::Tuning, at);
            CheckEnum(value, at);
        }
    }

    template <class K>
    void CheckKey(const std::string& name, const std::string& at) {
        if constexpr (platform::json::ListedEnum<K>) CheckMembers<K>(platform::json::Value(name), at + "." + name);
    }

    template <class E>
    void CheckEnum(E value, const std::string& at) {
        const int number = static_cast<int>(value);
        if constexpr (std::is_same_v<E, LevelIslandImageTypes>) {
            // A biome is a Level by number; the night biomes have no name of their own here.
            const auto biome = static_cast<Level>(number);
            if (platform::json::EnumName(biome).empty() || biome == Level::UNDEFINED)
                problems.push_back(at + ": " + std::to_string(number) + " is no biome");
        } else if constexpr (std::is_same_v<E, DropTableTiers>) {
            if (platform::json::EnumName(value).empty() && value != EarlyUpgradeMaterialTable)
                problems.push_back(at + ": " + std::to_string(number) + " is no drop table key");
        } else {
            if (platform::json::EnumName(value).empty())
                problems.push_back(at + ": " + std::to_string(number) + " is no member of " +
                                   std::string(platform::json::EnumTypeName<E>()));
        }
    }

    void Term(const std::string& term, const std::string& at) {
        if (term.empty())
            problems.push_back(at + ": no term");
        else if (!terms_.count(term))
            problems.push_back(at + ": missing term " + term);
    }

    void Load(const Texts& tuning, const std::string& termsText) {
        const platform::json::Value termsDocument = platform::json::Parse(termsText, "terms");
        for (const auto& [term, text] : termsDocument.Members()) terms_.insert(term);

        using Levels = std::vector<std::shared_ptr<LevelConfigData>>;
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

        std::set<DropTableTiers> tables;
        for (const DropTable& table : drops) {
            if (!tables.insert(table.TableTier).second)
                problems.push_back("DropTableConfig: table " + std::to_string(static_cast<int>(table.TableTier)) +
                                   " twice");
            for (const LootItemWeight& entry : table.ItemList) Item(entry.Item, "DropTableConfig");
        }
        for (DropTableTiers needed : {DropTableTiers::UpgradeScrolls, EarlyUpgradeMaterialTable})
            if (!tables.count(needed))
                problems.push_back("DropTableConfig: no table " + std::to_string(static_cast<int>(needed)));
        auto pointers = [&](const std::optional<std::vector<DropTablePointer>>& list, const std::string& at) {
            if (!list) return;
            for (const DropTablePointer& pointer : *list)
                if (!tables.count(pointer.Table))
                    problems.push_back(at + ": no drop table " + std::to_string(static_cast<int>(pointer.Table)));
        };

        std::set<ChestTypes> chestKinds;
        for (const ChestData& row : chests) {
            chestKinds.insert(row.ChestType);
            const std::string at = "ChestConfig." + std::string(platform::json::EnumName(row.ChestType));
            pointers(row.DropTableOds, at);
            if (row.MinGold < 1 || row.MinGold > row.MaxGold) problems.push_back(at + ": gold range");
        }
        if (chestKinds.count(ChestTypes::TutorialChest2) && !chestKinds.count(ChestTypes::TutorialChest2Repeated))
            problems.push_back("ChestConfig: TutorialChest2 needs TutorialChest2Repeated");
        auto chest = [&](ChestTypes kind, const std::string& at) {
            if (kind != ChestTypes::none && !chestKinds.count(kind))
                problems.push_back(at + ": no chest row " + std::string(platform::json::EnumName(kind)));
        };
        auto reward = [&](const RewardWrapper& wrapper, const std::string& at) {
            chest(wrapper.ChestToTrigger, at);
            for (const ItemReward& item : wrapper.itemRewards) Item(item.WeaponType, at);
        };

        std::set<int> storyNumbers;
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
                    pointers(stage->NormalEnemyDropTable, st + ".NormalEnemyDropTable");
                    pointers(stage->BossEnemyDropTable, st + ".BossEnemyDropTable");
                    for (const auto& [kind, weight] : stage->ChestWeights) chest(kind, st + ".ChestWeights");
                }
            }
        };
        levels(story, "LevelConfig");
        levels(daily, "ShortLevelConfig");
        for (const auto& level : story)
            if (level) storyNumbers.insert(level->LevelNumber);
        for (int n = 1; n <= static_cast<int>(story.size()); ++n)
            if (!storyNumbers.count(n)) problems.push_back("LevelConfig: no level " + std::to_string(n));
        for (const DailyRewardGroup& group : dailyRewards)
            reward(group.Rewards, "ShortLevelRewardConfig." + std::to_string(group.LevelReceivedAt));

        std::set<std::string> loggedNames;
        for (std::size_t i = 0; i < shop.size(); ++i) {
            const PurchasableItem& row = shop[i];
            const std::string at = "PurchaseConfig[" + std::to_string(i) + "]";
            for (const ShopItem& item : row.items) Item(item.id, at + ".items");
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
            const bool logsName = row.type == PurchaseType::Chest || row.type == PurchaseType::SpecialOffer ||
                                  row.type == PurchaseType::Gems || row.type == PurchaseType::Character;
            if (logsName && !loggedNames.insert(row.name).second)
                problems.push_back(at + ": the name " + row.name + " is used twice");
        }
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
            if (!titles.insert(row.MissionInfo.Title).second) problems.push_back(at + ": title used twice");
            if (row.MissionInfo.Duration <= 0) problems.push_back(at + ": no duration");
            if (!row.MissionRewards.MissionSuccessRewards || !row.MissionRewards.MissionFailRewards)
                problems.push_back(at + ": both rewards");
            if (row.MissionRewards.MissionSuccessRewards) reward(*row.MissionRewards.MissionSuccessRewards, at);
            if (row.MissionRewards.MissionFailRewards) reward(*row.MissionRewards.MissionFailRewards, at);
        }

        std::set<std::string> ids;
        auto challenges = [&](const std::vector<ChallengeData>& list, const std::string& key) {
            for (const ChallengeData& definition : list) {
                const std::string at = key + "." + definition.ChallengeID;
                if (!ids.insert(definition.ChallengeID).second) problems.push_back(at + ": id used twice");
                Term(definition.Name, at + ".Name");
                reward(definition.Rewards, at);
                if (definition.target < 1) problems.push_back(at + ": target below 1");
                switch (definition.type) {
                    case ChallengeTypes::Collect:
                    case ChallengeTypes::Upgrade:
                    case ChallengeTypes::Equip: Item(definition.ItemTarget, at + ".ItemTarget"); break;
                    case ChallengeTypes::Open: chest(definition.ChestTarget, at + ".ChestTarget"); break;
                    case ChallengeTypes::Completion:
                    case ChallengeTypes::CompletionWithoutDamage:
                    case ChallengeTypes::KillBeforeHitInLevel:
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
    }

    void Item(WeaponID id, const std::string& at) {
        if (id == WeaponID::None || platform::json::EnumName(id).empty())
            problems.push_back(at + ": no item " + std::to_string(static_cast<int>(id)));
    }

    template <class E>
    void Picture(const std::string& productName, const std::string& at) {
        if (!platform::json::EnumFromName<E>(productName) ||
            platform::json::EnumName(*platform::json::EnumFromName<E>(productName)) != productName)
            problems.push_back(at + ": product name " + productName + " is no " +
                               std::string(platform::json::EnumTypeName<E>()));
    }

    template <class T>
    struct IsVector : std::false_type {};
    template <class U>
    struct IsVector<std::vector<U>> : std::true_type {};
    template <class T>
    struct IsWrapped : std::false_type {};
    template <class U>
    struct IsWrapped<std::optional<U>> : std::true_type {
        using inner = U;
    };
    template <class U>
    struct IsWrapped<std::shared_ptr<U>> : std::true_type {
        using inner = U;
    };
    template <class T>
    struct IsMap : std::false_type {};
    template <class K, class V>
    struct IsMap<platform::OrderedMap<K, V>> : std::true_type {};
};

}  // namespace game::test
