#pragma once
// Starts the Facebook client: at creation and each time the app resumes, it activates the app, first
// initialising the client when it is not yet (the activation then follows in the client's callback). A later
// copy removes itself, but still runs that one activation step at its creation.

#include "foundation/Singleton.h"

namespace game {

class FaceBookStart : public Singleton::DoNotDestroy<FaceBookStart> {
public:
    void OnCreate() override;
    /// On resume only; being paused does nothing.
    void OnApplicationPause(bool paused) override;

private:
    static void Activate();
};

}  // namespace game
