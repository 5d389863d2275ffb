/*
 * Turns a backend's name into a harness that owns the storage behind it. The folder or server is a
 * member of the harness, so it outlives a single backend, and a second Make() finds the accounts
 * left by the first. An unknown name throws instead of returning null.
 */
#include "BackendHarness.h"

#include <stdexcept>

#include "FakeBackendServer.h"
#include "TempFolder.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/HostedBackend.h"

namespace platform::services {
namespace {

class EmbeddedHarness : public BackendHarness {
public:
    std::unique_ptr<PlayerDataBackend> Make() override {
        return std::make_unique<EmbeddedBackend>(EmbeddedBackend::Options{folder_.File("profile.db")});
    }

private:
    TempFolder folder_;
};

class HostedHarness : public BackendHarness {
public:
    std::unique_ptr<PlayerDataBackend> Make() override {
        return std::make_unique<HostedBackend>(HostedBackend::Options{"B1C0", server_.Url()});
    }

private:
    testing::FakeBackendServer server_;
};

}  // namespace

std::unique_ptr<BackendHarness> MakeBackendHarness(const std::string& kind) {
    if (kind == "Embedded") return std::make_unique<EmbeddedHarness>();
    if (kind == "Hosted") return std::make_unique<HostedHarness>();
    throw std::invalid_argument("no such backend: " + kind);
}

}  // namespace platform::services
