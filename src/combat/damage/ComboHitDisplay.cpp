/*
 * Changes of the run's combo and the passing of frames are handled apart: ComboChanged sets texts,
 * raises flags and restarts clocks, and OnUpdate plays whatever the flags ask for. The number's
 * pop runs on its own clock. The milestone word passes through two stages in order, shrinking to
 * size and then standing with the glow until it fades. The clocks use game time, so they follow
 * its scaling.
 */
#include "combat/damage/ComboHitDisplay.h"

#include "levelruns/GameManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void ComboHitDisplay::SetScale(const platform::Ref<platform::Text>& text, float scale) {
    if (text) text->Owner().SetLocalScale({scale, scale, 1});
}

void ComboHitDisplay::Empty() {
    if (_DisplayNumber) {
        _DisplayNumber->SetValue("");
        _DisplayNumber->SetColor(_StartColor);
    }
    if (_DisplayText) _DisplayText->SetValue("");
    if (_TextGlow) _TextGlow->Owner().SetActive(false);
    _elapsedPopUpTime = _elapsedMilestoneTime = _elapsedDisplayTime = 0;
    _isUpdated = _isNewMilestone = _rotateGlow = false;
    // Back to -1, so that the next combo can earn the first milestone again.
    _currentMilestone = -1;
    SetScale(_DisplayNumber, _MinScaleNumber);
    SetScale(_DisplayText, _MaxScaleText);
}

void ComboHitDisplay::OnEnable() {
    Empty();
    if (auto run = GameManager::Instance()) {
        // Zeroing the count before subscribing keeps this reset from coming back through the
        // subscription made on the next line.
        run->SetComboCount(0);
        run->ComboChangeEvent.Add(this, &ComboHitDisplay::ComboChanged);
    }
}

void ComboHitDisplay::OnDisable() {
    if (_DisplayNumber) _DisplayNumber->SetValue("");
    if (_DisplayText) _DisplayText->SetValue("");
    if (auto run = GameManager::Instance()) run->ComboChangeEvent.Remove(this, &ComboHitDisplay::ComboChanged);
}

void ComboHitDisplay::ComboChanged() {
    auto run = GameManager::Instance();
    const int c = run ? run->ComboCount() : 0;
    if (c == 0) {
        Empty();
        return;
    }
    // The scan begins after the last milestone shown, so none repeats within a combo, and it stops
    // at the first one reached. With milestones at 10 and 20, a jump from 5 to 25 shows the word
    // for 10, and the next change shows the one for 20.
    for (int i = _currentMilestone + 1; i < static_cast<int>(_Milestones.size()); ++i) {
        const Milestone& m = _Milestones[static_cast<std::size_t>(i)];
        if (c < m.ComboCount) continue;
        _currentMilestone = i;
        if (_DisplayText) {
            _DisplayText->SetValue(m.Text);
            // Alpha is forced to 1 because the previous word may have been caught halfway through
            // its fade.
            _DisplayText->SetColor({m.Color.x, m.Color.y, m.Color.z, 1});
            _DisplayText->Owner().SetActive(true);
        }
        if (_DisplayNumber) _DisplayNumber->SetColor(m.Color);
        if (_TextGlow) _TextGlow->Owner().SetActive(false);
        _isNewMilestone = true;
        _rotateGlow = false;
        _elapsedMilestoneTime = 0;
        _elapsedDisplayTime = 0;
        break;
    }
    if (_DisplayNumber) _DisplayNumber->SetValue(std::to_string(c) + "X");
    _isUpdated = true;
    // A hit during a pop starts the pop over.
    _elapsedPopUpTime = 0;
}

void ComboHitDisplay::OnUpdate() {
    const float dt = platform::Time::DeltaTime();
    if (_isUpdated) {
        _elapsedPopUpTime += dt;
        // Up in the first half, down in the second. With the defaults the scale is 1.25 at 0.05 s,
        // 1.5 at 0.1 s, 1.25 at 0.15 s and 1 from 0.2 s. A _PopUpTime of 0 goes straight to the
        // minimum, with no division.
        const float half = _PopUpTime / 2;
        float s = _MinScaleNumber;
        if (_elapsedPopUpTime < half && half > 0)
            s = _MinScaleNumber + (_MaxScaleNumber - _MinScaleNumber) * (_elapsedPopUpTime / half);
        else if (_elapsedPopUpTime < _PopUpTime && half > 0)
            s = _MaxScaleNumber + (_MinScaleNumber - _MaxScaleNumber) * ((_elapsedPopUpTime - half) / half);
        else
            _isUpdated = false;
        SetScale(_DisplayNumber, s);
    }
    if (_isNewMilestone) {
        _elapsedMilestoneTime += dt;
        if (_elapsedMilestoneTime < _MilestoneTime) {
            SetScale(_DisplayText,
                     _MaxScaleText + (_MinScaleText - _MaxScaleText) * (_elapsedMilestoneTime / _MilestoneTime));
        } else {
            // The glow waits until the word has settled at its final size; its display clock
            // starts here.
            SetScale(_DisplayText, _MinScaleText);
            _isNewMilestone = false;
            _rotateGlow = true;
            _elapsedDisplayTime = 0;
            if (_TextGlow) _TextGlow->Owner().SetActive(true);
        }
    }
    if (_rotateGlow) {
        if (_TextGlow) {
            auto& glow = _TextGlow->Owner();
            glow.SetLocalEulerAngles(glow.LocalEulerAngles() + glm::vec3(0, 0, _rotateSpeed * dt));
        }
        _elapsedDisplayTime += dt;
        if (_elapsedDisplayTime > _TextAppearTime) {
            // With the defaults, 1.25 s gives a fade of 0.5 and alpha 0.5, and at 1.5 s both are
            // hidden. A fade time of 0 hides them at once.
            const float fade = _TextFadeTime > 0 ? (_elapsedDisplayTime - _TextAppearTime) / _TextFadeTime : 1;
            const float alpha = std::max(0.0f, 1 - fade);
            if (_DisplayText) _DisplayText->SetAlpha(alpha);
            if (_TextGlow) _TextGlow->SetAlpha(alpha);
            if (fade >= 1) {
                _rotateGlow = false;
                if (_DisplayText) {
                    _DisplayText->Owner().SetActive(false);
                    // Opacity is restored once the object is hidden, so the next showing doesn't
                    // begin transparent.
                    _DisplayText->SetAlpha(1);
                }
                if (_TextGlow) {
                    _TextGlow->Owner().SetActive(false);
                    _TextGlow->SetAlpha(1);
                }
            }
        }
    }
}

}  // namespace game
