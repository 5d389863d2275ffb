/*
 * Runs the game inside the driver's own process and lets a script act on it as a player would,
 * then reads back what is shown, stored, logged and reported. Start sets the clock, random seed,
 * services and scene; after that the game moves on in Frame, and the input methods place pointer
 * or key events and run frames so that the game handles them. Stored values and tuning are
 * gathered before Start, which hands them to the services. Queries search the live scene tree anew
 * on each call, and taps go through one reachability test that yields either a point or a reason.
 * Restart saves the setup and the script's place in the data folder and replaces the process,
 * which picks them up through ReadState.
 */
#include "drive/GameHost.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <unistd.h>

#include "content/Content.h"
#include "content/download/DownloadScreens.h"
#include "content/foundation/Development.h"
#include "drive/ScreenCheck.h"
#include "platform/animation/Tween.h"
#include "platform/core/Autoplay.h"
#include "platform/core/Clock.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/json/Value.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer3D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DataFolder.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/Failures.h"
#include "platform/services/Services.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "playerdata/StoredKeys.h"

namespace drive {

using platform::Object;
using platform::Ref;
using platform::UiRect;
namespace fs = std::filesystem;
namespace services = platform::services;
namespace Canvas = platform::CanvasSystem;

namespace {

// Down, move and up must carry the same id to belong to one gesture. All gestures here share it,
// so each one is released before the next begins.
constexpr int kPointer = 1;  // the driver's finger: a touch id, as the window gives one
const char* const kPlayerId = "TESTPLAYER";

}  // namespace

/// What the game did since this start: log lines and analytics events by name.
struct GameHost::Watch {
    // Grows from one start to the next quit, and Logged searches all of it, so a line from early
    // in the run still counts.
    std::vector<std::string> log;
    std::map<std::string, int> events;
    int logListener = -1;
    int analyticsListener = -1;

    // Both listeners hold a pointer to this object, so it must stay at one address; the host keeps
    // it behind a unique_ptr for that.
    Watch() {
        logListener = platform::Log::AddListener([this](const platform::LogLine& line) { log.push_back(line.text); });
        analyticsListener =
            services::AnalyticsLog::AddListener([this](const services::AnalyticsLine& line) { ++events[line.name]; });
    }
    // The listeners go before the log and the event map are destroyed, so no line can arrive for a
    // Watch that is gone.
    ~Watch() {
        platform::Log::RemoveListener(logListener);
        services::AnalyticsLog::RemoveListener(analyticsListener);
    }
};

namespace {

// The SplitMix64 generator: each call adds a fixed step to the caller's state and scrambles the
// sum into the result. The same starting state gives the same sequence, which makes runs with one
// seed repeatable. Unsigned overflow wraps and is part of the method.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The tail must begin at a path step: "Claim" matches "Footer/Claim" but not "Footer/Reclaim",
// because the character before it has to be a slash. The size test comes first and keeps the index
// of that character from going below zero.
bool PathEndsWith(const std::string& path, const std::string& tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

// Parents come before their children and siblings keep their order, which gives the indexes in
// queries their meaning. A doomed object is left out together with everything under it.
void Collect(Object& o, std::vector<Object*>& out) {
    if (o.IsDoomed()) return;
    out.push_back(&o);
    const int n = o.ChildCount();
    for (int i = 0; i < n; ++i) {
        if (Object* child = o.Child(i).TryGet()) Collect(*child, out);
    }
}

// Inactive objects are included on purpose: a tap on one can then be refused as hidden instead of
// as not existing.
std::vector<Object*> AllObjects() {
    std::vector<Object*> out;
    for (platform::Scene* scene : platform::SceneManager::Loaded()) {
        if (!scene) continue;
        for (const Ref<Object>& root : scene->Roots()) {
            if (Object* o = root.TryGet()) Collect(*o, out);
        }
    }
    return out;
}

/// The first text on or under an object that is active, plain.
std::optional<std::string> TextOf(Object& o) {
    // The object itself is tried first, then what is under it in tree order. Disabled and empty
    // texts are passed over, so an empty label does not hide a filled one after it.
    std::vector<Object*> all;
    Collect(o, all);
    for (Object* each : all) {
        if (!each->ActiveInHierarchy()) continue;
        if (auto text = each->Get<platform::Text>(); text && text->Enabled() && !text->Value().empty()) {
            return PlainText(text->Value());
        }
    }
    return std::nullopt;
}

// The wanted text may be any part of one label, compared after the tags are removed. It must lie
// within a single Text; words spread over two labels do not match.
bool HasText(Object& o, const std::string& wanted) {
    std::vector<Object*> all;
    Collect(o, all);
    for (Object* each : all) {
        if (!each->ActiveInHierarchy()) continue;
        auto text = each->Get<platform::Text>();
        if (text && text->Enabled() && PlainText(text->Value()).find(wanted) != std::string::npos) return true;
    }
    return false;
}

// z and w are the right and lower edges, not a width and a height. A rectangle without area counts
// as empty: {0, 0, 10, 0} has a width of 10 but no height.
bool Empty(UiRect r) {
    return r.z <= r.x || r.w <= r.y;
}

// An object without a RectTransform belongs to the world and counts as visible when it is active,
// whether or not the camera looks at it. CanvasPoint and CanvasBox deal with the camera.
bool Visible(Object& o) {
    if (!o.ActiveInHierarchy() || o.IsDoomed()) return false;
    if (!o.Get<platform::RectTransform>()) return true;
    return !Empty(Canvas::VisibleRect(Ref<Object>(&o)));
}

glm::vec2 Centre(UiRect r) {
    return {(r.x + r.z) / 2, (r.y + r.w) / 2};
}

std::string Point(glm::vec2 p) {
    return "(" + platform::ToText(std::round(p.x)) + ", " + platform::ToText(std::round(p.y)) + ")";
}

/// Every object that the query names, in tree order; the index picks one of them (from 1).
std::vector<Object*> Matches(const ObjectQuery& q) {
    std::vector<Object*> out;
    for (Object* o : AllObjects()) {
        if (!PathEndsWith(o->Path(), q.path)) continue;
        if (q.withText && !HasText(*o, *q.withText)) continue;
        out.push_back(o);
    }
    // The index counts only objects that passed the path and text tests, so Item[3] is the third
    // match, out[2]. Zero or a number past the end gives an empty list, which callers report as an
    // object that does not exist.
    if (q.index) {
        const int n = *q.index;
        if (n < 1 || n > int(out.size())) return {};
        return {out[std::size_t(n - 1)]};
    }
    return out;
}

// Tells a control from mere decoration: one component that handles clicks, presses or drags is
// enough. Reach uses it to decide whether a press that lands on a parent still counts.
bool TakesPointers(Object& o) {
    for (const auto& c : o.Components()) {
        if (dynamic_cast<platform::IPointerClickHandler*>(c.get()) ||
            dynamic_cast<platform::IPointerDownHandler*>(c.get()) || dynamic_cast<platform::IDragHandler*>(c.get())) {
            return true;
        }
    }
    return false;
}

/// Why a press at the centre of `o` would not reach it; empty when it would.
InputResult Reach(Object& o, const std::string& name, glm::vec2& centre) {
    // The tests run from the plainest reason to the most particular, and the first that fails
    // gives the message. The centre is filled in as soon as the object has a rectangle, so callers
    // may use it only when no reason comes back.
    if (!o.ActiveInHierarchy()) return name + " is hidden (inactive)";
    auto rect = o.Get<platform::RectTransform>();
    if (!rect) return name + " is not on the canvas";
    const UiRect whole = rect->WorldRect();
    centre = Centre(whole);
    const UiRect shown = Canvas::VisibleRect(Ref<Object>(&o));
    const UiRect screen{0, 0, Canvas::kCanvasSize.x, Canvas::kCanvasSize.y};
    // The centre is that of the whole rectangle, not of its visible part. This comes before the
    // test for an empty visible rectangle, so an object scrolled off the canvas is called off
    // screen even if nothing of it shows.
    if (centre.x < screen.x || centre.y < screen.y || centre.x > screen.z || centre.y > screen.w) {
        return name + " is off screen: its centre is at " + Point(centre);
    }
    if (Empty(shown)) return name + " is hidden (faded out or clipped away)";
    if (centre.x < shown.x || centre.y < shown.y || centre.x > shown.z || centre.y > shown.w) {
        return name + " is off screen: its centre " + Point(centre) + " is scrolled or clipped out of view";
    }
    // Geometry alone does not tell what lies on top, so the canvas is asked what a press at this
    // point would really hit.
    Object* hit = Canvas::HitTest(centre).TryGet();
    if (!hit) return "nothing takes a pointer at the centre of " + name + " " + Point(centre);
    // A press that lands on a child, such as the label drawn over a button, belongs to the button.
    if (hit == &o || hit->IsChildOf(o)) return std::nullopt;
    // Under a label or an icon the press goes to the control that holds it; a control of its own must be hit.
    if (o.IsChildOf(*hit) && !TakesPointers(o)) return std::nullopt;
    if (o.IsChildOf(*hit))
        return name + " takes no pointer at its centre " + Point(centre) + ": it lands on " + hit->Path();
    return name + " is covered by " + hit->Path() + " at " + Point(centre);
}

/// The object a tap or drag goes to: the first of the named ones that a press would reach, else the first shown
/// one (whose refusal then says why), else the first.
Object* Target(const ObjectQuery& q, std::string& why) {
    // The reason is set only when nothing matches. A returned object may still be out of reach, so
    // callers run Reach once more to get the point or the refusal.
    auto found = Matches(q);
    if (found.empty()) {
        why = "no object " + q.Describe() + " exists";
        return nullptr;
    }
    glm::vec2 centre;
    // With two buttons of one name, the first under a dialog and the second on it, the second is
    // chosen, as a player would. The centre is only scratch space here.
    for (Object* o : found) {
        if (!Reach(*o, q.Describe(), centre)) return o;
    }
    for (Object* o : found) {
        if (Visible(*o)) return o;
    }
    return found.front();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A stream that failed to open stays failed through the write, so this one test covers both
    // cases.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

bool IsAddress(const std::string& location) {
    return location.rfind("http://", 0) == 0 || location.rfind("https://", 0) == 0;
}

// The flag belongs to the process, not to a host: a later start must not add the system again, or
// the services would be polled twice in each frame.
void EnsureServicesPolled() {
    static bool added = false;
    if (added) return;
    added = true;
    platform::Engine::AddSystem(platform::Engine::Stage::FrameStart, [] { services::Update(); });
}

}  // namespace

// For "540x960" the first number must stop exactly at the x and the second at the end of the text,
// so "540x960px" and "54 0x960" are refused. Without an x, wOk is false and the end pointer is not
// read. Each side must lie between 64 and 8192.
glm::ivec2 ParseWindow(const std::string& text) {
    const std::size_t x = text.find('x');
    char* end = nullptr;
    const long w = x == std::string::npos ? 0 : std::strtol(text.c_str(), &end, 10);
    const bool wOk = end == text.c_str() + x;
    const long h = x == std::string::npos ? 0 : std::strtol(text.c_str() + x + 1, &end, 10);
    if (!wOk || *end != '\0' || w < 64 || h < 64 || w > 8192 || h > 8192) {
        throw std::invalid_argument("a window is given as WIDTHxHEIGHT in pixels (540x960), not \"" + text + "\"");
    }
    return {int(w), int(h)};
}

// Writes the form ParseWindow reads. The saved state relies on that pair, so the two must change
// together.
std::string WindowName(glm::ivec2 window) {
    return std::to_string(window.x) + "x" + std::to_string(window.y);
}

// "<b>Hi</b> <3" becomes "Hi <3": the two known tags go, while the last bracket has no partner and
// stays. Every comparison with shown text uses this form, so scripts are written without tags.
std::string PlainText(const std::string& text) {
    // The tags the canvas's lettering knows; anything else between angle brackets is shown as written.
    auto isTag = [](std::string_view inside) {
        // One leading slash is dropped, so a closing tag is judged by the same names as its
        // opening one.
        if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
        if (inside == "i" || inside == "b" || inside == "color") return true;
        return inside.rfind("color=", 0) == 0 || inside.rfind("sprite", 0) == 0;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos && isTag(std::string_view(text).substr(i + 1, close - i - 1))) {
                // Moves to the closing bracket; the loop's own step then goes past it.
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// "Gold: -1,250.5 left" gives -1250.5: the scan stops at the 1, takes the minus before it, drops
// the comma and keeps the point because a digit follows. In "Level 12." the point ends the number
// at 12. Text without a digit gives no value.
std::optional<double> FirstNumber(const std::string& text) {
    // Digits with thousands commas and a decimal part, and a minus sign right before them.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // isdigit is undefined for negative values, and the bytes of UTF-8 text can be negative as
        // plain char, hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        std::string digits = i > 0 && text[i - 1] == '-' ? "-" : "";
        std::size_t j = i;
        for (; j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == ','); ++j) {
            if (text[j] != ',') digits += text[j];
        }
        if (j + 1 < text.size() && text[j] == '.' && std::isdigit(static_cast<unsigned char>(text[j + 1]))) {
            digits += '.';
            for (++j; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])); ++j) digits += text[j];
        }
        return std::stod(digits);
    }
    return std::nullopt;
}

// Start, the seeding of stored values and Stored must all name the same device; otherwise a script
// would write or read another player's data.
const char* GameHost::DeviceId() {
    return "d71e0000000000000000000000000001";
}

GameHost::GameHost(RunSetup setup) : setup_(std::move(setup)) {
    // The monkey draws from a state of its own, derived from the run's seed, so its choices
    // neither use up nor depend on the random numbers the game draws.
    std::uint64_t s = setup_.seed ^ 0x6d6f6e6b6579ull;
    monkeyState_ = SplitMix(s);
    if (!services::DataFolder::MakePrivateFolder(setup_.dataDir)) {
        throw std::runtime_error("cannot make the data folder " + setup_.dataDir);
    }
    for (const auto& [service, on] : setup_.failures) services::Failures::Set(service, on);
}

// The game is shut down before the display closes, since fonts and sprites keep their textures in
// its context.
GameHost::~GameHost() {
    Quit();
    if (platform::Display::IsOpen()) platform::Display::Close();
}

// Stored values and the tuning folder reach the services during Start, so a later change would go
// unnoticed by the running game. An error tells the script so.
void GameHost::NeedNotStarted(const char* what) const {
    if (started_) throw std::runtime_error(std::string(what) + " comes before start");
}

// Only remembered here; Start writes it to the backend before the scene loads. A second text for
// the same key replaces the first.
void GameHost::Store(const std::string& key, const std::string& text) {
    NeedNotStarted("store");
    stores_[key] = text;
}

// The folders lie inside the data folder, so they last through a restart, which passes on that
// folder and the tuned flag.
std::string GameHost::TuningFolder(bool tester) const {
    return (fs::path(setup_.dataDir) / "drive-tuning" / (tester ? "tuning-tester" : "tuning")).string();
}

void GameHost::Tune(bool tester, const std::string& key, const std::string& pointer, const std::string& json) {
    NeedNotStarted("tune");
    // The key becomes a file name below, so it is checked before any path is built from it.
    if (!services::DataFolder::IsPlainName(key)) throw std::runtime_error("'" + key + "' is not a tuning key");
    // The copy is made once; later calls patch what earlier ones left. The flag is set only after
    // both folders are copied, and Start then hands the overlay to the services instead of the
    // original.
    if (!setup_.tuned) {
        // The overlay starts as a copy of the tuning folders the game would read.
        const std::string base = setup_.tuning.empty() ? content::DataFolder() + "/tuning" : setup_.tuning;
        if (IsAddress(base)) throw std::runtime_error("tune needs a tuning folder, not the address " + base);
        fs::path baseTester = fs::path(base);
        // A path that ends in a slash has no file name, and its parent is the same folder without
        // the slash. "data/tuning/" thus first becomes "data/tuning", and the next line reaches
        // "data/tuning-tester" beside it and not inside it.
        if (!baseTester.has_filename()) baseTester = baseTester.parent_path();
        baseTester = baseTester.parent_path() / "tuning-tester";
        for (bool t : {false, true}) {
            const fs::path into = TuningFolder(t);
            fs::create_directories(into);
            const fs::path from = t ? baseTester : fs::path(base);
            std::error_code ec;
            // A source folder that does not exist is no error: its overlay stays empty and the
            // patched file becomes its first.
            if (fs::is_directory(from, ec)) {
                fs::copy(from, into, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            }
        }
        setup_.tuned = true;
    }
    // The file to be written may differ from the one read. A tester's first change to a key starts
    // from the players' text but is saved in the tester folder, so the players' value stays as it
    // was. With neither file, the patch applies to an empty object.
    const fs::path file = fs::path(TuningFolder(tester)) / (key + ".json");
    const fs::path players = fs::path(TuningFolder(false)) / (key + ".json");
    std::string current = "{}";
    if (fs::exists(file)) {
        current = ReadFile(file);
    } else if (tester && fs::exists(players)) {
        current = ReadFile(players);  // testers see the players' value until their folder has its own
    }
    const std::string patched = pointer.empty() ? platform::json::MergePatch(current, json, key)
                                                : platform::json::MergePatchAt(current, pointer, json, key);
    WriteFile(file, patched + "\n");
}

void GameHost::Fail(const std::string& service, bool on) {
    if (!services::Failures::Set(service, on)) {
        throw std::runtime_error("there is no service '" + service +
                                 "': network, login, read, write, config, download, store or advert");
    }
    // Recorded only after the service is known to exist. The setup carries the switch into the
    // next Start and through a restart, which begins with a new process.
    setup_.failures[service] = on;
}

// A tick is 100 ns, so 1.5 s is 15,000,000 ticks. Before the start this shifts the time the game
// will begin at; afterwards the clock jumps without any frame being run. Frame keeps its own count
// in clockMoved_, so later frames add their usual share on top.
void GameHost::MoveClock(double seconds) {
    const std::int64_t ticks = std::llround(seconds * 1e7);
    if (started_) {
        platform::Clock::Advance(platform::TimeSpan(ticks));
    } else {
        setup_.clockTicks += ticks;
    }
}

void GameHost::Start(const std::string& scene) {
    if (started_) throw std::runtime_error("the app is already started");
    // The start counter: each start of the same data draws other random numbers.
    const fs::path counterFile = fs::path(setup_.dataDir) / "drive-starts";
    // A data folder without the counter file begins at 0, so its first start is number 1. The new
    // number is written before anything else can fail, so a start that goes wrong still counts.
    long starts = 0;
    if (fs::exists(counterFile)) starts = std::strtol(ReadFile(counterFile).c_str(), nullptr, 10);
    ++starts;
    WriteFile(counterFile, std::to_string(starts) + "\n");
    std::uint64_t mix = setup_.seed * 0x100000001B3ull + std::uint64_t(starts);
    platform::Random::SetSeed(SplitMix(mix));

    // With no offset, local time equals UTC and the machine's time zone cannot change what the
    // game shows or stores.
    platform::Clock::SetUtcOffset(platform::TimeSpan(0));
    platform::Clock::Set(platform::DateTime(setup_.clockTicks));
    // The error list and the place TakeErrors has reached in it are reset together; an old place
    // would skip the first errors of this start.
    platform::Errors::Reset();
    errorsSeen_ = 0;
    // Listens before the services start, so what they log while starting can be found as well.
    watch_ = std::make_unique<Watch>();

    services::ServiceSettings settings;
    settings.dataDir = setup_.dataDir;
    // The overlay made by Tune comes first, then a folder or address given for the run, then the
    // content's own folder. If none applies, the setting keeps its default.
    if (setup_.tuned) {
        settings.tuning = TuningFolder(false);
        settings.tuningTester = TuningFolder(true);
    } else if (!setup_.tuning.empty()) {
        settings.tuning = setup_.tuning;
    } else if (fs::is_directory(content::DataFolder() + "/tuning")) {
        settings.tuning = content::DataFolder() + "/tuning";
    }
    settings.content = setup_.content.empty() ? content::download::BundleFolder() : setup_.content;
    if (fs::is_directory(content::DataFolder() + "/bundles")) {
        settings.builtInContent = content::DataFolder() + "/bundles";
    }
    settings.backendTitle = setup_.backendTitle;
    settings.backendUrl = setup_.backendUrl;
    settings.deviceId = DeviceId();
    settings.fixedPlayerId = kPlayerId;
    settings.recordLinks = true;
    // Seconds are counted in frames and not read from the machine: 30 frames at 60 a second are
    // 0.5 s however long they took to compute. The function refers to this host, so the services
    // must be shut down before it goes, which Quit does.
    settings.realSeconds = [this] { return double(frames_) / setup_.frameRate; };
    if (!services::Start(settings)) {
        throw std::runtime_error("the data folder " + setup_.dataDir + " cannot be used (see the log)");
    }
    std::string failing;
    for (const auto& [service, on] : setup_.failures) {
        services::Failures::Set(service, on);
        if (on) failing += " " + service;
    }
    // The line names the start number, clock and seed, all that is needed to tell two starts of
    // one data folder apart. Scripts also look for its time in the log, so its wording matters to
    // them.
    platform::Log::Info("drive: start " + std::to_string(starts) + " of this data folder at " +
                        platform::Clock::Now().ToString("yyyy-MM-dd HH:mm:ss") + ", seed " +
                        std::to_string(setup_.seed) + (failing.empty() ? std::string() : ", failing" + failing));
    // Written while the services run but before the scene loads, so the game finds the values as
    // if saved earlier. Only the embedded backend can be seeded. The list is then emptied, so
    // another start does not overwrite what the game has stored since.
    if (!stores_.empty()) {
        auto* embedded = dynamic_cast<services::EmbeddedBackend*>(&services::Backend());
        if (!embedded) throw std::runtime_error("store needs the embedded backend");
        for (const auto& [key, text] : stores_) {
            if (!embedded->Seed(DeviceId(), key, text)) throw std::runtime_error("could not store " + key);
        }
        stores_.clear();
    }

    // The context opens before anything is built: fonts and sprites keep their textures in it. Nothing is drawn
    // but for a picture.
    if (!platform::Display::IsOpen()) {
#if defined(__SANITIZE_ADDRESS__)
        setenv("GALLIUM_DRIVER", "softpipe", 0);  // the default driver's shader compiler trips the sanitizer
#endif
        // A display that cannot open does not stop the start, since most checks need no picture.
        // The message is kept, and Shot reports it when a picture is asked for.
        platform::Display::Options o;
        o.offscreen = true;
        displayError_.clear();
        platform::Display::Open(o, displayError_);
    }
    EnsureServicesPolled();
    Canvas::Install();
    // One canvas unit is one pixel here, so the positions in scripts and messages are canvas
    // coordinates. Checks for other window sizes put this viewport back when they are done.
    Canvas::SetViewport({0, 0, Canvas::kCanvasSize.x, Canvas::kCanvasSize.y});
    content::SetDevelopmentBuild(setup_.development);
    // Registration belongs to the process, so a second start or a second host skips it.
    static bool registered = false;
    if (!registered) {
        content::RegisterAll();
        registered = true;
    }
    // The scene named by the script's start comes first, then the one from the options, then the
    // game's own first scene.
    std::string name = !scene.empty() ? scene : !setup_.scene.empty() ? setup_.scene : content::FirstScene();
    if (!platform::SceneManager::Exists(name)) {
        std::string known;
        for (const std::string& n : platform::SceneManager::Names()) known += (known.empty() ? "" : ", ") + n;
        throw std::runtime_error("there is no scene named " + name + " (there are: " + known + ")");
    }
    content::StartServices();
    platform::SceneManager::Load(name);
    setup_.startedScene = name;
    started_ = true;
    // A load takes effect at the end of a frame, and the new screen is laid out and drawn in the next one.
    Frame();
    Frame();
}

void GameHost::Frame() {
    ++frames_;
    // The clock moves with the frames, to the tick: frame n is n/rate s after the start.
    const std::int64_t ticks = std::llround(double(frames_) * 1e7 / setup_.frameRate);
    // Each frame advances by the difference between two rounded totals, so rounding never adds up.
    // At 60 frames a second the steps are 166667, 166666 and 166667 ticks, and three frames make
    // exactly 500000.
    platform::Clock::Advance(platform::TimeSpan(ticks - clockMoved_));
    clockMoved_ = ticks;
    platform::Engine::Advance(1.0 / setup_.frameRate);
    // The two slots are filled in turn, so they hold the last two frames. CheckScreen takes equal
    // values to mean that the screen stands still.
    if (setup_.checkScreens) motion_[frames_ % 2] = Motion();
}

// Cleared first, so a second call, such as the destructor's after an explicit quit, does nothing.
// The watch goes last and still hears what the engine and the services log while they shut down.
void GameHost::Quit() {
    if (!started_) return;
    started_ = false;
    platform::Engine::Quit();
    services::Shutdown();
    platform::Engine::Shutdown();
    watch_.reset();
}

void GameHost::Restart() {
    // Without the runner's place the next process would start the script over, and restart again.
    if (!carry_) throw std::logic_error("a restart needs to know where the script goes on");
    // The script's place and the clock are read while the game still runs; the state is written
    // after Quit, so the services have let go of the data folder by the time the new process opens
    // it.
    const Carried carried = carry_();
    setup_.clockTicks = platform::Clock::Now().Ticks();
    Quit();
    const std::string state = WriteState(carried);
    // execv replaces the process without running destructors or flushing streams, so buffered
    // output would be lost. The display is closed by hand below for the same reason.
    std::fflush(stdout);
    std::fflush(stderr);
    if (platform::Display::IsOpen()) platform::Display::Close();
    const std::string program = setup_.program.empty() ? "/proc/self/exe" : setup_.program;
    std::vector<std::string> args{program, "--resume", state};
    // The pointers refer to the strings in args, so that list must not change between here and
    // execv. The null pointer marks the end of the arguments.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    // Reached only when execv fails, since on success it does not return.
    throw std::runtime_error("cannot start the game again: " + std::string(std::strerror(errno)));
}

// Each field written here is read under the same name in ReadState. A new field of the setup needs
// a line in both, or it falls back to its default after a restart.
std::string GameHost::WriteState(const Carried& carried) const {
    using platform::json::Value;
    Value v = Value::Object();
    v.Set("dataDir", setup_.dataDir);
    v.Set("temporaryData", setup_.temporaryData);
    v.Set("tuning", setup_.tuning);
    v.Set("content", setup_.content);
    v.Set("backendTitle", setup_.backendTitle);
    v.Set("backendUrl", setup_.backendUrl);
    v.Set("development", setup_.development);
    v.Set("scene", setup_.scene);
    v.Set("startedScene", setup_.startedScene);
    // Kept as text because the seed uses all 64 bits without a sign, and its upper half does not
    // fit the signed integers used for the other numbers.
    v.Set("seed", std::to_string(setup_.seed));
    v.Set("clockTicks", std::int64_t(setup_.clockTicks));
    Value fails = Value::Object();
    for (const auto& [service, on] : setup_.failures) fails.Set(service, on);
    v.Set("failures", fails);
    v.Set("tuned", setup_.tuned);
    v.Set("scriptPath", setup_.scriptPath);
    v.Set("scriptText", setup_.scriptText);
    v.Set("program", setup_.program);
    v.Set("profileOut", setup_.profileOut);
    Value windows = Value::Array();
    for (const glm::ivec2 window : setup_.windows) windows.Add(WindowName(window));
    v.Set("windows", windows);
    v.Set("checkScreens", setup_.checkScreens);
    v.Set("frameRate", std::int64_t(setup_.frameRate));
    // What the script runner needs to go on: the numbers it has kept, the texts it allows and the
    // position of its next step.
    Value kept = Value::Object();
    for (const auto& [name, number] : carried.kept) kept.Set(name, number);
    v.Set("kept", kept);
    Value allowed = Value::Array();
    for (const std::string& text : carried.allowed) allowed.Add(text);
    v.Set("allowed", allowed);
    v.Set("next", std::int64_t(carried.next));
    const fs::path path = fs::path(setup_.dataDir) / "drive-state.json";
    WriteFile(path, platform::json::Write(v, true) + "\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    return path.string();
}

RunSetup GameHost::ReadState(const std::string& path, Carried& carried) {
    using platform::json::Value;
    const Value v = platform::json::Parse(ReadFile(path), "drive-state.json");
    // A missing member or one of another type reads as an empty text, and as false for a flag. The
    // seed is stricter: stoull throws on a text without a number.
    auto text = [&](const char* key) {
        const Value* m = v.Find(key);
        return m && m->IsString() ? m->AsString() : std::string();
    };
    auto flag = [&](const char* key) {
        const Value* m = v.Find(key);
        return m && m->IsBool() && m->AsBool();
    };
    RunSetup s;
    s.dataDir = text("dataDir");
    s.temporaryData = flag("temporaryData");
    s.tuning = text("tuning");
    s.content = text("content");
    s.backendTitle = text("backendTitle");
    s.backendUrl = text("backendUrl");
    s.development = flag("development");
    s.scene = text("scene");
    s.startedScene = text("startedScene");
    s.seed = std::stoull(text("seed"));
    if (const Value* m = v.Find("clockTicks")) s.clockTicks = m->AsInt64();
    if (const Value* m = v.Find("failures")) {
        for (const auto& [service, on] : m->Members()) s.failures[service] = on.AsBool();
    }
    s.tuned = flag("tuned");
    s.scriptPath = text("scriptPath");
    s.scriptText = text("scriptText");
    s.program = text("program");
    s.profileOut = text("profileOut");
    if (const Value* m = v.Find("windows")) {
        s.windows.clear();
        for (const Value& item : m->Items()) s.windows.push_back(ParseWindow(item.AsString()));
        // The list must not be empty, since Shot draws in the first window; the defaults step in.
        if (s.windows.empty()) s.windows = RunSetup{}.windows;
    }
    s.checkScreens = flag("checkScreens");
    if (const Value* m = v.Find("frameRate")) s.frameRate = static_cast<int>(m->AsInt64());
    carried = {};
    if (const Value* m = v.Find("kept")) {
        for (const auto& [name, number] : m->Members()) carried.kept[name] = number.AsDouble();
    }
    if (const Value* m = v.Find("allowed")) {
        for (const Value& item : m->Items()) carried.allowed.push_back(item.AsString());
    }
    if (const Value* m = v.Find("next")) carried.next = std::size_t(m->AsInt64());
    // Without a data folder there is nothing to go on with, so this one field is required.
    if (s.dataDir.empty()) throw std::runtime_error(path + " names no data folder");
    return s;
}

bool GameHost::Shown(const ObjectQuery& object) {
    for (Object* o : Matches(object)) {
        if (Visible(*o)) return true;
    }
    return false;
}

bool GameHost::TextShown(const std::string& text) {
    for (const auto& t : Canvas::VisibleTexts()) {
        if (PlainText(t.text).find(text) != std::string::npos) return true;
    }
    return false;
}

// Matches that are hidden or hold no digits are passed over, so the answer can come from a later
// one. Within one object only its first text is looked at, even if a second one holds a number.
std::optional<double> GameHost::NumberIn(const ObjectQuery& object) {
    for (Object* o : Matches(object)) {
        if (!Visible(*o)) continue;
        auto text = TextOf(*o);
        if (!text) continue;
        if (auto number = FirstNumber(*text)) return number;
    }
    return std::nullopt;
}

namespace {

/// Where an object is on the canvas: a widget's centre, or where the main camera shows a world object; none when
/// there is no camera or it shows the object behind itself.
std::optional<glm::vec2> CanvasPoint(Object& o) {
    // The centre is that of the visible part, so a half-scrolled widget gives a point that can be
    // seen, unlike Reach, which uses the whole rectangle.
    if (o.Get<platform::RectTransform>()) return Centre(Canvas::VisibleRect(Ref<Object>(&o)));
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return std::nullopt;
    const glm::vec3 p = camera->WorldToScreen(o.Position());
    // The third component is the depth before the camera. A point at zero or behind it would still
    // give screen coordinates, but meaningless ones.
    if (p.z <= 0) return std::nullopt;
    return glm::vec2(p);
}

/// What an object covers on the canvas: a widget's visible rectangle, or the box around what the main camera shows
/// of a world object's meshes (its point when it has none); none when the camera shows any of it behind itself.
std::optional<UiRect> CanvasBox(Object& o) {
    if (o.Get<platform::RectTransform>()) return Canvas::VisibleRect(Ref<Object>(&o));
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return std::nullopt;
    std::optional<UiRect> box;
    // Widens the box to take in one more point: (10, 20) and then (30, 5) give 10, 5 to 30, 20.
    // The first point makes a box without size. False means that the point lies behind the camera,
    // which ends the whole measurement.
    const auto add = [&](glm::vec3 world) {
        const glm::vec3 p = camera->WorldToScreen(world);
        if (p.z <= 0) return false;
        box = box ? UiRect(glm::min(box->x, p.x), glm::min(box->y, p.y), glm::max(box->z, p.x), glm::max(box->w, p.y))
                  : UiRect(p.x, p.y, p.x, p.y);
        return true;
    };
    for (const auto& r : o.GetAllInChildren<platform::MeshRenderer>()) {
        // Renderers that draw nothing, being hidden, disabled, without a mesh or with a fully
        // transparent tint, must not enlarge the box.
        if (!r->mesh || !r->visible || !r->Enabled() || r->tint.w <= 0) continue;
        const glm::mat4 m = r->Owner().WorldMatrix();
        for (const auto& v : r->mesh->Vertices())
            if (!add(glm::vec3(m * glm::vec4(v.position, 1)))) return std::nullopt;
    }
    if (!box && !add(o.Position())) return std::nullopt;
    return box;
}

/// Whether a widget floats over the others with all that is under it (a damage number rising over the fight), so
/// that it hides nothing for long; a shade that only dims what lies under it still hides it.
bool Floats(Object& widget) {
    // Starts with the widget itself and climbs to the root. The mark counts only when it is
    // enabled and covers its subtree.
    for (Object* at = &widget; at; at = at->Parent().TryGet()) {
        auto mark = at->Get<platform::Overhang>();
        if (mark && mark->Enabled() && mark->subtree) return true;
    }
    return false;
}

// An object counts as within itself, and an empty list of roots contains nothing.
bool Within(Object& o, const std::vector<Object*>& roots) {
    for (Object* at = &o; at; at = at->Parent().TryGet())
        if (std::find(roots.begin(), roots.end(), at) != roots.end()) return true;
    return false;
}

std::string Box(UiRect r) {
    return Point({r.x, r.y}) + " to " + Point({r.z, r.w});
}

}  // namespace

// The first visible match decides. If the camera cannot place it, the answer is none and later
// matches are not tried.
std::optional<std::array<double, 2>> GameHost::ScreenPoint(const ObjectQuery& object) {
    for (Object* o : Matches(object)) {
        if (!Visible(*o)) continue;
        const auto p = CanvasPoint(*o);
        if (!p) return std::nullopt;
        return std::array<double, 2>{p->x, p->y};
    }
    return std::nullopt;
}

// Returns one line for each fault, and an empty list when everything is clear. The boxes are taken
// before the viewport changes and kept with their objects for all windows.
std::vector<std::string> GameHost::Covering(const ObjectQuery& object, const ObjectQuery& over) {
    std::vector<std::string> out;
    std::vector<std::pair<Object*, UiRect>> seen;
    for (Object* o : Matches(object)) {
        if (!Visible(*o)) continue;
        const auto box = CanvasBox(*o);
        const bool onCanvas =
            box && box->x >= 0 && box->y >= 0 && box->z <= Canvas::kCanvasSize.x && box->w <= Canvas::kCanvasSize.y;
        if (onCanvas)
            seen.emplace_back(o, *box);
        else
            out.push_back(o->Path() + " is not wholly on the canvas" + (box ? ": " + Box(*box) : std::string()));
    }
    // An object that is not shown is a fault of its own, so a mistyped name cannot pass as
    // uncovered. If nothing matching the covering query is visible, there is simply nothing to lie
    // on top.
    if (seen.empty() && out.empty()) return {"no " + object.Describe() + " is shown"};
    std::vector<Object*> covers;
    for (Object* o : Matches(over))
        if (Visible(*o)) covers.push_back(o);
    // Laid out for each window as the screen check does it, since text is set at the window's resolution.
    const glm::vec4 keep = Canvas::Area();
    for (const glm::ivec2 window : setup_.windows) {
        // The layout is worked out again before the graphics are read; otherwise they would still
        // have the places of the previous window.
        Canvas::SetViewport({0, 0, float(window.x), float(window.y)});
        Canvas::UpdateLayouts();
        const auto graphics = Canvas::VisibleGraphics();
        for (const auto& [o, box] : seen) {
            for (const auto& g : graphics) {
                Object* widget = g.object.TryGet();
                // Passed over are widgets that are gone, nearly transparent or floating, and those
                // outside the objects asked about.
                if (!widget || g.alpha < 0.05f || Floats(*widget) || !Within(*widget, covers)) continue;
                // Shared edges are no overlap: a box that ends at x = 100 is clear of a widget
                // that begins at 100.
                if (box.x >= g.shown.z || box.z <= g.shown.x || box.y >= g.shown.w || box.w <= g.shown.y) continue;
                out.push_back("in " + WindowName(window) + ": " + o->Path() + " at " + Box(box) + " is under " +
                              widget->Path() + " at " + Box(g.shown));
                // One covering widget is enough for an object in a window; more lines would repeat
                // the same fault.
                break;
            }
        }
    }
    // Later taps and queries expect the canvas as Start set it, so the viewport and layout are put
    // back.
    Canvas::SetViewport(keep);
    Canvas::UpdateLayouts();
    return out;
}

std::string GameHost::Screen() {
    std::ostringstream out;
    out << "  scene " << platform::SceneManager::ActiveName() << "\n";
    for (const auto& t : Canvas::VisibleTexts()) {
        std::string plain = PlainText(t.text);
        // Line breaks become spaces, so each text keeps one line with its path behind it.
        // FightPaceTest finds the health by looking backwards from the path to the quoted text, so
        // this order must stay.
        std::replace(plain.begin(), plain.end(), '\n', ' ');
        out << "    \"" << plain << "\"";
        if (Object* o = t.object.TryGet()) out << "  " << o->Path();
        out << "\n";
    }
    // What a tap reaches, then in one line what is shown but covered.
    std::vector<std::pair<std::string, int>> covered;
    for (const auto& tap : Canvas::Tappables()) {
        Object* o = tap.object.TryGet();
        if (!o || Empty(Canvas::VisibleRect(tap.object))) continue;
        if (tap.reachable) {
            out << "    [" << o->Name() << "]  " << o->Path() << "\n";
            continue;
        }
        // Only neighbours of the same name are counted together: Item, Item, Close, Item prints
        // [Item]x2 [Close] [Item].
        if (!covered.empty() && covered.back().first == o->Name()) {
            ++covered.back().second;
        } else {
            covered.emplace_back(o->Name(), 1);
        }
    }
    if (!covered.empty()) {
        out << "    covered:";
        for (const auto& [name, count] : covered)
            out << " [" << name << "]" << (count > 1 ? "x" + std::to_string(count) : "");
        out << "\n";
    }
    return out.str();
}

void GameHost::Shot(const std::string& file) {
    if (!platform::Display::IsOpen()) throw std::runtime_error("cannot draw a picture: " + displayError_);
    const fs::path path(file);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::string error;
    if (!Canvas::DrawToPng(file, setup_.windows.front(), error)) {
        throw std::runtime_error("cannot write " + file + ": " + error);
    }
    // The counts are those of the latest drawing, so they are read after the picture is made.
    const auto world = platform::Renderer3D::Last();
    std::printf("%s: %d draw calls (%d world, %d canvas), %d triangles\n", file.c_str(),
                world.drawCalls + platform::CanvasSystem::Counters().drawCalls, world.drawCalls,
                platform::CanvasSystem::Counters().drawCalls, world.triangles);
}

namespace {

/// What the screen looks like to the check, in one number: each graphic drawn, where, how strongly, and each text's
/// letters; each target that takes a tap, and where.
std::uint64_t LookOfScreen() {
    // An FNV-style hash: every value is folded in and multiplied, so the order of the graphics
    // matters as well as their content.
    std::uint64_t h = 0xCBF29CE484222325ull;
    auto mix = [&](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull; };
    auto mixRect = [&](const UiRect& r) {
        // Places are rounded to quarter units, so tiny float differences mostly leave the hash
        // alone: 10.1 becomes 40 and 10.2 becomes 41. The signed step in the cast keeps negative
        // places well defined.
        for (int i = 0; i < 4; ++i) mix(std::uint64_t(std::int64_t(std::lround(r[i] * 4))));
    };
    for (const auto& g : Canvas::VisibleGraphics()) {
        mix(g.object.Key());
        mixRect(g.drawn);
        mix(std::uint64_t(std::lround(g.alpha * 255)));
        // Letters can change while the rectangle stays the same, as when a counter goes from 10 to
        // 11, so the text is folded in too.
        if (auto* text = dynamic_cast<platform::Text*>(g.graphic)) mix(std::hash<std::string>{}(text->Value()));
    }
    for (const auto& tap : Canvas::Tappables()) {
        // A target that becomes covered drops out of the hash, so the screen counts as changed
        // even if its drawing looks the same.
        if (!tap.reachable) continue;
        mix(tap.object.Key());
        mixRect(tap.rect);
    }
    return h;
}

}  // namespace

std::vector<std::string> GameHost::CheckScreen(bool atRest) {
    // A screen that fades, grows or tweens is checked once it stands still, and then whole, as a picture of it is:
    // a widget that stands at another scale than its own is judged at the size it is drawn.
    if (atRest && (platform::Tweens::EndingCount() > 0 || motion_[0] != motion_[1])) return {};
    // A screen found sound and unchanged since is not looked at again.
    const std::uint64_t look = LookOfScreen();
    if (look == checkedScreen_) return {};
    std::vector<std::string> out;
    for (const glm::ivec2 window : setup_.windows) {
        for (const std::string& fault : CheckScreenIn(window)) out.push_back("in " + WindowName(window) + ": " + fault);
    }
    // Only a screen without faults is remembered. After a fault the value is 0, so the same screen
    // is checked and reported again on the next call.
    checkedScreen_ = out.empty() ? look : 0;
    return out;
}

// Before the services run there is no value to give. Another backend than the embedded one is an
// error and not an empty answer, so an expectation cannot pass by mistake.
std::optional<std::string> GameHost::Stored(const std::string& key) {
    if (!services::Started()) return std::nullopt;
    auto* embedded = dynamic_cast<services::EmbeddedBackend*>(&services::Backend());
    if (!embedded) throw std::runtime_error("stored needs the embedded backend");
    return embedded->Peek(DeviceId(), key);
}

int GameHost::EventCount(const std::string& name) {
    if (!watch_) return 0;
    // Looked up with find, since the index operator would add an entry for each name asked about.
    auto it = watch_->events.find(name);
    return it == watch_->events.end() ? 0 : it->second;
}

std::string GameHost::SceneName() {
    return platform::SceneManager::ActiveName();
}

bool GameHost::Logged(const std::string& text) {
    if (!watch_) return false;
    for (const std::string& line : watch_->log) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> GameHost::TakeErrors() {
    const auto& all = platform::Errors::Texts();
    std::vector<std::string> out;
    // Hands out each error once: with 2 seen and 5 in the list, it returns the last three and
    // remembers 5. The min covers a list that has become shorter than the remembered place.
    for (std::size_t i = std::min(errorsSeen_, all.size()); i < all.size(); ++i) out.push_back(all[i]);
    errorsSeen_ = all.size();
    return out;
}

InputResult GameHost::Tap(const ObjectQuery& object) {
    std::string why;
    Object* target = Target(object, why);
    if (!target) return why;
    glm::vec2 centre;
    // Target may hand back an object that cannot be pressed, in which case this gives the reason.
    // Otherwise it supplies the point for the press.
    if (auto blocked = Reach(*target, object.Describe(), centre)) return blocked;
    // Press and release fall in separate frames, so the game sees the pointer held for one frame.
    // Both use the same point, even if the object moves in between.
    platform::Input::PointerDown(kPointer, centre);
    Frame();
    platform::Input::PointerUp(kPointer, centre);
    Frame();
    return std::nullopt;
}

InputResult GameHost::TapText(const std::string& text) {
    Object* target = nullptr;
    for (const auto& t : Canvas::VisibleTexts()) {
        const std::string plain = PlainText(t.text);
        if (plain.find(text) == std::string::npos) continue;
        // A label that equals the text beats one that only contains it: for "Play", the first hit
        // may be "Played 1 time", but a later "Play" replaces it and ends the search.
        if (!target || plain == text) target = t.object.TryGet();
        if (plain == text) break;
    }
    if (!target) return "no text \"" + text + "\" is shown";
    glm::vec2 centre;
    if (auto blocked = Reach(*target, "the text \"" + text + "\"", centre)) return blocked;
    platform::Input::PointerDown(kPointer, centre);
    Frame();
    platform::Input::PointerUp(kPointer, centre);
    Frame();
    return std::nullopt;
}

InputResult GameHost::Drag(const ObjectQuery& object, double dx, double dy, double hold) {
    std::string why;
    Object* target = Target(object, why);
    if (!target) return why;
    glm::vec2 centre;
    if (auto blocked = Reach(*target, object.Describe(), centre)) return blocked;
    const glm::vec2 delta{float(dx), float(dy)};
    constexpr int kSteps = 10;  // a finger moves over a few frames
    platform::Input::PointerDown(kPointer, centre);
    Frame();
    for (int i = 1; i <= kSteps; ++i) {
        // Each place is measured from the start and not from the last step, so no rounding builds
        // up. A drag of 150 moves 15 a frame, and step 10 lands exactly on the end.
        platform::Input::PointerMove(kPointer, centre + delta * (float(i) / kSteps));
        Frame();
    }
    // The finger rests at the end before it lifts, for controls that act for as long as they are
    // held off centre.
    for (int i = 0; i < FramesIn(hold); ++i) Frame();
    platform::Input::PointerUp(kPointer, centre + delta);
    Frame();
    return std::nullopt;
}

void GameHost::Key(const std::string& name, double seconds) {
    platform::Input::KeyDown(name);
    // At least one frame runs while the key is down, or a very short press would be over before
    // the game could see it.
    const int frames = std::max(1, FramesIn(seconds));
    for (int i = 0; i < frames; ++i) Frame();
    platform::Input::KeyUp(name);
    Frame();
}

double GameHost::NextRandom(double range) {
    // The upper 53 bits are as many as a double holds exactly, which gives a value from 0 up to
    // but not including 1. The result stays below the range, so it can be cut to an index into a
    // list of that size.
    return double(SplitMix(monkeyState_) >> 11) / double(1ull << 53) * range;
}

namespace {

/// Members of stored records that hold how many of a thing the player has.
bool IsAmount(const std::string& member) {
    // A matter of the name's ending, with its capital letter: "GoldAmount" and "Amount" itself
    // count, "AmountLeft" does not.
    return member.size() >= 6 && member.compare(member.size() - 6, 6, "Amount") == 0;
}

// Goes through objects and arrays to any depth and builds the path on the way, so a fault reads
// like Key/0/GoldAmount is -3. A bare number in an array has no name and is not judged.
void NegativeAmounts(const platform::json::Value& v, const std::string& path, std::vector<std::string>& out) {
    if (v.IsObject()) {
        for (const auto& [name, member] : v.Members()) {
            if (IsAmount(name) && member.IsNumber() && member.AsDouble() < 0) {
                out.push_back(path + "/" + name + " is " + platform::ToText(member.AsDouble()));
            }
            NegativeAmounts(member, path + "/" + name, out);
        }
    } else if (v.IsArray()) {
        for (std::size_t i = 0; i < v.Items().size(); ++i)
            NegativeAmounts(v.Items()[i], path + "/" + std::to_string(i), out);
    }
}

/// The controls that lead out of a screen, most wanted first: the pause menu's way back to the menu (its close
/// button only goes back into the run), closing and going back before answering, then pausing a run.
const char* const kWaysOut[] = {
    "ReturnToMenu", "Close",   "BackButton", "ExitShop", "Cancel", "PagesBackButton", "PauseButton", "Continue",
    "Claim",        "Confirm", "OkButton",   "Ok",       "Skip",   "Collect",         "Done",        "MainMenuButton"};

/// The screens of a run. One that shows over the menu belongs to a run that has ended, and its buttons act on it.
const char* const kRunScreens[] = {"PlaystyleScreen", "PerkScreen", "PauseMenu", "ReviveMenu", "EndOfGameScreen"};

/// The run's screen that takes taps over the menu, if any.
std::optional<std::string> RunScreenOverMenu() {
    if (platform::SceneManager::ActiveName() != content::FirstScene()) return std::nullopt;
    for (const auto& tap : Canvas::Tappables()) {
        if (!tap.reachable) continue;
        // Climbs from the target to the root, since what takes the tap is usually a button
        // somewhere inside the screen that has the name.
        for (Ref<Object> o = tap.object; o; o = o->Parent()) {
            const std::string& name = o->Name();
            if (std::find(std::begin(kRunScreens), std::end(kRunScreens), name) != std::end(kRunScreens))
                return "the run's " + name + " shows over the menu";
        }
    }
    return std::nullopt;
}

// The place in the list is the rank and lower is better: ReturnToMenu is 0 and Close is 1. The
// whole name must match, and -1 marks a control that is no way out.
int WayOutRank(const std::string& name) {
    for (std::size_t i = 0; i < std::size(kWaysOut); ++i) {
        if (name == kWaysOut[i]) return int(i);
    }
    return -1;
}

}  // namespace

std::vector<std::string> GameHost::ProfileFaults() {
    std::vector<std::string> out;
    auto number = [&](const char* key) {
        // The volumes are mixer levels in decibels, at most 0; every other number counts something.
        if (std::string_view(key).find("Volume") != std::string_view::npos) return;
        const auto text = Stored(key);
        if (!text || text->empty()) return;
        char* end = nullptr;
        const double value = std::strtod(text->c_str(), &end);
        // When strtod reads no number, end stays at the start and the text is not judged here.
        if (end != text->c_str() && value < 0) out.push_back(std::string(key) + " is " + *text);
    };
// The list macro calls this once for each stored number and # turns the name into its key, so a
// key added to the list is checked without a change here.
#define DRIVE_NUMBER(Name) number(#Name);
    PLAYERDATA_STORED_NUMBERS(DRIVE_NUMBER)
#undef DRIVE_NUMBER
    auto record = [&](const char* key) {
        const auto text = Stored(key);
        if (!text || text->empty()) return;
        try {
            NegativeAmounts(platform::json::Parse(*text, key), key, out);
        } catch (const std::exception&) {
            // A record that cannot be parsed becomes a fault in the list, so the remaining records
            // are still checked.
            out.push_back(std::string(key) + " is not JSON: " + *text);
        }
    };
#define DRIVE_RECORD(Class, Name) record(#Name);
    PLAYERDATA_STORED_RECORDS(DRIVE_RECORD)
#undef DRIVE_RECORD
    return out;
}

bool GameHost::AtMainMenu() {
    // The landing view's battle button and the menu's tabs take a tap: from there every screen is a tap away.
    if (platform::SceneManager::ActiveName() != content::FirstScene()) return false;
    // Both must be reachable: a dialog over the menu covers at least one of them, and the menu
    // then does not count as reached.
    bool landing = false, tabs = false;
    for (const auto& tap : Canvas::Tappables()) {
        Object* o = tap.object.TryGet();
        if (!o || !tap.reachable) continue;
        landing = landing || o->Name() == "ShortGameModeBtn";
        tabs = tabs || o->Path().find("/BottomMenu/") != std::string::npos;
    }
    return landing && tabs;
}

InputResult GameHost::Leave(double seconds) {
    // The limit is counted in game frames, so it does not depend on how fast the machine runs.
    const long until = frames_ + FramesIn(seconds);
    std::string tapped;  // the last few taps, for the report
    while (frames_ < until) {
        // Asked before the menu test, since a leftover run screen is a fault even where the menu's
        // own buttons can still be tapped.
        if (auto fault = RunScreenOverMenu()) return fault;
        if (AtMainMenu()) return std::nullopt;
        Object* best = nullptr;
        int bestRank = 0;
        std::vector<Object*> any;
        for (const auto& tap : Canvas::Tappables()) {
            Object* o = tap.object.TryGet();
            if (!o || !tap.reachable || Empty(Canvas::VisibleRect(tap.object))) continue;
            any.push_back(o);
            const int rank = WayOutRank(o->Name());
            // The lowest rank wins and the first of equals stays. On a pause menu with both Close
            // and ReturnToMenu, ranks 1 and 0, the latter is tapped.
            if (rank >= 0 && (!best || rank < bestRank)) {
                best = o;
                bestRank = rank;
            }
        }
        // A screen with no way out named gets a player's random tap: a card to pick, a chest to open.
        if (!best && !any.empty()) best = any[std::size_t(NextRandom(double(any.size())))];
        if (best) {
            glm::vec2 centre;
            // A reachable target may still not be hit at its centre. No tap is made then, and the
            // frames below give the screen time to change before the next try.
            if (!Reach(*best, best->Name(), centre)) {
                tapped = best->Path();
                platform::Input::PointerDown(kPointer, centre);
                Frame();
                platform::Input::PointerUp(kPointer, centre);
            }
        }
        for (int i = 0; i < 20 && frames_ < until; ++i) Frame();  // what the tap opens or closes settles
    }
    return "no way back to the main menu within " + platform::ToText(seconds) + " s" +
           (tapped.empty() ? std::string(": nothing takes a tap") : "; the last tap went to " + tapped);
}

namespace {

/// How long a screen may take no tap before it is a dead end: a loading screen, a reward counting in.
constexpr double kDeadEndSeconds = 20;

/// What a finger can land on, and where it is shown.
std::vector<UiRect> MonkeyTargets() {
    // Only the visible part of each target is offered, so a random point inside it lies where a
    // finger could see something to tap.
    std::vector<UiRect> targets;
    for (const auto& tap : Canvas::Tappables()) {
        if (!tap.object.TryGet() || !tap.reachable) continue;
        const UiRect shown = Canvas::VisibleRect(tap.object);
        if (!Empty(shown)) targets.push_back(shown);
    }
    return targets;
}

}  // namespace

InputResult GameHost::MonkeyStep() {
    if (auto fault = RunScreenOverMenu()) return fault;
    std::vector<UiRect> targets = MonkeyTargets();
    // Waits frame by frame for something to tap and gives up after kDeadEndSeconds of game time,
    // so a slow machine does not turn a loading screen into a dead end.
    for (int waited = 0; targets.empty(); ++waited) {
        if (waited == FramesIn(kDeadEndSeconds)) {
            return "nothing on " + ScreenName() + " has taken a tap for " + platform::ToText(kDeadEndSeconds) + " s";
        }
        Frame();
        targets = MonkeyTargets();
    }
    auto next = [&](double range) { return NextRandom(range); };
    const UiRect r = targets[std::size_t(next(double(targets.size())))];
    // The braces fix the order of the two draws, x before y. The same seed therefore gives the
    // same point, which plain call parentheses would not promise.
    const glm::vec2 at{float(r.x + next(r.z - r.x)), float(r.y + next(r.w - r.y))};
    platform::Input::PointerDown(kPointer, at);
    Frame();
    if (next(3) < 1) {  // a third of the steps drag
        // Each direction ranges from -300 to just under 300, so the end may lie outside the target
        // or the canvas.
        const glm::vec2 delta{float(next(600) - 300), float(next(600) - 300)};
        for (int i = 1; i <= 6; ++i) {
            platform::Input::PointerMove(kPointer, at + delta * (float(i) / 6));
            Frame();
        }
        platform::Input::PointerUp(kPointer, at + delta);
    } else {
        // Unlike Tap, no frame follows the release here; the game handles it in whichever frame is
        // run next.
        platform::Input::PointerUp(kPointer, at);
    }
    return std::nullopt;
}

void GameHost::AutoplayFrame(bool novice) {
    if (!autoplaying_) {
        // Taken only in the first frame of a stretch of autoplay. Later on the held keys would
        // include autoplay's own, and AutoplayEnded could not tell them apart.
        keysBeforeAutoplay_ = platform::Input::KeysHeld();
        autoplaying_ = true;
    }
    platform::Autoplay::PlayFrame(novice ? platform::Autoplay::Style::Novice : platform::Autoplay::Style::Practised);
}

void GameHost::AutoplayEnded() {
    // Reads and clears the flag in one step, so the call does nothing when no autoplay was running
    // and may be made at any time.
    if (!std::exchange(autoplaying_, false)) return;
    bool released = false;
    for (const std::string& key : platform::Input::KeysHeld()) {
        // A key held before autoplay began stays down: if J was held and autoplay added W, only W
        // is released.
        if (std::find(keysBeforeAutoplay_.begin(), keysBeforeAutoplay_.end(), key) != keysBeforeAutoplay_.end())
            continue;
        platform::Input::KeyUp(key);
        released = true;
    }
    // Lets the game see the releases before the next script step; without any there is no need to
    // move time on.
    if (released) Frame();
}

}  // namespace drive
