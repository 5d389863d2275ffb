#pragma once
// Builds the backend under test: "Embedded" on a temporary profile.db, "Hosted" against a loopback server.
// Make() may be called again to stand for a restart of the game on the same storage.

#include <memory>
#include <string>

#include "platform/services/PlayerDataBackend.h"

namespace platform::services {

class BackendHarness {
public:
    virtual ~BackendHarness() = default;
    virtual std::unique_ptr<PlayerDataBackend> Make() = 0;
};

std::unique_ptr<BackendHarness> MakeBackendHarness(const std::string& kind);

}  // namespace platform::services
