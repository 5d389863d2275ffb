/*
 * Builds one behaviour object per perk kind and tracks which of them the hero holds during a run.
 * LoadedPerks owns the objects for reuse between runs; ActiveNewPerks points to the held ones, and
 * ActivePerks has one entry per stack. ActivatePerk changes both lists together, and the value
 * getters need a kind to be in both before they return anything but 0. Frame updates and hits
 * reach perks through two further lists that the perks join themselves. The damage modifiers at
 * the end add up talents, equipment, hero and held perks, and perks call back into them for their
 * own shares.
 */
#include "combat/perks/PerkManager.h"

#include <algorithm>
#include <functional>

#include "analytics/AnalyticsManager.h"
#include "combat/perks/CirclingPerk.h"
#include "combat/perks/DashPerks.h"
#include "combat/perks/OnHitPerks.h"
#include "combat/perks/PerkConfig.h"
#include "combat/perks/SkullPerks.h"
#include "combat/perks/StatPerks.h"
#include "combat/perks/TurretPerks.h"
#include "combat/perks/WavePerks.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "platform/machines/StateMachine.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

using Factory = std::function<std::unique_ptr<BasePerk>(const PerkData&)>;

// The perk gets its own copy of the record, so later changes to the table do not reach perks
// already built.
template <class P>
Factory Make() {
    return [](const PerkData& data) { return std::make_unique<P>(data); };
}

/// The behaviour class of each kind, by kind; `Heal` has none.
Factory FactoryOf(Perks perk) {
    // A new kind needs a case here; without one it ends at the null below, and LoadPerks builds no
    // object for it.
    switch (perk) {
        case Perks::DamageIncrease: return Make<DamageIncreasePerk>();
        case Perks::CritChanceIncrease: return Make<CritChanceIncreasePerk>();
        case Perks::CritDamageIncrease: return Make<CritDamageIncreasePerk>();
        case Perks::IncreaseMaxHp: return Make<IncreaseMaxHpPerk>();
        case Perks::Ice: return Make<IcePerk>();
        case Perks::DeathStun: return Make<DeathStunPerk>();
        case Perks::BloodThirst: return Make<BloodThirstPerk>();
        case Perks::FireDamageIncrease: return Make<FireDamageIncreasePerk>();
        case Perks::ElectricDamageIncrease: return Make<ElectricDamageIncreasePerk>();
        case Perks::ExplosionDamageIncrease: return Make<ExplosiveDamageIncreasePerk>();
        case Perks::PosionDamageIncrease: return Make<PosionDamageIncreasePerk>();
        case Perks::Burn: return Make<Burn>();
        case Perks::Poison: return Make<Poison>();
        case Perks::ElectricCharge: return Make<ElectricCharge>();
        case Perks::Backstab: return Make<Backstab>();
        case Perks::Adrenaline: return Make<LowHealthDMGIncrease>();
        case Perks::DashPlosion: return Make<DashPlosion>();
        case Perks::DashTrail: return Make<DashTrail>();
        case Perks::DashProjectile: return Make<DashProjectileSpawner>();
        case Perks::DeathBomb: return Make<DeathBomb>();
        case Perks::RandomProjectileSpawner: return Make<RandomProjectileSpawner>();
        case Perks::Circling: return Make<CirclingPerk>();
        case Perks::CirclingFire: return Make<CirclingPerkFireVariant>();
        case Perks::CirclingElectric: return Make<CirclingPerkElectricVariant>();
        case Perks::CirclingExplosive: return Make<CirclingPerkExplosiveVariant>();
        case Perks::CirclingPosion: return Make<CirclingPerkPosionVariant>();
        case Perks::Turret: return Make<TurretSpawnerPerk>();
        case Perks::FireTurret: return Make<TurretSpawnerPerkFireVariant>();
        case Perks::ElectricTurret: return Make<TurretSpawnerPerkElectricVariant>();
        case Perks::ExplosiveTurret: return Make<TurretSpawnerPerkExplosiveVariant>();
        case Perks::PoisonTurret: return Make<TurretSpawnerPerkPoisonVariant>();
        case Perks::FireWave: return Make<FireWave>();
        case Perks::ElectricWave: return Make<ElectricWave>();
        case Perks::ExplosiveWave: return Make<ExplosiveWave>();
        case Perks::PoisonWave: return Make<PoisonWave>();
        case Perks::Heal:
        case Perks::TOTAL: break;
    }
    return nullptr;
}

/// One of the equipped hero's elemental values; 0 without the hero table.
float HeroTerm(float (CharacterConfig::*value)() const) {
    auto heroes = CharacterConfig::Instance();
    return heroes ? (heroes.Get()->*value)() : 0.0f;
}

// Perks register each time they are enabled, so without the search a perk picked in a second run
// would be updated twice per frame.
template <class T>
void AppendOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Removes every equal entry, which for ActivePerks means all stacks of a kind at once.
template <class T>
void EraseAll(std::vector<T>& list, const T& item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

void PerkManager::OnStart() {
    // Paired with the removal in OnDisable.
    GameManager::OnGameEnd.Add(this, &PerkManager::ResetPerks);
    FairyPerks = {Perks::Heal};
    NoneFairyPerks = {Perks::Adrenaline,
                      Perks::Backstab,
                      Perks::Burn,
                      Perks::Circling,
                      Perks::CirclingFire,
                      Perks::CirclingElectric,
                      Perks::CirclingExplosive,
                      Perks::CirclingPosion,
                      Perks::CritChanceIncrease,
                      Perks::CritDamageIncrease,
                      Perks::DamageIncrease,
                      Perks::FireDamageIncrease,
                      Perks::ElectricDamageIncrease,
                      Perks::ExplosionDamageIncrease,
                      Perks::PosionDamageIncrease,
                      Perks::DashPlosion,
                      Perks::DashProjectile,
                      Perks::DashTrail,
                      Perks::DeathBomb,
                      Perks::DeathStun,
                      Perks::ElectricCharge,
                      Perks::Ice,
                      Perks::RandomProjectileSpawner,
                      Perks::Turret,
                      Perks::FireTurret,
                      Perks::ElectricTurret,
                      Perks::ExplosiveTurret,
                      Perks::FireWave,
                      Perks::ElectricWave,
                      Perks::Poison,
                      Perks::PoisonTurret,
                      Perks::ExplosiveWave,
                      Perks::PoisonWave};
    // Parent for pooled perk objects and visuals. Perk constructors read it through the manager,
    // so it must be there before LoadPerks runs.
    PerkObject = platform::Object::Create("AdditionalPerkObjects");
    PerkObject->SetParent(&Owner(), false);
}

void PerkManager::OnDisable() {
    GameManager::OnGameEnd.Remove(this, &PerkManager::ResetPerks);
}

void PerkManager::OnUpdate() {
    // A perk's update may add to the list; the added one runs from the next frame.
    const std::vector<BasePerk*> perks = UpdatePerks;
    // Going through the copy, a perk that leaves the list during this pass still gets its update
    // in this frame.
    for (BasePerk* perk : perks) perk->UpdatePerk();
}

void PerkManager::LoadPerks() {
    // The table may be read again, but a second pass would add a second object for each kind.
    if (ArePerksLoaded) return;
    ArePerksLoaded = true;
    const auto& table = PerkConfig::Instance()->PerkConfigList;
    for (int i = 0; i < static_cast<int>(Perks::TOTAL); ++i) {
        const auto kind = static_cast<Perks>(i);
        // Takes the record by position, which PerkConfig::ReadTable has checked against the kind;
        // at() throws if the table is too short.
        if (Factory make = FactoryOf(kind)) LoadedPerks.push_back(make(table.at(i)));
    }
}

// Sets the perk to `tier` stacks rather than adding that many. With 2 stacks held and a tier of 3,
// the perk is removed first, then the loop enables it once and stacks it twice, leaving three
// entries in ActivePerks.
void PerkManager::ActivatePerk(Perks perk, int tier, bool doAnim) {
    if (CheckIfPresent(ActivePerks, perk)) RemovePerk(perk);
    auto& game = *GameManager::Instance();
    const PerkConfig& table = *PerkConfig::Instance();
    for (int i = 0; i < tier; ++i) {
        // Heal acts at once and leaves nothing behind: it has no behaviour object and never enters
        // ActivePerks, so GetOldPerkStack stays 0 for it.
        if (perk == Perks::Heal) {
            platform::EventData::Current() = platform::EventData{.floatValue = 0.1f};
            game.HealPercentage(table.GetPerkData(Perks::Heal).PercentValue);
            continue;
        }
        AddNewPerk(perk);
        ActivePerks.push_back(perk);
        if (perk == Perks::IncreaseMaxHp) {
            // Runs after both lists hold the new stack, so IncreasMaxHealth already counts it when
            // the healing is worked out.
            game.HealPercentage(table.GetPerkData(Perks::IncreaseMaxHp).PercentValue);
            platform::StateMachine::Broadcast("MaxHPChanged");
            game.UpdateHEalthBar();
        }
    }
    auto level = LevelManager::Instance() ? LevelManager::Instance()->CurrentLevel() : nullptr;
    auto talents = TalentConfig::Instance();
    // Level number and talent level are sent as 0 when there is no current level or no talent
    // table.
    AnalyticsManager::SendPerkPickedEvent(
        level ? level->LevelNumber : 0, perk, talents ? talents->GetTotalTalentLevel() : 0,
        static_cast<int>(game.MaxHealthBase()), static_cast<int>(game.DamageBase()), ProfileManager::m_Coins(), tier);
    if (auto challenges = ChallengeManager::Instance()) challenges->UpdateChallenge(ChallengeTypes::Perk, 1, perk);
    game.PerkPickedInvincible = true;
    // Heal raises no activation event, even when the caller asks for the animation.
    if (perk != Perks::Heal && doAnim) GameManager::OnPerkActivated.Raise();
}

// The first stack enables the kind's object and further ones go to AddToStack. A kind without an
// object is ignored. ActivePerks is left to the caller.
void PerkManager::AddNewPerk(Perks perk, bool /*save*/) {
    if (BasePerk* held = GetActivePerk(perk)) {
        held->AddToStack();
        return;
    }
    BasePerk* object = GetPerk(perk);
    if (!object) return;
    // Enabled before it joins the held list, so GetActivePerk does not find the perk while its
    // EnablePerk runs.
    object->EnablePerk();
    ActiveNewPerks.push_back(object);
}

void PerkManager::RemovePerk(Perks perk) {
    // The predicate also disables the perk, and erase_if calls it once per entry. DisablePerk must
    // not touch ActiveNewPerks, which is being rewritten at that moment.
    std::erase_if(ActiveNewPerks, [perk](BasePerk* held) {
        if (held->PerkData.PerkType != perk) return false;
        held->DisablePerk();
        return true;
    });
    EraseAll(ActivePerks, perk);
    // The saved arena progress is updated too, so that it does not keep a perk the hero no longer
    // has.
    if (ProfileManager::PlayerPersistence)
        ProfileManager::PlayerPersistence->SavedArenaProgress().PerkListRemovePerk(perk);
    // Losing this perk lowers the maximum health, so the bar has to be drawn again.
    if (perk == Perks::IncreaseMaxHp) GameManager::Instance()->UpdateHEalthBar();
}

// Leaves ActivePerks as it is: the stacks can still be counted, but ValueOf gives 0 because no
// held object is found. ResetPerks clears both.
void PerkManager::RemovePerks() {
    for (BasePerk* held : ActiveNewPerks) held->DisablePerk();
    ActiveNewPerks.clear();
}

// Runs at the end of a game. The objects in LoadedPerks stay and serve the next run, so each
// perk's DisablePerk has to undo what EnablePerk and play have set.
void PerkManager::ResetPerks() {
    ActivePerks.clear();
    RemovePerks();
    PerksToRemoveFromPool.clear();
}

// Searches all loaded objects, held or not; GetActivePerk below searches the held ones only. Both
// give null for a kind without an object.
BasePerk* PerkManager::GetPerk(Perks perk) const {
    for (const auto& object : LoadedPerks)
        if (object->PerkData.PerkType == perk) return object.get();
    return nullptr;
}

BasePerk* PerkManager::GetActivePerk(Perks perk) const {
    for (BasePerk* held : ActiveNewPerks)
        if (held->PerkData.PerkType == perk) return held;
    return nullptr;
}

bool PerkManager::CheckIfPresent(const std::vector<Perks>& list, Perks perk) {
    return std::find(list.begin(), list.end(), perk) != list.end();
}

// Each stack is one entry, so three entries of a kind mean three stacks.
int PerkManager::GetOldPerkStack(Perks perk) const {
    return static_cast<int>(std::count(ActivePerks.begin(), ActivePerks.end(), perk));
}

// The value the perk would have with one more stack: 0.1 per stack with 2 held gives 0.3. It comes
// straight from the table, without elemental modifiers, and is 0 for a kind the table lacks.
float PerkManager::GetOldPerkPercentValue(Perks perk) const {
    for (const PerkData& data : PerkConfig::Instance()->PerkConfigList)
        if (data.PerkType == perk) return data.PercentValue * static_cast<float>(1 + GetOldPerkStack(perk));
    return 0;
}

void PerkManager::AddPerkToUpdateList(BasePerk* perk) {
    AppendOnce(UpdatePerks, perk);
}
void PerkManager::AddPerkToOnHitList(BasePerk* perk) {
    AppendOnce(OnHitPerks, perk);
}
void PerkManager::RemovePerkFromUpdateList(BasePerk* perk) {
    EraseAll(UpdatePerks, perk);
}
void PerkManager::RemovePerkFromOnHitList(BasePerk* perk) {
    EraseAll(OnHitPerks, perk);
}

void PerkManager::OnHitPerk() {
    // Walks the list itself and not a copy as OnUpdate does, so CheckPerkOnHit must not add or
    // remove on-hit perks.
    for (BasePerk* perk : OnHitPerks) perk->CheckPerkOnHit();
}

// Callers may name a perk the hero does not hold; nothing happens then.
void PerkManager::ActivatingPerk(Perks perk) {
    if (BasePerk* held = GetActivePerk(perk)) held->ActivatePerk();
}

// The first entry with the name wins. Null means there is no such template, and perks such as the
// dash trail then go without their pool.
const platform::Template* PerkManager::GetAdditionalPrefab(const std::string& name) const {
    for (const PerkPrefab& prefab : AdditionalPrefabs)
        if (prefab.NameId == name) return &prefab.Prefab;
    return nullptr;
}

void PerkManager::PerkScreenLevelUp() {
    UIManager::Instance()->EnablePerkScreen();
}

void PerkManager::ActivatePerkDebug() {
    // Asks for one stack more than are held: with 2 held the tier is 3, and ActivatePerk rebuilds
    // the perk at that count.
    ActivatePerk(PerkToAdd, GetOldPerkStack(PerkToAdd) + 1, true);
}

// The value comes from the perk itself, so it may depend on more than stacks; Adrenaline gives 0
// while its boost is off.
float PerkManager::ValueOf(Perks perk) const {
    if (!CheckIfPresent(ActivePerks, perk)) return 0;
    const BasePerk* held = GetActivePerk(perk);
    return held ? held->GetCurrentPerkDataPercentageValue() : 0;
}

float PerkManager::ElementalTalentBoost() {
    auto talents = TalentConfig::Instance();
    return talents ? talents->GetPlayerTalentBoost(TalentIds::PerkElementalDmg) : 0.0f;
}

// The two shares are added, not multiplied: 0.2 from DamageIncrease and 0.3 from a boosted
// Adrenaline give 0.5.
float PerkManager::PerkDamageIncrease() const {
    return ValueOf(Perks::DamageIncrease) + ValueOf(Perks::Adrenaline);
}
float PerkManager::PerkCritChanceIncrease() const {
    return ValueOf(Perks::CritChanceIncrease);
}
float PerkManager::PerkCritDamageIncrease() const {
    return ValueOf(Perks::CritDamageIncrease);
}
float PerkManager::IncreasMaxHealth() const {
    return ValueOf(Perks::IncreaseMaxHp);
}
float PerkManager::BloodThirstPercentage() const {
    return ValueOf(Perks::BloodThirst);
}
float PerkManager::PerkFireDamageIncrease() const {
    return ValueOf(Perks::FireDamageIncrease);
}
float PerkManager::PerkElectricDamageIncrease() const {
    return ValueOf(Perks::ElectricDamageIncrease);
}
float PerkManager::PerkExplosionDamageIncrease() const {
    return ValueOf(Perks::ExplosionDamageIncrease);
}
float PerkManager::PerkPosionDamageIncrease() const {
    return ValueOf(Perks::PosionDamageIncrease);
}

// The sources are summed as shares: talent 0.05, equipment 0.1, hero 0 and perk 0.2 give 0.35.
// Burn adds this sum to its own stacked share.
float PerkManager::FireDamageModifier() const {
    return ElementalTalentBoost() + ItemConfig::GetEquipmentFireDamage() +
           HeroTerm(&CharacterConfig::GetCharacterFireIncrease) + PerkFireDamageIncrease();
}
float PerkManager::ElectricityDamageModifier() const {
    return ElementalTalentBoost() + ItemConfig::GetEquipmentLightningDamage() +
           HeroTerm(&CharacterConfig::GetCharacterLightningDamage) + PerkElectricDamageIncrease();
}
float PerkManager::ExplosiveDamageModifier() const {
    return ElementalTalentBoost() + ItemConfig::GetEquipmentExplosionDamage() +
           HeroTerm(&CharacterConfig::GetCharacterExplosionIncrease) + PerkExplosionDamageIncrease();
}
// Poison has no equipment or hero term; talents and the perk alone raise it.
float PerkManager::PoisonDamageModifier() const {
    return ElementalTalentBoost() + PerkPosionDamageIncrease();
}

// Appends its templates behind those already listed, so for a repeated name the earlier one is
// found. Perks that look up a template in their constructor only see it if this has run before
// LoadPerks.
void PerkExtrasManager::OnStart() {
    auto manager = PerkManager::Instance();
    if (!manager) return;
    for (const PerkPrefab& prefab : perkPrefabs) manager->AdditionalPrefabs.push_back(prefab);
}

}  // namespace game
