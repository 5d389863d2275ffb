#pragma once
// What the driver needs of the game it drives: a narrow seam, so the script runner can be tested on a fake and the
// real game can be driven through pointer and key input only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "drive/Script.h"

namespace drive {

/// The result of a tap or drag: empty when it reached its target, else why not ("covered by Dialog").
using InputResult = std::optional<std::string>;

class Host {
public:
    virtual ~Host() = default;

    // Before start.
    virtual void Store(const std::string& key, const std::string& text) = 0;
    virtual void Tune(bool tester, const std::string& key, const std::string& pointer, const std::string& json) = 0;
    // Any time.
    virtual void Fail(const std::string& service, bool on) = 0;
    virtual void MoveClock(double seconds) = 0;

    virtual void Start(const std::string& scene) = 0;
    /// Quits the app and starts it again on the same data, clock, options, tuning and failures.
    virtual void Restart() = 0;
    virtual bool Started() const = 0;
    /// Runs one frame of 1/60 s.
    virtual void Frame() = 0;

    // What the player sees.
    virtual bool Shown(const ObjectQuery& object) = 0;
    virtual bool TextShown(const std::string& text) = 0;
    /// The first number in the object's text.
    virtual std::optional<double> NumberIn(const ObjectQuery& object) = 0;
    /// Where the object is on the canvas (a widget's centre, or where the main camera shows a world object), in
    /// canvas units from the bottom left; empty when it is hidden, or behind the camera.
    virtual std::optional<std::array<double, 2>> ScreenPoint(const ObjectQuery& object) = 0;
    /// What keeps the shown matches of `object` from being seen clear of `over`, one text each: a match not wholly
    /// on the canvas (a world object: the box of what the main camera shows of its meshes), or a widget at or under
    /// `over` drawn over a match, in each window that screens are checked in (an overhang that floats over the rest
    /// with all under it, as damage numbers do, aside). Empty when every match is seen clear; when none is shown, that
    /// is the one text.
    virtual std::vector<std::string> Covering(const ObjectQuery& object, const ObjectQuery& over) = 0;
    /// The visible texts and tappable objects, one a line.
    virtual std::string Screen() = 0;
    virtual void Shot(const std::string& file) = 0;
    /// What is wrong with the screen as a person sees it at a glance, one text a fault naming the objects: texts
    /// that do not fit or overlap, widgets past their panel, targets too small. With `atRest`, a screen that is
    /// still moving (a pop-up growing, a panel sliding in) is left to be checked once it stands still.
    virtual std::vector<std::string> CheckScreen(bool atRest) = 0;

    // What the game did.
    virtual std::optional<std::string> Stored(const std::string& key) = 0;
    virtual int EventCount(const std::string& name) = 0;
    virtual std::string SceneName() = 0;
    virtual bool Logged(const std::string& text) = 0;
    /// Caught errors since the last call, one text each.
    virtual std::vector<std::string> TakeErrors() = 0;
    /// What is wrong with the stored profile as no play can make it: a negative balance or amount, one text each.
    virtual std::vector<std::string> ProfileFaults() = 0;

    // Input.
    virtual InputResult Tap(const ObjectQuery& object) = 0;
    virtual InputResult TapText(const std::string& text) = 0;
    virtual InputResult Drag(const ObjectQuery& object, double dx, double dy, double hold) = 0;
    virtual void Key(const std::string& name, double seconds) = 0;
    /// One random tap or drag on whatever is on screen, once something takes one. Empty, or what the step found
    /// that no play may: a run's screen over the menu, a screen that takes no tap however long it is waited on.
    virtual InputResult MonkeyStep() = 0;
    /// Goes back to the main menu within `seconds`, as a player would: closing pop-ups, going back, leaving a
    /// run by its pause menu, answering what must be answered. Empty when it got there, else why not (also when
    /// a run's screen shows over the menu on the way).
    virtual InputResult Leave(double seconds) = 0;
    /// One frame of the bot's play: moving, fighting, picking perks; a novice plays as a new player would.
    virtual void AutoplayFrame(bool novice) = 0;
    /// The end of an autoplay step: lets go of the keys the bot still holds, as a player lifts a finger.
    virtual void AutoplayEnded() {}
};

}  // namespace drive
