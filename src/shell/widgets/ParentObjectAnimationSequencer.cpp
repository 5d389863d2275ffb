/*
 * Plays a sequence of timed prop changes forwards or backwards from one clock that all entries
 * share. Each frame the clock moves by the frame time, then every entry updates its placement, its
 * object's visibility and its script's enabled state, in that order. Starting keeps the current
 * time, so a sequence continues from where the clock stands unless it is reset first.
 */
#include "shell/widgets/ParentObjectAnimationSequencer.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace game {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

double ObjectToAnimate::GetRandomNumber(double minimum, double maximum) {
    // A uniform draw in [0, 1): the generator's top 53 bits.
    const double u = static_cast<double>(random.NextUInt64() >> 11) * (1.0 / 9007199254740992.0);
    return minimum + (maximum - minimum) * u;
}

void ObjectToAnimate::UpdateAnimation(float T) {
    // Past its duration an entry is left in its last state, not returned to its start.
    if (T > WholeAnimationDuration || !objectToAnimate) return;
    auto& o = *objectToAnimate;
    if (MovePosition) {
        for (const auto& m : Movement) {
            if (!(T > m.MoveDelay)) continue;
            if (glm::distance(o.Position(), m.PositionStateAnimated1) <= 0.3f) continue;
            // With a delay of 1 and a duration of 2, T = 2 gives 0.5; a zero duration jumps
            // straight to the end.
            const float p = m.MoveDuration != 0 ? Clamp01((T - m.MoveDelay) / m.MoveDuration) : 1.0f;
            o.SetLocalPosition(m.PositionStateBase + (m.PositionStateAnimated1 - m.PositionStateBase) * p);
        }
    }
    if (MoveRotatiom) {
        // Each turn past its delay writes an absolute angle, so the last such turn in the list
        // wins; successive turns must be listed by rising delay.
        for (const auto& r : Rotation) {
            if (!(T > r.RotationDelay)) continue;
            const float p = r.RotationDuration != 0 ? Clamp01((T - r.RotationDelay) / r.RotationDuration) : 1.0f;
            o.SetLocalEulerAngles(r.RotationStart + (r.RotationEnd - r.RotationStart) * p);
        }
    }
    if (Shake) {
        if (ShakeDelayStart < T && T < ShakeDelayEnd) {
            // Frame times add up until they exceed `ShakeFrequency`, and the last offset is reused
            // in between: at 0.05 and 0.02 seconds a frame, a new one is drawn every third frame.
            shaketimer += platform::Time::DeltaTime();
            if (shaketimer > ShakeFrequency) {
                ShakerValue.x = static_cast<float>(GetRandomNumber(ShakeRangeMin.x, ShakeRangeMax.x));
                ShakerValue.y = static_cast<float>(GetRandomNumber(ShakeRangeMin.y, ShakeRangeMax.y));
                ShakerValue.z = static_cast<float>(GetRandomNumber(ShakeRangeMin.z, ShakeRangeMax.z));
                shaketimer = 0;
            }
        } else {
            ShakerValue = glm::vec3(0);
        }
        o.SetLocalPosition(o.LocalPosition() + ShakerValue);
    }
}

void ObjectToAnimate::ActivateObjectCheck(float T, bool Reverse) {
    if (T > WholeAnimationDuration || !objectToAnimate) return;
    auto& o = *objectToAnimate;
    if (!Reverse) {
        // With delays of 2 and 5 the object is shown between those times. Without the upper bound,
        // this line would show it again each frame after 5, only for the next to hide it.
        if (ActivateObject && T > ActivateDelay && (!DeactivateObject || T < DeActivateDelay) && !o.ActiveSelf())
            o.SetActive(true);
        if (DeactivateObject && T > DeActivateDelay && o.ActiveSelf()) o.SetActive(false);
    } else {
        // Rewinding mirrors this: the object reappears once the clock falls below 5 and hides
        // again below 2.
        if (ActivateObject && T < ActivateDelay && o.ActiveSelf()) o.SetActive(false);
        if (DeactivateObject && ActivateDelay < T && T < DeActivateDelay && !o.ActiveSelf()) o.SetActive(true);
    }
}

void ObjectToAnimate::ScriptActivationCheck(float T, bool) {
    if (T > WholeAnimationDuration || !ScriptToActivate) return;
    if (ActivateScript) {
        if (T < ScriptActivateDelay) ScriptToActivate->SetEnabled(false);
        if (T > ScriptActivateDelay) ScriptToActivate->SetEnabled(true);
    }
    // Runs after the enabling check, so once both delays have passed the script ends up disabled.
    if (DeActivateScript && T > ScriptDeActivateDelay) ScriptToActivate->SetEnabled(false);
}

void ParentObjectAnimationSequencer::reverseAnimation() {
    Startanim = false;
    reverseAnim = true;
    // The first entry's duration sets the starting time for the whole rewind; entries with a
    // shorter one stay still until the clock has fallen to theirs.
    TimeElapsed = Animations.empty() ? 0 : Animations.front().WholeAnimationDuration;
}

void ParentObjectAnimationSequencer::OnUpdate() {
    // Pausing freezes the clock but keeps the direction, so play resumes at the same point.
    if (Pause) return;
    if (Startanim) {
        TimeElapsed += platform::Time::DeltaTime();
        for (auto& entry : Animations) {
            entry.UpdateAnimation(TimeElapsed);
            entry.ActivateObjectCheck(TimeElapsed, false);
            entry.ScriptActivationCheck(TimeElapsed, false);
        }
    } else if (reverseAnim) {
        TimeElapsed -= platform::Time::DeltaTime();
        for (auto& entry : Animations) {
            entry.UpdateAnimation(TimeElapsed);
            entry.ActivateObjectCheck(TimeElapsed, true);
            entry.ScriptActivationCheck(TimeElapsed, false);
        }
    }
}

}  // namespace game
