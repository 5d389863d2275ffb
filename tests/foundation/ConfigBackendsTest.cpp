// Starting both configuration backends.

#include <gtest/gtest.h>

#include "TuningFixture.h"
#include "foundation/config/FirebaseBackend.h"
#include "foundation/config/GameServicesBackend.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/services/Failures.h"

namespace game {
namespace {

class ConfigBackends : public test::TuningFixture {};

TEST_F(ConfigBackends, FirebaseKeepsTheApplicationOnceItsDependenciesAreAvailable) {
    StartServices();
    FirebaseBackend backend;
    // The reference is static, so finding it null first proves that this start sets it and that
    // nothing was left by an earlier one.
    EXPECT_EQ(FirebaseBackend::FireBaseRef, nullptr);
    platform::Task<> start = backend.InitializeRemoteConfigAsync();
    // The start finishes over later frames. IsCompleted is true for a fault as well, so the fault
    // is checked separately.
    FramesUntil([&] { return start.IsCompleted(); });
    EXPECT_FALSE(start.IsFaulted());
    // Compares addresses: the backend has to keep the one shared service, not another instance.
    EXPECT_EQ(FirebaseBackend::FireBaseRef, &platform::services::Firebase());
    EXPECT_TRUE(Logged("FireBase start"));
    backend.LoadConfig(nullptr);
    EXPECT_TRUE(Logged("Firebase Remote Config Backed"));
    // This backend does not fetch by itself and answers the call with an exception.
    EXPECT_THROW(backend.FetchData(), std::logic_error);
}

TEST_F(ConfigBackends, GameServicesSignsInAnonymouslyAndItsStartFaultsWithoutAConnection) {
    StartServices();
    {
        GameServicesBackend backend;
        platform::Task<> start = backend.InitializeRemoteConfigAsync();
        FramesUntil([&] { return start.IsCompleted(); });
        EXPECT_FALSE(start.IsFaulted());
        EXPECT_TRUE(platform::services::GameServices().IsSignedIn());
        backend.SetEnviorment(EnviormentType::Development);
        EXPECT_TRUE(Logged("Fetching Remote Config environment <color=yellow>Development</color>"));
        // 3 is not a handled environment: it is logged, and the Development environment chosen
        // just before stays in force.
        backend.SetEnviorment(static_cast<EnviormentType>(3));
        EXPECT_TRUE(Logged("Case Not Handled for 3"));
        EXPECT_EQ(platform::services::GameServices().EnvironmentID(), GameServicesBackend::DevelopmentEnviorment);
    }
    // Switched on after the first backend has signed in, so only the second start meets the lost
    // connection.
    platform::services::Failures::Set("network", true);
    GameServicesBackend offline;
    platform::Task<> start = offline.InitializeRemoteConfigAsync();
    FramesUntil([&] { return start.IsCompleted(); });
    EXPECT_TRUE(start.IsFaulted());
    // The start call itself throws nothing; the exception is kept in the task and comes out when
    // the result is asked for.
    EXPECT_THROW(start.Result(), std::runtime_error);
    // Reset before the next ASSERT, which would leave the test at once on failure and keep the
    // network switched off for later tests.
    platform::services::Failures::Reset();
    // Nobody awaits the task here, so the engine reports its fault once.
    ASSERT_EQ(platform::Errors::Count(), 1);
    EXPECT_NE(platform::Errors::Texts().front().find("there is no connection"), std::string::npos);
    platform::Errors::Reset();
}

}  // namespace
}  // namespace game
