// The hero's combat values: every number the hero's machines ask for, computed afresh at each read from the
// equipment, talents, hero, held perks, consumable and tuning; the hit's damage and critical roll, the perk trigger
// rolls, the ability's charge by hits, the combo and the developer damage-per-second meter.

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "combat/damage/DmgDisplayManager.h"
#include "combat/perks/BasePerk.h"
#include "combat/perks/PerkManager.h"
#include "economy/consumables/ConsumableManager.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/PlayerItem.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

// With no profile manager the getters that check this return fixed values: 100 for health and
// damage, 50 for arrows, 1 for weapon modifiers, 0 for reductions and dodge.
bool NoProfile() {
    return !ProfileManager::Instance();
}

// A missing config gives 0, so a `1 + boost` factor becomes 1 and an added term drops out.
float TalentBoost(TalentIds id) {
    auto talents = TalentConfig::Instance();
    return talents ? talents->GetPlayerTalentBoost(id) : 0;
}

float EquipBoost() {
    auto talents = TalentConfig::Instance();
    return talents ? talents->GetEnhanceEquipmentBoost() : 0;
}

// Both weapon talents give nothing in the try-out level.
float WeaponBoost() {
    auto talents = TalentConfig::Instance();
    return talents ? talents->GetEnhanceWeaponBoost() : 0;
}

float TalentDamage() {
    auto talents = TalentConfig::Instance();
    return talents ? talents->GetTalentDamage() : 0;
}

// The reader runs only when the hero config exists. Otherwise the result is 0, which also turns a
// product such as AbilityDamage into 0.
template <class F>
float Hero(F read) {
    auto heroes = CharacterConfig::Instance();
    return heroes ? read(*heroes) : 0;
}

float Consumable(Item::ConsumableType kind) {
    auto consumables = ConsumableManager::Instance();
    return consumables ? consumables->GetConsumableModifier(kind) : 0;
}

template <class F>
float Perk(F read) {
    auto perks = PerkManager::Instance();
    return perks ? read(*perks) : 0;
}

/// The held perk's active object; none when the perk is not held.
const BasePerk* HeldPerk(Perks perk) {
    // Both lists must agree: ActivePerks says that the kind is held, ActiveNewPerks has the object
    // with its values. A kind without an object gives null as well. The pointer is borrowed, so
    // read it at once and don't store it.
    auto perks = PerkManager::Instance();
    if (!perks || !PerkManager::CheckIfPresent(perks->ActivePerks, perk)) return nullptr;
    for (const BasePerk* active : perks->ActiveNewPerks)
        if (active && active->PerkData.PerkType == perk) return active;
    return nullptr;
}

bool BackstabTriggered() {
    const BasePerk* backstab = HeldPerk(Perks::Backstab);
    return backstab && backstab->ConditionalTrigger;
}

/// A held perk's trigger roll: chance x 100 >= a roll of 0 to 99.
bool TriggerRoll(const GameManager& run, Perks perk) {
    // The presence check comes before the roll, so a perk that isn't held draws nothing from the
    // shared random generator.
    auto perks = PerkManager::Instance();
    if (!perks || !PerkManager::CheckIfPresent(perks->ActivePerks, perk)) return false;
    const int roll = platform::Random::Shared().Range(0, 100);
    // The comparison includes equality: a chance of 0.25 passes on rolls 0 to 25, which is 26 of
    // 100. The critical roll in Damage uses a strict comparison instead.
    return run.GetPerkChance(perk) * 100 >= static_cast<float>(roll);
}

// Reads stage 1 of the level, however far the run has come, so the pacing values stay those of the
// first stage.
std::shared_ptr<StageData> RunningStage() {
    auto levels = LevelManager::Instance();
    auto level = levels ? levels->CurrentLevel() : nullptr;
    return level ? level->Stage(1) : nullptr;
}

float Pacing(float StageData::*field, float fallback) {
    auto stage = RunningStage();
    // A 0 in the stage data counts as "not set". Data therefore can't ask for a pause of exactly
    // zero where the fallback is larger.
    if (!stage || (*stage).*field == 0) return fallback;
    return (*stage).*field;
}

}  // namespace

// The talent boost scales the equipment part only; talent and hero health are added flat.
// Equipment 200 with boost 0.1, talent 30 and hero 50 gives 220 + 30 + 50 = 300.
float GameManager::MaxHealthBase() const {
    if (NoProfile()) return 100;
    return ItemConfig::GetEquipmentHealth() * (1 + EquipBoost()) + TalentBoost(TalentIds::Health) +
           Hero([](const CharacterConfig& h) { return h.GetCharacterHealth(); });
}

// Not a plain read: it also stores the result in inGameMaxHealth, the cap that heals use. Without
// a profile it returns 100 and leaves that cap as it was.
float GameManager::MaxHealth() {
    if (NoProfile()) return 100;
    const float base = MaxHealthBase();
    const float perk = Perk([](const PerkManager& p) { return p.IncreasMaxHealth(); });
    // The perk share is taken from the base alone, and DevilMaxhealthMod is added unscaled. Base
    // 300, perk 0.2 and a modifier of -50 give 310.
    inGameMaxHealth = DevilMaxhealthMod + (base + base * perk);
    return inGameMaxHealth;
}

// A fraction, which Damage multiplies by 100 before comparing it with the roll. The backstab perk
// adds its value only while its ConditionalTrigger is set.
float GameManager::CritChance() const {
    const BasePerk* backstab = HeldPerk(Perks::Backstab);
    const float backstabBonus =
        backstab && backstab->ConditionalTrigger ? backstab->GetCurrentPerkDataPercentageValue() : 0;
    return ItemConfig::GetEquipmentCritChance() * (1 + EquipBoost()) + TalentBoost(TalentIds::CritChance) +
           Perk([](const PerkManager& p) { return p.PerkCritChanceIncrease(); }) +
           Consumable(Item::ConsumableType::CritChance) + backstabBonus;
}

// The factor for a critical hit. The 1 is added before the equipment boost and is scaled with it:
// equipment 0.5 and boost 0.1 give 1.5 x 1.1 = 1.65, and the other bonuses are added to that.
float GameManager::CritDamage() const {
    return (ItemConfig::GetEquipmentCritDamage() + 1) * (1 + EquipBoost()) + TalentBoost(TalentIds::CritDamage) +
           Perk([](const PerkManager& p) { return p.PerkCritDamageIncrease(); }) +
           Hero([](const CharacterConfig& h) { return h.GetCharacterCritDamageIncrease(); }) +
           Consumable(Item::ConsumableType::CritDamage);
}

float GameManager::DamageBase() const {
    if (NoProfile()) return 100;
    return ItemConfig::GetEquipmentDamage() * (1 + WeaponBoost()) + TalentDamage() +
           Hero([](const CharacterConfig& h) { return h.GetCharacterDamage(); });
}

float GameManager::DamageBaseWithPerk() const {
    if (NoProfile()) return 100;
    return DamageBase() * (1 + Perk([](const PerkManager& p) { return p.PerkDamageIncrease(); }) +
                           AbilityPercentDamageIncrease() + Consumable(Item::ConsumableType::AttackDamage));
}

float GameManager::AbilityPercentDamageIncrease() const {
    return Hero([](const CharacterConfig& h) { return h.GetAbilityPercentDamageIncrease(); });
}

// Call this once per hit, not to display a number: with a profile it fires the on-hit perks, draws
// a random roll and writes the critical flags. DamageBaseWithPerk gives the value without these
// effects.
float GameManager::Damage() {
    if (NoProfile()) return 100;
    // Runs before the damage and critical values are read, so a perk value that it changes already
    // counts for this hit.
    if (auto perks = PerkManager::Instance()) perks->OnHitPerk();
    const float d = DamageBaseWithPerk();
    const int roll = platform::Random::Shared().Range(0, 100);
    // Strictly greater, so a chance of 0 can't crit, 0.25 crits on rolls 0 to 24, and 1 or more
    // crits on every roll.
    if (CritChance() * 100 > static_cast<float>(roll)) {
        const float critDamage = CritDamage();
        // A critical hit with the backstab trigger set is reported as a backstab in place of a
        // crit. The damage factor is the same for both.
        if (BackstabTriggered()) {
            DidICrit = false;
            DidIBackstab = true;
        } else {
            DidICrit = true;
        }
        return d * critDamage;
    }
    DidICrit = false;
    return d;
}

namespace {
// Falls back to 1, which leaves a product unchanged when there is no profile or no weapon. The
// modifiers are read as the item holds them, with no talent boost applied.
template <class F>
float WeaponValue(F read) {
    if (NoProfile()) return 1;
    auto weapon = ItemConfig::GetWeapon();
    return weapon ? read(*weapon) : 1;
}
}  // namespace

float GameManager::Attack1Modifier() const {
    return WeaponValue([](const Item& w) { return w.Attack1Modifier; });
}
float GameManager::Attack2Modifier() const {
    return WeaponValue([](const Item& w) { return w.Attack2Modifier; });
}
float GameManager::Attack3Modifier() const {
    return WeaponValue([](const Item& w) { return w.Attack3Modifier; });
}
float GameManager::Attack4Modifier() const {
    return WeaponValue([](const Item& w) { return w.Attack4Modifier; });
}
// The shared fallback applies here too: without a weapon the duration is 1, not 0.
float GameManager::WeaponEffectDuration() const {
    return WeaponValue([](const Item& w) { return w.EffectDuration; });
}
float GameManager::WeaponEffectDamageModifier() const {
    return WeaponValue([](const Item& w) { return w.EffectDamageModifier; });
}
float GameManager::PierceDamageModifier() const {
    return WeaponValue([](const Item& w) { return w.PierceDamageModifier; });
}

float GameManager::ArrowDamage() const {
    if (NoProfile()) return 50;
    auto talents = TalentConfig::Instance();
    const float a =
        ItemConfig::GetEquipmentArrowDamage() * (1 + EquipBoost()) + (talents ? talents->GetTalentArrowDamage() : 0);
    // The charge scales the talent part as well, since that is already inside `a`. With a = 80, a
    // ChargeAmount of 0 gives 80 and 0.5 gives 120.
    return a + a * ChargeAmount;
}

// The fraction of a normal hit that TakeDamage removes: 0.25 turns a hit of 40 into 30.
float GameManager::DamageReduction() const {
    if (NoProfile()) return 0;
    return ItemConfig::GetEquipmentDamageReduction() * (1 + EquipBoost()) + TalentBoost(TalentIds::DamageReduction) +
           Consumable(Item::ConsumableType::DamageReduction) +
           Hero([](const CharacterConfig& h) { return h.GetCharacterDamageReductionIncrease(); });
}

// Used in place of DamageReduction for projectiles, not on top of it, so talents, consumables and
// the hero's own reduction don't count against them.
float GameManager::ProjectileReduction() const {
    if (NoProfile()) return 0;
    return ItemConfig::GetEquipmentProjectileReduction() * (1 + EquipBoost());
}

float GameManager::DodgeChance() const {
    if (NoProfile()) return 0;
    return ItemConfig::GetEquipmentDodgeChance() * (1 + EquipBoost());
}

// The share of maximum health that ActivateTalentEffectsOnArenaEnter restores.
float GameManager::HealthRecoverBoost() const {
    if (NoProfile()) return 0;
    return TalentBoost(TalentIds::Recover);
}

float GameManager::HealthDropChance() {
    auto misc = MiscellaneousConfig::Instance();
    if (!misc) return 0;
    const auto& data = misc->MiscellaneousData;
    // The health below which drops become likelier, as a share of maximum health. MaxHealth also
    // refreshes the healing cap, which is why this getter isn't const.
    const float limit = data.HealthMinForChanceIncrease * MaxHealth();
    const float h = CurrentHealth();
    // The bonus grows in a straight line from 0 at the limit to its full size at no health. With a
    // limit of 100, health 25 and a configured 400, it is 0.75 x 400 / 1000 = 0.3.
    const float bonus = h < limit ? (1 - h / limit) * data.MaxHealtdropChanceIncrease / 1000 : 0;
    return (bonus + misc->BaseHealthDropChance()) * (1 + TalentBoost(TalentIds::HealthDropChance));
}

// A share of maximum health, not of what is left, so a trap costs the same at full and at low
// health.
float GameManager::TrapDamage() {
    auto misc = MiscellaneousConfig::Instance();
    return misc ? misc->MiscellaneousData.TrapDamagePercentage * MaxHealth() : 0;
}

// Every call of these Apply methods rolls afresh. Ask once per event and keep the answer, as a
// second call may differ.
bool GameManager::ApplyBurn() const {
    return TriggerRoll(*this, Perks::Burn);
}
bool GameManager::ApplyIce() const {
    return TriggerRoll(*this, Perks::Ice);
}
bool GameManager::ApplyElectricCharge() const {
    return TriggerRoll(*this, Perks::ElectricCharge);
}
bool GameManager::ApplyDeathBomb() const {
    return TriggerRoll(*this, Perks::DeathBomb);
}
bool GameManager::ApplyDeathStun() const {
    return TriggerRoll(*this, Perks::DeathStun);
}

// Built on DamageBaseWithPerk and not on Damage, so it can't crit, fires no on-hit perks and
// leaves the critical flags alone. It is 0 when the perk isn't held.
float GameManager::ElectricChargeDamage() const {
    return GetPerkPercentValue(Perks::ElectricCharge) * DamageBaseWithPerk();
}
float GameManager::DeathBombDamage() const {
    return GetPerkPercentValue(Perks::DeathBomb) * DamageBaseWithPerk();
}

Item::Class GameManager::ActiveWeaponClass() const {
    std::shared_ptr<Item> weapon;
    // The try-out level ignores the player's equipment and uses the display weapon of the hero
    // being tried.
    if (CharacterTestLevel) {
        auto heroes = CharacterConfig::Instance();
        auto hero = heroes ? heroes->GetCharacterConfigData(TestCharacterType) : nullptr;
        if (hero) weapon = ItemConfig::GetConfigItem(hero->DisplayWeaponID);
    } else if (!NoProfile()) {
        // The first primary weapon among the active items decides; later ones aren't looked at.
        for (const auto& item : ProfileManager::ActiveItems()) {
            if (item && item->m_SubType == Item::SubType::PrimaryWeapon) {
                weapon = ItemConfig::GetConfigItem(item->m_WeaponID);
                break;
            }
        }
    }
    return weapon ? weapon->m_Attribute : Item::Class::None;
}

float GameManager::AbilityDamage() const {
    return Hero([](const CharacterConfig& h) { return h.GetAbilityDamage(); }) *
           (1 + TalentBoost(TalentIds::AbilityDamageIncrease));
}

float GameManager::AbilityDOT() const {
    return Hero([](const CharacterConfig& h) { return h.GetAbilityDot(); }) *
           (1 + TalentBoost(TalentIds::AbilityDamageIncrease));
}

float GameManager::AbilityCooldown() const {
    // SuccesfulHit adds 10 per hit, so in the try-out level one hit fills the charge from zero.
    if (CharacterTestLevel) return 10;
    return Hero([](const CharacterConfig& h) { return h.GetAbilityCooldown(); }) *
           (1 - TalentBoost(TalentIds::AbilityDamageIncrease) - Consumable(Item::ConsumableType::AbilityRecharge));
}

float GameManager::AbilityDuration() const {
    return Hero([](const CharacterConfig& h) { return h.GetAbilityDuration(); });
}

int GameManager::GetAbilityType() const {
    auto heroes = CharacterConfig::Instance();
    return static_cast<int>(heroes ? heroes->GetCharacterAbility() : AbilityTypes::Locked);
}

float GameManager::GetActiveMeleeTimeBetweenAttacks() const {
    return Pacing(&StageData::MeleeTimeBetweenAttacks, 3);
}
float GameManager::GetActiveRangedTimeBetweenAttacks() const {
    return Pacing(&StageData::RangedimeBetweenAttacks, 4);
}
float GameManager::GetActiveGroupRandomDeviationMin() const {
    return Pacing(&StageData::GroupRandomDeviationMin, 0);
}
float GameManager::GetActiveGroupRandomDeviationMax() const {
    return Pacing(&StageData::GroupRandomDeviationMax, 0.3f);
}
float GameManager::TimeBetweenPrepAndAttackMelee() const {
    return Pacing(&StageData::TimeBetweenPrepAndAttackMelee, 0.9f);
}
float GameManager::TimeBetweenPrepAndAttackRanged() const {
    return Pacing(&StageData::TimeBetweenPrepAndAttackRanged, 0.9f);
}

// Only a rising count keeps the combo running: 5 to 6 sets _hasCombo, while the same or a lower
// value, such as the reset to 0, clears it and stops the timer.
void GameManager::SetComboCount(int value) {
    _comboTimer = 0;
    // Must come before the new count is stored, because it compares with the old one. The event is
    // raised last so that listeners read the new state.
    _hasCombo = _comboCount < value;
    _comboCount = value;
    ComboChangeEvent.Raise();
}

float GameManager::GetPerkChance(Perks perk) const {
    const BasePerk* held = HeldPerk(perk);
    return held ? held->GetCurrentPerkDataChance() : 0;
}

float GameManager::GetPerkPercentValue(Perks perk) const {
    const BasePerk* held = HeldPerk(perk);
    return held ? held->GetCurrentPerkDataPercentageValue() : 0;
}

void GameManager::SuccesfulHit() {
    // The charge moves in tens and stops once it reaches the cooldown, possibly above it: a
    // cooldown of 25 goes 10, 20, 30 and then stays.
    if (AbilityCooldown() > static_cast<float>(CooldownHitCounter)) CooldownHitCounter += 10;
    UpdateAbiltyCoolDown.Raise();
    if (enableCombo) SetComboCount(ComboCount() + 1);
}

void GameManager::DPSManager(float damage) {
    const platform::DateTime now = platform::Clock::Now();
    // New hits go to the back, so the oldest stands in front and trimming can stop at the first
    // hit no more than three seconds old.
    dpslist.emplace_back(damage, now);
    while (!dpslist.empty() && (now - dpslist.front().second).TotalSeconds() > 3) dpslist.erase(dpslist.begin());
    float sum = 0;
    for (const auto& hit : dpslist) sum += hit.first;
    // Divides by the whole window even when it isn't filled: a single hit of 90 shows 30. The
    // value changes only when another hit arrives.
    dps = sum / 3;
}

void GameManager::UsedExplosionAnalytic() {
    AnalyticsManager::UsedExplosion();
}

void GameManager::UsedArrowFlurryAnalytic() {
    AnalyticsManager::UsedArrowFlurry();
}

void GameManager::RunComboTimer() {
    if (!_hasCombo) return;
    _comboTimer += platform::Time::DeltaTime();
    // The reset to 0 also clears _hasCombo, so the next frame returns early and the event isn't
    // raised again.
    if (_comboTimer >= _maxTime) SetComboCount(0);
}

}  // namespace game
