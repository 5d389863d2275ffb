/*
 * SetDisplay loads a reused number with its text and place, and OnUpdate then ages it until it
 * deactivates itself. The enemy's position is read once, so the number stays where the blow landed
 * even if the enemy moves on. Place turns that world point into a canvas position every update,
 * adding the lift that RaiseALine has gathered. The manager uses Appearing and SettledRect to keep
 * numbers apart.
 */
#include "combat/damage/DmgDisplayLogic.h"

#include <algorithm>

#include "combat/damage/DmgDisplayManager.h"
#include "combat/enemies/Enemy.h"
#include "levelruns/GameManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

// Resets what the previous use left behind, the canvas lift included. OnEnable doesn't clear the
// lift or the position, so this must run before the number is activated. Without an enemy the old
// position stays.
void DmgDisplayLogic::SetDisplay(const std::string& text, platform::Ref<platform::Object> canvas,
                                 platform::Ref<Enemy> enemy, glm::vec3 offset) {
    if (_Text) _Text->SetValue(text);
    _elapsedScreenTime = 0;
    _enemy = enemy;
    _canvas = canvas;
    _offsetPosition = offset;
    _canvasLift = 0;
    auto manager = DmgDisplayManager::Instance();
    _useOldSystem = manager && manager->_OldNumberSystem;
    if (enemy) _staticPosition = enemy->Owner().Position();
    _goUp = true;
    _TraveledTime = 0;
    Place();
}

void DmgDisplayLogic::SetColor(glm::vec4 color, bool isCenter) {
    if (!_Text) return;
    // The colour's own alpha is replaced here, so the manager's palette decides hue alone.
    if (isCenter) color.w = _startAlpha;
    _Text->SetColor(color);
}

void DmgDisplayLogic::OnEnable() {
    _elapsedScreenTime = 0;
    _goUp = true;
    if (_enemy) Place();
}

// Falls linearly from the largest size at the hero to the smallest at _TransitionDistance and
// beyond. With the defaults, 5 units gives 72 - 0.25 x 48 = 60.
float DmgDisplayLogic::FontSizeAt(float distance) const {
    float d = distance / _TransitionDistance;
    if (d > 1) return _MinFontSize;
    d = std::max(d, 0.0f);
    return _MaxFontSize + d * (_MinFontSize - _MaxFontSize);
}

// With the defaults: 1.3 at 0.04 s, the peak of 1.6 at 0.08 s, 1.3 again at 0.155 s and 1 from
// 0.23 s. A phase of zero length is skipped, not divided by.
float DmgDisplayLogic::ScaleAt(float elapsed) const {
    if (elapsed < _AppearTime && _AppearTime > 0) return _MinScale + (_MaxScale - _MinScale) * (elapsed / _AppearTime);
    elapsed -= _AppearTime;
    if (elapsed < _ScaleDownTime && _ScaleDownTime > 0)
        return _MaxScale + (_MinScale - _MaxScale) * (elapsed / _ScaleDownTime);
    return _MinScale;
}

bool DmgDisplayLogic::Appearing(const Enemy* enemy) const {
    return Owner().ActiveSelf() && _enemy.TryGet() == enemy && _elapsedScreenTime < _AppearTime + _ScaleDownTime;
}

platform::UiRect DmgDisplayLogic::SettledRect() {
    if (!_Text || !_onScreen || !Owner().ActiveInHierarchy()) return platform::UiRect{0};
    const platform::UiRect drawn = _Text->DrawnRect();
    // Dividing by the current scale removes the pop: letters drawn 160 tall at scale 1.6 count as
    // 100 tall about the same centre. The floor of 0.05 avoids dividing by almost nothing.
    const float scale = std::max(std::abs(Owner().LocalScale().y), 0.05f);
    const glm::vec2 centre{(drawn.x + drawn.z) / 2, (drawn.y + drawn.w) / 2};
    const glm::vec2 half = glm::vec2(drawn.z - drawn.x, drawn.w - drawn.y) / (2 * scale);
    return {centre - half, centre + half};
}

void DmgDisplayLogic::RaiseALine() {
    const platform::UiRect letters = SettledRect();
    if (letters.w <= letters.y) return;
    _canvasLift += 1.1f * (letters.w - letters.y);  // a line, and a little room
    // Placed at once, so the manager's next overlap test sees the new position.
    Place();
}

void DmgDisplayLogic::OnUpdate() {
    auto run = GameManager::Instance();
    // If the enemy becomes the target while its number floats, the number withdraws, since under
    // the old system the manager's single label serves a targeted enemy. Bosses keep theirs.
    if (_useOldSystem && _enemy && !_enemy->thisEnemyStats.Boss && run && run->TargetedEnemy &&
        run->TargetedEnemy.TryGet() == &_enemy->Owner()) {
        Owner().SetActive(false);
        return;
    }
    _elapsedScreenTime += platform::Time::UnscaledDeltaTime();
    if (_goUp) {
        _staticPosition.y += _UpwardSpeed * platform::Time::DeltaTime();
        _TraveledTime += platform::Time::DeltaTime();
        if (_TraveledTime >= _UpwardTime) {
            _goUp = false;
            _TraveledTime = 0;
        }
    }
    Place();
    const float s = ScaleAt(_elapsedScreenTime);
    Owner().SetLocalScale({s, s, 1});
    if (_elapsedScreenTime >= _ScreenTime) Owner().SetActive(false);
}

void DmgDisplayLogic::Place() {
    auto* camera = platform::Camera::Main();
    // Cleared before the camera test, so that without a camera SettledRect reports an empty
    // rectangle.
    _onScreen = false;
    if (!camera) return;
    const glm::vec3 anchor = _staticPosition + _offsetPosition;
    const glm::vec3 screen = camera->WorldToScreen(anchor);
    _onScreen = screen.z > 0;
    if (auto rect = Owner().Get<platform::RectTransform>()) {
        // The number's rectangle is anchored at its canvas's centre; canvas units are the screen's.
        rect->SetAnchoredPosition({screen.x - 540.0f, screen.y + _canvasLift - 960.0f});
    }
    // Behind the camera there is nothing to show.
    if (_Text) _Text->SetAlpha(screen.z > 0 ? _Text->Alpha() : 0.0f);
    // The distance that sets the font size runs from the hero to the anchor, not from the camera.
    auto run = GameManager::Instance();
    if (_Text && run && run->PlayerObject) {
        _Text->SetFontSize(FontSizeAt(glm::distance(run->PlayerObject->Position(), anchor)));
    }
}

}  // namespace game
