/*
 * Plays an advert service with due times that Update compares against the clock. CreatePlacement
 * sets a due time, Update marks the placement loaded, Show uses that load up and starts the
 * countdown, and Close ends the advert, from the sheet's button or from the end of the countdown.
 * Listener events go through lifetime_.Post instead of being called directly.
 */
#include "platform/services/AdvertSandbox.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/services/Failures.h"

namespace platform::services {
namespace {
constexpr const char* kWhere = "adverts";
}

AdvertSandbox::AdvertSandbox(Options options, SheetPresenter* presenter)
    : options_(std::move(options)), presenter_(presenter) {}

double AdvertSandbox::Now() const {
    if (options_.realSeconds) return options_.realSeconds();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void AdvertSandbox::Init(AdvertListener* listener, bool demoMode) {
    listener_ = listener;
    Log::Info(std::string("Adverts: the sandbox serves the placements") + (demoMode ? " (demo mode)." : "."));
}

void AdvertSandbox::CreatePlacement(const std::string& name, bool autoReload) {
    Placement& p = placements_[name];
    p.autoReload = autoReload;
    // A placement that is already loaded stays so; one still waiting starts its wait afresh.
    if (!p.loaded) p.loadAt = Now() + options_.loadSeconds;
}

bool AdvertSandbox::IsLoaded(const std::string& placement) const {
    auto it = placements_.find(placement);
    return it != placements_.end() && it->second.loaded;
}

bool AdvertSandbox::Show(const std::string& placement) {
    auto it = placements_.find(placement);
    if (it == placements_.end() || !it->second.loaded || !showing_.empty()) return false;
    // Tested before the load is used up, so a missing sheet leaves the placement loaded for a
    // later try.
    if (!presenter_) {
        Log::Warning("Adverts: there is no sheet to show the advert on.");
        return false;
    }
    it->second.loaded = false;
    showing_ = placement;
    endsAt_ = Now() + options_.countdownSeconds;
    presenter_->Show(Sheet{"Advert",
                           "A sandbox advert. Wait for the reward, or close it to go without.",
                           {"Close"},
                           options_.countdownSeconds},
                     [this](int) { Close(false); });
    return true;
}

void AdvertSandbox::Close(bool rewarded) {
    // Whichever of button and countdown comes first clears showing_, so a second call does nothing
    // and the events are posted once.
    if (showing_.empty()) return;
    std::string placement = showing_;
    showing_.clear();
    if (presenter_) presenter_->Hide();
    auto post = [this, placement](bool reward) {
        lifetime_.Post(
            [this, placement, reward] {
                if (!listener_) return;
                if (reward)
                    listener_->OnRewardEarned(placement);
                else
                    listener_->OnFinished(placement);
            },
            kWhere);
    };
    // A full countdown posts reward then finish, or finish then reward with rewardAfterFinish; an
    // early close posts finish alone.
    if (rewarded && !options_.rewardAfterFinish) post(true);
    post(false);
    if (rewarded && options_.rewardAfterFinish) post(true);
    Placement& p = placements_[placement];
    if (p.autoReload) p.loadAt = Now() + options_.loadSeconds;
}

void AdvertSandbox::Update() {
    double now = Now();
    if (!showing_.empty()) {
        // An advert shown at 100 s with a 5 s countdown has endsAt_ 105, so at 102.5 s the sheet
        // is given 2.5.
        if (now >= endsAt_) {
            Close(true);
        } else if (presenter_) {
            presenter_->SetCountdown(endsAt_ - now);
        }
    }
    // Loading waits for a listener; a placement that fell due earlier is handled on the first
    // Update after Init.
    if (!listener_) return;
    for (auto& [name, p] : placements_) {
        if (p.loaded || p.loadAt < 0 || now < p.loadAt) continue;
        if (Failures::Fails(Service::Advert)) {
            p.loadAt = now + options_.loadSeconds;  // the service keeps trying
            continue;
        }
        p.loaded = true;
        p.loadAt = -1;
        lifetime_.Post(
            [this, name = name] {
                if (listener_) listener_->OnLoaded(name);
            },
            kWhere);
    }
}

}  // namespace platform::services
