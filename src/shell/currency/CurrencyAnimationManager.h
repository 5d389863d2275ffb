#pragma once
// The currency fly-in: when the player receives coins, gems, energy or experience, a shower of small icons pops out
// where the reward came from, hovers, sinks a little and flies to its counter in the top bar. The payer has already
// raised the stored balance; the balance the game shows rises particle by particle as the icons land.
//
// One manager per app owns a fixed pool of particles and a fixed number of spawn points; each spawn point runs one
// fly-in at a time, releasing its particles one every `SpawnTime` seconds of unscaled time. When every spawn point
// is busy the fly-in is skipped and the whole amount is added to the shown balance at once, so that it never stays
// short. `ReleaseCurrency` and `CurrencyEnded` are shared by every fly-in.

#include <vector>

#include "foundation/Singleton.h"
#include "platform/core/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/currency/CurrencyType.h"

namespace game {

class CurrencyController;

class CurrencyAnimationManager : public Singleton::Only<CurrencyAnimationManager> {
public:
    /// One fly-in slot: where its particles start, how many it releases and what each carries.
    struct SpawnPoint {
        glm::vec3 position{0};
        int maxSpawn = 0;        // particles of the running fly-in
        int currentSpawned = 0;  // released so far
        float ElapsedTime = 0;
        int FirstBatch = 0;  // particles from this index on carry one more
        int Value = 0;
        CurrencyType type = CurrencyType::GEM;
        bool IsActive = false;  // releasing
        int OnField = 0;        // released and not yet arrived
    };

    // Wired by content.
    platform::Ref<platform::RectTransform> Screen;  // the canvas rectangle positions are normalised in
    platform::Ref<platform::RectTransform> Gold;    // the counters the particles fly to
    platform::Ref<platform::RectTransform> Gem;
    platform::Ref<platform::RectTransform> Energy;
    const platform::Template* CurrencyParticle = nullptr;  // the particle template (a CurrencyController at its root)
    int AmountPerSpawn = 10;
    int Spawns = 3;
    float SpawnTime = 0.05f;
    int MaxAmountToSpreadGold = 1000;
    int MaxAmountToSpreadGems = 100;
    int MaxAmountToSpreadEnergy = 30;
    int MinParticlesToSpawn = 3;

    std::vector<platform::Ref<CurrencyController>> PooledObjects;
    std::vector<SpawnPoint> SpawnPoints;

    /// Raised with a particle's value as it is released.
    platform::Event<int> ReleaseCurrency;
    /// Raised when the last particle of a fly-in has arrived.
    platform::Event<> CurrencyEnded;

    /// Starts a fly-in of `amount` from `from`'s position (the screen centre when empty). Without a manager, or with
    /// every spawn point busy, the shown balance takes the whole amount at once instead.
    static void Play(int amount, platform::Ref<platform::Object> from, CurrencyType type);

    /// A particle of spawn point `batchNr` has arrived.
    void BatchListener(int batchNr);

    /// Splits `amount` of `type` over the particles of `point`: their count, the value each carries and the first
    /// particle that carries one more. The values always sum to `amount`.
    void AmountOfParticlesToSpawn(SpawnPoint& point, int amount, CurrencyType type) const;
    /// What particle number `index` of `point` carries.
    static int ValueOf(const SpawnPoint& point, int index);

    /// The centre of the screen rectangle, the start of a fly-in that names no place.
    glm::vec3 ScreenCentre() const;
    /// The counter that particles of `type` fly to.
    platform::Ref<platform::RectTransform> TargetOf(CurrencyType type) const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    bool PlayHere(int amount, platform::Ref<platform::Object> from, CurrencyType type);
    void Release(int index);
    static void AddLate(int amount, CurrencyType type);
};

}  // namespace game
