#pragma once
// The real game behind the driver's seam: the content's scenes and the outside services on a virtual clock, one
// engine frame of 1/60 s per Frame, drawn only for a picture. It acts through the canvas's pointer and key input,
// as the window does, and reads the screen through the canvas's own queries and hit test.
//
// A run owns a data folder (a new temporary one unless the options name one), a seed and a clock. Each start adds
// one to a counter kept in the data folder and mixes it into the seed, so ids made from random numbers never repeat.
// A restart quits the app and goes on in a new process of this program: the state needed to go on (options, seed,
// clock, failure switches, tuning overlay, the script and where it stands) is written to a file in the data folder
// and the program executes itself with --resume.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "drive/Host.h"
#include "drive/Runner.h"

namespace drive {

/// What one run of the driver is set up with, and what a restart hands to the next process.
struct RunSetup {
    std::string dataDir;  // the game's --data-dir
    std::string tuning, content, backendTitle, backendUrl;
    bool development = false;
    std::string scene;           // --scene: the scene `start` opens when it names none
    std::string startedScene;    // the scene the last start opened; a restart opens it again
    bool temporaryData = false;  // the data folder was made for this run and goes when it passes
    std::uint64_t seed = 1;
    std::int64_t clockTicks = 0;  // the local clock, in DateTime ticks
    std::map<std::string, bool> failures;
    bool tuned = false;      // `tune` made an overlay of the tuning folders in the data folder
    std::string scriptPath;  // the script; "-" when it came on standard input
    std::string scriptText;  // the script read from standard input, to go on with after a restart
    std::string program;     // this program, to execute again on restart
    std::string profileOut;  // where the stored profile goes after a pass (--profile-out)
    /// The windows the screen is checked in (the first is also the size of a picture), in pixels.
    std::vector<glm::ivec2> windows{{540, 960}};
    bool checkScreens = false;  // check the screen after every step that plays frames (--check-screens)
    int frameRate = 60;         // frames a second of game and clock time (--frame-rate)
};

class GameHost : public Host {
public:
    explicit GameHost(RunSetup setup);
    ~GameHost() override;

    /// Called at a restart for what the runner carries into the next process.
    void SetCarry(std::function<Carried()> carry) { carry_ = std::move(carry); }
    /// Quits the app if it runs (quit hooks, services shutdown). Leaves the data folder.
    void Quit();
    const RunSetup& Setup() const { return setup_; }

    /// Writes the state a restart hands on; returns the file's path.
    std::string WriteState(const Carried& carried) const;
    /// Reads a state file written by WriteState; throws std::runtime_error when it cannot.
    static RunSetup ReadState(const std::string& path, Carried& carried);

    void Store(const std::string& key, const std::string& text) override;
    void Tune(bool tester, const std::string& key, const std::string& pointer, const std::string& json) override;
    void Fail(const std::string& service, bool on) override;
    void MoveClock(double seconds) override;
    void Start(const std::string& scene) override;
    void Restart() override;
    bool Started() const override { return started_; }
    void Frame() override;

    bool Shown(const ObjectQuery& object) override;
    bool TextShown(const std::string& text) override;
    std::optional<double> NumberIn(const ObjectQuery& object) override;
    std::optional<std::array<double, 2>> ScreenPoint(const ObjectQuery& object) override;
    std::vector<std::string> Covering(const ObjectQuery& object, const ObjectQuery& over) override;
    std::string Screen() override;
    void Shot(const std::string& file) override;
    std::vector<std::string> CheckScreen(bool atRest) override;

    std::optional<std::string> Stored(const std::string& key) override;
    int EventCount(const std::string& name) override;
    std::string SceneName() override;
    bool Logged(const std::string& text) override;
    std::vector<std::string> TakeErrors() override;
    std::vector<std::string> ProfileFaults() override;

    InputResult Tap(const ObjectQuery& object) override;
    InputResult TapText(const std::string& text) override;
    InputResult Drag(const ObjectQuery& object, double dx, double dy, double hold) override;
    void Key(const std::string& name, double seconds) override;
    InputResult MonkeyStep() override;
    InputResult Leave(double seconds) override;
    void AutoplayFrame(bool novice) override;
    void AutoplayEnded() override;

    /// The fixed device id every run uses.
    static const char* DeviceId();

private:
    struct Watch;
    void NeedNotStarted(const char* what) const;
    std::string TuningFolder(bool tester) const;
    double NextRandom(double range);
    bool AtMainMenu();

    RunSetup setup_;
    bool started_ = false;
    std::function<Carried()> carry_;
    std::map<std::string, std::string> stores_;
    std::unique_ptr<Watch> watch_;
    std::size_t errorsSeen_ = 0;
    std::string displayError_;  // why the offscreen display did not open
    long frames_ = 0;
    std::int64_t clockMoved_ = 0;  // ticks the frames have moved the clock
    std::uint64_t monkeyState_ = 0;
    bool autoplaying_ = false;
    std::vector<std::string> keysBeforeAutoplay_;  // held when the bot took over: not the bot's to release
    std::uint64_t checkedScreen_ = 0;              // the look of the screen last checked and found sound
    std::uint64_t motion_[2] = {1, 2};             // the screen's fades and growth in the last two frames
};

/// "540x960" as a window size in pixels; throws std::invalid_argument.
glm::ivec2 ParseWindow(const std::string& text);
std::string WindowName(glm::ivec2 window);

/// Text without the rich-text tags it is written with ("<color=red>5</color> <sprite name=Gem>" is "5 ").
std::string PlainText(const std::string& text);
/// The first number in a text: "Level 7 · 12,450 / -3.5" gives 7; none without digits.
std::optional<double> FirstNumber(const std::string& text);

}  // namespace drive
