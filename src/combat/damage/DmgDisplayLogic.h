#pragma once
// One floating damage number: it rises briefly from where the enemy stood, pops in scale, shrinks with distance
// from the hero and hides itself after its screen time. It ages in unscaled time, so it fades while the game is
// frozen; the rise uses game time.

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Text;
}

namespace game {

class Enemy;

class DmgDisplayLogic : public platform::Component {
public:
    // Wired by content.
    float _ScreenTime = 0.9f;
    float _AppearTime = 0.08f;
    float _ScaleDownTime = 0.15f;
    float _MaxScale = 1.6f, _MinScale = 1;
    platform::Ref<platform::Text> _Text;
    float _MinFontSize = 24, _MaxFontSize = 72;
    float _TransitionDistance = 20;
    float _UpwardSpeed = 5;
    float _UpwardTime = 0.05f;
    float _startAlpha = 0.9f;

    float _elapsedScreenTime = 0;
    glm::vec3 _offsetPosition{0};
    glm::vec3 _staticPosition{0};
    float _canvasLift = 0;  // canvas units over where the anchor shows
    platform::Ref<Enemy> _enemy;
    platform::Ref<platform::Object> _canvas;
    bool _useOldSystem = false;
    bool _goUp = true;
    float _TraveledTime = 0;
    bool _onScreen = false;  // placed in front of the main camera

    void SetDisplay(const std::string& text, platform::Ref<platform::Object> canvas, platform::Ref<Enemy> enemy,
                    glm::vec3 offset);
    void SetColor(glm::vec4 color, bool isCenter);

    void OnEnable() override;
    void OnUpdate() override;

    /// The font size at a distance from the hero.
    float FontSizeAt(float distance) const;
    /// The scale after `elapsed` seconds of screen time.
    float ScaleAt(float elapsed) const;
    /// Shown over `enemy` and still appearing (growing in, then settling to its size).
    bool Appearing(const Enemy* enemy) const;
    /// What its letters cover on the canvas once settled to their own size (empty while it is not on screen).
    platform::UiRect SettledRect();
    /// Lifts it on the canvas a little further than its own letters stand tall, so that it stands clear of a
    /// number of its size that it covered. The lift is in canvas units, not in the world, so the two stay apart
    /// however far back the camera stands and however it moves.
    void RaiseALine();

private:
    void Place();
};

}  // namespace game
