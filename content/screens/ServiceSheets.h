#pragma once
// The outside services' own screens over the game: the sheet that the store and advert sandboxes ask for (a title, a
// text, a row of buttons and, for adverts, a countdown) and the banner of a notification that falls due while the app
// runs. They sit on a canvas above every other, kept across scene loads; each button is named after its text, so a
// play script taps "Buy" or "Cancel" as a player would.

#include <functional>

#include "content/kit/Kit.h"
#include "platform/scene/Component.h"
#include "platform/services/Notifications.h"
#include "platform/services/SheetPresenter.h"

namespace content {

using platform::Object;
using platform::Ref;

class ServiceSheets : public platform::Component, public platform::services::SheetPresenter {
public:
    // Wired by the builder.
    kit::DialogParts sheet;
    Ref<platform::Text> text;
    Ref<platform::Text> countdown;
    Ref<Object> banner;
    Ref<platform::Text> bannerTitle;
    Ref<platform::Text> bannerText;
    float bannerSeconds = 4;

    void Show(const platform::services::Sheet& sheet, std::function<void(int button)> answer) override;
    void SetCountdown(double secondsLeft) override;
    void Hide() override;
    /// Shows a notification's banner for a few seconds; a tap puts it away.
    void ShowBanner(const platform::services::LocalNotification& notification);
    void HideBanner();

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Answer(int button);

    std::function<void(int)> answer_;
    float bannerLeft_ = 0;
};

/// Builds the service screens once and hands them to the running services (after services::Start); again is harmless.
void StartServiceScreens();

}  // namespace content
