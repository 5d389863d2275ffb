/*
 * Combat code raises the shared display events, and the handlers here turn each into a text, a
 * colour and a priority for Show. Show then takes one of two routes: under the old number system a
 * targeted enemy that is no boss uses the single DamageText label, where priorities decide what
 * may replace what. Otherwise a pooled number floats over the enemy, scattered, stacked and lifted
 * so that it stays readable. Priority has no effect on floating numbers.
 */
#include "combat/damage/DmgDisplayManager.h"

#include <cctype>

#include "combat/damage/DmgDisplayLogic.h"
#include "combat/enemies/Enemy.h"
#include "levelruns/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace game {

void DmgDisplayManager::OnCreate() {
    Singleton::Only<DmgDisplayManager>::OnCreate();
    // A copy that is not the singleton builds no pool, and Show gives up on floating numbers
    // without one.
    if (!IsME() || !_NumberObjectToPool) return;
    _pool = std::make_unique<ObjectPooling>(
        *_NumberObjectToPool, _Canvas ? _Canvas : platform::Ref<platform::Object>(&Owner()), _AmountToPool);
}

void DmgDisplayManager::OnEnable() {
    DisplayDmg.Add(this, &DmgDisplayManager::OnDisplayDmg);
    DisplayCrit.Add(this, &DmgDisplayManager::OnDisplayCrit);
    DisplayBreak.Add(this, &DmgDisplayManager::OnDisplayBreak);
    DisplayBackstab.Add(this, &DmgDisplayManager::OnDisplayBackstab);
    DisplayProjectile.Add(this, &DmgDisplayManager::OnDisplayProjectile);
}

void DmgDisplayManager::OnDisable() {
    DisplayDmg.Remove(this, &DmgDisplayManager::OnDisplayDmg);
    DisplayCrit.Remove(this, &DmgDisplayManager::OnDisplayCrit);
    DisplayBreak.Remove(this, &DmgDisplayManager::OnDisplayBreak);
    DisplayBackstab.Remove(this, &DmgDisplayManager::OnDisplayBackstab);
    DisplayProjectile.Remove(this, &DmgDisplayManager::OnDisplayProjectile);
    // Numbers still floating are put away too, as no handler is left to look after them.
    RemoveAll();
}

void DmgDisplayManager::RemoveAll() {
    if (_pool) _pool->DisableObjects();
}

void DmgDisplayManager::ChangeTarget(platform::Ref<platform::Object> /*enemy*/) {
    if (DamageText) DamageText->SetValue("");
}

void DmgDisplayManager::OnUpdate() {
    // A negative priority means the label is free. Once the hold time has run out, the label is
    // emptied and freed for any priority. The clock is unscaled, so this goes on while game time
    // stands still.
    if (!_OldNumberSystem || _currentPriority < 0) return;
    _currentPrTime += platform::Time::UnscaledDeltaTime();
    if (_currentPrTime >= _prTime) {
        if (DamageText) DamageText->SetValue("");
        _currentPriority = -1;
    }
}

// Reads the digits that end the text: "HIT 120" gives 120, "-35" gives -35, and a text ending in a
// letter gives nothing. More than 18 digits are refused, because stoll throws when the value
// doesn't fit a long long.
std::optional<long long> DmgDisplayManager::TrailingNumber(const std::string& text) {
    std::size_t end = text.size();
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
    if (begin == end || end - begin > 18) return std::nullopt;
    long long value = std::stoll(text.substr(begin));
    if (begin > 0 && text[begin - 1] == '-') value = -value;
    return value;
}

// Decides whether a text may take the label, and records the claim when it may. Priority 0 always
// gets in, and holds off 1 and 2 until its time is up. Priority 1 replaces an empty label or a 2;
// priority 2 replaces an empty label or another 2.
bool DmgDisplayManager::AcceptPriority(int priority, const std::string& text) {
    auto take = [&](int p, float hold) {
        _currentPriority = p;
        _prTime = hold;
        _currentPrTime = 0;
        return true;
    };
    switch (priority) {
        case 0: return take(0, _pr0Time);
        case 1:
            if (_currentPriority == -1 || _currentPriority == 2) return take(1, _pr1Time);
            if (_currentPriority == 1) {
                // Between two texts of priority 1 the larger number wins: with 120 shown, 90 is
                // refused, while 150 is taken and restarts the hold. The label must still carry
                // the old text here, so Show writes the new one only afterwards.
                const auto shown = TrailingNumber(DamageText ? DamageText->Value() : std::string());
                const auto incoming = TrailingNumber(text);
                if (incoming && (!shown || *incoming > *shown)) {
                    _currentPrTime = 0;
                    return true;
                }
            }
            return false;
        case 2:
            if (_currentPriority == -1 || _currentPriority == 2) return take(2, _pr2Time);
            return false;
        default: return false;
    }
}

void DmgDisplayManager::Show(const std::string& text, const EnemyRef& enemy, glm::vec4 color, int priority) {
    if (!enemy) return;
    const bool boss = enemy->thisEnemyStats.Boss;
    auto run = GameManager::Instance();
    if (_OldNumberSystem && !boss && run && run->TargetedEnemy && run->TargetedEnemy.TryGet() == &enemy->Owner()) {
        if (AcceptPriority(priority, text) && DamageText) {
            DamageText->SetColor(color);
            DamageText->SetValue(text);
        }
        // A text refused by the label is dropped; it doesn't float instead.
        return;
    }
    if (!_pool) return;
    auto number = _pool->GetPooledObject();
    if (!number) return;
    auto logic = number->Get<DmgDisplayLogic>();
    if (!logic) return;

    auto& random = platform::Random::Shared();
    glm::vec2 r;
    // Draws again until the point lies in the unit circle, so the corners of the square don't
    // favour the diagonals.
    do {
        r = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (glm::dot(r, r) > 1.0f);
    const float length = glm::length(r);
    // Moves the point out of the inner radius: with a range of 1 to 3, a draw of length 0.5 lands
    // at 2 x 0.5 + 1 = 2. A draw almost at the centre has no usable direction and gets zero, which
    // avoids the division.
    const glm::vec2 n = length > 1e-5f ? r / length : glm::vec2(0);
    const float lo = boss ? _BossMinRange : _EnemyMinRange;
    const float hi = boss ? _BossMaxRange : _EnemyMaxRange;
    const float x = (hi - lo) * r.x + lo * n.x;
    float y = (hi - lo) * r.y + lo * n.y;
    // Each number still popping in over the same enemy pushes this one up by a further
    // _StackSpacing, so two of them raise it by two.
    for (const auto& other : _pool->ObjectPool) {
        if (other == number) continue;
        if (auto shown = other ? other->Get<DmgDisplayLogic>() : platform::Ref<DmgDisplayLogic>();
            shown && shown->Appearing(enemy.TryGet()))
            y += _StackSpacing;
    }
    glm::vec3 right{1, 0, 0};
    if (auto* camera = platform::Camera::Main()) right = camera->Owner().Right();
    const glm::vec3 offset{right.x * (_CentreOffset.x + x), y + _CentreOffset.y, right.z * _CentreOffset.x};

    logic->SetDisplay(text, _Canvas, enemy, offset);
    logic->SetColor(color, true);
    // Activation follows SetDisplay because OnEnable places the number from its stored enemy and
    // offset, which would otherwise be those of its last use. It precedes the lifting because
    // SettledRect is empty for an inactive number, and no overlap would be found.
    number->SetActive(true);
    // A number still rising, or one over a neighbouring enemy, may stand where this one lands: lift it clear, a line
    // at a time, past as many others as there are (a blow that hits a crowd shows a number over each).
    const std::size_t most = _pool->ObjectPool.size();
    for (std::size_t lift = 0; lift < most && CoversAnother(*logic); ++lift) logic->RaiseALine();
}

// Compares settled sizes, so a number caught at the peak of its pop doesn't seem to cover more
// than it will at rest. Rectangles that merely touch don't count. The pool must exist, which Show
// checks first.
bool DmgDisplayManager::CoversAnother(DmgDisplayLogic& number) const {
    const platform::UiRect mine = number.SettledRect();
    if (mine.z <= mine.x || mine.w <= mine.y) return false;
    for (const auto& other : _pool->ObjectPool) {
        auto shown = other && other->ActiveSelf() ? other->Get<DmgDisplayLogic>() : platform::Ref<DmgDisplayLogic>();
        if (!shown || shown.TryGet() == &number) continue;
        const platform::UiRect theirs = shown->SettledRect();
        if (mine.x < theirs.z && theirs.x < mine.z && mine.y < theirs.w && theirs.y < mine.w) return true;
    }
    return false;
}

void DmgDisplayManager::OnDisplayDmg(std::string text, EnemyRef enemy, StatusAilment ailment) {
    auto run = GameManager::Instance();
    switch (ailment) {
        case StatusAilment::BURN: return Show(text, enemy, _BurnColor, 2);
        case StatusAilment::LIGHTNING: return Show(text, enemy, _ElectroColor, 1);
        case StatusAilment::EXPLOSION: return Show(text, enemy, _ExplosionColor, 1);
        case StatusAilment::BLEED: return Show(text, enemy, _BleedColor, 2);
        case StatusAilment::POISON: return Show(text, enemy, _PoisonColor, 1);
        case StatusAilment::NONE:
            // A backstab takes precedence over a critical hit when both flags are set. The flags
            // are read as the event arrives, so the run must hold them by then. The number stays
            // last in the text, where TrailingNumber looks for it.
            if (run && run->DidIBackstab) return Show(_BackstabText + " " + text, enemy, _BackstabColor, 1);
            if (run && run->DidICrit) return Show(_CritText + " " + text, enemy, _CritColor, 1);
            return Show(text, enemy, {1, 1, 1, 1}, 0);
    }
    // Reached for a value that matches none of the cases; it is shown as plain damage.
    Show(text, enemy, {1, 1, 1, 1}, 0);
}

void DmgDisplayManager::OnDisplayCrit(std::string text, EnemyRef enemy) {
    // Priority 0, unlike the critical hit recognised in OnDisplayDmg, so this one takes the label
    // whatever it holds.
    Show(_CritText + " " + text, enemy, _CritColor, 0);
}

void DmgDisplayManager::OnDisplayBreak(EnemyRef enemy) {
    Show(_BreakText, enemy, _BreakColor, 0);
}

void DmgDisplayManager::OnDisplayBackstab(EnemyRef enemy) {
    Show(_BackstabText, enemy, _BackstabColor, 0);
}

void DmgDisplayManager::OnDisplayProjectile(std::string text, EnemyRef enemy) {
    // Looks like plain damage but has priority 1, so on the label it can't displace a plain hit
    // that is still held.
    Show(text, enemy, {1, 1, 1, 1}, 1);
}

}  // namespace game
