/*
 * Builds one-collider test objects and steps the engine for physics tests. AddBox and AddSphere
 * each create an object, place it, set its layer and return the collider, through which a test
 * reaches the object again with Owner(). Frame and RunFor advance the engine, while PhysicsFixture
 * clears the error log before a test, then checks it and shuts the engine down afterwards.
 */
#pragma once
// Shared pieces of the physics tests: objects with one collider each, frames, and a fixture that resets the engine.

#include <string>

#include <gtest/gtest.h>

#include "platform/core/ErrorBoundary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace platform::test {

inline void Frame(double seconds = 1.0 / 60) {
    Engine::Frame(seconds);
}

/// Runs frames for `seconds` of game time.
inline void RunFor(double seconds) {
    // The 1e-9 absorbs rounding in the summed steps: RunFor(0.1) runs 6 frames, and a sum landing
    // just under 0.1 can't add a seventh.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
}

inline Ref<BoxCollider> AddBox(const std::string& name, glm::vec3 position, glm::vec3 size,
                               std::string_view layer = "Default", bool trigger = false) {
    auto o = Object::Create(name);
    o->SetPosition(position);
    o->SetLayer(Layers::NameToLayer(layer));
    auto c = o->Add<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
}

inline Ref<SphereCollider> AddSphere(const std::string& name, glm::vec3 position, float radius,
                                     std::string_view layer = "Default", bool trigger = false) {
    auto o = Object::Create(name);
    o->SetPosition(position);
    o->SetLayer(Layers::NameToLayer(layer));
    auto c = o->Add<SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return c;
}

/// Names of the objects of some colliders, in order.
inline std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> out;
    for (const auto& c : colliders) out.push_back(c->Owner().Name());
    return out;
}

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override { Errors::Reset(); }
    void TearDown() override {
        // A test that provokes an error on purpose must call Errors::Reset() before it ends, or
        // this check fails it.
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts().front());
        Engine::Shutdown();
    }
};

}  // namespace platform::test
