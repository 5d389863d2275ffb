/*
 * Plays a parsed script against a Host: `Run` takes the steps in order and `Do` hands each one to
 * the host call or frame loop for its kind. Whatever goes wrong in a step is thrown, by `Fail` or
 * by the host, and caught in `Run`, which writes the report and stops. Time passes through
 * `Frames`, which looks for caught errors after each frame, so a long step ends at the frame that
 * raised one. The kept numbers and allowed error texts live in the runner, and `Carry` copies them
 * out with the index of the next step.
 */
#include "drive/Runner.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/core/Numbers.h"
#include "platform/json/Value.h"

namespace drive {
namespace {

/// A step that did not hold; the runner turns it into the report.
struct StepFailed {
    std::string reason;
};

// StepFailed is not a std::exception, so a handler for std::exception lets it through; `Read`
// relies on this where it fails inside its own try block. As the function is noreturn, callers may
// dereference right after the check that calls it.
[[noreturn]] void Fail(std::string reason) {
    throw StepFailed{std::move(reason)};
}

// Joins the lambdas for the step types into one callable for std::visit. The using line puts their
// call operators into one overload set, so a step type that no lambda takes does not compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

/// Whether a step moves the game on, so that the screen may have changed.
bool PlaysFrames(const Action& action) {
    // `check` and `shot` are not listed, since they check the screen within their own step and
    // would otherwise do it twice.
    return std::holds_alternative<steps::Start>(action) || std::holds_alternative<steps::Wait>(action) ||
           std::holds_alternative<steps::Until>(action) || std::holds_alternative<steps::Tap>(action) ||
           std::holds_alternative<steps::Drag>(action) || std::holds_alternative<steps::Key>(action) ||
           std::holds_alternative<steps::Autoplay>(action) || std::holds_alternative<steps::Monkey>(action) ||
           std::holds_alternative<steps::Leave>(action);
}

}  // namespace

namespace {
// One rate for the whole process, shared by every runner in it.
int framesPerSecond = 60;
}  // namespace

int FrameRate() {
    return framesPerSecond;
}

void SetFrameRate(int rate) {
    framesPerSecond = std::max(1, rate);
}

int FramesIn(double seconds) {
    // At 60 frames a second 0.1 s is 6 frames and 0.02 s is 1.2, rounded to 1. 0.001 s would round
    // to 0 and is raised to 1, so a short wait still plays a frame.
    return seconds <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(seconds * framesPerSecond)));
}

RunResult Runner::Run(const Script& script, const Carried& from) {
    // Replaces what an earlier run left in the runner: without `from`, a run starts with nothing
    // kept and no error allowed.
    kept_ = from.kept;
    allowed_ = from.allowed;
    for (std::size_t i = from.next; i < script.steps.size(); ++i) {
        const Step& step = script.steps[i];
        // Set before the step runs, because `Carry` may be called in the middle of it: during a
        // restart at index 3 it must give 4, or the next process would restart again.
        next_ = i + 1;
        std::string reason;
        try {
            Do(step);
            // Errors can also come up outside `Frames`, while the host starts or takes a tap, so
            // they are collected once more here, ahead of the screen check.
            CheckErrors();
            if (checkScreens_ && PlaysFrames(step.action) && host_.Started()) CheckScreen(true);
            continue;
        } catch (const StepFailed& failure) {
            reason = failure.reason;
        } catch (const std::exception& e) {
            // An exception from the host counts as a failed step too, so it is reported with the
            // step's line instead of leaving `Run`.
            reason = e.what();
        }
        std::ostringstream report;
        report << step.origin.Where() << ": " << step.origin.text << "\n  " << reason << "\n";
        if (host_.Started()) {
            // Showing the screen may throw as well after a failure; the reason already written
            // must survive that.
            try {
                report << host_.Screen();
            } catch (const std::exception& e) {
                report << "  (the screen cannot be shown: " << e.what() << ")\n";
            }
        }
        return {false, report.str()};
    }
    return {};
}

Carried Runner::Carry() const {
    return {kept_, allowed_, next_};
}

void Runner::CheckErrors() {
    for (const std::string& error : host_.TakeErrors()) {
        bool allowed = false;
        // An allowed text matches anywhere in the error: "boom" allows "boom in frame 3".
        for (const std::string& text : allowed_) allowed = allowed || error.find(text) != std::string::npos;
        if (!allowed) Fail("caught error: " + error);
    }
}

void Runner::CheckScreen(bool atRest) {
    const std::vector<std::string> faults = host_.CheckScreen(atRest);
    if (faults.empty()) return;
    std::string reason =
        "the screen shows " + std::to_string(faults.size()) + (faults.size() == 1 ? " fault:" : " faults:");
    // All faults go into one reason, as `Fail` ends the step at its first call.
    for (const std::string& fault : faults) reason += "\n    " + fault;
    Fail(reason);
}

void Runner::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        host_.Frame();
        CheckErrors();
    }
}

double Runner::Resolve(const Operand& operand) const {
    if (operand.literal) return *operand.literal;
    auto it = kept_.find(operand.name);
    if (it == kept_.end()) Fail("'" + operand.name + "' was never kept with let");
    return it->second;
}

std::string Runner::Found(const Condition& c) {
    if (c.kind == Condition::Kind::ClearOf) {
        std::string out;
        // Asks the host again after `Holds` gave false; no frame is played in between.
        for (const std::string& fault : host_.Covering(c.object, c.over)) out += "\n  " + fault;
        return out;
    }
    if (c.kind != Condition::Kind::Compare) return "";
    std::string out;
    // Literals are skipped, as the condition's own text shows them. For `after = before + 10` with
    // 40 and 0 kept, this gives " (after is 40, before is 0)".
    for (const Operand* operand : {&c.a, &c.b, c.c ? &*c.c : nullptr}) {
        if (!operand || operand->literal) continue;
        auto it = kept_.find(operand->name);
        if (it == kept_.end()) continue;
        out += (out.empty() ? " (" : ", ") + operand->name + " is " + platform::ToText(it->second);
    }
    return out.empty() ? out : out + ")";
}

double Runner::Read(const Value& value) {
    switch (value.kind) {
        case Value::Kind::NumberIn: {
            auto number = host_.NumberIn(value.object);
            if (!number) Fail("no number shown in " + value.object.Describe());
            return *number;
        }
        case Value::Kind::ScreenX:
        case Value::Kind::ScreenY: {
            const std::size_t axis = value.kind == Value::Kind::ScreenX ? 0 : 1;
            auto point = host_.ScreenPoint(value.object);
            if (!point) Fail(value.object.Describe() + " is not on screen");
            if (!value.from) return (*point)[axis];
            auto origin = host_.ScreenPoint(*value.from);
            if (!origin) Fail(value.from->Describe() + " is not on screen");
            // With a `from` object the result is the distance from it along the axis, negative
            // when the object has the smaller coordinate.
            return (*point)[axis] - (*origin)[axis];
        }
        case Value::Kind::Stored: {
            auto text = host_.Stored(value.key);
            if (!text) Fail("nothing is stored under " + value.key);
            try {
                platform::json::Value document = platform::json::Parse(*text, value.key);
                // An empty pointer means that the stored text as a whole is the number.
                const platform::json::Value* at = value.pointer.empty() ? &document : document.At(value.pointer);
                if (!at || !at->IsNumber()) Fail(value.key + value.pointer + " is not a number");
                return at->AsDouble();
            } catch (const std::exception& e) {
                Fail(value.key + " is not a number: " + e.what());
            }
        }
        case Value::Kind::EventCount: return host_.EventCount(value.key);
    }
    return 0;
}

bool Runner::Holds(const Condition& c) {
    using Kind = Condition::Kind;
    switch (c.kind) {
        case Kind::Shown: return host_.Shown(c.object) != c.negated;
        case Kind::Text: return host_.TextShown(c.text) != c.negated;
        // A key with nothing stored equals no value, not even an empty text.
        case Kind::StoredIs: return host_.Stored(c.text) == c.value;
        case Kind::StoredContains: {
            auto text = host_.Stored(c.text);
            return text && text->find(c.value) != std::string::npos;
        }
        case Kind::Event: return host_.EventCount(c.text) > 0;
        case Kind::Scene: return host_.SceneName() == c.text;
        case Kind::Log: return host_.Logged(c.text) != c.negated;
        case Kind::ClearOf: return host_.Covering(c.object, c.over).empty();
        case Kind::Compare: {
            const double a = Resolve(c.a);
            // The optional third operand is added to the right side: `after = before + 10`
            // compares `after` with the sum.
            const double b = Resolve(c.b) + (c.c ? Resolve(*c.c) : 0.0);
            // Equality allows for rounding in the sum, while the two orderings are exact.
            return c.op == '<' ? a < b : c.op == '>' ? a > b : std::abs(a - b) < 1e-9;
        }
    }
    return false;
}

void Runner::Do(const Step& step) {
    // Steps that do not call this, such as `store`, `fail` and `allow error`, may stand before
    // `start` and prepare what it finds.
    auto needStart = [&] {
        if (!host_.Started()) Fail("the app has not been started");
    };
    std::visit(Overloaded{
                   [&](const steps::Store& s) { host_.Store(s.key, s.text); },
                   [&](const steps::Tune& s) { host_.Tune(s.tester, s.key, s.pointer, s.json); },
                   [&](const steps::Fail& s) { host_.Fail(s.service, s.on); },
                   [&](const steps::Clock& s) { host_.MoveClock(s.seconds); },
                   [&](const steps::Start& s) { host_.Start(s.scene); },
                   [&](const steps::Restart&) {
                       needStart();
                       host_.Restart();
                   },
                   [&](const steps::Wait& s) {
                       needStart();
                       Frames(FramesIn(s.seconds));
                   },
                   [&](const steps::Expect& s) {
                       needStart();
                       if (!Holds(s.condition)) Fail("expected " + s.condition.Describe() + Found(s.condition));
                   },
                   [&](const steps::Until& s) {
                       needStart();
                       for (int frame = 0; !Holds(s.condition); ++frame) {
                           // The condition is tested before the limit, so `within 1` at 60 frames
                           // a second plays up to 60 frames and still looks once after the last. A
                           // condition that holds at the outset plays none.
                           if (frame >= FramesIn(s.within)) {
                               Fail("not within " + platform::ToText(s.within) + " s: " + s.condition.Describe() +
                                    Found(s.condition));
                           }
                           Frames(1);
                       }
                   },
                   [&](const steps::Autoplay& s) {
                       needStart();
                       for (int frame = 0; !Holds(s.condition); ++frame) {
                           if (frame >= FramesIn(s.within)) {
                               Fail("autoplay did not reach " + s.condition.Describe());
                           }
                           // The bot acts first and the frame is played after it, so the next test
                           // of the condition sees what its move did.
                           host_.AutoplayFrame(s.novice);
                           Frames(1);
                       }
                       host_.AutoplayEnded();
                   },
                   [&](const steps::Let& s) {
                       needStart();
                       // A second `let` with the same name overwrites the first value.
                       kept_[s.name] = Read(s.value);
                   },
                   [&](const steps::AllowError& s) { allowed_.push_back(s.text); },
                   [&](const steps::Tap& s) {
                       needStart();
                       // A tap names either an object or a text; the host's result is empty on
                       // success and holds the reason otherwise.
                       const InputResult result = s.object ? host_.Tap(*s.object) : host_.TapText(s.text);
                       if (result) Fail(*result);
                   },
                   [&](const steps::Drag& s) {
                       needStart();
                       if (auto result = host_.Drag(s.object, s.dx, s.dy, s.hold)) Fail(*result);
                   },
                   [&](const steps::Key& s) {
                       needStart();
                       host_.Key(s.name, s.seconds);
                   },
                   [&](const steps::Monkey& s) {
                       needStart();
                       // Widened before the multiplication, so that a large scale is not limited
                       // to the range of int where long is wider.
                       const long count = long(s.count) * monkeyScale_;
                       for (long i = 0; i < count; ++i) {
                           if (auto fault = host_.MonkeyStep())
                               Fail("after monkey step " + std::to_string(i + 1) + ": " + *fault);
                           Frames(1);
                       }
                       // What no tap may leave behind.
                       for (const std::string& fault : host_.ProfileFaults()) Fail("after the monkey: " + fault);
                   },
                   [&](const steps::Leave& s) {
                       needStart();
                       if (auto result = host_.Leave(s.within)) Fail(*result);
                       CheckErrors();
                   },
                   [&](const steps::Screen&) {
                       needStart();
                       // Goes to standard output at once, apart from the report, so it is seen in
                       // runs that pass too.
                       std::printf("%s", host_.Screen().c_str());
                   },
                   [&](const steps::Shot& s) {
                       needStart();
                       // The picture is asked for before the check, so a screen with faults is
                       // still shot.
                       host_.Shot(s.file);
                       CheckScreen(false);
                   },
                   [&](const steps::Check&) {
                       needStart();
                       CheckScreen(false);
                   },
               },
               step.action);
}

}  // namespace drive
