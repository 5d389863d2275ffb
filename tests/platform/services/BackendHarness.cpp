#include "BackendHarness.h"

#include <stdexcept>

#include "TempFolder.h"
#include "platform/services/EmbeddedBackend.h"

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

}  // namespace

std::unique_ptr<BackendHarness> MakeBackendHarness(const std::string& kind) {
    if (kind == "Embedded") return std::make_unique<EmbeddedHarness>();
    throw std::invalid_argument("no such backend: " + kind);
}

}  // namespace platform::services
