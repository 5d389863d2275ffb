#pragma once
// The play-script language of the test driver: one step a line, read whole before anything runs, so a bad line
// stops the script with its file, line and reason before the game starts.
//
//   options …                                first line only: options for this script
//   store KEY TEXT                           before start: a backend value
//   tune [tester] KEY [/POINTER] JSON        before start: a merge patch on one tuning key
//   fail SERVICE on|off                      clock +25h | -2d          start [SCENE] | restart
//   wait SECONDS                             expect CONDITION          until CONDITION [within SECONDS]
//   let NAME = number OBJECT | screen OBJECT x|y [from OBJECT] | stored KEY [/POINTER] | count event NAME
//                                            (screen: canvas units; from: less the other object's, as when the camera
//                                            follows the first and the second stands still in the world)
//   allow error "…"                          tap OBJECT | tap "text"   drag OBJECT DX DY [SECONDS]   key NAME [SECONDS]
//   autoplay [novice] until CONDITION [within SECONDS]   the bot plays (novice: as a new player would); its keys
//                                            are lifted at its end
//   monkey N
//   leave [within SECONDS]                   back to the main menu by the screens' own ways out
//   screen                                   shot FILE                 include FILE        # a comment
//   check                                    the screen's faults fail the step: texts that do not fit or overlap,
//                                            widgets past their panel, targets too small
// Conditions: [not] shown OBJECT, [not] text "…", stored KEY is|contains TEXT, event NAME, scene NAME,
// [not] log "…", A <|=|> B [+ C] where A, B and C are names kept by `let` or literal numbers, and
// clear OBJECT of OBJECT: every shown match of the first lies wholly on the canvas (a world object: the box of what
// the main camera shows of its meshes) and no widget drawn at or under the second overlaps it (an overhang that
// floats over the rest with all under it, as damage numbers do, aside), in each window that screens are checked in.
// OBJECT is a name or the tail of a path ("Dialog/Close"), then optionally [n] (the n-th match in tree order,
// counted from 1) or with "text" (the match that shows that text, on itself or below). Of several matches a tap or
// drag goes to the first that it can reach.

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace drive {

/// A script line that cannot be read; the message is "file:line: reason".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a step came from.
struct Origin {
    std::string file;
    int line = 0;
    std::string text;
    std::string Where() const { return file + ":" + std::to_string(line); }
};

/// An object on screen: by name or path tail, optionally the n-th match or the one showing a text.
struct ObjectQuery {
    std::string path;
    std::optional<int> index;
    std::optional<std::string> withText;
    std::string Describe() const;
};

/// A number to compare: a kept name or a literal.
struct Operand {
    std::optional<double> literal;
    std::string name;
};

struct Condition {
    enum class Kind { Shown, Text, StoredIs, StoredContains, Event, Scene, Log, Compare, ClearOf };
    Kind kind = Kind::Shown;
    bool negated = false;
    ObjectQuery object;
    ObjectQuery over;   // what must not cover the object
    std::string text;   // the text, key, event, scene or log line
    std::string value;  // what a stored key is or contains
    char op = '=';
    Operand a, b;
    std::optional<Operand> c;  // A op B + C
    std::string Describe() const;
};

struct Value {
    enum class Kind { NumberIn, ScreenX, ScreenY, Stored, EventCount };
    Kind kind = Kind::NumberIn;
    ObjectQuery object;               // for a number in it, or where it is on the canvas
    std::optional<ObjectQuery> from;  // where on the canvas is measured from
    std::string key;
    std::string pointer;
};

namespace steps {
struct Store {
    std::string key, text;
};
struct Tune {
    bool tester = false;
    std::string key, pointer, json;
};
struct Fail {
    std::string service;
    bool on = true;
};
struct Clock {
    double seconds = 0;
};
struct Start {
    std::string scene;
};
struct Restart {};
struct Wait {
    double seconds = 0;
};
struct Expect {
    Condition condition;
};
struct Until {
    Condition condition;
    double within = 30;
};
struct Let {
    std::string name;
    Value value;
};
struct AllowError {
    std::string text;
};
struct Tap {
    std::optional<ObjectQuery> object;
    std::string text;
};
struct Drag {
    ObjectQuery object;
    double dx = 0, dy = 0;
    double hold = 0;  // seconds the finger rests at the end before it lifts
};
struct Key {
    std::string name;
    double seconds = 0;
};
struct Autoplay {
    Condition condition;
    double within = 300;
    bool novice = false;  // walks to the nearest foe and swings, and uses no other control
};
struct Monkey {
    int count = 0;
};
struct Leave {
    double within = 60;
};
struct Screen {};
struct Shot {
    std::string file;
};
struct Check {};
}  // namespace steps

using Action =
    std::variant<steps::Store, steps::Tune, steps::Fail, steps::Clock, steps::Start, steps::Restart, steps::Wait,
                 steps::Expect, steps::Until, steps::Let, steps::AllowError, steps::Tap, steps::Drag, steps::Key,
                 steps::Autoplay, steps::Monkey, steps::Leave, steps::Screen, steps::Shot, steps::Check>;

struct Step {
    Origin origin;
    Action action;
};

struct Script {
    std::vector<std::string> options;  // from the `options` line
    std::vector<Step> steps;           // includes expanded in place
};

/// Reads a script file; `include` paths are taken relative to the including file. Throws ScriptError.
Script ReadScript(const std::string& path);
/// Reads script text (for `-` and for tests); `name` is used in messages and for includes.
Script ParseScript(const std::string& text, const std::string& name);

/// Reads "+25h", "-2d", "90s", "10m" as seconds; throws std::invalid_argument.
double ParseDuration(const std::string& text);

}  // namespace drive
