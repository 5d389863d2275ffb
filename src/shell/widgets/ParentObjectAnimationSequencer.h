#pragma once
// Keyframe-free animation for scene props, driven by one clock per sequence: each frame a sequencer advances (or,
// reversed, rewinds) its time and every entry places, turns, shakes, shows, hides and switches its object as a
// function of that time. Neither direction stops by itself; entries stop changing past `WholeAnimationDuration`.

#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

struct moveVariables {
    float MoveDuration = 1;
    float MoveDelay = 0;
    glm::vec3 PositionStateBase{0};
    glm::vec3 PositionStateAnimated1{0};
};

struct rotationVariables {
    float RotationDuration = 1;
    float RotationDelay = 0;
    glm::vec3 RotationStart{0};
    glm::vec3 RotationEnd{0};
};

struct ObjectToAnimate {
    bool ActivateObject = false;
    bool DeactivateObject = false;
    float ActivateDelay = 0;
    float DeActivateDelay = 0;
    platform::Ref<platform::Object> objectToAnimate;
    bool MovePosition = false;
    std::vector<moveVariables> Movement;
    bool MoveRotatiom = false;
    std::vector<rotationVariables> Rotation;
    bool Shake = false;
    float ShakeDelayStart = 0;
    float ShakeDelayEnd = 0;
    float ShakeFrequency = 0.05f;
    glm::vec3 ShakeRangeMin{0};
    glm::vec3 ShakeRangeMax{0};
    bool Opening = false;
    bool ActivateScript = false;
    bool DeActivateScript = false;
    float ScriptActivateDelay = 0;
    float ScriptDeActivateDelay = 0;
    platform::Ref<platform::Component> ScriptToActivate;
    bool DelayNextAnimation = false;
    float DelayNextAnimationTime = 0;
    float shaketimer = 0;
    float WholeAnimationDuration = 50;
    platform::Random random;
    glm::vec3 ShakerValue{0};

    void UpdateAnimation(float TimeElapsed);
    void ActivateObjectCheck(float TimeElapsed, bool Reverse);
    void ScriptActivationCheck(float TimeElapsed, bool Reverse);
    double GetRandomNumber(double minimum, double maximum);
};

class ParentObjectAnimationSequencer : public platform::Component {
public:
    std::vector<ObjectToAnimate> Animations;
    bool Startanim = false;
    bool Pause = false;
    bool reverseAnim = false;
    float TimeElapsed = 0;

    void StartAnimation() {
        Startanim = true;
        reverseAnim = false;
    }
    void reverseAnimation();
    void SetPause() { Pause = !Pause; }
    void Reset() { TimeElapsed = 0; }

    void OnUpdate() override;
};

}  // namespace game
