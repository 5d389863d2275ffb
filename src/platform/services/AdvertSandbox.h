#pragma once
// Rewarded adverts, as a sandbox: a placement loads after a moment, showing it puts a sheet with a short
// countdown on screen, and when the countdown ends the viewer earns the reward and the advert finishes (in the
// order the options say, since the game must take either). Closing the sheet early finishes it without a reward.
// With automatic reload the next advert loads by itself. The countdown runs on real (monotonic) time, so it runs
// while game time is frozen. Events arrive on a later frame. The `advert` and `network` switches stop loading.

#include <functional>
#include <map>
#include <string>

#include "platform/services/Lifetime.h"
#include "platform/services/SheetPresenter.h"

namespace platform::services {

class AdvertListener {
public:
    virtual ~AdvertListener() = default;
    virtual void OnLoaded(const std::string& placement) = 0;
    virtual void OnRewardEarned(const std::string& placement) = 0;
    /// The game resumes after the advert.
    virtual void OnFinished(const std::string& placement) = 0;
};

class AdvertSandbox {
public:
    struct Options {
        double loadSeconds = 1.0;
        double countdownSeconds = 5.0;
        bool rewardAfterFinish = false;
        std::function<double()> realSeconds;  // monotonic seconds; the steady clock when empty
    };

    explicit AdvertSandbox(Options options, SheetPresenter* presenter = nullptr);
    void SetPresenter(SheetPresenter* presenter) { presenter_ = presenter; }

    /// Consent and the demo account are recorded only; the listener must outlive the sandbox.
    void Init(AdvertListener* listener, bool demoMode);
    bool Initialized() const { return listener_ != nullptr; }
    void CreatePlacement(const std::string& name, bool autoReload);
    bool IsLoaded(const std::string& placement) const;
    /// Shows a loaded placement; false (nothing happens) when it is not loaded or an advert is on screen.
    bool Show(const std::string& placement);

    /// Once per frame: loading and the countdown.
    void Update();

private:
    struct Placement {
        bool autoReload = false;
        bool loaded = false;
        double loadAt = -1;  // real time at which it loads; negative when not loading
    };
    double Now() const;
    void Close(bool rewarded);

    Options options_;
    SheetPresenter* presenter_;
    AdvertListener* listener_ = nullptr;
    std::map<std::string, Placement> placements_;
    std::string showing_;  // the placement on screen; empty when none
    double endsAt_ = 0;
    Lifetime lifetime_;
};

}  // namespace platform::services
