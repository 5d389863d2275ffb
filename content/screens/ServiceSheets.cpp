#include "content/screens/ServiceSheets.h"

#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"
#include "platform/ui/Bounds.h"

namespace content {

using namespace platform;
namespace services = platform::services;

namespace {
constexpr int kSheetOrder = 1000;  // above every screen of the game
Ref<ServiceSheets> installed;
}  // namespace

void ServiceSheets::Show(const services::Sheet& s, std::function<void(int)> answer) {
    answer_ = std::move(answer);
    sheet.title->SetValue(s.title);
    text->SetValue(s.text);
    // The footer holds this sheet's buttons only. The first button is the one that goes ahead; like the game's own
    // confirmations it stands last, on the right, so that a player who confirms twice presses the same spot.
    const int old = sheet.footer->ChildCount();
    for (int i = old - 1; i >= 0; --i) Destroy(sheet.footer->Child(i));
    Ref<Object> goAhead;
    for (std::size_t i = 0; i < s.buttons.size(); ++i) {
        const int index = int(i);
        Ref<ServiceSheets> self(this);
        kit::Action action([self, index] {
            if (self) self->Answer(index);
        });
        if (i == 0) {
            goAhead =
                Ref<Object>(&kit::PrimaryButton(sheet.footer, s.buttons[i], s.buttons[i], std::move(action))->Owner());
        } else {
            kit::SecondaryButton(sheet.footer, s.buttons[i], s.buttons[i], std::move(action));
        }
    }
    if (goAhead) goAhead->SetAsLastSibling();
    countdown->Owner().SetActive(s.countdownSeconds.has_value());
    if (s.countdownSeconds) SetCountdown(*s.countdownSeconds);
    sheet.root->SetActive(true);
    Owner().SetAsLastSibling();
}

void ServiceSheets::SetCountdown(double secondsLeft) {
    const int whole = int(std::ceil(std::max(0.0, secondsLeft)));
    countdown->SetValue("Reward in " + std::to_string(whole) + " s");
}

void ServiceSheets::Hide() {
    answer_ = nullptr;
    sheet.root->SetActive(false);
}

void ServiceSheets::Answer(int button) {
    if (!answer_) return;
    auto answer = std::move(answer_);  // once only
    answer_ = nullptr;
    answer(button);
}

void ServiceSheets::ShowBanner(const services::LocalNotification& n) {
    bannerTitle->SetValue(n.title);
    bannerText->SetValue(n.text);
    banner->SetActive(true);
    bannerLeft_ = bannerSeconds;
}

void ServiceSheets::HideBanner() {
    banner->SetActive(false);
    bannerLeft_ = 0;
}

void ServiceSheets::OnUpdate() {
    if (bannerLeft_ <= 0) return;
    bannerLeft_ -= Time::UnscaledDeltaTime();
    if (bannerLeft_ <= 0) HideBanner();
}

void ServiceSheets::OnDestroy() {
    if (!services::Started()) return;
    // The services must not call a presenter that is gone.
    services::Store().SetPresenter(nullptr);
    services::Adverts().SetPresenter(nullptr);
    services::LocalNotifications().SetBanner({});
}

void StartServiceScreens() {
    if (installed) return;
    auto safe = kit::Screen("ServiceSheets", kSheetOrder);
    Ref<Object> root = safe->Parent();
    root->Find("Backdrop")->SetActive(false);  // the game shows through around the sheet and the banner
    auto sheets = root->Add<ServiceSheets>();

    sheets->sheet = kit::Dialog(safe, "Sheet", "");
    kit::RectOf(sheets->sheet.window).SetSizeDelta({920, 900});
    sheets->sheet.close->Owner().SetActive(false);  // a sheet is answered with one of its own buttons
    sheets->text = kit::Label(sheets->sheet.body, "Text", "", kit::LabelStyle::Body);
    kit::Size(Ref<Object>(&sheets->text->Owner()), -1, 300);
    sheets->countdown = kit::Label(sheets->sheet.body, "Countdown", "", kit::LabelStyle::Heading);
    kit::Size(Ref<Object>(&sheets->countdown->Owner()), -1, 90);
    sheets->sheet.root->SetActive(false);

    auto banner = kit::Panel(safe, "Banner", kit::PanelStyle::Card);
    sheets->banner = Ref<Object>(&banner->Owner());
    kit::Place(sheets->banner, {0.5f, 1}, {1000, 200}, {0, -150});
    // Like the device's own, it drops over whatever the game shows until it is tapped away or times out.
    sheets->banner->Add<Overhang>()->reason = "a notification banner lies over the game for a moment";
    sheets->bannerTitle = kit::Label(sheets->banner, "Title", "", kit::LabelStyle::Heading);
    kit::Fill(sheets->bannerTitle->Owner(), {40, 100, 40, 16});
    sheets->bannerText = kit::Label(sheets->banner, "Text", "", kit::LabelStyle::Body);
    kit::Fill(sheets->bannerText->Owner(), {40, 16, 40, 100});
    Ref<ServiceSheets> self = sheets;
    banner->Owner().Add<Button>()->onClick.Add([self] {
        if (self) self->HideBanner();
    });
    sheets->banner->SetActive(false);

    SceneManager::KeepOnLoad(root);
    installed = sheets;
    services::Store().SetPresenter(sheets.TryGet());
    services::Adverts().SetPresenter(sheets.TryGet());
    services::LocalNotifications().SetBanner([self](const services::LocalNotification& n) {
        if (self) self->ShowBanner(n);
    });
}

}  // namespace content
