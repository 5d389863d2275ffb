// The perk system's core: the table and its look-ups, stat perks by stacks and tiers, giving and taking perks, the
// stat sums, the run's reset, and the offer draws with their tiers.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyObjectPool.h"
#include "combat/motion/ArcProjectile.h"
#include "combat/perks/CirclingPerk.h"
#include "combat/perks/DashPerks.h"
#include "combat/perks/PerkConfig.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/SkullPerks.h"
#include "combat/perks/StatPerks.h"
#include "combat/perks/StatusEffect.h"
#include "combat/perks/TurretPerks.h"
#include "combat/perks/WavePerks.h"
#include "combat/perks/display/PerkIngameUIManager.h"
#include "combat/perks/screens/PerkCardText.h"
#include "combat/perks/screens/PerkScreen.h"
#include "combat/perks/screens/PerkScreenChoice.h"
#include "combat/perks/screens/PerkTrader.h"
#include "combat/traps/Traps.h"
#include "content/combat/Fighters.h"
#include "content/perks/PerkTemplates.h"
#include "foundation/TuningFixture.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/characters/PlayerCharacter.h"
#include "levelruns/ArenaTracker.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "platform/core/Localisation.h"
#include "platform/json/Enum.h"
#include "platform/machines/Call.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {
namespace {

using platform::Object;

// TOTAL stands after the last kind, so its value is the number of kinds. The tests also use it as
// the mark for no perk at all.
constexpr int kKinds = static_cast<int>(Perks::TOTAL);

/// The kinds that act on a roll of their chance: `PerkTable(true)` makes them act every time.
bool ActsOnARoll(Perks perk) {
    // The dash blast is missing here on purpose of the table: PerkTable gives it a chance of its
    // own, because it acts when the roll is above its chance and not below.
    switch (perk) {
        case Perks::DashTrail:
        case Perks::DeathBomb:
        case Perks::RandomProjectileSpawner:
        case Perks::Turret:
        case Perks::FireTurret:
        case Perks::ElectricTurret:
        case Perks::ExplosiveTurret:
        case Perks::PoisonTurret:
        case Perks::FireWave:
        case Perks::ElectricWave:
        case Perks::ExplosiveWave:
        case Perks::PoisonWave: return true;
        default: return false;
    }
}

/// Every kind with the same numbers: 10 % and 20 % per stack, five stacks, 3 s, a 10 % chance; the dash blast,
/// which goes off when the roll is above its chance, always goes off.
std::string PerkTable(bool sureRolls = false) {
    std::string rows;
    // Rows are written in the order of the enum, because the loader refuses a table whose row does
    // not hold the kind that belongs at its position.
    for (int i = 0; i < kKinds; ++i) {
        const std::string kind(platform::json::EnumName(static_cast<Perks>(i)));
        // With -1 the blast's roll is above its chance each time. The kinds that act on a roll get
        // 1 when sure rolls are asked for, and all the rest keep 0.1.
        const std::string chance =
            kind == "DashPlosion" ? "-1" : (sureRolls && ActsOnARoll(static_cast<Perks>(i)) ? "1" : "0.1");
        // A comma goes before each row but the first, which keeps the array valid JSON. The
        // description is a bare "{0}", so a card built from this table shows only its number, such
        // as "50".
        rows += std::string(i ? "," : "") + R"({"PerkType": ")" + kind +
                R"(", "PercentValue": 0.1, "PercentValue2": 0.2, "MaxStack": 5, "Duration": 3, "Chance": )" + chance +
                R"(, "Name": ")" + kind + R"(_NAME", "Description": "{0}"})";
    }
    return "[" + rows + "]";
}

/// A file of the content's data.
std::string ReadContent(const std::string& path) {
    // A path that cannot be opened yields an empty string and no error.
    std::ifstream in(std::string(BRINDLECOVE_CONTENT_DIR) + "/data/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// At the start of a level (progress 0) tiers 1 to 4 have weights 24, 39, 24 and 5; tier 5 has none.
const char* kTierCurve = R"({"Mean": 0, "StandardDeviation": 1, "Multiplier": 100,
    "xpos": {"1": -1, "2": 0, "3": 1, "4": 2, "5": 3},
    "xPosDeviation": {"1": 1.5, "2": 1.5, "3": 1.5, "4": 1.5, "5": 1.5}, "DisabledPerks": []})";

// Tests call Load themselves instead of getting it from a constructor, so that each can choose its
// tuning and table, and one of them can do without it to watch a load fail.
class PerkSystem : public test::TuningFixture {
protected:
    /// `withTemplates` loads the perk system as the game does, with the content's templates.
    /// `perkTable`, when given, replaces the uniform one.
    void Load(const std::string& tuning = kTierCurve, bool withTemplates = false, const std::string& perkTable = {}) {
        // The uniform table's sure rolls follow `withTemplates`: those tests set a perk off once
        // and read the result, so it must act at the first try. Without templates the chances stay
        // at 0.1.
        Put("PerkConfig", perkTable.empty() ? PerkTable(withTemplates) : perkTable);
        Put("MiscellaneousConfig", tuning);
        Activate();
        Object::Create("ProfileManager")->Add<ProfileManager>();
        ProfileManager::PlayerPersistence = std::make_shared<PlayFabPlayerPersistence>();
        auto holder = Object::Create("Run");
        game = holder->Add<GameManager>();
        levels = holder->Add<LevelManager>();
        misc = holder->Add<MiscellaneousConfig>();
        if (withTemplates) {
            // AddPerkSystem puts the manager and the table on the holder itself, so here they are
            // fetched through their instances; the other branch adds both by hand.
            content::AddPerkSystem(holder);
            manager = PerkManager::Instance();
            table = PerkConfig::Instance();
        } else {
            manager = holder->Add<PerkManager>();
            table = holder->Add<PerkConfig>();
        }
        // The flag goes up only when the tables, the persistence and the components are all there,
        // and the next 30 frames, half a second, give the loading time to finish.
        ProfileManager::loadingPlayerProfile = true;
        platform::test::Frame(30);
        // A failed ASSERT leaves only this function, not the calling test, so a failed load shows
        // up first here and then in whatever the test checks next.
        ASSERT_TRUE(table->PerkConfigLoaded);
        ASSERT_TRUE(manager->ArePerksLoaded);
    }
    ~PerkSystem() override {
        // Both are static and outlive the fixture. If they were left as they are, the next test
        // would begin with a profile already marked as loading.
        ProfileManager::loadingPlayerProfile = false;
        ProfileManager::PlayerPersistence.reset();
    }

    // The tier is the number of stacks the perk holds afterwards, not a number to add. The last
    // argument leaves out the animation, and with it the announcement of the pick.
    void Hold(Perks perk, int tier) { manager->ActivatePerk(perk, tier, false); }

    platform::Ref<GameManager> game;
    platform::Ref<LevelManager> levels;
    platform::Ref<MiscellaneousConfig> misc;
    platform::Ref<PerkManager> manager;
    platform::Ref<PerkConfig> table;
};

// Which number grows with the stacks depends on the perk. For the damage perk it is the value,
// 0.05 x 3 = 0.15, while its chance stays at 0.1; for ice it is the chance, 0.1 x 3 = 0.3, while
// its value stays at 0.05.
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
    // Enabling already gives the first stack, so one AddToStack makes two: 2 x 0.05 = 0.1.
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
    // Enabling filled the only stack, so the three further ones are dropped without an error.
    for (int i = 0; i < 3; ++i) single.AddToStack();
    EXPECT_EQ(single.CurrentStackCount, 1);
}

TEST_F(PerkSystem, BuildsOneObjectPerKindButHealFromTheTable) {
    Load();
    // Heal acts at once when picked and has no object, hence one fewer than the kinds and a null
    // look-up for it below.
    EXPECT_EQ(manager->LoadedPerks.size(), static_cast<std::size_t>(kKinds - 1));
    EXPECT_EQ(manager->GetPerk(Perks::Heal), nullptr);
    EXPECT_NE(dynamic_cast<IcePerk*>(manager->GetPerk(Perks::Ice)), nullptr);
    EXPECT_EQ(table->GetPerkData(Perks::Poison).PerkType, Perks::Poison);
    EXPECT_EQ(manager->PerkObject->Name(), "AdditionalPerkObjects");
    EXPECT_EQ(manager->FairyPerks, std::vector<Perks>{Perks::Heal});
    // With the one fairy perk that makes 34, so two of the 36 kinds belong to neither list.
    EXPECT_EQ(manager->NoneFairyPerks.size(), 33u);
}

// Load is not used, because its own assertions would fail on this table. The single row holds Burn
// where position 0 belongs to DamageIncrease.
TEST_F(PerkSystem, ATableOutOfOrderStaysUnloadedAndNamesThePosition) {
    Put("PerkConfig", R"([{"PerkType": "Burn", "MaxStack": 5}])");
    Put("MiscellaneousConfig", kTierCurve);
    Activate();
    auto holder = Object::Create("Run");
    holder->Add<PerkManager>();
    auto config = holder->Add<PerkConfig>();
    ProfileManager::loadingPlayerProfile = true;
    // The same 30 frames that Load grants, so a table still unloaded afterwards was refused and
    // not merely late.
    platform::test::Frame(30);
    EXPECT_FALSE(config->PerkConfigLoaded);
    EXPECT_GE(platform::Errors::Count(), 1);
    EXPECT_NE(platform::Errors::Texts().front().find("position 0 must hold DamageIncrease"), std::string::npos);
    // The error was provoked on purpose and is cleared, so that it is not counted after this test.
    platform::Errors::Reset();
}

TEST_F(PerkSystem, APickReplacesTheHeldStacksAndATierAboveTheMostStillListsEveryEntry) {
    Load();
    Hold(Perks::Burn, 1);
    Hold(Perks::Burn, 2);
    // Picking 1 and then 2 leaves 2 stacks, not 3, and a single entry in the list of active perks.
    EXPECT_EQ(manager->GetOldPerkStack(Perks::Burn), 2);
    EXPECT_EQ(manager->GetActivePerk(Perks::Burn)->CurrentStackCount, 2);
    EXPECT_EQ(manager->ActiveNewPerks.size(), 1u);

    Hold(Perks::DamageIncrease, 7);
    // The two counts part here: the list keeps an entry for each of the 7 tiers asked for, while
    // the perk's own count stops at 5. The damage sum follows the perk, 5 x 0.1 = 0.5.
    EXPECT_EQ(manager->GetOldPerkStack(Perks::DamageIncrease), 7);
    EXPECT_EQ(manager->GetActivePerk(Perks::DamageIncrease)->CurrentStackCount, 5);
    EXPECT_FLOAT_EQ(manager->PerkDamageIncrease(), 0.5f);
    // Burn holds 2 stacks, yet the value is that of 3: this getter counts one stack beyond those
    // held.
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
    // The global transition answers its event from whichever state is active, MaxHp included, so
    // three events in a row enter the state three times and the call counts three.
    listener->Global("MaxHPChanged", "MaxHp");
    listener->Start("Idle");
    platform::test::Frame();
    int announced = 0;
    GameManager::OnPerkActivated.Add([&] { ++announced; }, listener.Get());

    manager->ActivatePerk(Perks::Heal, 2, true);
    EXPECT_TRUE(manager->ActivePerks.empty()) << "Heal is never held";
    EXPECT_EQ(announced, 0);
    // Heal asks for the animation like an ordinary pick, but it is neither held nor announced.
    // Only the invincibility that follows a pick is still switched on.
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
    // Each of the two perks holds two stacks of 0.1. Adrenaline adds its part because the run has
    // no health set yet, which counts as low.
    EXPECT_FLOAT_EQ(manager->PerkDamageIncrease(), 0.2f + 0.2f) << "no health yet: Adrenaline boosts, by its stacks";
    EXPECT_FLOAT_EQ(manager->PoisonDamageModifier(), 0.2f);
    // The fire modifier has terms besides the perk's. What remains without the perk's part is
    // noted now, and the end of the run must bring the modifier back to exactly that.
    const float fireWithout = manager->FireDamageModifier() - manager->PerkFireDamageIncrease();

    GameManager::OnGameEnd.Raise();
    EXPECT_TRUE(manager->ActivePerks.empty());
    EXPECT_TRUE(manager->ActiveNewPerks.empty());
    // Every kind is asked, not just the six that were held, so a perk switched on as a side effect
    // would be found too.
    for (int i = 0; i < kKinds; ++i) EXPECT_EQ(manager->GetActivePerk(static_cast<Perks>(i)), nullptr);
    EXPECT_FLOAT_EQ(manager->PerkDamageIncrease(), 0);
    EXPECT_FLOAT_EQ(manager->BloodThirstPercentage(), 0);
    EXPECT_FLOAT_EQ(manager->PoisonDamageModifier(), 0);
    EXPECT_FLOAT_EQ(manager->FireDamageModifier(), fireWithout);
}

// The peak is 100 / sqrt(2 pi) = 39.894, and one deviation away it falls by e^-0.5 to 24.197.
// Halving the deviation doubles the peak: 1 / (0.5 x 2.5066) = 0.7979. Cut to whole numbers, the
// first two are the weights 39 and 24 of the tier curve above.
TEST(PerkTiers, TheCurveIsTheNormalDensityScaled) {
    EXPECT_NEAR(PerkManager::Gaus(0, 1, 0, 100), 39.894, 0.001);
    EXPECT_NEAR(PerkManager::Gaus(0, 1, -1, 100), 24.197, 0.001);
    EXPECT_NEAR(PerkManager::Gaus(2, 0.5f, 2, 1), 0.7979, 0.0001);
}

TEST_F(PerkSystem, LevelUpOffersAreDifferentKindsAboveTheirHeldStacks) {
    Load();
    // Level 3 is no multiple of five, so the offers come from the ordinary draw and not from the
    // upgrades of held perks.
    game->CurrentLevel = 3;
    Hold(Perks::Burn, 1);
    Hold(Perks::Ice, 5);
    // The draw is random, so it is repeated many times; one round could miss a forbidden kind by
    // luck.
    for (int round = 0; round < 200; ++round) {
        const auto offers = manager->Get3RandomPerks();
        ASSERT_EQ(offers.size(), 3u);
        std::set<Perks> kinds;
        for (const auto& [perk, tier] : offers) {
            kinds.insert(perk);
            EXPECT_EQ(tier, 1) << "no arena is running, so every tier is 1";
            // An offer must bring more stacks than are held. With all tiers at 1, Burn at 1 stack
            // and Ice at its most are both out of the draw.
            EXPECT_NE(perk, Perks::Burn) << "held at 1: never offered at tier 1";
            EXPECT_NE(perk, Perks::Ice);
        }
        // A set drops repeats, so a size of 3 proves that the three offers differ.
        EXPECT_EQ(kinds.size(), 3u);
    }
}

TEST_F(PerkSystem, DisabledAndPooledOutKindsAreNeverOffered) {
    std::string tuning = kTierCurve;
    // 19 is the length of the text that is searched for, so exactly the empty list is swapped out.
    // If the text were not found, replace would throw, since the position lies beyond the end.
    tuning.replace(tuning.find(R"("DisabledPerks": [])"), 19, R"("DisabledPerks": ["Heal", "Burn"])");
    Load(tuning);
    game->CurrentLevel = 1;
    // Two separate lists keep a kind out: the tuning's disabled names, read while loading, and the
    // manager's own list, which can change during a run.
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
    // The order of the offers is not part of the rule, so they are sorted by kind and then by tier
    // before the comparison.
    std::sort(offers.begin(), offers.end());
    // Burn goes from 2 to 3 and Turret from 1 to 2. Ice is full at 5 and has no next stack, so
    // Heal takes the third place.
    EXPECT_EQ(offers, (std::vector<PerkOffer>{{Perks::Heal, 1}, {Perks::Burn, 3}, {Perks::Turret, 2}}));

    manager->ResetPerks();
    Hold(Perks::Burn, 2);
    // The level is still 10, but one perk that can grow is not enough for an upgrade round. The
    // ordinary offers come at tier 1, and Burn, held at 2, cannot be among them.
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
    // The next stack would be 6, above the most of 5, so the offer stays at 5.
    EXPECT_EQ(manager->Get1RandomPerkNonFairy(), PerkOffer(Perks::Burn, 5)) << "at its most: the same stacks";

    // A held kind outside the trader's pool takes part in the draw but is never the upgrade.
    manager->ResetPerks();
    Hold(Perks::IncreaseMaxHp, 1);
    EXPECT_EQ(manager->Get1RandomPerkNonFairy(), PerkOffer(Perks::Adrenaline, 1));

    manager->ResetPerks();
    const auto [perk, tier] = manager->Get1RandomPerkNonFairy();
    EXPECT_EQ(tier, 1) << "nothing held: an ordinary single offer";
    EXPECT_NE(perk, Perks::TOTAL);
    // The fairy's list holds Heal alone, so this draw has only one outcome.
    EXPECT_EQ(manager->Get1RandomFairyPerk(), PerkOffer(Perks::Heal, 1));
}

// ---- effects in a fight ----

/// A run whose hero deals 100 and has 100 health, with its perk machine and anchors, and an arena.
class PerkEffects : public PerkSystem {
protected:
    // Load runs first because the hero's definition, the saved character and the arena list below
    // hang on the objects it makes. The references to the hero are handed to the game only when he
    // is complete.
    explicit PerkEffects(bool withTemplates = false, const std::string& perkTable = {}) {
        Load(kTierCurve, withTemplates, perkTable);
        auto definition = std::make_shared<CharacterConfigData>();
        definition->CharcterType = CharacterTypes::Brindlecove;
        // With damage and health of 100, a share of 0.1 reads directly as 10 points in the checks
        // that follow.
        definition->DamageStat = {{1, 100}};
        definition->HealthStat = {{1, 100}};
        auto heroes = Object::Create("Heroes")->Add<CharacterConfig>();
        heroes->CharacterConfigs.push_back(definition);
        heroes->CharacterConfigLoaded = true;
        auto owned = std::make_shared<PlayerCharacter>(*definition);
        // The stat tables have an entry for 1 only, so the owned character must stand at level 1.
        owned->Level = owned->Tier = 1;
        owned->Unlocked = owned->Active = true;
        ProfileManager::PlayerPersistence->CharacterInventory().AddCharacter(owned, 1, false);
        auto heroObject = Object::Create("Hero");
        hero = heroObject->Add<PlayerReferences>();
        hero->PerkFSM = heroObject->Add<platform::StateMachine>("Perks");
        // This variable is how a perk that acts on a hit learns its target. It has to be declared
        // before Hit can set it.
        hero->PerkFSM->Vars().Declare<platform::Ref<Object>>("Hit Enemy");
        hero->PerkFSM->State("Idle");
        if (withTemplates) {
            // The model comes first: its facing aims waves and places turrets.
            auto model = Object::Create("Model", heroObject);
            content::AddPerkAnchors(model, model, *hero);
            hero->EnemyHealthUI = hero->PerkFSM;
        } else {
            hero->DashPlosionPoint = Object::Create("DashPoint", heroObject);
        }
        game->PlayerRef = hero;
        game->PlayerObject = heroObject;
        // The fixture keeps its own share of the list, because the end of a run takes it from the
        // level manager and a later case puts it back.
        trackers = std::make_shared<std::vector<std::shared_ptr<ArenaTracker>>>();
        trackers->push_back(std::make_shared<ArenaTracker>());
        // The list of enemies starts out unset and must be created before Foe can add to it.
        trackers->front()->ArenaEnemyTracker.emplace();
        levels->ArenaTrackerList() = trackers;
    }

    /// A live enemy of the arena with its status effects, at a point.
    platform::Ref<Enemy> Foe(glm::vec3 at) {
        auto body = Object::Create("Foe");
        body->SetPosition(at);
        body->SetTag("Enemy");
        body->SetLayer(platform::Layers::NameToLayer("Enemy"));
        body->Add<platform::SphereCollider>();
        auto enemy = body->Add<Enemy>();
        enemy->StatusEffect = body->Add<StatusEffect>();
        enemy->StatusEffect->_BurnEffect = body->Add<BurnEffect>();
        enemy->StatusEffect->_Poisoneffect = body->Add<PoisonEffect>();
        enemy->StatusEffect->_BleedEffect = body->Add<BleedEffect>();
        enemy->StatusEffect->_ElectroEffect = body->Add<ElectrocuteEffect>();
        // Each effect needs the way back to its enemy, since it is the effect that takes the
        // health while it ticks. The links are set by hand because this body comes from no
        // template.
        enemy->StatusEffect->_BurnEffect->_Enemy = enemy;
        enemy->StatusEffect->_Poisoneffect->_Enemy = enemy;
        enemy->StatusEffect->_Poisoneffect->Visual = Object::Create("PoisonVisual", body);
        enemy->StatusEffect->_BleedEffect->_Enemy = enemy;
        enemy->StatusEffect->_ElectroEffect->_Enemy = enemy;
        enemy->CurrentHealth = kHealth;
        EnemyObject entry;
        entry.EnemyScript = enemy;
        // Being listed in the arena is what makes the body one of its enemies for perks that reach
        // more than the one that was hit.
        trackers->front()->ArenaEnemyTracker->push_back(entry);
        return enemy;
    }
    // This only names the enemy that was hit; it takes no health. It has to come before
    // ActivatingPerk, which reads the name.
    void Hit(const platform::Ref<Enemy>& enemy) {
        hero->PerkFSM->Vars().Set("Hit Enemy", platform::Ref<Object>(&enemy->Owner()));
    }
    static float Lost(const platform::Ref<Enemy>& enemy) { return kHealth - enemy->CurrentHealth; }
    // Adding a half before the cast rounds to the nearest frame, so 2.05 s gives 123 frames, and 0
    // s gives none at all.
    static void Seconds(float s) { platform::test::Frame(static_cast<int>(s * 60 + 0.5f)); }

    // Far more than the tests take off, so a target outlives its damage and its loss can be read
    // as a plain difference.
    static constexpr float kHealth = 10000;
    platform::Ref<PlayerReferences> hero;
    std::shared_ptr<std::vector<std::shared_ptr<ArenaTracker>>> trackers;
};

TEST_F(PerkEffects, BurnTicksEveryHalfSecondForItsDurationAndPoisonTooAtTheirShares) {
    auto burnt = Foe({0, 0, 3});
    auto poisoned = Foe({0, 0, -3});
    Hold(Perks::Burn, 3);
    Hold(Perks::Poison, 1);
    Hit(burnt);
    manager->ActivatingPerk(Perks::Burn);
    Hit(poisoned);
    manager->ActivatingPerk(Perks::Poison);
    // A little over two seconds: the ticks at 0.5, 1, 1.5 and 2 s are in, and the next is still
    // far off, so the rounding of a frame cannot change the count.
    Seconds(2.05f);
    EXPECT_FLOAT_EQ(Lost(burnt), 4 * 30) << "four ticks of 0.3 of 100 so far";
    EXPECT_FLOAT_EQ(Lost(poisoned), 4 * 10);
    Seconds(4);
    EXPECT_FLOAT_EQ(Lost(burnt), 10 * 30) << "ten ticks in five seconds, then it ends";
    EXPECT_FALSE(burnt->StatusEffect->_BurnEffect->_isActive);

    // Burn again at one stack while burning: a full new burn at the newest share.
    manager->ActivatePerk(Perks::Burn, 1, false);
    manager->ActivatingPerk(Perks::Poison);  // the hit enemy is still the poisoned one
    Hit(burnt);
    manager->ActivatingPerk(Perks::Burn);
    Seconds(5.5f);
    // The first burn took ten ticks of 30, the second, at one stack, ten ticks of 10: 400 in all.
    // The second ran its full five seconds anew.
    EXPECT_FLOAT_EQ(Lost(burnt), 10 * 30 + 10 * 10);
}

// Two stacks take 0.2 of 100 from the enemy hit and from the others within reach. The limit
// belongs to the reach: 5 is shocked, 5.1 is not. An enemy already marked as dying is passed over
// although it stands at 1.
TEST_F(PerkEffects, AnElectricChargeJumpsOnceToEveryLiveEnemyWithinFive) {
    auto hit = Foe({0, 0, 0});
    auto near = Foe({4.9f, 0, 0});
    auto edge = Foe({5, 0, 0});
    auto far = Foe({5.1f, 0, 0});
    auto dying = Foe({1, 0, 0});
    dying->DeadBeforAnim = true;
    Hold(Perks::ElectricCharge, 2);
    Hit(hit);
    manager->ActivatingPerk(Perks::ElectricCharge);
    for (const auto& [enemy, lost] : {std::pair{hit, 20.0f}, {near, 20.0f}, {edge, 20.0f}, {far, 0.0f}, {dying, 0.0f}})
        EXPECT_FLOAT_EQ(Lost(enemy), lost) << enemy->Owner().Position().x;
}

TEST_F(PerkEffects, TheDashBlastHurtsEveryLiveEnemyWithinItsReachByItsStacks) {
    // The blast starts from the dash point at the origin with a reach of 5, the limit included.
    // The roll plays no part, since the table's chance of -1 is always beaten.
    auto inside = Foe({0, 0, 5});
    auto outside = Foe({0, 0, 5.01f});
    Hold(Perks::DashPlosion, 2);
    manager->ActivatingPerk(Perks::DashPlosion);
    EXPECT_FLOAT_EQ(Lost(inside), 20);
    EXPECT_FLOAT_EQ(Lost(outside), 0);
}

TEST_F(PerkEffects, BladesSpreadEvenlyAndGrowAtTheLastStack) {
    Hold(Perks::Circling, 3);
    auto* blades = dynamic_cast<CirclingPerk*>(manager->GetActivePerk(Perks::Circling));
    ASSERT_NE(blades, nullptr);
    ASSERT_EQ(blades->ProjectilesLoaded.size(), 0u) << "no template is registered here";
    EXPECT_FLOAT_EQ(blades->RadiusDistance(), 1.5f);
    // Five is the most the table allows, and the radius grows from 1.5 to 2 there. The pick works
    // on the object that is already active, so the pointer taken before it still reads the new
    // state.
    Hold(Perks::Circling, 5);
    EXPECT_FLOAT_EQ(blades->RadiusDistance(), 2.0f);
}

TEST_F(PerkEffects, AdrenalineBoostsAtOrBelowItsShareOfHealth) {
    Hold(Perks::Adrenaline, 2);
    auto* adrenaline = manager->GetActivePerk(Perks::Adrenaline);
    // The limit is the second value, 0.2 of 100 health, and it does not grow with the stacks: two
    // of them would otherwise put it at 40. The boost does grow, 2 x 0.1. The order of the values
    // switches it on, off and on again.
    for (const auto& [health, boosted] : {std::pair{20.0f, true}, {20.1f, false}, {5.0f, true}}) {
        game->SetCurrentHealth(health);
        EXPECT_EQ(adrenaline->ConditionalTrigger, boosted) << health;
        EXPECT_FLOAT_EQ(manager->PerkDamageIncrease(), boosted ? 0.2f : 0.0f) << health;
    }
    manager->ResetPerks();
    // The pointer still holds after the reset, because a perk's object is disabled and not
    // destroyed.
    EXPECT_EQ(adrenaline->CurrentStackCount, 0) << "a disabled perk holds no stacks";
}

TEST_F(PerkEffects, FrostHoldsTheFoeItHitsAndAKillStunsThoseNearItForThePerksTime) {
    content::RegisterEnemyTemplates();
    // These foes come from the game's own template, because the test reads the state of their
    // behaviour, which Foe does not build. The body gets its place and health around the moment it
    // is switched on.
    const auto fighter = [this](glm::vec3 at) {
        auto root =
            platform::Instantiate(*platform::Templates::Find(EnemyObjectPool::TemplatePath(EnemyTypes::Viking)));
        auto body = root->Find("Body");
        body->SetPosition(at);
        body->SetActive(true);
        body->Get<Enemy>()->CurrentHealth = kHealth;
        return body->Get<content::EnemyBrain>();
    };
    const auto state = [](const platform::Ref<content::EnemyBrain>& brain) {
        return std::string(brain->Behaviour()->ActiveStateName());
    };
    auto ability = std::make_shared<CharacterAbilityConfig>();  // a hit charges the hero's ability
    ability->AbilityType = CharacterConfig::Instance()->GetCharacterAbility();
    // The config must hold an entry for the ability of the current hero, since the strike below
    // adds to its charge.
    ability->CoolDown = 100;
    CharacterConfig::Instance()->CharacterAbilityConfigs.push_back(ability);
    auto rig = Object::Create("Rig")->Add<content::HeroRig>();
    rig->Owner().SetActive(false);  // strikes, but is no hero for them to walk to
    auto struck = fighter({0, 0, 2});
    // This one stands exactly at the stun's reach from the struck foe and the next half a unit
    // beyond it, so together they fix the limit from both sides.
    auto near = fighter({0, 0, 2 + content::kStunReach});
    auto far = fighter({0, 0, 2.5f + content::kStunReach});
    Seconds(1);  // risen; with no hero to chase they stand and wait
    ASSERT_EQ(state(struck), "Chase");

    Hold(Perks::Ice, 1);
    Hold(Perks::DeathStun, 1);
    // Both chances are raised to 1, so that the freeze and the stun do not hang on a roll that
    // succeeds one time in ten.
    manager->GetPerk(Perks::Ice)->PerkData.Chance = 1;
    manager->GetPerk(Perks::DeathStun)->PerkData.Chance = 1;
    content::HeroHitsEnemy(*rig, *struck->Body(), 0, HeroDamageType::Normal);
    platform::test::Frame();
    EXPECT_EQ(state(struck), "Frozen");
    // With the frame just run, 2.9 s stays short of the table's 3 s, and the 0.2 s after it passes
    // them. The thaw is thus pinned between the two checks.
    Seconds(2.9f);
    EXPECT_EQ(state(struck), "Frozen") << "the table's three seconds";
    Seconds(0.2f);
    EXPECT_EQ(state(struck), "Chase");

    struck->Behaviour()->Send("Die");
    // The death is sent to the behaviour as an event, and the stun shows a frame later on the
    // neighbour within reach.
    platform::test::Frame();
    EXPECT_EQ(state(near), "Frozen") << "within reach of the fallen";
    EXPECT_EQ(state(far), "Chase");
    Seconds(3.1f);
    EXPECT_EQ(state(near), "Chase");
}

TEST_F(PerkEffects, AFloorTrapDeploysEveryThreeSecondsAndHurtsEnemiesCloserThanItsReach) {
    // The two foes stand on either side of a reach of 2. The limit itself is outside here, unlike
    // the reach of the shock and of the dash blast.
    auto close = Foe({1.9f, 0, 0});
    auto atReach = Foe({2, 0, 0});
    auto trap = Object::Create("Trap")->Add<Trap>();
    trap->hitTrigger = Object::Create("HitTrigger", platform::Ref<Object>(&trap->Owner()));
    platform::test::Frame();
    EXPECT_FLOAT_EQ(Lost(close), 30) << "deployed at once";
    // Deployments at 0, 3 and 6 s take 30 each, 90 in all; the extra 0.1 s makes sure that the
    // third has happened.
    Seconds(6.1f);
    EXPECT_FLOAT_EQ(Lost(close), 90) << "and at 3 and 6 seconds";
    EXPECT_FLOAT_EQ(Lost(atReach), 0);

    // Hidden with its tile while deployed, it deploys again when shown, and goes on cycling from there.
    trap->Owner().SetActive(false);
    Seconds(5);
    // Five seconds would be enough for another deployment, so an unchanged loss shows that the
    // cycle stands still while the trap is hidden.
    EXPECT_FLOAT_EQ(Lost(close), 90);
    trap->Owner().SetActive(true);
    platform::test::Frame();
    EXPECT_FLOAT_EQ(Lost(close), 120);
    // The cycle counts from the moment the trap was shown again: one deployment at once, which
    // made 120, and one 3 s later.
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(Lost(close), 150);
}

// ---- every perk, in numbers ----

/// The perk system as the game loads it, with the content's templates, a hero with its anchors, and the kinds that
/// act on a roll acting every time.
class EveryPerk : public PerkEffects {
protected:
    explicit EveryPerk(const std::string& perkTable = {}) : PerkEffects(true, perkTable) {}

    /// A fresh run: no perks, full health, no enemies left over from the last case.
    void NewRun() {
        // The order matters. The end of the run makes the manager drop its perks, so the maximum
        // health read below is the hero's own again; the foes are destroyed before the list that
        // names them is emptied.
        GameManager::OnGameEnd.Raise();
        for (auto& entry : *trackers->front()->ArenaEnemyTracker)
            if (entry.EnemyScript) platform::Destroy(platform::Ref<Object>(&entry.EnemyScript->Owner()));
        trackers->front()->ArenaEnemyTracker->clear();
        levels->ArenaTrackerList() = trackers;  // the end of the run took the level's arenas
        levels->CountTilesCompleted = 0;
        game->SetCurrentHealth(game->MaxHealth());
        // Bombs, bolts and waves can still be under way. Without the wait they could strike the
        // next case's target and spoil its sum.
        Seconds(3);  // what the last case set off settles and returns to its pools
    }
    static int Shown(const ObjectPooling* pool) {
        // A perk without a pool counts as showing nothing. Pooled objects that wait unused are
        // inactive and are not counted.
        if (!pool) return 0;
        return static_cast<int>(std::count_if(pool->ObjectPool.begin(), pool->ObjectPool.end(),
                                              [](const auto& o) { return o && o->ActiveInHierarchy(); }));
    }

public:
    using PerkEffects::Foe;
    using PerkEffects::Hit;
    using PerkSystem::game;
    using PerkSystem::manager;
    // The kind of the current row, so that one measuring function can serve several kinds.
    Perks Held() const { return held_; }

    platform::Ref<Enemy> target;
    // A reading taken before the perk is held, for a case that measures a difference.
    float baseline = 0;
    Perks held_ = Perks::TOTAL;
};

/// One row: what a perk does, set up by `before` (if any) and read by `measure` once the perk is held.
struct PerkCase {
    Perks perk;
    // This runs before the perk is picked, which matters for kinds that act on the pick itself:
    // Heal needs the health to be low already.
    std::function<void(EveryPerk&)> before;
    std::function<float(EveryPerk&)> measure;
    // The expected readings. Where both are the same, stacks do not change what is measured.
    float atOneStack, atThreeStacks;
};

// Each row runs twice in a run of its own, at 1 and at 3 stacks. Two points tell a number that
// grows with the stacks (10, 30) from one that stays flat (10, 10).
TEST_F(EveryPerk, EachPerkActsByItsNumbersAtOneAndAtThreeStacks) {
    // The hero deals 100 and has 100 health; every row of the table gives 0.1 per stack (0.2 for the second
    // value) and a tenth chance. What each case reads:
    const auto sum = [](float (PerkManager::*read)() const) {
        // The sum is chosen by a pointer to a const getter of the manager, so the rows for stat
        // perks need no function of their own.
        return [read](EveryPerk& f) { return ((*f.manager).*read)(); };
    };
    const auto strike = [](glm::vec3 at) {  // an enemy the hero has just hit
        return [at](EveryPerk& f) {
            // The foe is remembered as the target for the measurement and named as the enemy that
            // was hit, ready for a perk that asks for one.
            f.target = f.Foe(at);
            f.Hit(f.target);
        };
    };
    const auto lostAfter = [](float seconds) {  // the perk set off once: what the target lost
        return [seconds](EveryPerk& f) {
            // With 0 seconds no frame runs, so only damage dealt within the call itself is read.
            // Burns, bombs, bolts and waves need the time given to them.
            f.manager->ActivatingPerk(f.Held());
            Seconds(seconds);
            return Lost(f.target);
        };
    };
    const auto blades = [](EveryPerk& f) {  // the damage of all the blades out, one hit each
        // The perk loads its blades ahead, and only those switched on by the stacks count. Three
        // blades of 10 each make 30.
        auto* perk = dynamic_cast<CirclingPerk*>(f.manager->GetActivePerk(f.Held()));
        float total = 0;
        for (const auto& blade : perk->ProjectilesLoaded)
            if (blade->ActiveInHierarchy())
                if (auto collision = blade->Get<CirclingKnifesCollision>()) total += collision->DamageAmount(perk);
        return total;
    };
    const auto turretShot = [](StatusAilment element) {  // one shot of the turret, at once
        return [element](EveryPerk& f) {
            auto* perk = dynamic_cast<TurretSpawnerPerk*>(f.manager->GetActivePerk(f.Held()));
            auto shot = Object::Create("Shot")->Add<TurretProjectile>();
            shot->damageColor = element;
            // The shot is made by hand and strikes at once, so neither the turret's aim nor its
            // reload enters the number. The perk supplies the damage and the shot's element
            // decides what else happens.
            shot->damage = perk->DamageAmount(perk);
            shot->Impact(*f.target);
            return Lost(f.target);
        };
    };
    const auto stat = [](float (BasePerk::*read)() const) {
        return [read](EveryPerk& f) { return (f.manager->GetActivePerk(f.Held())->*read)(); };
    };
    // 20 of 100 is exactly Adrenaline's limit, which counts as low; for Heal it leaves room for 30
    // points without touching the maximum.
    const auto lowHealth = [](EveryPerk& f) { f.game->SetCurrentHealth(20); };
    const std::vector<PerkCase> cases = {
        {Perks::DamageIncrease, {}, sum(&PerkManager::PerkDamageIncrease), 0.1f, 0.3f},
        {Perks::CritChanceIncrease, {}, sum(&PerkManager::PerkCritChanceIncrease), 0.1f, 0.3f},
        {Perks::CritDamageIncrease, {}, sum(&PerkManager::PerkCritDamageIncrease), 0.1f, 0.3f},
        {Perks::IncreaseMaxHp, {}, [](EveryPerk& f) { return f.game->MaxHealth(); }, 110, 130},
        // A tenth of the maximum per stack, from 20.
        {Perks::Heal, lowHealth, [](EveryPerk& f) { return f.game->CurrentHealth(); }, 30, 50},
        // Ten ticks in five seconds, each 0.1 of the damage per stack.
        {Perks::Burn, strike({0, 0, 3}), lostAfter(5.5f), 100, 300},
        {Perks::Ice, {}, stat(&BasePerk::GetCurrentPerkDataChance), 0.1f, 0.3f},
        // One shock at once, also to a neighbour within reach.
        {Perks::ElectricCharge, strike({0, 0, 3}), lostAfter(0), 10, 30},
        {Perks::DashPlosion, strike({0, 0, 3}), lostAfter(0), 10, 30},
        // The bomb left where the hero stands.
        {Perks::DashTrail, strike({0, 0, 2}), lostAfter(3), 10, 30},
        // A dying enemy's bomb hurts its neighbour by the flat share, more stacks only raising the chance.
        {Perks::DeathBomb, strike({0, 0, 4}),
         [](EveryPerk& f) {
             auto dying = f.Foe({0, 0, 3});
             // The health is emptied and the death reported by hand, as no strike does it here.
             // The dying foe stands 1 away from the target, within the bomb's reach, and the 3 s
             // cover its fuse.
             dying->CurrentHealth = 0;
             dying->IDiedBeforeAnim();
             Seconds(3);
             return Lost(f.target);
         },
         10, 10},
        {Perks::DeathStun, {}, stat(&BasePerk::GetCurrentPerkDataPercentageValue), 0.1f, 0.3f},
        {Perks::BloodThirst, {}, sum(&PerkManager::BloodThirstPercentage), 0.1f, 0.3f},
        // A blade per stack, each dealing the flat share.
        {Perks::Circling, {}, blades, 10, 30},
        {Perks::Adrenaline, lowHealth, sum(&PerkManager::PerkDamageIncrease), 0.1f, 0.3f},
        // A homing bolt per stack, each dealing the flat share.
        {Perks::RandomProjectileSpawner, strike({0, 0, 6}), lostAfter(4), 10, 30},
        // From behind: the crit chance rises by the flat share, whatever the stacks.
        {Perks::Backstab,
         [strike](EveryPerk& f) {
             // The chance is read while the perk is not yet held, so that the later difference is
             // the perk's part alone.
             f.baseline = f.game->CritChance();
             strike({0, 0, 3})(f);
         },
         [](EveryPerk& f) {
             // The foe stands in front of the hero and neither is turned, so the hero is at its
             // back when the hit is weighed.
             f.manager->OnHitPerk();
             return f.game->CritChance() - f.baseline;
         },
         0.1f, 0.1f},
        // A missile per stack in a fan.
        {Perks::DashProjectile,
         {},
         [](EveryPerk& f) {
             f.manager->ActivatingPerk(Perks::DashProjectile);
             platform::test::Frame();
             // The missiles are counted as objects on show in the perk's pool, one frame after the
             // launch and before they can have flown off.
             return static_cast<float>(
                 Shown(dynamic_cast<DashProjectileSpawner*>(f.manager->GetActivePerk(f.Held()))->ObjectPool.get()));
         },
         1,
         3},
        {Perks::CirclingFire, {}, blades, 10, 30},
        {Perks::CirclingElectric, {}, blades, 10, 30},
        {Perks::CirclingExplosive, {}, blades, 10, 30},
        {Perks::CirclingPosion, {}, blades, 10, 30},
        {Perks::FireDamageIncrease, {}, sum(&PerkManager::FireDamageModifier), 0.1f, 0.3f},
        {Perks::ElectricDamageIncrease, {}, sum(&PerkManager::ElectricityDamageModifier), 0.1f, 0.3f},
        {Perks::ExplosionDamageIncrease, {}, sum(&PerkManager::ExplosiveDamageModifier), 0.1f, 0.3f},
        {Perks::PosionDamageIncrease, {}, sum(&PerkManager::PoisonDamageModifier), 0.1f, 0.3f},
        // A shot deals the share by stacks; the electric one shocks by the flat share instead.
        {Perks::Turret, strike({0, 0, 3}), turretShot(StatusAilment::NONE), 10, 30},
        {Perks::FireTurret, strike({0, 0, 3}), turretShot(StatusAilment::BURN), 10, 30},
        {Perks::ElectricTurret, strike({0, 0, 3}), turretShot(StatusAilment::LIGHTNING), 10, 10},
        {Perks::ExplosiveTurret, strike({0, 0, 3}), turretShot(StatusAilment::EXPLOSION), 10, 30},
        // A wave hits once near the hero: the flat share plus a tenth per stack of what the same pooled wave dealt
        // before (1 on its first launch): 10.1, then 10 + 0.3 x 10.1.
        {Perks::FireWave, strike({0, 0, 1}), lostAfter(1), 10.1f, 13.03f},
        {Perks::ElectricWave, strike({0, 0, 1}), lostAfter(1), 10.1f, 13.03f},
        {Perks::PoisonTurret, strike({0, 0, 3}), turretShot(StatusAilment::POISON), 10, 30},
        {Perks::Poison, strike({0, 0, 3}), lostAfter(5.5f), 100, 300},
        {Perks::ExplosiveWave, strike({0, 0, 1}), lostAfter(1), 10.1f, 13.03f},
        {Perks::PoisonWave, strike({0, 0, 1}), lostAfter(1), 10.1f, 13.03f},
    };
    // A kind added to the enum without a row here stops the test at this point, and the loop below
    // may then index the rows by kind.
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kKinds));
    for (int i = 0; i < kKinds; ++i) {
        const PerkCase& row = cases[i];
        ASSERT_EQ(row.perk, static_cast<Perks>(i)) << "the table is in the order of the kinds";
        for (const auto& [stacks, expected] : {std::pair{1, row.atOneStack}, {3, row.atThreeStacks}}) {
            // The steps must keep this order: clean up, name the kind, prepare the scene, pick the
            // perk, measure. The preparation may rely on a run without perks, and the measurement
            // on the held kind.
            NewRun();
            held_ = row.perk;
            if (row.before) row.before(*this);
            Hold(row.perk, stacks);
            EXPECT_NEAR(row.measure(*this), expected, 1e-3f)
                << platform::json::EnumName(row.perk) << " at " << stacks << " stacks";
        }
    }
}

// ---- the stand-in table's cards ----

/// The stand-in perk table and its texts, with the content's templates and a hero.
class StandInCards : public EveryPerk {
protected:
    // The content's own table replaces the uniform one, so its chances are the real ones. The
    // tests here compare stated figures with the values in use and do not wait for rolls.
    StandInCards() : EveryPerk(ReadContent("tuning/PerkConfig.json")) {
        platform::Localisation::LoadFile(std::string(BRINDLECOVE_CONTENT_DIR) + "/data/terms/en.json", "en");
    }
    // The loaded terms are kept statically, so they are cleared for the tests that follow.
    ~StandInCards() override { platform::Localisation::Clear(); }
};

/// The numbers of a text, in order.
std::vector<float> NumbersIn(const std::string& text) {
    // A position beyond the end counts as no digit, so the scan needs no other check of its
    // bounds. The cast is needed because isdigit is undefined for negative characters.
    const auto digit = [&](std::size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    std::vector<float> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (digit(end)) ++end;
        // A dot belongs to the number only when a digit follows: "every 0.5 s for 5." gives 0.5
        // and 5, and the full stop is left out. Signs are not read, so "-20" would give 20.
        if (end < text.size() && text[end] == '.' && digit(end + 1)) {
            ++end;
            while (digit(end)) ++end;
        }
        numbers.push_back(std::stof(text.substr(i, end - i)));
        i = end;
    }
    return numbers;
}

/// What a card says its perk does, figure by figure, read from what the perk acts by once held.
struct CardFigures {
    Perks perk;
    std::function<std::vector<float>(EveryPerk&)> figures;
};

TEST_F(StandInCards, EveryCardStatesTheNumbersItsPerkActsByAtEveryTier) {
    // Where the numbers come from: the held perk's values, the stat sums, and the content's own bodies.
    const auto perk = [](EveryPerk& f) { return f.manager->GetActivePerk(f.Held()); };
    // Shares are kept as fractions and printed in percent, hence the factor of 100 here and in the
    // functions below.
    const auto share = [perk](EveryPerk& f) { return perk(f)->GetCurrentPerkDataPercentageValue() * 100; };
    const auto chance = [](EveryPerk& f) { return f.game->GetPerkChance(f.Held()) * 100; };
    const auto rolled = [perk](EveryPerk& f) {  // a chance compared in whole percent
        // The cast cuts the fraction off: a chance of 0.125 is 12 and not 13.
        return static_cast<float>(static_cast<int>(perk(f)->PerkChance * 100));
    };
    const auto sum = [](float (PerkManager::*read)() const) {
        return [read](EveryPerk& f) { return std::vector<float>{((*f.manager).*read)() * 100}; };
    };
    // A foe of its own supplies the times of burn and poison and the reach of the shock, as the
    // content builds them. It is in no arena list, so NewRun does not destroy it and the
    // references below stay good for the whole test.
    auto body = Object::Create("Body");
    auto foe = body->Add<Enemy>();
    content::AddStatusEffects(body, foe);
    const DamageOverTimeEffect& burn = *foe->StatusEffect->_BurnEffect.Get();
    const DamageOverTimeEffect& poison = *foe->StatusEffect->_Poisoneffect.Get();
    const float shockReach = foe->StatusEffect->_ElectroEffect->_maxDistance;
    // The bombs of a pool share one template, so the first one speaks for them all.
    const auto bomb = [](const ObjectPooling* pool) { return pool->ObjectPool.front()->Get<BombLogic>(); };
    const auto blade = [perk](EveryPerk& f) {  // a blade's hit, as a share of the hero's damage
        auto* blades = dynamic_cast<CirclingPerk*>(perk(f));
        auto knife = blades->ProjectilesLoaded.front()->Get<CirclingKnifesCollision>();
        // Dividing by the hero's base damage turns points back into a share. The second half of
        // the pair is a plain pointer to the blade's component, which the perk's own object keeps
        // alive.
        return std::pair{knife->DamageAmount(blades) / f.game->DamageBase() * 100, knife.Get()};
    };
    const auto turret = [perk](EveryPerk& f) {
        auto* spawner = dynamic_cast<TurretSpawnerPerk*>(perk(f));
        return std::pair{spawner, spawner->playerTurret.Get()};
    };
    // A shot's damage for each stack held.
    const auto perShot = [turret](EveryPerk& f) {
        auto [spawner, _] = turret(f);
        // The shot's damage holds all the stacks, while the card states it for one. With a share
        // of 0.1 and three stacks, 30 / 100 / 3 x 100 = 10.
        return spawner->DamageAmount(spawner) / f.game->DamageBase() / static_cast<float>(spawner->CurrentStackCount) *
               100;
    };
    const auto wave = [perk](EveryPerk& f) {
        auto* waves = dynamic_cast<WavePerk*>(perk(f));
        // What the element deals is read from a pooled wave that need not have been launched.
        const auto hit = waves->ObjectPool->ObjectPool.front()->Get<WaveProjectileCollision>();
        return hit->ElementDamage() / f.game->DamageBase() * 100;
    };
    const auto waveCard = [rolled, wave](EveryPerk& f) { return std::vector<float>{rolled(f), wave(f)}; };
    const auto ailing = TurretProjectile::kAilmentShare * 100;

    const std::vector<CardFigures> cards = {
        {Perks::DamageIncrease, sum(&PerkManager::PerkDamageIncrease)},
        {Perks::CritChanceIncrease, sum(&PerkManager::PerkCritChanceIncrease)},
        {Perks::CritDamageIncrease, sum(&PerkManager::PerkCritDamageIncrease)},
        {Perks::IncreaseMaxHp, sum(&PerkManager::IncreasMaxHealth)},
        // What one tier heals, from one health.
        {Perks::Heal,
         [](EveryPerk& f) {
             // Starting from 1 keeps the gain clear of the maximum, where it would be cut off. One
             // tier is given whichever tier the loop is at, so the card must state the share of a
             // single tier.
             f.game->SetCurrentHealth(1);
             f.manager->ActivatePerk(Perks::Heal, 1, false);
             return std::vector<float>{(f.game->CurrentHealth() - 1) / f.game->MaxHealth() * 100};
         }},
        {Perks::Burn,
         [&](EveryPerk& f) {
             // The figures must stand in the order in which the card's text names them, because
             // they are compared by position and not by meaning. That holds for each entry of this
             // list.
             return std::vector<float>{chance(f), share(f), burn._subTime, burn._time};
         }},
        {Perks::Ice,
         [&](EveryPerk& f) {
             return std::vector<float>{chance(f), perk(f)->GetCurrentPerkDataDuration()};
         }},
        {Perks::ElectricCharge,
         [&](EveryPerk& f) {
             return std::vector<float>{chance(f), shockReach, share(f)};
         }},
        {Perks::DashPlosion,
         [&](EveryPerk& f) {
             return std::vector<float>{share(f), dynamic_cast<DashPlosion*>(perk(f))->_maxDistance};
         }},
        {Perks::DashTrail,
         [&](EveryPerk& f) {
             auto b = bomb(dynamic_cast<DashTrail*>(perk(f))->Bombs.get());
             return std::vector<float>{chance(f), b->_StartWaitTime, share(f), b->_maxDistance};
         }},
        {Perks::DeathBomb,
         [&](EveryPerk& f) {
             auto b = bomb(dynamic_cast<DeathBomb*>(perk(f))->Bombs.get());
             // The chance is asked of the perk itself here, not of the game as for the dash trail;
             // it is this one that grows with the stacks.
             return std::vector<float>{perk(f)->GetCurrentPerkDataChance() * 100, b->_StartWaitTime, share(f),
                                       b->_maxDistance};
         }},
        {Perks::DeathStun,
         [&](EveryPerk& f) {
             return std::vector<float>{chance(f), content::kStunReach, perk(f)->GetCurrentPerkDataDuration()};
         }},
        {Perks::BloodThirst, sum(&PerkManager::BloodThirstPercentage)},
        {Perks::Circling,
         [&](EveryPerk& f) {
             return std::vector<float>{blade(f).first, dynamic_cast<CirclingPerk*>(perk(f))->RespawnTime};
         }},
        {Perks::Adrenaline,
         [&](EveryPerk& f) {
             const float below = perk(f)->GetCurrentPerkDataPercentageValue2() * 100;
             // The health is set to the very limit that the card names, so the boost read next
             // also proves that the limit is the one in force.
             f.game->SetCurrentHealth(f.game->MaxHealth() * below / 100);
             return std::vector<float>{below, f.manager->PerkDamageIncrease() * 100};
         }},
        {Perks::RandomProjectileSpawner,
         [&](EveryPerk& f) {
             return std::vector<float>{rolled(f), share(f)};
         }},
        {Perks::Backstab, [&](EveryPerk& f) { return std::vector<float>{share(f)}; }},
        {Perks::DashProjectile, [&](EveryPerk& f) { return std::vector<float>{share(f)}; }},
        {Perks::CirclingFire,
         [&](EveryPerk& f) {
             return std::vector<float>{blade(f).first, blade(f).second->delayAfterHititting};
         }},
        {Perks::CirclingElectric,
         [&](EveryPerk& f) {
             return std::vector<float>{blade(f).first, blade(f).second->delayAfterHititting};
         }},
        {Perks::CirclingExplosive,
         [&](EveryPerk& f) {
             return std::vector<float>{blade(f).first, dynamic_cast<CirclingPerk*>(perk(f))->RespawnTime};
         }},
        {Perks::CirclingPosion,
         [&](EveryPerk& f) {
             return std::vector<float>{blade(f).first, blade(f).second->delayAfterHititting};
         }},
        {Perks::FireDamageIncrease, sum(&PerkManager::PerkFireDamageIncrease)},
        {Perks::ElectricDamageIncrease, sum(&PerkManager::PerkElectricDamageIncrease)},
        {Perks::ExplosionDamageIncrease, sum(&PerkManager::PerkExplosionDamageIncrease)},
        {Perks::PosionDamageIncrease, sum(&PerkManager::PerkPosionDamageIncrease)},
        {Perks::Turret,
         [&](EveryPerk& f) {
             auto t = turret(f).second;
             // A turret's first three figures describe the turret itself, its chance, its life and
             // its reload; only the last is about the shot.
             return std::vector<float>{rolled(f), t->turretLifeTime, t->reloadDelay, perShot(f)};
         }},
        {Perks::FireTurret,
         [&](EveryPerk& f) {
             auto t = turret(f).second;
             return std::vector<float>{rolled(f), t->turretLifeTime, t->reloadDelay, perShot(f),
                                       ailing,    burn._subTime,     burn._time};
         }},
        // A lightning shot only shocks, by the flat share, as the electric charge does.
        {Perks::ElectricTurret,
         [&](EveryPerk& f) {
             auto t = turret(f).second;
             return std::vector<float>{rolled(f), t->turretLifeTime, t->reloadDelay, shockReach,
                                       perk(f)->PerkData.PercentValue * 100};
         }},
        {Perks::ExplosiveTurret,
         [&](EveryPerk& f) {
             auto t = turret(f).second;
             return std::vector<float>{rolled(f), t->turretLifeTime, t->reloadDelay, perShot(f)};
         }},
        {Perks::FireWave, waveCard},
        {Perks::ElectricWave, waveCard},
        {Perks::PoisonTurret,
         [&](EveryPerk& f) {
             auto t = turret(f).second;
             return std::vector<float>{rolled(f), t->turretLifeTime, t->reloadDelay, perShot(f),
                                       ailing,    poison._subTime,   poison._time};
         }},
        {Perks::Poison,
         [&](EveryPerk& f) {
             return std::vector<float>{chance(f), share(f), poison._subTime, poison._time};
         }},
        {Perks::ExplosiveWave, waveCard},
        {Perks::PoisonWave, waveCard},
    };

    std::set<Perks> checked;
    for (const CardFigures& card : cards) {
        checked.insert(card.perk);
        const PerkData& row = table->GetPerkData(card.perk);
        // Both texts must exist before they are read, so that a missing term stops the test under
        // its own key instead of failing as a wrong number.
        ASSERT_TRUE(platform::Localisation::TryTerm(row.Name)) << row.Name;
        ASSERT_TRUE(platform::Localisation::TryTerm(row.Description)) << row.Description;
        const std::string name = PerkCardText::Name(card.perk);
        // One fresh run serves all the tiers of a card, since each pick replaces the stacks of the
        // one before.
        NewRun();
        held_ = card.perk;
        for (int tier = 1; tier <= row.MaxStack; ++tier) {
            // The text is made for a tier that is not held yet, as on an offer, and compared with
            // the perk once it holds that tier.
            const std::string text = PerkCardText::Description(card.perk, tier);
            // A brace left in the text is a placeholder that no value has filled.
            EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << name << " at " << tier << ": " << text;
            Hold(card.perk, tier);
            const std::vector<float> stated = NumbersIn(text), acted = card.figures(*this);
            EXPECT_EQ(stated.size(), acted.size()) << name << " at " << tier << ": " << text;
            // A difference in length is reported above without stopping the test, so the loop
            // keeps to the shorter list and still compares the figures that both have.
            for (std::size_t i = 0; i < std::min(stated.size(), acted.size()); ++i)
                EXPECT_NEAR(stated[i], acted[i], 0.01f)
                    << name << " at " << tier << ", figure " << i + 1 << ": " << text;
        }
    }
    // Every kind has a card whose figures are held to its perk.
    for (int i = 0; i < kKinds; ++i)
        EXPECT_TRUE(checked.count(static_cast<Perks>(i))) << platform::json::EnumName(static_cast<Perks>(i));
}

// ---- the screens' rules ----

class PerkScreens : public PerkEffects {
protected:
    PerkScreens() {
        ui = Object::Create("UI")->Add<UIManager>();
        misc->MiscellaneousData.DevilMaxHealthReducePercentage = 0.2f;
    }
    // The saved progress lists a perk once for each stack, so the count of its entries is its
    // tier. A run that has saved nothing may have no list, which counts as 0.
    int Recorded(Perks perk) {
        const auto& list = ProfileManager::PlayerPersistence->SavedArenaProgress().PerkListGetPerks();
        return list ? static_cast<int>(std::count(list->begin(), list->end(), perk)) : 0;
    }
    platform::Ref<UIManager> ui;
};

TEST_F(PerkScreens, TheDevilGivesItsCardsTierRecordsThePickAndTakesMaximumHealth) {
    game->SetCurrentHealth(100);
    Hold(Perks::Burn, 1);
    auto devilObject = Object::Create("Devil");
    devilObject->SetActive(false);
    auto devil = devilObject->Add<PerkTraderDevil>();
    devil->ItemParent = Object::Create("Cards");
    devil->PerkPrefab = {"Card", [](Object& o) { o.Add<PerkItemVisual>(); }};
    // The devil draws as soon as he is switched on, so the parent of the cards and their template
    // are set while he is inactive.
    devil->Owner().SetActive(true);  // draws its offer
    const Perks offered = devil->LocalPerk;
    const int tier = devil->perkitems.front()->Tier;
    devil->ActivatePerk();
    // The offer is drawn, so the test takes it as it comes. Heal is left out because it is never
    // held and would report no stacks.
    if (offered != Perks::Heal) {
        EXPECT_EQ(manager->GetOldPerkStack(offered), tier) << "the card's tier, not one stack";
        EXPECT_EQ(Recorded(offered), tier) << "recorded for a resumed run";
    }
    EXPECT_FLOAT_EQ(game->DevilMaxhealthMod, -20) << "a fifth of the base maximum of 100";
    // The loss of 20 is stored as a negative part of the maximum. The hero had his full 100, so
    // his health has to come down to the new maximum with it.
    EXPECT_FLOAT_EQ(game->CurrentHealth(), game->MaxHealth()) << "health is held within the new maximum";
}

TEST_F(PerkScreens, AnInfoPanelTellsItsCardsValuesAtTheCardsTier) {
    // Each card of the table describes itself as its percent value x 100: 10 per stack.
    auto make = [](const char* name, auto&& add) {
        auto object = Object::Create(name);
        object->SetActive(false);
        auto screen = add(*object);
        screen->ItemParent = Object::Create("Cards");
        screen->PerkInfo = Object::Create("Info");
        screen->PerkInfoText = screen->PerkInfo->template Add<platform::Text>();
        screen->PerkPrefab = {"Card",
                              [](Object& o) { o.Add<PerkItemVisual>()->PerkDescription = o.Add<platform::Text>(); }};
        return screen;
    };
    auto levelUp = make("LevelUp", [](Object& o) { return o.Add<PerkScreen>(); });
    // Fixed offers at three different tiers, so a panel that described each perk at one stack
    // would differ from the cards.
    levelUp->GiveHardCodedPerks(Perks::Burn, 3, Perks::Ice, 1, Perks::DamageIncrease, 5);
    auto devil = make("Devil", [](Object& o) { return o.Add<PerkTraderDevil>(); });
    devil->Owner().SetActive(true);  // draws its offer
    const auto shows = [](const platform::Ref<PerkItemVisual>& card, const platform::Ref<platform::Text>& info) {
        // The card writes to the panel of whichever screen the manager names as active, so
        // ActiveScreen must be set before the first card of a screen is shown.
        card->ShowInfo();
        EXPECT_EQ(info->Value(), card->PerkDescription->Value())
            << platform::json::EnumName(card->LocalPerk) << " at " << card->Tier;
    };
    ui->ActiveScreen = UiScreens::Perkscreen;
    for (const auto& card : levelUp->perkitems) shows(card, levelUp->PerkInfoText);
    // The panel keeps the text of the card shown last: 5 stacks x 0.1 x 100 = 50.
    EXPECT_EQ(levelUp->PerkInfoText->Value(), "50") << "the last card, at five stacks";
    ui->ActiveScreen = UiScreens::PerkTrader;
    shows(devil->perkitems.front(), devil->PerkInfoText);
}

TEST_F(PerkScreens, DiscardingAHeldPerkGivesAndRecordsTheNewOne) {
    Hold(Perks::Burn, 3);
    auto bar = Object::Create("Bar")->Add<PerkIngameUIManager>();
    hero->PerkUiManager = bar;
    // Burn is placed in the bar as well, since the exchange takes over the slot of the perk that
    // goes.
    bar->PerkSlotOrder = {{1, Perks::Burn}};
    auto screen = Object::Create("Replace")->Add<PerkScreenChoice>();
    ui->PerkChoiceScreen = platform::Ref<Object>(&screen->Owner());
    auto cell = [](const char* name) { return Object::Create(name)->Add<PerkItemChoice>(); };
    screen->EquippedPerkItemChoiceList = {cell("Slot1")};
    screen->NewPerk = cell("New");
    screen->InitializeWithNewPerk(Perks::Ice, 2);
    // Without a selection the discard must change nothing: the held perk stays, and the offered
    // one remains open for the second try below.
    screen->DiscardSelected();
    EXPECT_EQ(manager->GetOldPerkStack(Perks::Burn), 3) << "nothing selected: nothing changes";
    screen->SelectPerk(screen->EquippedPerkItemChoiceList.front());
    screen->DiscardSelected();
    EXPECT_EQ(manager->GetOldPerkStack(Perks::Burn), 0);
    EXPECT_EQ(manager->GetOldPerkStack(Perks::Ice), 2);
    // Two entries, one per stack, so a resumed run would give the perk back at the tier it was
    // picked at.
    EXPECT_EQ(Recorded(Perks::Ice), 2) << "the new perk survives a resume";
    EXPECT_FALSE(screen->Owner().ActiveSelf());
    EXPECT_EQ(screen->SelectePerk, Perks::TOTAL) << "closing clears the selection";
}

TEST_F(PerkScreens, TheBarsEmptySlotsNameNoPerkAndAResumeAnimatesNothingAlreadyShown) {
    auto bar = Object::Create("Bar")->Add<PerkIngameUIManager>();
    for (int i = 0; i < 7; ++i)
        bar->EquippedPerkItemChoiceList.push_back(Object::Create("Slot")->Add<PerkItemInGame>());
    // Cells can be used again from one run to the next, so loading has to overwrite those that no
    // held perk fills. This stale entry shows whether it does.
    bar->EquippedPerkItemChoiceList[2]->LocalPerk = Perks::Burn;  // left over from an earlier run
    Hold(Perks::Ice, 2);
    bar->LoadperksWithoutAnim();
    // Slot numbers start at 1 and the list of cells at 0, so slot 1 is the cell at index 0.
    EXPECT_EQ(bar->PerkSlotOrder[1], Perks::Ice);
    EXPECT_EQ(bar->EquippedPerkItemChoiceList[2]->LocalPerk, Perks::TOTAL);
    EXPECT_EQ(bar->EquippedPerkItemChoiceList[2]->LocalTier, 0);
    EXPECT_TRUE(bar->EquippedPerkItemChoiceList[6]->Locked);
    // Perks in this list count as already shown. Loading enters the held ones here, which keeps a
    // resumed run from announcing them again.
    EXPECT_EQ(bar->PerksInitialized, std::vector<Perks>{Perks::Ice});

    // A new stack of the held perk redraws its own cell; no second slot is taken.
    Hold(Perks::Ice, 3);
    bar->Refresh();
    Seconds(3);
    EXPECT_EQ(bar->EquippedPerkItemChoiceList[0]->LocalTier, 3);
    // The cell is found by its kind, so the third stack changes the tier in the first cell and the
    // second stays blank.
    EXPECT_TRUE(bar->EquippedPerkItemChoiceList[1]->Blank);
}

TEST_F(PerkScreens, TwoPicksInQuickSuccessionBothLandInTheirCells) {
    auto bar = Object::Create("Bar")->Add<PerkIngameUIManager>();
    for (int i = 0; i < 7; ++i) {
        auto cell = Object::Create("Slot");
        // The cells stand 100 apart and the icon starts away from all of them, so its flight to
        // each slot has a place of its own to end at.
        cell->Add<platform::RectTransform>()->SetAnchoredPosition({100.0f * static_cast<float>(i), 0});
        bar->EquippedPerkItemChoiceList.push_back(cell->Add<PerkItemInGame>());
    }
    auto icon = Object::Create("Icon");
    bar->IconObject = icon;
    bar->IconObjectRectTr = icon->Add<platform::RectTransform>();
    bar->IconObjectRectTr->SetAnchoredPosition({300, -400});
    // Loading with nothing held settles the bar first, so both picks that follow are new to it and
    // have to be animated.
    bar->LoadperksWithoutAnim();
    Hold(Perks::Ice, 1);
    bar->Refresh();
    Seconds(1);
    Hold(Perks::Burn, 1);  // while the first is still announced
    // The second refresh comes one second into the first announcement. It may neither cut the
    // first off nor be lost, and the six seconds leave time for both to finish.
    bar->Refresh();
    Seconds(6);
    EXPECT_EQ(bar->EquippedPerkItemChoiceList[0]->LocalTier, 1) << "the first landed";
    EXPECT_EQ(bar->EquippedPerkItemChoiceList[1]->LocalTier, 1) << "the second landed";
    EXPECT_EQ(bar->EquippedPerkItemChoiceList[1]->LocalPerk, Perks::Burn);
    // One icon serves both flights, so it may be hidden only after the second has landed.
    EXPECT_FALSE(icon->ActiveSelf());
}

TEST_F(PerkScreens, ADisabledDashBlastEndsItsVisualAndTouchesNothingAfterwards) {
    hero->DashPlosionFX = Object::Create("Blast");
    Hold(Perks::DashPlosion, 1);
    manager->ActivatingPerk(Perks::DashPlosion);
    EXPECT_TRUE(hero->DashPlosionFX->ActiveSelf());
    // The blast is still showing when the perk is disabled, so the reset itself has to hide it and
    // cannot leave that to the blast's own timer.
    manager->ResetPerks();
    EXPECT_FALSE(hero->DashPlosionFX->ActiveSelf()) << "the run's end hides it";
    // The hero goes while the game keeps running. The frames that follow would run into a
    // destroyed object if the perk went on using its reference to him.
    platform::Destroy(platform::Ref<Object>(&hero->Owner()));
    Seconds(4);  // the update runs on with the hero gone, and must not touch it
}

TEST(PerkGeometry, FansThrowsAndThinnedLines) {
    // The angles fit 35 - 70 x i / (count + 1): four missiles stand 14 degrees apart at 21, 7, -7
    // and -21. A single one gives 35 - 35 = 0.
    for (const auto& [i, angle] : {std::pair{1, 21.0f}, {2, 7.0f}, {3, -7.0f}, {4, -21.0f}})
        EXPECT_NEAR(DashProjectileSpawner::FanAngle(35, i, 4), angle, 1e-4f);
    EXPECT_NEAR(DashProjectileSpawner::FanAngle(35, 1, 1), 0, 1e-4f) << "one missile flies straight";
    // The speed that carries a throw over level ground is sqrt(g x distance / sin(2 x angle)); at
    // 45 degrees the sine is 1, so sqrt(9.81 x 10) = 9.90.
    EXPECT_NEAR(ArcProjectile::TargetLaunchSpeed({0, 0, 0}, {10, 0, 0}, 45), 9.90f, 0.01f);

    std::vector<glm::vec3> points(150);
    for (int i = 0; i < 150; ++i) points[i] = {static_cast<float>(i), 0, 0};
    // 150 / 40 is cut to a step of 3, which keeps the points 0, 3 and so on to 147, fifty in all.
    // The last point, 149, is added so that the line still ends where it did. The 40 thus sets the
    // step and is no upper limit.
    const auto kept = ArcProjectile::Thin(points, 40);
    ASSERT_EQ(kept.size(), 51u);
    EXPECT_EQ(kept[1].x, 3);
    EXPECT_EQ(kept[49].x, 147);
    EXPECT_EQ(kept.back().x, 149);
}

}  // namespace
}  // namespace game
