#pragma once
// The seam through which the store and advert sandboxes put a sheet on screen: a title, a text, buttons and, for
// adverts, a countdown. The content layer draws it; tests answer it directly. The presenter calls `answer` with
// the index of the button the player pressed, once, on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::services {

struct Sheet {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    std::optional<double> countdownSeconds;  // shown as a count down, in real seconds
};

class SheetPresenter {
public:
    virtual ~SheetPresenter() = default;
    virtual void Show(const Sheet& sheet, std::function<void(int button)> answer) = 0;
    /// The countdown of the sheet on show, once per frame while it runs.
    virtual void SetCountdown(double secondsLeft) { (void)secondsLeft; }
    /// Takes the sheet away (the sandbox is done with it; no answer follows).
    virtual void Hide() = 0;
};

}  // namespace platform::services
