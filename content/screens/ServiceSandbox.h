#pragma once
// A screen for trying the outside services' sandboxes by hand: buy a pack of gems in the store, watch a rewarded
// advert, and ask for a reminder that comes back as a banner. A status line says how each one ended.

#include <string>

#include "content/kit/Kit.h"
#include "platform/scene/Component.h"
#include "platform/services/AdvertSandbox.h"
#include "platform/services/StoreSandbox.h"

namespace content {

using platform::Object;
using platform::Ref;

class ServiceSandbox : public platform::Component,
                       public platform::services::StoreListener,
                       public platform::services::AdvertListener {
public:
    // Wired by the builder.
    Ref<platform::Text> status;
    Ref<platform::Text> gems;
    Ref<platform::Button> watch;

    static constexpr const char* kProduct = "gems_100";
    static constexpr const char* kPlacement = "rewarded";

    void Buy();
    void WatchAdvert();
    void Remind();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnInitialized() override;
    void OnInitializeFailed(platform::services::InitializationFailureReason reason) override;
    void ProcessPurchase(const platform::services::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::services::StoreProduct& product,
                          platform::services::PurchaseFailureReason reason) override;
    void OnLoaded(const std::string& placement) override;
    void OnRewardEarned(const std::string& placement) override;
    void OnFinished(const std::string& placement) override;

private:
    void Say(const std::string& text);
    int gems_ = 0;
};

/// Registers the "ServiceSandbox" scene.
void RegisterServiceSandbox();

}  // namespace content
