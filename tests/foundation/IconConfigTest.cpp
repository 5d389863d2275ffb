// The icon and colour tables: lookups with their fallbacks, item pictures through the evolution stages, the
// single-instance rule, and the check that the content's tables cover every key the stand-in tuning uses.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "combat/enemies/EnemyStats.h"
#include "content/foundation/Icons.h"
#include "content/kit/Kit.h"
#include "economy/chests/ChestData.h"
#include "economy/shop/PurchasableItem.h"
#include "foundation/icons/IconConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfigData.h"
#include "heroes/items/ConfigItemContainer.h"
#include "heroes/items/Item.h"
#include "heroes/talents/ConfigTalentContainer.h"
#include "levelruns/levels/LevelConfigData.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/render/Display.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "support/Frames.h"

namespace game {
namespace {

using platform::Object;
using platform::Ref;

// Tests the picture and colour tables of IconConfig in three ways: lookups on small handmade rows,
// MissingIcons as the check for gaps, and the content's own rows measured against the tuning
// files. The fixture makes one config per test, which the test fills by hand or through
// WireIconConfig. Item pictures also depend on the general tuning table, which LoadEvolution
// supplies. Pic gives the same sprite for the same name, so lookups can be compared by pointer.
// The last test opens its own offscreen display and draws the pictures to a PNG.
const platform::Sprite* Pic(const std::string& name) {
    return &platform::Sprites::AddEmoji("Test/" + name, "⭐");
}

class Icons : public platform::test::EngineTest {
protected:
    std::vector<platform::LogLine> lines;
    // Members are built in order, so the listener is in place before icons is created and hears
    // anything logged while that happens.
    int listener = platform::Log::AddListener([this](const platform::LogLine& l) { lines.push_back(l); });
    ~Icons() override { platform::Log::RemoveListener(listener); }

    // Being created first makes this the instance that the static accessor returns; a config added
    // later in a test has to give way to it.
    Ref<IconConfig> icons = Object::Create("DonNotDestroyHelper")->Add<IconConfig>();

    /// A loaded general tuning table with this evolution map.
    void LoadEvolution(platform::OrderedMap<int, int> stages) {
        // Setting the flag by hand makes the table count as loaded at once, with no profile to
        // wait for and no frame to run.
        auto misc = Object::Create("MiscellaneousConfig")->Add<MiscellaneousConfig>();
        misc->MiscellaneousData.EvolutionPerTier = std::move(stages);
        misc->MiscellaneousConfigLoaded = true;
    }

    // A file that cannot be opened gives an empty string here, without a failure of its own.
    static std::string Tuning(const std::string& key) {
        std::ifstream in(std::filesystem::path(BRINDLECOVE_CONTENT_DIR) / "data/tuning" / (key + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string Joined(const std::vector<std::string>& faults) {
        std::string all;
        for (const auto& f : faults) all += f + "\n";
        return all;
    }
};

TEST_F(Icons, AnItemFollowsItsTierThroughTheEvolutionStages) {
    const auto* base = Pic("base");
    const auto* evolved = Pic("evolved");
    // Evolved looks count from stage 1, so this single entry is stage 1 and the base picture is
    // stage 0. The second row for the same sword must stay unread, because the first match wins.
    icons->WeaponIcons = {{WeaponID::Sword, base, {evolved}}, {WeaponID::Sword, Pic("shadowed"), {}}};
    // An unloaded table gives no picture at all, not even the base one, and logs an error.
    EXPECT_EQ(icons->GetItemIcon(WeaponID::Sword, 1), nullptr) << "before the general tuning table is loaded";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "Null was Config Loaded => [<color=green>False</color>], So Dictionary is Null");
    EXPECT_EQ(lines.back().level, platform::LogLevel::Error);

    // The map runs from tier to stage. Tier 2 gives stage 1 and so the first evolved look, while
    // tier 3 gives stage 2, for which this row has no entry.
    LoadEvolution({{1, 0}, {2, 1}, {3, 2}, {4, -1}});
    EXPECT_EQ(icons->GetItemIcon(WeaponID::Sword, 1), base);
    EXPECT_EQ(icons->GetItemIcon(WeaponID::Sword, 2), evolved);
    EXPECT_EQ(icons->GetItemIcon(WeaponID::Sword, 3), base) << "stage 2 is past the one evolved look";
    EXPECT_EQ(icons->GetItemIcon(WeaponID::Sword, 4), base) << "a negative stage";
    EXPECT_EQ(icons->GetItemIcon(WeaponID::Sword, 9), base) << "a tier the tuning does not list";
    // The fallback to the base picture needs a row; an item without one gives null whatever its
    // tier.
    EXPECT_EQ(icons->GetItemIcon(WeaponID::Axe, 2), nullptr);
    EXPECT_EQ(icons->EvolutionPerTier.size(), 4u) << "the map is taken from the tuning";
}

TEST_F(Icons, LookupsTakeTheFirstRowAndFallBackToWhiteOrNoPicture) {
    const glm::vec4 white{1, 1, 1, 1};
    icons->TierColors = {{2, {0, 1, 0, 1}}, {2, {1, 0, 0, 1}}};
    EXPECT_EQ(icons->GetTierColor(2), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(icons->GetTierColor(3), white);
    // Each colour lookup has its own table, so the row for tier 2 in TierColors does not help the
    // background colour.
    EXPECT_EQ(icons->GetTierBGColor(2), white);
    icons->PerkBgColors = {{PerkColors::Green, {0, 0.5f, 0, 1}}};
    EXPECT_EQ(icons->GetPerkBGColor(PerkColors::Green), glm::vec4(0, 0.5f, 0, 1));
    EXPECT_EQ(icons->GetPerkIconColor(PerkColors::Green), white);
    EXPECT_EQ(icons->GetTalentTreeColor(TalentCategory::Fortune), white);

    // The values cover rounding and clamping. 0.5 * 255 = 127.5 rounds up to 80 in hex, and 1.5 is
    // held at FF. In the second row -0.2 is held at 00, 0.2 gives 51 or 33, and 0.8 gives 204 or
    // CC.
    icons->difficultyForeshadowingColors = {{DifficultyTypes::Hard, {1, 0.5f, 1.5f, 1}},
                                            {DifficultyTypes::Easy, {-0.2f, 0.2f, 0.8f, 1}}};
    EXPECT_EQ(icons->GetDifficultyColorHex(DifficultyTypes::Hard), "#FF80FF");
    EXPECT_EQ(icons->GetDifficultyColorHex(DifficultyTypes::Easy), "#0033CC");
    EXPECT_EQ(icons->GetDifficultyColorHex(DifficultyTypes::Extreme), "#FFFFFF");

    const auto* boss = Pic("boss");
    // One sprite serves three tables, which is enough here because each lookup goes by its own
    // kind of key. A key without a row gives null, unlike the colours, which fall back to white.
    icons->EnemyIcons = {{EnemyTypes::BossGorilla, boss}};
    icons->IslandImages = {{LevelIslandImageTypes::Ramparts, boss}};
    icons->StatIcons = {{StatsIdentifiers::ConsumableModidifer, boss}};
    EXPECT_EQ(icons->GetEnemyIcon(EnemyTypes::BossGorilla), boss);
    EXPECT_EQ(icons->GetEnemyIcon(EnemyTypes::Bear), nullptr);
    EXPECT_EQ(icons->GetIslandImage(LevelIslandImageTypes::Ramparts), boss);
    EXPECT_EQ(icons->GetStatIcon(StatsIdentifiers::ConsumableModidifer), boss);
    EXPECT_EQ(icons->GetTalentIcon(TalentIds::XpRate), nullptr);

    // Borders have no key column: the tier is the position in the list, so an index below zero or
    // past the end must be caught and give null.
    icons->PerkTierBorders = {Pic("b0"), Pic("b1")};
    EXPECT_EQ(icons->GetPerkBorder(0), Pic("b0")) << "position 0 is tier 0";
    EXPECT_EQ(icons->GetPerkBorder(1), Pic("b1"));
    EXPECT_EQ(icons->GetPerkBorder(2), nullptr);
    EXPECT_EQ(icons->GetPerkBorder(-1), nullptr);
    EXPECT_EQ(icons->GetPerkDashes(0), nullptr);

    // Only tiers 1 to 6 have a name of their own. Zero, negative tiers and tiers past 6 share the
    // default name, and the call needs no instance.
    const std::pair<int, const char*> names[] = {{0, "CommonDef"},     {1, "COMMON_TIER"}, {2, "GREAT_TIER"},
                                                 {3, "RARE_TIER"},     {4, "EPIC_TIER"},   {5, "LEGENDARY_TIER"},
                                                 {6, "ARTICACT_TIER"}, {7, "CommonDef"},   {-1, "CommonDef"}};
    for (const auto& [tier, name] : names) EXPECT_EQ(IconConfig::GetTierName(tier), name) << tier;
}

TEST_F(Icons, ASecondInstanceRemovesItsObjectQuietlyAndTheFirstStays) {
    auto second = Object::Create("Later")->Add<IconConfig>();
    EXPECT_EQ(IconConfig::Instance(), icons);
    // The second config does not take over when added, but its object is gone only after a frame
    // has run, which is when the Ref turns empty.
    platform::test::Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(IconConfig::Instance(), icons);
    for (const auto& line : lines) EXPECT_NE(line.level, platform::LogLevel::Warning) << line.text;
}

TEST_F(Icons, TheCheckNamesEveryKeyWithoutAPictureAndEveryTierWithoutItsLook) {
    content::WireIconConfig(*icons);
    IconKeys used;
    used.AddFixedKeys();
    // Each item carries the set of tiers it can have, and the check follows every one of them
    // through the evolution map to a picture.
    used.items = {{WeaponID::Sword, {1, 2, 3, 4, 5, 6}}, {WeaponID::TalentToken, {1}}};
    used.enemies = {EnemyTypes::Bear, EnemyTypes::none};
    // No enumerator names this value, so the report falls back to the number itself.
    used.islands.insert(static_cast<LevelIslandImageTypes>(13));
    // Tiers count from 0, so seven of them need positions 0 to 6; the content fills 0 to 5, and
    // the gap is reported at 6.
    used.perkTiers = 7;
    // Tier 6 reaches stage 3, so a full set of three evolved looks is just enough for the sword.
    const platform::OrderedMap<int, int> evolution{{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}};
    // The lists are compared in order, so a change in the order in which MissingIcons walks its
    // tables fails here even when the same gaps are found.
    EXPECT_EQ(icons->MissingIcons(used, evolution), (std::vector<std::string>{
                                                        "PerkTierBorders: no picture at 6",
                                                        "PerkTierDashes: no picture at 6",
                                                        "EnemyIcons: no row for none",
                                                        "IslandImages: no row for 13",
                                                    }));

    icons->GemImage = nullptr;
    icons->WeaponIcons[4].EvolvedItems.pop_back();  // the sword's third look
    // The repeated row is reported although Health is not among the used talents, so duplicates
    // are looked for in the table itself and not just in the keys asked for.
    icons->TalentIcons.push_back(icons->TalentIcons.front());
    icons->StatIcons[0].image = nullptr;
    // Going back to six tiers and to known enemies and islands removes the four earlier reports,
    // leaving only the damage done above.
    used.perkTiers = 6;
    used.enemies = {EnemyTypes::Bear};
    used.islands = {LevelIslandImageTypes::Village};
    used.talents = {TalentIds::Damage};
    // The evolution map ends at tier 6, so this is reported as a gap in the tuning and not as a
    // missing picture.
    used.items[WeaponID::Sword].insert(7);
    EXPECT_EQ(icons->MissingIcons(used, evolution), (std::vector<std::string>{
                                                        "GemImage: no picture",
                                                        "WeaponIcons: Sword has no evolved look for stage 3 (tier 6)",
                                                        "EvolutionPerTier: no stage for tier 7, which Sword can have",
                                                        "TalentIcons: Health is listed twice; the second row is "
                                                        "never read",
                                                        "StatIcons: the row of Damage has no picture",
                                                    }));
}

TEST_F(Icons, TheContentCoversEveryKeyOfTheStandInTuning) {
    // Read as the game reads them; the tables' own tests read them strictly.
    using platform::json::FromTuning;
    using Levels = std::vector<std::shared_ptr<LevelConfigData>>;
    IconKeys used;
    auto items = FromTuning<ConfigItemContainer>(Tuning("ConfigInventory"), "ConfigInventory");
    // The list can be absent, so it must be checked before it is dereferenced below.
    ASSERT_TRUE(items.InventoryList);
    used.AddItems(*items.InventoryList);
    used.AddTalents(FromTuning<ConfigTalentContainer>(Tuning("TalentConfig"), "TalentConfig").InventoryList);
    used.AddHeroes(
        FromTuning<std::vector<std::shared_ptr<CharacterConfigData>>>(Tuning("CharacterConfig"), "CharacterConfig"));
    used.AddEnemies(FromTuning<std::vector<EnemyStats>>(Tuning("EnemyConfig"), "EnemyConfig"));
    // Both level tables add to the same sets, so an island used in just one of them still needs a
    // picture.
    used.AddLevels(FromTuning<Levels>(Tuning("LevelConfig"), "LevelConfig"));
    used.AddLevels(FromTuning<Levels>(Tuning("ShortLevelConfig"), "ShortLevelConfig"));
    used.AddChests(FromTuning<std::vector<ChestData>>(Tuning("ChestConfig"), "ChestConfig"));
    used.AddFixedKeys();
    const auto misc = FromTuning<MiscellaneousConfigData>(Tuning("MiscellaneousConfig"), "MiscellaneousConfig");
    // These counts guard the check below: a table that read as empty would ask for no pictures and
    // pass without proving anything.
    EXPECT_EQ(used.items.size(), 80u);
    EXPECT_EQ(used.heroes.size(), 5u);
    EXPECT_EQ(used.talents.size(), 24u);
    EXPECT_GE(used.islands.size(), 10u);

    content::WireIconConfig(*icons);
    const auto missing = icons->MissingIcons(used, misc.EvolutionPerTier);
    EXPECT_TRUE(missing.empty()) << Joined(missing);
    for (const auto& row : icons->WeaponIcons) {
        auto it = used.items.find(row.ID);
        // MissingIcons only asks for the stages the tiers reach. This is stricter: an item with
        // more than one tier must have all three evolved looks, while an item with a single tier
        // is exempt.
        if (it != used.items.end() && it->second.size() > 1) {
            EXPECT_EQ(row.EvolvedItems.size(), 3u) << platform::json::EnumName(row.ID);
        }
    }
}

// Each item shows its own thing. Two items share a picture only when they are the same kind of equipment (two
// swords, two rings) or both keys, so no material, consumable or token looks like another; and as an item evolves
// it never turns into what another item is.
TEST_F(Icons, EachItemShowsItsOwnThingAtEveryStage) {
    content::WireIconConfig(*icons);
    const auto items = platform::json::FromTuning<ConfigItemContainer>(Tuning("ConfigInventory"), "ConfigInventory");
    ASSERT_TRUE(items.InventoryList);
    // Pictures are compared by their emoji and not by pointer, since two sprites with different
    // names can draw the same thing. looks holds the base and evolved pictures of an item; baseOf
    // goes from a base picture back to the items that use it.
    std::map<WeaponID, std::set<std::string>> looks;
    std::map<std::string, std::set<WeaponID>> baseOf;
    for (const auto& row : icons->WeaponIcons) {
        ASSERT_NE(row.image, nullptr) << platform::json::EnumName(row.ID);
        looks[row.ID].insert(row.image->Emoji());
        baseOf[row.image->Emoji()].insert(row.ID);
        for (const auto* evolved : row.EvolvedItems) looks[row.ID].insert(evolved->Emoji());
    }
    // Equipment must match in subtype as well, so a sword and a ring may not share a picture. For
    // other types, only two keys count as alike.
    const auto alike = [](const Item& a, const Item& b) {
        return (a.m_Type == Item::Type::Equipment && b.m_Type == Item::Type::Equipment && a.m_SubType == b.m_SubType) ||
               (a.m_Type == Item::Type::Keys && b.m_Type == Item::Type::Keys);
    };
    for (const auto& a : *items.InventoryList) {
        for (const auto& b : *items.InventoryList) {
            if (a == b || alike(*a, *b)) continue;
            // An item without a row gets an empty set here and so shares nothing; the test of the
            // content's coverage is what catches a missing row.
            for (const std::string& picture : looks[a->m_WeaponID]) {
                EXPECT_FALSE(looks[b->m_WeaponID].contains(picture))
                    << platform::json::EnumName(a->m_WeaponID) << " and " << platform::json::EnumName(b->m_WeaponID)
                    << " share " << picture;
            }
        }
    }
    for (const auto& row : icons->WeaponIcons) {
        for (const auto* evolved : row.EvolvedItems) {
            // An evolved picture that is no item's base gives an empty set and passes. If it is
            // another item's base, that item must have this row's base among its own looks, so the
            // two belong to one family of pictures.
            for (WeaponID other : baseOf[evolved->Emoji()]) {
                EXPECT_TRUE(other == row.ID || looks[other].contains(row.image->Emoji()))
                    << platform::json::EnumName(row.ID) << " evolves into " << platform::json::EnumName(other);
            }
        }
    }
}

// Every chest opens as itself: no two kinds of chest that the chest table fills share a picture (the second tutorial
// chest and its repeat are one chest), a chest screen shows the picture of the kind it opens, and a shop offer is
// pictured as the chest it sells.
TEST_F(Icons, EachChestOpensAsItselfAndTheShopPicturesTheChestItSells) {
    using platform::json::FromTuning;
    content::WireIconConfig(*icons);
    const auto chests = FromTuning<std::vector<ChestData>>(Tuning("ChestConfig"), "ChestConfig");
    const auto look = [&](ChestTypes kind) {
        const auto* picture = icons->GetChestIcon(kind);
        // A missing picture becomes an empty string, so the check below can name the chest instead
        // of following a null pointer.
        return picture ? picture->Emoji() : std::string();
    };
    const auto sameChest = [](ChestTypes a, ChestTypes b) {
        const auto second = [](ChestTypes t) {
            return t == ChestTypes::TutorialChest2 || t == ChestTypes::TutorialChest2Repeated;
        };
        // Equal kinds count as the same chest, which also covers comparing a row with itself and
        // two rows of one kind.
        return a == b || (second(a) && second(b));
    };
    for (const ChestData& a : chests) {
        EXPECT_FALSE(look(a.ChestType).empty()) << platform::json::EnumName(a.ChestType);
        for (const ChestData& b : chests) {
            if (sameChest(a.ChestType, b.ChestType)) continue;
            EXPECT_NE(look(a.ChestType), look(b.ChestType))
                << platform::json::EnumName(a.ChestType) << " and " << platform::json::EnumName(b.ChestType);
        }
    }

    auto picture = Object::Create("Picture")->Add<platform::Image>();
    for (ChestTypes kind : {ChestTypes::ShopCommonChest1, ChestTypes::ShopRareChest1}) {
        // The call is static and is handed no config, so it has to find the tables through the
        // single instance, here the fixture's.
        IconConfig::ShowChest(picture, kind);
        EXPECT_EQ(picture->GetSprite(), icons->GetChestIcon(kind)) << platform::json::EnumName(kind);
    }

    const auto shop =
        FromTuning<std::vector<std::shared_ptr<PurchasableItem>>>(Tuning("PurchaseConfig"), "PurchaseConfig");
    int offers = 0;
    for (const auto& row : shop) {
        const auto offer = platform::json::EnumFromName<StoreChestTypes>(row->productName);
        // A product name that is not a store chest gives an empty result, and such rows are
        // skipped along with offers of other types.
        if (row->type != PurchaseType::Chest || !offer) continue;
        ++offers;
        ASSERT_NE(icons->GetStoreChestIcon(*offer), nullptr) << row->productName;
        EXPECT_EQ(icons->GetStoreChestIcon(*offer)->Emoji(), look(row->chestType)) << row->productName;
    }
    // Without this count, a renamed product would drop out of the loop unnoticed and the test
    // would still pass.
    EXPECT_EQ(offers, 2);
}

// The difficulty colours letter the level pages' difficulty and the daily path's gear score on the cream panels:
// each keeps at least the 3:1 contrast that large lettering needs against them.
TEST_F(Icons, TheDifficultyColoursReadOnTheCreamPanels) {
    content::WireIconConfig(*icons);
    // This is the relative luminance of an sRGB colour: each channel is made linear, with a
    // straight segment near black and a power curve above it, then weighted by how bright the eye
    // finds it.
    const auto luminance = [](glm::vec4 c) {
        const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.x) + 0.7152f * linear(c.y) + 0.0722f * linear(c.z);
    };
    ASSERT_EQ(icons->difficultyForeshadowingColors.size(), 6u);
    for (const auto& row : icons->difficultyForeshadowingColors) {
        for (const glm::vec4 panel : {content::kit::Skin::kPanel, content::kit::Skin::kInset}) {
            // The panel goes on top as the lighter colour, so lettering brighter than the panel
            // gives less than 1 and fails. With luminances of 0.85 and 0.20, the ratio is 0.90 /
            // 0.25 = 3.6, which passes.
            const float contrast = (luminance(panel) + 0.05f) / (luminance(row.hexcode) + 0.05f);
            EXPECT_GE(contrast, 3.0f) << platform::json::EnumName(row.Difficulty);
        }
    }
}

/// Every picture of the content's tables on one sheet, for a person to see that each emoji is drawn.
TEST(IconPictures, EveryPictureOnOneSheet) {
    std::string error;
    platform::Display::Options o;
    o.offscreen = true;
    ASSERT_TRUE(platform::Display::Open(o, error)) << error;
    // Starting from zero here makes the count at the end cover only the building, running and
    // drawing of the sheet.
    platform::Errors::Reset();
    {
        // The inner scope lets go of the handles to the objects before the engine is shut down.
        auto holder = Object::Create("Icons");
        auto icons = content::AddIconConfig(holder);
        std::vector<const platform::Sprite*> pictures{icons->GoldImage, icons->GemImage, icons->EventTokenImage,
                                                      icons->EnergyImage, icons->QuestionMarkImage};
        // The row types differ from table to table, but each has an image member, so one generic
        // lambda serves them. Item rows need a loop of their own for the evolved looks, and the
        // perk lists hold bare sprites.
        auto add = [&](const auto& rows) {
            for (const auto& row : rows) pictures.push_back(row.image);
        };
        for (const auto& row : icons->WeaponIcons) {
            pictures.push_back(row.image);
            for (const auto* evolved : row.EvolvedItems) pictures.push_back(evolved);
        }
        add(icons->CharacterIcons);
        add(icons->AbilityIcons);
        add(icons->TalentIcons);
        add(icons->PerkIcons);
        add(icons->EnemyIcons);
        add(icons->IslandImages);
        add(icons->StatIcons);
        add(icons->StorGoldIcons);
        add(icons->StorGemIcons);
        add(icons->StoreChestIcons);
        add(icons->TierIcons);
        add(icons->TalentTierIcons);
        add(icons->SecondaryAbilityIcons);
        for (const auto* p : icons->PerkTierBorders) pictures.push_back(p);
        for (const auto* p : icons->PerkTierDashes) pictures.push_back(p);
        auto screen = content::kit::Screen("IconSheet");
        auto grid = content::kit::Grid(screen, "Sheet", {58, 58}, {4, 4});
        content::kit::Fill(grid, {8, 8, 8, 8});
        for (const auto* p : pictures) {
            ASSERT_NE(p, nullptr);
            auto cell = content::kit::Node(grid, "Cell");
            auto img = cell->Add<platform::Image>();
            img->SetSprite(p);
            img->preserveAspect = true;
            // A picture whose region has no width would leave a blank cell, easy to overlook on a
            // sheet this full.
            EXPECT_GT(p->Region().size.x, 0) << p->Name();
        }
        for (int i = 0; i < 3; ++i) platform::Engine::Frame(1.0 / 60);
        const auto dir = std::filesystem::path(::testing::TempDir()) / "brindlecove-pictures";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(platform::CanvasSystem::DrawToPng((dir / "icons.png").string(), {1080, 1920}, error)) << error;
        // The path is printed because judging the drawn sheet is left to a person; the test only
        // proves that it can be written.
        std::printf("picture: %s (%zu pictures)\n", (dir / "icons.png").string().c_str(), pictures.size());
    }
    EXPECT_EQ(platform::Errors::Count(), 0);
    platform::Engine::Shutdown();
    platform::Display::Close();
}

}  // namespace
}  // namespace game
