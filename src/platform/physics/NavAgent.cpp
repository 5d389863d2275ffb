#include "platform/physics/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

constexpr int kSeparationPasses = 4;

struct Agents {
    std::vector<NavAgent*> list;  // enabled agents, in the order they were enabled
    bool systemAdded = false;
};

Agents& agents() {
    static Agents a;
    return a;
}

glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.z};
}

/// Turns `from` toward `to` by at most `maxRadians`; both are headings in radians about Y.
float TurnToward(float from, float to, float maxRadians) {
    float delta = std::remainder(to - from, 2 * glm::pi<float>());
    delta = std::clamp(delta, -maxRadians, maxRadians);
    return from + delta;
}

}  // namespace

bool NavAgent::SetDestination(glm::vec3 destination) {
    destination_ = destination;
    hasPath_ = true;
    return IsActiveAndEnabled();
}

float NavAgent::RemainingDistance() const {
    if (!hasPath_) return 0;
    return glm::length(Flat(destination_) - Flat(Owner().Position()));
}

bool NavAgent::Warp(glm::vec3 position) {
    Owner().SetPosition(position);
    velocity_ = glm::vec3(0);
    steering_ = glm::vec3(0);
    hasPath_ = false;
    if (auto controller = Owner().Get<CharacterController>()) {
        controller->fallVelocity_ = glm::vec3(0);
        controller->velocity_ = glm::vec3(0);
        if (controller->InWorld()) detail::PhysicsWorld::Sync(*controller);
    }
    return true;
}

NavAgent::~NavAgent() {
    std::erase(agents().list, this);  // freed without OnDisable at shutdown
}

void NavAgent::OnEnable() {
    Agents& a = agents();
    a.list.push_back(this);
    detail::PhysicsWorld::CharactersChanged();
    if (!a.systemAdded) {
        a.systemAdded = true;
        Engine::AddSystem(Engine::Stage::AfterUpdate, [] { StepAll(Time::DeltaTime()); });
    }
}

void NavAgent::OnDisable() {
    std::erase(agents().list, this);
    velocity_ = glm::vec3(0);
    steering_ = glm::vec3(0);
    detail::PhysicsWorld::CharactersChanged();
}

void NavAgent::StepAll(float dt) {
    if (!(dt > 0)) return;
    const std::vector<NavAgent*> list = agents().list;  // moving runs no hooks, but keep the walk safe
    const std::size_t n = list.size();
    std::vector<glm::vec2> at(n);
    for (std::size_t i = 0; i < n; ++i) at[i] = Flat(list[i]->Owner().Position());

    // Where each agent steers to this frame.
    std::vector<glm::vec2> to(n);
    for (std::size_t i = 0; i < n; ++i) {
        NavAgent& agent = *list[i];

        // The wanted velocity: toward the destination, braking to arrive, none when stopped or without a path.
        glm::vec2 desired(0);
        float toGo = 0;
        if (agent.hasPath_ && !agent.isStopped) {
            const glm::vec2 ahead = Flat(agent.destination_) - at[i];
            toGo = glm::length(ahead);
            const float beyondStop = toGo - std::max(agent.stoppingDistance, 0.0f);
            if (beyondStop > 1e-4f) {
                const float accel = std::max(agent.acceleration, 1e-3f);
                const float braking = std::sqrt(2 * accel * beyondStop);
                desired = ahead / toGo * std::min(std::max(agent.speed, 0.0f), braking);
            }
        }
        glm::vec2 v = Flat(agent.steering_);
        const glm::vec2 change = desired - v;
        const float maxChange = std::max(agent.acceleration, 0.0f) * dt;
        const float changeLen = glm::length(change);
        v = changeLen > maxChange ? v + change / changeLen * maxChange : desired;

        glm::vec2 step = v * dt;
        const float stepLen = glm::length(step);
        const float limit = std::max(toGo - std::max(agent.stoppingDistance, 0.0f), 0.0f);
        if (agent.hasPath_ && stepLen > limit) {
            step *= stepLen > 0 ? limit / stepLen : 0;  // never overshoot the stop
            if (limit <= 1e-4f) v = glm::vec2(0);
        }
        agent.steering_ = glm::vec3(v.x, 0, v.y);
        to[i] = at[i] + step;
    }

    // Keeping apart: overlapping agents push each other out, half each, over a few passes (later passes see the
    // earlier pushes, so a crowd settles instead of squeezing together).
    for (int pass = 0; pass < kSeparationPasses; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 1; j < n; ++j) {
                const float reach = std::max(list[i]->radius, 0.0f) + std::max(list[j]->radius, 0.0f);
                glm::vec2 d = to[i] - to[j];
                const float dist2 = glm::dot(d, d);
                if (dist2 >= reach * reach) continue;
                float dist = std::sqrt(dist2);
                if (dist < 1e-5f) {
                    // On top of each other: split along a direction that depends only on their order.
                    const float angle = 2.39996323f * float(i * n + j);
                    d = {std::cos(angle), std::sin(angle)};
                    dist = 0;
                } else {
                    d /= dist;
                }
                const glm::vec2 push = d * (0.5f * (reach - dist));
                to[i] += push;
                to[j] -= push;
            }
        }
    }

    for (std::size_t i = 0; i < n; ++i) {
        NavAgent& agent = *list[i];
        Object& owner = agent.Owner();
        const glm::vec2 step = to[i] - at[i];
        const glm::vec2 v = Flat(agent.steering_);
        const glm::vec3 before = owner.Position();
        if (auto controller = owner.Get<CharacterController>(); controller && controller->InWorld()) {
            controller->Fall(glm::vec3(step.x, 0, step.y), dt);
        } else {
            owner.SetPosition(before + glm::vec3(step.x, 0, step.y));
        }
        const glm::vec3 moved = owner.Position() - before;
        agent.velocity_ = glm::vec3(moved.x, 0, moved.z) / dt;

        // Facing: toward the way it is heading, at the angular speed.
        if (glm::length(v) > 1e-3f) {
            const glm::vec3 forward = owner.Forward();
            const float heading = std::atan2(forward.x, forward.z);
            const float target = std::atan2(v.x, v.y);
            const float turned = TurnToward(heading, target, glm::radians(std::max(agent.angularSpeed, 0.0f)) * dt);
            owner.SetRotation(glm::angleAxis(turned, glm::vec3(0, 1, 0)));
        }
    }
}

}  // namespace platform
