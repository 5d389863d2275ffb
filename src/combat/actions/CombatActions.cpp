/*
 * Each action does its work on entry and calls Finish to let its machine go on; the cone test and
 * the target search can instead repeat on updates. Actions reach the run through the manager
 * singletons and treat a missing one as nothing to do. The enemy actions share EnemiesInPlay as
 * their source, and the two view-based ones share AngleBetween. Results leave through bound
 * parameters or events sent to the machine.
 */
#include "combat/actions/CombatActions.h"

#include <cmath>

#include "combat/damage/DmgDisplayManager.h"
#include "combat/enemies/Enemy.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/StatusEffect.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/machines/EventData.h"
#include "platform/machines/StateMachine.h"
#include "platform/scene/Euler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// In degrees, 0 to 180. A zero-length vector gives 0, so a target standing exactly on the viewer
// counts as straight ahead. The clamp is needed because rounding can push the cosine just past 1,
// where acos returns NaN and comparisons with it fail.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0;
    const float c = glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

}  // namespace

// The pointer leads to the live list, not a copy, so fetch it afresh for each use instead of
// keeping it.
const std::vector<EnemyObject>* EnemiesInPlay() {
    auto levels = LevelManager::Instance();
    if (!levels) return nullptr;
    if (levels->InfiniteMode()) return &levels->ActiveEnemyTracker;
    return levels->CurrentEnemyList();
}

void ActivateBleed::OnEnter() {
    if (auto run = GameManager::Instance(); run && run->CharacterTestLevel) {
        Finish();
        return;
    }
    const auto target = Get(Enemy);
    if (const auto* list = EnemiesInPlay()) {
        for (const auto& entry : *list) {
            if (!entry.EnemyScript || !target || &entry.EnemyScript->Owner() != target.TryGet()) continue;
            if (!entry.EnemyScript->StatusEffect) {
                platform::Log::Info(entry.EnemyScript->Owner().Path() + ": has no StatusEffect script assigned");
                return;
            }
            entry.EnemyScript->StatusEffect->ApplyBleed();
        }
    }
    Finish();
}

void ActivateDmgText::OnEnter() {
    if (Get(DamageType) == 0) {
        if (auto object = Get(Enemy))
            if (auto enemy = object->Get<game::Enemy>()) DmgDisplayManager::DisplayBreak(enemy);
    }
    Finish();
}

void ActivatePerk::OnEnter() {
    if (auto perks = PerkManager::Instance()) perks->ActivatingPerk(perkType);
    Finish();
}

void ComboReset::OnEnter() {
    if (auto run = GameManager::Instance()) run->SetComboCount(0);
    Finish();
}

// The cone is split evenly about the direction: fov 90 accepts up to 45 degrees to either side.
// Both limits are inclusive.
bool SetEnemyFov3dByTag::Inside(glm::vec3 viewer, glm::vec3 target, glm::vec3 direction, float radius, int fov) {
    const glm::vec3 v = target - viewer;
    return AngleBetween(v, direction) <= static_cast<float>(fov) / 2 && glm::length(v) <= radius;
}

void SetEnemyFov3dByTag::OnPrepare() {}

void SetEnemyFov3dByTag::OnEnter() {
    // Remembering the rotation before the first Check keeps the configured direction in force
    // until rotation is changed.
    remembered_ = rotation;
    viewer_ = OwnerOr(gameObject);
    Check();
}

void SetEnemyFov3dByTag::OnUpdate() {
    if (everyFrame && !useLateUpdate) Check();
}

void SetEnemyFov3dByTag::OnLateUpdate() {
    if (everyFrame && useLateUpdate) Check();
}

void SetEnemyFov3dByTag::Check() {
    if (!viewer_) return;
    const auto tagged = platform::FindAllWithTag(tag);
    // With autoRotate the cone follows the viewer's facing. Otherwise direction is rebuilt from
    // rotation only after rotation has really moved; the small threshold ignores rounding noise.
    if (autoRotate) {
        rotation = viewer_->EulerAngles();
        direction = viewer_->Rotation() * glm::vec3(0, 0, 1);
        remembered_ = rotation;
    } else if (glm::dot(rotation - remembered_, rotation - remembered_) >= 1e-10f) {
        direction = platform::FromEuler(rotation) * glm::vec3(0, 0, 1);
        remembered_ = rotation;
    }
    // Starts from the stored answer: with no tagged object the loop doesn't run, the parameter
    // stays as it was, and that old answer picks the event below.
    bool inside = Get(insideFov);
    for (const auto& target : tagged) {
        inside = Inside(viewer_->Position(), target->Position(), direction, radius, fov);
        if (inside) break;
    }
    if (!tagged.empty()) Set(insideFov, inside);
    if (inside && !insideEvent.empty()) Send(insideEvent);
    if (!inside && !outsideEvent.empty()) Send(outsideEvent);
    if (!everyFrame) Finish();
}

// The angle term adds 10 at 60 degrees and 40 at 120. An enemy 3 units straight ahead scores 9,
// while one 2 units away at 120 degrees scores 4 + 40 = 44, so the farther one wins. An empty list
// gives -1.
int FindClosestWithFov::Best(glm::vec3 searcher, glm::vec3 facing, const std::vector<Candidate>& candidates) {
    int best = -1;
    float bestScore = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        const glm::vec3 to = candidates[static_cast<std::size_t>(i)].position - searcher;
        const float angle = AngleBetween(facing, to);
        const float score = glm::dot(to, to) + 10 * (angle / 60) * (angle / 60);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

void FindClosestWithFov::OnEnter() {
    Search();
    if (!everyFrame) Finish();
}

void FindClosestWithFov::OnUpdate() {
    Search();
}

void FindClosestWithFov::Search() {
    const auto searcher = OwnerOr(gameObject);
    const auto* list = EnemiesInPlay();
    if (!searcher || !list) return;
    std::vector<Candidate> candidates;
    for (const auto& entry : *list) {
        if (!entry.EnemyScript) continue;
        auto& object = entry.EnemyScript->Owner();
        if (ignoreOwner && &object == &Owner()) continue;
        if (!object.CompareTag(withTag)) continue;
        candidates.push_back({platform::Ref<platform::Object>(&object), object.Position()});
    }
    // LookatFast changes the view direction alone; distances are still measured from the searcher.
    const auto look = Get(LookatFast);
    const glm::vec3 facing = look ? look->Forward() : searcher->Forward();
    const int best = Best(searcher->Position(), facing, candidates);
    // Clearing both results stops a machine from aiming at the target of an earlier search; the
    // infinite distance fails any "closer than" test.
    if (best < 0) {
        Set(storeObject, platform::Ref<platform::Object>());
        Set(storeDistance, std::numeric_limits<float>::infinity());
        return;
    }
    const auto& winner = candidates[static_cast<std::size_t>(best)];
    Set(storeObject, winner.object);
    Set(storeDistance, glm::distance(searcher->Position(), winner.position));
}

void ObjectDirection::OnEnter() {
    const auto from = OwnerOr(gameObject);
    const auto to = Get(toGameObject);
    if (!from || !to) return;
    Set(storeResult, to->Position() - from->Position());
    Finish();
}

void EndProxy::End(const std::string* parameter) {
    if (debug) platform::Log::Info("EndProxy : End(" + (parameter ? *parameter : std::string("NULL")) + ")");
    // The text is written before the event goes out, so a receiver reading the event data finds
    // this parameter. Null becomes an empty text.
    platform::EventData::Current().text = parameter ? *parameter : std::string();
    SendConfigured();
}

}  // namespace game
