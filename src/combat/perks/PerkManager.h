#pragma once
// The run's perks, kept for the app's lifetime. It builds one behaviour object per perk kind from the perk table,
// gives a perk at a tier (a number of stacks), takes perks away, resets everything when a run ends, runs the
// per-frame and per-hit work of the held perks and answers the sums through which perks change the hero's damage,
// crit, health and elemental damage. It also draws the offers the perk screens show, and keeps the templates that
// perk behaviours create by name.
//
// A held kind is listed in ActivePerks once per stack taken, and its object is in ActiveNewPerks; taking a held
// kind again replaces its stacks. `Heal` has no object and is never held: taking it heals at once.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/perks/BasePerk.h"
#include "combat/perks/PerkColors.h"
#include "combat/perks/Perks.h"
#include "foundation/Singleton.h"
#include "platform/scene/Template.h"

namespace game {

/// A template that perk behaviours create, by name.
struct PerkPrefab {
    std::string NameId;
    platform::Template Prefab;
};

/// An offer: a perk kind and the stacks that taking it gives.
using PerkOffer = std::pair<Perks, int>;

class PerkManager : public Singleton::DoNotDestroy<PerkManager> {
public:
    using Perks = game::Perks;
    using PerkColors = game::PerkColors;

    std::vector<Perks> ActivePerks;
    /// Kinds the level-up draws skip; emptied at every run's end.
    std::vector<Perks> PerksToRemoveFromPool;
    std::vector<Perks> FairyPerks;
    std::vector<Perks> NoneFairyPerks;
    /// At most six different perks can be held (the replace screen takes over at the seventh).
    bool LimitedPerkMode = false;
    /// The kind the developer pick gives.
    Perks PerkToAdd = Perks::DamageIncrease;
    std::vector<PerkPrefab> AdditionalPrefabs;
    std::vector<std::unique_ptr<BasePerk>> LoadedPerks;
    std::vector<BasePerk*> ActiveNewPerks;
    std::vector<BasePerk*> UpdatePerks;
    std::vector<BasePerk*> OnHitPerks;
    /// "AdditionalPerkObjects": the parent of the objects that perks create.
    platform::Ref<platform::Object> PerkObject;
    bool ArePerksLoaded = false;

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Builds the behaviour objects from the perk table, once.
    void LoadPerks();
    /// Gives the perk at `tier`, replacing held stacks; `doAnim` false (a resumed run) raises no OnPerkActivated.
    void ActivatePerk(Perks perk, int tier, bool doAnim);
    /// One more stack of a kind that has an object: enables it when it is not held.
    void AddNewPerk(Perks perk, bool save = false);
    /// Takes every stack of the perk away, also from the saved run's perk list (not written by itself).
    void RemovePerk(Perks perk);
    void RemovePerks();
    void ResetPerks();

    BasePerk* GetPerk(Perks perk) const;
    BasePerk* GetActivePerk(Perks perk) const;
    static bool CheckIfPresent(const std::vector<Perks>& list, Perks perk);
    int GetOldPerkStack(Perks perk) const;
    float GetOldPerkPercentValue(Perks perk) const;
    void AddPerkToUpdateList(BasePerk* perk);
    void AddPerkToOnHitList(BasePerk* perk);
    void RemovePerkFromUpdateList(BasePerk* perk);
    void RemovePerkFromOnHitList(BasePerk* perk);
    /// Runs the on-hit checks of the held perks; called first whenever the hero's damage is computed.
    void OnHitPerk();
    /// Asks the held object of the kind to act; nothing when the kind is not held.
    void ActivatingPerk(Perks perk);
    const platform::Template* GetAdditionalPrefab(const std::string& name) const;
    void PerkScreenLevelUp();
    void ActivatePerkDebug();

    // Stat sums, computed at each read; a kind not held adds 0.
    float PerkDamageIncrease() const;
    float PerkCritChanceIncrease() const;
    float PerkCritDamageIncrease() const;
    float IncreasMaxHealth() const;
    float BloodThirstPercentage() const;
    float PerkFireDamageIncrease() const;
    float PerkElectricDamageIncrease() const;
    float PerkExplosionDamageIncrease() const;
    float PerkPosionDamageIncrease() const;
    float FireDamageModifier() const;
    float ElectricityDamageModifier() const;
    float ExplosiveDamageModifier() const;
    float PoisonDamageModifier() const;

    // Offer draws.
    int GetTier() const;
    int GetTierDaily() const;
    static double Gaus(float mean, float standardDeviation, float x, float multiplier);
    std::vector<PerkOffer> Get3RandomPerks() const;
    std::vector<PerkOffer> Get3UniquePerkAlreadyEquipped() const;
    PerkOffer Get1RandomPerk() const;
    PerkOffer Get1RandomPerkNonFairy() const;
    PerkOffer Get1RandomFairyPerk() const;
    void OldGetRandomPerkWithOutChoosing();
    void CheckTierCalc() const;
    int GetTierTest() const;

private:
    /// Draws after which an offer that still cannot be made is an error in the tuning.
    static constexpr int kMostDraws = 10000;

    std::vector<PerkOffer> ThreeOrdinaryOffers() const;
    static void RequireDrawsLeft(int draws);
    float ValueOf(Perks perk) const;
    static float ElementalTalentBoost();
};

/// Registers a scene's perk templates with the perk manager before its first frame.
class PerkExtrasManager : public platform::Component {
public:
    std::vector<PerkPrefab> perkPrefabs;
    void OnStart() override;
};

}  // namespace game
