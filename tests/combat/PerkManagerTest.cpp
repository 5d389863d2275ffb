// The perk system's core: the table and its look-ups, stat perks by stacks and tiers, giving and taking perks, the
// stat sums, the run's reset, and the offer draws with their tiers.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/perks/PerkConfig.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/StatPerks.h"
#include "foundation/TuningFixture.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/json/Enum.h"
#include "platform/machines/Call.h"
#include "platform/machines/StateMachine.h"
#include "platform/scene/Object.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using platform::Object;

constexpr int kKinds = static_cast<int>(Perks::TOTAL);

/// Every kind with the same numbers: 10 % and 20 % per stack, five stacks, 3 s, a 10 % chance.
std::string PerkTable() {
    std::string rows;
    for (int i = 0; i < kKinds; ++i) {
        const std::string kind(platform::json::EnumName(static_cast<Perks>(i)));
        rows += std::string(i ? "," : "") + R"({"PerkType": ")" + kind +
                R"(", "PercentValue": 0.1, "PercentValue2": 0.2, "MaxStack": 5, "Duration": 3, "Chance": 0.1,
                     "Name": ")" +
                kind + R"(_NAME", "Description": "{0}"})";
    }
    return "[" + rows + "]";
}

// At the start of a level (progress 0) tiers 1 to 4 have weights 24, 39, 24 and 5; tier 5 has none.
const char* kTierCurve = R"({"Mean": 0, "StandardDeviation": 1, "Multiplier": 100,
    "xpos": {"1": -1, "2": 0, "3": 1, "4": 2, "5": 3},
    "xPosDeviation": {"1": 1.5, "2": 1.5, "3": 1.5, "4": 1.5, "5": 1.5}, "DisabledPerks": []})";

class PerkSystem : public test::TuningFixture {
protected:
    void Load(const std::string& tuning = kTierCurve) {
        Put("PerkConfig", PerkTable());
        Put("MiscellaneousConfig", tuning);
        Activate();
        Object::Create("ProfileManager")->Add<ProfileManager>();
        ProfileManager::PlayerPersistence = std::make_shared<PlayFabPlayerPersistence>();
        auto holder = Object::Create("Run");
        game = holder->Add<GameManager>();
        levels = holder->Add<LevelManager>();
        misc = holder->Add<MiscellaneousConfig>();
        manager = holder->Add<PerkManager>();
        table = holder->Add<PerkConfig>();
        ProfileManager::loadingPlayerProfile = true;
        platform::test::Frame(30);
        ASSERT_TRUE(table->PerkConfigLoaded);
        ASSERT_TRUE(manager->ArePerksLoaded);
    }
    ~PerkSystem() override {
        ProfileManager::loadingPlayerProfile = false;
        ProfileManager::PlayerPersistence.reset();
    }

    void Hold(Perks perk, int tier) { manager->ActivatePerk(perk, tier, false); }

    platform::Ref<GameManager> game;
    platform::Ref<LevelManager> levels;
    platform::Ref<MiscellaneousConfig> misc;
    platform::Ref<PerkManager> manager;
    platform::Ref<PerkConfig> table;
};

TEST(StatPerks, ScaleTheirValueByStacksOrTierAndStopAtTheirMost) {
    PerkData data;
    data.PercentValue = 0.05f;
    data.Chance = 0.1f;
    data.MaxStack = 5;
    DamageIncreasePerk damage(data);
    EXPECT_FLOAT_EQ(damage.GetPerkDataPercentageValueForTier(0), 0);
    EXPECT_FLOAT_EQ(damage.GetPerkDataPercentageValueForTier(3), 0.15f) << "whatever it holds now";
    EXPECT_FLOAT_EQ(damage.GetCurrentPerkDataPercentageValue(), 0);
    EXPECT_FLOAT_EQ(damage.GetPerkDataStacksLeft(), 5) << "not held: all its stacks are left";
    damage.EnablePerk();
    damage.AddToStack();
    EXPECT_FLOAT_EQ(damage.GetCurrentPerkDataPercentageValue(), 0.1f);
    EXPECT_FLOAT_EQ(damage.GetPerkDataChanceForTier(4), 0.1f) << "the chance does not scale";

    IcePerk ice(data);
    EXPECT_FLOAT_EQ(ice.GetCurrentPerkDataChance(), 0) << "no stacks: only the talent, here none";
    EXPECT_FLOAT_EQ(ice.GetPerkDataChanceForTier(3), 0.3f);
    EXPECT_FLOAT_EQ(ice.GetCurrentPerkDataPercentageValue(), 0.05f) << "the value does not scale";

    data.MaxStack = 1;
    BloodThirstPerk single(data);
    single.EnablePerk();
    for (int i = 0; i < 3; ++i) single.AddToStack();
    EXPECT_EQ(single.CurrentStackCount, 1);
}

TEST_F(PerkSystem, BuildsOneObjectPerKindButHealFromTheTable) {
    Load();
    EXPECT_EQ(manager->LoadedPerks.size(), static_cast<std::size_t>(kKinds - 1));
    EXPECT_EQ(manager->GetPerk(Perks::Heal), nullptr);
    EXPECT_NE(dynamic_cast<IcePerk*>(manager->GetPerk(Perks::Ice)), nullptr);
    EXPECT_EQ(table->GetPerkData(Perks::Poison).PerkType, Perks::Poison);
    EXPECT_EQ(manager->PerkObject->Name(), "AdditionalPerkObjects");
    EXPECT_EQ(manager->FairyPerks, std::vector<Perks>{Perks::Heal});
    EXPECT_EQ(manager->NoneFairyPerks.size(), 33u);
}

TEST_F(PerkSystem, ATableOutOfOrderStaysUnloadedAndNamesThePosition) {
    Put("PerkConfig", R"([{"PerkType": "Burn", "MaxStack": 5}])");
    Put("MiscellaneousConfig", kTierCurve);
    Activate();
    auto holder = Object::Create("Run");
    holder->Add<PerkManager>();
    auto config = holder->Add<PerkConfig>();
    ProfileManager::loadingPlayerProfile = true;
    platform::test::Frame(30);
    EXPECT_FALSE(config->PerkConfigLoaded);
    EXPECT_GE(platform::Errors::Count(), 1);
    EXPECT_NE(platform::Errors::Texts().front().find("position 0 must hold DamageIncrease"), std::string::npos);
    platform::Errors::Reset();
}

TEST_F(PerkSystem, APickReplacesTheHeldStacksAndATierAboveTheMostStillListsEveryEntry) {
    Load();
    Hold(Perks::Burn, 1);
    Hold(Perks::Burn, 2);
    EXPECT_EQ(manager->GetOldPerkStack(Perks::Burn), 2);
    EXPECT_EQ(manager->GetActivePerk(Perks::Burn)->CurrentStackCount, 2);
    EXPECT_EQ(manager->ActiveNewPerks.size(), 1u);

    Hold(Perks::DamageIncrease, 7);
    EXPECT_EQ(manager->GetOldPerkStack(Perks::DamageIncrease), 7);
    EXPECT_EQ(manager->GetActivePerk(Perks::DamageIncrease)->CurrentStackCount, 5);
    EXPECT_FLOAT_EQ(manager->PerkDamageIncrease(), 0.5f);
    EXPECT_FLOAT_EQ(manager->GetOldPerkPercentValue(Perks::Burn), 0.1f * 3);

    manager->RemovePerk(Perks::Burn);
    EXPECT_EQ(manager->GetActivePerk(Perks::Burn), nullptr);
    EXPECT_EQ(manager->GetOldPerkStack(Perks::Burn), 0);
}

TEST_F(PerkSystem, HealAndMaxHealthActOncePerStackAndOnlyAnimatedPicksAreAnnounced) {
    Load();
    auto listener = Object::Create("Listener")->Add<platform::StateMachine>("Perks");
    int maxHealthChanges = 0;
    listener->State("Idle");
    listener->State("MaxHp").Do<platform::Call>([&] { ++maxHealthChanges; });
    listener->Global("MaxHPChanged", "MaxHp");
    listener->Start("Idle");
    platform::test::Frame();
    int announced = 0;
    GameManager::OnPerkActivated.Add([&] { ++announced; }, listener.Get());

    manager->ActivatePerk(Perks::Heal, 2, true);
    EXPECT_TRUE(manager->ActivePerks.empty()) << "Heal is never held";
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(game->PerkPickedInvincible);

    manager->ActivatePerk(Perks::IncreaseMaxHp, 3, true);
    EXPECT_EQ(maxHealthChanges, 3);
    EXPECT_EQ(announced, 1);

    manager->ActivatePerk(Perks::Burn, 1, false);
    EXPECT_EQ(announced, 1) << "a resumed run's pick is not announced";
}

TEST_F(PerkSystem, TheRunsEndTakesEveryPerkAndLeavesOnlyTheOtherTermsOfTheModifiers) {
    Load();
    for (Perks perk : {Perks::DamageIncrease, Perks::Adrenaline, Perks::CritChanceIncrease, Perks::FireDamageIncrease,
                       Perks::PosionDamageIncrease, Perks::BloodThirst})
        Hold(perk, 2);
    EXPECT_FLOAT_EQ(manager->PerkDamageIncrease(), 0.2f + 0.2f) << "no health yet: Adrenaline boosts, by its stacks";
    EXPECT_FLOAT_EQ(manager->PoisonDamageModifier(), 0.2f);
    const float fireWithout = manager->FireDamageModifier() - manager->PerkFireDamageIncrease();

    GameManager::OnGameEnd.Raise();
    EXPECT_TRUE(manager->ActivePerks.empty());
    EXPECT_TRUE(manager->ActiveNewPerks.empty());
    for (int i = 0; i < kKinds; ++i) EXPECT_EQ(manager->GetActivePerk(static_cast<Perks>(i)), nullptr);
    EXPECT_FLOAT_EQ(manager->PerkDamageIncrease(), 0);
    EXPECT_FLOAT_EQ(manager->BloodThirstPercentage(), 0);
    EXPECT_FLOAT_EQ(manager->PoisonDamageModifier(), 0);
    EXPECT_FLOAT_EQ(manager->FireDamageModifier(), fireWithout);
}

TEST(PerkTiers, TheCurveIsTheNormalDensityScaled) {
    EXPECT_NEAR(PerkManager::Gaus(0, 1, 0, 100), 39.894, 0.001);
    EXPECT_NEAR(PerkManager::Gaus(0, 1, -1, 100), 24.197, 0.001);
    EXPECT_NEAR(PerkManager::Gaus(2, 0.5f, 2, 1), 0.7979, 0.0001);
}

TEST_F(PerkSystem, LevelUpOffersAreDifferentKindsAboveTheirHeldStacks) {
    Load();
    game->CurrentLevel = 3;
    Hold(Perks::Burn, 1);
    Hold(Perks::Ice, 5);
    for (int round = 0; round < 200; ++round) {
        const auto offers = manager->Get3RandomPerks();
        ASSERT_EQ(offers.size(), 3u);
        std::set<Perks> kinds;
        for (const auto& [perk, tier] : offers) {
            kinds.insert(perk);
            EXPECT_EQ(tier, 1) << "no arena is running, so every tier is 1";
            EXPECT_NE(perk, Perks::Burn) << "held at 1: never offered at tier 1";
            EXPECT_NE(perk, Perks::Ice);
        }
        EXPECT_EQ(kinds.size(), 3u);
    }
}

TEST_F(PerkSystem, DisabledAndPooledOutKindsAreNeverOffered) {
    std::string tuning = kTierCurve;
    tuning.replace(tuning.find(R"("DisabledPerks": [])"), 19, R"("DisabledPerks": ["Heal", "Burn"])");
    Load(tuning);
    game->CurrentLevel = 1;
    manager->PerksToRemoveFromPool = {Perks::Ice};
    for (int round = 0; round < 200; ++round) {
        for (const auto& [perk, tier] : manager->Get3RandomPerks())
            EXPECT_TRUE(perk != Perks::Heal && perk != Perks::Burn && perk != Perks::Ice);
        EXPECT_NE(manager->Get1RandomPerk().first, Perks::Burn);
    }
}

TEST_F(PerkSystem, EveryFifthLevelOffersTheNextStackOfHeldKinds) {
    Load();
    game->CurrentLevel = 10;
    Hold(Perks::Burn, 2);
    Hold(Perks::Ice, 5);
    Hold(Perks::Turret, 1);
    auto offers = manager->Get3RandomPerks();
    std::sort(offers.begin(), offers.end());
    EXPECT_EQ(offers, (std::vector<PerkOffer>{{Perks::Heal, 1}, {Perks::Burn, 3}, {Perks::Turret, 2}}));

    manager->ResetPerks();
    Hold(Perks::Burn, 2);
    for (const auto& [perk, tier] : manager->Get3RandomPerks())
        EXPECT_TRUE(perk != Perks::Burn && tier == 1) << "one upgradable kind: the ordinary offers";
}

TEST_F(PerkSystem, TheTraderUpgradesAHeldPerkAndNeverOffersFewerStacksThanHeld) {
    Load();
    Hold(Perks::Burn, 1);
    EXPECT_EQ(manager->Get1RandomPerkNonFairy(), PerkOffer(Perks::Burn, 2));

    // Held above every drawn tier, the search ends by its counter: the offer is still the next stack.
    manager->ResetPerks();
    Hold(Perks::Burn, 3);
    EXPECT_EQ(manager->Get1RandomPerkNonFairy(), PerkOffer(Perks::Burn, 4));
    Hold(Perks::Burn, 5);
    EXPECT_EQ(manager->Get1RandomPerkNonFairy(), PerkOffer(Perks::Burn, 5)) << "at its most: the same stacks";

    // A held kind outside the trader's pool takes part in the draw but is never the upgrade.
    manager->ResetPerks();
    Hold(Perks::IncreaseMaxHp, 1);
    EXPECT_EQ(manager->Get1RandomPerkNonFairy(), PerkOffer(Perks::Adrenaline, 1));

    manager->ResetPerks();
    const auto [perk, tier] = manager->Get1RandomPerkNonFairy();
    EXPECT_EQ(tier, 1) << "nothing held: an ordinary single offer";
    EXPECT_NE(perk, Perks::TOTAL);
    EXPECT_EQ(manager->Get1RandomFairyPerk(), PerkOffer(Perks::Heal, 1));
}

}  // namespace
}  // namespace game
