/*
 * Splits a reward into particles and releases them over time from a fixed pool. Play books a free
 * spawn point and plans the split; OnUpdate then calls Release for that point, which arms an
 * inactive pooled particle with its value, target and batch number. The batch number is the index
 * into SpawnPoints, and it comes back through BatchListener when the particle lands. If no fly-in
 * can start, AddLate raises the shown balance directly.
 */
#include "shell/currency/CurrencyAnimationManager.h"

#include <algorithm>

#include "foundation/icons/IconConfig.h"
#include "platform/core/Time.h"
#include "playerdata/ProfileManager.h"
#include "shell/currency/CurrencyController.h"

namespace game {

void CurrencyAnimationManager::OnCreate() {
    Only::OnCreate();
    if (!IsME()) return;
    // The pool holds AmountPerSpawn * Spawns particles, 10 * 3 = 30 by default, enough for every
    // point to release a full load. They start inactive because Release recognises a free particle
    // by that.
    PooledObjects.clear();
    SpawnPoints.clear();
    auto self = platform::Ref<platform::Object>(&Owner());
    if (CurrencyParticle) {
        for (int i = 0; i < AmountPerSpawn * Spawns; ++i) {
            auto particle = platform::Instantiate(*CurrencyParticle, self);
            particle->SetActive(false);
            auto controller = particle->Get<CurrencyController>();
            // An object without a CurrencyController stays out of the pool, so Release can use its
            // entries without checking for one.
            if (!controller) continue;
            controller->SetScreen(Screen);
            controller->ReachedEndEvent.Add(this, &CurrencyAnimationManager::BatchListener);
            PooledObjects.push_back(controller);
        }
    }
    // Points are created even without a particle template; PlayHere then finds the pool empty and
    // declines, so the amount still reaches the balance.
    for (int i = 0; i < Spawns; ++i) {
        SpawnPoint point;
        point.maxSpawn = AmountPerSpawn;
        SpawnPoints.push_back(point);
    }
}

void CurrencyAnimationManager::Play(int amount, platform::Ref<platform::Object> from, CurrencyType type) {
    auto manager = Instance();
    if (manager && manager->PlayHere(amount, from, type)) return;
    // No fly-in to carry it: the shown balance takes the whole amount now rather than stay short.
    AddLate(amount, type);
}

// Returns false before touching any point, so the caller may add the whole amount itself without
// counting part of it twice.
bool CurrencyAnimationManager::PlayHere(int amount, platform::Ref<platform::Object> from, CurrencyType type) {
    glm::vec3 start = ScreenCentre();
    if (from) {
        if (auto rect = from->Get<platform::RectTransform>()) {
            start = glm::vec3(rect->WorldPosition(), 0);
        } else {
            start = from->Position();
        }
    }
    auto free = std::find_if(SpawnPoints.begin(), SpawnPoints.end(), [](const SpawnPoint& p) { return !p.IsActive; });
    if (free == SpawnPoints.end() || PooledObjects.empty()) return false;
    free->position = start;
    free->IsActive = true;
    free->type = type;
    // The counters are reset because the point still holds those of its previous fly-in. With
    // ElapsedTime at zero, the first particle leaves after SpawnTime, not at once.
    free->currentSpawned = 0;
    free->ElapsedTime = 0;
    AmountOfParticlesToSpawn(*free, amount, type);
    return true;
}

void CurrencyAnimationManager::AmountOfParticlesToSpawn(SpawnPoint& point, int amount, CurrencyType type) const {
    // Experience has no spread of its own and shares the one for energy.
    const int spread = type == CurrencyType::GEM    ? MaxAmountToSpreadGems
                       : type == CurrencyType::GOLD ? MaxAmountToSpreadGold
                                                    : MaxAmountToSpreadEnergy;
    const int capped = std::min(spread, amount);
    int count;
    // With 10 per spawn, the integer quotient stays below any positive amount, so those take the
    // other branch; an amount of 0 gets the minimum count, with particles worth 0.
    if (AmountPerSpawn != 0 && capped / AmountPerSpawn >= amount) {
        count = MinParticlesToSpawn;
    } else {
        // The count grows linearly from the minimum to AmountPerSpawn as the amount nears the
        // spread. For 250 gold, t is 0.25 and the count is 3 + int(7 * 0.25) = 4; from 1000 gold
        // on it is 10. A spread of zero gives the full count instead of dividing by zero.
        float t = spread == 0 ? 1.0f : static_cast<float>(amount) / static_cast<float>(spread);
        t = std::clamp(t, 0.0f, 1.0f);
        count = MinParticlesToSpawn + static_cast<int>(static_cast<float>(AmountPerSpawn - MinParticlesToSpawn) * t);
    }
    // The divisions below need a count of at least one.
    count = std::max(count, 1);
    point.maxSpawn = count;
    // Set to the full count before the first release, so that an early arrival cannot bring it to
    // zero while others still wait to leave.
    point.OnField = count;
    point.Value = amount / count;
    // The remainder goes to the last particles, one each. For 250 over 4, Value is 62 and
    // FirstBatch is 4 - 2 = 2, so they carry 62, 62, 63 and 63.
    point.FirstBatch = count - amount % count;
}

int CurrencyAnimationManager::ValueOf(const SpawnPoint& point, int index) {
    return point.Value + (index >= point.FirstBatch ? 1 : 0);
}

glm::vec3 CurrencyAnimationManager::ScreenCentre() const {
    // Half of the 1080 by 1920 area that CurrencyController also assumes without a screen.
    if (!Screen) return {540, 960, 0};
    const auto scale = Screen->WorldScale();
    const auto size = Screen->Size();
    return {size.x * scale.x / 2, size.y * scale.y / 2, 0};
}

platform::Ref<platform::RectTransform> CurrencyAnimationManager::TargetOf(CurrencyType type) const {
    switch (type) {
        case CurrencyType::GEM: return Gem;
        case CurrencyType::GOLD: return Gold;
        case CurrencyType::ENERGY:
        case CurrencyType::XP: return Energy;
    }
    return {};
}

void CurrencyAnimationManager::OnUpdate() {
    const float dt = platform::Time::UnscaledDeltaTime();
    for (int i = 0; i < static_cast<int>(SpawnPoints.size()); ++i) {
        auto& point = SpawnPoints[i];
        if (!point.IsActive) continue;
        point.ElapsedTime += dt;
        if (point.ElapsedTime < SpawnTime) continue;
        // Restarting from zero, not carrying the excess over, limits a point to one particle per
        // frame, however long the frame was.
        point.ElapsedTime = 0;
        Release(i);
    }
}

void CurrencyAnimationManager::Release(int index) {
    auto& point = SpawnPoints[index];
    auto free = std::find_if(PooledObjects.begin(), PooledObjects.end(),
                             [](const platform::Ref<CurrencyController>& c) { return c && !c->Owner().ActiveSelf(); });
    if (free == PooledObjects.end()) return;  // tried again SpawnTime later
    auto particle = *free;
    const platform::Sprite* sprite = nullptr;
    auto icons = IconConfig::Instance();
    switch (point.type) {
        case CurrencyType::GEM: sprite = icons ? icons->GemImage : nullptr; break;
        case CurrencyType::GOLD: sprite = icons ? icons->GoldImage : nullptr; break;
        case CurrencyType::ENERGY: sprite = icons ? icons->EnergyImage : nullptr; break;
        case CurrencyType::XP: sprite = particle->XP; break;
    }
    // Read before currentSpawned goes up, since ValueOf expects the zero-based index of this
    // particle.
    const int value = ValueOf(point, point.currentSpawned);
    particle->SetCurrency(point.type, sprite);
    particle->SetBatch(index);
    particle->SetValue(value);
    particle->Spawn(point.position, TargetOf(point.type));
    ++point.currentSpawned;
    if (point.currentSpawned >= point.maxSpawn) point.IsActive = false;
    ReleaseCurrency.Raise(value);
    particle->Owner().SetActive(true);
}

void CurrencyAnimationManager::BatchListener(int batchNr) {
    if (batchNr < 0 || batchNr >= static_cast<int>(SpawnPoints.size())) return;
    auto& point = SpawnPoints[batchNr];
    --point.OnField;
    if (point.OnField == 0) CurrencyEnded.Raise();
}

void CurrencyAnimationManager::AddLate(int amount, CurrencyType type) {
    switch (type) {
        case CurrencyType::GEM: ProfileManager::AddLateGems(amount); break;
        case CurrencyType::GOLD: ProfileManager::AddLateCoins(amount); break;
        case CurrencyType::ENERGY: ProfileManager::AddLateEnergy(amount); break;
        // Experience changes no shown balance here, just as when its particles land.
        case CurrencyType::XP: break;
    }
}

}  // namespace game
