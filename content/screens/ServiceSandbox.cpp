/*
 * Drives the store, advert and notification services from three buttons and reports each outcome
 * in one status line. OnStart hands the component to the store and the adverts as their listener,
 * a button press only sends a request, and the answer arrives later through one of the listener
 * callbacks. Gems are a plain counter in the component, so a newly built screen starts again from
 * zero. BuildSandbox sets the text and button references right after adding the component, because
 * the callbacks and OnUpdate use them unchecked.
 */
#include "content/screens/ServiceSandbox.h"

#include "content/kit/Gallery.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"

namespace content {

using namespace platform;
namespace services = platform::services;

void ServiceSandbox::Say(const std::string& text) {
    status->SetValue(text);
    Log::Info("sandbox: " + text);
}

// The channel id "reminders" has to match the one Remind passes, and the catalogue must list
// kProduct, since OnInitialized looks it up.
void ServiceSandbox::OnStart() {
    services::Store().Initialize({{kProduct, "1.99", "USD", "100 gems"}}, this);
    services::Adverts().Init(this, true);
    services::Adverts().CreatePlacement(kPlacement, true);
    services::LocalNotifications().RegisterChannel({"reminders", "Reminders", "When energy is full again"});
}

// Polled every frame, so the button follows the placement's state without a callback for an advert
// that has been used.
void ServiceSandbox::OnUpdate() {
    watch->SetInteractable(services::Adverts().IsLoaded(kPlacement));
}

void ServiceSandbox::OnDestroy() {
    // With the services already stopped there is nothing to detach from, so none of them is
    // touched.
    if (!services::Started()) return;
    // The sandboxes must not call a listener that is gone.
    services::Store().Initialize({}, nullptr);
    services::Adverts().Init(nullptr, true);
}

// Adds no gems itself: ProcessPurchase does that on success, and OnPurchaseFailed leaves the count
// as it was.
void ServiceSandbox::Buy() {
    Say("Buying 100 gems…");
    services::Store().InitiatePurchase(kProduct);
}

void ServiceSandbox::WatchAdvert() {
    if (!services::Adverts().Show(kPlacement)) Say("No advert is ready yet");
}

void ServiceSandbox::Remind() {
    services::LocalNotification n;
    n.title = "Energy is full";
    n.text = "Your heroes are rested and ready.";
    // The due time is a point on the clock, not a delay.
    n.fireTime = Clock::Now() + TimeSpan::FromSeconds(5);
    services::LocalNotifications().SendNotification(n, "reminders");
    Say("Reminder set for 5 s from now");
}

void ServiceSandbox::OnInitialized() {
    Say("The store is open: 100 gems for " + services::Store().Product(kProduct)->localizedPriceString);
}

void ServiceSandbox::OnInitializeFailed(services::InitializationFailureReason reason) {
    Say(std::string("The store is closed: ") + services::ToString(reason));
}

void ServiceSandbox::ProcessPurchase(const services::StoreProduct& product) {
    // The amount is fixed and ignores which product was bought, which fits a catalogue of one. A
    // second pack would need its own amount here.
    gems_ += 100;
    gems->SetValue(std::to_string(gems_));
    Say("Bought " + product.id);
}

void ServiceSandbox::OnPurchaseFailed(const services::StoreProduct& product, services::PurchaseFailureReason reason) {
    Say("No purchase of " + product.id + ": " + services::ToString(reason));
}

void ServiceSandbox::OnLoaded(const std::string& placement) {
    Say("An advert is ready (" + placement + ")");
}

void ServiceSandbox::OnRewardEarned(const std::string&) {
    // Adds to the same counter as purchases: one pack and one advert give 0 + 100 + 5 = 105.
    gems_ += 5;
    gems->SetValue(std::to_string(gems_));
    Say("Rewarded with 5 gems");
}

void ServiceSandbox::OnFinished(const std::string&) {
    Log::Info("sandbox: the advert finished");
}

namespace {

void BuildSandbox() {
    auto screen = kit::Screen("ServiceSandbox");
    auto bar = kit::Row(screen, "TopBar", 20);
    // Stretched across the top edge; the width of -48 leaves 24 units free on either side.
    kit::RectOf(bar).SetAnchors({0, 1}, {1, 1});
    kit::RectOf(bar).SetPivot({0.5f, 1});
    kit::RectOf(bar).SetSizeDelta({-48, 110});
    kit::RectOf(bar).SetAnchoredPosition({0, -24});
    bar->Get<RowLayout>()->controlMainSize = false;
    bar->Get<RowLayout>()->controlCrossSize = false;
    auto gems = kit::CurrencyChip(bar, "Gems", "Gem", "0");

    auto sandbox = screen->Add<ServiceSandbox>();
    sandbox->gems = gems;
    auto title = kit::Label(screen, "Title", "Sandboxes", kit::LabelStyle::Title);
    kit::Place(title->Owner(), {0.5f, 1}, {900, 120}, {0, -210});
    auto card = kit::Panel(screen, "Card", kit::PanelStyle::Card);
    kit::Fill(card->Owner(), {40, 520, 40, 360});
    auto column = kit::Column(card->Owner(), "Actions", kit::Skin::kGap * 2);
    kit::Fill(column, {60, 220, 60, 60});
    Ref<ServiceSandbox> s = sandbox;
    kit::PrimaryButton(column, "Buy", "BUY 100 <sprite name=Gem>", {s, &ServiceSandbox::Buy});
    sandbox->watch = kit::SecondaryButton(column, "Watch", "WATCH AN ADVERT", {s, &ServiceSandbox::WatchAdvert});
    kit::SecondaryButton(column, "Remind", "REMIND ME", {s, &ServiceSandbox::Remind});
    sandbox->status = kit::Label(card->Owner(), "Status", "Opening the store…", kit::LabelStyle::Caption);
    kit::Place(sandbox->status->Owner(), {0.5f, 0}, {900, 120}, {0, 60});
    kit::BuildMainTabs(screen);
}

}  // namespace

void RegisterServiceSandbox() {
    SceneManager::Register("ServiceSandbox", [](Scene&) { BuildSandbox(); });
}

}  // namespace content
