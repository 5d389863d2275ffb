// All the stand-in tuning in one pass: every key read through the game's own reader, strictly (no member that no
// field takes), every reference followed, every term and every icon present. Each table family's own test shows
// that its check names each kind of fault.

#include <gtest/gtest.h>

#include "combat/enemies/EnemyStats.h"
#include "content/foundation/Icons.h"
#include "foundation/icons/IconConfig.h"
#include "foundation/tuning/MiscellaneousConfigData.h"
#include "heroes/HeroTuning.h"
#include "heroes/characters/CharacterConfigData.h"
#include "heroes/items/ConfigItemContainer.h"
#include "heroes/screens/CharacterScreen.h"
#include "heroes/talents/ConfigTalentContainer.h"
#include "levelruns/levels/LevelConfigData.h"
#include "meta/WorldTuningCheck.h"
#include "platform/core/Localisation.h"
#include "platform/json/Enum.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace game::test {
namespace {

class StandInTuning : public HeroTuningFixture {
protected:
    StandInTuning() { platform::Localisation::LoadFile(TermsFile(), "en"); }
    ~StandInTuning() override {
        platform::Localisation::Clear();
        platform::Engine::Shutdown();
    }

    /// Every key that the content folder holds, by name.
    static game::test::Texts AllTuning() {
        game::test::Texts texts;
        for (const auto& entry : std::filesystem::directory_iterator(TuningDir()))
            if (entry.path().extension() == ".json") texts[entry.path().stem().string()] = ReadFile(entry.path());
        return texts;
    }

    /// The icon rows the content wires, against every key the tables use.
    static std::vector<std::string> MissingIcons(const game::test::Texts& tuning) {
        using platform::json::FromTuning;
        using Levels = std::vector<std::shared_ptr<LevelConfigData>>;
        IconKeys used;
        auto items = FromTuning<ConfigItemContainer>(tuning.at("ConfigInventory"), "ConfigInventory");
        if (items.InventoryList) used.AddItems(*items.InventoryList);
        used.AddTalents(FromTuning<ConfigTalentContainer>(tuning.at("TalentConfig"), "TalentConfig").InventoryList);
        used.AddHeroes(FromTuning<std::vector<std::shared_ptr<CharacterConfigData>>>(tuning.at("CharacterConfig"),
                                                                                     "CharacterConfig"));
        used.AddEnemies(FromTuning<std::vector<EnemyStats>>(tuning.at("EnemyConfig"), "EnemyConfig"));
        used.AddLevels(FromTuning<Levels>(tuning.at("LevelConfig"), "LevelConfig"));
        used.AddLevels(FromTuning<Levels>(tuning.at("ShortLevelConfig"), "ShortLevelConfig"));
        used.AddFixedKeys();
        const auto misc = FromTuning<MiscellaneousConfigData>(tuning.at("MiscellaneousConfig"), "MiscellaneousConfig");
        auto icons = platform::Object::Create("DonNotDestroyHelper")->Add<IconConfig>();
        content::WireIconConfig(*icons);
        return icons->MissingIcons(used, misc.EvolutionPerTier);
    }

    static void Expect(const char* what, const std::vector<std::string>& faults) {
        std::string all;
        for (const auto& fault : faults) all += "  " + fault + "\n";
        EXPECT_TRUE(faults.empty()) << what << ":\n" << all;
    }
};

TEST_F(StandInTuning, EveryKeyLoadsStrictlyWithItsReferencesTermsAndIcons) {
    const game::test::Texts tuning = AllTuning();
    PutContentTuning();
    Activate();
    Expect("heroes, items, talents and enemies", CheckHeroTuning());
    Expect("levels, economy and meta progression", WorldTuningCheck(tuning, ReadFile(TermsFile())).problems);
    Expect("icons", MissingIcons(tuning));
}

// The hero's bow hurts by the arrow damage of what it wears, and only main weapons carry any: each main weapon gives
// some at every tier it comes in, or the bow's shots land for 0.
TEST_F(StandInTuning, EveryMainWeaponGivesTheBowItsDamageAtEachOfItsTiers) {
    auto items = platform::json::FromTuning<ConfigItemContainer>(ContentTuning("ConfigInventory"), "ConfigInventory");
    ASSERT_TRUE(items.InventoryList);
    for (const auto& item : *items.InventoryList) {
        if (!item || item->m_SubType != Item::SubType::PrimaryWeapon) continue;
        ASSERT_TRUE(item->ArrowDamageStat) << platform::json::EnumName(item->m_WeaponID);
        ASSERT_TRUE(item->DamageStat) << platform::json::EnumName(item->m_WeaponID);
        for (const auto& [tier, damage] : *item->DamageStat) {
            const auto arrow = item->ArrowDamageStat->find(tier);
            EXPECT_TRUE(arrow != item->ArrowDamageStat->end() && arrow->second > 0)
                << platform::json::EnumName(item->m_WeaponID) << " at tier " << tier;
        }
    }
}

// What the hero screen says of a hero's weapons agrees with its details, and its energy badge is its portrait.
TEST_F(StandInTuning, EachHeroIsDescribedAndPicturedAlikeOnEveryScreen) {
    const auto lower = [](std::string text) {
        for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const auto heroes = platform::json::FromTuning<std::vector<std::shared_ptr<CharacterConfigData>>>(
        AllTuning().at("CharacterConfig"), "CharacterConfig");
    auto icons = platform::Object::Create("DonNotDestroyHelper")->Add<IconConfig>();
    content::WireIconConfig(*icons);
    const HeroScriptableObject badges = content::HeroEnergyBadges();
    for (const auto& hero : heroes) {
        const std::string name(platform::json::EnumName(hero->CharcterType));
        std::string weapons = lower(CharacterScreen::ClassWeaponText(*hero));
        if (weapons.rfind("wields ", 0) == 0) weapons.erase(0, 7);
        EXPECT_NE(lower(platform::Localisation::Term(hero->WeaponDescription)).find(weapons), std::string::npos)
            << name << ": the hero screen says it wields " << weapons << ", its details say "
            << platform::Localisation::Term(hero->WeaponDescription);
        EXPECT_EQ(badges.GetHero(hero->CharcterType).HeroIcon, icons->GetCharacterIcon(hero->CharcterType)->Name())
            << name << "'s energy badge";
    }
}

}  // namespace
}  // namespace game::test
